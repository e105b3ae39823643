// The slip's preview shows every line the paper gets: with the factory
// template in use (the variant 通用二, both copies printed) and the longest
// text each entry box's print lines take (two full lines where a field
// wraps), every preview control shows exactly the lines its field prints,
// each whole; every caption, button and list item shows whole too.
#include "SlipWindowFixture.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/depositslip/DepositSlipPrintPaths.h"
#include "support/PreviewChecks.h"

namespace slip_test {
namespace {

const QList<LongestEntry>& LongestEntries()
{
    static const QList<LongestEntry> entries = {
        {"Txt_Year", "2024"},
        {"Txt_Month", "12"},
        {"Txt_Day", "31"},
        {"Cmb_RemitterFullName", "中铁建设集团有限公司深圳前海国际金融中心总项目部", "右联出票人全称每行字数"},
        {"Cmb_RemitterAccount", "4420 1580 0000 5252 8899"},
        {"Txt_RemitterBank", "中国农业银行股份有限公司深圳市前海蛇口自由贸易试验区支行", "右联出票人开户银行每行字数"},
        {"Cmb_CheckTakerFullName", "深圳市前海微众创新科技股份有限公司华南运营管理部", "右联收款人全称每行字数"},
        {"Cmb_CheckTakerAccount", "7559 0231 6610 8800 1234"},
        {"Txt_CheckTakerBank", "招商银行股份有限公司深圳分行前海自贸片区支行", "右联收款人开户银行每行字数"},
        {"Cmb_BillClass", "银行承兑汇票"},
        {"Txt_Sheet", "12"},
        {"Txt_CheckCode", "0041530027"},
        {"Txt_Backup", "二〇二四年第一季度设备采购及安装调试费用"},
        // 18 characters of words, the most the box lets an operator type.
        {"Txt_Money", "1234567.89"},
    };
    return entries;
}

using SlipPreviewLines = SlipWindowTest;

TEST_F(SlipPreviewLines, EveryPreviewShowsEveryPrintedLineWholeAndNothingIsClipped)
{
    // The lists hold the longest name, account, bank and bill kind too.
    addPayee(LongestEntries().at(3).text, LongestEntries().at(4).text, LongestEntries().at(5).text);
    dir.db().execute("INSERT INTO BillClass (票据种类) VALUES (?)", {LongestEntries().at(9).text});
    open();
    Click(button("Cmd_Common1")); // 通用二: the left copy shows and prints
    auto number = [this](const QString& column) { return TemplateNumber(current(column)); };
    TypeLongestEntries(*window, LongestEntries(), number);
    ASSERT_EQ(box("Lbl_Money")->text(), QStringLiteral("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角\r\n玖分"));
    ASSERT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();

    const QMap<QString, QStringList> printed = PrintedLinesByControl(
        DepositSlipUprightPath(), [this](const QString& name) { return PreviewText(widget(name)); }, number);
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
