#pragma once
// The voucher window on the factory template, shown, with the longest text
// each field prints in every entry (two full lines where a field wraps): the
// drawer and the purpose picked from their lists, the rest typed; the date
// in capitals at its longest, both marks 普通 and 加急 ticked.
#include "TeleCredenceWindowFixture.h"

#include "support/PreviewChecks.h"

namespace voucher_test {

inline const QList<LongestEntry>& LongestEntries()
{
    static const QList<LongestEntry> entries = {
        {.box = "Cmb_RemitterFullName",
         .text = "中国建筑第八工程局有限公司深圳前海国际金融中心项目部机电设备安装分包结算组财务室",
         .perLine = "汇款人全称每行字数",
         .picked = true},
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
        {.box = "Cmb_Purpose", .text = "二〇二四年第一季度设备采购及安装调试费用", .picked = true},
        // 18 characters of words, the most the box lets an operator type.
        {"Txt_Money", "1234567.89"},
        {"Txt_Psd", "5521 0937 4410 8826"},
    };
    return entries;
}

class VoucherLongestTest : public VoucherWindowTest {
protected:
    TemplateNumberOf numberOf() { return TemplateNumbers(window->templates()); }

    // The lists hold the longest drawer and purpose.
    void openFilled()
    {
        addPayee(LongestEntries().at(0).text, LongestEntries().at(1).text, LongestEntries().at(4).text);
        dir.db().execute("INSERT INTO purpose (用途) VALUES (?)", {LongestEntries().at(10).text});
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The date in capitals, its longest form.
        picker()->setValue(QDate(2024, 12, 31));
        Click(check("ChK_Lower"));
        ASSERT_EQ(label("Lbl_Month")->caption(), QStringLiteral("壹拾贰"));
        Click(check("Chk_General"));
        Click(check("Chk_Urgency"));
        TypeLongestEntries(*window, LongestEntries(), numberOf());
        ASSERT_EQ(box("Lbl_Money")->text(), QStringLiteral("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"));
        ASSERT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }
};

} // namespace voucher_test
