/*
 * Parses and formats numbers with fixed rules that do not depend on the locale.
 */
#include "data/VbNumber.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

std::optional<double> ParseNumber(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^ *([+-]?)((?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?) *$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The sign is captured separately and applied afterwards, since from_chars takes no leading
    // '+'. For "-1.5e3", "1.5e3" parses to 1500 and -1500 is returned.
    const QByteArray digits = match.captured(2).toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    // A value beyond the double range, such as "1e400", fails here.
    if (error != std::errc() || end != digits.constData() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return match.captured(1) == QLatin1String("-") ? -value : value;
}

bool IsNumeric(const QString& text) { return ParseNumber(text).has_value(); }

QString NumberText(double value)
{
    // Both zeros, infinities and NaN all give "0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buffer[64];
    // Fifteen significant digits turn 0.30000000000000004 into "0.3".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // The exponent is written 1E+20 / 1E-05, as the old runtime did.
    const int e = int(text.indexOf(QLatin1Char('e')));
    if (e >= 0)
        text[e] = QLatin1Char('E');
    return text;
}

// Under the default rounding mode, nearbyint sends halves to the even neighbour.
double RoundHalfEven(double value) { return std::nearbyint(value); }
