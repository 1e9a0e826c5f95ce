// Main of the test programs that need a real desktop session with accessibility on
// (scripts/accessibility_session.sh starts one): the platform is the environment's.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
