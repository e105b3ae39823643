#pragma once
// Capital numerals for bank dates and amounts. They work on texts, check only
// the length of their input, and keep no state.
#include <QString>

// "0".."9" -> 零 壹 贰 叁 肆 伍 陆 柒 捌 玖; anything else -> empty.
QString DigitToUpper(const QString& digit);
// A four-character year, digit by digit (non-digits give nothing); any other
// length shows "年长度必须等于4，请重输!" and gives an empty text.
QString YearToUpper(const QString& year);
// A month or day in bank-date capitals (10 -> 零壹拾, 21 -> 贰拾壹). A
// one-character argument is rewritten to two ("7" -> "07"). More than two
// characters show "月日长度不能大于2，请重输!" and give an empty text.
QString MonthDayToUpper(QString& monthOrDay);
// "0" in front of a one-character text; any other text unchanged.
QString PadTwoDigits(const QString& text);
