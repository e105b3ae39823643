// The lunar year table checked against ICU's Chinese calendar, an independent
// astronomical computation, at test time.
#include "tools/LunarCalendar.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

#if __has_include(<unicode/calendar.h>)
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#define LUNAR_TEST_HAS_ICU 1
#endif

using LunarCalendar::LunarDate;
using LunarCalendar::LunarDateText;
using LunarCalendar::ToLunar;

namespace {

#ifdef LUNAR_TEST_HAS_ICU

// ICU's lunar date of a Gregorian date, taken at noon in UTC+8.
class IcuChineseCalendar {
public:
    IcuChineseCalendar()
    {
        UErrorCode status = U_ZERO_ERROR;
        m_calendar.reset(icu::Calendar::createInstance(icu::TimeZone::createTimeZone("GMT+08:00"),
                                                       icu::Locale("zh_CN@calendar=chinese"), status));
        if (U_FAILURE(status))
            m_calendar.reset();
    }
    bool isValid() const { return m_calendar != nullptr; }

    std::optional<LunarDate> lunar(const QDate& date)
    {
        UErrorCode status = U_ZERO_ERROR;
        const qint64 unixDay = date.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
        m_calendar->setTime(static_cast<double>(unixDay * 24 + 4) * 3600000.0, status);
        LunarDate lunar;
        // ICU counts years from 2637 BC; the Gregorian year of the lunar new year is 2637 less.
        lunar.year = m_calendar->get(UCAL_EXTENDED_YEAR, status) - 2637;
        lunar.month = m_calendar->get(UCAL_MONTH, status) + 1;
        lunar.leapMonth = m_calendar->get(UCAL_IS_LEAP_MONTH, status) != 0;
        lunar.day = m_calendar->get(UCAL_DATE, status);
        if (U_FAILURE(status))
            return std::nullopt;
        return lunar;
    }

private:
    std::unique_ptr<icu::Calendar> m_calendar;
};

std::string Describe(const std::optional<LunarDate>& lunar)
{
    if (!lunar)
        return "(none)";
    return QStringLiteral("%1 %2%3/%4")
        .arg(lunar->year)
        .arg(lunar->leapMonth ? QStringLiteral("leap ") : QString())
        .arg(lunar->month)
        .arg(lunar->day)
        .toStdString();
}

// Lunar months where ICU's approximation disagrees with the published
// calendar. Eight are new moons a few minutes from midnight at UTC+8 that ICU
// places on the other day; two are leap months (1922: the published calendar
// of the time used the Beijing meridian; 1987: the major solar term 处暑 fell
// minutes after midnight on the 24th of August). Our table follows the
// published calendar; OfficialMonthStarts below pins those months.
struct Deviation {
    QDate first;
    QDate last;
};
const Deviation kIcuDeviations[] = {
    {QDate(1922, 6, 25), QDate(1922, 8, 22)}, {QDate(1954, 2, 3), QDate(1954, 3, 4)},
    {QDate(1955, 2, 22), QDate(1955, 3, 23)}, {QDate(1987, 7, 26), QDate(1987, 9, 22)},
    {QDate(1999, 1, 17), QDate(1999, 2, 15)}, {QDate(2012, 8, 17), QDate(2012, 9, 15)},
    {QDate(2018, 11, 7), QDate(2018, 12, 6)}, {QDate(2027, 2, 6), QDate(2027, 3, 7)},
    {QDate(2030, 2, 2), QDate(2030, 3, 3)},   {QDate(2070, 3, 12), QDate(2070, 4, 10)},
};

bool InDeviation(const QDate& date)
{
    for (const Deviation& deviation : kIcuDeviations) {
        if (date >= deviation.first && date <= deviation.last)
            return true;
    }
    return false;
}

TEST(LunarIcu, OneDateInEveryDecadeAgreesWithIcu)
{
    IcuChineseCalendar icu;
    ASSERT_TRUE(icu.isValid());
    const QDate dates[] = {
        QDate(1921, 2, 8),   QDate(1928, 7, 19),  QDate(1933, 8, 21),  QDate(1944, 5, 22),
        QDate(1952, 12, 3),  QDate(1963, 5, 23),  QDate(1976, 9, 30),  QDate(1984, 11, 22),
        QDate(1995, 10, 1),  QDate(2004, 3, 21),  QDate(2017, 7, 23),  QDate(2023, 4, 20),
        QDate(2033, 12, 22), QDate(2044, 8, 23),  QDate(2052, 4, 1),   QDate(2061, 5, 20),
        QDate(2074, 7, 21),  QDate(2082, 6, 16),  QDate(2090, 8, 18),  QDate(2099, 2, 21),
        QDate(2100, 2, 28),  QDate(2100, 3, 1),   QDate(2100, 12, 31),
    };
    for (const QDate& date : dates) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        ASSERT_FALSE(InDeviation(date));
        const auto ours = ToLunar(date);
        ASSERT_TRUE(ours.has_value());
        EXPECT_EQ(Describe(ours), Describe(icu.lunar(date)));
    }
}

// Every day of the table, 1921-02-08 to the end of lunar year 2100: a wrong
// month length anywhere shifts a whole month and shows here.
TEST(LunarIcu, EveryDayAgreesWithIcuOutsideTheKnownDeviations)
{
    IcuChineseCalendar icu;
    ASSERT_TRUE(icu.isValid());
    int checked = 0;
    for (QDate d = LunarCalendar::FirstDate(); d <= LunarCalendar::LastDate(); d = d.addDays(1)) {
        if (InDeviation(d))
            continue;
        const std::string ours = Describe(ToLunar(d));
        const std::string theirs = Describe(icu.lunar(d));
        ASSERT_EQ(ours, theirs) << d.toString(Qt::ISODate).toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 65000);
}

#else

TEST(LunarIcu, IcuIsAvailable)
{
    FAIL() << "ICU's headers were not found; the lunar table cannot be checked against it";
}

#endif

// The months where ICU differs: the published calendar's month starts,
// confirmed by the new-moon times.
TEST(LunarIcu, OfficialMonthStarts)
{
    struct Case {
        QDate date;
        const char* text;
        const char* dayBefore;
    };
    const Case cases[] = {
        {QDate(1922, 6, 25), "农历壬戌年(狗)闰五月初一", "农历壬戌年(狗)五月廿九"},
        {QDate(1954, 2, 3), "农历甲午年(马)正月初一", "农历癸巳年(蛇)腊月廿九"},
        {QDate(1955, 2, 22), "农历乙未年(羊)二月初一", "农历乙未年(羊)正月廿九"},
        {QDate(1987, 7, 26), "农历丁卯年(兔)闰六月初一", "农历丁卯年(兔)六月三十"},
        {QDate(1999, 1, 17), "农历戊寅年(虎)腊月初一", "农历戊寅年(虎)十一月廿九"},
        {QDate(2012, 8, 17), "农历壬辰年(龙)七月初一", "农历壬辰年(龙)六月廿九"},
        {QDate(2018, 11, 8), "农历戊戌年(狗)十月初一", "农历戊戌年(狗)九月三十"},
        {QDate(2027, 2, 6), "农历丁未年(羊)正月初一", "农历丙午年(马)腊月廿九"},
        {QDate(2030, 2, 3), "农历庚戌年(狗)正月初一", "农历己酉年(鸡)腊月三十"},
        {QDate(2070, 3, 12), "农历庚寅年(虎)二月初一", "农历庚寅年(虎)正月廿九"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(LunarDateText(c.date), QString::fromUtf8(c.text));
        EXPECT_EQ(LunarDateText(c.date.addDays(-1)), QString::fromUtf8(c.dayBefore));
    }
}

} // namespace
