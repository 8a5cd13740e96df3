/*
 * Sets up and runs the platform tests: gtest reads its flags first, Qt is given the offscreen
 * platform unless one is set, then the application starts once.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/vcl.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // test discovery runs without the suite's environment
    static int qt_argc = 1;
    static char name[] = "tests_platform";
    static char* qt_argv[] = {name, nullptr};
    InitializeApplication(qt_argc, qt_argv);
    return RUN_ALL_TESTS();
}
