// The deposit slip's print command in the window: the checks before the
// question (amount, the printed dates, texts the paper cannot show, the
// template), the question and the printer
// dialog, the path the template's printer type chooses with the variant's
// shift, the job's name, and the ReckoningInfo row that only a finished
// print writes.
#include "SlipWindowFixture.h"

#include "data/ModulePubvar.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/PrintChecks.h"
#include "support/QueuePrintChecks.h"
#include "support/SilentServerPrintChecks.h"

namespace slip_test {
namespace {

using Kind = PrintCall::Kind;

const QString kQuestion = QStringLiteral("是否保存记录");
const QString kOperator = QStringLiteral("张会计");
const QString kName15 = QStringLiteral("北京市朝阳区建国路八十八号甲座");

class SlipPrintCommandTest : public SlipWindowTest {
protected:
    SlipPrintCommandTest()
    {
        ModulePubvar::CurrentUser = kOperator;
        addPayee(QStringLiteral("上海浦江机电设备有限公司"), "3100 2233", QStringLiteral("中国工商银行上海徐汇支行"));
        dir.db().execute("INSERT INTO BillClass (票据种类) VALUES ('转账支票')");
    }

    FrmReckoning& openWindow()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    // A slip as an operator fills it in.
    void fill()
    {
        Type(combo("Cmb_RemitterFullName"), kName15); // wraps after 12 characters in the preview
        Type(combo("Cmb_RemitterAccount"), QStringLiteral("1100 1020"));
        Type(box("Txt_RemitterBank"), QStringLiteral("中国建设银行北京海淀支行"));
        Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("上海浦江机电设备有限公司"));
        Pick(combo("Cmb_BillClass"), QStringLiteral("转账支票"));
        Type(box("Txt_Sheet"), QStringLiteral("1"));
        Type(box("Txt_Money"), QStringLiteral("1234.5"));
        Type(box("Txt_Backup"), QStringLiteral("三月货款"));
        ASSERT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }

    void print() { Click(button("Img_Print")); }
    RecordingPrintDevice* printed() { return printers.lastRecording(); }

    QList<QVariantMap> logRows() { return TableRows(dir.db(), "SELECT * FROM ReckoningInfo ORDER BY 序号"); }
    QStringList drawn() { return DrawnTexts(printed()); }
    void expectOnlyTheQuestion() { ExpectOnlyTheSaveQuestion(dir.boxes, kBoxTitle); }
    PrintWindowSteps printSteps()
    {
        return {[this] {
                    dir.db().execute("DELETE FROM Reckoning");
                    SeedMotherTemplate(dir.db(), DepositSlipKind());
                },
                [this] { openWindow(); }, [this] { fill(); }, [this] { print(); },
                [this] { return int(logRows().size()); }};
    }

    ScriptedPrinterDialog printers;
};

TEST_F(SlipPrintCommandTest, APrintInVariantTwoLogsOneRowWithTheRightCopysTexts)
{
    openWindow();
    Click(button("Cmd_Common1"));
    fill();
    print();

    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    EXPECT_EQ(printed()->documentName(), QStringLiteral("进帐单"));
    const QList<QVariantMap> rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& r = rows.first();
    EXPECT_EQ(r["开户银行"].toString(), kMother);
    EXPECT_EQ(r["类型"].toString(), QStringLiteral("通用进帐单二"));
    EXPECT_EQ(r["日期"].toString(), QStringLiteral("20240305"));
    EXPECT_EQ(r["出票人全称"].toString(), kName15.left(12) + kCrLf + kName15.mid(12));
    EXPECT_EQ(r["出票人帐号"].toString(), QStringLiteral("1100 1020"));
    EXPECT_EQ(r["出票人开户银行"].toString(), QStringLiteral("中国建设银行北京海淀支行"));
    EXPECT_EQ(r["收款人全称"].toString(), QStringLiteral("上海浦江机电设备有限公司"));
    EXPECT_EQ(r["收款人帐号"].toString(), QStringLiteral("3100 2233"));
    // The bank as its preview shows it, split after the right copy's 11 characters.
    EXPECT_EQ(r["收款人开户银行"].toString(), QStringLiteral("中国工商银行上海徐汇支") + kCrLf + QStringLiteral("行"));
    EXPECT_EQ(r["金额"], QVariant(1234.5));
    EXPECT_EQ(r["票据种类"].toString(), QStringLiteral("转账支票"));
    EXPECT_EQ(r["票据张数"].toString(), QStringLiteral("1"));
    EXPECT_EQ(r["号码"].toString(), QStringLiteral("00000000"));
    EXPECT_EQ(r["备注"].toString(), QStringLiteral("三月货款"));
    EXPECT_EQ(r["操作员"].toString(), kOperator);
    EXPECT_FALSE(r["序号"].isNull());

    // Both copies on the page, the names without the preview's line break.
    const QStringList texts = drawn();
    EXPECT_EQ(texts.count(kName15.left(12)), 2);
    EXPECT_EQ(texts.count(kName15.mid(12)), 2);
    EXPECT_EQ(texts.count(QStringLiteral("2024")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("￥")), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("壹仟贰佰叁拾肆元伍角")));

    // A second print with nothing changed: a second row.
    dir.boxes.clear();
    print();
    EXPECT_EQ(logRows().size(), 2);
}

// The mother template's type, "针式打印机_横向靠左进纸": in 通用一 only the
// right copy, 70 units further left, on portrait paper.
TEST_F(SlipPrintCommandTest, VariantOneOnTheDotMatrixAcrossShiftsTheRightCopy)
{
    openWindow();
    fill();
    printers.setNextAnswerOk(180, 180);
    print();
    ASSERT_NE(printed(), nullptr);
    EXPECT_EQ(printed()->orientation(), PageOrientation::Portrait);
    EXPECT_EQ(logRows().value(0)["类型"].toString(), QStringLiteral("通用进帐单一"));
    const QList<PrintCall> outs = printed()->textOuts();
    // 19 right-copy outputs and the amount's 7 boxes.
    ASSERT_EQ(outs.size(), 19 + 7);
    EXPECT_EQ(QPoint(outs[0].x, outs[0].y), QPoint((144 - 70) * 6, 63));

    // In 通用二 nothing moves.
    Click(button("Cmd_Common1"));
    dir.boxes.clear();
    printers.setNextAnswerOk(180, 180);
    print();
    const QList<PrintCall> both = printed()->textOuts();
    EXPECT_EQ(QPoint(both[0].x, both[0].y), QPoint(120, 63));       // 左联年
    EXPECT_EQ(QPoint(both[23].x, both[23].y), QPoint(144 * 6, 63)); // 右联年
}

TEST_F(SlipPrintCommandTest, OnlyAFinishedPrintAfterOkIsLogged)
{
    openWindow();
    fill();
    ExpectOnlyFinishedPrintsLogged(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM ReckoningInfo"); }, [this] { return int(logRows().size()); });
}

// Another program in the middle of a long write keeps the print from
// logging: nothing is printed and the operator is told to print again; once
// the write has ended, the same print prints and logs.
// The program's connection gives up waiting for the lock at once here (the
// cheque's test waits as the program does).
TEST_F(SlipPrintCommandTest, NothingPrintsWhileAnotherProgramHoldsTheWriteLock)
{
    openWindow();
    fill();
    ExpectNoPrintWhileAnotherProgramHoldsTheWriteLock(
        dir.boxes, printers, kBoxTitle, QStringLiteral("另一个程序正在使用数据库，进帐单没有打印，请稍后再打印！"),
        [this] { print(); }, [this] { dir.db().execute("DELETE FROM ReckoningInfo"); },
        [this] { return int(logRows().size()); }, 0);
}

// On a real queue the print is logged only when the queue takes the job: a
// queue that refuses it or no longer exists is a failed print, a stopped
// queue holds the job and is named.
TEST_F(SlipPrintCommandTest, OnARealQueueOnlyAJobTheQueueTakesIsLogged)
{
    openWindow();
    fill();
    ExpectLoggedOnlyWhenTheQueueTakesTheJob(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM ReckoningInfo"); }, [this] { return int(logRows().size()); });
}

// A print server that takes connections and never answers keeps nothing
// from the question and the printer dialog: the texts are measured against
// the sheet without a printer.
TEST_F(SlipPrintCommandTest, NothingBeforeThePrinterDialogAsksThePrintServer)
{
    ExpectNothingBeforeThePrinterDialogAsksThePrintServer(
        dir.boxes, printers, [this] { openWindow(); }, [this] { fill(); }, [this] { print(); });
}

// Entries the paper could not show as they stand stop the print before the
// question: no page, no row.
TEST_F(SlipPrintCommandTest, TheGatesRefuseBeforeTheQuestion)
{
    struct Case {
        const char* name;
        std::function<void(SlipPrintCommandTest&)> set;
        const char* message;
    };
    const Case cases[] = {
        {"amount 12.", [](SlipPrintCommandTest& t) { t.box("Txt_Money")->setText("12."); }, "输入金额不完整，请重输!"},
        {"amount 1.234",
         [](SlipPrintCommandTest& t) {
             Erase(t.box("Txt_Money"));
             Type(t.box("Txt_Money"), "1.234");
         },
         "输入金额应只有两位小数，请重输!"},
        {"right month 13", [](SlipPrintCommandTest& t) { t.box("Txt_Month")->setText("13"); },
         "右联日期不是有效日期，请重输!"},
        {"right day 30 February",
         [](SlipPrintCommandTest& t) {
             t.box("Txt_Month")->setText("2");
             t.box("Txt_Day")->setText("30");
         },
         "右联日期不是有效日期，请重输!"},
        {"left day 32 in 通用二",
         [](SlipPrintCommandTest& t) {
             Click(t.button("Cmd_Common1"));
             t.box("Lbl_Day")->setText("32");
         },
         "左联日期不是有效日期，请重输!"},
        {"both impossible in 通用二: the left copy's first",
         [](SlipPrintCommandTest& t) {
             Click(t.button("Cmd_Common1"));
             t.box("Lbl_Month")->setText("13");
             t.box("Txt_Month")->setText("13");
         },
         "左联日期不是有效日期，请重输!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWindow();
        fill();
        c.set(*this);
        dir.boxes.clear();
        const int shownBefore = printers.timesShown();
        print();
        EXPECT_EQ(dir.boxes.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
        EXPECT_EQ(printers.timesShown(), shownBefore);
        EXPECT_TRUE(logRows().isEmpty());
    }
}

// A date that is not printed is not checked; an empty amount prints without boxes.
TEST_F(SlipPrintCommandTest, UnprintedDatesAndAnEmptyAmountPass)
{
    openWindow();
    fill();
    box("Lbl_Day")->setText("32"); // the left copy is not printed in 通用一
    box("Txt_Month")->setText("13");
    Click(check("Chk_Date"));
    Erase(box("Txt_Money"));
    dir.boxes.clear();
    print();
    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    EXPECT_FALSE(drawn().contains(QStringLiteral("￥")));
    EXPECT_FALSE(drawn().contains(QStringLiteral("13")));
    EXPECT_EQ(logRows().value(0)["金额"], QVariant(0.0));
    EXPECT_EQ(logRows().value(0)["日期"].toString(), QStringLiteral("20241305"));
}

// Whatever the paper or the template cannot take is refused before the
// question with a box naming it: a character the print's character set
// lacks, a two-line field beyond twice the template's count per line (the
// left copy printed first in 通用二), a one-line text wider than the whole
// sheet, no template, a printer type no path serves, a column without a
// number. No printer dialog, no page, no row.
TEST_F(SlipPrintCommandTest, WhatThePaperOrTheTemplateCannotTakeIsRefusedBeforeTheQuestion)
{
    const QString emoji = QStringLiteral("\U0001F600");
    const QString name25 = kName15 + QStringLiteral("上海浦江机电设备有限");
    const std::vector<PrintRefusal> cases = {
        {"an emoji in the remark", QStringLiteral("右联备注中的“") + emoji + QStringLiteral("”不能打印，请重输!"), {},
         [&] { box("Txt_Backup")->setText(QStringLiteral("三月") + emoji); }},
        {"an emoji in the drawer's name, 通用二: the left copy first",
         QStringLiteral("左联出票人全称中的“") + emoji + QStringLiteral("”不能打印，请重输!"), {},
         [&] {
             Click(button("Cmd_Common1"));
             combo("Cmb_RemitterFullName")->setText(QStringLiteral("甲公司") + emoji);
         }},
        {"25 characters for two lines of 12", QStringLiteral("右联出票人全称不能超过24个字符，请重输!"), {},
         [&] { combo("Cmb_RemitterFullName")->setText(name25); }},
        {"the same in 通用二: the left copy first", QStringLiteral("左联出票人全称不能超过24个字符，请重输!"), {},
         [&] {
             Click(button("Cmd_Common1"));
             combo("Cmb_RemitterFullName")->setText(name25);
         }},
        {"a remark wider than the sheet", QStringLiteral("右联备注太长，请重输!"), {},
         [&] { box("Txt_Backup")->setText(QString(200, QChar(0x7532))); }},
        {"the template's count per line sets the most",
         QStringLiteral("右联出票人开户银行不能超过10个字符，请重输!"),
         [this] { setCurrent("右联出票人开户银行每行字数", 5); }},
        {"a column without a number", QStringLiteral("模板中以下项目没有数值，无法打印：\n右联备注与左"),
         [this] { setCurrent("右联备注与左", QVariant()); }},
        {"a type with a blank",
         QStringLiteral("进帐单格式的打印机类型“针式打印机_横向靠左进纸 ”不能打印，请重新选择打印机类型！"),
         [this] { setCurrent("打印机类型", QStringLiteral("针式打印机_横向靠左进纸 ")); }},
        {"no type", QStringLiteral("进帐单格式没有打印机类型，请先选择打印机类型！"),
         [this] { setCurrent("打印机类型", QVariant()); }},
        {"no template", QStringLiteral("没有选用进帐单格式，不能打印，请先选择进帐单！"), [this] { markNoneCurrent(); }, {},
         false},
    };
    ExpectEachRefusedBeforeTheQuestion(dir.boxes, printers, kBoxTitle, printSteps(), cases);
}

// A field moved in the adjuster is found there at the next print.
TEST_F(SlipPrintCommandTest, AnAdjustedFieldPrintsWhereTheAdjusterPutIt)
{
    openWindow();
    fill();
    Pick(combo("Cmb_Position"), QStringLiteral("右联备注"));
    Erase(box("Txt_Left"));
    Type(box("Txt_Left"), QStringLiteral("100.5"));
    Erase(box("Txt_up"));
    Type(box("Txt_up"), QStringLiteral("70"));
    dir.boxes.clear();
    printers.setNextAnswerOk(300, 300);
    print();
    const QList<PrintCall> outs = printed()->textOuts();
    ASSERT_FALSE(outs.isEmpty());
    // In 通用一 on "针式打印机_横向靠左进纸" the right copy is 70 units further left.
    EXPECT_EQ(outs.last().text.trimmed(), QStringLiteral("三月货款"));
    EXPECT_EQ(QPoint(outs.last().x, outs.last().y), QPoint(int(std::nearbyint((100.5 - 70) * 10)), 700));
}

} // namespace
} // namespace slip_test
