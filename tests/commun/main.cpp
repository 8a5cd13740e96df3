// The main of the interface suites: Qt started offscreen; each fixture makes the windows it needs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/vcl.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // test discovery runs without the suite's environment
    InitializeApplication(argc, argv);
    return RUN_ALL_TESTS();
}
