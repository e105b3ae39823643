// The template panel of the cheque window: create, renumber and delete through
// its buttons, with their questions and messages.
#include "ChequeWindowFixture.h"

namespace cheque_test {
namespace {

class TemplatePanelTest : public ChequeWindowTest {
protected:
    // Opens the window, opens the template panel, and clears the recorded messages so each test
    // sees only its own.
    void openPanel()
    {
        open();
        Click(button("Cmd_newCheck"));
        dir.boxes.clear();
    }
    // Fills the four panel fields. With the default start "00000000" and used count "0", the check
    // code is 00000000.
    void fillPanel(const QString& bank, const QString& type, const QString& start = QStringLiteral("00000000"),
                   const QString& used = QStringLiteral("0"))
    {
        // Each field is erased before typing because Type appends to the current text, as the
        // payee wrap test shows.
        Erase(box("Txt_NewCheck"));
        Type(box("Txt_NewCheck"), bank);
        Erase(combo("Cmb_NewCheck"));
        Type(combo("Cmb_NewCheck"), type);
        Erase(box("Txt_StartNO"));
        Type(box("Txt_StartNO"), start);
        Erase(box("Txt_Page"));
        Type(box("Txt_Page"), used);
        // Messages raised while typing, such as a used count that is not a number, are cleared so
        // they do not count against the save.
        dir.boxes.clear();
    }
    int rowCount() { return dir.db().query("SELECT count(*) FROM checkformat").first().value(0).toInt(); }
};

TEST_F(TemplatePanelTest, OpeningShowsThePanelOverThePrinterFrameFilledFromTheTemplateInUse)
{
    openPanel();
    auto* panel = window->control<VbFrame>("Frame_NewCheck");
    EXPECT_TRUE(panel->isVisible());
    // The panel takes the printer frame's exact geometry, and that frame is hidden while the panel
    // shows.
    EXPECT_EQ(panel->geometry(), window->control<VbFrame>("Frame_Print")->geometry());
    // The covered printer-type list cannot take the keyboard meanwhile.
    EXPECT_FALSE(window->control<VbFrame>("Frame_Print")->isVisible());
    EXPECT_FALSE(combo("Com_Printer")->isVisible());
    // The bank box and the type combo hold the two halves of the mother key, split at '*'.
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("中国建设银行"));
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("现金支票"));
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("00000000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("0"));

    // Cmd_NewAdd empties the bank box, keeps the cheque type and leaves the panel open.
    Click(button("Cmd_NewAdd"));
    EXPECT_EQ(box("Txt_NewCheck")->text(), QString());
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("现金支票"));
    EXPECT_TRUE(panel->isVisible());

    Click(button("Cmd_NewClose"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(window->control<VbFrame>("Frame_Print")->isVisible());
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

TEST_F(TemplatePanelTest, SavingTheTemplateInUseAsksAndStoresTheNewNumbering)
{
    openPanel();
    Erase(box("Txt_Page"));
    // The key typed in the panel is the template in use, so the save asks before changing its
    // numbering rather than creating a row.
    Type(box("Txt_Page"), QStringLiteral("12"));
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("CmdSave"));
    // Only the question is shown; no success message follows it.
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    EXPECT_EQ(dir.boxes.shown().first().text, QStringLiteral("是否修改当前记录的起始编号和已用张数"));
    EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dir.boxes.shown().first().icon, MsgIcon::Question);
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(stored(kMother, "已用张数"), QStringLiteral("12"));
    // 00000000 + 12 = 00000012, and the row count stays 1.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000012"));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(TemplatePanelTest, CancellingTheNumberingQuestionChangesNothing)
{
    openPanel();
    Erase(box("Txt_StartNO"));
    // The blanks around the number are trimmed away when it is stored after OK.
    Type(box("Txt_StartNO"), QStringLiteral(" 55550000 "));
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("CmdSave"));
    EXPECT_EQ(stored(kMother, "支票起始编号"), QStringLiteral("00000000"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));

    // With OK the numbers are stored without their blanks.
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("CmdSave"));
    EXPECT_EQ(stored(kMother, "支票起始编号"), QStringLiteral("55550000"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("55550000"));
}

TEST_F(TemplatePanelTest, CreatingATemplateMakesItTheTemplateInUse)
{
    openPanel();
    // The template in use had another printer type; the new one starts from the default.
    Click(button("Cmd_NewClose"));
    // The inkjet centred type is picked first, so that the new template's default type can be seen
    // to ignore the type of the template in use.
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向居中进纸"));
    Click(button("Cmd_newCheck"));
    fillPanel(QStringLiteral("中国工商银行"), QStringLiteral("现金支票"), QStringLiteral("00100000"),
              QStringLiteral("3"));
    Click(button("CmdSave"));

    const QString key = QStringLiteral("中国工商银行*现金支票");
    EXPECT_EQ(dir.boxes.texts(), QStringList{key + QStringLiteral("保存成功！")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(currentKeys(), QStringList{key});
    // The list is not re-sorted after a save, so the new key follows the mother even though it
    // would sort before it at opening.
    EXPECT_EQ(listOf(combo("Cmb_CheckBank")), QStringList({kMother, key}));
    EXPECT_EQ(combo("Cmb_CheckBank")->text(), key);
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    // 00100000 + 3 = 00100003.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00100003"));
    EXPECT_EQ(stored(key, "打印机类型"), QStringLiteral("针式打印机_横向靠左进纸"));
    // 28.8 is the stored top offset for the additional information under the default printer type,
    // and the overall left offset is 0.
    EXPECT_EQ(stored(key, "附加信息与上"), QStringLiteral("28.8"));
    EXPECT_EQ(stored(key, "支票整体与左"), QStringLiteral("0"));
    // The panel stays open after a save.
    EXPECT_TRUE(window->control<VbFrame>("Frame_NewCheck")->isVisible());

    // The same bank with the other cheque type is a second template.
    fillPanel(QStringLiteral("中国工商银行"), QStringLiteral("转帐支票"));
    Click(button("CmdSave"));
    EXPECT_EQ(listOf(combo("Cmb_CheckBank")),
              QStringList({kMother, key, QStringLiteral("中国工商银行*转帐支票")}));
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("中国工商银行*转帐支票")});
}

TEST_F(TemplatePanelTest, CreationRefusesAnEmptyBankAndAnExistingKey)
{
    addTemplate(QStringLiteral("华夏银行*现金支票"), "0");
    openPanel();

    fillPanel(QString(), QStringLiteral("现金支票"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("支票所在银行不能为空，请重输！")});

    // Blanks only count as empty: no key " *现金支票" is made.
    fillPanel(QStringLiteral("   "), QStringLiteral("现金支票"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("支票所在银行不能为空，请重输！")});

    // A bank typed with a blank before it is the existing key.
    fillPanel(QStringLiteral(" 华夏银行"), QStringLiteral("现金支票"));
    // Focus is moved to the start-number box, so that finding it in the bank box afterwards shows
    // the refusal put it there.
    box("Txt_StartNO")->setFocusToBox();
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("支票所在银行和类型已存在，请重输！")});
    EXPECT_TRUE(box("Txt_NewCheck")->hasFocusInBox());
    // The two rows are the mother and the added template; the refused key adds none and leaves the
    // mark where it was.
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(currentKeys(), QStringList{kMother});
}

TEST_F(TemplatePanelTest, APartOfAnExistingKeyIsANewTemplate)
{
    openPanel();
    // This bank name is contained in the mother's bank name, but keys are compared whole, so it
    // makes a new template.
    fillPanel(QStringLiteral("建设银行"), QStringLiteral("现金支票"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("建设银行*现金支票保存成功！")});
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("建设银行*现金支票")});
}

TEST_F(TemplatePanelTest, DeletingAsksThenMakesTheFirstRowOfTheTableTheTemplateInUse)
{
    addTemplate(QStringLiteral("招商银行*现金支票"), "0");
    addTemplate(QStringLiteral("光大银行*转帐支票"), "0", QStringLiteral("激光打印机_纵向居中进纸"));
    open();
    Pick(combo("Cmb_CheckBank"), QStringLiteral("光大银行*转帐支票"));
    Click(button("Cmd_newCheck"));
    dir.boxes.clear();

    // Answering Cancel deletes nothing and leaves the mark on the template that was picked.
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否删除记录？")});
    EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dir.boxes.shown().first().icon, MsgIcon::Question);
    EXPECT_EQ(allKeys().size(), 3);
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("光大银行*转帐支票")});

    dir.boxes.clear();
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(),
              QStringList({QStringLiteral("是否删除记录？"), QStringLiteral("光大银行*转帐支票删除成功！")}));
    EXPECT_EQ(allKeys(), QStringList({kMother, QStringLiteral("招商银行*现金支票")}));
    // The first row of the table, not the neighbour in the list.
    EXPECT_EQ(currentKeys(), QStringList{kMother});
    EXPECT_EQ(combo("Cmb_CheckBank")->text(), kMother);
    EXPECT_EQ(listOf(combo("Cmb_CheckBank")), QStringList({kMother, QStringLiteral("招商银行*现金支票")}));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
    // The panel is refilled from the mother key and stays open.
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("中国建设银行"));
    EXPECT_TRUE(window->control<VbFrame>("Frame_NewCheck")->isVisible());

    // The deleted key can be made again.
    fillPanel(QStringLiteral("光大银行"), QStringLiteral("转帐支票"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("光大银行*转帐支票保存成功！")});
}

TEST_F(TemplatePanelTest, TheMotherTemplateIsNeverDeleted)
{
    openPanel();
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("Cmd_Del"));
    // The question is asked first, and the mother is refused only after OK.
    EXPECT_EQ(dir.boxes.texts(),
              QStringList({QStringLiteral("是否删除记录？"), QStringLiteral("中国建设银行*现金支票作为母票不能删！")}));
    EXPECT_EQ(allKeys(), QStringList{kMother});
    EXPECT_EQ(currentKeys(), QStringList{kMother});
}

TEST_F(TemplatePanelTest, AUsedCountThatIsNotANumberIsReportedWhileTypedButStored)
{
    openPanel();
    Erase(box("Txt_Page"));
    dir.boxes.clear();
    Type(box("Txt_Page"), QStringLiteral("1a"));
    // A used count that is not a number gets the same message as a bad year. The text and the
    // focus stay in the box.
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入的年份必须是数据型数据，请重输!")});
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("1a"));
    EXPECT_TRUE(box("Txt_Page")->hasFocusInBox());

    dir.boxes.clear();
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("CmdSave"));
    EXPECT_EQ(stored(kMother, "已用张数"), QStringLiteral("1a"));
    // The save still stores "1a", and the check code shows it over the last characters of the
    // eight-digit start: 0000001a.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("0000001a"));
}

} // namespace
} // namespace cheque_test
