// The deposit slip's template actions in the window: choosing a template from
// the list, the template panel (create, renumber, refusals), deleting, and
// the printer-type choice with its factory layout; their boxes and what they
// show in both copies.
#include "SlipWindowFixture.h"

#include "bills/depositslip/DepositSlipFactoryLayout.h"
#include "data/Schema.h"

namespace slip_test {
namespace {

// The key of the template that several tests create; the fixture does not seed it.
const QString kIcbc = QStringLiteral("中国工商银行");

class SlipTemplateTest : public SlipWindowTest {
protected:
    // The boxes are cleared after the panel opens, so later checks see only the boxes of the
    // action under test.
    void openPanel()
    {
        open();
        Click(button("Cmd_newCheck"));
        dir.boxes.clear();
    }
    // Each box is erased before typing, since the panel comes filled with the template in use (at
    // first kMother, 00000000 and 0).
    void fillPanel(const QString& bank, const QString& start, const QString& used)
    {
        Erase(box("Txt_NewCheck"));
        Type(box("Txt_NewCheck"), bank);
        Erase(box("Txt_StartNO"));
        Type(box("Txt_StartNO"), start);
        Erase(box("Txt_Page"));
        Type(box("Txt_Page"), used);
        dir.boxes.clear();
    }
    // Counts every row of the template table, so two rows with one key count twice.
    int rowCount() { return dir.db().query("SELECT count(*) FROM Reckoning").first().value(0).toInt(); }
    // Every column of the row with this key, by name.
    QVariantMap row(const QString& key)
    {
        QStringList names;
        // The key is bound as a parameter, and names receives the column names in result order.
        const auto rows = dir.db().query("SELECT * FROM Reckoning WHERE 开户银行 = ?", {key}, &names);
        QVariantMap m;
        // With no matching row the map stays empty, so a later size check fails instead of reading
        // past the end.
        if (!rows.isEmpty())
            for (int i = 0; i < names.size(); ++i)
                m.insert(names[i], rows.first().value(i));
        return m;
    }
};

TEST_F(SlipTemplateTest, CreatingATemplateMakesItCurrentWithTheDefaultLayout)
{
    openPanel();
    // Captured before saving, to show that the save leaves the printer list's text alone.
    const QString shownPrinter = combo("Com_Printer")->text();
    fillPanel(kIcbc, QStringLiteral("00000000"), QStringLiteral("25"));
    Click(button("CmdSave"));

    EXPECT_EQ(dir.boxes.texts(), QStringList{kIcbc + QStringLiteral("保存成功！")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(currentKeys(), QStringList{kIcbc});
    // The new template becomes the only row marked '1', and the mother row's state drops to '0'.
    EXPECT_EQ(stored(kMother, "状态"), QStringLiteral("0"));
    // Start 00000000 with 25 used gives 00000025.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000025"));
    EXPECT_EQ(box("Txt_CheckC")->text(), QStringLiteral("00000025"));
    // The new key is appended after the existing items instead of being sorted in.
    EXPECT_EQ(listOf(combo("Cmb_Reckoning")), (QStringList{kMother, kIcbc}));
    EXPECT_EQ(combo("Cmb_Reckoning")->text(), kIcbc);
    EXPECT_EQ(window->templates().TemplateNameList(), QStringLiteral("-") + kMother + QStringLiteral("-") + kIcbc);
    // The printer list keeps its text; the picture is the new type's.
    EXPECT_EQ(combo("Com_Printer")->text(), shownPrinter);
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));

    // All 79 columns: the factory values of "针式打印机_横向靠左进纸".
    const QVariantMap r = row(kIcbc);
    // 79 is the row's full column count. Each factory row is compared with values[0], its value
    // for the type stored here.
    EXPECT_EQ(r.size(), 79);
    for (const DepositSlipFactoryRow& f : DepositSlipFactoryRows())
        EXPECT_EQ(r.value(f.column).toDouble(), f.values[0]) << f.column.toStdString();
    EXPECT_EQ(r.value("打印机类型").toString(), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(r.value("状态").toString(), QStringLiteral("1"));
    EXPECT_EQ(r.value("起始编号").toString(), QStringLiteral("00000000"));
    EXPECT_EQ(r.value("已用张数").toString(), QStringLiteral("25"));

    // The same name a second time is refused.
    dir.boxes.clear();
    // The saved key is now the template in use, so a second save with it asks to renumber that
    // template instead of creating a row.
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"是否修改当前记录的起始编号和已用张数"});
}

TEST_F(SlipTemplateTest, ACreatedNameThatSortsFirstStandsAtTheEndOfTheList)
{
    openPanel();
    // A银行 would sort before the mother key, yet it is placed after it; 1000 with 37 used gives
    // 1037.
    fillPanel(QStringLiteral("A银行"), QStringLiteral("1000"), QStringLiteral("37"));
    Click(button("CmdSave"));
    EXPECT_EQ(listOf(combo("Cmb_Reckoning")), (QStringList{kMother, "A银行"}));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("1037"));
}

TEST_F(SlipTemplateTest, RenumberingStoresTrimmedNumbersAndLeavesTheBillNumberShown)
{
    openPanel();
    // The panel opens filled with the mother template, which is in use.
    EXPECT_EQ(box("Txt_NewCheck")->text(), kMother);
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("00000000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("0"));
    Erase(box("Txt_StartNO"));
    Type(box("Txt_StartNO"), QStringLiteral(" 12340000 "));
    Erase(box("Txt_Page"));
    Type(box("Txt_Page"), QStringLiteral(" 3 "));
    dir.boxes.clear();
    // Answering Cancel to the question leaves the stored start number unchanged.
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("CmdSave"));
    EXPECT_EQ(stored(kMother, "起始编号"), QStringLiteral("00000000"));

    dir.boxes.clear();
    Click(button("CmdSave"));
    // With no preset answer the question is accepted. The stored values show that the spaces
    // around 12340000 and 3 were trimmed.
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    const MsgBoxRequest& q = dir.boxes.shown().first();
    EXPECT_EQ(q.text, QStringLiteral("是否修改当前记录的起始编号和已用张数"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.title, kBoxTitle);
    EXPECT_EQ(stored(kMother, "起始编号"), QStringLiteral("12340000"));
    EXPECT_EQ(stored(kMother, "已用张数"), QStringLiteral("3"));
    // The box shows the new number only when the template is loaded again.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));
    Pick(combo("Cmb_Reckoning"), kMother);
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("12340003"));
    EXPECT_EQ(box("Txt_CheckC")->text(), QStringLiteral("12340003"));
}

TEST_F(SlipTemplateTest, CreationRefusalsStoreNothingAndPutTheFocusInTheBankBox)
{
    // A second row that is not in use, so the table holds two rows throughout the refusals.
    addTemplate(QStringLiteral("招商银行"), "0");
    struct Case {
        const char* bank;
        const char* message;
    };
    // Blank input is refused like empty input, and the existing key with spaces around it is
    // refused like the bare key, so the key is trimmed before both checks.
    const Case cases[] = {
        {"", "进帐单所在银行不能为空，请重输！"},
        {"   ", "进帐单所在银行不能为空，请重输！"},
        {"招商银行", "进帐单所在银行和类型已存在，请重输！"},
        {" 招商银行 ", "进帐单所在银行和类型已存在，请重输！"},
    };
    openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        fillPanel(QString::fromUtf8(c.bank), QStringLiteral("00000000"), QStringLiteral("0"));
        Click(button("CmdSave"));
        EXPECT_EQ(dir.boxes.texts(), QStringList{QString::fromUtf8(c.message)});
        // After each refusal the focus is back in the bank box, and neither the row count nor the
        // template in use has changed.
        EXPECT_TRUE(box("Txt_NewCheck")->hasFocusInBox());
        EXPECT_EQ(rowCount(), 2);
        EXPECT_EQ(currentKeys(), QStringList{kMother});
    }
    // A part of an existing name is a name of its own.
    fillPanel(QStringLiteral("建设银行"), QStringLiteral("00000000"), QStringLiteral("0"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"建设银行保存成功！"});
}

TEST_F(SlipTemplateTest, APickLoadsTheTemplateIntoBothCopiesThePanelAndTheFonts)
{
    addTemplate(kIcbc, "0", QStringLiteral("喷墨打印机_纵向靠右进纸"), QStringLiteral("20000000"),
                QStringLiteral("42"));
    // Two font sizes are set apart from the mother's, so the preview can only show them if they
    // come from the picked row.
    dir.db().execute("UPDATE Reckoning SET 右联人民币大写字体大小 = 14.5, 左联收款人开户银行字体大小 = 8 "
                     "WHERE 开户银行 = ?",
                     {kIcbc});
    open();
    dir.boxes.clear();
    Pick(combo("Cmb_Reckoning"), kIcbc);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(currentKeys(), QStringList{kIcbc});
    EXPECT_EQ(stored(kMother, "状态"), QStringLiteral("0"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZR"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("20000042"));
    EXPECT_EQ(box("Txt_CheckC")->text(), QStringLiteral("20000042"));
    // The panel is refilled from the picked template even while it is closed.
    EXPECT_EQ(box("Txt_NewCheck")->text(), kIcbc);
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("20000000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("42"));
    EXPECT_FLOAT_EQ(box("Lbl_Money")->fontSize(), 14.5f);
    EXPECT_FLOAT_EQ(box("Txt_CheckTakerB")->fontSize(), 8.0f);

    // Picking the template in use again repeats the load.
    box("Txt_CheckCode")->setText(QStringLiteral("typed"));
    Pick(combo("Cmb_Reckoning"), kIcbc);
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("20000042"));
}

// A key is a bound value: a quote in it is a character like any other.
TEST_F(SlipTemplateTest, AKeyWithAQuoteIsCreatedPickedAndDeleted)
{
    // The apostrophe would end a quoted SQL string, so the create, load and delete succeed only
    // with the key passed as a bound value.
    const QString quoted = QStringLiteral("O'Neil银行");
    openPanel();
    fillPanel(quoted, QStringLiteral("00000000"), QStringLiteral("7"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{quoted + QStringLiteral("保存成功！")});
    // Switching to the mother and back loads the quoted key through a pick rather than through the
    // save.
    Pick(combo("Cmb_Reckoning"), kMother);
    dir.boxes.clear();
    Pick(combo("Cmb_Reckoning"), quoted);
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(currentKeys(), QStringList{quoted});
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000007"));
    Click(button("Cmd_Del"));
    // The delete asks first and, with the default answer, reports the key followed by 删除成功！.
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", quoted + QStringLiteral("删除成功！")}));
    EXPECT_EQ(allKeys(), QStringList{kMother});
}

TEST_F(SlipTemplateTest, AKeyWithoutARowLeavesNoTemplateInUse)
{
    open();
    dir.boxes.clear();
    auto* list = combo("Cmb_Reckoning");
    // This adds a list item that has no row in the table.
    list->addItem(QStringLiteral("不存在的银行"));
    Pick(list, QStringLiteral("不存在的银行"));
    // Picking a key with no row removes the in-use mark from the mother row and shows the same box
    // as a start-up without a template in use.
    EXPECT_EQ(dir.boxes.texts(), QStringList{"上次没有使用过进帐单"});
    EXPECT_TRUE(currentKeys().isEmpty());
    EXPECT_FALSE(window->templates().HasCurrent());
    // Nothing is loaded, so the mother's bill number stays on screen.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000")); // kept

    // Without a template in use the panel offers an empty bank, and saving it
    // writes nothing.
    Click(button("Cmd_newCheck"));
    EXPECT_EQ(box("Txt_NewCheck")->text(), QString());
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("00000000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("0"));
}

TEST_F(SlipTemplateTest, DeletingRemovesEveryRowOfTheKeyAndLoadsTheFirstRemaining)
{
    // Stored order: 招商银行, the key in use twice, the mother template.
    for (int i = 0; i < 3; ++i)
        addTemplate(QStringLiteral("copy%1").arg(i), "0");
    // rowid 1 is the seeded mother row and rowids 2 to 4 are the copies. After renaming, kIcbc has
    // two rows, only rowid 3 is marked '1', and the mother key moves to rowid 4.
    const QString keys[] = {QStringLiteral("招商银行"), kIcbc, kIcbc, kMother};
    for (int rowid = 1; rowid <= 4; ++rowid)
        dir.db().execute("UPDATE Reckoning SET 开户银行 = ?, 状态 = ? WHERE rowid = ?",
                         {keys[rowid - 1], rowid == 3 ? "1" : "0", rowid});
    // Row 1 gets its own printer type and numbers, so its load after the delete can be told apart
    // from the mother's.
    dir.db().execute("UPDATE Reckoning SET 打印机类型 = '激光打印机_纵向靠右进纸', 起始编号 = '30000000', "
                     "已用张数 = '9' WHERE rowid = 1");
    open();
    Click(button("Cmd_newCheck"));
    dir.boxes.clear();

    // Cancelling the question deletes nothing, and all four rows remain.
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"是否删除记录？"});
    EXPECT_EQ(rowCount(), 4);

    dir.boxes.clear();
    Click(button("Cmd_Del"));
    // One question, then one success box for each deleted row, which makes two for the two kIcbc
    // rows.
    EXPECT_EQ(dir.boxes.texts(),
              (QStringList{"是否删除记录？", kIcbc + QStringLiteral("删除成功！"), kIcbc + QStringLiteral("删除成功！")}));
    // 招商银行 is the first remaining row in stored order, so it becomes the template in use; its
    // numbers 30000000 and 9 give 30000009.
    EXPECT_EQ(allKeys(), (QStringList{"招商银行", kMother}));
    EXPECT_EQ(currentKeys(), QStringList{"招商银行"});
    EXPECT_EQ(listOf(combo("Cmb_Reckoning")), (QStringList{"招商银行", kMother}));
    EXPECT_EQ(combo("Cmb_Reckoning")->text(), QStringLiteral("招商银行"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向靠右进纸"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("30000009"));
    EXPECT_EQ(box("Txt_CheckC")->text(), QStringLiteral("30000009"));
    // The open panel shows the template now in use.
    EXPECT_TRUE(window->control<VbFrame>("Frame_NewCheck")->isVisible());
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("招商银行"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("9"));
}

TEST_F(SlipTemplateTest, TheMotherTemplateIsNeverDeleted)
{
    open();
    dir.boxes.clear();
    Click(button("Cmd_Del"));
    // Even when the delete is confirmed, the mother key is refused with its own box and keeps its
    // in-use mark.
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", "中国建设银行进帐单作为母票不能删！"}));
    EXPECT_EQ(allKeys(), QStringList{kMother});
    EXPECT_EQ(currentKeys(), QStringList{kMother});
}

TEST_F(SlipTemplateTest, APrinterTypeWritesItsFactoryLayoutAndShowsItsPicture)
{
    // Non-factory values are stored first, so the factory layout's overwrite can be seen.
    setCurrent("整体与上", 3.5);
    setCurrent("左联出票人开户银行与上", 99);
    setCurrent("右联人民币大写字体大小", 20);
    open();
    const float wordsSize = box("Lbl_Money")->fontSize();
    const QString type = QStringLiteral("喷墨打印机_纵向居中进纸");
    Pick(combo("Com_Printer"), type);
    // Picking a type writes the type and its factory layout into the row in use straight away: 3.5
    // goes back to 0, 99 becomes 132 and the font size 20 becomes 12.
    EXPECT_EQ(current("打印机类型").toString(), type);
    EXPECT_EQ(current("整体与上").toDouble(), 0);
    EXPECT_EQ(current("左联出票人开户银行与上").toDouble(), 132);
    EXPECT_EQ(current("右联出票人开户银行与上").toDouble(), 133);
    EXPECT_EQ(current("右联人民币大写字体大小").toDouble(), 12);
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZM"));
    // The preview keeps its fonts until the template is loaded again.
    EXPECT_FLOAT_EQ(box("Lbl_Money")->fontSize(), wordsSize);

    // A second type writes its own factory values, 32.6 and 96.7, and shows ZL; neither pick shows
    // a box.
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向靠左进纸"));
    EXPECT_EQ(current("左联出票人开户银行与上").toDouble(), 32.6);
    EXPECT_EQ(current("左联出票人开户银行与左").toDouble(), 96.7);
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZL"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

} // namespace
} // namespace slip_test
