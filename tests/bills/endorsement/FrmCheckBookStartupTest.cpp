// The endorsement window's start-up and entry: today's right date, the
// template in use or the two notices, the look-up lists, the endorsee and
// document lists on the preview, saving an endorsee, and a window without a
// template in which every action is harmless.
#include "EndorsementWindowFixture.h"

#include "data/ModulePubvar.h"

namespace endorsement_test {
namespace {

using StartupTest = EndorsementWindowTest;

// Exact tooltip that every preview field control must carry; any change to the program's text
// breaks the placement test below.
const QString kPreviewTip = QStringLiteral("双击打开左下角位置调整器，单击关闭左下角位置调整器");

TEST_F(StartupTest, OpensOnTheMotherTemplateWithTodayOnTheRight)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("编辑打印支票背书"));
    // Opening on a template marked in use must raise no message box; the joined texts are printed
    // on failure to show which ones appeared.
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_TRUE(window->templates().HasCurrent());
    EXPECT_EQ(combo("Cmb_CheckBook")->text(), kMother);
    EXPECT_EQ(listOf(combo("Cmb_CheckBook")), QStringList{kMother});
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
    // The printer-type list must equal every feed type from AllPrinterFeedTypes in the same order,
    // not merely contain the current one.
    EXPECT_EQ(listOf(combo("Com_Printer")), AllPrinterFeedTypes());
    // Both pictures are converted to RGB32 before comparing, so only pixels decide and a
    // difference in stored format does not.
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));

    // 5 March 2024 in figures on the right; the left date empty; both dates printed.
    EXPECT_EQ(box("Txt_Year2")->text(), QStringLiteral("2024"));
    EXPECT_EQ(box("Txt_Month2")->text(), QStringLiteral("03"));
    EXPECT_EQ(box("Txt_Day2")->text(), QStringLiteral("05"));
    // All seven boxes start empty; the streamed name identifies the failing box, since the loop
    // gives no other trace.
    for (const char* name : {"Txt_Year1", "Txt_Month1", "Txt_Day1", "Txt_Book1", "Txt_Book2", "Txt_IDName", "Txt_Auth"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    EXPECT_TRUE(label("Lbl_ID")->caption().isEmpty());
    EXPECT_EQ(check("ChK_LeftDate")->value(), 1);
    EXPECT_EQ(check("Chk_Date")->value(), 1);
    EXPECT_EQ(check("ChK_LeftDate")->text(), QStringLiteral("打印左边日期"));
    EXPECT_EQ(check("Chk_Date")->text(), QStringLiteral("打印右边日期"));

    // The design lists and the hidden template panel with its proposals.
    EXPECT_EQ(listOf(combo("CmbIDName")), QStringList{QStringLiteral("身份证")});
    EXPECT_TRUE(combo("CmbIDName")->text().isEmpty());
    // isVisible only holds for Frame_Print because open() has shown the window; Frame_NewCheck
    // stays hidden despite holding its proposals.
    EXPECT_FALSE(widget("Frame_NewCheck")->isVisible());
    EXPECT_TRUE(widget("Frame_Print")->isVisible());
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("中国工商银行"));
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("现金支票"));
    EXPECT_EQ(listOf(combo("Cmb_NewCheck")), (QStringList{"现金支票", "转帐支票"}));
    EXPECT_TRUE(window->currentField().isEmpty());
}

TEST_F(StartupTest, PreviewControlsLieWhereTheTableSaysInGreenWithTheirTips)
{
    open();
    // Pixel geometry of the preview box, which is the parent of every field control checked in the
    // loop below.
    EXPECT_EQ(window->picCheckBook()->geometry(), QRect(8, 8, 857, 321));
    EXPECT_TRUE(window->picCheckBook()->hasPicture());
    const QStringList previews = FrmCheckBook::previewFieldControls();
    // ASSERT stops the test if the table does not hold exactly 19 controls, so the loop never runs
    // over a list of the wrong size.
    ASSERT_EQ(previews.size(), 19);
    for (const QString& name : previews) {
        QWidget* w = window->control<QWidget>(name);
        EXPECT_EQ(w->parentWidget(), window->picCheckBook()) << name.toStdString();
        EXPECT_EQ(w->toolTip(), kPreviewTip) << name.toStdString();
        if (auto* b = qobject_cast<VbTextBox*>(w)) {
            // Txt_IDName is the only preview text box with a white base; every other one is light
            // green (192, 255, 192). Controls that are not text boxes fail the cast and skip this
            // check.
            const QColor expected = name == QLatin1String("Txt_IDName") ? QColor(Qt::white) : QColor(192, 255, 192);
            EXPECT_EQ(b->palette().color(QPalette::Base), expected) << name.toStdString();
        }
    }
    // Twip positions of five sample controls, compared as a QRectF so a failure shows all four
    // numbers at once.
    struct Place { const char* name; double left, top, width, height; };
    for (const Place& p : {Place{"Txt_Book1", 2280, 540, 3615, 315}, Place{"Txt_Day1", 5020, 3120, 495, 315},
                           Place{"Txt_Year2", 8280, 3120, 735, 315}, Place{"Txt_Auth", 9000, 3550, 2055, 435},
                           Place{"Lbl_ID", 6128, 4080, 4935, 375}}) {
        auto* c = dynamic_cast<VbControl*>(widget(p.name));
        // A null result, for a missing name or a widget that is not a VbControl, ends the test
        // before it is dereferenced.
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(QRectF(c->leftTwips(), c->topTwips(), c->widthTwips(), c->heightTwips()),
                  QRectF(p.left, p.top, p.width, p.height))
            << p.name;
    }
    EXPECT_TRUE(box("Txt_Auth")->isMultiLine());
    EXPECT_FLOAT_EQ(label("Lbl_ID")->fontSize(), 12.0f);
    EXPECT_EQ(window->picCheckBook()->drawWidth(), 2); // the guide lines' width
}

TEST_F(StartupTest, OpensOnTheTemplateMarkedInUseShowingItsTypesOwnPicture)
{
    // A type whose picture only the factory table names (激光_纵向靠左: ZL).
    addTemplate(QStringLiteral("中国工商银行*转帐支票"), "1", QStringLiteral("激光打印机_纵向靠左进纸"));
    // Unmarking the mother template leaves the added row as the only one with state 1.
    dir.db().execute("UPDATE CheckBook SET 状态 = '0' WHERE 开户银行和支票类型 = ?", {kMother});
    open();
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(combo("Cmb_CheckBook")->text(), QStringLiteral("中国工商银行*转帐支票"));
    // Key order: 工 (U+5DE5) before 建 (U+5EFA).
    EXPECT_EQ(listOf(combo("Cmb_CheckBook")), QStringList({QStringLiteral("中国工商银行*转帐支票"), kMother}));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向靠左进纸"));
    // The window shows the ZL picture taken from the added row's printer type, not the HL picture
    // of the mother template.
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZL"));
}

TEST_F(StartupTest, AnEmptyTableGivesBothNoticesAndNoTemplateInUseOnlyTheSecond)
{
    // Each row gives the table's state, the notices expected in that order, and the template list
    // expected afterwards.
    struct Row { bool empty; QStringList texts; QStringList list; };
    const Row rows[] = {
        {false, {"上次没有使用过支票背书"}, {kMother}},
        {true, {"上次没有使用过支票", "上次没有使用过支票背书"}, {}},
    };
    // Both cases share one database: the first unmarks every row, the second then deletes them
    // all; window.reset() makes the next open() build a new window.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.empty ? "empty table" : "no row marked 1");
        if (r.empty)
            dir.db().execute("DELETE FROM CheckBook");
        else
            markNoneCurrent();
        // Earlier notices are cleared so only this opening's boxes are compared.
        dir.boxes.clear();
        open();
        EXPECT_EQ(dir.boxes.texts(), r.texts);
        for (const MsgBoxRequest& shown : dir.boxes.shown()) {
            EXPECT_EQ(shown.title, kBoxTitle);
            EXPECT_EQ(shown.buttons, MsgButtons::OkOnly);
        }
        EXPECT_FALSE(window->templates().HasCurrent());
        EXPECT_EQ(listOf(combo("Cmb_CheckBook")), r.list);
        EXPECT_TRUE(combo("Cmb_CheckBook")->text().isEmpty());
        // Without a template the printer type and today's right year still match the mother
        // template's opening.
        EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("针式打印机_横向靠左进纸"));
        EXPECT_EQ(box("Txt_Year2")->text(), QStringLiteral("2024"));
        window.reset();
    }
}

// With no template in use nothing an operator does there writes a template
// or ends the program: the adjuster edits, the printer-type choice, the
// deletion, the whole offset and a print.
TEST_F(StartupTest, WithoutATemplateEveryActionIsHarmless)
{
    markNoneCurrent();
    // The snapshot is taken after unmarking, so the comparison at the end covers only what the
    // window itself does.
    const auto before = dir.db().query("SELECT * FROM CheckBook");
    open();
    // Clearing after open() drops the start-up notice, leaving only the notices the actions raise.
    dir.boxes.clear();

    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("上次没有使用过支票")});

    dir.boxes.clear();
    Click(button("Cmd_newCheck"));
    // Txt_NewCheck starts with a proposal, so the empty text shows the click cleared it.
    EXPECT_TRUE(box("Txt_NewCheck")->text().isEmpty());
    Click(button("Cmd_Del"));
    // The deletion first asks for confirmation and only then reports the missing template; the
    // expected list fixes that order.
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", "上次没有使用过支票"}));

    dir.boxes.clear();
    Pick(combo("Cmb_Position"), QStringLiteral("左被背书人"));
    // Each adjuster box is erased before typing so the typed value replaces the old one rather
    // than extending it.
    Erase(box("Txt_up"));
    Type(box("Txt_up"), QStringLiteral("55"));
    Pick(combo("Cmb_Position"), QStringLiteral("支票背书整体位置调整"));
    Erase(box("Txt_WUp"));
    Type(box("Txt_WUp"), QStringLiteral("7"));
    Pick(combo("Cmb_Position"), QStringLiteral("发证机关"));
    Erase(box("Txt_Zs"));
    Type(box("Txt_Zs"), QStringLiteral("4"));
    // A double-click on the preview, which its tip says opens the lower-left position adjuster.
    QTest::mouseDClick(window->picCheckBook(), Qt::LeftButton, {}, QPoint(3, 3));

    dir.boxes.clear();
    Click(button("Img_Print"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("没有选用支票背书格式，不能打印，请先选择支票背书！")});

    // Every CheckBook row must equal the snapshot, and CheckBookInfo must stay empty, so no action
    // wrote to either table.
    EXPECT_EQ(dir.db().query("SELECT * FROM CheckBook"), before);
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM CheckBookInfo")[0][0].toInt(), 0);
    // The window is still shown, so no action closed it.
    EXPECT_TRUE(window->isVisible());
}

// ----------------------------------------------------------------- entry

TEST_F(StartupTest, TheListsHoldTheDistinctNamesAndNumbersButNoMissingValue)
{
    // The rows hold a duplicate name, a NULL name, a NULL number and empty strings; the expected
    // lists keep the empty string, drop NULL and show each value once, in the order it was first
    // inserted.
    dir.db().execute("INSERT INTO payee (收款人全称, 身份证) VALUES ('甲公司', '110105199001011234'), "
                     "('甲公司', NULL), (NULL, '110105199001011234'), ('乙', ''), ('', '3201')");
    open();
    EXPECT_EQ(listOf(combo("Cmb_RemitterFullName")), (QStringList{"甲公司", "乙", ""}));
    EXPECT_EQ(listOf(combo("Cmb_ID")), (QStringList{"110105199001011234", "", "3201"}));
    // Filling the lists selects nothing, so the endorsee box stays empty.
    EXPECT_TRUE(combo("Cmb_RemitterFullName")->text().isEmpty());
    EXPECT_TRUE(box("Txt_Book1")->text().isEmpty());
}

TEST_F(StartupTest, TheEndorseeFillsBothBlocksAsItIsTypedOrPicked)
{
    dir.db().execute("INSERT INTO payee (收款人全称) VALUES ('北京华联建筑工程有限公司')");
    open();
    // Type appends to the combo's text, as the second call giving 中国 shows; each change is copied
    // into both Txt_Book1 and Txt_Book2.
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("中"));
    EXPECT_EQ(box("Txt_Book1")->text(), QStringLiteral("中"));
    EXPECT_EQ(box("Txt_Book2")->text(), QStringLiteral("中"));
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("国"));
    EXPECT_EQ(box("Txt_Book1")->text(), QStringLiteral("中国"));
    EXPECT_EQ(box("Txt_Book2")->text(), QStringLiteral("中国"));

    // A name typed into one box is replaced in both by the next change.
    Type(box("Txt_Book2"), QStringLiteral("X"));
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("北京华联建筑工程有限公司"));
    EXPECT_EQ(box("Txt_Book1")->text(), QStringLiteral("北京华联建筑工程有限公司"));
    EXPECT_EQ(box("Txt_Book2")->text(), QStringLiteral("北京华联建筑工程有限公司"));
}

TEST_F(StartupTest, TheDocumentNameAndTheNumberAsItPrints)
{
    open();
    Pick(combo("CmbIDName"), QStringLiteral("身份证"));
    EXPECT_EQ(box("Txt_IDName")->text(), QStringLiteral("身份证"));
    Erase(combo("CmbIDName"));
    Type(combo("CmbIDName"), QStringLiteral("护照"));
    EXPECT_EQ(box("Txt_IDName")->text(), QStringLiteral("护照"));

    // The number without the blanks around it, one character per box.
    Type(combo("Cmb_ID"), QStringLiteral(" 1101 05 "));
    // The label shows the text trimmed with its inner space kept, seven characters, each in its
    // own box, while the combo keeps the blanks.
    EXPECT_EQ(label("Lbl_ID")->caption(), QStringLiteral("1101 05"));
    EXPECT_EQ(label("Lbl_ID")->characterBoxes().size(), 7);
    EXPECT_EQ(combo("Cmb_ID")->text(), QStringLiteral(" 1101 05 "));
    Erase(combo("Cmb_ID"));
    // Erasing the number empties the label as well.
    EXPECT_TRUE(label("Lbl_ID")->caption().isEmpty());
}

TEST_F(StartupTest, SavingAnEndorsee)
{
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号) VALUES ('张三', '6222')");
    open();
    struct Row {
        const char* typed;
        QStringList boxes;
        const char* stored; // the new row's name, nullptr for none
    };
    // Rows run in order on one database, so the second 李四 collides with the first and the seeded
    // 张三 collides after trimming.
    const Row rows[] = {
        {"李四", {"数据保存成功！"}, "李四"},
        {"李四", {"数据已存在，不能再保存！"}, nullptr},
        // stored and compared without the blanks around it
        {" 张三", {"数据已存在，不能再保存！"}, nullptr},
        {"   ", {"被背书人不能为空，请重输！"}, nullptr},
        {"O'Brien \"Ltd\"", {"数据保存成功！"}, "O'Brien \"Ltd\""},
        {"  王五 ", {"数据保存成功！"}, "王五"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        // The count and the list are taken before each click, so each row is judged only by its
        // own change.
        const int before = dir.db().query("SELECT count(*) FROM payee")[0][0].toInt();
        const QStringList listBefore = listOf(combo("Cmb_RemitterFullName"));
        Erase(combo("Cmb_RemitterFullName"));
        // setText replaces the erased combo's text in one step.
        combo("Cmb_RemitterFullName")->setText(QString::fromUtf8(r.typed));
        dir.boxes.clear();
        Click(button("Cmd_Payee"));
        EXPECT_EQ(dir.boxes.texts(), r.boxes);
        for (const MsgBoxRequest& shown : dir.boxes.shown())
            EXPECT_EQ(shown.title, kBoxTitle);
        const int after = dir.db().query("SELECT count(*) FROM payee")[0][0].toInt();
        // A refused save adds no row and leaves the drop-down list as it was.
        if (!r.stored) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(listOf(combo("Cmb_RemitterFullName")), listBefore);
            continue;
        }
        ASSERT_EQ(after, before + 1);
        // The row with the highest 编号 is the one just saved; its other six columns must each equal
        // QVariant(QString()).
        const auto row = dir.db().query("SELECT 收款人全称, 收款人帐号, 收款人开户银行, 收款人简称, 地址, 身份证, 备注 "
                                        "FROM payee ORDER BY 编号 DESC LIMIT 1")[0];
        EXPECT_EQ(row[0].toString(), QString::fromUtf8(r.stored));
        for (int i = 1; i < row.size(); ++i)
            EXPECT_EQ(row[i], QVariant(QString())) << i;
        // The trimmed name is appended at the end of the list, while the combo keeps the text
        // exactly as typed.
        EXPECT_EQ(listOf(combo("Cmb_RemitterFullName")), listBefore + QStringList{QString::fromUtf8(r.stored)});
        EXPECT_EQ(combo("Cmb_RemitterFullName")->text(), QString::fromUtf8(r.typed));
    }
}

TEST_F(StartupTest, QuitClosesAndANewOpeningStartsAfresh)
{
    open();
    Type(box("Txt_Backup11"), QStringLiteral("abc"));
    Erase(box("Txt_Day2"));
    // Quit hides the window; the next open() builds a new FrmCheckBook, so the typed remark is
    // gone and the erased right day is back to 05.
    Click(button("Cmd_Quit"));
    EXPECT_FALSE(window->isVisible());
    open();
    EXPECT_TRUE(box("Txt_Backup11")->text().isEmpty());
    EXPECT_EQ(box("Txt_Day2")->text(), QStringLiteral("05"));
}

} // namespace
} // namespace endorsement_test
