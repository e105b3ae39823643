#pragma once
// The deposit-slip window on the factory template in the variant 通用二 (both
// copies printed), shown, with the longest text each field prints in every
// entry (two full lines where a field wraps): the drawer and the bill kind
// picked from their lists, the rest typed.
#include "SlipWindowFixture.h"

#include "support/PreviewChecks.h"

namespace slip_test {

inline const QList<LongestEntry>& LongestEntries()
{
    static const QList<LongestEntry> entries = {
        {"Txt_Year", "2024"},
        {"Txt_Month", "12"},
        {"Txt_Day", "31"},
        {.box = "Cmb_RemitterFullName",
         .text = "中铁建设集团有限公司深圳前海国际金融中心总项目部",
         .perLine = "右联出票人全称每行字数",
         .picked = true},
        {"Cmb_RemitterAccount", "4420 1580 0000 5252 8899"},
        {"Txt_RemitterBank", "中国农业银行股份有限公司深圳市前海蛇口自由贸易试验区支行", "右联出票人开户银行每行字数"},
        {"Cmb_CheckTakerFullName", "深圳市前海微众创新科技股份有限公司华南运营管理部", "右联收款人全称每行字数"},
        {"Cmb_CheckTakerAccount", "7559 0231 6610 8800 1234"},
        {"Txt_CheckTakerBank", "招商银行股份有限公司深圳分行前海自贸片区支行", "右联收款人开户银行每行字数"},
        {.box = "Cmb_BillClass", .text = "银行承兑汇票", .picked = true},
        {"Txt_Sheet", "12"},
        {"Txt_CheckCode", "0041530027"},
        {"Txt_Backup", "二〇二四年第一季度设备采购及安装调试费用"},
        // 18 characters of words, the most the box lets an operator type.
        {"Txt_Money", "1234567.89"},
    };
    return entries;
}

class SlipLongestTest : public SlipWindowTest {
protected:
    TemplateNumberOf numberOf()
    {
        return [this](const QString& column) { return TemplateNumber(current(column)); };
    }

    // The lists hold the longest name, account, bank and bill kind.
    void openFilled()
    {
        addPayee(LongestEntries().at(3).text, LongestEntries().at(4).text, LongestEntries().at(5).text);
        dir.db().execute("INSERT INTO BillClass (票据种类) VALUES (?)", {LongestEntries().at(9).text});
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Click(button("Cmd_Common1")); // 通用二: the left copy shows and prints
        TypeLongestEntries(*window, LongestEntries(), numberOf());
        ASSERT_EQ(box("Lbl_Money")->text(), QStringLiteral("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角\r\n玖分"));
        ASSERT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }
};

} // namespace slip_test
