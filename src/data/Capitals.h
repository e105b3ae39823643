#pragma once
// Capital numerals for bank dates and amounts.
#include <QString>

QString DigitToUpper(const QString& digit);
QString YearToUpper(const QString& year);       // box "年长度必须等于4，请重输!" on a bad length
QString MonthDayToUpper(QString& monthOrDay);   // rewrites a one-character argument to two
QString PadTwoDigits(const QString& text);
