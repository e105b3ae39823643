// The cheque's preview shows every line the paper gets: with the factory
// template in use and the longest text each entry box's print lines take (two
// full lines where a field wraps), every preview control shows exactly the
// lines its field prints, each whole; every caption, button and list item
// shows whole too.
#include "ChequeWindowFixture.h"

#include "bills/cheque/ChequePrintPaths.h"
#include "bills/common/AdjusterPreview.h"
#include "bills/common/PostInput.h"
#include "bills/common/TemplateEngine.h"
#include "support/PreviewChecks.h"

namespace cheque_test {
namespace {

const QList<LongestEntry>& LongestEntries()
{
    static const QList<LongestEntry> entries = {
        // The counterfoil's lines warn beyond 12 characters, its purpose beyond 9.
        {"Txt_AppendInfo", "合同号HT2024031"},
        {"Txt_AppendInfo1", "二〇二四年三月材料采购款"},
        {"Txt_AppendInfo2", "经办人张伟，财务审核李娜"},
        {"Txt_Year", "2024", "", true},
        {"Txt_Month", "12", "", true},
        {"Txt_Day", "31", "", true},
        {"Cmb_Payee", "中铁建设集团有限公司深圳前海国际金融中心总项目部", "存根收款人每行字数"},
        {"Cmb_Purpose", "第一季度设备采购款"},
        {"Cmb_BankName", "中国建设银行股份有限公司深圳市分行前海自贸区支行", "票面付款行名称每行字数"},
        {"Cmb_Remitter", "4420 1580 0000 5252 8899"},
        // 18 characters of words, the most the box lets an operator type.
        {"Txt_Money", "1234567.89"},
        {"Txt_Psd", "3719 2846 5501 7733"},
    };
    return entries;
}

using ChequePreviewLines = ChequeWindowTest;

TEST_F(ChequePreviewLines, EveryPreviewShowsEveryPrintedLineWholeAndNothingIsClipped)
{
    // The lists hold the longest payee, bank and account too.
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)",
                     {LongestEntries().at(6).text, LongestEntries().at(9).text, LongestEntries().at(8).text});
    open();
    auto number = [this](const QString& column) {
        return TemplateNumber(window->templates().Value(column).value_or(QVariant()));
    };
    TypeLongestEntries(*window, LongestEntries(), number);
    ASSERT_EQ(label("Lbl_Money")->caption(), QStringLiteral("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"));
    ASSERT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();

    const QMap<QString, QStringList> printed = PrintedLinesByControl(
        UprightPrintPath(), [this](const QString& name) { return PreviewText(window->findChild<QWidget*>(name)); },
        number);
    for (const char* twoLines : {"Txt_Payee", "Lbl_BankName"})
        EXPECT_EQ(printed.value(QString::fromLatin1(twoLines)).size(), 2) << twoLines;
    ExpectPreviewShowsPrintedLines(*window, printed);
    EXPECT_TRUE(window->findChild<QWidget*>("Pic_Check")->rect().contains(window->postInputMoney()->geometry()));

    ExpectEveryCaptionAndListWhole(*window, FrmCheck::previewFieldControls(), {"Cmb_Position", "Com_Printer"},
                                   {"Cmb_NewCheck"});
}

} // namespace
} // namespace cheque_test
