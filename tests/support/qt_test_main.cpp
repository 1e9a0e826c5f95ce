// Shared main of the test programs that need a QApplication.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Qt aborts without a display; the tests draw off-screen whatever the caller's environment, on
    // a screen of 1920 x 1080.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" PTABLE_OFFSCREEN_SCREEN, 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
