// The main of the suites that share one main window, made and shown for the whole run at a size
// that shows the whole board.
#include <gtest/gtest.h>

#include <cstdlib>

#include "forms/unit1.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // test discovery runs without the suite's environment
    InitializeApplication(argc, argv);
    TTestServices services;
    Application->CreateForm(Form1);
    // The window's canvas takes the size of its shown client area: room for the whole 2D board.
    Form1->SetBounds(0, 0, 1100, 700);
    Form1->Show();
    Application->ProcessMessages();
    return RUN_ALL_TESTS();
}
