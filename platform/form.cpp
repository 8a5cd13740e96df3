#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/menus.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

QWidget* StayOnTopWindow(const QWidget* except) {
    QWidget* active = QApplication::activeWindow();
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == except || !w->isVisible() || !(w->windowFlags() & Qt::WindowStaysOnTopHint)) continue;
        if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) continue;
        if (w == active) return w;
        if (!found) found = w;
    }
    return found;
}

QWidget* TopmostWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* w = StayOnTopWindow()) return w;
    return QApplication::activeWindow();
}

namespace {
TForm* g_last_active_form = nullptr;

class FormWindow : public QtControl<QMainWindow> {
public:
    using QtControl::QtControl;
    TForm* form() const { return static_cast<TForm*>(control); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate && control) form()->QtActivated();
        return QMainWindow::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        const int k = e->key();
        if (control && mods == Qt::NoModifier &&
            (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) &&
            form()->QtDialogKey(k == Qt::Key_Escape)) {
            e->accept();
            return;
        }
        QMainWindow::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!control || form()->QtCloseRequested())
            e->accept();
        else
            e->ignore();
    }
    void showEvent(QShowEvent* e) override {
        QMainWindow::showEvent(e);
        if (control) form()->QtShown(true);
    }
    void hideEvent(QHideEvent* e) override {
        QMainWindow::hideEvent(e);
        if (control) form()->QtShown(false);
    }
};

// The form's client area: shows the canvas and takes the form's mouse events.
class ClientArea : public QWidget {
public:
    ClientArea(TForm* f, QWidget* parent) : QWidget(parent), form_(f) { setMouseTracking(false); }
    void forget() { form_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (form_) form_->QtPaint(this);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (form_) form_->QtResized();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (form_) form_->TControl::QtMousePress(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (form_) form_->TControl::QtMouseRelease(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (form_) form_->TControl::QtMouseDoubleClick(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (form_) form_->TControl::QtMouseMove(e);
    }

private:
    TForm* form_;
};
} // namespace

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner), Menu([this] { return menu_; },
                                [this](TMainMenu* const& m) {
                                    auto* lay = static_cast<QVBoxLayout*>(frame_->layout());
                                    if (menu_ && menu_->Bar()) {
                                        lay->removeWidget(menu_->Bar());
                                        menu_->Bar()->hide();
                                        menu_->Bar()->setParent(nullptr);
                                    }
                                    menu_ = m;
                                    if (m && m->Bar()) {
                                        // The bar stays the menu's own; the window only lays it out above the
                                        // client.
                                        m->Bar()->setParent(frame_);
                                        lay->insertWidget(0, m->Bar());
                                        m->Bar()->show();
                                    }
                                }),
      WindowState([this] { return state_; },
                  [this](const TWindowState& s) {
                      state_ = s;
                      if (visible_) ApplyVisible();
                  }),
      // A hidden window is not laid out yet: its client area is the window less the menu bar.
      ClientWidth([this] { return widget_->isVisible() ? client_->width() : widget_->width(); },
                  [this](const int& w) {
                      const int h = ClientHeight;
                      widget_->resize(std::max(0, w), std::max(0, h) + MenuHeight(std::max(0, w)));
                  }),
      ClientHeight(
          [this] {
              return widget_->isVisible() ? client_->height()
                                          : widget_->height() - MenuHeight(widget_->width());
          },
          [this](const int& h) {
              widget_->resize(widget_->width(), std::max(0, h) + MenuHeight(widget_->width()));
          }),
      BorderStyle([this] { return border_; }, [this](const TBorderStyle& b) { border_ = b; }),
      FormStyle([this] { return style_; },
                [this](const TFormStyle& f) {
                    style_ = f;
                    widget_->setWindowFlag(Qt::WindowStaysOnTopHint, f == fsStayOnTop);
                    if (visible_) ApplyVisible(); // changing the flags hides the window
                }),
      image_(std::make_unique<QImage>()), canvas_(std::make_unique<TCanvas>()) {
    visible_ = false;
    color_ = clBtnFace;
    parent_color_ = false;
    auto* win = new FormWindow(this);
    SetWidget(win, win);
    frame_ = new QWidget(win);
    auto* lay = new QVBoxLayout(frame_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    client_ = new ClientArea(this, frame_);
    lay->addWidget(client_, 1);
    win->setCentralWidget(frame_);
    win->setGeometry(100, 100, 640, 480);
    Canvas = canvas_.get();
    // The window's canvas writes in the window's font until the code says otherwise.
    font_->OnChange = [this] {
        ApplyFont();
        canvas_->Font->Assign(*font_);
    };
    canvas_->AttachImage(
        image_.get(), [this] { PrepareCanvas(); },
        [this] {
            if (!painting_ && client_) client_->update();
        });
    ApplyColor();
}

TForm::~TForm() {
    if (g_last_active_form == this) g_last_active_form = nullptr;
    Menu = nullptr;
    DestroyComponents();
    if (client_) static_cast<ClientArea*>(client_)->forget();
    client_ = nullptr;
    if (Application && Application->MainForm == this) Application->MainForm = nullptr;
}

void TForm::PrepareCanvas() {
    QSize want = client_ ? client_->size() : QSize(0, 0);
    want = want.expandedTo(QSize(1, 1));
    if (image_->width() >= want.width() && image_->height() >= want.height()) return;
    QImage img(want.expandedTo(image_->size()), QImage::Format_RGB32);
    img.fill(ToQColor(color_));
    if (!image_->isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, *image_);
    }
    *image_ = img;
}

void TForm::ApplyCaption() {
    if (widget_) widget_->setWindowTitle(ToQString(caption_));
}

int TForm::MenuHeight(int w) const {
    QMenuBar* bar = menu_ ? menu_->Bar() : nullptr;
    if (!bar || bar->isHidden()) return 0;
    if (widget_->isVisible()) return widget_->height() - client_->height();
    const int h = bar->hasHeightForWidth() ? bar->heightForWidth(w) : -1;
    return h > 0 ? h : bar->sizeHint().height();
}

namespace {
// The first button below `c`, in creation order, that `wanted` picks and the user can reach.
TButton* reachable_button(TWinControl* c, const std::function<bool(TButton*)>& wanted) {
    for (int i = 0; i < c->ControlCount(); ++i) {
        TControl* child = c->Controls(i);
        QWidget* w = child->Widget();
        if (!w || !w->isVisible() || !w->isEnabled()) continue;
        if (auto* b = dynamic_cast<TButton*>(child); b && wanted(b)) return b;
        if (auto* wc = dynamic_cast<TWinControl*>(child))
            if (TButton* b = reachable_button(wc, wanted)) return b;
    }
    return nullptr;
}

// The control of the focus widget in `window`, or of the nearest widget around it that has one.
TControl* focused_control(QWidget* window) {
    for (QWidget* w = QApplication::focusWidget(); w && w->window() == window; w = w->parentWidget())
        if (auto* link = dynamic_cast<TWidgetLink*>(w); link && link->control) return link->control;
    return nullptr;
}
} // namespace

bool TForm::QtDialogKey(bool escape) {
    const auto wanted = [escape](TButton* x) { return escape ? x->cancel_ : x->default_; };
    TControl* focus = focused_control(widget_);
    TButton* b = nullptr;
    // A button with the focus takes Enter itself, as on the original platform.
    if (!escape) b = dynamic_cast<TButton*>(focus);
    if (b && (!b->Widget()->isVisible() || !b->Widget()->isEnabled())) b = nullptr;
    // Else the button of the box the focus is in: another box shown beside it (a game's result
    // over the new game's dialog) keeps its own.
    for (TControl* c = focus; !b && c && c != this; c = c->Parent)
        if (auto* box = dynamic_cast<TWinControl*>(c)) b = reachable_button(box, wanted);
    if (!b) b = reachable_button(this, wanted);
    if (!b) return false;
    b->Click();
    return true;
}

void TForm::ApplyColor() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, ToQColor(color_));
    widget_->setPalette(pal);
    if (!image_->isNull()) image_->fill(ToQColor(color_));
    if (client_) client_->update();
}

void TForm::ApplyVisible() {
    if (!widget_) return;
    if (!visible_) {
        widget_->hide();
        return;
    }
    // Opened again, the window starts from its first field, not from where the focus was left.
    if (widget_->isHidden()) FocusFirstFieldLater(this);
    // A window opened while another stays on top (the analysis) would open under it: it stays on
    // top as well, for as long as it shows. The main window stays below them.
    if (widget_->isHidden() && style_ != fsStayOnTop && !(Application && Application->MainForm == this)) {
        const bool above = StayOnTopWindow(widget_) != nullptr;
        if (above != bool(widget_->windowFlags() & Qt::WindowStaysOnTopHint))
            widget_->setWindowFlag(Qt::WindowStaysOnTopHint, above);
    }
    switch (state_) {
    case wsMaximized: widget_->showMaximized(); break;
    case wsMinimized: widget_->showMinimized(); break;
    default: widget_->showNormal(); break;
    }
    if (QGuiApplication::platformName() != "offscreen") widget_->raise(); // offscreen warns on raise
    widget_->activateWindow();
}

void TForm::Show() {
    Visible = true;
}

void TForm::Hide() {
    Visible = false;
}

void TForm::Close() {
    if (widget_) widget_->close();
}

void TForm::QtActivated() {
    // Message boxes and file dialogs are not forms, so coming back from them leaves the last
    // active form unchanged and fires nothing.
    bool fire = !activated_once_ || (g_last_active_form != nullptr && g_last_active_form != this);
    activated_once_ = true;
    g_last_active_form = this;
    if (fire)
        Dispatch([this] {
            if (OnActivate) OnActivate(this);
        });
}

bool TForm::QtCloseRequested() {
    bool main = Application && Application->MainForm == this;
    TCloseAction action = main ? caFree : caHide;
    Dispatch([&] {
        if (OnClose) OnClose(this, action);
    });
    if (action == caNone) return false;
    visible_ = false;
    if (main && Application) Application->Terminate();
    return true;
}

bool TForm::QtPaint(QWidget* w) {
    // Only a window that was shown, resized or invalidated asks its owner to redraw: a paint
    // caused by drawing on the canvas must not run OnPaint, or the handler would wipe what was
    // just drawn (frames around squares, for one).
    if (paint_due_) {
        paint_due_ = false;
        painting_ = true;
        Dispatch([this] {
            if (OnPaint) OnPaint(this);
        });
        painting_ = false;
    }
    QPainter p(w);
    p.fillRect(w->rect(), ToQColor(color_));
    if (!image_->isNull()) p.drawImage(0, 0, *image_);
    return true;
}

void TForm::QtResized() {
    paint_due_ = true;
    if (OnResize) Dispatch([this] { OnResize(this); });
}

void TForm::QtShown(bool shown) {
    if (shown) paint_due_ = true;
    visible_ = shown;
    TNotifyEvent& ev = shown ? OnShow : OnHide;
    if (ev) Dispatch([&] { ev(this); });
}
