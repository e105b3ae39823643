// A print path through the real device into a PDF: the text of each direction
// stands where the table puts it, turned on the inverted path.
#include "bills/common/FieldPrinter.h"
#include "platform/print/PdfTextBoxes.h"
#include "support/PdfPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PrintPath purposePath(PathDirection direction)
{
    PrintPath path;
    path.direction = direction;
    path.wholeLeftColumn = QStringLiteral("整体与左");
    path.wholeTopColumn = QStringLiteral("整体与上");
    // RunPrintPath below names this same type; a type missing from the pages leaves the path
    // unserved and nothing is printed.
    path.pages = {{QStringLiteral("激光打印机_纵向居中进纸"), PaperSize::A4, PageOrientation::Landscape}};
    path.steps = {
        PrintStep::font(10),
        PrintStep::text("用途", "Lbl_Purpose", "用途与左", "用途与上", 28, ByteCountRule::TwiceChars),
        PrintStep::fontFrom("大写字体大小", true),
        PrintStep::twoLines("大写", "Lbl_Money", "大写每行字数", "大写与左", "大写与上", 9.2, 28, 41),
    };
    return path;
}

struct PdfCase {
    // Turned 180 degrees on the inverted path, so the expected corners and the sign of each offset
    // flip.
    PathDirection direction;
    // expected corner of the purpose and of the capitals' line 2, in points:
    // top-left upright, bottom-right (the turned text's own top-left) inverted
    QPointF purpose;
    // Corner of the second capitals line: with 4 characters per line, "壹拾贰元伍角整" leaves "伍角整"
    // there.
    QPointF capitals2;
};

class FieldPrinterPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(FieldPrinterPdf, TextStandsWhereTheTablePutsIt)
{
    const PdfCase c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("path.pdf"));
    // At 600 dpi one unit is 20 pixels, so 30 units make an inch and one unit is 72 / 30 = 2.4
    // points.
    auto device = PdfPrintDevice(pdf, 600);

    MapFieldSource source;
    // The whole offset is added on the upright path and subtracted on the inverted one: the
    // upright purpose lands at (98.5, 62) units, or (236.4, 148.8) points.
    source.setNumber("整体与左", -1.5);
    source.setNumber("整体与上", 2);
    source.setNumber("用途与左", 100);
    source.setNumber("用途与上", 60);
    source.setNumber("大写与左", 70);
    source.setNumber("大写与上", 100);
    source.setNumber("大写字体大小", 12);
    source.setNumber("大写每行字数", 4);
    source.setText("Lbl_Purpose", "货款");
    source.setText("Lbl_Money", "壹拾贰元伍角整");
    const PrintPathResult result =
        RunPrintPath(purposePath(c.direction), QStringLiteral("激光打印机_纵向居中进纸"), source, *device);
    ASSERT_EQ(result.status, PrintPathResult::Status::Printed) << result.message().toStdString();

    QString error;
    const QList<PdfPage> pages = ReadPdfWords(pdf, &error);
    ASSERT_EQ(pages.size(), 1) << error.toStdString();
    const auto purpose = FindPdfWord(pages[0], QStringLiteral("货款"));
    const auto capitals2 = FindPdfWord(pages[0], QStringLiteral("伍角整"));
    ASSERT_TRUE(purpose && capitals2);
    const bool upright = c.direction == PathDirection::Upright;
    // Turned text's own top-left is the bottom-right of its upright bounding box, so that corner
    // is compared.
    const QPointF purposeCorner = upright ? purpose->box.topLeft() : purpose->box.bottomRight();
    const QPointF capitalsCorner = upright ? capitals2->box.topLeft() : capitals2->box.bottomRight();
    // One point of tolerance covers rounding to device pixels and the text extraction.
    EXPECT_NEAR(purposeCorner.x(), c.purpose.x(), 1.0);
    EXPECT_NEAR(purposeCorner.y(), c.purpose.y(), 1.0);
    EXPECT_NEAR(capitalsCorner.x(), c.capitals2.x(), 1.0);
    EXPECT_NEAR(capitalsCorner.y(), c.capitals2.y(), 1.0);
}

// 1 unit = 1/30 inch = 2.4 points.
INSTANTIATE_TEST_SUITE_P(Cases, FieldPrinterPdf, ::testing::Values(
    // purpose (100 - 1.5, 60 + 2); capitals line 2 (70 - 1.5, 100 + 2 + 9.2)
    PdfCase{PathDirection::Upright, {98.5 * 2.4, 62 * 2.4}, {68.5 * 2.4, 111.2 * 2.4}},
    // purpose (100 + 1.5, 60 - 2); capitals line 2 (70 + 1.5, 100 - 2 - 9.2)
    PdfCase{PathDirection::Inverted, {101.5 * 2.4, 58 * 2.4}, {71.5 * 2.4, 88.8 * 2.4}}));

} // namespace
