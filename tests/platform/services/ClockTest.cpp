/*
 * Clock can be pinned to a moment that Now and Today return; SetFixed with an invalid QDateTime
 * puts the real time back.
 */
#include "platform/services/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, CanBeFixedAndRestored)
{
    const QDateTime moment(QDate(2001, 2, 3), QTime(4, 5, 6));
    Clock::SetFixed(moment);
    EXPECT_EQ(Clock::Now(), moment);
    EXPECT_EQ(Clock::Today(), QDate(2001, 2, 3));
    Clock::SetFixed(QDateTime());
    EXPECT_NE(Clock::Today().year(), 2001);
    EXPECT_GE(Clock::Now(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
}

} // namespace
