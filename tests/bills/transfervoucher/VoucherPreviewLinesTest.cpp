// The voucher's preview shows every line the paper gets: with the factory
// template in use and the longest text each entry box's print lines take (two
// full lines where a field wraps), every preview control shows exactly the
// lines its field prints, each whole; every caption, button and list item
// shows whole too.
#include "VoucherLongestFill.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"

namespace voucher_test {
namespace {

using VoucherPreviewLines = VoucherLongestTest;

TEST_F(VoucherPreviewLines, EveryPreviewShowsEveryPrintedLineWholeAndNothingIsClipped)
{
    openFilled();
    const QMap<QString, QStringList> printed = PrintedLinesByControl(
        TeleCredenceUprightPath(), [this](const QString& name) { return PreviewText(window->findChild<QWidget*>(name)); },
        numberOf());
    for (const char* twoLines : {"Txt_RemitterFullName", "Txt_City", "Txt_RemitterBank", "Txt_PayeeFullName",
                                 "Txt_CheckTakerBank"})
        EXPECT_EQ(printed.value(QString::fromLatin1(twoLines)).size(), 2) << twoLines;
    ExpectPreviewShowsPrintedLines(*window, printed);
    EXPECT_TRUE(window->findChild<QWidget*>("Pic_TelCredence")->rect().contains(window->postInputMoney()->geometry()));

    ExpectEveryCaptionAndListWhole(*window, FrmTeleCredence::previewFieldControls(), {"Cmb_Position", "Com_Printer"});
}

// A 19-character payee prints on one line and shows whole on one line; a
// double-click on a payee of 21 (the position adjuster re-splits it) leaves
// both of its lines in sight, the second one "司" alone.
TEST_F(VoucherPreviewLines, ALongPayeeShowsItsLinesAfterADoubleClickToo)
{
    open();
    const QString nineteen = QStringLiteral("深圳市前海微众创新科技股份有限公司华南");
    ASSERT_EQ(nineteen.size(), 19);
    Type(combo("Cmb_CheckTakerFullName"), nineteen);
    ShownText shown = InspectShownText(box("Txt_PayeeFullName"));
    EXPECT_EQ(shown.texts(), QStringList{nineteen});
    EXPECT_EQ(shown.cutLines(), QString());

    const QString twentyOne = QStringLiteral("深圳市前海微众创新科技股份有限公司华南公司");
    ASSERT_EQ(twentyOne.size(), 21);
    Erase(combo("Cmb_CheckTakerFullName"));
    Type(combo("Cmb_CheckTakerFullName"), twentyOne);
    DoubleClick(box("Txt_PayeeFullName")->editWidget());
    ASSERT_EQ(window->currentField(), QStringLiteral("收款人全称"));
    shown = InspectShownText(box("Txt_PayeeFullName"));
    EXPECT_EQ(shown.texts(), (QStringList{twentyOne.left(20), QStringLiteral("司")}));
    EXPECT_EQ(shown.cutLines(), QString());
}

} // namespace
} // namespace voucher_test
