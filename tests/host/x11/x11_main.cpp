// main() of the host's X11 tests: one QApplication on Qt's xcb platform when an X server can be
// reached (the test run's Xvfb), else offscreen, and the tests skip. The data folder is a fresh
// temporary one, so nothing of the user's is read or written.

#include <gtest/gtest.h>
#include <QApplication>

#include "platform/screen_size.h"
#include "support/temp_dir.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", rv::XDisplayReachable() ? "xcb" : "offscreen");
    rvtest::TempDir home;
    rvtest::ScopedEnv xdg("XDG_DATA_HOME", home.Path().string());
    QCoreApplication::setApplicationName(QStringLiteral("TfrmHoved"));
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
