#pragma once
// How a printer lays a landscape page on its sheet. The sheet goes through
// the printer upright; the driver turns the page a quarter turn onto it, one
// way or the other, as the printer's PPD says (*LandscapeOrientation).
// Qt reports a CUPS printer's least margins for the sheet held upright,
// whatever the page's orientation: a landscape page's are those turned the
// driver's way.
#include <QMarginsF>
#include <QPageLayout>
#include <QString>

enum class LandscapeRule {
    Plus90,  // the page's left edge lies on the sheet's bottom edge, its top edge on the sheet's left
    Minus90, // the page's left edge lies on the sheet's top edge, its top edge on the sheet's right
};

// The least margins of a page in `orientation` from the upright sheet's
// (left, top, right, bottom, in any one unit).
QMarginsF PageLeastMargins(const QMarginsF& upright, QPageLayout::Orientation orientation, LandscapeRule rule);

// The landscape rule of a CUPS queue, read from its PPD through libcups
// (which takes Minus90 when the PPD names none, as CUPS's filters then turn
// the page); Plus90 when the queue has no PPD to read or CUPS cannot be asked.
LandscapeRule QueueLandscapeRule(const QString& queue);
