/*
 * Binds tab sheets to a Qt tab widget so that OnChanging and OnChange fire only for changes the
 * user makes. A sheet joins or leaves a page control through its PageControl property, which calls
 * AddPage or RemovePage; these keep pages_, the parents' children lists and the tabs in step. Each
 * change made from code sets silent_ around the Qt call, so QtCurrentChanged ignores the signal it
 * causes. A mouse press on a tab goes through TabClickFilter to QtUserSelects, which asks
 * OnChanging first. A keyboard change is asked afterwards and reverted to current_ if refused.
 * FitTabs narrows tab spacing, then the font, when captions, pages or size change.
 */
#include "platform/pages.h"

#include <QApplication>
#include <QFontInfo>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "platform/application.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

TTabSheet::TTabSheet(TComponent* AOwner)
    : TWinControl(AOwner), PageControl([this] { return page_control_; },
                                       [this](TPageControl* const& pc) {
                                           // Setting the same control again does nothing, so the
                                           // sheet is not moved to the end of the tab order.
                                           if (pc == page_control_) return;
                                           // The sheet leaves its old control before joining the
                                           // new one, so it is in one pages_ list at most; nullptr
                                           // only detaches it.
                                           if (page_control_) page_control_->RemovePage(this);
                                           if (pc) pc->AddPage(this);
                                       }),
      TabVisible([this] { return tab_visible_; },
                 [this](const bool& v) {
                     // The flag is kept even without a page control; AddPage applies it when the
                     // sheet joins one.
                     tab_visible_ = v;
                     if (page_control_) {
                         auto* tabs = static_cast<QTabWidget*>(page_control_->Widget());
                         // The tab is found by the sheet's widget; this matches PageIndex because
                         // AddPage appends to pages_ and to the tabs together.
                         tabs->setTabVisible(tabs->indexOf(widget_), v);
                     }
                 }),
      PageIndex(
          [this] {
              // The index is the position in pages_, or -1 while the sheet belongs to no page
              // control.
              if (!page_control_) return -1;
              auto& p = page_control_->pages_;
              return static_cast<int>(std::find(p.begin(), p.end(), this) - p.begin());
          },
          nullptr) {
    auto* w = new QtControl<QWidget>(this);
    SetWidget(w, w);
}

// RemovePage erases this sheet from pages_; the page control's destructor depends on that to end
// its loop.
TTabSheet::~TTabSheet() {
    if (page_control_) page_control_->RemovePage(this);
}

void TTabSheet::ApplyCaption() {
    // Without a page control the caption stays in caption_ until AddPage uses it as the tab text.
    if (!page_control_) return;
    auto* tabs = static_cast<QTabWidget*>(page_control_->Widget());
    tabs->setTabText(tabs->indexOf(widget_), ToQString(caption_));
    // A new caption changes the tab bar's width, so the tabs are fitted again.
    page_control_->FitTabs();
}

namespace {
// Sees a tab click before the tab changes, so that OnChanging can refuse it.
class TabClickFilter : public QObject {
public:
    // Parenting the filter to the bar lets Qt delete it along with the bar.
    TabClickFilter(TPageControl* pc, QTabBar* bar) : QObject(bar), pc_(pc), bar_(bar) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only a left press on another enabled tab is checked; presses on the current tab or
        // beside the tabs (index -1) pass through. Returning true swallows the press, so a tab
        // refused by OnChanging never becomes current.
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
// The tab bar's style: the application's, with less room beside the captions while they would
// not fit otherwise.
class TabBarStyle : public QProxyStyle {
public:
    bool tight = false;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        constexpr int kTightTabSpace = 8;
        if (m == PM_TabBarTabHSpace && tight)
            return std::min(kTightTabSpace, QProxyStyle::pixelMetric(m, o, w));
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

// Each bar gets one style, created on first use and owned by the bar; later calls find it with
// dynamic_cast.
TabBarStyle* tab_bar_style(QTabBar* bar) {
    if (auto* s = dynamic_cast<TabBarStyle*>(bar->style())) return s;
    auto* s = new TabBarStyle();
    s->setParent(bar);
    bar->setStyle(s);
    return s;
}

void set_tight(QTabBar* bar, bool tight) {
    TabBarStyle* s = tab_bar_style(bar);
    // Skipping an unchanged flag avoids a relayout of the bar on every refit.
    if (s->tight == tight) return;
    s->tight = tight;
    // The style object itself stays the same, so the bar must be told, otherwise its tab sizes and
    // sizeHint would keep the old spacing.
    QEvent changed(QEvent::StyleChange);
    QApplication::sendEvent(bar, &changed);
}
} // namespace

TPageControl::TPageControl(TComponent* AOwner)
    : TWinControl(AOwner), ActivePage(
                               [this]() -> TTabSheet* {
                                   // The Qt current index is mapped back to a sheet by matching
                                   // widgets; no current tab gives nullptr.
                                   auto* tabs = static_cast<QTabWidget*>(widget_);
                                   int i = tabs ? tabs->currentIndex() : -1;
                                   for (TTabSheet* t : pages_)
                                       if (tabs->indexOf(t->Widget()) == i && i >= 0) return t;
                                   return nullptr;
                               },
                               [this](TTabSheet* const& t) {
                                   auto* tabs = static_cast<QTabWidget*>(widget_);
                                   // A sheet of another page control, or none, is ignored.
                                   if (!tabs || !t || t->page_control_ != this) return;
                                   // silent_ keeps OnChanging and OnChange quiet. current_ is
                                   // updated so that a keyboard change refused later returns to
                                   // this tab.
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
              // An out-of-range index is ignored and the active page stays as it is.
              if (i >= 0 && i < static_cast<int>(pages_.size())) ActivePage = pages_[static_cast<size_t>(i)];
          }),
      PageCount([this] { return static_cast<int>(pages_.size()); }, nullptr) {
    auto* tabs = new QtControl<QTabWidget>(this);
    SetWidget(tabs, tabs);
    tabs->resize(289, 193);
    // Captions are never elided; when FitTabs cannot make them fit, the scroll buttons take over.
    tabs->tabBar()->setElideMode(Qt::ElideNone);
    tabs->tabBar()->setUsesScrollButtons(true);
    tabs->tabBar()->installEventFilter(new TabClickFilter(this, tabs->tabBar()));
    // The connection uses the tab widget as its context, so it ends when the widget is destroyed.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this](int i) { QtCurrentChanged(i); });
}

// Each delete runs ~TTabSheet, which calls RemovePage and erases the sheet from pages_; this is
// what shrinks pages_ and ends the loop.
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
    // Adding a tab can make it current and emit currentChanged; silent_ keeps this from reaching
    // the handlers, and current_ records the tab that Qt chose.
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
    // The size hint is read again at each step, because it changes with the spacing and the font.
    const auto needed = [bar] { return bar->sizeHint().width(); };
    QFont f = tabs->font();
    // Each fit starts from the control's own font, so a caption shrunk earlier grows back when
    // there is more room.
    bar->setFont(f);
    const int room = tabs->width() - 4;
    // Spacing is reset first and narrowed only if the captions still do not fit.
    set_tight(bar, false);
    if (needed() > room) set_tight(bar, true);
    int px = QFontInfo(f).pixelSize();
    // A font already below the minimum is never shrunk: 9 px gives a floor of 9 and the loop does
    // not run, while 13 px can go down to 10.
    const int floor_px = std::min(px, kTabCaptionMinPixels);
    while (needed() > room && px > floor_px) {
        f.setPixelSize(--px);
        bar->setFont(f);
    }
}

void TPageControl::RemovePage(TTabSheet* t) {
    auto* tabs = static_cast<QTabWidget*>(widget_);
    silent_ = true;
    // Removing a tab can move the current tab and emit a signal; silent_ keeps the handlers from
    // seeing it.
    if (tabs && t->Widget()) tabs->removeTab(tabs->indexOf(t->Widget()));
    silent_ = false;
    pages_.erase(std::remove(pages_.begin(), pages_.end(), t), pages_.end());
    t->page_control_ = nullptr;
    // current_ takes the tab Qt chose after the removal, or -1 when no tab is left.
    if (tabs) current_ = tabs->currentIndex();
}

bool TPageControl::QtUserSelects(int index) {
    bool allow = true;
    // OnChanging can clear allow to refuse; the handler runs through Dispatch.
    Dispatch([&] {
        if (OnChanging) OnChanging(this, allow);
    });
    // The approved index lets QtCurrentChanged know that this change was already asked about, so
    // OnChanging is not asked twice.
    if (allow) approved_ = index;
    return allow;
}

void TPageControl::QtCurrentChanged(int index) {
    // Changes made from code reach here while silent_ is set and fire nothing.
    if (silent_) return;
    auto* tabs = static_cast<QTabWidget*>(widget_);
    if (approved_ != index) {
        // A change the click filter did not see (keyboard): ask now, undo quietly if refused.
        bool allow = true;
        Dispatch([&] {
            if (OnChanging) OnChanging(this, allow);
        });
        if (!allow) {
            // The refused change is undone silently, so OnChange does not fire.
            silent_ = true;
            tabs->setCurrentIndex(current_);
            silent_ = false;
            return;
        }
    }
    // The approval is used up, so a later keyboard change to the same index is asked again.
    approved_ = -1;
    current_ = index;
    // Qt takes the focus along to the page's first control that takes it, a radio button as soon
    // as an edit: a page of a box goes on to its first field, as the box did when it opened.
    QWidget* focus = tabs->window()->focusWidget();
    // The focus moves on only if it was inside the tab widget when the tab changed.
    if (TTabSheet* page = ActivePage; page && focus && tabs->isAncestorOf(focus)) FocusFirstFieldLater(page);
    // OnChange fires last, after current_ and the focus handling are done.
    Dispatch([this] {
        if (OnChange) OnChange(this);
    });
}
