// Prints through Qt into PDF files and reads the text positions back with
// pdftotext, so the device's frame, fonts and byte counts are checked on the
// real output.
#include "platform/print/PdfTextBoxes.h"
#include "platform/services/Settings.h"
#include "support/PdfPrinter.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double kTolerance = 1.0; // points

PrintFont sansSerif(int height, int weight = 0, int escapement = 0)
{
    return {height, weight, escapement, QStringLiteral("MS Sans Serif"), 134};
}

QString pdfFonts(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {file});
    p.waitForFinished(60000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

class QtPrintDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Reads the one page of a PDF; fails the test when there is none.
    PdfPage onePage(const QString& pdf)
    {
        QString error;
        const QList<PdfPage> pages = ReadPdfWords(pdf, &error);
        EXPECT_EQ(pages.size(), 1) << error.toStdString();
        return pages.isEmpty() ? PdfPage{} : pages.first();
    }

    QTemporaryDir dir_;
};

TEST_F(QtPrintDeviceTest, TextCellTopLeftLandsAtTheDevicePosition)
{
    const QString pdf = file(QStringLiteral("cell.pdf"));
    auto device = PdfPrintDevice(pdf, 600);
    EXPECT_EQ(device->dpiX(), 600);
    EXPECT_EQ(device->dpiY(), 600);
    EXPECT_NEAR(device->twipsPerPixelY(), 2.4f, 1e-6);
    device->setPaper(PaperSize::A4);
    device->setOrientation(PageOrientation::Landscape);
    ASSERT_TRUE(device->beginPage());
    ASSERT_GT(device->selectObject(device->createFont(sansSerif(-83))), 0);
    ASSERT_TRUE(device->textOut(600, 1200, QStringLiteral("ABC中国   "), 10));
    ASSERT_TRUE(device->textOut(1800, 3000, QStringLiteral("XY"), 2));
    ASSERT_TRUE(device->endDocument()) << device->errorString().toStdString();

    const PdfPage page = onePage(pdf);
    EXPECT_NEAR(page.size.width(), 842, kTolerance);
    EXPECT_NEAR(page.size.height(), 595, kTolerance);
    const auto word = FindPdfWord(page, QStringLiteral("ABC中国"));
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->box.left(), DeviceToPoints(600, 600), kTolerance);
    EXPECT_NEAR(word->box.top(), DeviceToPoints(1200, 600), kTolerance);
    // An 83-pixel character height at 600 dpi is a 10-point font.
    EXPECT_NEAR(word->box.height(), 10 * 1.448, kTolerance) << "Noto CJK cell height";
    const auto xy = FindPdfWord(page, QStringLiteral("XY"));
    ASSERT_TRUE(xy);
    EXPECT_NEAR(xy->box.left(), 216, kTolerance);
    EXPECT_NEAR(xy->box.top(), 360, kTolerance);
}

TEST_F(QtPrintDeviceTest, ByteCountEndingInsideAChineseCharacterDropsIt)
{
    const QString pdf = file(QStringLiteral("cut.pdf"));
    auto device = PdfPrintDevice(pdf, 300);
    ASSERT_TRUE(device->beginPage());
    device->selectObject(device->createFont(sansSerif(-42)));
    ASSERT_TRUE(device->textOut(300, 300, QStringLiteral("中国ABC"), 3));
    ASSERT_TRUE(device->textOut(300, 600, QStringLiteral("AB中国"), 5));
    ASSERT_TRUE(device->textOut(300, 900, QStringLiteral("DEFGHI"), 4));
    ASSERT_TRUE(device->textOut(300, 1200, QStringLiteral("不见"), 0));
    ASSERT_TRUE(device->endDocument());

    const PdfPage page = onePage(pdf);
    QStringList words;
    for (const PdfWord& w : page.words)
        words << w.text;
    EXPECT_EQ(words, (QStringList{QStringLiteral("中"), QStringLiteral("AB中"), QStringLiteral("DEFG")}));
}

TEST_F(QtPrintDeviceTest, EscapementTurnsTheTextAboutItsAnchor)
{
    const QString pdf = file(QStringLiteral("turned.pdf"));
    auto device = PdfPrintDevice(pdf, 600);
    device->setPaper(PaperSize::A4);
    device->setOrientation(PageOrientation::Landscape);
    ASSERT_TRUE(device->beginPage());
    const FontHandle upright = device->createFont(sansSerif(-83));
    const FontHandle turned = device->createFont(sansSerif(-83, 0, 1800));
    device->selectObject(upright);
    ASSERT_TRUE(device->textOut(1200, 1200, QStringLiteral("正向ABC"), 10));
    device->selectObject(turned);
    ASSERT_TRUE(device->textOut(3000, 2400, QStringLiteral("倒置XYZ"), 10));
    ASSERT_TRUE(device->endDocument());

    const PdfPage page = onePage(pdf);
    ASSERT_EQ(page.words.size(), 2);
    const PdfWord* up = nullptr;
    const PdfWord* down = nullptr;
    for (const PdfWord& w : page.words)
        (w.box.left() < 150 ? up : down) = &w;
    ASSERT_TRUE(up && down);
    // Unturned: the cell hangs right of and below its anchor.
    EXPECT_NEAR(up->box.left(), 144, kTolerance);
    EXPECT_NEAR(up->box.top(), 144, kTolerance);
    // Turned by 180 degrees: the cell runs left of and above its anchor.
    EXPECT_NEAR(down->box.right(), 360, kTolerance);
    EXPECT_NEAR(down->box.bottom(), 288, kTolerance);
    EXPECT_GT(down->box.width(), 30);
    EXPECT_NEAR(down->box.height(), up->box.height(), kTolerance);
}

TEST_F(QtPrintDeviceTest, PaperAndOrientationSetThePage)
{
    const QString pdf = file(QStringLiteral("a3.pdf"));
    auto device = PdfPrintDevice(pdf, 150);
    device->setPaper(PaperSize::A3);
    device->setOrientation(PageOrientation::Portrait);
    ASSERT_TRUE(device->beginPage());
    device->selectObject(device->createFont(sansSerif(-21)));
    ASSERT_TRUE(device->textOut(150, 150, QStringLiteral("A3"), 2));
    ASSERT_TRUE(device->endDocument());
    const PdfPage page = onePage(pdf);
    EXPECT_NEAR(page.size.width(), 842, kTolerance);
    EXPECT_NEAR(page.size.height(), 1191, kTolerance);
}

// A printer as the dialog returns it keeps Qt's default margins (10 points);
// a PDF has no unprintable border, so for every page set-up a text at (0, 0)
// has its cell's corner at the paper's corner.
TEST_F(QtPrintDeviceTest, OriginIsThePaperCornerOnAPrinterWithoutHardMargins)
{
    struct SetUp {
        PaperSize paper;
        PageOrientation orientation;
        QSizeF size; // points
    };
    const SetUp setUps[] = {
        {PaperSize::A4, PageOrientation::Portrait, {595.28, 841.89}},
        {PaperSize::A4, PageOrientation::Landscape, {841.89, 595.28}},
        {PaperSize::A3, PageOrientation::Portrait, {841.89, 1190.55}},
        {PaperSize::A3, PageOrientation::Landscape, {1190.55, 841.89}},
    };
    int n = 0;
    for (const SetUp& s : setUps) {
        SCOPED_TRACE(n);
        const QString pdf = file(QStringLiteral("origin%1.pdf").arg(n++));
        auto device = PdfPrintDevice(pdf, 600);
        ASSERT_GT(device->printer().pageLayout().margins(QPageLayout::Point).left(), 0) << "Qt's default margins";
        device->setPaper(s.paper);
        device->setOrientation(s.orientation);
        ASSERT_TRUE(device->beginPage());
        device->selectObject(device->createFont(sansSerif(-83)));
        ASSERT_TRUE(device->textOut(0, 0, QStringLiteral("Origin"), 6));
        ASSERT_TRUE(device->endDocument()) << device->errorString().toStdString();
        const PdfPage page = onePage(pdf);
        EXPECT_NEAR(page.size.width(), s.size.width(), kTolerance);
        EXPECT_NEAR(page.size.height(), s.size.height(), kTolerance);
        const auto word = FindPdfWord(page, QStringLiteral("Origin"));
        ASSERT_TRUE(word);
        EXPECT_NEAR(word->box.left(), 0, kTolerance);
        EXPECT_NEAR(word->box.top(), 0, kTolerance);
    }
}

// On a printer that cannot print to the paper's edge the origin is the
// corner of what it can print. Qt reports a CUPS queue's least margins for
// the upright sheet whatever the orientation (the stand-in does the same);
// a landscape page's are those turned as the queue's driver turns the page:
// Plus90 puts the page's left edge on the sheet's bottom edge and its top
// edge on the sheet's left, Minus90 its left edge on the sheet's top and its
// top edge on the sheet's right. The origin and the printable area follow
// for every page set-up, also when the printer held wider margins before.
TEST_F(QtPrintDeviceTest, LeastMarginsAreTheUprightSheetsTurnedByTheLandscapeRule)
{
    struct Case {
        PageOrientation orientation;
        LandscapeRule rule;
        QMarginsF upright;  // left, top, right, bottom of the sheet, points
        QPointF origin;     // the printable corner on the page, points
        QSizeF area;        // the printable area, points
    };
    constexpr double w = 595.28, h = 841.89; // A4
    const QMarginsF a(18, 30, 12, 24);       // a queue's PPD: left 18, bottom 24, right 12, top 30
    const QMarginsF b(5, 40, 60, 10);
    const Case cases[] = {
        {PageOrientation::Portrait, LandscapeRule::Plus90, a, {18, 30}, {w - 30, h - 54}},
        {PageOrientation::Portrait, LandscapeRule::Minus90, a, {18, 30}, {w - 30, h - 54}},
        {PageOrientation::Landscape, LandscapeRule::Plus90, a, {24, 18}, {h - 54, w - 30}},
        {PageOrientation::Landscape, LandscapeRule::Minus90, a, {30, 12}, {h - 54, w - 30}},
        {PageOrientation::Portrait, LandscapeRule::Plus90, b, {5, 40}, {w - 65, h - 50}},
        {PageOrientation::Portrait, LandscapeRule::Minus90, b, {5, 40}, {w - 65, h - 50}},
        {PageOrientation::Landscape, LandscapeRule::Plus90, b, {10, 5}, {h - 50, w - 65}},
        {PageOrientation::Landscape, LandscapeRule::Minus90, b, {40, 60}, {h - 50, w - 65}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const QString pdf = file(QStringLiteral("margins%1.pdf").arg(n++));
        auto device = QueueStandInDevice(pdf, 600, c.upright, c.rule);
        QPrinter& printer = device->printer();
        printer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
        device->setPaper(PaperSize::A4);
        device->setOrientation(c.orientation);
        ASSERT_EQ(printer.pageLayout().minimumMargins(), c.upright) << "the stand-in reports the upright sheet's";

        const QRect area = device->printableArea();
        EXPECT_EQ(area.topLeft(), QPoint(0, 0));
        EXPECT_NEAR(DeviceToPoints(area.width(), 600), c.area.width(), kTolerance);
        EXPECT_NEAR(DeviceToPoints(area.height(), 600), c.area.height(), kTolerance);

        ASSERT_TRUE(device->beginPage());
        device->selectObject(device->createFont(sansSerif(-83)));
        ASSERT_TRUE(device->textOut(0, 0, QStringLiteral("Origin"), 6));
        // The far corner: a text whose cell ends there.
        const QSizeF end = device->textExtent(sansSerif(-83), QStringLiteral("End"), 3);
        ASSERT_TRUE(device->textOut(area.width() - int(std::ceil(end.width())),
                                    area.height() - int(std::ceil(end.height())), QStringLiteral("End"), 3));
        ASSERT_TRUE(device->endDocument()) << device->errorString().toStdString();
        const PdfPage page = onePage(pdf);
        const auto origin = FindPdfWord(page, QStringLiteral("Origin"));
        ASSERT_TRUE(origin);
        EXPECT_NEAR(origin->box.left(), c.origin.x(), kTolerance);
        EXPECT_NEAR(origin->box.top(), c.origin.y(), kTolerance);
        const auto far = FindPdfWord(page, QStringLiteral("End"));
        ASSERT_TRUE(far);
        EXPECT_NEAR(far->box.right(), c.origin.x() + c.area.width(), 2 * kTolerance);
        EXPECT_NEAR(far->box.bottom(), c.origin.y() + c.area.height(), 2 * kTolerance);
    }
}

TEST_F(QtPrintDeviceTest, AbortLeavesNothingAtThePrinter)
{
    const QString pdf = file(QStringLiteral("aborted.pdf"));
    auto device = PdfPrintDevice(pdf, 600);
    ASSERT_TRUE(device->beginPage());
    device->selectObject(device->createFont(sansSerif(-83)));
    ASSERT_TRUE(device->textOut(600, 600, QStringLiteral("作废"), 4));
    device->abort();
    EXPECT_FALSE(device->textOut(600, 600, QStringLiteral("X"), 1));
    EXPECT_FALSE(device->endDocument());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(QtPrintDeviceTest, FailureToStartIsReported)
{
    auto device = PdfPrintDevice(file(QStringLiteral("no/such/folder/x.pdf")), 600);
    ASSERT_TRUE(device->beginPage());
    device->textOut(0, 0, QStringLiteral("X"), 1);
    EXPECT_FALSE(device->endDocument());
    EXPECT_FALSE(device->errorString().isEmpty());
}

TEST_F(QtPrintDeviceTest, FontsAreSelectedAndReleasedTheGdiWay)
{
    auto device = PdfPrintDevice(file(QStringLiteral("fonts.pdf")), 600);
    const FontHandle a = device->createFont(sansSerif(-83));
    const FontHandle b = device->createFont(sansSerif(-83, 700));
    const FontHandle stock = device->selectObject(a);
    ASSERT_NE(stock, 0);
    EXPECT_FALSE(device->deleteObject(a));
    EXPECT_EQ(device->selectObject(b), a);
    EXPECT_TRUE(device->deleteObject(a));
    EXPECT_EQ(device->selectObject(a), 0);
    EXPECT_EQ(device->selectObject(stock), b);
    EXPECT_TRUE(device->deleteObject(b));
    EXPECT_FALSE(device->deleteObject(stock));
}

TEST_F(QtPrintDeviceTest, SansSerifIsDrawnInTheConfiguredFamily)
{
    const QString pdf = file(QStringLiteral("faces.pdf"));
    auto device = PdfPrintDevice(pdf, 600);
    EXPECT_EQ(QFontInfo(device->qtFont(sansSerif(-83))).family(), Settings::PrintFontFamily());
    EXPECT_EQ(QFontInfo(device->qtFont(sansSerif(-83))).pixelSize(), 83);
    EXPECT_TRUE(QFontInfo(device->qtFont(sansSerif(-83, 700))).bold());
    EXPECT_FALSE(QFontInfo(device->qtFont(sansSerif(-83, 0))).bold());

    ASSERT_TRUE(device->beginPage());
    device->selectObject(device->createFont(sansSerif(-83)));
    device->textOut(600, 600, QStringLiteral("常规"), 4);
    device->selectObject(device->createFont(sansSerif(-83, 700)));
    device->textOut(600, 1200, QStringLiteral("加粗"), 4);
    ASSERT_TRUE(device->endDocument());
    const QString fonts = pdfFonts(pdf);
    EXPECT_TRUE(fonts.contains(QStringLiteral("NotoSansCJKsc-Regular"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("NotoSansCJKsc-Bold"))) << fonts.toStdString();
}

// A positive height (a font size column holding a negative value) asks for
// the cell height, ascent + descent, as in GDI.
TEST_F(QtPrintDeviceTest, PositiveHeightAsksForTheCellHeight)
{
    auto device = PdfPrintDevice(file(QStringLiteral("cells.pdf")), 600);
    for (const int height : {100, 1000, 10000}) {
        SCOPED_TRACE(height);
        const QFont font = device->qtFont(sansSerif(height));
        const QFontMetricsF metrics(font, &device->printer());
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 0.02 * height);
    }
}

TEST_F(QtPrintDeviceTest, FamilyComesFromTheSetting)
{
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("lib")));
    QFile ini(program.filePath(QStringLiteral("lib/settings.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[print]\nfontFamily=Noto Serif CJK SC\n");
    ini.close();
    Settings::SetProgramDir(program.path());
    auto device = PdfPrintDevice(file(QStringLiteral("serif.pdf")), 600);
    const QString family = QFontInfo(device->qtFont(sansSerif(-83))).family();
    Settings::SetProgramDir(QString());
    EXPECT_EQ(family, QStringLiteral("Noto Serif CJK SC"));
}

// What the sheet-edge check measures is what the page then shows: the
// printable area of the page set up on a printer as the dialog hands it over
// (a PDF: the whole paper), and a text's cell, upright and turned about its
// anchor, as pdftotext reads its word's box back.
TEST_F(QtPrintDeviceTest, MeasuresATextsCellAsThePdfShowsIt)
{
    const QString pdf = file(QStringLiteral("measured.pdf"));
    auto device = PdfPrintDevice(pdf, 600);
    device->setPaper(PaperSize::A4);
    device->setOrientation(PageOrientation::Landscape);
    const QRect area = device->printableArea();
    const PrintFont upright = sansSerif(-83);
    const PrintFont turned = sansSerif(-100, 700, 1800);
    const QSizeF uprightCell = device->textExtent(upright, QStringLiteral("北京ABCD   "), 8);
    const QSizeF turnedCell = device->textExtent(turned, QStringLiteral("华联公司"), 8);
    const QSizeF cutCell = device->textExtent(upright, QStringLiteral("北京ABCD"), 3);
    EXPECT_EQ(cutCell.width(), device->textExtent(upright, QStringLiteral("北"), 2).width())
        << "the byte count's cut character is not measured";

    ASSERT_TRUE(device->beginPage());
    device->selectObject(device->createFont(upright));
    ASSERT_TRUE(device->textOut(1200, 600, QStringLiteral("北京ABCD   "), 8));
    device->selectObject(device->createFont(turned));
    ASSERT_TRUE(device->textOut(6000, 3600, QStringLiteral("华联公司"), 8));
    ASSERT_TRUE(device->endDocument()) << device->errorString().toStdString();

    const PdfPage page = onePage(pdf);
    EXPECT_NEAR(DeviceToPoints(area.width(), 600), page.size.width(), kTolerance);
    EXPECT_NEAR(DeviceToPoints(area.height(), 600), page.size.height(), kTolerance);
    EXPECT_EQ(area.topLeft(), QPoint(0, 0));

    const auto up = FindPdfWord(page, QStringLiteral("北京ABCD"));
    ASSERT_TRUE(up);
    const QRectF upMeasured(QPointF(1200, 600), uprightCell);
    const auto down = FindPdfWord(page, QStringLiteral("华联公司"));
    ASSERT_TRUE(down);
    const QRectF downMeasured(QPointF(6000 - turnedCell.width(), 3600 - turnedCell.height()), turnedCell);
    constexpr double kCell = 0.1; // points: the baseline sits a whole pixel below the top
    for (const auto& [word, measured] : {std::pair{*up, upMeasured}, std::pair{*down, downMeasured}}) {
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_NEAR(word.box.left(), measured.left() * 72 / 600, kCell);
        EXPECT_NEAR(word.box.top(), measured.top() * 72 / 600, kCell);
        EXPECT_NEAR(word.box.right(), measured.right() * 72 / 600, kCell);
        EXPECT_NEAR(word.box.bottom(), measured.bottom() * 72 / 600, kCell);
    }
}

// On a printer that cannot print to the paper's edge, the printable area is
// the paper less the printer's least margins, whatever margins it holds.
TEST_F(QtPrintDeviceTest, PrintableAreaIsThePaperLessTheLeastMargins)
{
    auto device = PdfPrintDevice(file(QStringLiteral("area.pdf")), 600);
    QPrinter& printer = device->printer();
    const QMarginsF least(18, 12, 14, 20); // points
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(36, 36, 36, 36),
                                      QPageLayout::Point, least));
    const QRect area = device->printableArea();
    EXPECT_EQ(area.topLeft(), QPoint(0, 0));
    EXPECT_NEAR(DeviceToPoints(area.width(), 600), 842 - 18 - 14, 0.2);
    EXPECT_NEAR(DeviceToPoints(area.height(), 600), 595 - 12 - 20, 0.2);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(36, 36, 36, 36)) << "asking sets nothing";
}

} // namespace
