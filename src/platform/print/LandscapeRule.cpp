#include "platform/print/LandscapeRule.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <unistd.h>

QMarginsF PageLeastMargins(const QMarginsF& upright, QPageLayout::Orientation orientation, LandscapeRule rule)
{
    if (orientation == QPageLayout::Portrait)
        return upright;
    if (rule == LandscapeRule::Plus90)
        return {upright.bottom(), upright.left(), upright.top(), upright.right()};
    return {upright.top(), upright.right(), upright.bottom(), upright.left()};
}

// libcups marks its PPD functions deprecated; they are still the one way to
// read a queue's PPD, as Qt's own CUPS support reads it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

LandscapeRule QueueLandscapeRule(const QString& queue)
{
    if (queue.isEmpty())
        return LandscapeRule::Plus90;
    // A copy of the PPD that the caller removes.
    const char* copy = cupsGetPPD(queue.toUtf8().constData());
    if (!copy)
        return LandscapeRule::Plus90;
    LandscapeRule rule = LandscapeRule::Plus90;
    if (ppd_file_t* ppd = ppdOpenFile(copy)) {
        rule = ppd->landscape < 0 ? LandscapeRule::Minus90 : LandscapeRule::Plus90;
        ppdClose(ppd);
    }
    unlink(copy);
    return rule;
}

#pragma GCC diagnostic pop
