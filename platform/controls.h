// The base of the visual components: a control over its Qt widget, and the control that holds
// others. Each family of controls has a header beside this one (form.h, buttons.h, edits_lists.h,
// panels_labels.h, pages.h, pictures.h, timer.h); platform/vcl.h includes them all.
#pragma once
#include <memory>
#include <vector>

#include "platform/classes.h"
#include "platform/graphics.h"

class QWidget;
class QMouseEvent;
class TControl;
class TWinControl;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// Mouse cursors, by the class library's numbers.
using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crHourGlass = -11;

// When the mouse event whose handler runs was made, in milliseconds on the input events' own
// clock: an event held back (see TApplication::ProcessMessagesExceptInput) keeps the time of the
// user's press. Outside a mouse handler, GetTickCount(). Compare it only with other presses' times.
unsigned GetMessageTime();

// Back-link from a Qt widget to its control; the layer's widget classes carry it.
struct TWidgetLink {
    TControl* control = nullptr;
    virtual ~TWidgetLink() = default;
};

// A control has an owner (who destroys it) and a parent (the window or container it shows in).
// When the owner is a container, it is also the first parent. Left/Top are relative to the
// parent's client area. Controls start visible and enabled, forms start hidden.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    Property<int> Left, Top, Width, Height;
    Property<bool> Visible, Enabled;
    Property<AnsiString> Caption;
    Property<AnsiString> Hint;
    Property<bool> ShowHint;
    Property<TCursor> Cursor;
    Property<TColor> Color;
    Property<TWinControl*> Parent;
    TFont* Font;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }

    QWidget* Widget() const { return widget_; }
    // A point of the control's client area in screen coordinates.
    TPoint ClientToScreen(const TPoint& p) const;

    // Entry points for the layer's widgets; each runs its handler behind the exception barrier.
    virtual void DoClick();
    void DoDblClick();
    void DoMouseDown(TMouseButton b, TShiftState s, int x, int y);
    void DoMouseUp(TMouseButton b, TShiftState s, int x, int y);
    void DoMouseMove(TShiftState s, int x, int y);
    // Mouse events of the widget, before the control's own reading; return true when consumed.
    virtual bool QtMousePress(QMouseEvent* e);
    virtual bool QtMouseRelease(QMouseEvent* e);
    virtual bool QtMouseDoubleClick(QMouseEvent* e);
    virtual bool QtMouseMove(QMouseEvent* e);
    virtual bool QtPaint(QWidget* w); // true when the control painted the widget itself
    virtual void QtResized() {}
    void WidgetDestroyed();

protected:
    // Installs the widget; the control owns it unless Qt's parent destroys it first.
    void SetWidget(QWidget* w, TWidgetLink* link);
    virtual void ApplyCaption();
    virtual void ApplyColor();
    virtual void ApplyFont();
    virtual void ApplyVisible();
    virtual void ApplyEnabled();
    virtual void SetParentControl(TWinControl* p);
    // Clicks made of a press and a release inside the widget (labels, panels, images, forms);
    // buttons report their clicks themselves.
    bool click_on_release_ = true;
    bool pressed_ = false;

    AnsiString caption_, hint_;
    TColor color_ = clBtnFace;
    bool visible_ = true, enabled_ = true, show_hint_ = false;
    TCursor cursor_ = crDefault;
    bool parent_color_ = true; // the parent's colour shows through until Color is set
    TWinControl* parent_ = nullptr;
    QWidget* widget_ = nullptr;
    TWidgetLink* link_ = nullptr;
    std::unique_ptr<TFont> font_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // expires with the control

    friend class TWinControl;
};

// A control that holds other controls; destroying it destroys them. A container made visible in a
// shown window is a box the user is to fill: once the handler that showed it returns, the
// keyboard focus goes to its first edit that can be typed in (see FocusFirstFieldLater), and its
// window becomes the active one.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    int ControlCount() const { return static_cast<int>(children_.size()); }
    TControl* Controls(int i) const { return children_[static_cast<size_t>(i)]; }
    virtual QWidget* ClientWidget() const { return widget_; }
    void SetFocus();

protected:
    void ApplyVisible() override;

private:
    std::vector<TControl*> children_;
    friend class TControl;
    friend class TPageControl;
};
