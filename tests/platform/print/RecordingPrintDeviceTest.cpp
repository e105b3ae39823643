/*
 * Checks a print device double that logs each call as a PrintCall of some Kind and answers as a
 * printer would: paper and orientation are set, beginPage opens a page, then fonts are created and
 * selected and text drawn, and tests read the log back; metric queries log nothing, and failCall
 * makes a chosen call fail.
 */
#include "platform/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

namespace {

using Kind = PrintCall::Kind;

TEST(RecordingPrintDevice, LogsTextWithTheSelectedFont)
{
    // At 300 dpi a pixel is 1440 / 300 = 4.8 twips, the value checked at the end.
    RecordingPrintDevice device(300, 300);
    device.setPaper(PaperSize::A3);
    device.setOrientation(PageOrientation::Portrait);
    ASSERT_TRUE(device.beginPage());
    PrintFont font{-42, 700, 1800, QStringLiteral("MS Sans Serif"), 134};
    const FontHandle h = device.createFont(font);
    ASSERT_NE(h, 0);
    // selectObject hands back the font it replaced, here the stock font that is selected before
    // any other.
    EXPECT_EQ(device.selectObject(h), RecordingPrintDevice::StockFont);
    // Only 3 bytes are drawn: 中 takes two GBK bytes and the third is half of 国, so the record
    // keeps the whole text but draws only 中.
    ASSERT_TRUE(device.textOut(10, 20, QStringLiteral("中国A "), 3));

    const QList<PrintCall> texts = device.textOuts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].x, 10);
    EXPECT_EQ(texts[0].y, 20);
    EXPECT_EQ(texts[0].text, QStringLiteral("中国A "));
    EXPECT_EQ(texts[0].byteCount, 3);
    EXPECT_EQ(texts[0].drawnText, QStringLiteral("中"));
    EXPECT_EQ(texts[0].font, font);
    const PrintCall begin = device.callsOf(Kind::BeginPage).at(0);
    EXPECT_EQ(begin.paper, PaperSize::A3);
    EXPECT_EQ(begin.orientation, PageOrientation::Portrait);
    EXPECT_NEAR(device.twipsPerPixelY(), 4.8f, 1e-6);
}

TEST(RecordingPrintDevice, FontRulesFollowGdi)
{
    RecordingPrintDevice device;
    const FontHandle a = device.createFont({-83, 0, 0, QStringLiteral("MS Sans Serif"), 134});
    const FontHandle b = device.createFont({-50, 0, 0, QStringLiteral("MS Sans Serif"), 134});
    EXPECT_EQ(device.selectObject(a), RecordingPrintDevice::StockFont);
    EXPECT_FALSE(device.deleteObject(a)) << "the selected font cannot be deleted";
    EXPECT_FALSE(device.deleteObject(RecordingPrintDevice::StockFont));
    // Selecting b releases a, which only then may be deleted.
    EXPECT_EQ(device.selectObject(b), a);
    EXPECT_TRUE(device.deleteObject(a));
    EXPECT_FALSE(device.deleteObject(a)) << "a font is deleted once";
    // Selecting a deleted font fails with 0 and leaves b selected, so reselecting the stock font
    // returns b.
    EXPECT_EQ(device.selectObject(a), 0) << "a deleted font cannot be selected";
    EXPECT_EQ(device.selectObject(RecordingPrintDevice::StockFont), b);
    EXPECT_TRUE(device.deleteObject(b));
    EXPECT_TRUE(device.liveFonts().isEmpty());
}

TEST(RecordingPrintDevice, TextNeedsAnOpenPage)
{
    RecordingPrintDevice device;
    EXPECT_FALSE(device.textOut(0, 0, QStringLiteral("A"), 1));
    ASSERT_TRUE(device.beginPage());
    EXPECT_TRUE(device.textOut(0, 0, QStringLiteral("A"), 1));
    // After endDocument drawing fails again, as it did before beginPage.
    EXPECT_TRUE(device.endDocument());
    EXPECT_TRUE(device.ended());
    EXPECT_FALSE(device.textOut(0, 0, QStringLiteral("A"), 1));
}

TEST(RecordingPrintDevice, ScriptedFailures)
{
    RecordingPrintDevice device;
    // The count is the call's ordinal: only the second textOut fails, and the first and third
    // succeed.
    device.failCall(Kind::TextOut, 2);
    ASSERT_TRUE(device.beginPage());
    EXPECT_TRUE(device.textOut(0, 0, QStringLiteral("1"), 1));
    EXPECT_FALSE(device.textOut(0, 0, QStringLiteral("2"), 1));
    EXPECT_FALSE(device.errorString().isEmpty());
    EXPECT_TRUE(device.textOut(0, 0, QStringLiteral("3"), 1));
    device.abort();
    EXPECT_TRUE(device.aborted());
    EXPECT_FALSE(device.pageOpen());
}

// The page the tests measure against: the paper set up at the device's
// resolution, less the margins a test sets; asking logs nothing.
TEST(RecordingPrintDevice, PrintableAreaIsThePaperSetUpLessItsMargins)
{
    struct Row {
        PaperSize paper;
        PageOrientation orientation;
        int dpi;
        QRect area;
    };
    // A4 is 210 by 297 mm, so at 600 dpi 210 / 25.4 × 600 ≈ 4960.6 rounds to 4961 and 297 mm to
    // 7016; landscape swaps the two.
    const Row rows[] = {
        {PaperSize::A4, PageOrientation::Portrait, 600, QRect(0, 0, 4961, 7016)},
        {PaperSize::A4, PageOrientation::Landscape, 600, QRect(0, 0, 7016, 4961)},
        {PaperSize::A3, PageOrientation::Portrait, 600, QRect(0, 0, 7016, 9921)},
        {PaperSize::A3, PageOrientation::Landscape, 300, QRect(0, 0, 4961, 3508)},
    };
    for (const Row& r : rows) {
        RecordingPrintDevice device(r.dpi, r.dpi);
        device.setPaper(r.paper);
        device.setOrientation(r.orientation);
        // clear empties the log, so the final check sees only what printableArea and setMargins
        // log.
        device.clear();
        EXPECT_EQ(device.printableArea(), r.area);
        device.setMargins(QMargins(10, 20, 30, 40));
        // Margins of left 10, top 20, right 30 and bottom 40 take 40 from the width and 60 from
        // the height, and the area stays at the origin.
        EXPECT_EQ(device.printableArea(), QRect(0, 0, r.area.width() - 40, r.area.height() - 60));
        EXPECT_TRUE(device.calls().isEmpty());
    }
}

// The metric: every GBK byte drawn is half the font's height wide, the cell
// the font's height high; a height of 0 is 10 points.
TEST(RecordingPrintDevice, TextExtentIsHalfTheHeightPerByte)
{
    RecordingPrintDevice device(600, 600);
    const PrintFont font{-83, 0, 1800, QStringLiteral("MS Sans Serif"), 134};
    // A height of -83 is 83 units, so 6 bytes at 41.5 each give 249 = 3 × 83.
    EXPECT_EQ(device.textExtent(font, QStringLiteral("中国A "), 6), QSizeF(3 * 83, 83));
    EXPECT_EQ(device.textExtent(font, QStringLiteral("中国A "), 3), QSizeF(83, 83)) << "the cut character drops";
    // An empty font's height is 0, so 10 points at 600 dpi is 10 / 72 × 600 ≈ 83, and two bytes at
    // half that make 83.
    EXPECT_EQ(device.textExtent(PrintFont{}, QStringLiteral("AB"), 2), QSizeF(83, 83));
    EXPECT_TRUE(device.calls().isEmpty());
}

} // namespace
