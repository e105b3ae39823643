// The slip's preview shows every line the paper gets: with the factory
// template in use (the variant 通用二, both copies printed) and the longest
// text each entry box's print lines take (two full lines where a field
// wraps), every preview control shows exactly the lines its field prints,
// each whole; every caption, button and list item shows whole too.
#include "SlipLongestFill.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/depositslip/DepositSlipPrintPaths.h"

namespace slip_test {
namespace {

using SlipPreviewLines = SlipLongestTest;

TEST_F(SlipPreviewLines, EveryPreviewShowsEveryPrintedLineWholeAndNothingIsClipped)
{
    openFilled();
    const QMap<QString, QStringList> printed = PrintedLinesByControl(
        DepositSlipUprightPath(), [this](const QString& name) { return PreviewText(widget(name)); }, numberOf());
    // Both copies' names, banks and the words print on two lines.
    for (const char* twoLines : {"Txt_RemitterFN", "Txt_RemitterB", "Txt_CheckTakerFN", "Txt_CheckTakerB",
                                 "Txt_RemitterFullName", "Txt_RemitterBank", "Txt_CheckTakerFullName",
                                 "Txt_CheckTakerBank", "Lbl_Money"})
        EXPECT_EQ(printed.value(QString::fromLatin1(twoLines)).size(), 2) << twoLines;
    ExpectPreviewShowsPrintedLines(*window, printed);

    // The digit boxes lie whole on the picture.
    for (PostInput* figures : {window->postInputM(), window->postInputMoney()})
        EXPECT_TRUE(window->picReckoning()->rect().contains(figures->geometry())) << figures->objectName().toStdString();

    ExpectEveryCaptionAndListWhole(*window, FrmReckoning::previewFieldControls(), {"Cmb_Position", "Com_Printer"});
}

// The examples the operators reported: a payee of 17 characters prints
// 深圳市前海微众创新科技股 and 份有限公司 below it, and the preview shows both;
// 123456.78 gives 16 characters of words, one whole line at 12 points bold.
TEST_F(SlipPreviewLines, AReportedPayeeAndAmountShowAsTheyPrint)
{
    open();
    Type(combo("Cmb_CheckTakerFullName"), QStringLiteral("深圳市前海微众创新科技股份有限公司"));
    Type(box("Txt_Money"), QStringLiteral("123456.78"));
    const ShownText payee = InspectShownText(box("Txt_CheckTakerFullName"));
    EXPECT_EQ(payee.texts(), (QStringList{QStringLiteral("深圳市前海微众创新科技股"), QStringLiteral("份有限公司")}));
    EXPECT_EQ(payee.cutLines(), QString());
    const ShownText words = InspectShownText(box("Lbl_Money"));
    EXPECT_EQ(words.texts(), QStringList{QStringLiteral("壹拾贰万叁仟肆佰伍拾陆元柒角捌分")});
    EXPECT_EQ(words.cutLines(), QString());
    EXPECT_TRUE(box("Lbl_Money")->font().bold());
    EXPECT_EQ(box("Lbl_Money")->fontSize(), 12.0f);
    // The words stand whole in the box's own rectangle.
    EXPECT_LE(words.lines.first().box.right(), box("Lbl_Money")->widthTwips() / 15.0);
}

} // namespace
} // namespace slip_test
