/*
 * Turns a Gregorian date into a lunar date by counting its day from 1921-02-08, then walking the
 * packed month lengths of LunarYearTable, year by year and month by month, until the count falls
 * inside a month. DaysInYear and TotalDays give the table's extent, which bounds DayNumber,
 * ToLunar and LastDate. LunarDateText names the year by its place in the sixty-year cycle, and the
 * month and day from the name lists.
 */
#include "tools/LunarCalendar.h"

#include <QStringList>

namespace LunarCalendar {

// Lunar years 1921 to 2100, ten to a row. The years from 2021 on follow the
// new moons and major solar terms at UTC+8, cross-checked day by day against
// two independent calendar implementations.
const std::array<int, kLunarYearCount> LunarYearTable = {
    2635,   333387, 1701,   1748,   267701, 694,    2391,   133423, 1175,   396438, // 1921-1930
    3402,   3749,   331177, 1453,   694,    201326, 2350,   465197, 3221,   3402,   // 1931-1940
    400202, 2901,   1386,   267611, 605,    2349,   137515, 2709,   464533, 1738,   // 1941-1950
    2901,   330421, 1242,   2651,   199255, 1323,   529706, 3733,   1706,   398762, // 1951-1960
    2741,   1206,   267438, 2647,   1318,   204070, 3477,   461653, 1386,   2413,   // 1961-1970
    330077, 1197,   2637,   268877, 3365,   531109, 2900,   2922,   398042, 2395,   // 1971-1980
    1179,   267415, 2635,   661067, 1701,   1748,   398772, 2742,   2391,   330031, // 1981-1990
    1175,   1611,   200010, 3749,   527717, 1452,   2742,   332397, 2350,   3222,   // 1991-2000
    268949, 3402,   3493,   133973, 1386,   464219, 605,    2349,   334123, 2709,   // 2001-2010
    2890,   267946, 2773,   592565, 1210,   2651,   395863, 1323,   2707,   265877, // 2011-2020
    1706,   2773,   133557, 1206,   398510, 2638,   3366,   335142, 3411,   1450,   // 2021-2030
    200042, 2413,   723293, 1197,   2637,   399947, 3365,   3410,   334676, 2906,   // 2031-2040
    1389,   133467, 1179,   464023, 2635,   2725,   333477, 1746,   2778,   199350, // 2041-2050
    2359,   526639, 1175,   1611,   396618, 3749,   1714,   267628, 2734,   2350,   // 2051-2060
    203054, 3222,   465557, 3402,   3493,   330581, 1386,   2669,   264797, 1325,   // 2061-2070
    529707, 2709,   2890,   399018, 2773,   1370,   267450, 2651,   1323,   202023, // 2071-2080
    1683,   462419, 1706,   2773,   330165, 1206,   2647,   264782, 3350,   531750, // 2081-2090
    3410,   3498,   396650, 1389,   1198,   267421, 2605,   3349,   138021, 3410,   // 2091-2100
};

namespace {

const QStringList kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const QStringList kBranches = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const QStringList kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
// Index 0 holds a placeholder so that months 1 to 12 and days 1 to 30 index these lists directly;
// LunarDateText checks those ranges before indexing.
const QStringList kMonthNames = {"*", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "腊"};
const QStringList kDayNames = {
    "*",    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// Bits 11..0 (twelve months) or 12..0 (thirteen months): the highest bit index.
int HighestMonthBit(int value) { return value < 4095 ? 11 : 12; }

// Each month adds 29 days plus its bit: a twelve-month value with bits 11..0 all clear gives 12 ×
// 29 = 348 days, and each set bit adds one.
int DaysInYear(int value)
{
    int days = 0;
    for (int n = HighestMonthBit(value); n >= 0; --n)
        days += 29 + ((value >> n) & 1);
    return days;
}

int TotalDays()
{
    // Summed once, on the first call, over all 180 years; the sum fixes LastDate and the upper
    // bound that DayNumber and ToLunar check.
    static const int total = [] {
        int sum = 0;
        for (int value : LunarYearTable)
            sum += DaysInYear(value);
        return sum;
    }();
    return total;
}

} // namespace

QDate FirstDate() { return QDate(1921, 2, 8); }

QDate LastDate() { return FirstDate().addDays(TotalDays() - 1); }

int DayNumber(const QDate& date)
{
    if (!date.isValid())
        return 0;
    // Counted on the Julian day number, so that every Gregorian leap-year rule
    // (2100 is a common year) holds.
    const qint64 number = date.toJulianDay() - FirstDate().toJulianDay() + 1;
    // Dates before 1921-02-08 end as 0, either here or, for the day just before, through the cast
    // below.
    if (number < 0)
        return 0;
    // Past the table, the number is held at one beyond its last day, so ToLunar's range check
    // rejects it and a far date cannot overflow the int cast.
    if (number > TotalDays())
        return TotalDays() + 1;
    return static_cast<int>(number);
}

std::optional<LunarDate> ToLunar(const QDate& date)
{
    int total = DayNumber(date);
    if (total < 1 || total > TotalDays())
        return std::nullopt;

    for (int m = 0; m < kLunarYearCount; ++m) {
        const int value = LunarYearTable[m];
        const int k = HighestMonthBit(value);
        for (int n = k; n >= 0; --n) {
            const int monthDays = 29 + ((value >> n) & 1);
            // The test is strictly greater: a count equal to the month's length is that month's
            // last day, not the first day of the next.
            if (total > monthDays) {
                total -= monthDays;
                continue;
            }
            // position counts the year's months from 1 in table order. With leap month 4,
            // positions 1 to 4 are months 1 to 4, position 5 is the leap fourth month, and
            // position 6 onward is one less, so 6 is month 5.
            const int position = k - n + 1;
            LunarDate lunar;
            lunar.year = kFirstLunarYear + m;
            lunar.day = total;
            const int leap = value / 65536;
            if (k == 11 || position <= leap) {
                lunar.month = position;
            } else if (position == leap + 1) {
                lunar.month = leap;
                lunar.leapMonth = true;
            } else {
                lunar.month = position - 1;
            }
            return lunar;
        }
    }
    return std::nullopt;
}

QString LunarDateText(const LunarDate& lunar)
{
    if (lunar.month < 1 || lunar.month > 12 || lunar.day < 1 || lunar.day > 30)
        return QString();
    // Taking 4 off and adding 60 before the second modulo keeps the cycle index in 0..59 for any
    // year. For 2008, 2004 % 60 = 24 gives stem 24 % 10 = 4, and branch and animal 24 % 12 = 0.
    const int cycle = ((lunar.year - 4) % 60 + 60) % 60;
    QString text = QStringLiteral("农历");
    text += kStems[cycle % 10];
    text += kBranches[cycle % 12];
    text += QStringLiteral("年(");
    text += kAnimals[cycle % 12];
    text += QStringLiteral(")");
    if (lunar.leapMonth)
        text += QStringLiteral("闰");
    text += kMonthNames[lunar.month];
    text += QStringLiteral("月");
    text += kDayNames[lunar.day];
    return text;
}

QString LunarDateText(const QDate& date)
{
    const std::optional<LunarDate> lunar = ToLunar(date);
    return lunar ? LunarDateText(*lunar) : QString();
}

} // namespace LunarCalendar
