#pragma once
// What a grid shows in its fixed parts, grabbed as the screen shows them: the
// header row across the whole width, and the first column down the whole
// height. The corner cell's rectangle is taken once, before any scrolling
// (asking for it later could itself scroll).
#include "platform/forms/VbFlexGrid.h"

#include <QImage>

inline QImage GrabHeaderRow(VbFlexGrid* grid, const QRect& corner)
{
    return grid->viewport()->grab(QRect(0, 0, grid->viewport()->width(), corner.height())).toImage();
}

inline QImage GrabFirstColumn(VbFlexGrid* grid, const QRect& corner)
{
    return grid->viewport()->grab(QRect(0, 0, corner.width(), grid->viewport()->height())).toImage();
}
