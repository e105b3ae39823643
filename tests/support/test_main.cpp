#include "platform/services/QtTranslation.h"
#include "support/KeyIterations.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Test discovery runs this binary during the build, often with no display:
    // choose the offscreen platform before the application object exists.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen is an operator's desktop of 1920 x 1080 pixels:
    // its own default (800 x 800) is narrower than the form windows.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BP_SOURCE_DIR "/tests/support/offscreen-desktop.json");
    DbConnection::SetTestKeyIterations(kQuickKeyIterations);
    QApplication app(argc, argv);
    // The program's locale, as the program sets it at start-up.
    UseChineseLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
