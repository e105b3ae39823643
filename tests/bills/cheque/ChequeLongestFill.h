#pragma once
// The cheque window on the factory template, shown, with the longest text
// each field prints in every entry (two full lines where a field wraps): the
// payee, the paying bank and the drawer's account picked from their lists,
// the rest typed; every print option that shows a text ticked.
#include "ChequeWindowFixture.h"

#include "support/PreviewChecks.h"

namespace cheque_test {

inline const QList<LongestEntry>& LongestEntries()
{
    static const QList<LongestEntry> entries = {
        // The counterfoil's lines warn beyond 12 characters, its purpose beyond 9.
        {"Txt_AppendInfo", "合同号HT2024031"},
        {"Txt_AppendInfo1", "二〇二四年三月材料采购款"},
        {"Txt_AppendInfo2", "经办人张伟，财务审核李娜"},
        {"Txt_Year", "2024", "", true},
        {"Txt_Month", "12", "", true},
        {"Txt_Day", "31", "", true},
        {.box = "Cmb_Payee",
         .text = "中铁建设集团有限公司深圳前海国际金融中心总项目部",
         .perLine = "存根收款人每行字数",
         .picked = true},
        {"Cmb_Purpose", "第一季度设备采购款"},
        {.box = "Cmb_BankName",
         .text = "中国建设银行股份有限公司深圳市分行前海自贸区支行",
         .perLine = "票面付款行名称每行字数",
         .picked = true},
        {.box = "Cmb_Remitter", .text = "4420 1580 0000 5252 8899", .picked = true},
        // 18 characters of words, the most the box lets an operator type.
        {"Txt_Money", "1234567.89"},
        {"Txt_Psd", "3719 2846 5501 7733"},
    };
    return entries;
}

class ChequeLongestTest : public ChequeWindowTest {
protected:
    TemplateNumberOf numberOf() { return TemplateNumbers(window->templates()); }

    // The lists hold the longest payee, bank and account.
    void openFilled()
    {
        dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)",
                         {LongestEntries().at(6).text, LongestEntries().at(9).text, LongestEntries().at(8).text});
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        TypeLongestEntries(*window, LongestEntries(), numberOf());
        for (const char* option : {"Chk_BankName", "Chk_Account"})
            Click(check(option));
        ASSERT_EQ(label("Lbl_Money")->caption(), QStringLiteral("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"));
        ASSERT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }
};

} // namespace cheque_test
