// The voucher's preview shows every line the paper gets: with the factory
// template in use and the longest text each entry box's print lines take (two
// full lines where a field wraps), every preview control shows exactly the
// lines its field prints, each whole; every caption, button and list item
// shows whole too.
#include "TeleCredenceWindowFixture.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"
#include "support/PreviewChecks.h"

namespace voucher_test {
namespace {

const QList<LongestEntry>& LongestEntries()
{
    static const QList<LongestEntry> entries = {
        {"Cmb_RemitterFullName", "中国建筑第八工程局有限公司深圳前海国际金融中心项目部机电设备安装分包结算组财务室",
         "汇款人全称每行字数"},
        {"Cmb_RemitterAccount", "4420 1580 0000 5252 8899"},
        {"Txt_Province", "黑龙江"},
        {"Txt_City", "恩施土家族苗族自治州利川市谋道镇", "汇出地点县每行字数"},
        {"Txt_RemitterBank", "中国工商银行股份有限公司北京市分行朝阳区建国门外大街国际贸易中心支行对公营业部室",
         "汇出银行名称每行字数"},
        {"Cmb_CheckTakerFullName", "深圳市前海微众创新科技股份有限公司华南运营管理中心第二结算部财务组资金管理第一室",
         "收款人全称每行字数"},
        {"Cmb_CheckTakerAccount", "7559 0231 6610 8800 1234"},
        {"Txt_ProvinceIn", "黑龙江"},
        // A place's name never fills two lines of 20: the longest one there is.
        {"Txt_CityIn", "恩施土家族苗族自治州利川市谋道镇"},
        {"Txt_CheckTakerBank", "招商银行股份有限公司深圳分行前海蛇口自由贸易试验区支行营业部对公业务结算中心二室",
         "汇入银行名称每行字数"},
        {"Cmb_Purpose", "二〇二四年第一季度设备采购及安装调试费用"},
        // 18 characters of words, the most the box lets an operator type.
        {"Txt_Money", "1234567.89"},
        {"Txt_Psd", "5521 0937 4410 8826"},
    };
    return entries;
}

using VoucherPreviewLines = VoucherWindowTest;

TEST_F(VoucherPreviewLines, EveryPreviewShowsEveryPrintedLineWholeAndNothingIsClipped)
{
    // The lists hold the longest names and purposes too.
    addPayee(LongestEntries().at(0).text, LongestEntries().at(1).text, LongestEntries().at(4).text);
    dir.db().execute("INSERT INTO purpose (用途) VALUES (?)", {LongestEntries().at(10).text});
    open();
    // The date in capitals, its longest form.
    picker()->setValue(QDate(2024, 12, 31));
    Click(check("ChK_Lower"));
    ASSERT_EQ(label("Lbl_Month")->caption(), QStringLiteral("壹拾贰"));
    Click(check("Chk_General"));
    Click(check("Chk_Urgency"));
    auto number = [this](const QString& column) {
        return TemplateNumber(window->templates().Value(column).value_or(QVariant()));
    };
    TypeLongestEntries(*window, LongestEntries(), number);
    ASSERT_EQ(box("Lbl_Money")->text(), QStringLiteral("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"));
    ASSERT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();

    const QMap<QString, QStringList> printed = PrintedLinesByControl(
        TeleCredenceUprightPath(), [this](const QString& name) { return PreviewText(window->findChild<QWidget*>(name)); },
        number);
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
