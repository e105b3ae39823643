#pragma once
// The one number test and number-to-text used by every window.
#include <QString>
#include <optional>

// The number test of the position editors and date boxes: optional blanks
// around it, an optional leading sign, digits with at most one point (at least
// one digit), an optional exponent. "", blanks, "-", ".", "nan", "inf" are not.
bool IsNumeric(const QString& text);
// The value of a numeric text; nullopt when IsNumeric fails.
std::optional<double> ParseNumber(const QString& text);
// A number as text the way the old runtime wrote it: 9 -> "9", 48.3 -> "48.3",
// never "9.0"; at most 15 significant digits.
QString NumberText(double value);
// Halves to the even neighbour.
double RoundHalfEven(double value);
