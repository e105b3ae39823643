#pragma once
// The face date in capital numerals from the counterfoil date boxes.
#include <QString>

#include <optional>

enum class DatePart { Year, Month, Day };

// The message of a date box that is not a number (OK only, the window's title).
inline const QString kDateNotNumeric = QStringLiteral("输入的年份必须是数据型数据，请重输!");

struct DateCaption {
    QString message;                // empty or kDateNotNumeric (then focus back into the box)
    std::optional<QString> caption; // the face caption; nullopt: keep the previous one
};

// One change of a date box. A text that is neither empty nor a number gives
// kDateNotNumeric and keeps the caption. Otherwise the caption is
// YearToUpper / MonthDayToUpper of a copy of the text; those helpers show their
// own length messages ("年长度必须等于4，请重输!", "月日长度不能大于2，请重输!",
// title "澄川票据打印") and then give an empty caption. "3" as month gives
// "零叁"; the box text is never changed.
DateCaption DateInCapitals(DatePart part, const QString& boxText);
