// Page controls and their tab sheets.
#pragma once
#include <vector>

#include "platform/controls.h"

class TPageControl;

// The smallest font, in pixels, a tab's caption is shown in.
constexpr int kTabCaptionMinPixels = 10;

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
// ActivePage from code is silent. A tab the user changes while the focus is in the page control
// takes the focus to the new page's first field, as a box shown does (TWinControl).
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    Property<TTabSheet*> ActivePage;
    Property<int> ActivePageIndex;
    Property<int> PageCount; // read-only
    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    // Layer hooks: the user asks for tab `index`; returns false when OnChanging refused.
    bool QtUserSelects(int index);
    void QtCurrentChanged(int index);
    void QtResized() override;

private:
    // Tabs that do not fit side by side get less room beside their captions, then a smaller font,
    // down to kTabCaptionMinPixels; beyond that they scroll. No caption is ever cut.
    void FitTabs();
    void AddPage(TTabSheet* t);
    void RemovePage(TTabSheet* t);
    std::vector<TTabSheet*> pages_;
    bool silent_ = false;
    int approved_ = -1;
    int current_ = -1;
    friend class TTabSheet;
};
