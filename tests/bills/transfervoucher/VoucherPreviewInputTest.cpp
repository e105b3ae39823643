// The voucher's preview controls keep their own places, through the
// operator's own clicks and keys on the shown window: filled with the
// longest texts, a click at the centre of each preview control reaches that
// control and a key typed there lands in it alone, and what prints
// afterwards is what was typed, each text where it was typed. Every printed
// text is seen, the accounts under two-line names among them.
#include "VoucherLongestFill.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/transfervoucher/TeleCredenceAdjuster.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"
#include "data/ModulePubvar.h"
#include "support/PreviewInput.h"

namespace voucher_test {
namespace {

class VoucherPreviewInput : public VoucherLongestTest {
protected:
    VoucherPreviewInput() { ModulePubvar::CurrentUser = QStringLiteral("张会计"); }

    // The preview controls and the entries beneath the picture.
    static QStringList fields()
    {
        return PreviewsAndEntries(FrmTeleCredence::previewFieldControls(), LongestEntries());
    }
    QMap<QString, QStringList> printedLines()
    {
        return PrintedLinesByControl(
            TeleCredenceUprightPath(),
            [this](const QString& name) { return PreviewText(window->findChild<QWidget*>(name)); }, numberOf());
    }

    ScriptedPrinterDialog printers;
};

TEST_F(VoucherPreviewInput, EachPreviewTakesItsOwnClicksAndKeysAndThePrintHoldsWhatWasTyped)
{
    openFilled();
    const QMap<QString, QStringList> typed = printedLines();
    const QMap<QString, QString> filled = FieldTexts(*window, fields());

    ExpectEachPreviewTakesItsOwnInput(*window, FrmTeleCredence::previewFieldControls(), fields(),
                                      TeleCredenceAdjusterConfig());
    EXPECT_EQ(printedLines(), typed);

    const QStringList texts = PrintThroughWindow(*window, dir.boxes, kBoxTitle, printers);
    const QVariantMap row = OnlyRow(dir.db(), QStringLiteral("TelCredenceInfo"));
    ExpectPrintedAsFilled(texts, typed, row, filled,
                          {{"汇款人全称", "Txt_RemitterFullName"},
                           {"汇款人帐号", "Lbl_RemitterAccount"},
                           {"汇出行名称", "Txt_RemitterBank"},
                           {"收款人全称", "Txt_PayeeFullName"},
                           {"收款人帐号", "Lbl_PayeeAccount"},
                           {"汇入行名称", "Txt_CheckTakerBank"},
                           {"用途", "Lbl_Purpose"}});
    EXPECT_EQ(row["金额"], QVariant(1234567.89));
}

TEST_F(VoucherPreviewInput, EveryPrintedTextIsSeen)
{
    openFilled();
    ExpectEveryPrintedTextSeen(*window, FrmTeleCredence::previewFieldControls());
}

} // namespace
} // namespace voucher_test
