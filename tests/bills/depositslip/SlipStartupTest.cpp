// The deposit-slip window's start-up: the variant 通用一 with the left copy
// hidden, today's date in both copies, the template list, the template in
// use with its printer type, feed picture, next bill number and preview font
// sizes, the name, account and bill-kind lists, and the boxes for a table
// without templates.
#include "SlipWindowFixture.h"

#include "data/VbNumber.h"

namespace slip_test {
namespace {

using SlipStartup = SlipWindowTest;

// The fixture fixes today at 5 March 2024 and seeds only the mother template, so the start-up has
// a template in use and shows no box; any box that does appear is joined with "|" into the failure
// message.
TEST_F(SlipStartup, OpensInVariantOneWithTodayInBothCopies)
{
    open();
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("编辑打印进帐单"));
    // A false slipVariant() means variant 通用一 is shown, and the switch button then carries the
    // caption of the other variant, 通用二.
    EXPECT_FALSE(window->slipVariant());
    EXPECT_EQ(label("Lbl_Title")->caption(), QStringLiteral("通用一"));
    EXPECT_EQ(label("Lbl_Title")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(button("Cmd_Common1")->caption(), QStringLiteral("通用二"));
    EXPECT_TRUE(widget("Lal_common2")->isVisible());
    // Each control in the switched left-copy list stays hidden in variant one, while the left
    // copy's two A labels are still visible.
    for (const QString& name : FrmReckoning::switchedLeftCopyControls())
        EXPECT_FALSE(widget(name)->isVisible()) << name.toStdString();
    EXPECT_TRUE(widget("Lbl_RemitterA")->isVisible());
    EXPECT_TRUE(widget("Lbl_CheckTakerA")->isVisible());

    // Pairs of control name and expected text: March and the 5th take a leading zero, giving "03"
    // and "05" in both copies.
    const std::pair<const char*, const char*> dates[] = {
        {"Txt_Year", "2024"}, {"Txt_Month", "03"}, {"Txt_Day", "05"},
        {"Lbl_Year", "2024"}, {"Lbl_Month", "03"}, {"Lbl_Day", "05"}};
    for (const auto& [name, text] : dates)
        EXPECT_EQ(box(name)->text(), QString::fromLatin1(text)) << name;
    // All three date and bill-kind check boxes start ticked, with value 1.
    for (const char* name : {"ChK_LeftDate", "Chk_Date", "Chk_BillClass"})
        EXPECT_EQ(check(name)->value(), 1) << name;
    // The new-template panel stays closed until Cmd_newCheck opens it.
    EXPECT_TRUE(window->control<VbFrame>("Frame_NewCheck")->isHidden());
}

TEST_F(SlipStartup, ATwoDigitMonthAndDayStayAsTheyAre)
{
    // This call comes after the fixture's own fixed time and before open(), so the start-up reads
    // 12 November 2023; 11 and 12 already have two digits and keep them.
    Clock::SetFixed(QDateTime(QDate(2023, 11, 12), QTime(8, 0)));
    open();
    EXPECT_EQ(box("Lbl_Month")->text(), QStringLiteral("11"));
    EXPECT_EQ(box("Lbl_Day")->text(), QStringLiteral("12"));
    EXPECT_EQ(box("Txt_Year")->text(), QStringLiteral("2023"));
}

TEST_F(SlipStartup, TheTemplateListIsInKeyOrderAndTheTemplateInUseIsLoaded)
{
    // Both rows are copies of the mother row with 状态 '0'; the next UPDATE leaves B银行 as the only
    // row marked '1'.
    addTemplate(QStringLiteral("B银行"), "0");
    addTemplate(QStringLiteral("A银行"), "0");
    dir.db().execute("UPDATE Reckoning SET 状态 = CASE WHEN 开户银行 = 'B银行' THEN '1' ELSE '0' END");
    // The stored numbers carry spaces, and 5675 is expected: after trimming, the used count takes
    // the place of the start number's last digits, so 5678 with 5 gives 567 + 5, not 5683.
    dir.db().execute("UPDATE Reckoning SET 起始编号 = ' 5678 ', 已用张数 = '5 ', 打印机类型 = '激光打印机_纵向靠左进纸' "
                     "WHERE 开户银行 = 'B银行'");
    open();
    // The keys come in key order, so A银行 and B银行 stand before the mother key 中国建设银行.
    EXPECT_EQ(listOf(combo("Cmb_Reckoning")), (QStringList{"A银行", "B银行", kMother}));
    // TemplateNameList puts "-" before each key, with no "-" at the end.
    EXPECT_EQ(window->templates().TemplateNameList(), QStringLiteral("-A银行-B银行-") + kMother);
    EXPECT_EQ(combo("Cmb_Reckoning")->text(), QStringLiteral("B银行"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向靠左进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZL"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("5675"));
    EXPECT_EQ(box("Txt_CheckC")->text(), QStringLiteral("5675"));
    // The list offers six printer types, two fewer than the eight checked in the next test.
    EXPECT_EQ(combo("Com_Printer")->listCount(), 6);
}

// Loading shows the feed picture of every printer-and-feed type, those the
// list offers and the two dot-matrix ones it does not.
TEST_F(SlipStartup, EveryPrinterTypeShowsItsFeedPicture)
{
    // Each printer type with the suffix of its picture images/Reckoningprint_<suffix>.jpg; the
    // suffix follows the feed part alone: 横向靠左 HL, 纵向靠左 ZL, 纵向居中 ZM, 纵向靠右 ZR.
    const std::pair<const char*, const char*> cases[] = {
        {"针式打印机_横向靠左进纸", "HL"}, {"针式打印机_纵向靠左进纸", "ZL"}, {"激光打印机_纵向居中进纸", "ZM"},
        {"激光打印机_纵向靠左进纸", "ZL"}, {"激光打印机_纵向靠右进纸", "ZR"}, {"喷墨打印机_纵向居中进纸", "ZM"},
        {"喷墨打印机_纵向靠左进纸", "ZL"}, {"喷墨打印机_纵向靠右进纸", "ZR"},
    };
    for (const auto& [type, suffix] : cases) {
        SCOPED_TRACE(type);
        // setCurrent writes to the mother row, which is marked '1', and each open() builds a new
        // window, so every pass runs the start-up again.
        setCurrent("打印机类型", QString::fromUtf8(type));
        open();
        EXPECT_EQ(combo("Com_Printer")->text(), QString::fromUtf8(type));
        EXPECT_EQ(shownFeedPicture(), feedPicture(QString::fromLatin1(suffix)));
    }
}

TEST_F(SlipStartup, ThePreviewTakesTheTemplatesNineFontSizes)
{
    const std::pair<const char*, const char*> sizes[] = {
        {"Txt_RemitterFN", "左联出票人全称字体大小"},       {"Txt_CheckTakerFN", "左联收款人全称字体大小"},
        {"Txt_RemitterFullName", "右联出票人全称字体大小"}, {"Txt_CheckTakerFullName", "右联收款人全称字体大小"},
        {"Lbl_Money", "右联人民币大写字体大小"},            {"Txt_RemitterB", "左联出票人开户银行字体大小"},
        {"Txt_CheckTakerB", "左联收款人开户银行字体大小"},  {"Txt_RemitterBank", "右联出票人开户银行字体大小"},
        {"Txt_CheckTakerBank", "右联收款人开户银行字体大小"},
    };
    // The += runs before each use, so the nine columns get 8.5 to 16.5 in table order; the check
    // loop restarts at 7.5 so that each control expects its own column's value.
    float size = 7.5f;
    for (const auto& [control, column] : sizes)
        setCurrent(QString::fromUtf8(column), size += 1);
    open();
    size = 7.5f;
    for (const auto& [control, column] : sizes)
        EXPECT_FLOAT_EQ(box(control)->fontSize(), size += 1) << control;
}

TEST_F(SlipStartup, AnEmptyTemplateTableShowsBothBoxesInOrder)
{
    // With no rows there is neither a list nor a template in use, so both boxes appear in this
    // order.
    dir.db().execute("DELETE FROM Reckoning");
    open();
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"数据库中没有进帐单", "上次没有使用过进帐单"}));
    for (const MsgBoxRequest& r : dir.boxes.shown()) {
        EXPECT_EQ(r.title, kBoxTitle);
        EXPECT_EQ(r.buttons, MsgButtons::OkOnly);
    }
    EXPECT_EQ(combo("Cmb_Reckoning")->text(), QString());
    EXPECT_EQ(combo("Cmb_Reckoning")->listCount(), 0);
    // The printer list falls back to 针式打印机_横向靠左进纸 even though no template was loaded.
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QString());
    EXPECT_EQ(box("Txt_CheckC")->text(), QString());
    EXPECT_FALSE(window->templates().HasCurrent());
}

TEST_F(SlipStartup, NoTemplateInUseShowsOneBox)
{
    // The mother row stays in the table but is no longer marked '1'.
    markNoneCurrent();
    open();
    EXPECT_EQ(dir.boxes.texts(), QStringList{"上次没有使用过进帐单"});
    EXPECT_EQ(combo("Cmb_Reckoning")->text(), QString());
    // The list still holds the mother key; only its selection is empty.
    EXPECT_EQ(listOf(combo("Cmb_Reckoning")), QStringList{kMother});
}

TEST_F(SlipStartup, NameAccountAndBillKindListsComeFromTheMasterData)
{
    // The three 甲公司 rows give one name entry. Their accounts A1 to A3 are not in the account lists
    // at start-up, while the nameless row adds both an empty name and its account X9.
    addPayee("甲公司", "A1", "甲银行");
    addPayee("甲公司", "A2", "甲银行二");
    addPayee("甲公司", "A3", "甲银行三");
    addPayee("", "X9", "无名银行"); // a row without a name: its account is listed at once
    // BillClass is emptied first so the list holds exactly the two inserted kinds, in insertion
    // order.
    dir.db().execute("DELETE FROM BillClass");
    dir.db().execute("INSERT INTO BillClass (票据种类) VALUES ('转账支票'), ('银行汇票')");
    open();
    EXPECT_EQ(listOf(combo("Cmb_RemitterFullName")), (QStringList{"甲公司", ""}));
    EXPECT_EQ(listOf(combo("Cmb_CheckTakerFullName")), (QStringList{"甲公司", ""}));
    EXPECT_EQ(listOf(combo("Cmb_RemitterAccount")), QStringList{"X9"});
    EXPECT_EQ(listOf(combo("Cmb_CheckTakerAccount")), QStringList{"X9"});
    EXPECT_EQ(listOf(combo("Cmb_BillClass")), (QStringList{"转账支票", "银行汇票"}));
    for (const char* name : {"Cmb_RemitterFullName", "Cmb_CheckTakerFullName", "Cmb_RemitterAccount",
                             "Cmb_CheckTakerAccount", "Cmb_BillClass"})
        EXPECT_EQ(combo(name)->text(), QString()) << name;
}

TEST_F(SlipStartup, TheStartUpWritesNothing)
{
    addTemplate(QStringLiteral("A银行"), "0");
    // A snapshot of every row in rowid order; an equal snapshot after open() shows that the
    // start-up changes no template row.
    const auto before = dir.db().query("SELECT * FROM Reckoning ORDER BY rowid");
    open();
    EXPECT_EQ(dir.db().query("SELECT * FROM Reckoning ORDER BY rowid"), before);
}

} // namespace
} // namespace slip_test
