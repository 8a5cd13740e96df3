// Visual components: controls, windows (forms), the image control and the timer.
#pragma once
#include <memory>
#include <vector>

#include "platform/classes.h"
#include "platform/graphics.h"

class QWidget;
class QPainter;
class QMouseEvent;
class QTimer;
class TControl;
class TWinControl;
class TMainMenu;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsStayOnTop };
// Mouse cursors, by the class library's numbers.
using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crHourGlass = -11;
enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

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
    void Update();

    QWidget* Widget() const { return widget_; }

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

// A control that holds other controls; destroying it destroys them.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    int ControlCount() const { return static_cast<int>(children_.size()); }
    TControl* Controls(int i) const { return children_[static_cast<size_t>(i)]; }
    virtual QWidget* ClientWidget() const { return widget_; }
    void SetFocus();

private:
    std::vector<TControl*> children_;
    friend class TControl;
    friend class TPageControl;
};

// A window. Its canvas is a retained image of the client area, copied to the screen at every
// paint; OnPaint runs when the window is shown, resized or invalidated, not when the canvas is
// drawn on. OnActivate runs when the window is first activated and
// when it becomes active again after another of our windows, never after a message box or file
// dialog. Closing runs OnClose; the Action caNone keeps the window, anything else hides it and,
// for the main window, ends the program.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    TCanvas* Canvas;
    Property<TMainMenu*> Menu;
    Property<TWindowState> WindowState;
    Property<int> ClientWidth, ClientHeight;
    Property<TBorderStyle> BorderStyle;
    Property<int> ModalResult;
    // fsStayOnTop: above the program's other windows. A window shown while one of those shows
    // stays above it too (the main window aside), until it is hidden and shown again without.
    Property<TFormStyle> FormStyle;

    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;

    void Show();
    void Hide();
    void Close();
    int ShowModal(); // runs messages until hidden or ModalResult is set
    bool Active() const;

    QWidget* ClientWidget() const override { return client_; }
    // Layer hooks for the window's Qt events.
    void QtActivated();
    bool QtCloseRequested(); // false: keep the window
    bool QtPaint(QWidget* w) override;
    void QtResized() override;
    void QtShown(bool shown);
    // Enter (or, with `escape`, Esc) that no control of the window took; true when a button
    // answered it.
    bool QtDialogKey(bool escape);

protected:
    void ApplyCaption() override;
    void ApplyColor() override;
    void ApplyVisible() override;

private:
    void PrepareCanvas();
    // The height of the menu bar above the client area at window width `w` (0 without a bar).
    int MenuHeight(int w) const;
    QWidget* frame_ = nullptr; // menu bar above the client area
    QWidget* client_ = nullptr;
    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
    TMainMenu* menu_ = nullptr;
    TWindowState state_ = wsNormal;
    TBorderStyle border_ = bsSizeable;
    int modal_result_ = 0;
    TFormStyle style_ = fsNormal;
    bool painting_ = false;
    bool paint_due_ = true;
    bool activated_once_ = false;
    friend class TControl;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    Property<TAlignment> Alignment;
    Property<bool> AutoSize;
    Property<bool> Transparent;
    Property<bool> WordWrap;

protected:
    void ApplyCaption() override;
    void ApplyColor() override;
    void ApplyFont() override;

private:
    void Fit();
    TAlignment alignment_ = taLeftJustify;
    bool auto_size_ = true, transparent_ = false, word_wrap_ = false;
};

// A panel shows its caption centred (or by Alignment) over its face; it can be clicked.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    Property<TAlignment> Alignment;
    Property<TBevelCut> BevelOuter;
    Property<TBevelCut> BevelInner;
    Property<TBorderStyle> BorderStyle;
    bool QtPaint(QWidget* w) override;

protected:
    void ApplyCaption() override;

private:
    TAlignment alignment_ = taCenter;
    TBevelCut outer_ = bvRaised, inner_ = bvNone;
    TBorderStyle border_ = bsNone;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    void ApplyCaption() override;
};

// Radio buttons of one container exclude each other, as on the original platform; setting
// Checked from code fires nothing.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    Property<bool> Checked;

protected:
    void ApplyCaption() override;
};

// A group box whose ItemIndex is the checked one of its radio buttons (in creation order):
// those placed in it, then those made from Items.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    Property<int> ItemIndex;
    TStrings* Items;
    void RebuildItems();

private:
    std::vector<TRadioButton*> Buttons() const;
    std::unique_ptr<TStrings> items_;
    std::vector<TRadioButton*> item_buttons_;
};

class TEdit : public TControl {
public:
    explicit TEdit(TComponent* AOwner);
    Property<AnsiString> Text;
    Property<bool> ReadOnly;
    Property<int> MaxLength;
    Property<TAlignment> Alignment;
    TNotifyEvent OnChange; // also when code sets Text, as on the original platform
    void Clear() { Text = ""; }
    void SelectAll();

protected:
    void ApplyColor() override;
};

// ItemIndex is -1 for none and is set silently; deleting the selected line leaves none selected;
// a double click fires also on empty space.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;
    TStrings* Items;
    Property<int> ItemIndex;
    Property<int> TopIndex;
    Property<bool> Sorted; // the items keep themselves in order, also those added later
    // Lines longer than the list is wide go on over the next rows instead of past its right edge.
    Property<bool> WordWrap;
    void Clear() { Items->Clear(); }
    bool QtMousePress(QMouseEvent* e) override;
    bool QtMouseRelease(QMouseEvent* e) override;
    bool QtMouseDoubleClick(QMouseEvent* e) override;

protected:
    void ApplyColor() override;

private:
    std::unique_ptr<TStrings> items_;
};

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    Property<TPageControl*> PageControl;
    Property<bool> TabVisible;
    Property<int> PageIndex; // read-only

protected:
    void ApplyCaption() override;

private:
    TPageControl* page_control_ = nullptr;
    bool tab_visible_ = true;
    friend class TPageControl;
};

// OnChanging (which may refuse) and OnChange fire only when the user changes the tab; setting
// ActivePage from code is silent.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    Property<TTabSheet*> ActivePage;
    Property<int> ActivePageIndex;
    Property<int> PageCount; // read-only
    TTabSheet* Pages(int i) const { return pages_[static_cast<size_t>(i)]; }
    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    // Layer hooks: the user asks for tab `index`; returns false when OnChanging refused.
    bool QtUserSelects(int index);
    void QtCurrentChanged(int index);
    void QtResized() override;

private:
    // Tabs that do not fit side by side get a smaller font rather than scroll arrows, so that
    // no caption is cut.
    void FitTabs();
    void AddPage(TTabSheet* t);
    void RemovePage(TTabSheet* t);
    std::vector<TTabSheet*> pages_;
    bool silent_ = false;
    int approved_ = -1;
    int current_ = -1;
    friend class TTabSheet;
};

// Enter in the button's window presses its Default button, unless another button has the focus
// (that one is pressed); Esc presses its Cancel button. Only a button the user can reach (shown
// and enabled, with all its containers) answers a key; among several, the first created.
class TButton : public TControl {
public:
    explicit TButton(TComponent* AOwner);
    Property<bool> Default;
    Property<bool> Cancel;
    int ModalResult = 0; // a button in a modal window closes it with this result
    void DoClick() override;
    void Click() { DoClick(); }

protected:
    void ApplyCaption() override;

private:
    bool default_ = false, cancel_ = false;
    friend class TForm;
};

// A button with a picture beside its caption; Kind gives the standard caption when none is set,
// and the OK and Yes kinds make it the Default button, the Cancel and No kinds the Cancel one.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    TBitmap* Glyph;
    Property<TBitBtnKind> Kind;
    int NumGlyphs = 1;

private:
    void ApplyGlyph();
    std::unique_ptr<TBitmap> glyph_;
    TBitBtnKind kind_ = bkCustom;
};

// A flat tool button with a glyph; its Hint is its tooltip.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;
    TBitmap* Glyph;
    Property<bool> Down;
    Property<bool> Flat;
    Property<int> GroupIndex;
    bool AllowAllUp = false;
    int NumGlyphs = 1;
    void DoClick() override;
    void Click() { DoClick(); }

protected:
    void ApplyCaption() override;

private:
    void ApplyGlyph();
    std::unique_ptr<TBitmap> glyph_;
    int group_ = 0;
};

// Shows its picture from the top-left corner (or stretched / centred). Its canvas is the
// picture's bitmap; drawing on an empty picture first gives it the control's size in white.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    TPicture* Picture;
    TCanvas* Canvas;
    Property<bool> Stretch;
    Property<bool> Center;
    Property<bool> AutoSize;
    Property<bool> Transparent;
    bool QtPaint(QWidget* w) override;

private:
    void PictureChanged();
    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false, center_ = false, auto_size_ = false, transparent_ = false;
};

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    Property<unsigned> Interval; // milliseconds
    Property<bool> Enabled;
    TNotifyEvent OnTimer;
    QTimer* QtTimer() const { return timer_; }
    void DoTimer(); // what a tick does, behind the exception barrier

private:
    void Apply();
    QTimer* timer_;
    unsigned interval_ = 1000;
    bool enabled_ = true;
};
