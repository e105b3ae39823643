// The transfer-voucher window's start-up: the template in use with its
// printer type, feed picture, next number and font sizes, the template list,
// the date captions, the name, account and purpose lists; an empty template
// table and a table without a template in use, where every action that needs
// a template changes nothing.
#include "TeleCredenceWindowFixture.h"

#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"

namespace voucher_test {
namespace {

using VoucherStartup = VoucherWindowTest;

TEST_F(VoucherStartup, OpensOnTheTemplateInUse)
{
    open();
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("编辑打印电汇/信汇凭证"));
    EXPECT_EQ(combo("Cmb_TelCredence")->text(), kMother);
    EXPECT_EQ(listOf(combo("Cmb_TelCredence")), QStringList{kMother});
    // The stored type stands in the list's box although the list lacks it.
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(listOf(combo("Com_Printer")).size(), 6);
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));
    EXPECT_FLOAT_EQ(box("Txt_RemitterFullName")->fontSize(), 10);
    EXPECT_FLOAT_EQ(box("Lbl_Money")->fontSize(), 12);

    // Today in figures, as the ticked "日期小写" asks.
    EXPECT_EQ(picker()->value(), QDate(2008, 3, 5));
    EXPECT_EQ(check("ChK_Lower")->value(), 1);
    EXPECT_EQ(label("Lbl_Year")->caption(), QStringLiteral("2008"));
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("03"));
    EXPECT_EQ(label("Lbl_Day")->caption(), QStringLiteral("05"));

    EXPECT_EQ(check("Chk_Date")->value(), 1);
    EXPECT_EQ(check("Chk_General")->value(), 0);
    EXPECT_EQ(check("Chk_Urgency")->value(), 0);
    EXPECT_FALSE(window->control<VbFrame>("Frame_NewCheck")->isVisible());
    EXPECT_EQ(combo("Cmb_Position")->text(), QStringLiteral("锁定位置调整器"));
    EXPECT_EQ(combo("Cmb_Position")->listCount(), 21);
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    EXPECT_FALSE(box("Txt_Between")->isVisible());
    for (const char* name : {"Txt_up", "Txt_Left", "Txt_Between", "Txt_WUp", "Txt_WLeft"})
        EXPECT_EQ(box(name)->text(), QStringLiteral("0")) << name;
    EXPECT_EQ(box("Txt_Zs")->text(), QString());
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("华夏银行"));
    EXPECT_EQ(window->control<VbFrame>("Frame_loc")->caption(), QStringLiteral("设置打印时与上与左距离"));
}

TEST_F(VoucherStartup, PassingTheMouseOverThePrintButtonGivesItTheFocus)
{
    open();
    QApplication::setActiveWindow(window.get());
    auto* print = button("Img_Print");
    EXPECT_FALSE(print->hasFocus());
    QMouseEvent move(QEvent::MouseMove, QPointF(print->rect().center()), print->mapToGlobal(QPointF(print->rect().center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(print, &move);
    EXPECT_TRUE(print->hasFocus());
}

TEST_F(VoucherStartup, TemplateListInKeyOrderAndTheNumberOfTheTemplateInUse)
{
    markNoneCurrent();
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("1"), QStringLiteral("喷墨打印机_纵向居中进纸"),
                QStringLiteral("00001000"), QStringLiteral("25"));
    addTemplate(QStringLiteral("Bank A"), QStringLiteral("0"));
    dir.db().execute("UPDATE TelCredence SET 汇款人全称字体大小 = 14, 人民币大写字体大小 = 9 WHERE 开户银行 = '华夏银行'");
    open();
    EXPECT_EQ(listOf(combo("Cmb_TelCredence")), (QStringList{"Bank A", kMother, "华夏银行"}));
    EXPECT_EQ(window->templates().TemplateNameList(), QStringLiteral("-Bank A-中国建设银行-华夏银行"));
    EXPECT_EQ(combo("Cmb_TelCredence")->text(), QStringLiteral("华夏银行"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00001025"));
    // Every type loads its own picture, the ink-jet centred one too.
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZM"));
    EXPECT_FLOAT_EQ(box("Txt_RemitterFullName")->fontSize(), 14);
    EXPECT_FLOAT_EQ(box("Lbl_Money")->fontSize(), 9);
}

TEST_F(VoucherStartup, NameAccountAndPurposeLists)
{
    addPayee(QStringLiteral("甲公司"), QStringLiteral("A1"), QStringLiteral("甲银行"));
    addPayee(QStringLiteral("乙公司"), QStringLiteral("B1"), QStringLiteral("乙银行"));
    addPayee(QStringLiteral("甲公司"), QStringLiteral("A2"), QStringLiteral("甲银行"));
    dir.db().execute("INSERT INTO purpose (用途) VALUES ('设备款')");
    QStringList purposes;
    for (const auto& row : dir.db().query("SELECT 用途 FROM purpose ORDER BY rowid"))
        purposes << row.value(0).toString();
    open();
    for (const char* list : {"Cmb_RemitterFullName", "Cmb_CheckTakerFullName"}) {
        EXPECT_EQ(listOf(combo(list)), (QStringList{"甲公司", "乙公司"})) << list;
        EXPECT_EQ(combo(list)->text(), QString());
    }
    EXPECT_EQ(listOf(combo("Cmb_RemitterAccount")), QStringList());
    EXPECT_EQ(listOf(combo("Cmb_CheckTakerAccount")), QStringList());
    EXPECT_EQ(listOf(combo("Cmb_Purpose")), purposes);
    EXPECT_EQ(purposes.last(), QStringLiteral("设备款"));
}

TEST_F(VoucherStartup, AccountsOfAPayeeWithoutANameAreListedAtStartUp)
{
    addPayee(QString(), QStringLiteral("N-1"), QStringLiteral("某银行"));
    open();
    EXPECT_EQ(listOf(combo("Cmb_RemitterAccount")), QStringList{"N-1"});
    EXPECT_EQ(listOf(combo("Cmb_CheckTakerAccount")), QStringList{"N-1"});
}

TEST_F(VoucherStartup, AnEmptyTableIsToldTwice)
{
    dir.db().execute("DELETE FROM TelCredence");
    open();
    EXPECT_EQ(dir.boxes.texts(), (QStringList{kNoCurrent, kNoCurrent}));
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(combo("Cmb_TelCredence")->text(), QStringLiteral("Combo1"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_纵向靠左进纸"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QString());
}

// Without a template in use every action that needs one tells so and
// changes nothing; a new template can still be made and is then in use.
TEST_F(VoucherStartup, WithoutATemplateInUseEveryActionIsHarmless)
{
    markNoneCurrent();
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("0"));
    const auto before = dir.db().query("SELECT * FROM TelCredence ORDER BY rowid");
    open();
    EXPECT_EQ(dir.boxes.texts(), QStringList{kNoCurrent});
    EXPECT_EQ(listOf(combo("Cmb_TelCredence")), (QStringList{kMother, "华夏银行"}));

    dir.boxes.clear();
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向居中进纸"));
    Click(button("Cmd_JS"));
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("Cmd_Del"));
    Click(button("Cmd_newCheck"));
    EXPECT_EQ(box("Txt_NewCheck")->text(), QString());
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("00000000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("0"));
    Erase(box("Txt_NewCheck"));
    Type(box("Txt_NewCheck"), QStringLiteral("Combo1"));
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("CmdSave")); // renumbers: the bank box equals the list's text
    EXPECT_EQ(dir.boxes.texts(), (QStringList{kNoCurrent, kNoCurrent, "是否删除记录？", kNoCurrent,
                                              "是否修改当前记录的起始编号和已用张数", kNoCurrent}));

    // The adjuster selects and edits without a template; nothing is stored.
    dir.boxes.clear();
    Pick(combo("Cmb_Position"), QStringLiteral("收款人全称"));
    Pick(combo("Cmb_Position"), QStringLiteral("电/信汇整体位置调整"));
    Type(box("Txt_up"), QStringLiteral("7"));
    ScriptedPrinterDialog printers;
    Click(button("Img_Print"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"没有选用凭证格式，不能打印，请先选择凭证格式！"});
    EXPECT_EQ(printers.timesShown(), 0);
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM TelCredenceInfo")[0][0].toInt(), 0);
    EXPECT_EQ(dir.db().query("SELECT * FROM TelCredence ORDER BY rowid"), before);

    // A new template is made and put in use; no other row changes.
    Erase(box("Txt_NewCheck"));
    Type(box("Txt_NewCheck"), QStringLiteral("交通银行"));
    dir.boxes.clear();
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"交通银行保存成功！"});
    EXPECT_EQ(currentKeys(), QStringList{"交通银行"});
    EXPECT_EQ(combo("Cmb_TelCredence")->text(), QStringLiteral("交通银行"));
}

} // namespace
} // namespace voucher_test
