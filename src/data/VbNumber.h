#pragma once
// The one number test and number-to-text used by every window.
#include <QString>
#include <optional>

// The number test of the position editors and date boxes: optional blanks
// around it, an optional leading sign, ASCII digits with at most one point (at
// least one digit), an optional exponent. "", blanks, "-", ".", "1e", "nan",
// "inf", full-width digits and values beyond the double range are not.
bool IsNumeric(const QString& text);
// The value of a numeric text; nullopt when IsNumeric fails.
std::optional<double> ParseNumber(const QString& text);
// A number as text the way the old runtime wrote it: 9 -> "9", 48.3 -> "48.3",
// 0.5 -> "0.5", -0.5 -> "-0.5", never "9.0"; at most 15 significant digits
// (0.1 + 0.2 -> "0.3"); very large or small values as 1E+20, 1E-05.
QString NumberText(double value);
// Rounds to a whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
