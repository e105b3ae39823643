/*
 * Maps an upright sheet's least margins onto a portrait or landscape page, and reads from a
 * queue's PPD which way its landscape page turns.
 */
#include "platform/print/LandscapeRule.h"

#include "platform/print/CupsLibrary.h"

#include <unistd.h>

QMarginsF PageLeastMargins(const QMarginsF& upright, QPageLayout::Orientation orientation, LandscapeRule rule)
{
    if (orientation == QPageLayout::Portrait)
        return upright;
    // Example: upright (left 1, top 2, right 3, bottom 4) gives (4, 1, 2, 3) for Plus90 and (2, 3,
    // 4, 1) for Minus90.
    if (rule == LandscapeRule::Plus90)
        return {upright.bottom(), upright.left(), upright.top(), upright.right()};
    return {upright.top(), upright.right(), upright.bottom(), upright.left()};
}

LandscapeRule QueueLandscapeRule(const QString& queue)
{
    const CupsLibrary* cups = queue.isEmpty() ? nullptr : Cups();
    if (!cups)
        return LandscapeRule::Plus90;
    // A copy of the PPD that the caller removes.
    const char* copy = cups->getPPD(queue.toUtf8().constData());
    if (!copy)
        return LandscapeRule::Plus90;
    LandscapeRule rule = LandscapeRule::Plus90;
    if (ppd_file_t* ppd = cups->ppdOpenFile(copy)) {
        rule = ppd->landscape < 0 ? LandscapeRule::Minus90 : LandscapeRule::Plus90;
        cups->ppdClose(ppd);
    }
    // The copy is removed whether or not the PPD opened.
    unlink(copy);
    return rule;
}
