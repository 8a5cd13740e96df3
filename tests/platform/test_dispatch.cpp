// Menus, buttons, mouse presses and the exception barrier, through Qt's own event path.
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "fixture.h"

// Each test gets a fresh test window, shown and active, and a TTestServices whose boxes list
// collects the message boxes and whose tick and tick_step drive the tick count.
class Dispatch_ : public ::testing::Test {
protected:
    void SetUp() override {
        f = new TFenetreEssai(nullptr);
        montrer(f);
    }
    void TearDown() override { delete f; }
    TTestServices services;
    TFenetreEssai* f = nullptr;
};

// Triggering the QAction takes Qt's own path; Options1 starts checked and Nouveau1 unchecked, and
// both marks must stay as they were.
TEST_F(Dispatch_, MenuTriggerRunsHandlerAndLeavesCheckMarkAlone) {
    f->Options1->Action()->trigger();
    EXPECT_EQ(f->clicks, 1);
    EXPECT_EQ(f->last_sender, f->Options1);
    EXPECT_TRUE(f->Options1->Checked) << "a click never changes the mark by itself";
    EXPECT_TRUE(f->Options1->Action()->isChecked());
    f->Nouveau1->Action()->trigger();
    EXPECT_FALSE(f->Nouveau1->Checked);
    EXPECT_FALSE(f->Nouveau1->Action()->isChecked());
}

// The Checked setters change the QAction's mark without running OnClick, so clicks stays 0.
TEST_F(Dispatch_, SettingCheckedFromCodeFiresNothing) {
    f->Nouveau1->Checked = true;
    f->Options1->Checked = false;
    Application->ProcessMessages();
    EXPECT_EQ(f->clicks, 0);
    EXPECT_TRUE(f->Nouveau1->Action()->isChecked());
    EXPECT_FALSE(f->Options1->Action()->isChecked());
}

TEST_F(Dispatch_, ShortcutWorksOnlyWhileItemAndAncestorsAreReachable) {
    struct Case {
        bool item_visible, item_enabled, menu_visible, menu_enabled;
        int clicks;
    } cases[] = {
        {true, true, true, true, 1},  {false, true, true, true, 0}, {true, false, true, true, 0},
        {true, true, false, true, 0}, {true, true, true, false, 0},
    };
    // Each case sets all four flags, so nothing carries over from the case before; only the case
    // with all four true expects a click.
    for (const Case& c : cases) {
        f->clicks = 0;
        f->Nouveau1->Visible = c.item_visible;
        f->Nouveau1->Enabled = c.item_enabled;
        f->Fichier1->Visible = c.menu_visible;
        f->Fichier1->Enabled = c.menu_enabled;
        QTest::keyClick(f->Widget(), Qt::Key_N, Qt::ControlModifier);
        Application->ProcessMessages();
        EXPECT_EQ(f->clicks, c.clicks)
            << c.item_visible << c.item_enabled << c.menu_visible << c.menu_enabled;
    }
}

// A window whose font has a colour, as every layout's has: what the user cannot use is drawn
// without it, greyed, the top-level menu in the bar, its item in the open menu and a button.
TEST_F(Dispatch_, DisabledMenusAndControlsAreDrawnGreyed) {
    // A silver background, black text and a navy button make the greyed drawing tell apart from
    // the enabled one.
    f->Color = clSilver;
    f->Font->Color = clBlack;
    f->Button1->Font->Color = clNavy;
    Application->ProcessMessages();
    // Counts the pixels whose red, green and blue distances from c add up to less than 60, reading
    // TColor with red in the low byte; a pixel off by 20 in each channel sums to 60 and is not
    // counted.
    auto en_couleur = [](const QImage& image, TColor c) {
        // Smoothed text has few pixels of the exact colour: near it is enough.
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += std::abs(qRed(p) - r) + std::abs(qGreen(p) - g) + std::abs(qBlue(p) - b) < 60;
            }
        return n;
    };
    QMenuBar* bar = f->MainMenu1->Bar();
    auto dans_la_barre = [&](TColor c = clBlack) {
        // Only the item's own rectangle in the bar is grabbed, so other titles cannot add pixels.
        return en_couleur(bar->grab(bar->actionGeometry(f->Fichier1->Action())).toImage(), c);
    };
    auto dans_le_menu = [&] {
        QMenu* menu = f->Fichier1->Action()->menu();
        // The menu has to be open for its item to be drawn, and it is hidden again so the next
        // call starts closed.
        menu->popup(QPoint(0, 0));
        const int n = en_couleur(menu->grab(menu->actionGeometry(f->Nouveau1->Action())).toImage(), clBlack);
        menu->hide();
        return n;
    };
    auto bouton = [&] { return en_couleur(f->Button1->Widget()->grab().toImage(), clNavy); };
    // These checks make the zero counts below mean greyed drawing and not a grab that holds no
    // text.
    ASSERT_GT(dans_la_barre(), 0);
    ASSERT_GT(dans_le_menu(), 0);
    ASSERT_GT(bouton(), 0);
    f->Nouveau1->Enabled = false;
    f->Button1->Enabled = false;
    Application->ProcessMessages();
    EXPECT_EQ(dans_le_menu(), 0);
    EXPECT_EQ(bouton(), 0);
    // The top-level menu is disabled only after the item and the button have been checked.
    f->Fichier1->Enabled = false;
    Application->ProcessMessages();
    EXPECT_FALSE(f->Fichier1->Action()->isEnabled());
    EXPECT_EQ(dans_la_barre(), 0);
    // No black pixels could also mean nothing was drawn; finding the system grey text shows the
    // title is still there.
    EXPECT_GT(dans_la_barre(clGrayText), 0) << "the grey text shows on the window's grey";
    // Turning everything back on must bring back the normal colours.
    f->Fichier1->Enabled = true;
    f->Nouveau1->Enabled = true;
    f->Button1->Enabled = true;
    Application->ProcessMessages();
    EXPECT_GT(dans_la_barre(), 0);
    EXPECT_GT(dans_le_menu(), 0);
    EXPECT_GT(bouton(), 0);
}

TEST_F(Dispatch_, ExceptionInHandlerShowsBoxSkipsRestAndNextEventStillRuns) {
    f->throw_in_click = true;
    // The click throws inside Nouveau1Click after ++clicks, so clicks is 1 here and the box text
    // carries the exception's message.
    QTest::mouseClick(f->Button1->Widget(), Qt::LeftButton);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_NE(services.boxes[0].text.find("absent.bmp"), std::string::npos);
    EXPECT_TRUE(services.boxes[0].flags & MB_ICONERROR);
    EXPECT_FALSE(f->after_throw);
    f->throw_in_click = false;
    // A second event, through the menu path, runs to its end and brings clicks to 2.
    f->Nouveau1->Action()->trigger();
    EXPECT_EQ(f->clicks, 2);
    EXPECT_TRUE(f->after_throw);
}

TEST_F(Dispatch_, ExceptionBarrierCoversEveryKindOfDispatch) {
    auto boom = [](auto&&...) { throw Exception("boum"); };
    f->OnPaint = boom;
    f->Image1->OnMouseDown = boom;
    f->Fichier1->OnClick = boom;
    TTimer* t = new TTimer(f);
    t->Interval = 1;
    // The timer turns itself off before throwing, so it fires once.
    t->OnTimer = [&](TObject*) {
        t->Enabled = false;
        throw Exception("boum");
    };
    f->Repaint();
    QTest::mouseClick(f->Image1->Widget(), Qt::LeftButton);
    QTest::qWait(20);
    Application->ProcessMessages();
    // At least three boxes come from the paint, the image press and the timer, and each one must
    // show the exception's message.
    EXPECT_GE(services.boxes.size(), 3u);
    for (auto& b : services.boxes) EXPECT_EQ(b.text, "boum");
}

// Frames drawn between two paints of the board would vanish if a child's repaint ran OnPaint.
TEST_F(Dispatch_, OnPaintRunsWhenTheWindowIsRepaintedOrResizedOnly) {
    int peintures = 0;
    f->OnPaint = [&](TObject*) { ++peintures; };
    // Drawing on the canvas, a new caption and hiding and showing a child all repaint without
    // running OnPaint.
    f->Canvas->Rectangle(0, 0, 5, 5);
    f->Label1->Caption = "Match";
    f->Panel1->Visible = false;
    f->Panel1->Visible = true;
    QTest::qWait(20);
    Application->ProcessMessages();
    EXPECT_EQ(peintures, 0);
    f->Repaint();
    // Repaint runs OnPaint at once, before any events are processed.
    EXPECT_EQ(peintures, 1);
    // A resize reaches OnPaint only after its events have been processed.
    f->Width = f->Width + 20;
    QTest::qWait(20);
    Application->ProcessMessages();
    EXPECT_EQ(peintures, 2);
}

TEST_F(Dispatch_, MousePressReachesFormAndImageInTheirOwnPixels) {
    // Each press uses coordinates local to its widget: the form's client area for the form, the
    // image itself for Image1.
    QTest::mousePress(f->ClientWidget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(41, 52));
    QTest::mousePress(f->Image1->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(7, 9));
    ASSERT_EQ(f->presses.size(), 2u);
    EXPECT_EQ(f->presses[0].sender, f);
    EXPECT_EQ(f->presses[0].x, 41);
    EXPECT_EQ(f->presses[0].y, 52);
    EXPECT_TRUE(f->presses[0].shift);
    EXPECT_EQ(f->presses[1].sender, f->Image1);
    EXPECT_EQ(f->presses[1].button, mbRight);
    EXPECT_EQ(f->presses[1].x, 7);
    EXPECT_EQ(f->presses[1].y, 9);
}

// The boards are the window's client and a picture: one double click gives both the same presses.
TEST_F(Dispatch_, ADoubleClickIsTwoPressesOnTheFormAndOnAnImage) {
    for (QWidget* w : {f->ClientWidget(), f->Image1->Widget()}) {
        f->presses.clear();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
        // The click and the double click together give two presses; only the second carries
        // ssDouble.
        ASSERT_EQ(f->presses.size(), 2u) << (w == f->ClientWidget() ? "form" : "image");
        EXPECT_FALSE(f->presses[0].double_clic);
        EXPECT_TRUE(f->presses[1].double_clic);
    }
}

// A handler reads when its press was made, on the events' clock (not when it runs, which may be
// long after); called outside a press, the tick count.
TEST_F(Dispatch_, APressHandlerReadsTheTimeOfItsPress) {
    // With tick_step 0 every read of the tick count gives 5000, so the call made outside any press
    // can be told apart from the presses.
    services.tick = 5000;
    services.tick_step = 0;
    f->FormMouseDown(f, mbLeft, TShiftState(), 1, 1);
    QTest::mousePress(f->ClientWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(f->ClientWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(f->Image1->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5), 1300);
    ASSERT_EQ(f->presses.size(), 3u);
    EXPECT_EQ(f->presses[0].time, 5000u);
    // The third press is given a 1300 ms delay, so a gap of at least that much shows the time
    // comes from the event and not from the clock when the handler runs.
    EXPECT_GE(f->presses[2].time - f->presses[1].time, 1300u);
    // Once the presses have been handled, GetMessageTime falls back to the tick count.
    EXPECT_EQ(GetMessageTime(), 5000u);
}

TEST_F(Dispatch_, ClickOnALabelDoesNotReachTheForm) {
    QTest::mouseClick(f->Label1->Widget(), Qt::LeftButton);
    EXPECT_TRUE(f->presses.empty());
}

// The hook gets a call counter that starts at 1; the handler triggered at call 3 runs once and
// does not upset the order.
TEST_F(Dispatch_, ProcessMessagesHookSeesEveryCallInOrder) {
    std::vector<long> seen;
    Application->SetProcessMessagesHook([&](long n) {
        seen.push_back(n);
        if (n == 3) f->Nouveau1->Action()->trigger(); // a user's action at the third call
    });
    for (int i = 0; i < 4; ++i) Application->ProcessMessages();
    Application->SetProcessMessagesHook(nullptr);
    EXPECT_EQ(seen, (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(f->clicks, 1);
}

TEST_F(Dispatch_, CloseOfMainWindowRunsOnCloseAndTerminates) {
    TCloseAction chosen = caHide;
    bool keep = true;
    // Records the action the close offers, then keeps the window open while keep is set.
    f->OnClose = [&](TObject*, TCloseAction& a) {
        chosen = a;
        if (keep) a = caNone;
    };
    Application->MainForm = f;
    f->Close();
    // For the main window the offered action is caFree; changing it to caNone leaves the window
    // shown and the application running.
    EXPECT_EQ(chosen, caFree);
    EXPECT_TRUE(f->Widget()->isVisible());
    EXPECT_FALSE(Application->Terminated);
    keep = false;
    f->Close();
    EXPECT_FALSE(f->Widget()->isVisible());
    EXPECT_TRUE(Application->Terminated);
    // Terminated and MainForm are global, so they are reset before the next test.
    Application->Terminated = false;
    Application->MainForm = nullptr;
}
