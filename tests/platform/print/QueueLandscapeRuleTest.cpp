// A CUPS queue's landscape rule, read from its PPD on real queues of the
// local CUPS server (libcups opened for the purpose): the PPD's own
// *LandscapeOrientation, Minus90 when it names none (libcups' default, as
// CUPS's filters then turn the page), Plus90 without a PPD to read or a
// queue to ask.
#include "platform/print/LandscapeRule.h"
#include "support/CupsTestQueue.h"

#include <gtest/gtest.h>

namespace {

TEST(QueueLandscapeRule, IsThePpdsOwnAndMinus90WhenItNamesNone)
{
    if (const QString why = CupsTestQueue::Unavailable(); !why.isEmpty())
        GTEST_SKIP() << "no real queue to read: " << why.toStdString();
    struct Case {
        const char* name;
        CupsTestQueue::Driver driver;
        bool deleted;
        LandscapeRule rule;
    };
    const Case cases[] = {
        {"Plus90", CupsTestQueue::Driver::Plus90, false, LandscapeRule::Plus90},
        {"Minus90", CupsTestQueue::Driver::Minus90, false, LandscapeRule::Minus90},
        {"no rule named", CupsTestQueue::Driver::NoLandscape, false, LandscapeRule::Minus90},
        {"no PPD", CupsTestQueue::Driver::NoPpd, false, LandscapeRule::Plus90},
        {"deleted", CupsTestQueue::Driver::Minus90, true, LandscapeRule::Plus90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CupsTestQueue queue(c.driver);
        ASSERT_TRUE(queue.made()) << queue.error().toStdString();
        if (c.deleted)
            ASSERT_TRUE(queue.remove()) << queue.error().toStdString();
        EXPECT_EQ(QueueLandscapeRule(queue.name()), c.rule);
    }
}

} // namespace
