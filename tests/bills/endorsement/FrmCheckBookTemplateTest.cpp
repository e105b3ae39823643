// The endorsement window's templates: choosing one from the list, the
// template panel (create, delete), the printer-and-feed choice with its
// factory layout and picture, and actions that a failing database step undoes.
#include "EndorsementWindowFixture.h"

#include "bills/endorsement/EndorsementFactoryLayout.h"

#include <QFile>

namespace endorsement_test {
namespace {

// A template key joins a bank and a cheque type with '*'. Test 95 shows "工商银行" plus "现金支票" stored
// as "工商银行*现金支票", and an empty type still leaves the trailing '*'.
const QString kIcbc = QStringLiteral("中国工商银行*现金支票");

class TemplateTest : public EndorsementWindowTest {
protected:
    // Clearing the recorded message boxes after the panel opens means each test sees only the
    // boxes raised by its own later steps.
    void openPanel()
    {
        open();
        Click(button("Cmd_newCheck"));
        dir.boxes.clear();
    }
    // Each control is erased before typing, so the new text replaces what the panel was filled
    // with instead of being appended to it.
    void fillPanel(const QString& bank, const QString& type)
    {
        Erase(box("Txt_NewCheck"));
        Type(box("Txt_NewCheck"), bank);
        Erase(combo("Cmb_NewCheck"));
        Type(combo("Cmb_NewCheck"), type);
        dir.boxes.clear();
    }
    // The 39 layout values of a template, in writing order.
    QList<double> layoutOf(const QString& key)
    {
        // Reads the key's row column by column as doubles. layoutOf(key) equals factoryValues(t)
        // only when every factory column holds that row's value for type t, in the same order.
        QList<double> values;
        for (const QString& column : EndorsementKind().factoryColumns)
            values << stored(key, column).toDouble();
        return values;
    }
    QList<double> factoryValues(int type)
    {
        QList<double> values;
        // Takes the value at position type from each factory row. The same position is the type's
        // index in AllPrinterFeedTypes, as the printer-type test pairs them.
        for (const EndorsementFactoryRow& row : EndorsementFactoryRows())
            values << row.values.at(type);
        return values;
    }
    // Every value of every row, to show that nothing was written.
    QList<QVariantList> snapshot() { return dir.db().query("SELECT * FROM CheckBook ORDER BY rowid"); }
};

// The panel takes the printer frame's exact geometry and replaces it on screen. Closing the panel
// swaps them back.
TEST_F(TemplateTest, ThePanelOpensOverThePrinterFrameFilledFromTheTemplateInUse)
{
    openPanel();
    auto* panel = window->control<VbFrame>("Frame_NewCheck");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->caption(), QStringLiteral("支票背书管理"));
    EXPECT_EQ(panel->geometry(), widget("Frame_Print")->geometry());
    EXPECT_FALSE(widget("Frame_Print")->isVisible());
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("中国建设银行"));
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("现金支票"));

    // The add button empties only the bank field; the cheque type field keeps its text.
    Click(button("Cmd_NewAdd"));
    EXPECT_TRUE(box("Txt_NewCheck")->text().isEmpty());
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("现金支票"));
    Click(button("Cmd_NewClose"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(widget("Frame_Print")->isVisible());
    // Nothing done inside the panel raises a message box, since the boxes were cleared when it
    // opened.
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

TEST_F(TemplateTest, CreatingATemplateGivesItTheFactoryLayoutAndMakesItTheOneInUse)
{
    // The template in use has another type, so the list shows that type.
    dir.db().execute("UPDATE CheckBook SET 打印机类型 = '喷墨打印机_纵向靠右进纸'");
    openPanel();
    // Before saving, the picture matches the changed type, so the HL picture after saving shows
    // that the new template's type took over.
    ASSERT_EQ(shownFeedPicture(), feedPicture("ZR"));
    fillPanel(QStringLiteral("中国工商银行"), QStringLiteral("现金支票"));
    Click(button("CmdSave"));

    EXPECT_EQ(dir.boxes.texts(), QStringList{kIcbc + QStringLiteral("保存成功！")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(allKeys(), (QStringList{kMother, kIcbc}));
    EXPECT_EQ(currentKeys(), QStringList{kIcbc});
    // Whatever type was in use before, a new template gets the first printer type and the layout
    // of factory type 0.
    EXPECT_EQ(stored(kIcbc, "打印机类型").toString(), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(stored(kIcbc, "证件号码间距").toDouble(), 4.03);
    EXPECT_EQ(layoutOf(kIcbc), factoryValues(0));
    // The list gains the key, the picture is the HL one, the type list keeps its text.
    EXPECT_EQ(listOf(combo("Cmb_CheckBook")), (QStringList{kMother, kIcbc}));
    EXPECT_EQ(combo("Cmb_CheckBook")->text(), kIcbc);
    // The picture follows the new template's type, while Com_Printer keeps the text it showed
    // before the save.
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_TRUE(widget("Frame_NewCheck")->isVisible());
}

TEST_F(TemplateTest, KeysAreTrimmedAndOnlyAWholeEqualKeyIsRefused)
{
    addTemplate(kIcbc, "0");
    openPanel();
    // A null storedKey marks a row whose save must leave the key list unchanged.
    struct Row { const char* bank; const char* type; QStringList boxes; const char* storedKey; };
    const Row rows[] = {
        // A key inside a longer one is a key of its own.
        {"工商银行", "现金支票", {"工商银行*现金支票保存成功！"}, "工商银行*现金支票"},
        {"中国工商银行", "现金支票", {"支票所在银行和类型已存在，请重输！"}, nullptr},
        // the typed key in the message, the trimmed one stored
        {" 中国银行", "转帐支票 ", {" 中国银行*转帐支票 保存成功！"}, "中国银行*转帐支票"},
        {"中国银行", "转帐支票", {"支票所在银行和类型已存在，请重输！"}, nullptr},
        {"   ", "现金支票", {"支票所在银行不能为空，请重输！"}, nullptr},
        {"O'Hara \"银行\"", "", {"O'Hara \"银行\"*保存成功！"}, "O'Hara \"银行\"*"},
    };
    // Rows run against one panel and build on each other. Each duplicate row is refused only
    // because the row above it stored that key. "工商银行" is stored as its own key even though kIcbc
    // contains it.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bank);
        const QStringList before = allKeys();
        fillPanel(QString::fromUtf8(r.bank), QString::fromUtf8(r.type));
        Click(button("CmdSave"));
        EXPECT_EQ(dir.boxes.texts(), r.boxes);
        // A stored key is appended at the end of the list and becomes the only current template.
        if (r.storedKey) {
            EXPECT_EQ(allKeys(), before + QStringList{QString::fromUtf8(r.storedKey)});
            EXPECT_EQ(currentKeys(), QStringList{QString::fromUtf8(r.storedKey)});
        } else {
            EXPECT_EQ(allKeys(), before);
        }
    }
    // A key with quotes can be chosen again from the list.
    Pick(combo("Cmb_CheckBook"), kMother);
    Pick(combo("Cmb_CheckBook"), QStringLiteral("O'Hara \"银行\"*"));
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("O'Hara \"银行\"*")});
    // Choosing a key splits it at '*' into the panel's two fields; the empty type leaves the type
    // combo empty.
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("O'Hara \"银行\""));
    EXPECT_TRUE(combo("Cmb_NewCheck")->text().isEmpty());
}

TEST_F(TemplateTest, ChoosingATemplateLeavesExactlyItMarkedAndLoadsIt)
{
    // Both templates are added marked "1". After the pick, only the chosen key is still marked.
    addTemplate(kIcbc, "1", QStringLiteral("激光打印机_纵向靠右进纸"));
    addTemplate(QStringLiteral("中国银行*转帐支票"), "1");
    open();
    dir.boxes.clear();
    Pick(combo("Cmb_CheckBook"), kIcbc);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(currentKeys(), QStringList{kIcbc});
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZM"));
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("中国工商银行"));
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("现金支票"));

    // A key the table does not hold (typed over the list): no template in use.
    Erase(combo("Cmb_CheckBook"));
    Type(combo("Cmb_CheckBook"), QStringLiteral("no such"));
    // Adding the typed text as a list item lets Pick choose a key that has no row in the table.
    combo("Cmb_CheckBook")->addItem(QStringLiteral("no such"));
    Pick(combo("Cmb_CheckBook"), QStringLiteral("no such"));
    // An unknown key brings a message and leaves no row marked and no current template in the
    // window.
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("上次没有使用过支票")});
    EXPECT_TRUE(currentKeys().isEmpty());
    EXPECT_FALSE(window->templates().HasCurrent());
}

TEST_F(TemplateTest, TheMotherTemplateIsNeverDeleted)
{
    openPanel();
    const auto before = snapshot();
    // Answering Ok gets past the confirmation question, so the refusal and the unchanged snapshot
    // come from the mother rule itself.
    dir.boxes.setNextAnswer(MsgResult::Ok);
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", "中国建设银行*现金支票作为母票不能删！"}));
    EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dir.boxes.shown().first().icon, MsgIcon::Question);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TemplateTest, DeletingTheTemplateInUseMakesTheFirstRemainingRowCurrent)
{
    addTemplate(QStringLiteral("中国银行*转帐支票"), "0", QStringLiteral("喷墨打印机_纵向靠右进纸"));
    addTemplate(kIcbc, "0");
    // Stored order: the bank of China first, so the first remaining row is not the mother.
    dir.db().execute("DELETE FROM CheckBook WHERE 开户银行和支票类型 = ?", {kMother});
    SeedMotherTemplate(dir.db(), EndorsementKind());
    // This marks kIcbc alone as current, so the delete removes the template in use.
    dir.db().execute("UPDATE CheckBook SET 状态 = CASE WHEN 开户银行和支票类型 = ? THEN '1' ELSE '0' END", {kIcbc});
    openPanel();
    ASSERT_EQ(combo("Cmb_CheckBook")->text(), kIcbc);

    // Cancel keeps everything.
    const auto before = snapshot();
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否删除记录？")});
    EXPECT_EQ(snapshot(), before);

    // No answer is set for this click, and the expected success message shows that the
    // confirmation then lets the delete proceed.
    dir.boxes.clear();
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", kIcbc + QStringLiteral("删除成功！")}));
    // After kIcbc is deleted, the first remaining row in stored order becomes current. That row is
    // not the mother, and its type, picture and split key are loaded.
    EXPECT_EQ(allKeys(), (QStringList{"中国银行*转帐支票", kMother}));
    EXPECT_EQ(currentKeys(), QStringList{QStringLiteral("中国银行*转帐支票")});
    // The list in stored order, the new template loaded into the window and the panel.
    EXPECT_EQ(listOf(combo("Cmb_CheckBook")), (QStringList{"中国银行*转帐支票", kMother}));
    EXPECT_EQ(combo("Cmb_CheckBook")->text(), QStringLiteral("中国银行*转帐支票"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZR"));
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("中国银行"));
    EXPECT_EQ(combo("Cmb_NewCheck")->text(), QStringLiteral("转帐支票"));
}

// --------------------------------------------------- printer-and-feed types

TEST_F(TemplateTest, EachPrinterTypeWritesItsFactoryLayoutAndShowsItsPicture)
{
    open();
    // pictures[t] is the picture for AllPrinterFeedTypes().at(t). Several types share a picture.
    const char* const pictures[] = {"HL", "ZL", "ZM", "ZL", "ZM", "ZM", "ZL", "ZR"};
    for (int t = 0; t < 8; ++t) {
        const QString type = AllPrinterFeedTypes().at(t);
        SCOPED_TRACE(type.toStdString());
        // The two values are changed before every pick. The factory check then proves the pick
        // rewrote them, even when two types have equal factory values.
        setCurrentValue("左被背书人与上", 3.5); // an adjusted value the choice overwrites
        setCurrentValue("整体与左", 9);
        dir.boxes.clear();
        Pick(combo("Com_Printer"), type);
        EXPECT_TRUE(dir.boxes.texts().isEmpty());
        EXPECT_EQ(stored(kMother, "打印机类型").toString(), type);
        EXPECT_EQ(layoutOf(kMother), factoryValues(t));
        EXPECT_EQ(shownFeedPicture(), feedPicture(pictures[t]));
    }
}

TEST_F(TemplateTest, AMissingPictureKeepsTheOneShown)
{
    // The ZR picture file is removed before the window opens.
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("images/Backbookprint_ZR.jpg")));
    open();
    Pick(combo("Com_Printer"), QStringLiteral("针式打印机_纵向靠左进纸"));
    const QImage zl = shownFeedPicture();
    // The ZL picture is the baseline that must survive the pick of a type whose picture file is
    // gone.
    ASSERT_EQ(zl, feedPicture("ZL"));
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    // The type is stored even though its picture could not be shown.
    EXPECT_EQ(stored(kMother, "打印机类型").toString(), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), zl);
}

// A trigger that fails one step: the action changes nothing at all.
TEST_F(TemplateTest, AFailingStepUndoesTheWholeAction)
{
    // kIcbc starts unmarked, so one row can choose it and another can make it current and then
    // delete it.
    addTemplate(kIcbc, "0");
    struct Row {
        const char* trigger;
        QString current; // the template in use when the window opens
        std::function<void()> act;
    };
    const Row rows[] = {
        {"BEFORE INSERT ON CheckBook", kMother,
         [this] {
             Click(button("Cmd_newCheck"));
             fillPanel(QStringLiteral("中国农业银行"), QStringLiteral("现金支票"));
             Click(button("CmdSave"));
         }},
        {"AFTER UPDATE OF 状态 ON CheckBook WHEN NEW.开户银行和支票类型 = '中国工商银行*现金支票'", kMother,
         [this] { Pick(combo("Cmb_CheckBook"), kIcbc); }},
        {"AFTER UPDATE OF 证件号码间距 ON CheckBook", kMother,
         [this] { Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向居中进纸")); }},
        {"AFTER DELETE ON CheckBook", kIcbc, [this] { Click(button("Cmd_Del")); }},
    };
    // Each row marks its own current template and opens a new window.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.trigger);
        dir.db().execute("UPDATE CheckBook SET 状态 = CASE WHEN 开户银行和支票类型 = ? THEN '1' ELSE '0' END",
                         {r.current});
        open();
        const auto before = snapshot();
        // The trigger is created after the window opens and the snapshot is taken, so only the
        // action under test meets the failure.
        dir.db().execute(QStringLiteral("CREATE TRIGGER fail_step %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                             .arg(QString::fromUtf8(r.trigger)));
        dir.boxes.clear();
        r.act();
        // The failure reaches the operator as a message box containing the query-error prefix,
        // which is printed if it is missing.
        EXPECT_TRUE(dir.boxes.texts().join('|').contains(QStringLiteral("查询错误："))) << dir.boxes.texts().join('|').toStdString();
        // The whole table matches the snapshot, so every statement the action ran before the
        // failing one was rolled back.
        EXPECT_EQ(snapshot(), before);
        dir.db().execute("DROP TRIGGER fail_step");
        // Dropping the trigger and resetting the window lets the next row start from a clean table
        // and a new window.
        window.reset();
    }
}

} // namespace
} // namespace endorsement_test
