// The layer's Qt widgets: each Qt class wrapped so that its mouse, paint and resize events
// reach the owning control. Internal to platform/.
#pragma once
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>
#include <utility>

#include "platform/controls.h"

TShiftState ShiftOf(const QMouseEvent* e);
TMouseButton ButtonOf(const QMouseEvent* e);
inline QPoint PosOf(const QMouseEvent* e) {
    return e->position().toPoint();
}
inline Qt::Alignment QtAlignment(TAlignment a) {
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}
// How many handlers are running (Dispatch nesting); widgets are deleted later while one runs,
// since the handler may belong to the widget being destroyed.
int DispatchDepth();
void DestroyWidget(QWidget* w);
// Once the handler under way has returned (it may still fill the fields), puts the keyboard focus
// in the first edit below `box` that can be typed in, in creation order, with its text selected
// so that what is typed replaces it, and makes the box's window the active one. A box without
// such an edit, or hidden meanwhile, keeps the focus where it is.
void FocusFirstFieldLater(TWinControl* box);
// A shown window that stays on top (the active one first), other than `except`; nullptr when
// none shows.
QWidget* StayOnTopWindow(const QWidget* except = nullptr);
// The window a box or dialog opens over, so that it stands above every window of ours: the modal
// dialog under way, else a window that stays on top, else the active window (nullptr: none).
QWidget* TopmostWindow();
// The picture of a glyph: its first cell, with the bottom-left pixel's colour see-through.
class QPixmap;
QPixmap GlyphPixmap(const TBitmap& glyph, int numGlyphs);

template <class W> class QtControl : public W, public TWidgetLink {
public:
    template <class... A> explicit QtControl(TControl* c, A&&... a) : W(std::forward<A>(a)...) {
        control = c;
    }
    ~QtControl() override {
        if (control) control->WidgetDestroyed();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        W::mousePressEvent(e);
        // QWidget's own double-click handler passes the double click on as a press: the control
        // takes it once, from mouseDoubleClickEvent.
        if (e->type() == QEvent::MouseButtonDblClick) return;
        if (control && control->QtMousePress(e)) e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        W::mouseReleaseEvent(e);
        if (control && control->QtMouseRelease(e)) e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        W::mouseDoubleClickEvent(e);
        if (control && control->QtMouseDoubleClick(e)) e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        W::mouseMoveEvent(e);
        if (control) control->QtMouseMove(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (!control || !control->QtPaint(this)) W::paintEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        W::resizeEvent(e);
        if (control) control->QtResized();
    }
};
