/*
 * Splits a field's text into two print lines at its characters-per-line count, gives the most
 * characters those lines show, and prints both lines one step apart.
 */
#include "bills/common/WrapTwoLines.h"

#include "bills/common/DrawFieldText.h"

#include <cmath>

TwoLines WrapTwoLinesSplit(const QString& text, std::optional<double> charsPerLine)
{
    QString t = text;
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    const qsizetype m = t.size();
    if (!charsPerLine || !std::isfinite(*charsPerLine))
        return {t, QString()};
    const double rounded = std::nearbyint(*charsPerLine);
    if (rounded >= double(m))
        return {t, QString()};
    const qsizetype first = rounded <= 0 ? 0 : qsizetype(rounded);
    return {t.left(first), t.mid(first)};
}

std::optional<qsizetype> WrapTwoLinesMost(std::optional<double> charsPerLine)
{
    if (!charsPerLine || !std::isfinite(*charsPerLine))
        return std::nullopt;
    const double rounded = std::nearbyint(*charsPerLine);
    // Counts above 1e9 are refused too, which keeps the conversion to qsizetype and the doubling
    // in range.
    if (rounded <= 0 || rounded > 1e9)
        return std::nullopt;
    return 2 * qsizetype(rounded);
}

void WrapTwoLinesPrint(PrintDevice& device, const TwoLines& lines, double p, double q,
                       double step, int blanks1, int blanks2, PathDirection direction)
{
    const int dpiX = device.dpiX();
    const int dpiY = device.dpiY();
    const DevicePoint first = PrintUnit::ToDevice(p, q, dpiX, dpiY);
    DrawFieldText(device, first.x, first.y, lines.line1, blanks1, ByteCountRule::TwiceChars);
    const DevicePoint second = PrintUnit::ToDevice(p, q + DirectionSign(direction) * step, dpiX, dpiY);
    DrawFieldText(device, second.x, second.y, lines.line2, blanks2, ByteCountRule::TwiceChars);
}
