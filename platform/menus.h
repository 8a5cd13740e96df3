// Menus. A click never changes a check mark by itself (the handler does), there are no automatic
// radio groups, setting Checked from code fires nothing, and a shortcut is dead while its item
// or one of the item's ancestors is hidden or disabled.
#pragma once
#include <vector>

#include "platform/classes.h"
#include "platform/graphics.h"

class QAction;
class QMenu;
class QMenuBar;
class TForm;

// Key | scShift | scCtrl | scAlt; keys are the platform's virtual-key codes ('A'..'Z', '0'..'9',
// VK_F1..VK_F12, ...).
using TShortCut = unsigned short;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr unsigned short VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
                         VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
                         VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
                         VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75,
                         VK_F7 = 0x76, VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A,
                         VK_F12 = 0x7B;
TShortCut ShortCut(unsigned short key, TShiftState shift);
TShortCut TextToShortCut(const AnsiString& text); // "Ctrl+N", "Alt+X", "F1", "Ctrl+F2"

// An item of a menu; an item with items is a sub-menu, an item captioned "-" a separator line.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    Property<AnsiString> Caption;
    Property<bool> Checked;
    Property<bool> Enabled;
    Property<bool> Visible;
    Property<TShortCut> ShortCut;
    Property<AnsiString> Hint;
    TNotifyEvent OnClick;

    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Parent() const { return parent_; }
    struct Indexer {
        const TMenuItem* self;
        TMenuItem* operator[](int i) const { return self->items_[static_cast<size_t>(i)]; }
    };
    Indexer Items{this};

    // True when a user could reach the item: it and every ancestor visible and enabled.
    bool Reachable() const;
    QAction* Action() const { return action_; }
    // Where the item shows on the screen, in the menu bar or in its open menu; empty otherwise.
    TRect ScreenRect() const;
    void Click(); // what choosing the item does, behind the exception barrier

private:
    friend class TMainMenu;
    void Refresh(); // re-applies reachability to this item and its descendants
    QMenu* EnsureSubMenu();
    void Detach();
    QAction* action_;
    QMenu* sub_menu_ = nullptr;
    QMenuBar* bar_ = nullptr; // set on the invisible root of a main menu only
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    AnsiString caption_, hint_;
    bool checked_ = false, enabled_ = true, visible_ = true;
    TShortCut shortcut_ = 0;
};

// The menu bar of a form (TForm::Menu). Its Items are the top-level menus.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    TMenuItem* Items;
    QMenuBar* Bar() const { return bar_; }

private:
    friend class TMenuItem;
    friend class TForm;
    TMenuItem* root_;
    QMenuBar* bar_;
};
