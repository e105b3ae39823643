/*
 * Checks how print fonts are sized and managed. PrintFontHeight turns a point size and the
 * device's twips per pixel into a negative character height. PrintFontSelector creates, selects
 * and releases fonts on a RecordingPrintDevice, which logs every call so the tests can check the
 * CreateFont records and the select/delete order. The tests also check that restore() or the
 * destructor puts the stock font back, and that a refused call throws PrintError without leaving a
 * font alive.
 */
#include "bills/common/PrintError.h"
#include "bills/common/PrintFontSelector.h"
#include "platform/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

namespace {

using Kind = PrintCall::Kind;

struct HeightCase {
    double points;
    float twipsPerPixel;
    int height;
};

class PrintFontHeightCases : public ::testing::TestWithParam<HeightCase> {};

// The expected heights match points × 20 / twipsPerPixel, negated and rounded with halves to even.
// For example, 10 pt at 2.4 gives 200 / 2.4 = 83.33, so -83, and 0.125 pt at 1.0 gives 2.5, so -2.
TEST_P(PrintFontHeightCases, NegativeCharacterHeightInDevicePixels)
{
    const HeightCase c = GetParam();
    EXPECT_EQ(PrintFontHeight(c.points, c.twipsPerPixel), c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintFontHeightCases, ::testing::Values(
    HeightCase{10, 2.4f, -83},  // 600 dpi
    HeightCase{10, 4.8f, -42},  // 300 dpi
    HeightCase{10, 9.6f, -21},  // 150 dpi
    HeightCase{12, 2.4f, -100},
    HeightCase{9, 2.4f, -75},
    HeightCase{0.125, 1.0f, -2},  // -2.5 to the even neighbour
    HeightCase{0.375, 1.0f, -8},  // -7.5
    HeightCase{0.25, 2.0f, -2})); // -2.5

TEST(SelectPrintFont, WritesTheFontRecordAndReleasesReplacedFonts)
{
    RecordingPrintDevice device(600, 600);
    {
        // The 1800 given here shows up as the third field of every created font; without it, that
        // field is 0.
        PrintFontSelector fonts(device, 1800);
        fonts.SelectPrintFont(10, false);
        fonts.SelectPrintFont(14, true);
        fonts.SelectPrintFont(10, false);
        EXPECT_EQ(device.liveFonts().size(), 1) << "only the selected font is alive";
        ASSERT_TRUE(fonts.restore());
    }
    EXPECT_TRUE(device.liveFonts().isEmpty());
    EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);

    const QList<PrintCall> made = device.callsOf(Kind::CreateFont);
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(made[0].font, (PrintFont{-83, 0, 1800, QStringLiteral("MS Sans Serif"), 134}));
    // 14 pt bold gives 280 / 2.4 = 116.67, rounded to -117, with weight 700 in the second field.
    EXPECT_EQ(made[1].font, (PrintFont{-117, 700, 1800, QStringLiteral("MS Sans Serif"), 134}));
    // Selecting 10 pt again creates a new font rather than reusing the first, but its record is
    // identical.
    EXPECT_EQ(made[2].font, made[0].font);

    // select(1), select(2), delete(1), select(3), delete(2), stock back, delete(3)
    QList<Kind> order;
    QList<FontHandle> handles;
    // Keeps only select and delete calls, in order, each paired with its handle.
    for (const PrintCall& c : device.calls()) {
        if (c.kind == Kind::SelectObject || c.kind == Kind::DeleteObject) {
            order << c.kind;
            handles << c.handle;
        }
    }
    const FontHandle a = made[0].handle, b = made[1].handle, c = made[2].handle;
    EXPECT_EQ(order, (QList<Kind>{Kind::SelectObject, Kind::SelectObject, Kind::DeleteObject,
                                  Kind::SelectObject, Kind::DeleteObject, Kind::SelectObject,
                                  Kind::DeleteObject}));
    // Each old font is deleted only after its successor is selected, and the stock font is
    // selected back before the last font is deleted.
    EXPECT_EQ(handles, (QList<FontHandle>{a, b, a, c, b, RecordingPrintDevice::StockFont, c}));
    for (const PrintCall& call : device.calls())
        EXPECT_TRUE(call.ok) << int(call.kind);
}

TEST(SelectPrintFont, TwipsPerPixelAreReadForEveryFont)
{
    RecordingPrintDevice device(600, 600);
    PrintFontSelector fonts(device);
    fonts.SelectPrintFont(10, false);
    // The new resolution takes effect at the next selection: 200 / 4.8 = 41.67, so -42.
    device.setDpi(300, 300);
    fonts.SelectPrintFont(10, false);
    const QList<PrintCall> made = device.callsOf(Kind::CreateFont);
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0].font.height, -83);
    EXPECT_EQ(made[1].font.height, -42);
    EXPECT_EQ(made[1].font.escapement, 0);
}

TEST(SelectPrintFont, DestructorRestoresTheDevicesFont)
{
    RecordingPrintDevice device;
    {
        PrintFontSelector fonts(device);
        fonts.SelectPrintFont(12, true);
    }
    EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    EXPECT_TRUE(device.liveFonts().isEmpty());
}

TEST(SelectPrintFont, RefusedFontThrowsAndLeaksNothing)
{
    RecordingPrintDevice device;
    PrintFontSelector fonts(device);
    fonts.SelectPrintFont(10, false);
    device.failCall(Kind::SelectObject);
    EXPECT_THROW(fonts.SelectPrintFont(12, false), PrintError);
    // After a refused select and a refused create, restore still succeeds and no live font
    // remains, so the font made for the refused select was released.
    device.failCall(Kind::CreateFont);
    EXPECT_THROW(fonts.SelectPrintFont(12, false), PrintError);
    EXPECT_TRUE(fonts.restore());
    EXPECT_TRUE(device.liveFonts().isEmpty());
    EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
}

} // namespace
