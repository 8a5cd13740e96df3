/*
 * Wraps a Qt line edit as TEdit and a Qt list widget as TListBox. Each property is a pair of
 * lambdas that read or write the widget directly, and most fall back to a default when there is no
 * widget. The list box's items live in the QListWidget itself, through ListBoxStrings, which
 * blocks the list's signals while code changes it. Text changes reach OnChange through Dispatch.
 * FocusFirstFieldLater defers to the event loop, then walks the control tree with first_field to
 * focus and select the first field that can be typed in.
 */
#include "platform/edits_lists.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "platform/application.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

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
                    // A length of zero or less sets 32767, so reading MaxLength back gives 32767,
                    // not 0.
                    if (widget_) static_cast<QLineEdit*>(widget_)->setMaxLength(v > 0 ? v : 32767);
                }),
      Alignment(
          [this] {
              Qt::Alignment a = widget_ ? static_cast<QLineEdit*>(widget_)->alignment() : Qt::AlignLeft;
              // Centre is tested before right, and any other alignment reads as left.
              return (a & Qt::AlignHCenter) ? taCenter
                     : (a & Qt::AlignRight) ? taRightJustify
                                            : taLeftJustify;
          },
          [this](const TAlignment& a) {
              // Vertical centring is kept on every change of the horizontal alignment.
              if (widget_) static_cast<QLineEdit*>(widget_)->setAlignment(QtAlignment(a) | Qt::AlignVCenter);
          }),
      BorderStyle(
          [this] { return widget_ && !static_cast<QLineEdit*>(widget_)->hasFrame() ? bsNone : bsSingle; },
          [this](const TBorderStyle& b) {
              auto* e = static_cast<QLineEdit*>(widget_);
              if (!e) return;
              e->setFrame(b != bsNone);
              // Qt keeps two pixels clear on each side of the text, which a box a few
              // digits wide cannot spare; without a border nothing needs them.
              e->setTextMargins(b == bsNone ? QMargins(-2, 0, -2, 0) : QMargins());
          }) {
    click_on_release_ = true;
    auto* e = new QtControl<QLineEdit>(this);
    SetWidget(e, e);
    // This is the default size: 121 by 21 pixels.
    e->resize(121, 21);
    // textChanged fires for setText as well as for typing, so code that sets Text also runs
    // OnChange. The widget is the connection's context, so the connection ends when the widget is
    // destroyed.
    QObject::connect(e, &QLineEdit::textChanged, e, [this] {
        Dispatch([this] {
            if (OnChange) OnChange(this);
        });
    });
}

void TEdit::SelectAll() {
    if (widget_) static_cast<QLineEdit*>(widget_)->selectAll();
}

namespace {
// The first edit below `c` that can be typed in once `root` shows.
QLineEdit* first_field(const TWinControl* c, const QWidget* root) {
    // The search is depth-first in control order. Visibility is checked relative to root, so a
    // field counts when root would show it even before root itself is visible.
    for (int i = 0; i < c->ControlCount(); ++i) {
        TControl* child = c->Controls(i);
        QWidget* w = child->Widget();
        if (!w || !w->isVisibleTo(root) || !w->isEnabledTo(root)) continue;
        // A read-only edit is skipped. The search goes on with the next control and does not look
        // inside the edit.
        if (dynamic_cast<TEdit*>(child)) {
            auto* e = static_cast<QLineEdit*>(w);
            if (!e->isReadOnly()) return e;
        } else if (auto* wc = dynamic_cast<TWinControl*>(child)) {
            if (QLineEdit* e = first_field(wc, root)) return e;
        }
    }
    return nullptr;
}
} // namespace

void FocusFirstFieldLater(TWinControl* box) {
    QWidget* w = box ? box->Widget() : nullptr;
    if (!w) return;
    // The box's widget is the call's context: a box destroyed meanwhile cancels it.
    QTimer::singleShot(0, w, [w] {
        // The control is found again through the widget's link. If it is gone, or the box was
        // hidden before the timer fired, nothing happens.
        auto* link = dynamic_cast<TWidgetLink*>(w);
        auto* c = link ? dynamic_cast<TWinControl*>(link->control) : nullptr;
        if (!c || !w->isVisible()) return;
        QLineEdit* e = first_field(c, w);
        if (!e) return;
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        // A box drawn inside a window that is not the active one would leave the keys to another.
        QWidget* window = e->window();
        QWidget* modal = QApplication::activeModalWidget();
        // The window is activated only when no other modal window holds the keys.
        if (!window->isActiveWindow() && (!modal || modal == window)) window->activateWindow();
    });
}

void TEdit::ApplyColor() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    // Base is the role for the background behind the text, not the widget's surround.
    pal.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(pal);
}

namespace {
// The items of a list box, kept in the Qt list itself so that the screen always shows them.
class ListBoxStrings : public TStrings {
public:
    explicit ListBoxStrings(TListBox* box) : box_(box) {}
    QListWidget* list() const { return static_cast<QListWidget*>(box_->Widget()); }
    int GetCount() const override { return list() ? list()->count() : 0; }
    AnsiString Get(int i) const override {
        // Put, Get and Delete accept 0 to count-1; Insert also accepts count, which appends.
        CheckIndex(i, GetCount());
        return FromQString(list()->item(i)->text());
    }
    void Put(int i, const AnsiString& s) override {
        CheckIndex(i, GetCount());
        list()->item(i)->setText(ToQString(s));
    }
    void Insert(int i, const AnsiString& s) override {
        CheckIndex(i, GetCount() + 1);
        // With signals blocked, inserting a row fires none of the list's signals.
        QSignalBlocker block(list());
        list()->insertItem(i, ToQString(s));
    }
    int Add(const AnsiString& s) override {
        QSignalBlocker block(list());
        auto* item = new QListWidgetItem(ToQString(s));
        list()->addItem(item);
        // With sorting on, the item may not land at the end, so its actual row is returned.
        return list()->row(item);
    }
    void Delete(int i) override {
        CheckIndex(i, GetCount());
        QSignalBlocker block(list());
        // Qt would make the next line the current one; the deleted line leaves none selected, so
        // that a command on the selection never reaches a line the user did not pick.
        const bool was_current = list()->currentRow() == i;
        // takeItem hands the item back to the caller, so it must be deleted here.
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
        // Calls are not counted: one EndUpdate turns painting back on after any number of
        // BeginUpdate calls.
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
                    // Any row out of range, -1 included, clears the selection: with 3 items,
                    // setting 5 leaves none selected. Signals stay blocked throughout, so no
                    // selection signal fires.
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
              // The row under a point 2 pixels into the viewport is the first row in view. It is 0
              // when no row lies there.
              QModelIndex i = l->indexAt(QPoint(2, 2));
              return i.isValid() ? i.row() : 0;
          },
          [this](const int& v) {
              auto* l = static_cast<QListWidget*>(widget_);
              // A row out of range leaves the scroll position unchanged.
              if (l && v >= 0 && v < l->count())
                  l->scrollToItem(l->item(v), QAbstractItemView::PositionAtTop);
          }),
      Sorted([this] { return static_cast<QListWidget*>(widget_)->isSortingEnabled(); },
             [this](const bool& v) {
                 auto* l = static_cast<QListWidget*>(widget_);
                 l->setSortingEnabled(v);
                 // Enabling sorting also sorts the existing items at once, in ascending order.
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
    // Only one row can be selected, and items cannot be edited in place.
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
    QPoint p = PosOf(e);
    // A click needs a left-button press on the box and a release over an item. Releasing over the
    // empty space below the items gives only the mouse-up.
    bool click = pressed_ && e->button() == Qt::LeftButton && l && l->itemAt(p) != nullptr;
    pressed_ = false;
    // The weak copy is taken before the mouse-up handler runs. If alive_ is gone when the handler
    // returns, the click is skipped.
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

TRect TListBox::ItemRect(int i) const {
    auto* l = static_cast<QListWidget*>(widget_);
    if (!l || i < 0 || i >= l->count()) return {};
    // Only the part of the row inside the viewport is kept. It is then moved from viewport to list
    // coordinates by the frame's offset.
    QRect r = l->visualItemRect(l->item(i)).intersected(l->viewport()->rect());
    if (r.isEmpty()) return {};
    r.translate(l->viewport()->mapTo(l, QPoint(0, 0)));
    // QRect's right and bottom are inclusive: a 10-pixel row starting at x 1 has right 10, so its
    // TRect spans 1 to 11.
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}
