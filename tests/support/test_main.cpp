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
    DbConnection::SetTestKeyIterations(kQuickKeyIterations);
    QApplication app(argc, argv);
    // The program's locale, as the program sets it at start-up.
    UseChineseLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
