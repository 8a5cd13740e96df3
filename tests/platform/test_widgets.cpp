// Page controls, list boxes, radio buttons, activation and the window's components.
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "fixture.h"

namespace {
struct Onglets {
    explicit Onglets(TForm* f) {
        Onglet = new TPageControl(f);
        Onglet->SetBounds(10, 10, 300, 200);
        for (const char* c : {"Coups joués", "Calcul", "Probleme"}) {
            // Setting PageControl attaches each sheet to Onglet in creation order, so pages[i] is
            // tab i.
            TTabSheet* t = new TTabSheet(f);
            t->PageControl = Onglet;
            t->Caption = c;
            pages.push_back(t);
        }
        // OnChanging runs while ActivePage is still the page being left; allow_change decides
        // whether the switch happens.
        Onglet->OnChanging = [this](TObject*, bool& allow) {
            events.push_back("changing from " + std::string(AnsiString(Onglet->ActivePage->Caption).c_str()));
            allow = allow_change;
        };
        Onglet->OnChange = [this](TObject*) {
            events.push_back("change to " + std::string(AnsiString(Onglet->ActivePage->Caption).c_str()));
        };
    }
    void click_tab(int i) {
        QTabBar* bar = static_cast<QTabWidget*>(Onglet->Widget())->tabBar();
        // A click at the centre of tab i goes through the QTabBar as a user click would; the cast
        // relies on the control's widget being a QTabWidget.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
    }
    TPageControl* Onglet;
    std::vector<TTabSheet*> pages;
    std::vector<std::string> events;
    bool allow_change = true;
};
} // namespace

class Widgets : public ::testing::Test {
protected:
    void SetUp() override { f = new TFenetreEssai(nullptr); }
    void TearDown() override { delete f; }
    TTestServices services;
    TFenetreEssai* f = nullptr;
};

TEST_F(Widgets, PageChangeEventsFireOnlyOnUserTabClicks) {
    Onglets o(f);
    montrer(f);
    // Setting ActivePage from code fires neither OnChanging nor OnChange.
    o.Onglet->ActivePage = o.pages[1];
    EXPECT_TRUE(o.events.empty()) << "code sets the page silently";
    EXPECT_EQ(o.Onglet->ActivePage, o.pages[1]);
    o.click_tab(2);
    EXPECT_EQ(o.events, (std::vector<std::string>{"changing from Calcul", "change to Probleme"}));
    o.events.clear();
    o.allow_change = false;
    // With the change refused, only OnChanging fires and the page stays on Probleme.
    o.click_tab(0);
    EXPECT_EQ(o.events, (std::vector<std::string>{"changing from Probleme"}));
    EXPECT_EQ(o.Onglet->ActivePage, o.pages[2]) << "a refused change keeps the page";
    o.pages[0]->TabVisible = false;
    EXPECT_FALSE(static_cast<QTabWidget*>(o.Onglet->Widget())->isTabVisible(0));
}

// Tabs too wide for their page control first lose room beside their captions, then font down to a
// size that reads, then scroll; a caption is never cut.
TEST_F(Widgets, TabsThatDoNotFitStayWholeAndReadable) {
    Onglets o(f);
    o.pages[0]->Caption = "Movimientos jugados";
    montrer(f);
    auto* onglets = static_cast<QTabWidget*>(o.Onglet->Widget());
    QTabBar* barre = onglets->tabBar();
    // The natural pixel size and the natural bar width are measured after showing and before any
    // resize.
    const int normale = QFontInfo(onglets->font()).pixelSize();
    const int large = barre->sizeHint().width();
    const struct {
        int largeur;
        bool police_normale, defile;
    } cas[] = {
        {large + 10, true, false}, {large - 20, true, false}, {large - 60, false, false}, {120, false, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.largeur);
        o.Onglet->Width = c.largeur;
        QApplication::processEvents();
        EXPECT_EQ(QFontInfo(barre->font()).pixelSize() == normale, c.police_normale);
        EXPECT_GE(QFontInfo(barre->font()).pixelSize(), kTabCaptionMinPixels);
        EXPECT_EQ(barre->sizeHint().width() > barre->width(), c.defile);
        if (c.defile) {
            EXPECT_TRUE(barre->usesScrollButtons());
        }
        // Each tab must be at least as wide as its caption's advance, so no caption is cut.
        for (int i = 0; i < barre->count(); ++i)
            EXPECT_GE(barre->tabRect(i).width(), barre->fontMetrics().horizontalAdvance(barre->tabText(i)));
    }
}

TEST_F(Widgets, ListBoxIndexIsSilentAndDoubleClickCountsOnEmptySpace) {
    int clicks = 0, doubles = 0;
    f->ListBox1->OnClick = [&](TObject*) { ++clicks; };
    f->ListBox1->OnDblClick = [&](TObject*) { ++doubles; };
    montrer(f);
    EXPECT_EQ(f->ListBox1->ItemIndex, -1);
    for (const char* l : {" 1.43-37 10-16", " 2.37-31 16-21"}) f->ListBox1->Items->Add(l);
    EXPECT_EQ(f->ListBox1->ItemIndex, -1) << "adding selects nothing";
    // Setting ItemIndex from code changes the selection without firing OnClick.
    f->ListBox1->ItemIndex = 1;
    EXPECT_EQ(f->ListBox1->ItemIndex, 1);
    EXPECT_EQ(clicks, 0);
    f->ListBox1->ItemIndex = -1;
    EXPECT_EQ(f->ListBox1->ItemIndex, -1);
    auto* lw = static_cast<QListWidget*>(f->ListBox1->Widget());
    QPoint first = lw->visualItemRect(lw->item(0)).center();
    QTest::mouseClick(lw->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f->ListBox1->ItemIndex, 0);
    // The double click lands four pixels above the bottom of the viewport, below the two lines,
    // and still counts once.
    QTest::mouseDClick(lw->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(20, lw->viewport()->height() - 4));
    EXPECT_EQ(doubles, 1);
    // Deleting the selected line selects no other; deleting another keeps the selected one.
    f->ListBox1->Items->Add(" 3.31-26 21-27");
    f->ListBox1->ItemIndex = 2;
    f->ListBox1->Items->Delete(0);
    EXPECT_EQ(f->ListBox1->ItemIndex, 1);
    f->ListBox1->Items->Delete(1);
    EXPECT_EQ(f->ListBox1->ItemIndex, -1);
    EXPECT_TRUE(lw->selectedItems().isEmpty());
    f->ListBox1->ItemIndex = 0;
    f->ListBox1->Items->Delete(0);
    EXPECT_EQ(f->ListBox1->ItemIndex, -1) << "the last line too";
    EXPECT_EQ(clicks, 1);
    f->ListBox1->Clear();
    EXPECT_EQ(f->ListBox1->ItemIndex, -1);
    f->ListBox1->Sorted = true;
    for (const char* name : {"Pradovel", "Mister X"}) f->ListBox1->Items->Add(name);
    // In a sorted list, Add returns the position the line took, not the end of the list.
    EXPECT_EQ(f->ListBox1->Items->Add("Nadia"), 1) << "a sorted list tells where the line went";
    EXPECT_EQ(f->ListBox1->Items->Strings[2], "Pradovel");
}

// A wrapping list shows a line wider than itself whole, over several rows, and scrolls no
// further to the right; lines inserted later wrap the same.
TEST_F(Widgets, AWrappingListShowsLongLinesWhole) {
    f->ListBox1->WordWrap = true;
    montrer(f);
    auto* lw = static_cast<QListWidget*>(f->ListBox1->Widget());
    const std::string longue =
        "+100 gagne un pion ; -100 perd un pion ; * en début de ligne indique qu'il y avait un bien "
        "meilleur coup";
    f->ListBox1->Items->Add("court");
    f->ListBox1->Items->Insert(0, longue.c_str());
    Application->ProcessMessages();
    // Precondition: the long line really is wider than the viewport, or the checks below would
    // prove nothing.
    ASSERT_GT(lw->fontMetrics().horizontalAdvance(QString::fromStdString(longue)), lw->viewport()->width());
    const QRect court = lw->visualItemRect(lw->item(1)), long_ = lw->visualItemRect(lw->item(0));
    // The long line takes at least two rows of the short one's height and ends inside the
    // viewport.
    EXPECT_GE(long_.height(), 2 * court.height());
    EXPECT_LE(long_.right(), lw->viewport()->width());
    EXPECT_FALSE(lw->horizontalScrollBar()->isVisible());
}

TEST_F(Widgets, MenuItemsFormNoAutomaticRadioGroup) {
    TMenuItem* a = new TMenuItem(f);
    TMenuItem* b = new TMenuItem(f);
    f->Fichier1->Add(a);
    f->Fichier1->Add(b);
    a->Checked = true;
    b->Checked = true;
    // Triggering b's action leaves a checked, so the items do not exclude each other.
    b->Action()->trigger();
    EXPECT_TRUE(a->Checked);
    EXPECT_TRUE(b->Checked);
}

TEST_F(Widgets, RadioButtonsOfOnePanelExcludeEachOtherSilently) {
    int clicks = 0;
    TRadioButton* r[3];
    for (auto*& b : r) {
        b = new TRadioButton(f);
        b->Parent = f->Panel1;
        b->OnClick = [&](TObject*) { ++clicks; };
    }
    r[2]->Checked = true;
    // Checking r[0] from code unchecks r[2] in the same panel, without firing any OnClick.
    r[0]->Checked = true;
    EXPECT_FALSE(r[2]->Checked);
    EXPECT_EQ(clicks, 0);
    montrer(f);
    // A user click checks r[1], unchecks r[0], and fires one OnClick.
    QTest::mouseClick(r[1]->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(r[1]->Checked);
    EXPECT_FALSE(r[0]->Checked);
    EXPECT_EQ(clicks, 1);
    TRadioGroup* g = new TRadioGroup(f);
    g->Items->Add("blanc");
    g->Items->Add("noir");
    g->ItemIndex = 1;
    EXPECT_EQ(g->ItemIndex, 1);
}

TEST_F(Widgets, PropertiesReachTheQtSide) {
    f->Label1->Caption = "Règles";
    EXPECT_EQ(static_cast<QLabel*>(f->Label1->Widget())->text(), QString::fromUtf8("Règles"));
    montrer(f);
    f->Panel1->Visible = false;
    EXPECT_FALSE(f->Panel1->Widget()->isVisible());
    // The label lies on the panel, so it hides and shows with it.
    EXPECT_FALSE(f->Label1->Widget()->isVisible()) << "hidden with its panel";
    f->Panel1->Visible = true;
    EXPECT_TRUE(f->Label1->Widget()->isVisible());
    f->Panel1->Left = 20;
    f->Panel1->Width += 10;
    // Left 20 and a width 10 wider give this rectangle, so the panel was shown at top 10, 200 wide
    // and 150 high.
    EXPECT_EQ(f->Panel1->Widget()->geometry(), QRect(20, 10, 210, 150));
    f->Button1->Enabled = false;
    EXPECT_FALSE(f->Button1->Widget()->isEnabled());
    f->Tag = 1;
    EXPECT_EQ(f->Tag, 1);
}

TEST_F(Widgets, DestroyingAPanelDestroysItsControls) {
    int before = f->ComponentCount();
    delete f->Panel1;
    // Three components go with the panel: the panel, its label and its list box.
    EXPECT_EQ(f->ComponentCount(), before - 3) << "panel, label and list box";
}

TEST(Activation, FiresOnFirstActivationAndAfterAnotherFormOnly) {
    TTestServices services;
    TForm* main = new TForm(nullptr);
    TForm* other = new TForm(nullptr);
    int activations = 0;
    main->OnActivate = [&](TObject*) { ++activations; };
    montrer(main);
    EXPECT_EQ(activations, 1);
    // A window that is not one of our forms: a message box or a file dialog.
    QWidget box;
    box.show();
    // Activating a window that is not a form, then the main form again, must not fire OnActivate.
    QApplication::setActiveWindow(&box);
    QApplication::setActiveWindow(main->Widget());
    EXPECT_EQ(activations, 1);
    montrer(other);
    // Coming back from another form fires it once more.
    QApplication::setActiveWindow(main->Widget());
    EXPECT_EQ(activations, 2);
    delete other;
    delete main;
}

TEST_F(Widgets, HandlerMayDestroyThePanelHoldingItsButton) {
    TButton* b = new TButton(f);
    b->Parent = f->Panel1;
    // The handler deletes the panel that holds its own button while the click is still being
    // handled.
    b->OnClick = [&](TObject*) { delete f->Panel1; };
    montrer(f);
    QTest::mouseClick(b->Widget(), Qt::LeftButton);
    // Processing events afterwards must not touch the deleted button; the panel can no longer be
    // found and the form's other button still handles clicks.
    Application->ProcessMessages();
    EXPECT_EQ(f->FindComponent("Panel1"), nullptr);
    QTest::mouseClick(f->Button1->Widget(), Qt::LeftButton);
    EXPECT_EQ(f->clicks, 1) << "the window goes on";
}
