// A filled voucher printed from the window through the real print device into
// a PDF at 600 dots per inch: the amount in words, the payee, the remitting
// bank and the year stand where the template puts them (read back with
// pdftotext -bbox), on the inverted path turned by 180 degrees about their
// anchors.
#include "TeleCredenceWindowFixture.h"

#include "bills/transfervoucher/TeleCredenceFactoryLayout.h"
#include "platform/print/PdfTextBoxes.h"
#include "platform/print/PrinterDialog.h"
#include "support/PdfPrinter.h"

#include <QLineF>
#include <QTemporaryDir>

namespace voucher_test {
namespace {

// 1/30 inch in points.
constexpr double kPointsPerUnit = 72.0 / 30.0;

struct PdfCase {
    const char* printerType;
    int factoryColumn; // of the printer-type table
    bool inverted;
    QSizeF page;       // points
};

void PrintTo(const PdfCase& c, std::ostream* os) { *os << (c.inverted ? "inverted" : "upright"); }

double Factory(const PdfCase& c, const QString& column)
{
    for (const TeleCredenceFactoryRow& row : TeleCredenceFactoryRows())
        if (row.column == column)
            return row.values[c.factoryColumn];
    ADD_FAILURE() << "no column " << column.toStdString();
    return 0;
}

class VoucherPrintPdf : public VoucherWindowTest, public ::testing::WithParamInterface<PdfCase> {
protected:
    ScriptedPrinterDialog printers;
};

TEST_P(VoucherPrintPdf, TheFilledVoucherStandsWhereTheTemplatePutsIt)
{
    const PdfCase c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("voucher.pdf"));

    open();
    Pick(combo("Com_Printer"), QString::fromUtf8(c.printerType));
    const QString payee = QStringLiteral("上海浦江机电设备有限公司");
    const QString bank = QStringLiteral("中国建设银行北京海淀支行");
    Type(combo("Cmb_CheckTakerFullName"), payee);
    Type(box("Txt_RemitterBank"), bank);
    Type(box("Txt_Money"), QStringLiteral("12.5"));
    dir.boxes.clear();

    printers.setNextAnswerOk(PdfPrintDevice(pdf, 600));
    Click(button("Img_Print"));
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});

    QString error;
    const QList<PdfPage> pages = ReadPdfWords(pdf, &error);
    ASSERT_EQ(pages.size(), 1) << error.toStdString();
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("信汇\\电汇凭证"));
    const PdfPage& page = pages.first();
    EXPECT_NEAR(page.size.width(), c.page.width(), 1.0);
    EXPECT_NEAR(page.size.height(), c.page.height(), 1.0);

    struct Expected { QString text; const char* left; const char* top; };
    const Expected expected[] = {
        {QStringLiteral("壹拾贰元伍角"), "人民币大写与左", "人民币大写与上"},
        {payee, "收款人全称与左", "收款人全称与上"},
        {bank, "汇出银行名称与左", "汇出银行名称与上"},
        {QStringLiteral("2008"), "年与左", "日期与上"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const QPointF anchor(Factory(c, e.left) * kPointsPerUnit, Factory(c, e.top) * kPointsPerUnit);
        // Upright the word's top-left corner lies at the anchor, turned its
        // bottom-right; of several equal words take the one nearest to it.
        auto corner = [&](const PdfWord& w) { return c.inverted ? w.box.bottomRight() : w.box.topLeft(); };
        std::optional<PdfWord> word;
        for (const PdfWord& w : page.words)
            if (w.text == e.text
                && (!word || QLineF(corner(w), anchor).length() < QLineF(corner(*word), anchor).length()))
                word = w;
        ASSERT_TRUE(word.has_value());
        EXPECT_NEAR(corner(*word).x(), anchor.x(), 1.0);
        EXPECT_NEAR(corner(*word).y(), anchor.y(), 1.0);
        if (c.inverted) {
            // Turned: the word runs to the left of its anchor, above it.
            EXPECT_LT(word->box.left(), anchor.x() - 10);
            EXPECT_LT(word->box.top(), anchor.y() - 5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VoucherPrintPdf,
    ::testing::Values(PdfCase{"激光打印机_纵向居中进纸", 2, false, QSizeF(841.89, 595.28)},  // A4 landscape
                      PdfCase{"喷墨打印机_纵向靠右进纸", 7, true, QSizeF(841.89, 595.28)})); // turned

} // namespace
} // namespace voucher_test
