// A filled slip in the variant 通用二 printed from the window through the real
// print device into a PDF at 600 dots per inch: the drawer's name, the amount
// in capitals and the bill number stand where the template puts them (read
// back with pdftotext -bbox), on the inverted path turned by 180 degrees
// about their anchors; both copies on the dot-matrix type fed sideways take
// an A3 sheet.
#include "SlipWindowFixture.h"

#include "platform/print/PdfTextBoxes.h"
#include "platform/print/PrinterDialog.h"
#include "support/PdfPrinter.h"

#include <QLineF>
#include <QTemporaryDir>

namespace slip_test {
namespace {

// 1/30 inch in points.
constexpr double kPointsPerUnit = 72.0 / 30.0;

struct PdfCase {
    const char* printerType;
    bool inverted;
    QSizeF page; // points
};

void PrintTo(const PdfCase& c, std::ostream* os)
{
    *os << (c.inverted ? "inverted" : "upright") << (c.page.height() > c.page.width() ? "_portrait" : "");
}

class SlipPrintPdf : public SlipWindowTest, public ::testing::WithParamInterface<PdfCase> {
protected:
    ScriptedPrinterDialog printers;
};

TEST_P(SlipPrintPdf, TheFilledSlipStandsWhereTheTemplatePutsIt)
{
    const PdfCase c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("slip.pdf"));

    const QString type = QString::fromUtf8(c.printerType);
    open();
    // The type's factory layout, no whole offset; the list leaves out the
    // dot-matrix type the new template already holds.
    if (combo("Com_Printer")->findText(type) >= 0)
        Pick(combo("Com_Printer"), type);
    ASSERT_EQ(current("打印机类型").toString(), type);
    Click(button("Cmd_Common1"));
    const QString drawer = QStringLiteral("北京华联建筑工程有限公司");
    Type(combo("Cmb_RemitterFullName"), drawer);
    Type(box("Txt_Money"), QStringLiteral("1234.5"));
    dir.boxes.clear();

    printers.setNextAnswerOk(PdfPrintDevice(pdf, 600));
    Click(button("Img_Print"));
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});

    QString error;
    const QList<PdfPage> pages = ReadPdfWords(pdf, &error);
    ASSERT_EQ(pages.size(), 1) << error.toStdString();
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("进帐单")); // the print job's name
    const PdfPage& page = pages.first();
    EXPECT_NEAR(page.size.width(), c.page.width(), 1.0);
    EXPECT_NEAR(page.size.height(), c.page.height(), 1.0);

    auto column = [&](const char* name) { return current(QString::fromUtf8(name)).toDouble(); };
    struct Expected {
        QString text;
        double left;
        double top;
    };
    const Expected expected[] = {
        {drawer, column("右联出票人全称与左"), column("右联出票人全称与上")},
        {drawer, column("左联出票人全称与左"), column("左联出票人全称与上")},
        {QStringLiteral("壹仟贰佰叁拾肆元伍角"), column("右联人民币大写与左"), column("右联人民币大写与上")},
        {QStringLiteral("00000000"), column("右联票据号码与左"), column("右联票据号码与上")},
        {QStringLiteral("00000000"), column("左联票据号码与左"), column("左联票据号码与上")},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE((e.text + QStringLiteral(" at %1, %2").arg(e.left).arg(e.top)).toStdString());
        const QPointF anchor(e.left * kPointsPerUnit, e.top * kPointsPerUnit);
        // Upright the word's top-left corner lies at the anchor, turned its
        // bottom-right; of several equal words take the one nearest to it.
        auto corner = [&](const PdfWord& w) { return c.inverted ? w.box.bottomRight() : w.box.topLeft(); };
        std::optional<PdfWord> word;
        for (const PdfWord& w : page.words)
            if (w.text == e.text
                && (!word || QLineF(corner(w), anchor).length() < QLineF(corner(*word), anchor).length()))
                word = w;
        ASSERT_TRUE(word.has_value());
        if (!c.inverted) {
            EXPECT_NEAR(word->box.left(), anchor.x(), 1.0);
            EXPECT_NEAR(word->box.top(), anchor.y(), 1.0);
        } else {
            // Turned: the word runs to the left of its anchor, in the band above it.
            EXPECT_NEAR(word->box.right(), anchor.x(), 1.0);
            EXPECT_NEAR(word->box.bottom(), anchor.y(), 1.0);
            EXPECT_LT(word->box.left(), anchor.x() - 10);
            EXPECT_LT(word->box.top(), anchor.y() - 5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SlipPrintPdf,
    ::testing::Values(PdfCase{"激光打印机_纵向靠左进纸", false, QSizeF(841.89, 595.28)},    // A4 landscape
                      PdfCase{"喷墨打印机_纵向居中进纸", true, QSizeF(841.89, 595.28)},     // A4 landscape
                      PdfCase{"针式打印机_横向靠左进纸", false, QSizeF(841.89, 1190.55)})); // A3 portrait

} // namespace
} // namespace slip_test
