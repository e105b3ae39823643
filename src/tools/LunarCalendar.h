#pragma once
// Gregorian date to Chinese lunar date, from a built-in table of the lunar
// years 1921 to 2100.
#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace LunarCalendar {

constexpr int kFirstLunarYear = 1921;
constexpr int kLastLunarYear = 2100;
constexpr int kLunarYearCount = kLastLunarYear - kFirstLunarYear + 1;

// One value per lunar year, index 0 for 1921. Each value is L * 65536 + B:
// L is the year's leap month (0 when it has none); B holds one bit per month
// in calendar order, the first month in the highest bit (bits 11..0 for a
// year of twelve months, 12..0 for one of thirteen, where the leap month L
// follows the ordinary month L). A bit 1 is a month of 30 days, 0 of 29.
// A value without a leap month is below 4095, one with a leap month is
// 65536 or more.
extern const std::array<int, kLunarYearCount> LunarYearTable;

struct LunarDate {
    int year = 0;           // the Gregorian year in which this lunar year begins
    int month = 0;          // 1 to 12
    bool leapMonth = false; // the leap month that follows the ordinary `month`
    int day = 0;            // 1 to 30
    bool operator==(const LunarDate&) const = default;
};

// 1921-02-08: the first day of lunar year 1921.
QDate FirstDate();
// The last day of lunar year 2100 (in January 2101).
QDate LastDate();

// The number of the day counted from 1921-02-08, which is day 1; 0 or less
// for earlier dates, 0 for an invalid date.
int DayNumber(const QDate& date);

// The lunar date of a Gregorian date; nothing for a date outside
// FirstDate()..LastDate() or an invalid date.
std::optional<LunarDate> ToLunar(const QDate& date);

// "农历" + stem and branch of the year + "年(" + zodiac animal + ")" + "闰" for
// a leap month + month name + "月" + day name, e.g. "农历戊子年(鼠)十月廿三".
QString LunarDateText(const LunarDate& lunar);

// The text of a Gregorian date's lunar date; empty outside the table.
QString LunarDateText(const QDate& date);

} // namespace LunarCalendar
