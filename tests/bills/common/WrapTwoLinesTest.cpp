/*
 * Checks the two-line wrap. WrapTwoLinesSplit drops any line breaks already in the text, then cuts
 * it at a rounded character count. WrapTwoLinesPrint sends both lines to the device, with the
 * second one step along the print path. WrapTwoLinesMost gives the most characters the two lines
 * can hold.
 */
#include "bills/common/WrapTwoLines.h"
#include "platform/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

namespace {

const QString k15 = QStringLiteral("北京市朝阳区建国路八十八号甲");  // 14
const QString kPayee15 = k15 + QStringLiteral("座");              // 15
const QString kPayee12 = kPayee15.left(12);

struct SplitCase {
    QString text;
    // The characters per line; no value means the text is never wrapped.
    std::optional<double> perLine;
    QString line1;
    QString line2;
};

class WrapTwoLinesSplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(WrapTwoLinesSplitCases, Splits)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(WrapTwoLinesSplit(c.text, c.perLine), (TwoLines{c.line1, c.line2}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTwoLinesSplitCases, ::testing::Values(
    SplitCase{kPayee15, 12.0, kPayee15.left(12), kPayee15.right(3)},
    SplitCase{kPayee12, 12.0, kPayee12, QString()},
    // the preview's own line break is not printed
    SplitCase{kPayee15.left(12) + QStringLiteral("\r\n") + kPayee15.right(3), 12.0,
              kPayee15.left(12), kPayee15.right(3)},
    SplitCase{kPayee15.left(5) + QStringLiteral("\n") + kPayee15.mid(5), 12.0,
              kPayee15.left(12), kPayee15.right(3)},
    // 0 characters per line puts everything on line 2; no value keeps one line
    SplitCase{kPayee15, 0.0, QString(), kPayee15},
    SplitCase{kPayee15, std::nullopt, kPayee15, QString()},
    SplitCase{kPayee15, -3.0, QString(), kPayee15},
    SplitCase{QString(), 0.0, QString(), QString()},
    SplitCase{QString(), std::nullopt, QString(), QString()},
    // a fraction is rounded, halves to even, and no character is lost
    SplitCase{kPayee15, 12.5, kPayee15.left(12), kPayee15.right(3)},
    SplitCase{kPayee15, 14.6, kPayee15, QString()}));

struct WrapPrintCase {
    int dpi;
    PathDirection direction;
    int x;
    int y1;
    int y2;
};

class WrapTwoLinesPrintCases : public ::testing::TestWithParam<WrapPrintCase> {};

TEST_P(WrapTwoLinesPrintCases, SecondLineOneStepAlongThePath)
{
    const WrapPrintCase c = GetParam();
    RecordingPrintDevice device(c.dpi, c.dpi);
    ASSERT_TRUE(device.beginPage());
    // p = 18.5, q = 32 with the whole offset applied; step 4.8
    WrapTwoLinesPrint(device, WrapTwoLinesSplit(kPayee15, 12.0), 18.5, 32.0, 4.8, 36, 41,
                      c.direction);
    const QList<PrintCall> out = device.textOuts();
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].x, c.x);
    EXPECT_EQ(out[0].y, c.y1);
    EXPECT_EQ(out[1].x, c.x);
    EXPECT_EQ(out[1].y, c.y2);
    EXPECT_EQ(out[0].text, kPayee15.left(12) + QString(36, QLatin1Char(' ')));
    // The byte count covers only the text at two bytes per character (12 characters give 24), so
    // the trailing padding spaces are sent but not drawn.
    EXPECT_EQ(out[0].byteCount, 24);
    EXPECT_EQ(out[1].text, kPayee15.right(3) + QString(41, QLatin1Char(' ')));
    EXPECT_EQ(out[1].byteCount, 6);
    EXPECT_EQ(out[1].drawnText, kPayee15.right(3));
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTwoLinesPrintCases, ::testing::Values(
    WrapPrintCase{600, PathDirection::Upright, 370, 640, 736},   // 32 + 4.8 = 36.8
    WrapPrintCase{600, PathDirection::Inverted, 370, 640, 544},  // 32 - 4.8 = 27.2
    WrapPrintCase{300, PathDirection::Upright, 185, 320, 368},
    WrapPrintCase{300, PathDirection::Inverted, 185, 320, 272},
    WrapPrintCase{150, PathDirection::Upright, 92, 160, 184},    // 92.5 to the even 92
    WrapPrintCase{150, PathDirection::Inverted, 92, 160, 136}));

TEST(WrapTwoLinesPrint, EmptySecondLineStillGoesOutWithNothingDrawn)
{
    RecordingPrintDevice device;
    ASSERT_TRUE(device.beginPage());
    WrapTwoLinesPrint(device, WrapTwoLinesSplit(kPayee12, 12.0), 10, 10, 9.2, 28, 41,
                      PathDirection::Upright);
    const QList<PrintCall> out = device.textOuts();
    ASSERT_EQ(out.size(), 2);
    // The second line goes out even though it is empty; only its byte count and drawn text are
    // empty.
    EXPECT_EQ(out[1].y, 384); // (10 + 9.2) x 20
    EXPECT_EQ(out[1].byteCount, 0);
    EXPECT_EQ(out[1].drawnText, QString());
}

TEST(WrapTwoLinesPrint, StepIsAddedBeforeTheConversion)
{
    // q 0.125 and step 0.125: 0.25 x 20 = 5 device pixels below line 1's 2.
    RecordingPrintDevice device(600, 600);
    ASSERT_TRUE(device.beginPage());
    WrapTwoLinesPrint(device, {QStringLiteral("A"), QStringLiteral("B")}, 0, 0.125, 0.125, 0, 0,
                      PathDirection::Upright);
    EXPECT_EQ(device.textOuts()[0].y, 2);
    EXPECT_EQ(device.textOuts()[1].y, 5);
}

// The most the two lines show is twice the count the split uses; a count
// that does not wrap sets no most.
TEST(WrapTwoLinesMost, TwiceTheRoundedCount)
{
    // 12.5 rounds to 12, giving 24, and 13.5 rounds to 14, giving 28. Counts that round to 0 or
    // below, or no count at all, give no most.
    EXPECT_EQ(WrapTwoLinesMost(12.0), 24);
    EXPECT_EQ(WrapTwoLinesMost(12.5), 24);
    EXPECT_EQ(WrapTwoLinesMost(13.5), 28);
    EXPECT_EQ(WrapTwoLinesMost(0.4), std::nullopt);
    EXPECT_EQ(WrapTwoLinesMost(0.0), std::nullopt);
    EXPECT_EQ(WrapTwoLinesMost(-3.0), std::nullopt);
    EXPECT_EQ(WrapTwoLinesMost(std::nullopt), std::nullopt);
    // At the most, line 2 holds as much as line 1.
    const TwoLines full = WrapTwoLinesSplit(kPayee15 + kPayee15.left(9), 12.0);
    EXPECT_EQ(full.line2.size(), 12);
}

} // namespace
