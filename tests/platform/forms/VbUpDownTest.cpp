/*
 * Checks the up-down control's value, range, increment and Change signal. The fixture puts one
 * control in a shown window, limits it to -4000..4000 and records the value at every Change. Code
 * changes go through setValue and setRange, and clicks go through the control's two arrow widgets,
 * so both paths are checked against the same recorded list.
 */
#include "platform/forms/VbUpDown.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 200);
        spinner = new VbUpDown(&window);
        spinner->setTwipsGeometry(150, 150, 255, 450);
        spinner->setRange(-4000, 4000);
        // The lambda reads value() when the signal fires, so seen holds each new value in the
        // order Change was raised.
        QObject::connect(spinner, &VbUpDown::Change, [this] { seen.append(spinner->value()); });
        window.show();
        // Mouse clicks on the arrows need an exposed window, so the test stops here if it never
        // appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void up() { QTest::mouseClick(spinner->upArrow(), Qt::LeftButton); }
    void down() { QTest::mouseClick(spinner->downArrow(), Qt::LeftButton); }

    QWidget window;
    VbUpDown* spinner = nullptr;
    QList<int> seen;
};

} // namespace

TEST_F(UpDownTest, CodeChangesRaiseChangeOnlyWhenTheValueChanges)
{
    EXPECT_EQ(spinner->value(), 0);
    EXPECT_TRUE(spinner->setValue(123));
    // Setting the same value again still reports success but raises no Change, so 123 appears
    // once.
    EXPECT_TRUE(spinner->setValue(123));
    EXPECT_TRUE(spinner->setValue(-4000));
    EXPECT_EQ(seen, (QList<int>{123, -4000}));
}

TEST_F(UpDownTest, ValueOutsideTheRangeIsNotTakenSilently)
{
    ASSERT_TRUE(spinner->setValue(3990));
    seen.clear();
    // 4001 returns false, yet the value still moves from 3990 to the limit 4000, and that move
    // raises no Change either.
    EXPECT_FALSE(spinner->setValue(4001));
    EXPECT_EQ(spinner->value(), 4000); // stops at the limit
    EXPECT_FALSE(spinner->setValue(-5000));
    EXPECT_EQ(spinner->value(), -4000);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(UpDownTest, ArrowsStepByTheIncrementWithinTheRange)
{
    up();
    up();
    down();
    // The default increment is 1, so from 0 the clicks give 1, 2, 1.
    EXPECT_EQ(seen, (QList<int>{1, 2, 1}));

    spinner->setIncrement(5);
    spinner->setIncrement(0); // ignored
    EXPECT_EQ(spinner->increment(), 5);
    ASSERT_TRUE(spinner->setValue(3998));
    seen.clear();
    // From 3998 a step of 5 would reach 4003, so it is clamped to 4000 and does raise Change. The
    // next click changes nothing and records nothing, and down then gives 3995.
    up();   // stops at the maximum
    up();   // already there: nothing
    down();
    EXPECT_EQ(seen, (QList<int>{4000, 3995}));

    spinner->setEnabled(false);
    up();
    EXPECT_EQ(spinner->value(), 3995);
}

TEST_F(UpDownTest, NarrowerRangeBringsTheValueInsideWithoutChange)
{
    ASSERT_TRUE(spinner->setValue(-3000));
    seen.clear();
    // From -3000 the new range clamps the value to its minimum 0 without raising Change.
    spinner->setRange(0, 10);
    EXPECT_EQ(spinner->min(), 0);
    EXPECT_EQ(spinner->max(), 10);
    EXPECT_EQ(spinner->value(), 0);
    EXPECT_TRUE(seen.isEmpty());
}
