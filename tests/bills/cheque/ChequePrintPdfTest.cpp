// A filled cheque printed from the window through the real print device into
// a PDF at 600 dots per inch: the amount in capitals, the payee and the dates
// stand where the template puts them (read back with pdftotext -bbox), on the
// inverted path turned by 180 degrees about their anchors.
#include "ChequeWindowFixture.h"

#include "bills/cheque/ChequePrintCommand.h"
#include "platform/print/PdfTextBoxes.h"
#include "platform/print/PrinterDialog.h"
#include "support/PdfPrinter.h"

#include <QLineF>
#include <QTemporaryDir>

namespace cheque_test {
namespace {

// 1/30 inch in points.
constexpr double kPointsPerUnit = 72.0 / 30.0;

struct PdfCase {
    const char* printerType;
    bool inverted;
    QSizeF page; // points
};

void PrintTo(const PdfCase& c, std::ostream* os) { *os << (c.inverted ? "inverted" : "upright"); }

class ChequePrintPdf : public ChequeWindowTest, public ::testing::WithParamInterface<PdfCase> {
protected:
    ScriptedPrinterDialog printers;
};

TEST_P(ChequePrintPdf, TheFilledChequeStandsWhereTheTemplatePutsIt)
{
    const PdfCase c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("cheque.pdf"));

    // The mother template's layout, no whole offset, on the case's printer;
    // inverted, the counterfoil's payee where the inverted types' own layout
    // puts it (at the mother's 23.6 from the left its turned text would run
    // off the sheet, and the print would be refused).
    dir.db().execute("UPDATE checkformat SET 打印机类型 = ?", {QString::fromUtf8(c.printerType)});
    if (c.inverted)
        dir.db().execute("UPDATE checkformat SET 存根收款人与左 = 232");
    open();
    ChequePrintCommand::Attach(*window);
    const QString payee = QStringLiteral("北京华联建筑工程有限公司");
    Type(combo("Cmb_Payee"), payee);
    Pick(combo("Cmb_Purpose"), QStringLiteral("货款"));
    Type(box("Txt_Money"), QStringLiteral("12.5"));
    dir.boxes.clear();

    printers.setNextAnswerOk(PdfPrintDevice(pdf, 600));
    Click(button("Img_Print"));
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});

    QString error;
    const QList<PdfPage> pages = ReadPdfWords(pdf, &error);
    ASSERT_EQ(pages.size(), 1) << error.toStdString();
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("支票")); // the print job's name
    const PdfPage& page = pages.first();
    EXPECT_NEAR(page.size.width(), c.page.width(), 1.0);
    EXPECT_NEAR(page.size.height(), c.page.height(), 1.0);

    // Each text and its template columns (left, top); the face month of 5
    // March 2024, 零叁, stands 3 units along the path from its column.
    const double along = c.inverted ? -3 : 3;
    struct Expected { QString text; double left; double top; };
    const Expected expected[] = {
        {QStringLiteral("壹拾贰元伍角整"), 93.6, 28},        // 票面大写金额
        {payee, 89.3, 19.3},                                  // 票面收款人
        {QStringLiteral("贰零贰肆"), 107, 13.5},             // 票面年
        {QStringLiteral("零叁"), 130 + along, 13.5},         // 票面月
        {QStringLiteral("零伍"), 148.8 + along, 13.5},       // 票面日
        {QStringLiteral("2024"), 24.8, 50},                   // 存根年
        {QStringLiteral("货款"), 83.6, 40},                   // 票面用途
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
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
            // Upright: the text runs right from its anchor and hangs below it.
            EXPECT_NEAR(word->box.left(), anchor.x(), 1.0);
            EXPECT_NEAR(word->box.top(), anchor.y(), 1.0);
        } else {
            // Turned: the text's own top-left corner is the anchor, so the
            // word runs to the left of it and occupies the band above it.
            EXPECT_NEAR(word->box.right(), anchor.x(), 1.0);
            EXPECT_NEAR(word->box.bottom(), anchor.y(), 1.0);
            EXPECT_LT(word->box.left(), anchor.x() - 10);
            EXPECT_LT(word->box.top(), anchor.y() - 5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ChequePrintPdf,
    ::testing::Values(PdfCase{"针式打印机_横向靠左进纸", false, QSizeF(841.89, 1190.55)},   // A3 portrait
                      PdfCase{"喷墨打印机_纵向居中进纸", true, QSizeF(841.89, 595.28)}));    // A4 landscape

} // namespace
} // namespace cheque_test
