// The cheque window's start-up, the template list and the printer-type list.
#include "ChequeWindowFixture.h"

#include "bills/common/PostInput.h"
#include "bills/common/TemplateEngine.h"
#include "data/ModulePubvar.h"

#include "platform/forms/VbCommandButton.h"

#include <QMouseEvent>
#include <QTest>

namespace cheque_test {
namespace {

using StartupTest = ChequeWindowTest;

TEST_F(StartupTest, OpensOnTheMotherTemplate)
{
    // The seed data holds only the mother template, marked in use. Its printer type gives the HL
    // feed picture, and its fonts give 9 pt for the payee and 12 pt for the money.
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("编辑和打印支票"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_TRUE(window->hasCurrentTemplate());
    EXPECT_EQ(combo("Cmb_CheckBank")->text(), kMother);
    EXPECT_EQ(listOf(combo("Cmb_CheckBank")), QStringList{kMother});
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));
    EXPECT_FLOAT_EQ(box("Txt_Payee")->fontSize(), 9.0f);
    EXPECT_FLOAT_EQ(label("Lbl_Money")->fontSize(), 12.0f);
    // The paying bank is shown at the size a template holds before the adjuster writes it.
    EXPECT_FLOAT_EQ(label("Lbl_BankName")->fontSize(),
                    float(window->templates().Value(QStringLiteral("票面付款行名称字体大小"))->toDouble()));
    EXPECT_EQ(box("Txt_Money")->maxLength(), 0); // no maximum length before the first change

    // Today in figures and in capitals.
    EXPECT_EQ(box("Txt_Year")->text(), QStringLiteral("2024"));
    EXPECT_EQ(box("Txt_Month")->text(), QStringLiteral("03"));
    EXPECT_EQ(box("Txt_Day")->text(), QStringLiteral("05"));
    EXPECT_EQ(label("Lbl_Year")->caption(), QStringLiteral("贰零贰肆"));
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("零叁"));
    EXPECT_EQ(label("Lbl_Day")->caption(), QStringLiteral("零伍"));

    // The entry lists from the master data; the entry texts empty.
    EXPECT_EQ(listOf(combo("Cmb_Purpose")),
              QStringList({QStringLiteral("货款"), QStringLiteral("工资"), QStringLiteral("差旅费"),
                           QStringLiteral("办公费")}));
    // All four entry combos open with empty text, even though their lists are filled.
    for (const char* name : {"Cmb_Payee", "Cmb_Purpose", "Cmb_BankName", "Cmb_Remitter"})
        EXPECT_TRUE(combo(name)->text().isEmpty()) << name;

    // Design states: panel and marker hidden, the panel's proposals, the switches.
    EXPECT_FALSE(window->control<VbFrame>("Frame_NewCheck")->isVisible());
    EXPECT_TRUE(window->control<VbFrame>("Frame_Print")->isVisible());
    EXPECT_FALSE(label("Lbl_Counterfoil")->isVisible());
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("中国工商银行"));
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("现金支票"));
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("00000000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("0"));
    // A value of 1 means the option is ticked. The counterfoil, both dates and both money forms
    // start ticked, while the bank name, the account and the seal start unticked.
    const ChequePrintOptions options = window->printOptions();
    EXPECT_EQ(options.counterfoil, 1);
    EXPECT_EQ(options.counterfoilDate, 1);
    EXPECT_EQ(options.date, 1);
    EXPECT_EQ(options.bankName, 0);
    EXPECT_EQ(options.account, 0);
    EXPECT_EQ(options.capitalMoney, 1);
    EXPECT_EQ(options.lowerMoney, 1);
    EXPECT_EQ(options.sealed, 0);
    EXPECT_TRUE(window->currentField().isEmpty());
}

TEST_F(StartupTest, PreviewControlsLieWhereTheTableSays)
{
    open();
    // The picture's geometry is in pixels, while the controls on it report twips taken from the
    // template row.
    EXPECT_EQ(window->picCheck()->geometry(), QRect(8, 8, 857, 281));
    EXPECT_TRUE(window->picCheck()->hasPicture());
    EXPECT_EQ(window->postInputMoney()->parentWidget(), window->picCheck());
    EXPECT_EQ(window->postInputMoney()->leftTwips(), 9910);
    EXPECT_EQ(window->postInputMoney()->topTwips(), 1635);
    EXPECT_EQ(box("Txt_Payee")->leftTwips(), 1080);
    EXPECT_EQ(box("Txt_Payee")->widthTwips(), 1880);
    EXPECT_EQ(box("Txt_Payee")->topTwips(), 2880);
    EXPECT_EQ(label("Lbl_Money")->widthTwips(), 4815);
    EXPECT_EQ(label("Lbl_BankName")->heightTwips(), 255);
    // Every preview field control is a child of the picture, so its twip position is relative to
    // the picture. The name is streamed on failure.
    for (const QString& name : FrmCheck::previewFieldControls())
        EXPECT_EQ(window->control<QWidget>(name)->parentWidget(), window->picCheck()) << name.toStdString();
    EXPECT_EQ(box("Txt_Payee")->toolTip(), QStringLiteral("双击打开左下角位置调整器，单击关闭左下角位置调整器"));
    EXPECT_EQ(window->postInputMoney()->toolTip(),
              QStringLiteral("单击打开左下角位置调整器，单击其它控件关闭左下角位置调整器"));
    EXPECT_EQ(combo("Cmb_CheckBank")->toolTip(), QStringLiteral("可点击左下方的”支票管理”按钮，增加或删除支票格式"));
}

TEST_F(StartupTest, OpensOnTheTemplateMarkedInUseWithItsTypeNumberAndFonts)
{
    // The second template is marked "1" and the mother "0", so the window must open on the second
    // one.
    addTemplate(QStringLiteral("中国工商银行*转帐支票"), "1", QStringLiteral("激光打印机_纵向靠左进纸"),
                QStringLiteral("00001234"), QStringLiteral("5"));
    // The mother's payee font is changed to 11, so that the 10.5 seen later can only come from the
    // row in use.
    dir.db().execute("UPDATE checkformat SET 状态 = '0', 存根收款人字体大小 = 11 WHERE 开户银行和支票类型 = ?",
                     {kMother});
    dir.db().execute("UPDATE checkformat SET 存根收款人字体大小 = 10.5, 票面大写金额字体大小 = 14 "
                     "WHERE 开户银行和支票类型 = '中国工商银行*转帐支票'");
    open();
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(combo("Cmb_CheckBank")->text(), QStringLiteral("中国工商银行*转帐支票"));
    // Key order: 中 (U+4E2D) then 国 ... 工 (U+5DE5) before 建 (U+5EFA).
    EXPECT_EQ(listOf(combo("Cmb_CheckBank")), QStringList({QStringLiteral("中国工商银行*转帐支票"), kMother}));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向靠左进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZL"));
    // The check code is the start number plus the used count: 00001234 + 5 = 00001235, kept at
    // eight digits.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00001235"));
    EXPECT_FLOAT_EQ(box("Txt_Payee")->fontSize(), 10.5f);
    EXPECT_FLOAT_EQ(label("Lbl_Money")->fontSize(), 14.0f);
}

TEST_F(StartupTest, WithoutACurrentTemplateItSaysSoAndStaysUsable)
{
    // After this, no row is marked in use. The window must report that, still list the templates,
    // and leave the check code empty.
    markNoneCurrent();
    open();
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("上次没有使用过支票")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_FALSE(window->hasCurrentTemplate());
    EXPECT_EQ(listOf(combo("Cmb_CheckBank")), QStringList{kMother});
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QString());
    dir.boxes.clear();

    // Entry works; the payee is not wrapped without a template to say where.
    const QString longName = QStringLiteral("北京市海淀区第一建筑工程有限公司");
    Type(combo("Cmb_Payee"), longName);
    EXPECT_EQ(box("Txt_Payee")->text(), longName);
    EXPECT_EQ(label("Lbl_Payee")->caption(), longName);
    // setText supplies the whole amount in one change, and 12 becomes 壹拾贰元整.
    box("Txt_Money")->setText(QStringLiteral("12"));
    EXPECT_EQ(label("Lbl_Money")->caption(), QStringLiteral("壹拾贰元整"));

    // Template actions that need a template in use change nothing.
    const QString before = stored(kMother, "附加信息与上");
    // Without a template in use, picking a printer type neither stores the type nor writes any
    // factory layout.
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(stored(kMother, "附加信息与上"), before);

    // Opening the panel does not fill the bank box when there is no template to split.
    Click(button("Cmd_newCheck"));
    EXPECT_TRUE(box("Txt_NewCheck")->text().isEmpty());
    dir.boxes.clear();
    // Deleting without a template in use removes no row and leaves no row marked.
    Click(button("Cmd_Del"));
    EXPECT_EQ(allKeys(), QStringList{kMother});
    EXPECT_TRUE(currentKeys().isEmpty());
    EXPECT_FALSE(window->hasCurrentTemplate());

    // A new template can still be made, and is then in use.
    dir.boxes.clear();
    // The type combo keeps its default 现金支票, so the key is the bank, "*", then that type.
    Type(box("Txt_NewCheck"), QStringLiteral("招商银行"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("招商银行*现金支票保存成功！")});
    EXPECT_TRUE(window->hasCurrentTemplate());
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("招商银行*现金支票")});
}

TEST_F(StartupTest, WithAnEmptyTemplateTableItAsksForATemplate)
{
    dir.db().execute("DELETE FROM checkformat");
    open();
    // The two messages come in this order: first the empty table, then the missing template in
    // use.
    EXPECT_EQ(dir.boxes.texts(), QStringList({QStringLiteral("数据库中没有支票类型，请按支票管理添加"),
                                              QStringLiteral("上次没有使用过支票")}));
    EXPECT_EQ(combo("Cmb_CheckBank")->listCount(), 0);
    dir.boxes.clear();

    Click(button("Cmd_newCheck"));
    Type(box("Txt_NewCheck"), QStringLiteral("中国银行"));
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("中国银行*现金支票保存成功！")});
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("中国银行*现金支票")});
    EXPECT_EQ(combo("Cmb_CheckBank")->text(), QStringLiteral("中国银行*现金支票"));
}

TEST_F(StartupTest, PickingATemplateMakesItTheOneInUseAndFillsThePanel)
{
    addTemplate(QStringLiteral("交通银行*转帐支票"), "0", QStringLiteral("激光打印机_纵向靠右进纸"),
                QStringLiteral("12340000"), QStringLiteral("77"));
    open();
    const QString placementBefore = stored(QStringLiteral("交通银行*转帐支票"), "票面用途与左");

    Pick(combo("Cmb_CheckBank"), QStringLiteral("交通银行*转帐支票"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("交通银行*转帐支票")});
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZR"));
    // 12340000 + 77 = 12340077.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("12340077"));
    // The panel's boxes are filled although the panel is hidden.
    EXPECT_FALSE(window->control<VbFrame>("Frame_NewCheck")->isVisible());
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("交通银行"));
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("转帐支票"));
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("12340000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("77"));
    // The '*' comes after the four-character bank name, so its 1-based position is 5.
    EXPECT_EQ(window->keySeparatorPosition(), 5);
    // Choosing never changes the layout or the stored type.
    EXPECT_EQ(stored(QStringLiteral("交通银行*转帐支票"), "票面用途与左"), placementBefore);
    EXPECT_EQ(stored(QStringLiteral("交通银行*转帐支票"), "打印机类型"), QStringLiteral("激光打印机_纵向靠右进纸"));

    // The next opening shows the template chosen last.
    window.reset();
    open();
    EXPECT_EQ(combo("Cmb_CheckBank")->text(), QStringLiteral("交通银行*转帐支票"));
}

TEST_F(StartupTest, PickingAKeyThatNoRowHoldsLeavesNoTemplateInUse)
{
    addTemplate(QStringLiteral("交通银行*转帐支票"), "0");
    open();
    // The row goes away after the list was filled.
    dir.db().execute("DELETE FROM checkformat WHERE 开户银行和支票类型 = '交通银行*转帐支票'");
    Pick(combo("Cmb_CheckBank"), QStringLiteral("交通银行*转帐支票"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("上次没有使用过支票")});
    EXPECT_FALSE(window->hasCurrentTemplate());
    // Even the mother's mark is gone, so the pick clears every mark before it looks up the row.
    EXPECT_TRUE(currentKeys().isEmpty());

    // Picking an existing template again gives the window a template.
    dir.boxes.clear();
    Pick(combo("Cmb_CheckBank"), kMother);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_TRUE(window->hasCurrentTemplate());
    EXPECT_EQ(currentKeys(), QStringList{kMother});
}

TEST_F(StartupTest, PickingAPrinterTypeStoresItsFactoryLayout)
{
    // The font size and characters per line are set to values no factory layout uses, so the test
    // can show which columns a printer pick rewrites.
    dir.db().execute("UPDATE checkformat SET 票面付款行名称字体大小 = 15, 票面付款行名称每行字数 = 9, 支票整体与上 = 7");
    open();
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    // The factory layout overwrites the placement columns: 209.5 and 14.5 here, and the overall
    // top offset goes from 7 to 0. The font size 15 and the count 9 are left alone.
    EXPECT_EQ(stored(kMother, "附加信息与上"), QStringLiteral("209.5"));
    EXPECT_EQ(stored(kMother, "票面小写金额与左"), QStringLiteral("14.5"));
    EXPECT_EQ(stored(kMother, "支票整体与上"), QStringLiteral("0"));
    EXPECT_EQ(stored(kMother, "票面付款行名称字体大小"), QStringLiteral("15"));
    EXPECT_EQ(stored(kMother, "票面付款行名称每行字数"), QStringLiteral("9"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZR"));

    // Positions 5 and 8 share one picture file.
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZR"));
    // The centred type shows its own picture and stores its own top offset, 105.4, in place of
    // 209.5.
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向居中进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZM"));
    EXPECT_EQ(stored(kMother, "附加信息与上"), QStringLiteral("105.4"));
}

TEST_F(StartupTest, AMissingPictureFileKeepsThePictureShown)
{
    // With the ZR picture removed, picking a type that uses it keeps the HL picture shown, while
    // the type is still stored.
    QFile::remove(QDir(dir.path()).filePath("images/Checkprint_ZR.jpg"));
    open();
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("喷墨打印机_纵向靠右进纸"));
}

TEST_F(StartupTest, TypingIntoTheListsAppliesNothing)
{
    open();
    // Typed text, even confirmed with Return, never selects a template or stores a printer type;
    // only picking from the list does.
    Erase(combo("Com_Printer"));
    Type(combo("Com_Printer"), QStringLiteral("X"));
    Erase(combo("Cmb_CheckBank"));
    Type(combo("Cmb_CheckBank"), QStringLiteral("Y"));
    QTest::keyClick(combo("Cmb_CheckBank")->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(currentKeys(), QStringList{kMother});
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("针式打印机_横向靠左进纸"));
}

TEST_F(StartupTest, ALostDatabaseIsReportedAndEndsNothing)
{
    open();
    // Closing the shared connection makes every later query fail while the window stays open.
    ModulePubvar::DbConnection->close();
    dir.boxes.clear();
    Pick(combo("Cmb_CheckBank"), kMother);
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向居中进纸"));
    Type(combo("Cmb_Payee"), QStringLiteral("甲公司"));
    Click(button("Cmd_Payee"));
    Click(button("Cmd_newCheck"));
    Type(box("Txt_NewCheck"), QStringLiteral("乙"));
    Click(button("CmdSave"));
    Type(box("Txt_Money"), QStringLiteral("5"));
    // At least one message must have been raised, or the loop below would check nothing.
    EXPECT_FALSE(dir.boxes.texts().isEmpty());
    for (const QString& text : dir.boxes.texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("查询错误：")) || text == QStringLiteral("上次没有使用过支票"))
            << text.toStdString();
    // The capitals for the money need no database, so they are still computed: 5 becomes 伍元整.
    EXPECT_EQ(label("Lbl_Money")->caption(), QStringLiteral("伍元整"));
}

TEST_F(StartupTest, QuitClosesTheWindow)
{
    open();
    Click(button("Cmd_Quit"));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
TEST_F(StartupTest, PassingTheMouseOverThePrintButtonGivesItTheFocus)
{
    FrmCheck& w = open();
    // The window is made active so that the button can take the keyboard focus.
    QApplication::setActiveWindow(&w);
    auto* print = w.control<VbCommandButton>("Img_Print");
    ASSERT_NE(print, nullptr);
    // The button starts without focus, so the focus seen at the end can only come from the mouse
    // move.
    EXPECT_FALSE(print->hasFocus());
    QTest::mouseMove(print, print->rect().center());
    // A MouseMove event is also sent straight to the button, so its handler receives a move
    // whatever the simulated cursor move delivered.
    QMouseEvent move(QEvent::MouseMove, QPointF(print->rect().center()), print->mapToGlobal(QPointF(print->rect().center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(print, &move);
    EXPECT_TRUE(print->hasFocus());
}

} // namespace cheque_test
