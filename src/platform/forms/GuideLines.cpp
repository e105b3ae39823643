/*
 * Draws guide lines kept in twips onto a painter in pixels, with a red pen.
 */
#include "platform/forms/GuideLines.h"

#include "platform/forms/Twips.h"

#include <QPainter>
#include <QPen>

void DrawGuideLines(QPainter& painter, const QList<QLineF>& twipsLines, int width)
{
    // The pen stays set on the painter after the call.
    painter.setPen(QPen(Qt::red, width));
    for (const QLineF& line : twipsLines) {
        painter.drawLine(TwipsToPixels(line.x1()), TwipsToPixels(line.y1()), TwipsToPixels(line.x2()),
                         TwipsToPixels(line.y2()));
    }
}
