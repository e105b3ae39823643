#pragma once
// The endorsement window on the factory template, shown, with the longest
// text each field prints in every entry (two full lines where a field
// wraps, a document number of 28 characters): the endorsee and the number
// picked from their lists, the rest typed; both dates printed.
#include "EndorsementWindowFixture.h"

#include "support/PreviewChecks.h"

namespace endorsement_test {

inline const QList<LongestEntry>& LongestEntries()
{
    static const QList<LongestEntry> entries = {
        {.box = "Cmb_RemitterFullName", .text = "北京城建集团有限责任公司第三工程总承包部", .picked = true},
        {"CmbIDName", "港澳居民居住证"},
        {.box = "Cmb_ID", .text = "E12345678AB11010519880712653", .picked = true},
        {"Txt_ID1", "110105198807126518"},
        {"Txt_Backup11", "委托收款合同号HT-2024-031"},
        {"Txt_Backup12", "转让给下一手背书人核对"},
        {"Txt_Backup13", "二〇二四年三月材料采购款"},
        {"Txt_Year1", "2024"},
        {"Txt_Month1", "12"},
        {"Txt_Day1", "31"},
        {"Txt_ID2", "110105198807126518"},
        {"Txt_Backup21", "委托收款合同号HT-2024-031"},
        {"Txt_Backup22", "转让给下一手背书人核对"},
        {"Txt_Backup23", "二〇二四年三月材料采购款"},
        {"Txt_Year2", "2024"},
        {"Txt_Month2", "12"},
        {"Txt_Day2", "31"},
        {"Txt_Auth", "北京市公安局朝阳分局出入境管理处签证一科", "发证机关每行字数"},
    };
    return entries;
}

class EndorsementLongestTest : public EndorsementWindowTest {
protected:
    TemplateNumberOf numberOf() { return TemplateNumbers(window->templates()); }

    // The lists hold the longest endorsee and number.
    void openFilled()
    {
        dir.db().execute("INSERT INTO payee (收款人全称, 身份证) VALUES (?, ?)",
                         {LongestEntries().at(0).text, LongestEntries().at(2).text});
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        TypeLongestEntries(*window, LongestEntries(), numberOf());
        if (check("ChK_LeftDate")->value() == 0)
            Click(check("ChK_LeftDate"));
        ASSERT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }
};

} // namespace endorsement_test
