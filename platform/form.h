// The window (form).
#pragma once
#include <memory>

#include "platform/controls.h"

class TMainMenu;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsStayOnTop };

// A window. Its canvas is a retained image of the client area, copied to the screen at every
// paint; OnPaint runs when the window is shown, resized or invalidated, not when the canvas is
// drawn on. OnActivate runs when the window is first activated and
// when it becomes active again after another of our windows, never after a message box or file
// dialog. Closing runs OnClose; the Action caNone keeps the window, anything else hides it and,
// for the main window, ends the program. Each time it is shown the keyboard focus starts from its
// first field, as in a box shown (TWinControl).
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    TCanvas* Canvas;
    Property<TMainMenu*> Menu;
    Property<TWindowState> WindowState;
    Property<int> ClientWidth, ClientHeight;
    Property<TBorderStyle> BorderStyle;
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

    QWidget* ClientWidget() const override { return client_; }
    // Layer hooks for the window's Qt events.
    void QtActivated();
    bool QtCloseRequested(); // false: keep the window
    bool QtPaint(QWidget* w) override;
    void QtResized() override;
    void QtShown(bool shown);
    // Enter (or, with `escape`, Esc) that no control of the window took; true when a button
    // answered it: the focused button (Enter), else the Default (Cancel) button nearest to the
    // focus, of the innermost container around it that has one.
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
    TFormStyle style_ = fsNormal;
    bool painting_ = false;
    bool paint_due_ = true;
    bool activated_once_ = false;
    friend class TControl;
};
