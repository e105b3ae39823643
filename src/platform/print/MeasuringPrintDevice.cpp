#include "platform/print/MeasuringPrintDevice.h"

#include "platform/print/GbkText.h"

#include <QTransform>

namespace {

// The cell of a text drawn at (x, y) in `font`, `extent` large, turned by the
// font's escapement about (x, y) counter-clockwise on the page, as the
// printer turns it (Qt turns 180 degrees exactly).
QRectF TurnedCell(int x, int y, const QSizeF& extent, const PrintFont& font)
{
    const QRectF cell(QPointF(0, 0), extent);
    if (font.escapement == 0)
        return cell.translated(x, y);
    QTransform turn;
    turn.translate(x, y);
    turn.rotate(-font.escapement / 10.0);
    return turn.mapRect(cell);
}

} // namespace

MeasuringPrintDevice::MeasuringPrintDevice(const PrintDevice& measured)
    : measured_(measured), area_(measured.printableArea()), fonts_(PrintFont())
{
}

QSizeF MeasuringPrintDevice::textExtent(const PrintFont& font, const QString& text, int byteCount) const
{
    return measured_.textExtent(font, text, byteCount);
}

bool MeasuringPrintDevice::textOut(int x, int y, const QString& text, int byteCount)
{
    QString drawn = GbkLeft(text, byteCount);
    qsizetype length = drawn.size();
    while (length > 0 && drawn.at(length - 1).isSpace())
        --length;
    if (length == 0)
        return true;
    drawn.truncate(length);
    const PrintFont font = fonts_.selected();
    const QRectF cell = TurnedCell(x, y, measured_.textExtent(font, drawn, GbkLength(drawn)), font);
    cells_.append(cell);
    const bool inside = cell.left() >= area_.left() && cell.top() >= area_.top()
                        && cell.right() <= area_.left() + area_.width()
                        && cell.bottom() <= area_.top() + area_.height();
    if (!inside)
        outside_.append(cell);
    return true;
}
