/*
 * Builds the menu layer over Qt actions. Each TMenuItem owns a QAction, plus a QMenu once it has
 * children or sits in a menu bar; TMainMenu owns an invisible root item that is tied to a
 * QMenuBar. Shortcuts are packed as a key code in the low byte plus modifier flags, parsed from
 * text like "Ctrl+S" and turned into a QKeySequence for the action. Changes to Enabled or Visible
 * run Refresh down the subtree, so items under a hidden or disabled ancestor have their actions
 * disabled. Items are placed with Add or Insert, which first take them out of any earlier parent.
 */
#include "platform/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/application.h"
#include "platform/qt_bridge.h"

TShortCut ShortCut(unsigned short key, TShiftState shift) {
    // Only the low byte of the key is kept. For example, ShortCut('S', ssCtrl) gives 'S' | scCtrl.
    TShortCut s = key & 0xFF;
    if (shift.Contains(ssShift)) s |= scShift;
    if (shift.Contains(ssCtrl)) s |= scCtrl;
    if (shift.Contains(ssAlt)) s |= scAlt;
    return s;
}

// The names are matched without regard to case by TextToShortCut; the key-code and Qt-key pairs
// are used by to_key_sequence.
static const struct {
    const char* name;
    unsigned short vk;
    int qt;
} kKeys[] = {
    {"Enter", VK_RETURN, Qt::Key_Return},
    {"Esc", VK_ESCAPE, Qt::Key_Escape},
    {"Space", VK_SPACE, Qt::Key_Space},
    {"Del", VK_DELETE, Qt::Key_Delete},
    {"Ins", VK_INSERT, Qt::Key_Insert},
    {"Tab", VK_TAB, Qt::Key_Tab},
    {"BkSp", VK_BACK, Qt::Key_Backspace},
    {"Home", VK_HOME, Qt::Key_Home},
    {"End", VK_END, Qt::Key_End},
    {"PgUp", VK_PRIOR, Qt::Key_PageUp},
    {"PgDn", VK_NEXT, Qt::Key_PageDown},
    {"Left", VK_LEFT, Qt::Key_Left},
    {"Up", VK_UP, Qt::Key_Up},
    {"Right", VK_RIGHT, Qt::Key_Right},
    {"Down", VK_DOWN, Qt::Key_Down},
};

TShortCut TextToShortCut(const AnsiString& text) {
    AnsiString t = text;
    TShiftState shift;
    // Modifier prefixes are stripped in any order and without regard to case, until none is left.
    // For example, "Ctrl+Shift+F5" sets ssCtrl and ssShift and leaves "F5", whose number 5 gives
    // VK_F1 + 4. Text that names no key gives 0.
    for (;;) {
        AnsiString low = t.LowerCase();
        if (low.Pos("ctrl+") == 1) {
            shift << ssCtrl;
            t = t.SubString(6, t.Length());
        } else if (low.Pos("shift+") == 1) {
            shift << ssShift;
            t = t.SubString(7, t.Length());
        } else if (low.Pos("alt+") == 1) {
            shift << ssAlt;
            t = t.SubString(5, t.Length());
        } else {
            break;
        }
    }
    unsigned short vk = 0;
    // AnsiString indexing starts at 1. A single letter or digit is its own upper-case key code.
    if (t.Length() == 1) {
        char c = t.UpperCase()[1];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) vk = static_cast<unsigned char>(c);
    } else if ((t[1] == 'F' || t[1] == 'f') && t.SubString(2, 2).ToIntDef(0) >= 1 &&
               t.SubString(2, 2).ToIntDef(0) <= 12) {
        vk = static_cast<unsigned short>(VK_F1 + t.SubString(2, 2).ToIntDef(1) - 1);
    } else {
        for (const auto& k : kKeys)
            if (t.LowerCase() == AnsiString(k.name).LowerCase()) vk = k.vk;
    }
    return vk ? ShortCut(vk, shift) : 0;
}

static QKeySequence to_key_sequence(TShortCut s) {
    unsigned short vk = s & 0xFF;
    int key = 0;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = vk; // Qt's letter and digit keys share the codes
    else if (vk >= VK_F1 && vk <= VK_F12)
        key = Qt::Key_F1 + (vk - VK_F1);
    else
        for (const auto& k : kKeys)
            if (k.vk == vk) key = k.qt;
    // A key with no mapping gives an empty sequence, which leaves the action with no shortcut.
    if (!key) return QKeySequence();
    int mods = 0;
    if (s & scShift) mods |= Qt::SHIFT;
    if (s & scCtrl) mods |= Qt::CTRL;
    if (s & scAlt) mods |= Qt::ALT;
    return QKeySequence(key | mods);
}

// ---------------------------------------------------------------------------------------------
TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), Caption([this] { return caption_; },
                                  [this](const AnsiString& v) {
                                      caption_ = v;
                                      // The caption "-" turns the item into a separator and leaves
                                      // its text alone; any submenu title follows the caption.
                                      action_->setSeparator(v == "-");
                                      if (v != "-") action_->setText(ToQString(v));
                                      if (sub_menu_) sub_menu_->setTitle(ToQString(v));
                                  }),
      Checked([this] { return checked_; },
              [this](const bool& v) {
                  // Only checked items are checkable, so unchecked ones show no empty box.
                  checked_ = v;
                  action_->setCheckable(v);
                  action_->setChecked(v);
              }),
      Enabled([this] { return enabled_; },
              [this](const bool& v) {
                  enabled_ = v;
                  Refresh();
              }),
      Visible([this] { return visible_; },
              [this](const bool& v) {
                  visible_ = v;
                  Refresh();
              }),
      ShortCut([this] { return shortcut_; },
               [this](const TShortCut& s) {
                   shortcut_ = s;
                   action_->setShortcut(to_key_sequence(s));
               }),
      Hint([this] { return hint_; },
           [this](const AnsiString& v) {
               hint_ = v;
               action_->setStatusTip(ToQString(v));
           }),
      action_(new QAction()) {
    // The shortcut fires only while the window that holds the menu is active.
    action_->setShortcutContext(Qt::WindowShortcut);
    // The connection's context is the action itself, so it ends when the action is deleted.
    QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
}

TMenuItem::~TMenuItem() {
    // Leaves the parent's list and its Qt container first. Children are only orphaned, not
    // deleted, so their own Detach later does nothing.
    Detach();
    for (TMenuItem* c : items_) c->parent_ = nullptr;
    delete action_;
    delete sub_menu_;
}

void TMenuItem::Detach() {
    // Items without a parent have nothing to remove. The action is removed from whichever of the
    // parent's submenu or bar holds it.
    if (!parent_) return;
    auto& v = parent_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (parent_->sub_menu_) parent_->sub_menu_->removeAction(action_);
    if (parent_->bar_) parent_->bar_->removeAction(action_);
    parent_ = nullptr;
}

QMenu* TMenuItem::EnsureSubMenu() {
    // Created on first need and attached to the action, so the action opens it.
    if (!sub_menu_) {
        sub_menu_ = new QMenu(ToQString(caption_));
        action_->setMenu(sub_menu_);
        // Opening a menu is its click, as on the original platform.
        QObject::connect(sub_menu_, &QMenu::aboutToShow, sub_menu_, [this] {
            Dispatch([this] {
                if (OnClick) OnClick(this);
            });
        });
    }
    return sub_menu_;
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    // Detaching first means re-inserting an item that is already here does not duplicate it. The
    // clamp comes after the detach because Count may have dropped. For example, Insert(99, item)
    // on three items appends, with before set to null.
    item->Detach();
    index = std::clamp(index, 0, Count());
    QAction* before = index < Count() ? items_[static_cast<size_t>(index)]->action_ : nullptr;
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    // In a bar, each item gets a submenu so it appears as a drop-down title rather than a plain
    // action.
    if (bar_) {
        item->EnsureSubMenu();
        bar_->insertAction(before, item->action_);
    } else {
        EnsureSubMenu()->insertAction(before, item->action_);
    }
    // Refreshing after linking lets the new parent's state decide whether the item is enabled.
    item->Refresh();
}

// An item is reachable only if it and every ancestor up to the bar root are visible and enabled;
// an item with no parent depends on itself alone.
bool TMenuItem::Reachable() const {
    if (bar_) return true; // the invisible root of a main menu
    return visible_ && enabled_ && (!parent_ || parent_->Reachable());
}

void TMenuItem::Refresh() {
    action_->setVisible(visible_);
    // Qt keeps the shortcut of an item inside a hidden menu alive; disabling it here does not.
    bool ancestors = !parent_ || parent_->Reachable();
    action_->setEnabled(enabled_ && ancestors);
    for (TMenuItem* c : items_) c->Refresh();
}

void TMenuItem::Click() {
    // Qt toggles a checkable action before it reports the trigger; the mark is the handler's.
    action_->setChecked(checked_);
    // Shortcuts of items under a disabled or hidden ancestor end here without calling OnClick.
    if (!Reachable()) return;
    Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}

// ---------------------------------------------------------------------------------------------
TMainMenu::TMainMenu(TComponent* AOwner)
    : TComponent(AOwner), root_(new TMenuItem(nullptr)), bar_(new QMenuBar()) {
    // The root has no owner and is deleted by this menu. Its bar_ makes Insert place top-level
    // items in the menu bar.
    Items = root_;
    root_->bar_ = bar_;
}

TMainMenu::~TMainMenu() {
    // The root goes first, so its children are detached from the bar before the bar itself is
    // deleted.
    delete root_;
    delete bar_;
}

TRect TMenuItem::ScreenRect() const {
    if (!parent_) return {};
    QWidget* w = parent_->bar_ ? static_cast<QWidget*>(parent_->bar_) : parent_->sub_menu_;
    // Returns an empty rect when the item has no parent, when its bar or menu is not on screen, or
    // when the item has no geometry there. Otherwise the rect is in global screen coordinates,
    // with Right and Bottom just outside the item.
    if (!w || !w->isVisible()) return {};
    const QRect r =
        parent_->bar_ ? parent_->bar_->actionGeometry(action_) : parent_->sub_menu_->actionGeometry(action_);
    if (r.isEmpty()) return {};
    const QPoint g = w->mapToGlobal(r.topLeft());
    return Rect(g.x(), g.y(), g.x() + r.width(), g.y() + r.height());
}
