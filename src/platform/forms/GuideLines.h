#pragma once
// Red guide lines kept in twips, as forms and picture boxes draw them.
#include <QLineF>
#include <QList>

class QPainter;

// `width`: the pen width in pixels.
void DrawGuideLines(QPainter& painter, const QList<QLineF>& twipsLines, int width = 1);
