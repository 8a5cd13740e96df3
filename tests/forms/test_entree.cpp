// The program entry, run with the loop driver in test mode.
#include <QTimer>

#include "app/winmain.h"
#include "forms/fenetres.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "forms/unit5.h"
#include "forms/unit6.h"
#include "forms/unit7.h"

#include <gtest/gtest.h>

namespace {

// The loop driver runs in test mode with a pass budget, so WinMain returns after at most BUDGET
// passes instead of waiting for the user; TearDown leaves test mode and destroys the windows that
// WinMain created.
class Entree : public ::testing::Test {
protected:
    void SetUp() override {
        LoopDriver.Reset();
        LoopDriver.SetTestMode(BUDGET);
    }
    void TearDown() override {
        LoopDriver.SetTestMode(0);
        LoopDriver.Reset();
        // Closing the main window sets Terminated, and a later WinMain would end at once if it
        // stayed set.
        Application->Terminated = false;
        detruire_fenetres();
    }
    static constexpr long BUDGET = 30;
    TTestServices services;
};

} // namespace

TEST_F(Entree, ShowsTheMaximisedIntroScreenWithOnlyTheHelpMenu) {
    // WinMain runs the whole start-up and its loop until the budget is spent.
    WinMain();

    EXPECT_EQ(Application->Title.get(), "Dalvor3D Analyse");
    EXPECT_EQ(Application->HelpFile.get(), "Dalvor.hlp");
    EXPECT_EQ(Application->MainForm, Form1);
    for (TForm* f : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4),
                     static_cast<TForm*>(Form5), static_cast<TForm*>(Form6), static_cast<TForm*>(Form7)}) {
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->Visible);
    }
    // The program went on until the pass budget ran out: nothing ended it by itself.
    EXPECT_TRUE(LoopDriver.BudgetSpent());
    EXPECT_FALSE(LoopDriver.RecordedExit());
    EXPECT_TRUE(Form1->Visible);
    EXPECT_EQ(Form1->WindowState, wsMaximized);
    EXPECT_TRUE(Form1->Intro->Visible);
    EXPECT_EQ(Form1->Intro->Width, Form1->ClientWidth);
    EXPECT_EQ(Form1->Intro->Height, Form1->ClientHeight);
    for (int i = 0; i < Form1->MainMenu1->Items->Count(); ++i) {
        TMenuItem* menu = Form1->MainMenu1->Items->Items[i];
        EXPECT_EQ(bool(menu->Visible), menu == Form1->Aide1) << menu->Name.c_str();
    }
}

TEST_F(Entree, RunsUntilTheWindowIsClosed) {
    // The close is queued with a zero delay, so it runs in WinMain's first loop pass and ends the
    // program before the budget is spent.
    QTimer::singleShot(0, [] { Form1->Close(); });
    WinMain();
    EXPECT_FALSE(LoopDriver.BudgetSpent());
    EXPECT_FALSE(Form1->Visible);
}
