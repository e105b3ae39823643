// The dry pass of a print: texts measured on another device's page with its
// metric, upright and turned, against each edge of its printable area.
#include "platform/print/MeasuringPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

namespace {

// On the recording device at 600 dpi, A4 landscape less margins of 100
// pixels on every side, the printable area is 6816 x 4761 pixels; "中国" in
// a font 80 pixels high is a cell of 160 x 80.
constexpr int kWidth = 6816;
constexpr int kHeight = 4761;
const QString kText = QStringLiteral("中国");

struct EdgeCase {
    const char* name;
    int escapement;
    int x; // the anchor
    int y;
    bool inside;
};

const EdgeCase kEdgeCases[] = {
    // Upright: the cell hangs right of and below its anchor.
    {"upright, on the left edge", 0, 0, 100, true},
    {"upright, across the left edge", 0, -1, 100, false},
    {"upright, on the top edge", 0, 100, 0, true},
    {"upright, across the top edge", 0, 100, -1, false},
    {"upright, on the right edge", 0, kWidth - 160, 100, true},
    {"upright, across the right edge", 0, kWidth - 159, 100, false},
    {"upright, on the bottom edge", 0, 100, kHeight - 80, true},
    {"upright, across the bottom edge", 0, 100, kHeight - 79, false},
    // Turned by 180 degrees: the cell lies left of and above its anchor.
    {"turned, on the left edge", 1800, 160, 200, true},
    {"turned, across the left edge", 1800, 159, 200, false},
    {"turned, on the top edge", 1800, 400, 80, true},
    {"turned, across the top edge", 1800, 400, 79, false},
    {"turned, on the right edge", 1800, kWidth, 200, true},
    {"turned, across the right edge", 1800, kWidth + 1, 200, false},
    {"turned, on the bottom edge", 1800, 400, kHeight, true},
    {"turned, across the bottom edge", 1800, 400, kHeight + 1, false},
    {"turned, anchored inside its cell's width of the left edge", 1800, 100, 200, false},
};

class MeasuringPrintDeviceTest : public ::testing::Test {
protected:
    MeasuringPrintDeviceTest()
    {
        printer.setPaper(PaperSize::A4);
        printer.setOrientation(PageOrientation::Landscape);
        printer.setMargins(QMargins(100, 100, 100, 100));
        printer.clear();
    }

    // Selects a font 80 pixels high with the escapement on `measure`.
    static void selectFont(MeasuringPrintDevice& measure, int escapement)
    {
        const FontHandle font = measure.createFont({-80, 0, escapement, QStringLiteral("MS Sans Serif"), 134});
        ASSERT_NE(font, 0);
        ASSERT_NE(measure.selectObject(font), 0);
    }

    RecordingPrintDevice printer{600, 600};
};

TEST_F(MeasuringPrintDeviceTest, ACellAcrossAnyEdgeIsOutsideAndOneOnItInside)
{
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        MeasuringPrintDevice measure(printer);
        EXPECT_EQ(measure.printableArea(), QRect(0, 0, kWidth, kHeight));
        selectFont(measure, c.escapement);
        EXPECT_TRUE(measure.textOut(c.x, c.y, kText, 4));
        EXPECT_EQ(measure.cellsOutside().isEmpty(), c.inside);
    }
    EXPECT_TRUE(printer.calls().isEmpty()) << "nothing reaches the measured device";
}

TEST_F(MeasuringPrintDeviceTest, TheCellIsWhatTheByteCountDrawsWithoutTheBlanksAfterIt)
{
    MeasuringPrintDevice measure(printer);
    selectFont(measure, 0);
    // Blanks after the text put nothing on the paper.
    measure.textOut(kWidth - 160, 100, kText + QStringLiteral("     "), 14);
    EXPECT_TRUE(measure.cellsOutside().isEmpty());
    // A byte count that lets one character through measures that one.
    measure.textOut(kWidth - 80, 200, kText, 2);
    EXPECT_TRUE(measure.cellsOutside().isEmpty());
    measure.textOut(kWidth - 80, 300, kText, 4);
    ASSERT_EQ(measure.cellsOutside().size(), 1);
    EXPECT_EQ(measure.cellsOutside().first(), QRectF(kWidth - 80, 300, 160, 80));
    // Nothing drawn, nothing measured.
    measure.clearCellsOutside();
    measure.textOut(-500, -500, QStringLiteral("   "), 3);
    measure.textOut(-500, -500, kText, 0);
    EXPECT_TRUE(measure.cellsOutside().isEmpty());
}

TEST_F(MeasuringPrintDeviceTest, TurnedTextLiesLeftOfAndAboveItsAnchor)
{
    MeasuringPrintDevice measure(printer);
    selectFont(measure, 1800);
    measure.textOut(100, 50, kText, 4);
    ASSERT_EQ(measure.cellsOutside().size(), 1);
    EXPECT_EQ(measure.cellsOutside().first(), QRectF(-60, -30, 160, 80));
}

} // namespace
