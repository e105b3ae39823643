// The program's start-up puts Qt into Chinese: its translation and its
// locale, whatever language the desktop has.
#include "platform/services/QtTranslation.h"
#include "support/CalendarNames.h"

#include <QCalendarWidget>
#include <gtest/gtest.h>

TEST(QtTranslation, StartUpMakesTheLocaleChineseOnADesktopOfAnotherLanguage)
{
    ASSERT_FALSE(SystemIsChinese()) << "meant for a desktop that is not Chinese (ctest sets LC_ALL=C.UTF-8)";
    QLocale::setDefault(QLocale::system()); // as before the start-up
    struct Restored {
        ~Restored()
        {
            RemoveQtTranslation();
            UseChineseLocale();
        }
    } restored;
    InstallQtTranslation(); // what main() calls

    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    EXPECT_EQ(QLocale().territory(), QLocale::China);
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2024, 12, 24));
    EXPECT_EQ(ShownNames(&calendar).month, QStringLiteral("十二月"));
    EXPECT_EQ(ShownNames(&calendar).weekdays, ChineseWeekdays());
}
