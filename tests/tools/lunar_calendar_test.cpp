// Gregorian to lunar conversion: texts, month naming, leap months and the
// limits of the table.
#include "tools/LunarCalendar.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

using namespace LunarCalendar;

namespace {

struct TextCase {
    QDate date;
    const char* text;
};

TEST(LunarCalendar, DatesGiveTheirLunarText)
{
    const TextCase cases[] = {
        {QDate(2008, 11, 20), "农历戊子年(鼠)十月廿三"},
        {QDate(1921, 2, 8), "农历辛酉年(鸡)正月初一"},
        {QDate(2020, 1, 25), "农历庚子年(鼠)正月初一"},
        {QDate(2000, 2, 5), "农历庚辰年(龙)正月初一"},
        {QDate(2020, 12, 31), "农历庚子年(鼠)十一月十七"},
        // Day names: 初十, 二十, 三十, and the month that follows a 30-day month.
        {QDate(2008, 11, 7), "农历戊子年(鼠)十月初十"},
        {QDate(2008, 11, 17), "农历戊子年(鼠)十月二十"},
        {QDate(2008, 11, 27), "农历戊子年(鼠)十月三十"},
        {QDate(2008, 11, 28), "农历戊子年(鼠)十一月初一"},
        // The twelfth month is 腊月.
        {QDate(2021, 1, 12), "农历庚子年(鼠)十一月廿九"},
        {QDate(2021, 1, 13), "农历庚子年(鼠)腊月初一"},
        // Beyond 2020: the new year of 丙午 and the day before it.
        {QDate(2026, 2, 16), "农历乙巳年(蛇)腊月廿九"},
        {QDate(2026, 2, 17), "农历丙午年(马)正月初一"},
        {QDate(2044, 1, 30), "农历甲子年(鼠)正月初一"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(LunarDateText(c.date), QString::fromUtf8(c.text));
    }
}

TEST(LunarCalendar, LeapMonthsReadWithRunBeforeTheMonthName)
{
    const TextCase cases[] = {
        {QDate(2020, 5, 22), "农历庚子年(鼠)四月三十"},
        {QDate(2020, 5, 23), "农历庚子年(鼠)闰四月初一"},
        {QDate(2020, 6, 21), "农历庚子年(鼠)五月初一"},
        {QDate(2017, 6, 24), "农历丁酉年(鸡)六月初一"},
        {QDate(2017, 7, 23), "农历丁酉年(鸡)闰六月初一"},
        {QDate(2017, 8, 22), "农历丁酉年(鸡)七月初一"},
        {QDate(2023, 3, 22), "农历癸卯年(兔)闰二月初一"},
        {QDate(2025, 7, 25), "农历乙巳年(蛇)闰六月初一"},
        {QDate(2033, 12, 22), "农历癸丑年(牛)闰十一月初一"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(LunarDateText(c.date), QString::fromUtf8(c.text));
    }
    const auto leap = ToLunar(QDate(2020, 5, 23));
    ASSERT_TRUE(leap.has_value());
    EXPECT_EQ(*leap, (LunarDate{2020, 4, true, 1}));
}

TEST(LunarCalendar, DayNumberCountsFromTheFirstLunarNewYear)
{
    EXPECT_EQ(DayNumber(QDate(1921, 2, 8)), 1);
    EXPECT_EQ(DayNumber(QDate(2008, 11, 20)), 32063);
    EXPECT_EQ(DayNumber(QDate(1921, 2, 7)), 0);
    EXPECT_EQ(DayNumber(QDate(1900, 1, 1)), 0);
    EXPECT_EQ(DayNumber(QDate()), 0);
}

// 2100 is a common year: 1 March follows 28 February by one day, also in the
// lunar count.
TEST(LunarCalendar, Year2100HasNoLeapDay)
{
    EXPECT_EQ(DayNumber(QDate(2100, 3, 1)) - DayNumber(QDate(2100, 2, 28)), 1);
    EXPECT_EQ(LunarDateText(QDate(2100, 2, 28)), QStringLiteral("农历庚申年(猴)正月二十"));
    EXPECT_EQ(LunarDateText(QDate(2100, 3, 1)), QStringLiteral("农历庚申年(猴)正月廿一"));
    EXPECT_EQ(LunarDateText(QDate(2100, 12, 31)), QStringLiteral("农历庚申年(猴)腊月初一"));
}

TEST(LunarCalendar, DatesOutsideTheTableAreRefused)
{
    EXPECT_EQ(FirstDate(), QDate(1921, 2, 8));
    EXPECT_EQ(LastDate(), QDate(2101, 1, 28));
    EXPECT_EQ(LunarDateText(LastDate()), QStringLiteral("农历庚申年(猴)腊月廿九"));

    const QDate outside[] = {QDate(1921, 2, 7), QDate(1752, 9, 14), QDate(2101, 1, 29),
                             QDate(9999, 12, 31), QDate()};
    for (const QDate& date : outside) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_FALSE(ToLunar(date).has_value());
        EXPECT_TRUE(LunarDateText(date).isEmpty());
    }
}

TEST(LunarCalendar, UnusableLunarDatesGiveNoText)
{
    EXPECT_TRUE(LunarDateText(LunarDate{2020, 0, false, 1}).isEmpty());
    EXPECT_TRUE(LunarDateText(LunarDate{2020, 13, false, 1}).isEmpty());
    EXPECT_TRUE(LunarDateText(LunarDate{2020, 1, false, 0}).isEmpty());
    EXPECT_TRUE(LunarDateText(LunarDate{2020, 1, false, 31}).isEmpty());
}

// The encoding the conversion relies on: a year without a leap month stays
// below 4095, one with a leap month (1 to 12) is 65536 or more and its month
// bits fit in 13 bits; every year has 12 or 13 months of 29 or 30 days.
TEST(LunarCalendar, TableValuesKeepTheirEncoding)
{
    for (int i = 0; i < kLunarYearCount; ++i) {
        SCOPED_TRACE(kFirstLunarYear + i);
        const int value = LunarYearTable[i];
        const int leap = value / 65536;
        const int bits = value % 65536;
        if (leap == 0) {
            EXPECT_LT(value, 4095);
        } else {
            EXPECT_GE(leap, 1);
            EXPECT_LE(leap, 12);
            EXPECT_LT(bits, 8192);
        }
    }
}

} // namespace
