/*
 * Implements the control base over its Qt widget. Properties map onto the widget's geometry,
 * palette, font, cursor and visibility, and each setter that needs a widget does nothing to the
 * screen until SetWidget installs one. Qt mouse events enter through the Qt* methods, which turn
 * them into the class library's button and shift values, record the event's time for
 * GetMessageTime and call the Do* methods, which run the user's handlers through Dispatch. Parent
 * links are kept on both sides: parent_ and the container's children_ change together in
 * SetParentControl and the destructors. A widget is deleted later when a dispatch is under way.
 */
#include "platform/controls.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

TShiftState ShiftOf(const QMouseEvent* e) {
    TShiftState s;
    Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::ShiftModifier) s << ssShift;
    if (m & Qt::ControlModifier) s << ssCtrl;
    if (m & Qt::AltModifier) s << ssAlt;
    // Held buttons are merged with the one that changed, so a press reports its own button and a
    // left release still reports ssLeft.
    Qt::MouseButtons b = e->buttons() | e->button();
    if (b & Qt::LeftButton) s << ssLeft;
    if (b & Qt::RightButton) s << ssRight;
    if (b & Qt::MiddleButton) s << ssMiddle;
    if (e->type() == QEvent::MouseButtonDblClick) s << ssDouble;
    return s;
}

namespace {

// The time of the mouse event under dispatch; handlers may let messages run, so scopes nest.
bool g_in_mouse_event = false;
unsigned g_message_time = 0;

class MessageTimeScope {
public:
    // The previous state is saved and put back on exit, so after a nested mouse event inside a
    // handler the outer handler sees its own time again.
    explicit MessageTimeScope(const QMouseEvent* e) : was_in_(g_in_mouse_event), was_time_(g_message_time) {
        g_in_mouse_event = true;
        g_message_time = static_cast<unsigned>(e->timestamp());
    }
    ~MessageTimeScope() {
        g_in_mouse_event = was_in_;
        g_message_time = was_time_;
    }
    MessageTimeScope(const MessageTimeScope&) = delete;
    MessageTimeScope& operator=(const MessageTimeScope&) = delete;

private:
    bool was_in_;
    unsigned was_time_;
};

} // namespace

unsigned GetMessageTime() {
    return g_in_mouse_event ? g_message_time : GetTickCount();
}

TMouseButton ButtonOf(const QMouseEvent* e) {
    // Any button other than right or middle, none included, is reported as mbLeft.
    switch (e->button()) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

void DestroyWidget(QWidget* w) {
    if (!w) return;
    // Hidden at once; while a handler is dispatching, deletion is left to Qt's event loop, since
    // the widget may be the one whose event is being handled.
    w->hide();
    if (DispatchDepth() > 0)
        w->deleteLater();
    else
        delete w;
}

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), Left([this] { return widget_ ? widget_->x() : 0; },
                               [this](const int& v) {
                                   // Moves and sizes go only to the widget; with no widget they
                                   // are lost and reads give 0. Negative sizes are clamped to
                                   // zero.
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
                 // Only the hourglass and the arrow get Qt shapes; any other value, crDefault
                 // included, unsets the cursor so the one inherited from the parent shows.
                 if (v == crHourGlass)
                     widget_->setCursor(Qt::WaitCursor);
                 else if (v == crArrow)
                     widget_->setCursor(Qt::ArrowCursor);
                 else
                     widget_->unsetCursor();
             }),
      Color(
          [this]() -> TColor {
              // While parent_color_ holds and there is a parent, the colour is read from the
              // parent, and so on up the chain; setting Color stores color_ and stops following.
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
    // Font points at the owned font; its OnChange reapplies the font to the widget.
    Font = font_.get();
    font_->OnChange = [this] { ApplyFont(); };
}

TControl::~TControl() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    if (widget_) {
        // Clearing the link first stops the widget, deleted now or later, from pointing back to
        // this control.
        link_->control = nullptr;
        DestroyWidget(widget_);
        widget_ = nullptr;
    }
}

void TControl::WidgetDestroyed() {
    // Called when Qt destroys the widget first; the control then stops using it and its link.
    widget_ = nullptr;
    link_ = nullptr;
}

void TControl::SetWidget(QWidget* w, TWidgetLink* link) {
    widget_ = w;
    link_ = link;
    // A font set before the widget existed takes effect now.
    w->setFont(ToQFont(*font_));
    // An owner that is a container becomes the first parent, except for forms, which stay
    // top-level windows.
    if (auto* wc = dynamic_cast<TWinControl*>(Owner()); wc && !dynamic_cast<TForm*>(this))
        SetParentControl(wc);
}

void TControl::ApplyCaption() {}

void TControl::ApplyColor() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    // Both the Window and Button roles take the colour so plain widgets and buttons alike show it;
    // autoFillBackground makes the widget paint it.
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
        // Active and Inactive get the font's colour, so text keeps it when the window loses focus.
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
    // Setting the same parent again returns early, so children_ never holds the control twice.
    if (p == parent_) return;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (widget_) {
        // The geometry is saved and restored around setParent, so Left and Top keep their values
        // in the new client widget; with no parent the widget is detached and ApplyVisible hides
        // it.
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
    // A form also marks a paint as due and refreshes its client widget; Invalidate schedules the
    // paint with update, while Repaint draws at once with repaint.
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

TPoint TControl::ClientToScreen(const TPoint& p) const {
    const QWidget* w = widget_;
    // A container maps from its client widget, so the point is relative to the client area; with
    // no widget the point comes back unchanged.
    if (auto* c = dynamic_cast<const TWinControl*>(this); c && c->ClientWidget()) w = c->ClientWidget();
    if (!w) return p;
    const QPoint g = w->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

bool TControl::QtMousePress(QMouseEvent* e) {
    const MessageTimeScope time(e);
    // Only a left press arms pressed_, which a release needs before it counts as a click.
    if (e->button() == Qt::LeftButton) pressed_ = true;
    QPoint p = PosOf(e);
    DoMouseDown(ButtonOf(e), ShiftOf(e), p.x(), p.y());
    return true;
}

bool TControl::QtMouseRelease(QMouseEvent* e) {
    const MessageTimeScope time(e);
    QPoint p = PosOf(e);
    // A click needs click_on_release_, a left press on this control, a left release and the
    // release point inside the widget: press, drag out and release gives no click.
    bool click = click_on_release_ && pressed_ && e->button() == Qt::LeftButton && widget_ &&
                 widget_->rect().contains(p);
    pressed_ = false;
    std::weak_ptr<int> alive = alive_; // a handler may destroy this control
    DoMouseUp(ButtonOf(e), ShiftOf(e), p.x(), p.y());
    // Skipped when the mouse-up handler destroyed the control, since alive_ expired with it.
    if (click && !alive.expired()) DoClick();
    return true;
}

bool TControl::QtMouseDoubleClick(QMouseEvent* e) {
    const MessageTimeScope time(e);
    QPoint p = PosOf(e);
    // A double click arms pressed_ too, so the release that ends it is reported as a click as
    // well.
    if (e->button() == Qt::LeftButton) pressed_ = true;
    std::weak_ptr<int> alive = alive_;
    DoMouseDown(ButtonOf(e), ShiftOf(e), p.x(), p.y());
    // DoDblClick runs only if the mouse-down handler left the control alive.
    if (!alive.expired()) DoDblClick();
    return true;
}

bool TControl::QtMouseMove(QMouseEvent* e) {
    // Without an OnMouseMove handler the event is not consumed, and the widget's own reading of it
    // runs.
    if (!OnMouseMove) return false;
    QPoint p = PosOf(e);
    DoMouseMove(ShiftOf(e), p.x(), p.y());
    return true;
}

bool TControl::QtPaint(QWidget*) {
    // The base never paints; a subclass returns true when it draws the widget itself.
    return false;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// Each child's destructor takes it out of children_, so deleting the back one repeatedly empties
// the list, newest child first.
TWinControl::~TWinControl() {
    while (!children_.empty()) delete children_.back();
}

void TWinControl::ApplyVisible() {
    // Taken before the change, so the focus is queued only when the widget goes from hidden to
    // shown, not when Visible is set true on a container already shown.
    const bool was_shown = widget_ && widget_->isVisible();
    TControl::ApplyVisible();
    if (!was_shown && widget_ && widget_->isVisible()) FocusFirstFieldLater(this);
}

void TWinControl::SetFocus() {
    if (widget_) widget_->setFocus();
}
