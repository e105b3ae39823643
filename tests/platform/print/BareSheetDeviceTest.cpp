// The bare sheet the print command measures texts on before any printer is
// chosen gives exactly what a PDF printer at the same resolution gives: the
// same dots per inch, the same printable area for each paper and
// orientation, the same extent of every text in every font.
#include "platform/print/BareSheetDevice.h"
#include "platform/print/GbkText.h"
#include "platform/print/QtPrintDevice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kSheetDpi = 1200;

struct FontCase {
    const char* name;
    PrintFont font;
};

struct TextCase {
    const char* name;
    QString text;
    int byteCount; // -1: the whole text
};

const QString kSans = QStringLiteral("MS Sans Serif");

const FontCase kFonts[] = {
    {"character height", {-83, 0, 0, kSans, 134}},
    {"character height, bold", {-100, 700, 0, kSans, 134}},
    {"character height, bold, turned", {-100, 700, 1800, kSans, 134}},
    {"cell height", {120, 0, 0, kSans, 134}},
    {"cell height, turned", {240, 400, 1800, kSans, 134}},
    {"cell height of one pixel", {1, 0, 0, kSans, 134}},
    {"no height", {0, 0, 0, kSans, 0}},
    {"weight beyond the scale", {-60, 2000, 0, kSans, 134}},
    {"the face in other letters, with blanks", {-75, 0, 0, QStringLiteral("  ms sans serif "), 134}},
    {"no face", {-90, 0, 0, QString(), 0}},
    {"an installed face", {-70, 0, 0, QStringLiteral("DejaVu Serif"), 0}},
    {"an installed Chinese face, bold", {-70, 700, 0, QStringLiteral("Noto Serif CJK SC"), 134}},
    {"an unknown face", {-90, 0, 0, QStringLiteral("No Such Face Zq"), 134}},
    {"an unknown face, cell height", {150, 0, 0, QStringLiteral("No Such Face Zq"), 134}},
};

const TextCase kTexts[] = {
    {"Chinese", QStringLiteral("北京市朝阳区建国路八十八号甲座"), -1},
    {"ASCII", QStringLiteral("1100 1020 3040 5060"), -1},
    {"mixed, blanks after", QStringLiteral("北京ABCD   "), -1},
    {"mixed, counted short", QStringLiteral("北京ABCD   "), 8},
    {"a count cutting a character", QStringLiteral("北京ABCD"), 3},
    {"a count cutting amid Chinese", QStringLiteral("壹拾贰元伍角整"), 7},
    {"full-width signs", QStringLiteral("￥12.50（贰）"), -1},
    {"nothing", QString(), 0},
};

struct PageCase {
    const char* name;
    PaperSize paper;
    PageOrientation orientation;
};

// In an order that changes the paper and the orientation on their own, on
// one sheet, as the print command's one sheet serves one print after another.
const PageCase kPages[] = {
    {"A4 upright", PaperSize::A4, PageOrientation::Portrait},
    {"A4 landscape", PaperSize::A4, PageOrientation::Landscape},
    {"A3 landscape", PaperSize::A3, PageOrientation::Landscape},
    {"A3 upright", PaperSize::A3, PageOrientation::Portrait},
    {"A4 upright again", PaperSize::A4, PageOrientation::Portrait},
};

TEST(BareSheetDeviceTest, MeasuresExactlyAsAPdfPrinterAtTheSameResolution)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BareSheetDevice sheet(kSheetDpi);
    const std::shared_ptr<QtPrintDevice> printer = PdfFileDevice(dir.filePath(QStringLiteral("sheet.pdf")), kSheetDpi);

    EXPECT_EQ(sheet.dpiX(), kSheetDpi);
    EXPECT_EQ(sheet.dpiY(), kSheetDpi);
    EXPECT_EQ(sheet.dpiX(), printer->dpiX());
    EXPECT_EQ(sheet.dpiY(), printer->dpiY());
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.name);
        sheet.setPaper(page.paper);
        sheet.setOrientation(page.orientation);
        printer->setPaper(page.paper);
        printer->setOrientation(page.orientation);
        EXPECT_EQ(sheet.printableArea(), printer->printableArea());
        EXPECT_FALSE(sheet.printableArea().isEmpty());
        for (const FontCase& font : kFonts) {
            SCOPED_TRACE(font.name);
            for (const TextCase& text : kTexts) {
                SCOPED_TRACE(text.name);
                const int count = text.byteCount < 0 ? GbkLength(text.text) : text.byteCount;
                const QSizeF measured = sheet.textExtent(font.font, text.text, count);
                const QSizeF printed = printer->textExtent(font.font, text.text, count);
                // Exactly: QSizeF's own comparison allows a little either way.
                EXPECT_EQ(measured.width(), printed.width());
                EXPECT_EQ(measured.height(), printed.height());
                EXPECT_GT(measured.height(), 0);
                EXPECT_EQ(measured.width() > 0, !GbkLeft(text.text, count).isEmpty());
            }
        }
    }
}

} // namespace
