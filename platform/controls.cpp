#include "platform/controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QRadioButton>
#include <QScrollBar>
#include <QFontInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/application.h"
#include "platform/menus.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

TShiftState ShiftOf(const QMouseEvent* e) {
    TShiftState s;
    Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::ShiftModifier) s << ssShift;
    if (m & Qt::ControlModifier) s << ssCtrl;
    if (m & Qt::AltModifier) s << ssAlt;
    Qt::MouseButtons b = e->buttons() | e->button();
    if (b & Qt::LeftButton) s << ssLeft;
    if (b & Qt::RightButton) s << ssRight;
    if (b & Qt::MiddleButton) s << ssMiddle;
    if (e->type() == QEvent::MouseButtonDblClick) s << ssDouble;
    return s;
}

TMouseButton ButtonOf(const QMouseEvent* e) {
    switch (e->button()) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

void DestroyWidget(QWidget* w) {
    if (!w) return;
    w->hide();
    if (DispatchDepth() > 0)
        w->deleteLater();
    else
        delete w;
}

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

QPixmap GlyphPixmap(const TBitmap& glyph, int numGlyphs) {
    const QImage& img = glyph.Image();
    if (img.isNull()) return QPixmap();
    int w = numGlyphs > 1 ? img.width() / numGlyphs : img.width();
    QImage cell = img.copy(0, 0, w, img.height()).convertToFormat(QImage::Format_ARGB32);
    QRgb key = cell.pixel(0, cell.height() - 1) & 0x00FFFFFF;
    for (int y = 0; y < cell.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == key) line[x] = 0;
    }
    return QPixmap::fromImage(cell);
}

static QPoint pos_of(const QMouseEvent* e) {
    return e->position().toPoint();
}

static Qt::Alignment qt_alignment(TAlignment a) {
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// ---------------------------------------------------------------------------------------------
TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), Left([this] { return widget_ ? widget_->x() : 0; },
                               [this](const int& v) {
                                   if (widget_) widget_->move(v, widget_->y());
                               }),
      Top([this] { return widget_ ? widget_->y() : 0; },
          [this](const int& v) {
              if (widget_) widget_->move(widget_->x(), v);
          }),
      Width([this] { return widget_ ? widget_->width() : 0; },
            [this](const int& v) {
                if (widget_) widget_->resize(std::max(0, v), widget_->height());
            }),
      Height([this] { return widget_ ? widget_->height() : 0; },
             [this](const int& v) {
                 if (widget_) widget_->resize(widget_->width(), std::max(0, v));
             }),
      Visible([this] { return visible_; },
              [this](const bool& v) {
                  visible_ = v;
                  ApplyVisible();
              }),
      Enabled([this] { return enabled_; },
              [this](const bool& v) {
                  enabled_ = v;
                  ApplyEnabled();
              }),
      Caption([this] { return caption_; },
              [this](const AnsiString& v) {
                  // The same text again changes nothing, as on the original platform: loops that
                  // refresh their captions on every pass must not keep the screen busy.
                  if (v == caption_) return;
                  caption_ = v;
                  ApplyCaption();
              }),
      Hint([this] { return hint_; },
           [this](const AnsiString& v) {
               hint_ = v;
               if (widget_) widget_->setToolTip(ToQString(v));
           }),
      ShowHint([this] { return show_hint_; }, [this](const bool& v) { show_hint_ = v; }),
      Cursor([this] { return cursor_; },
             [this](const TCursor& v) {
                 cursor_ = v;
                 if (!widget_) return;
                 if (v == crHourGlass)
                     widget_->setCursor(Qt::WaitCursor);
                 else if (v == crArrow)
                     widget_->setCursor(Qt::ArrowCursor);
                 else
                     widget_->unsetCursor();
             }),
      Color(
          [this]() -> TColor {
              if (!parent_color_ || !parent_) return color_;
              return static_cast<TControl*>(parent_)->Color;
          },
          [this](const TColor& v) {
              color_ = v;
              parent_color_ = false;
              ApplyColor();
          }),
      Parent([this] { return parent_; }, [this](TWinControl* const& p) { SetParentControl(p); }),
      font_(std::make_unique<TFont>()) {
    Font = font_.get();
    font_->OnChange = [this] { ApplyFont(); };
}

TControl::~TControl() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    if (widget_) {
        link_->control = nullptr;
        DestroyWidget(widget_);
        widget_ = nullptr;
    }
}

void TControl::WidgetDestroyed() {
    widget_ = nullptr;
    link_ = nullptr;
}

void TControl::SetWidget(QWidget* w, TWidgetLink* link) {
    widget_ = w;
    link_ = link;
    w->setFont(ToQFont(*font_));
    if (auto* wc = dynamic_cast<TWinControl*>(Owner()); wc && !dynamic_cast<TForm*>(this))
        SetParentControl(wc);
}

void TControl::ApplyCaption() {}

void TControl::ApplyColor() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, ToQColor(color_));
    pal.setColor(QPalette::Button, ToQColor(color_));
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(true);
    widget_->update();
}

void TControl::ApplyFont() {
    if (!widget_) return;
    widget_->setFont(ToQFont(*font_));
    QPalette pal = widget_->palette();
    // What cannot be used is written in grey whatever the font's colour, for the children too (the
    // menu bar among them), and a grey that shows on the grey faces of the windows.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            pal.setColor(g, r, ToQColor(font_->Color));
        pal.setColor(QPalette::Disabled, r, ToQColor(clGrayText));
    }
    widget_->setPalette(pal);
}

void TControl::ApplyVisible() {
    if (!widget_) return;
    // A control without a parent would pop up as a window of its own.
    widget_->setVisible(visible_ && parent_ != nullptr);
}

void TControl::ApplyEnabled() {
    if (widget_) widget_->setEnabled(enabled_);
}

void TControl::SetParentControl(TWinControl* p) {
    if (p == parent_) return;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (widget_) {
        QRect g = widget_->geometry();
        widget_->setParent(p ? p->ClientWidget() : nullptr);
        widget_->setGeometry(g);
        ApplyVisible();
    }
}

void TControl::SetBounds(int l, int t, int w, int h) {
    if (widget_) widget_->setGeometry(l, t, std::max(0, w), std::max(0, h));
}

void TControl::BringToFront() {
    if (widget_) widget_->raise();
}
void TControl::SendToBack() {
    if (widget_) widget_->lower();
}
void TControl::Invalidate() {
    if (auto* f = dynamic_cast<TForm*>(this)) {
        f->paint_due_ = true;
        if (f->client_) f->client_->update();
    }
    if (widget_) widget_->update();
}
void TControl::Repaint() {
    if (auto* f = dynamic_cast<TForm*>(this)) {
        f->paint_due_ = true;
        if (f->client_) f->client_->repaint();
    }
    if (widget_) widget_->repaint();
}
void TControl::Update() {
    Repaint();
}

void TControl::DoClick() {
    Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}

void TControl::DoDblClick() {
    Dispatch([this] {
        if (OnDblClick) OnDblClick(this);
    });
}

void TControl::DoMouseDown(TMouseButton b, TShiftState s, int x, int y) {
    Dispatch([&] {
        if (OnMouseDown) OnMouseDown(this, b, s, x, y);
    });
}

void TControl::DoMouseUp(TMouseButton b, TShiftState s, int x, int y) {
    Dispatch([&] {
        if (OnMouseUp) OnMouseUp(this, b, s, x, y);
    });
}

void TControl::DoMouseMove(TShiftState s, int x, int y) {
    Dispatch([&] {
        if (OnMouseMove) OnMouseMove(this, s, x, y);
    });
}

bool TControl::QtMousePress(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    QPoint p = pos_of(e);
    DoMouseDown(ButtonOf(e), ShiftOf(e), p.x(), p.y());
    return true;
}

bool TControl::QtMouseRelease(QMouseEvent* e) {
    QPoint p = pos_of(e);
    bool click = click_on_release_ && pressed_ && e->button() == Qt::LeftButton && widget_ &&
                 widget_->rect().contains(p);
    pressed_ = false;
    std::weak_ptr<int> alive = alive_; // a handler may destroy this control
    DoMouseUp(ButtonOf(e), ShiftOf(e), p.x(), p.y());
    if (click && !alive.expired()) DoClick();
    return true;
}

bool TControl::QtMouseDoubleClick(QMouseEvent* e) {
    QPoint p = pos_of(e);
    if (e->button() == Qt::LeftButton) pressed_ = true;
    std::weak_ptr<int> alive = alive_;
    DoMouseDown(ButtonOf(e), ShiftOf(e), p.x(), p.y());
    if (!alive.expired()) DoDblClick();
    return true;
}

bool TControl::QtMouseMove(QMouseEvent* e) {
    if (!OnMouseMove) return false;
    QPoint p = pos_of(e);
    DoMouseMove(ShiftOf(e), p.x(), p.y());
    return true;
}

bool TControl::QtPaint(QWidget*) {
    return false;
}

// ---------------------------------------------------------------------------------------------
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    while (!children_.empty()) delete children_.back();
}

void TWinControl::SetFocus() {
    if (widget_) widget_->setFocus();
}

// ---------------------------------------------------------------------------------------------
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
      ModalResult([this] { return modal_result_; },
                  [this](const int& r) {
                      modal_result_ = r;
                      if (r != 0) Hide();
                  }),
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
} // namespace

bool TForm::QtDialogKey(bool escape) {
    TButton* b = nullptr;
    if (escape) {
        b = reachable_button(this, [](TButton* x) { return x->cancel_; });
    } else {
        // A button with the focus takes Enter itself, as on the original platform.
        auto* link = dynamic_cast<TWidgetLink*>(QApplication::focusWidget());
        b = link ? dynamic_cast<TButton*>(link->control) : nullptr;
        if (b && (!b->Widget()->isVisible() || !b->Widget()->isEnabled() || b->Widget()->window() != widget_))
            b = nullptr;
        if (!b) b = reachable_button(this, [](TButton* x) { return x->default_; });
    }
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

int TForm::ShowModal() {
    modal_result_ = 0;
    widget_->setWindowModality(Qt::ApplicationModal);
    Show();
    while (visible_ && modal_result_ == 0 && !LoopDriver.UnwindRequested()) Application->HandleMessage();
    widget_->setWindowModality(Qt::NonModal);
    if (visible_) Hide();
    return modal_result_;
}

bool TForm::Active() const {
    return widget_ && widget_->isActiveWindow();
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

// ---------------------------------------------------------------------------------------------
TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner),
      Alignment([this] { return alignment_; },
                [this](const TAlignment& a) {
                    alignment_ = a;
                    static_cast<QLabel*>(widget_)->setAlignment(qt_alignment(a) | Qt::AlignTop);
                }),
      AutoSize([this] { return auto_size_; },
               [this](const bool& v) {
                   auto_size_ = v;
                   Fit();
               }),
      Transparent([this] { return transparent_; },
                  [this](const bool& v) {
                      transparent_ = v;
                      ApplyColor();
                  }),
      WordWrap([this] { return word_wrap_; },
               [this](const bool& v) {
                   word_wrap_ = v;
                   static_cast<QLabel*>(widget_)->setWordWrap(v);
               }) {
    auto* l = new QtControl<QLabel>(this);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetWidget(l, l);
    l->resize(65, 13);
}

void TLabel::Fit() {
    if (!auto_size_ || !widget_ || word_wrap_) return;
    auto* l = static_cast<QLabel*>(widget_);
    QFontMetrics fm(l->font());
    QString t = l->text();
    int w = std::max(1, fm.horizontalAdvance(t) + 2);
    int h = fm.height();
    // Right-justified and centred labels keep their anchor point as the text changes.
    int x = l->x();
    if (alignment_ == taRightJustify) x = l->x() + l->width() - w;
    if (alignment_ == taCenter) x = l->x() + (l->width() - w) / 2;
    l->setGeometry(x, l->y(), w, h);
}

void TLabel::ApplyCaption() {
    auto* l = static_cast<QLabel*>(widget_);
    if (!l) return;
    QString t = ToQString(caption_);
    t.replace("&&", "\x01");
    t.remove('&');
    t.replace('\x01', '&');
    l->setText(t);
    Fit();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    Fit();
}

void TLabel::ApplyColor() {
    TControl::ApplyColor();
    if (widget_ && transparent_) widget_->setAutoFillBackground(false);
}

// ---------------------------------------------------------------------------------------------
TPanel::TPanel(TComponent* AOwner)
    : TWinControl(AOwner), Alignment([this] { return alignment_; },
                                     [this](const TAlignment& a) {
                                         alignment_ = a;
                                         Invalidate();
                                     }),
      BevelOuter([this] { return outer_; },
                 [this](const TBevelCut& b) {
                     outer_ = b;
                     Invalidate();
                 }),
      BevelInner([this] { return inner_; },
                 [this](const TBevelCut& b) {
                     inner_ = b;
                     Invalidate();
                 }),
      BorderStyle([this] { return border_; },
                  [this](const TBorderStyle& b) {
                      border_ = b;
                      Invalidate();
                  }) {
    auto* w = new QtControl<QFrame>(this);
    SetWidget(w, w);
    w->resize(185, 41);
}

void TPanel::ApplyCaption() {
    Invalidate();
}

static void bevel(QPainter& p, QRect r, TBevelCut cut) {
    if (cut == bvNone || cut == bvSpace) return;
    QColor light(255, 255, 255), dark(128, 128, 128);
    if (cut == bvLowered) std::swap(light, dark);
    p.setPen(light);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(dark);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

bool TPanel::QtPaint(QWidget* w) {
    QPainter p(w);
    QRect r = w->rect();
    p.fillRect(r, ToQColor(Color));
    if (border_ == bsSingle) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    bevel(p, r, outer_);
    if (outer_ != bvNone) r.adjust(1, 1, -1, -1);
    bevel(p, r, inner_);
    if (!caption_.IsEmpty()) {
        p.setFont(w->font());
        p.setPen(ToQColor(font_->Color));
        p.drawText(r.adjusted(2, 0, -2, 0), qt_alignment(alignment_) | Qt::AlignVCenter, ToQString(caption_));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    auto* g = new QtControl<QGroupBox>(this);
    g->setAutoFillBackground(true); // a group box hides what lies under it, like a panel
    SetWidget(g, g);
    g->resize(185, 105);
}

void TGroupBox::ApplyCaption() {
    if (widget_) static_cast<QGroupBox*>(widget_)->setTitle(ToQString(caption_));
}

// ---------------------------------------------------------------------------------------------
TRadioButton::TRadioButton(TComponent* AOwner)
    : TControl(AOwner),
      Checked([this] { return widget_ && static_cast<QRadioButton*>(widget_)->isChecked(); },
              [this](const bool& v) {
                  if (widget_) static_cast<QRadioButton*>(widget_)->setChecked(v);
              }) {
    click_on_release_ = false;
    auto* r = new QtControl<QRadioButton>(this);
    SetWidget(r, r);
    r->resize(113, 17);
    QObject::connect(r, &QRadioButton::clicked, r, [this] { DoClick(); });
}

void TRadioButton::ApplyCaption() {
    if (widget_) static_cast<QRadioButton*>(widget_)->setText(ToQString(caption_));
}

namespace {
// A string list that tells its owner after every change.
class NotifyingStrings : public TStringList {
public:
    explicit NotifyingStrings(std::function<void()> changed) : changed_(std::move(changed)) {}
    void Put(int i, const AnsiString& s) override {
        TStringList::Put(i, s);
        Changed();
    }
    void Insert(int i, const AnsiString& s) override {
        TStringList::Insert(i, s);
        Changed();
    }
    void Delete(int i) override {
        TStringList::Delete(i);
        Changed();
    }
    void Clear() override {
        TStringList::Clear();
        Changed();
    }
    void BeginUpdate() override { ++updating_; }
    void EndUpdate() override {
        if (--updating_ == 0) Changed();
    }

private:
    void Changed() {
        if (updating_ == 0 && changed_) changed_();
    }
    std::function<void()> changed_;
    int updating_ = 0;
};
} // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TGroupBox(AOwner), ItemIndex(
                             [this] {
                                 auto b = Buttons();
                                 for (size_t i = 0; i < b.size(); ++i)
                                     if (b[i]->Checked) return static_cast<int>(i);
                                 return -1;
                             },
                             [this](const int& v) {
                                 auto b = Buttons();
                                 for (size_t i = 0; i < b.size(); ++i)
                                     b[i]->Checked = static_cast<int>(i) == v;
                             }),
      items_(std::make_unique<NotifyingStrings>([this] { RebuildItems(); })) {
    Items = items_.get();
}

TRadioGroup::~TRadioGroup() = default;

std::vector<TRadioButton*> TRadioGroup::Buttons() const {
    std::vector<TRadioButton*> r;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* b = dynamic_cast<TRadioButton*>(Controls(i))) r.push_back(b);
    return r;
}

void TRadioGroup::RebuildItems() {
    for (TRadioButton* b : item_buttons_) delete b;
    item_buttons_.clear();
    int n = Items->Count;
    int h = Height;
    int step = n > 0 ? std::max(17, (h - 20) / n) : 0;
    for (int i = 0; i < n; ++i) {
        auto* b = new TRadioButton(this);
        b->Parent = this;
        b->SetBounds(8, 18 + i * step, std::max(20, static_cast<int>(Width) - 16), 17);
        b->Caption = Items->Get(i);
        item_buttons_.push_back(b);
    }
}

// ---------------------------------------------------------------------------------------------
TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner),
      Text([this] { return widget_ ? FromQString(static_cast<QLineEdit*>(widget_)->text()) : AnsiString(); },
           [this](const AnsiString& v) {
               auto* e = static_cast<QLineEdit*>(widget_);
               // The same text again fires no OnChange and repaints nothing, as on the original.
               if (e && e->text() != ToQString(v)) e->setText(ToQString(v));
           }),
      ReadOnly([this] { return widget_ && static_cast<QLineEdit*>(widget_)->isReadOnly(); },
               [this](const bool& v) {
                   if (widget_) static_cast<QLineEdit*>(widget_)->setReadOnly(v);
               }),
      MaxLength([this] { return widget_ ? static_cast<QLineEdit*>(widget_)->maxLength() : 0; },
                [this](const int& v) {
                    if (widget_) static_cast<QLineEdit*>(widget_)->setMaxLength(v > 0 ? v : 32767);
                }),
      Alignment(
          [this] {
              Qt::Alignment a = widget_ ? static_cast<QLineEdit*>(widget_)->alignment() : Qt::AlignLeft;
              return (a & Qt::AlignHCenter) ? taCenter
                     : (a & Qt::AlignRight) ? taRightJustify
                                            : taLeftJustify;
          },
          [this](const TAlignment& a) {
              if (widget_) static_cast<QLineEdit*>(widget_)->setAlignment(qt_alignment(a) | Qt::AlignVCenter);
          }) {
    click_on_release_ = true;
    auto* e = new QtControl<QLineEdit>(this);
    SetWidget(e, e);
    e->resize(121, 21);
    QObject::connect(e, &QLineEdit::textChanged, e, [this] {
        Dispatch([this] {
            if (OnChange) OnChange(this);
        });
    });
}

void TEdit::SelectAll() {
    if (widget_) static_cast<QLineEdit*>(widget_)->selectAll();
}

void TEdit::ApplyColor() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(pal);
}

// ---------------------------------------------------------------------------------------------
namespace {
// The items of a list box, kept in the Qt list itself so that the screen always shows them.
class ListBoxStrings : public TStrings {
public:
    explicit ListBoxStrings(TListBox* box) : box_(box) {}
    QListWidget* list() const { return static_cast<QListWidget*>(box_->Widget()); }
    int GetCount() const override { return list() ? list()->count() : 0; }
    AnsiString Get(int i) const override {
        CheckIndex(i, GetCount());
        return FromQString(list()->item(i)->text());
    }
    void Put(int i, const AnsiString& s) override {
        CheckIndex(i, GetCount());
        list()->item(i)->setText(ToQString(s));
    }
    void Insert(int i, const AnsiString& s) override {
        CheckIndex(i, GetCount() + 1);
        QSignalBlocker block(list());
        list()->insertItem(i, ToQString(s));
    }
    int Add(const AnsiString& s) override {
        QSignalBlocker block(list());
        auto* item = new QListWidgetItem(ToQString(s));
        list()->addItem(item);
        return list()->row(item);
    }
    void Delete(int i) override {
        CheckIndex(i, GetCount());
        QSignalBlocker block(list());
        // Qt would make the next line the current one; the deleted line leaves none selected, so
        // that a command on the selection never reaches a line the user did not pick.
        const bool was_current = list()->currentRow() == i;
        delete list()->takeItem(i);
        if (was_current) {
            list()->setCurrentRow(-1);
            list()->clearSelection();
        }
    }
    void Clear() override {
        if (!list()) return;
        QSignalBlocker block(list());
        list()->clear();
    }
    void BeginUpdate() override {
        if (list()) list()->setUpdatesEnabled(false);
    }
    void EndUpdate() override {
        if (list()) list()->setUpdatesEnabled(true);
    }

private:
    TListBox* box_;
};
} // namespace

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner),
      ItemIndex([this] { return widget_ ? static_cast<QListWidget*>(widget_)->currentRow() : -1; },
                [this](const int& v) {
                    auto* l = static_cast<QListWidget*>(widget_);
                    if (!l) return;
                    QSignalBlocker block(l);
                    if (v < 0 || v >= l->count()) {
                        l->setCurrentRow(-1);
                        l->clearSelection();
                    } else {
                        l->setCurrentRow(v);
                        l->scrollToItem(l->item(v));
                    }
                }),
      TopIndex(
          [this] {
              auto* l = static_cast<QListWidget*>(widget_);
              if (!l || l->count() == 0) return 0;
              QModelIndex i = l->indexAt(QPoint(2, 2));
              return i.isValid() ? i.row() : 0;
          },
          [this](const int& v) {
              auto* l = static_cast<QListWidget*>(widget_);
              if (l && v >= 0 && v < l->count())
                  l->scrollToItem(l->item(v), QAbstractItemView::PositionAtTop);
          }),
      Sorted([this] { return static_cast<QListWidget*>(widget_)->isSortingEnabled(); },
             [this](const bool& v) {
                 auto* l = static_cast<QListWidget*>(widget_);
                 l->setSortingEnabled(v);
                 if (v) l->sortItems();
             }),
      WordWrap([this] { return static_cast<QListWidget*>(widget_)->wordWrap(); },
               [this](const bool& v) {
                   auto* l = static_cast<QListWidget*>(widget_);
                   l->setWordWrap(v);
                   l->setHorizontalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
                   // The rows are laid out again at the list's width whenever it changes.
                   l->setResizeMode(v ? QListView::Adjust : QListView::Fixed);
               }),
      items_(std::make_unique<ListBoxStrings>(this)) {
    Items = items_.get();
    auto* l = new QtControl<QListWidget>(this);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetWidget(l, l);
    l->resize(121, 97);
    color_ = clWindow;
}

TListBox::~TListBox() = default;

bool TListBox::QtMousePress(QMouseEvent* e) {
    return TControl::QtMousePress(e);
}

bool TListBox::QtMouseRelease(QMouseEvent* e) {
    auto* l = static_cast<QListWidget*>(widget_);
    QPoint p = pos_of(e);
    bool click = pressed_ && e->button() == Qt::LeftButton && l && l->itemAt(p) != nullptr;
    pressed_ = false;
    std::weak_ptr<int> alive = alive_;
    DoMouseUp(ButtonOf(e), ShiftOf(e), p.x(), p.y());
    if (click && !alive.expired()) DoClick();
    return true;
}

bool TListBox::QtMouseDoubleClick(QMouseEvent* e) {
    DoDblClick(); // on an item or on the empty space below the items alike
    (void)e;
    return true;
}

void TListBox::ApplyColor() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(pal);
}

// ---------------------------------------------------------------------------------------------
TTabSheet::TTabSheet(TComponent* AOwner)
    : TWinControl(AOwner), PageControl([this] { return page_control_; },
                                       [this](TPageControl* const& pc) {
                                           if (pc == page_control_) return;
                                           if (page_control_) page_control_->RemovePage(this);
                                           if (pc) pc->AddPage(this);
                                       }),
      TabVisible([this] { return tab_visible_; },
                 [this](const bool& v) {
                     tab_visible_ = v;
                     if (page_control_) {
                         auto* tabs = static_cast<QTabWidget*>(page_control_->Widget());
                         tabs->setTabVisible(tabs->indexOf(widget_), v);
                     }
                 }),
      PageIndex(
          [this] {
              if (!page_control_) return -1;
              auto& p = page_control_->pages_;
              return static_cast<int>(std::find(p.begin(), p.end(), this) - p.begin());
          },
          nullptr) {
    auto* w = new QtControl<QWidget>(this);
    SetWidget(w, w);
}

TTabSheet::~TTabSheet() {
    if (page_control_) page_control_->RemovePage(this);
}

void TTabSheet::ApplyCaption() {
    if (!page_control_) return;
    auto* tabs = static_cast<QTabWidget*>(page_control_->Widget());
    tabs->setTabText(tabs->indexOf(widget_), ToQString(caption_));
    page_control_->FitTabs();
}

namespace {
// Sees a tab click before the tab changes, so that OnChanging can refuse it.
class TabClickFilter : public QObject {
public:
    TabClickFilter(TPageControl* pc, QTabBar* bar) : QObject(bar), pc_(pc), bar_(bar) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == bar_ && e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            int idx = bar_->tabAt(me->position().toPoint());
            if (me->button() == Qt::LeftButton && idx >= 0 && idx != bar_->currentIndex() &&
                bar_->isTabEnabled(idx))
                return !pc_->QtUserSelects(idx);
        }
        return false;
    }

private:
    TPageControl* pc_;
    QTabBar* bar_;
};
} // namespace

TPageControl::TPageControl(TComponent* AOwner)
    : TWinControl(AOwner), ActivePage(
                               [this]() -> TTabSheet* {
                                   auto* tabs = static_cast<QTabWidget*>(widget_);
                                   int i = tabs ? tabs->currentIndex() : -1;
                                   for (TTabSheet* t : pages_)
                                       if (tabs->indexOf(t->Widget()) == i && i >= 0) return t;
                                   return nullptr;
                               },
                               [this](TTabSheet* const& t) {
                                   auto* tabs = static_cast<QTabWidget*>(widget_);
                                   if (!tabs || !t || t->page_control_ != this) return;
                                   silent_ = true;
                                   tabs->setCurrentWidget(t->Widget());
                                   current_ = tabs->currentIndex();
                                   silent_ = false;
                               }),
      ActivePageIndex(
          [this] {
              TTabSheet* t = ActivePage;
              return t ? static_cast<int>(t->PageIndex) : -1;
          },
          [this](const int& i) {
              if (i >= 0 && i < static_cast<int>(pages_.size())) ActivePage = pages_[static_cast<size_t>(i)];
          }),
      PageCount([this] { return static_cast<int>(pages_.size()); }, nullptr) {
    auto* tabs = new QtControl<QTabWidget>(this);
    SetWidget(tabs, tabs);
    tabs->resize(289, 193);
    tabs->tabBar()->installEventFilter(new TabClickFilter(this, tabs->tabBar()));
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this](int i) { QtCurrentChanged(i); });
}

TPageControl::~TPageControl() {
    // The sheets go with their page control, as on the original platform.
    while (!pages_.empty()) delete pages_.back();
}

void TPageControl::AddPage(TTabSheet* t) {
    auto* tabs = static_cast<QTabWidget*>(widget_);
    // Bookkeeping of the parent only: the tab widget takes the sheet's widget itself.
    if (t->parent_) {
        auto& v = t->parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
    }
    t->parent_ = this;
    children_.push_back(t);
    t->page_control_ = this;
    pages_.push_back(t);
    silent_ = true;
    tabs->addTab(t->Widget(), ToQString(t->caption_));
    tabs->setTabVisible(tabs->indexOf(t->Widget()), t->tab_visible_);
    current_ = tabs->currentIndex();
    silent_ = false;
    FitTabs();
}

void TPageControl::QtResized() {
    FitTabs();
}

void TPageControl::FitTabs() {
    auto* tabs = static_cast<QTabWidget*>(widget_);
    if (!tabs) return;
    QTabBar* bar = tabs->tabBar();
    const auto needed = [bar] { return bar->sizeHint().width(); };
    QFont f = tabs->font();
    bar->setFont(f);
    const int room = tabs->width() - 4;
    int px = QFontInfo(f).pixelSize();
    while (needed() > room && px > 8) {
        f.setPixelSize(--px);
        bar->setFont(f);
    }
}

void TPageControl::RemovePage(TTabSheet* t) {
    auto* tabs = static_cast<QTabWidget*>(widget_);
    silent_ = true;
    if (tabs && t->Widget()) tabs->removeTab(tabs->indexOf(t->Widget()));
    silent_ = false;
    pages_.erase(std::remove(pages_.begin(), pages_.end(), t), pages_.end());
    t->page_control_ = nullptr;
    if (tabs) current_ = tabs->currentIndex();
}

bool TPageControl::QtUserSelects(int index) {
    bool allow = true;
    Dispatch([&] {
        if (OnChanging) OnChanging(this, allow);
    });
    if (allow) approved_ = index;
    return allow;
}

void TPageControl::QtCurrentChanged(int index) {
    if (silent_) return;
    auto* tabs = static_cast<QTabWidget*>(widget_);
    if (approved_ != index) {
        // A change the click filter did not see (keyboard): ask now, undo quietly if refused.
        bool allow = true;
        Dispatch([&] {
            if (OnChanging) OnChanging(this, allow);
        });
        if (!allow) {
            silent_ = true;
            tabs->setCurrentIndex(current_);
            silent_ = false;
            return;
        }
    }
    approved_ = -1;
    current_ = index;
    Dispatch([this] {
        if (OnChange) OnChange(this);
    });
}

// ---------------------------------------------------------------------------------------------
static void set_button_text(QWidget* w, const AnsiString& c) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(ToQString(c));
}

TButton::TButton(TComponent* AOwner)
    : TControl(AOwner), Default([this] { return default_; },
                                [this](const bool& v) {
                                    default_ = v;
                                    if (widget_)
                                        static_cast<QPushButton*>(widget_)->setDefault(v); // its frame
                                }),
      Cancel([this] { return cancel_; }, [this](const bool& v) { cancel_ = v; }) {
    click_on_release_ = false;
    auto* b = new QtControl<QPushButton>(this);
    b->setAutoDefault(false);
    SetWidget(b, b);
    b->resize(75, 25);
    QObject::connect(b, &QPushButton::clicked, b, [this] { DoClick(); });
}

void TButton::ApplyCaption() {
    set_button_text(widget_, caption_);
}

void TButton::DoClick() {
    // The handler may destroy the button (or its window): read what comes after it first.
    int result = ModalResult;
    TForm* form = nullptr;
    for (TWinControl* p = parent_; p && !form; p = p->Parent) form = dynamic_cast<TForm*>(p);
    std::weak_ptr<int> alive = alive_;
    TControl::DoClick();
    if (result != 0 && form && !alive.expired()) form->ModalResult = result;
}

TBitBtn::TBitBtn(TComponent* AOwner)
    : TButton(AOwner), Kind([this] { return kind_; },
                            [this](const TBitBtnKind& k) {
                                kind_ = k;
                                if (k != bkCustom) {
                                    Default = k == bkOK || k == bkYes;
                                    Cancel = k == bkCancel || k == bkNo;
                                }
                                ApplyGlyph();
                                if (caption_.IsEmpty()) {
                                    if (k == bkOK) Caption = "OK";
                                    if (k == bkCancel) Caption = "Annuler";
                                    if (k == bkYes) Caption = "&Oui";
                                    if (k == bkNo) Caption = "&Non";
                                    if (k == bkClose) Caption = "&Fermer";
                                }
                            }),
      glyph_(std::make_unique<TBitmap>()) {
    Glyph = glyph_.get();
    glyph_->OnChange = [this] { ApplyGlyph(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::ApplyGlyph() {
    auto* b = static_cast<QPushButton*>(widget_);
    if (!b) return;
    // A button of a standard kind without a glyph of its own shows the style's picture of it.
    if (glyph_->GetEmpty() && kind_ != bkCustom) {
        const QStyle::StandardPixmap images[] = {
            QStyle::SP_CustomBase,         QStyle::SP_DialogOkButton,      QStyle::SP_DialogCancelButton,
            QStyle::SP_DialogHelpButton,   QStyle::SP_DialogYesButton,     QStyle::SP_DialogNoButton,
            QStyle::SP_DialogCloseButton,  QStyle::SP_DialogAbortButton,   QStyle::SP_DialogRetryButton,
            QStyle::SP_DialogIgnoreButton, QStyle::SP_DialogYesToAllButton};
        b->setIcon(b->style()->standardIcon(images[kind_]));
        b->setIconSize(QSize(16, 16));
        return;
    }
    QPixmap pm = GlyphPixmap(*glyph_, NumGlyphs);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
}

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TControl(AOwner), Down([this] { return widget_ && static_cast<QToolButton*>(widget_)->isChecked(); },
                             [this](const bool& v) {
                                 auto* b = static_cast<QToolButton*>(widget_);
                                 if (!b) return;
                                 b->setCheckable(true);
                                 b->setChecked(v);
                             }),
      Flat([this] { return widget_ && static_cast<QToolButton*>(widget_)->autoRaise(); },
           [this](const bool& v) {
               if (widget_) static_cast<QToolButton*>(widget_)->setAutoRaise(v);
           }),
      GroupIndex([this] { return group_; },
                 [this](const int& g) {
                     group_ = g;
                     if (widget_) static_cast<QToolButton*>(widget_)->setCheckable(g > 0);
                 }),
      glyph_(std::make_unique<TBitmap>()) {
    click_on_release_ = false;
    Glyph = glyph_.get();
    glyph_->OnChange = [this] { ApplyGlyph(); };
    auto* b = new QtControl<QToolButton>(this);
    SetWidget(b, b);
    b->resize(23, 22);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QObject::connect(b, &QToolButton::clicked, b, [this] { DoClick(); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::DoClick() {
    auto* b = static_cast<QToolButton*>(widget_);
    if (group_ > 0 && b) {
        // A grouped button stays down and releases the others of its group.
        bool was_down = !b->isChecked(); // Qt has toggled it already
        bool down = AllowAllUp ? !was_down : true;
        b->setChecked(down);
        if (down && parent_)
            for (int i = 0; i < parent_->ControlCount(); ++i)
                if (auto* o = dynamic_cast<TSpeedButton*>(parent_->Controls(i));
                    o && o != this && o->group_ == group_)
                    o->Down = false;
    } else if (b && b->isCheckable()) {
        b->setChecked(false); // outside a group a speed button springs back up
    }
    TControl::DoClick();
}

void TSpeedButton::ApplyCaption() {
    auto* b = static_cast<QToolButton*>(widget_);
    if (!b) return;
    set_button_text(b, caption_);
    b->setToolButtonStyle(caption_.IsEmpty()   ? Qt::ToolButtonIconOnly
                          : glyph_->GetEmpty() ? Qt::ToolButtonTextOnly
                                               : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::ApplyGlyph() {
    auto* b = static_cast<QToolButton*>(widget_);
    if (!b) return;
    QPixmap pm = GlyphPixmap(*glyph_, NumGlyphs);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
    ApplyCaption();
}

// ---------------------------------------------------------------------------------------------
TImage::TImage(TComponent* AOwner)
    : TControl(AOwner), Stretch([this] { return stretch_; },
                                [this](const bool& v) {
                                    stretch_ = v;
                                    Invalidate();
                                }),
      Center([this] { return center_; },
             [this](const bool& v) {
                 center_ = v;
                 Invalidate();
             }),
      AutoSize([this] { return auto_size_; },
               [this](const bool& v) {
                   auto_size_ = v;
                   PictureChanged();
               }),
      Transparent([this] { return transparent_; },
                  [this](const bool& v) {
                      transparent_ = v;
                      Picture->Bitmap->Transparent = v;
                      Invalidate();
                  }),
      picture_(std::make_unique<TPicture>()) {
    Picture = picture_.get();
    TBitmap* bm = Picture->Bitmap;
    Canvas = bm->Canvas;
    bm->Canvas->AttachImage(
        &bm->Image(),
        [this, bm] {
            if (bm->GetEmpty())
                bm->SetSize(std::max(1, static_cast<int>(Width)), std::max(1, static_cast<int>(Height)));
        },
        [bm] { bm->Changed(); });
    picture_->OnChange = [this] { PictureChanged(); };
    auto* w = new QtControl<QWidget>(this);
    SetWidget(w, w);
    w->resize(105, 105);
}

TImage::~TImage() = default;

void TImage::PictureChanged() {
    if (!widget_) return;
    if (auto_size_ && !Picture->Bitmap->GetEmpty())
        widget_->resize(Picture->Bitmap->GetWidth(), Picture->Bitmap->GetHeight());
    widget_->update();
}

bool TImage::QtPaint(QWidget* w) {
    TBitmap* bm = Picture->Bitmap;
    if (bm->GetEmpty()) return true;
    QPainter p(w);
    if (stretch_) {
        bm->StretchDrawOn(p, Rect(0, 0, w->width(), w->height()));
    } else if (center_) {
        bm->DrawOn(p, (w->width() - bm->GetWidth()) / 2, (w->height() - bm->GetHeight()) / 2);
    } else {
        bm->DrawOn(p, 0, 0);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner), Interval([this] { return interval_; },
                                   [this](const unsigned& v) {
                                       interval_ = v;
                                       Apply();
                                   }),
      Enabled([this] { return enabled_; },
              [this](const bool& v) {
                  enabled_ = v;
                  Apply();
              }),
      timer_(new QTimer()) {
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { DoTimer(); });
    Apply();
}

TTimer::~TTimer() {
    delete timer_;
}

void TTimer::Apply() {
    if (enabled_ && interval_ > 0)
        timer_->start(static_cast<int>(interval_));
    else
        timer_->stop();
}

void TTimer::DoTimer() {
    Dispatch([this] {
        if (OnTimer) OnTimer(this);
    });
}
