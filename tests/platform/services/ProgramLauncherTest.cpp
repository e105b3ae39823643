/*
 * While a ScriptedLauncher lives, ProgramLauncher::instance returns it; each name passed to
 * startDetached is recorded in tried, and only names in available report a start. Leaving its
 * scope restores the real instance.
 */
#include "platform/services/ProgramLauncher.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedLauncher, RecordsEveryTryAndStartsOnlyTheAvailable)
{
    ProgramLauncher* real = &ProgramLauncher::instance();
    {
        ScriptedLauncher launcher;
        launcher.available << QStringLiteral("galculator");
        EXPECT_EQ(&ProgramLauncher::instance(), &launcher);
        // Not in available, so the start fails but is still recorded.
        EXPECT_FALSE(ProgramLauncher::instance().startDetached(QStringLiteral("gnome-calculator"), {}));
        EXPECT_TRUE(ProgramLauncher::instance().startDetached(QStringLiteral("galculator"), {QStringLiteral("-x")}));
        EXPECT_EQ(launcher.tried, (QStringList{QStringLiteral("gnome-calculator"), QStringLiteral("galculator")}));
    }
    EXPECT_EQ(&ProgramLauncher::instance(), real);
}

} // namespace
