// The cheque window's print command: the checks before the question (entries
// and texts the paper cannot show, the template), the question, the printer
// dialog, the path the template's printer type chooses, and the checkinfo
// row that only a finished print writes.
#include "ChequeWindowFixture.h"

#include "bills/cheque/ChequePrintCommand.h"
#include "bills/common/TemplateEngine.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/HeldStatistics.h"
#include "support/PrintChecks.h"
#include "support/QueuePrintChecks.h"
#include "support/SilentServerPrintChecks.h"

#include <QClipboard>

namespace cheque_test {
namespace {

using Kind = PrintCall::Kind;

const QString kPayee15 = QStringLiteral("北京市朝阳区建国路八十八号甲座");
const QString kCrLf = QStringLiteral("\r\n");
const QString kQuestion = QStringLiteral("是否保存记录");
const QString kOperator = QStringLiteral("张会计");
const QString kInkJet = QStringLiteral("喷墨打印机_纵向居中进纸");

class ChequePrintCommandTest : public ChequeWindowTest {
protected:
    ChequePrintCommandTest()
    {
        ModulePubvar::CurrentUser = kOperator;
        dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)",
                         {"甲公司", "6222-001", "中国银行"});
    }

    // The window with its print command and no boxes shown yet.
    FrmCheck& openWindow()
    {
        open();
        ChequePrintCommand::Attach(*window);
        dir.boxes.clear();
        return *window;
    }

    // A cheque as an operator fills it in.
    void fill()
    {
        Type(combo("Cmb_Payee"), kPayee15); // wraps after 12 characters in the preview
        Pick(combo("Cmb_BankName"), QStringLiteral("中国银行"));
        Pick(combo("Cmb_Purpose"), QStringLiteral("货款"));
        Type(box("Txt_Money"), QStringLiteral("12.5"));
        Type(box("Txt_Psd"), QStringLiteral("1234"));
        Type(box("Txt_AppendInfo"), QStringLiteral("A"));
        Type(box("Txt_AppendInfo2"), QStringLiteral("C"));
        ASSERT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }

    void print() { Click(button("Img_Print")); }

    RecordingPrintDevice* printed() { return printers.lastRecording(); }

    // The checkinfo rows, every column by name.
    QList<QVariantMap> logRows() { return TableRows(dir.db(), "SELECT * FROM checkinfo ORDER BY 序号"); }
    QStringList drawn() { return DrawnTexts(printed()); }
    void expectOnlyTheQuestion() { ExpectOnlyTheSaveQuestion(dir.boxes, kBoxTitle); }
    PrintWindowSteps printSteps()
    {
        return {[this] {
                    dir.db().execute("DELETE FROM checkformat");
                    SeedTemplates(dir.db());
                },
                [this] { openWindow(); }, [this] { fill(); }, [this] { print(); },
                [this] { return int(logRows().size()); }};
    }

    ScriptedPrinterDialog printers;
};

TEST_F(ChequePrintCommandTest, APrintLogsOneRowWithTheColumnsOfTheWindow)
{
    openWindow();
    fill();
    print();

    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    const QList<QVariantMap> rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& r = rows.first();
    EXPECT_EQ(r["号码"].toString(), QStringLiteral("00000000"));
    EXPECT_EQ(r["出票人帐号"].toString(), QStringLiteral("6222-001"));
    EXPECT_EQ(r["附加信息"].toString(), QStringLiteral("AC"));
    EXPECT_EQ(r["开户银行"].toString(), QStringLiteral("中国建设银行"));
    EXPECT_EQ(r["支票类型"].toString(), QStringLiteral("现金支票"));
    EXPECT_EQ(r["日期"].toString(), QStringLiteral("20240305"));
    EXPECT_EQ(r["票面收款人"].toString(), kPayee15);
    EXPECT_EQ(r["存根收款人"].toString(), kPayee15.left(12) + kCrLf + kPayee15.mid(12));
    EXPECT_EQ(r["金额"], QVariant(12.5));
    EXPECT_EQ(r["用途"].toString(), QStringLiteral("货款"));
    EXPECT_EQ(r["操作员"].toString(), kOperator);
    EXPECT_TRUE(r["备注"].isNull());
    EXPECT_FALSE(r["序号"].isNull());

    // The page carries the window's texts; the counterfoil payee in two
    // lines without the preview's line break.
    const QStringList texts = drawn();
    EXPECT_TRUE(texts.contains(kPayee15));
    EXPECT_TRUE(texts.contains(kPayee15.left(12)));
    EXPECT_TRUE(texts.contains(kPayee15.mid(12)));
    EXPECT_TRUE(texts.contains(QStringLiteral("壹拾贰元伍角整")));
    EXPECT_TRUE(texts.contains(QStringLiteral("￥12.50")));
    EXPECT_TRUE(texts.contains(QStringLiteral("贰零贰肆")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2024")));
}

// The planner statistics of a large record table pass over it on a thread
// of their own: a print that comes meanwhile logs its row at once and shows
// nothing but the question. The statistics go on and are taken as they were
// counted, before the print's row.
TEST_F(ChequePrintCommandTest, APrintWhileThePlannerStatisticsAreTakenLogsItsRow)
{
    // Printed cheques whose statistics were taken at half their rows: the
    // program's refresh takes them anew.
    constexpr qint64 kHalf = PlannerStatistics::kLeastRows;
    for (int half = 0; half < 2; ++half) {
        if (half == 1)
            PlannerStatistics::Refresh(dir.db());
        DbTransaction transaction(dir.db());
        for (qint64 i = 0; i < kHalf; ++i)
            dir.db().execute("INSERT INTO checkinfo (号码, 日期) VALUES (?, '20240101')", {QString::number(i)});
        transaction.commit();
    }
    openWindow();
    fill();

    HeldStatistics statistics(dir.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    ASSERT_TRUE(statistics.holding());
    print();

    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    ASSERT_EQ(logRows().size(), 2 * kHalf + 1);
    statistics.letGo();
    statistics.statistics.wait();
    EXPECT_EQ(PlannerStatistics::TableRows(dir.db(), "checkinfo"), 2 * kHalf);
}

// What the operator answers and what the printer does decide whether a row
// is written: only a print that ended after OK to the question logs.
TEST_F(ChequePrintCommandTest, OnlyAFinishedPrintAfterOkIsLogged)
{
    openWindow();
    fill();
    ExpectOnlyFinishedPrintsLogged(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM checkinfo"); }, [this] { return int(logRows().size()); });
}

// Another program in the middle of a long write keeps the print from
// logging: nothing is printed and the operator is told to print again; once
// the write has ended, the same print prints and logs.
// The program's connection waits for the lock as it always does (two
// seconds) before it gives up.
TEST_F(ChequePrintCommandTest, NothingPrintsWhileAnotherProgramHoldsTheWriteLock)
{
    openWindow();
    fill();
    ExpectNoPrintWhileAnotherProgramHoldsTheWriteLock(
        dir.boxes, printers, kBoxTitle, QStringLiteral("另一个程序正在使用数据库，支票没有打印，请稍后再打印！"),
        [this] { print(); }, [this] { dir.db().execute("DELETE FROM checkinfo"); },
        [this] { return int(logRows().size()); }, std::nullopt);
}

// On a real queue the print is logged only when the queue takes the job: a
// queue that refuses it or no longer exists is a failed print, a stopped
// queue holds the job and is named.
TEST_F(ChequePrintCommandTest, OnARealQueueOnlyAJobTheQueueTakesIsLogged)
{
    openWindow();
    fill();
    ExpectLoggedOnlyWhenTheQueueTakesTheJob(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM checkinfo"); }, [this] { return int(logRows().size()); });
}

// A print server that takes connections and never answers keeps nothing
// from the question and the printer dialog: the texts are measured against
// the sheet without a printer.
TEST_F(ChequePrintCommandTest, NothingBeforeThePrinterDialogAsksThePrintServer)
{
    ExpectNothingBeforeThePrinterDialogAsksThePrintServer(
        dir.boxes, printers, [this] { openWindow(); }, [this] { fill(); }, [this] { print(); });
}

TEST_F(ChequePrintCommandTest, AnEmptyAmountIsLoggedAsZeroAndPrintsNoBoxes)
{
    openWindow();
    fill();
    Erase(box("Txt_Money"));
    ASSERT_EQ(box("Txt_Money")->text(), QString());
    print();
    const QList<QVariantMap> rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["金额"], QVariant(0.0));
    ASSERT_NE(printed(), nullptr);
    for (const PrintCall& o : printed()->textOuts())
        EXPECT_NE(o.drawnText, QStringLiteral("￥"));
}

TEST_F(ChequePrintCommandTest, TheDateIsLoggedAsTheBoxesStand)
{
    struct Row { const char* year; const char* month; const char* day; const char* logged; };
    const Row cases[] = {{"2024", "01", "05", "20240105"}, {"2024", "1", "05", "2024105"}};
    openWindow();
    fill();
    for (const Row& c : cases) {
        dir.db().execute("DELETE FROM checkinfo");
        box("Txt_Year")->setText(QString::fromLatin1(c.year));
        box("Txt_Month")->setText(QString::fromLatin1(c.month));
        box("Txt_Day")->setText(QString::fromLatin1(c.day));
        print();
        const QList<QVariantMap> rows = logRows();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first()["日期"].toString(), QString::fromLatin1(c.logged));
    }
}

TEST_F(ChequePrintCommandTest, TheTemplateListTextSplitsAtItsFirstStar)
{
    struct Row { const char* key; const char* bank; const char* type; };
    const Row cases[] = {
        {"中国建设银行*现金支票", "中国建设银行", "现金支票"},
        {"工商银行*转帐*支票", "工商银行", "转帐*支票"},
        {"*现金支票", "", "现金支票"},
    };
    for (const Row& c : cases)
        if (QString::fromUtf8(c.key) != kMother)
            addTemplate(QString::fromUtf8(c.key), "0");
    openWindow();
    for (const Row& c : cases) {
        SCOPED_TRACE(c.key);
        dir.db().execute("DELETE FROM checkinfo");
        Pick(combo("Cmb_CheckBank"), QString::fromUtf8(c.key));
        dir.boxes.clear();
        print();
        const QList<QVariantMap> rows = logRows();
        ASSERT_EQ(rows.size(), 1) << dir.boxes.texts().join('|').toStdString();
        EXPECT_EQ(rows.first()["开户银行"].toString(), QString::fromUtf8(c.bank));
        EXPECT_EQ(rows.first()["支票类型"].toString(), QString::fromUtf8(c.type));
    }
}

TEST_F(ChequePrintCommandTest, APasswordOfMoreThanTwentyCharactersIsRefusedBeforeAnything)
{
    const QString twenty = QStringLiteral("12345678901234567890");
    struct Row { QString password; bool printed; };
    const Row cases[] = {
        {twenty + QStringLiteral("1"), false},
        {twenty, true},
        {QStringLiteral("  ") + twenty + QStringLiteral("  "), true}, // blanks around do not count
    };
    openWindow();
    fill();
    for (const Row& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        dir.db().execute("DELETE FROM checkinfo");
        dir.boxes.clear();
        const int shownBefore = printers.timesShown();
        box("Txt_Psd")->setText(c.password);
        print();
        if (c.printed) {
            expectOnlyTheQuestion();
            EXPECT_EQ(logRows().size(), 1);
            EXPECT_EQ(printers.timesShown(), shownBefore + 1);
        } else {
            ASSERT_EQ(dir.boxes.shown().size(), 1);
            EXPECT_EQ(dir.boxes.shown().first().text, QStringLiteral("支票密码不能超过20个字符，请重输!"));
            EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
            EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkOnly);
            EXPECT_EQ(printers.timesShown(), shownBefore);
            EXPECT_TRUE(logRows().isEmpty());
        }
    }
}

// Whatever the paper or the template cannot take is refused before the
// question with a box naming it: a character the print's character set
// lacks (the first printed field holding one, in print order), a two-line
// field beyond twice the template's count per line, a one-line text wider
// than the whole sheet, no template, a printer type no path serves, a column
// without a number. No printer dialog, no page, no row.
TEST_F(ChequePrintCommandTest, WhatThePaperOrTheTemplateCannotTakeIsRefusedBeforeTheQuestion)
{
    const QString emoji = QStringLiteral("\U0001F600");
    const QString payee25 = kPayee15 + QStringLiteral("北京华联建筑工程有限");
    auto sql = [this](const char* statement) { return [this, statement] { dir.db().execute(statement); }; };
    const std::vector<PrintRefusal> cases = {
        {"an emoji in the payee: the counterfoil prints it first",
         QStringLiteral("存根收款人中的“") + emoji + QStringLiteral("”不能打印，请重输!"), {},
         [&] { combo("Cmb_Payee")->setText(QStringLiteral("甲公司") + emoji); }},
        {"the same without the counterfoil: the face",
         QStringLiteral("票面收款人中的“") + emoji + QStringLiteral("”不能打印，请重输!"), {},
         [&] {
             combo("Cmb_Payee")->setText(QStringLiteral("甲公司") + emoji);
             Click(check("ChK_Counterfoil"));
         }},
        {"a half-width yen sign in the purpose", QStringLiteral("存根用途中的“\u00A5”不能打印，请重输!"), {},
         [this] { combo("Cmb_Purpose")->setText(QStringLiteral("货款\u00A5")); }},
        {"an invisible character is named by its code", QStringLiteral("附加信息中的“U+200B”不能打印，请重输!"), {},
         [this] { box("Txt_AppendInfo")->setText(QStringLiteral("A\u200BB")); }},
        {"25 characters for two lines of 12", QStringLiteral("存根收款人不能超过24个字符，请重输!"), {},
         [&] { combo("Cmb_Payee")->setText(payee25); }},
        {"a face payee wider than the sheet, without the counterfoil", QStringLiteral("票面收款人太长，请重输!"), {},
         [&] {
             combo("Cmb_Payee")->setText(QString(200, QChar(0x7532)));
             Click(check("ChK_Counterfoil"));
         }},
        {"the template's count per line sets the most", QStringLiteral("存根收款人不能超过14个字符，请重输!"),
         sql("UPDATE checkformat SET 存根收款人每行字数 = 7")},
        {"the amount in words beyond its two lines", QStringLiteral("票面大写金额不能超过6个字符，请重输!"),
         sql("UPDATE checkformat SET 票面大写金额每行字数 = 3")},
        {"a column without a number", QStringLiteral("模板中以下项目没有数值，无法打印：\n票面用途与左"),
         sql("UPDATE checkformat SET 票面用途与左 = NULL")},
        {"a text in a column", QStringLiteral("模板中以下项目没有数值，无法打印：\n票面用途与左"),
         sql("UPDATE checkformat SET 票面用途与左 = 'abc'")},
        {"no printer type", QStringLiteral("支票格式没有打印机类型，请先选择打印机类型！"),
         sql("UPDATE checkformat SET 打印机类型 = ''")},
        {"a printer type of neither path",
         QStringLiteral("支票格式的打印机类型“激光打印机”不能打印，请重新选择打印机类型！"),
         sql("UPDATE checkformat SET 打印机类型 = '激光打印机'")},
        {"no template", QStringLiteral("没有选用支票格式，不能打印，请先选择支票！"), [this] { markNoneCurrent(); }, {},
         false},
    };
    ExpectEachRefusedBeforeTheQuestion(dir.boxes, printers, kBoxTitle, printSteps(), cases);
}

// At the edge of what the paper takes the cheque prints: two full lines of
// 12, a question mark of the operator's own.
TEST_F(ChequePrintCommandTest, TwoFullLinesAndAQuestionMarkPrint)
{
    const QString payee24 = kPayee15 + QStringLiteral("北京华联建筑工程有");
    openWindow();
    fill();
    combo("Cmb_Payee")->setText(payee24);
    combo("Cmb_Purpose")->setText(QStringLiteral("货款?"));
    dir.boxes.clear();
    print();
    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    EXPECT_TRUE(drawn().contains(payee24.left(12)));
    EXPECT_TRUE(drawn().contains(payee24.mid(12)));
    EXPECT_TRUE(drawn().contains(QStringLiteral("货款?")));
    EXPECT_EQ(logRows().size(), 1);
}

// The stored type chooses the path (the printer-type list's text plays no
// part); the whole offset (2 down, 1.5 left) is added upright and
// subtracted inverted. Face payee column (89.3, 19.3) at 600 dots per inch.
// The counterfoil's payee stands where the inverted types' own layout puts
// it (232 from the left): at the mother's 23.6 its turned text would run off
// the sheet's left edge, and the print would be refused.
TEST_F(ChequePrintCommandTest, TheTemplatesPrinterTypeChoosesThePath)
{
    struct Row {
        QString type;
        PaperSize paper;
        PageOrientation orientation;
        int escapement;
        int payeeX, payeeY;
    };
    const Row cases[] = {
        {QStringLiteral("针式打印机_横向靠左进纸"), PaperSize::A3, PageOrientation::Portrait, 0, 1756, 426},
        {kInkJet, PaperSize::A4, PageOrientation::Landscape, 1800, 1816, 346},
    };
    dir.db().execute("UPDATE checkformat SET 支票整体与上 = 2, 支票整体与左 = -1.5, 存根收款人与左 = 232");
    for (const Row& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        openWindow();
        fill();
        dir.db().execute("UPDATE checkformat SET 打印机类型 = ?", {c.type});
        print();
        RecordingPrintDevice* d = printed();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->ended());
        EXPECT_EQ(d->paper(), c.paper);
        EXPECT_EQ(d->orientation(), c.orientation);
        bool payee = false;
        for (const PrintCall& o : d->textOuts()) {
            EXPECT_EQ(o.font.escapement, c.escapement);
            if (o.drawnText.trimmed() == kPayee15 && o.font.height == -83) {
                payee = true;
                EXPECT_EQ(o.x, c.payeeX);
                EXPECT_EQ(o.y, c.payeeY);
            }
        }
        EXPECT_TRUE(payee);
        window.reset();
    }
}

// The sheet's edge, checked after the question and the printer dialog on the
// page the path sets up: the face purpose "货款" (a cell of 166 x 83 pixels on
// the recording device at 600 dots per inch) moved onto each edge prints and
// is logged; one pixel across it, the print is refused with a box naming the
// field, no page is opened and no row written. Upright on the dot-matrix
// type's A3 portrait (7016 x 9921 pixels), turned on the ink-jet type's A4
// landscape (7016 x 4961), where the cell lies left of and above its anchor.
TEST_F(ChequePrintCommandTest, TheSheetsEdgeRefusesAFieldAcrossItByName)
{
    const QString dotMatrix = QStringLiteral("针式打印机_横向靠左进纸");
    struct Row {
        const char* name;
        QString type;
        double left;
        double top;
        bool inside;
    };
    const Row rows[] = {
        {"upright, on the left edge", dotMatrix, 0, 100, true},
        {"upright, across the left edge", dotMatrix, -0.05, 100, false},
        {"upright, on the top edge", dotMatrix, 100, 0, true},
        {"upright, across the top edge", dotMatrix, 100, -0.05, false},
        {"upright, on the right edge", dotMatrix, 342.5, 100, true},
        {"upright, across the right edge", dotMatrix, 342.55, 100, false},
        {"upright, on the bottom edge", dotMatrix, 100, 491.9, true},
        {"upright, across the bottom edge", dotMatrix, 100, 491.95, false},
        {"turned, on the left edge", kInkJet, 8.3, 100, true},
        {"turned, across the left edge", kInkJet, 8.25, 100, false},
        {"turned, on the top edge", kInkJet, 100, 4.15, true},
        {"turned, across the top edge", kInkJet, 100, 4.1, false},
        {"turned, on the right edge", kInkJet, 350.8, 100, true},
        {"turned, across the right edge", kInkJet, 350.85, 100, false},
        {"turned, on the bottom edge", kInkJet, 100, 248.05, true},
        {"turned, across the bottom edge", kInkJet, 100, 248.1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        openWindow();
        Pick(combo("Com_Printer"), r.type); // the type's own layout
        fill();
        dir.db().execute("UPDATE checkformat SET 票面用途与左 = ?, 票面用途与上 = ?, 支票整体与左 = 0, 支票整体与上 = 0 "
                         "WHERE 状态 = '1'",
                         {r.left, r.top});
        dir.db().execute("DELETE FROM checkinfo");
        auto device = std::make_shared<RecordingPrintDevice>(600, 600);
        printers.setNextAnswerOk(device);
        dir.boxes.clear();
        print();
        if (r.inside) {
            expectOnlyTheQuestion();
            EXPECT_TRUE(device->ended());
            EXPECT_TRUE(drawn().contains(QStringLiteral("货款")));
            EXPECT_EQ(logRows().size(), 1);
            continue;
        }
        ASSERT_EQ(dir.boxes.texts(), (QStringList{kQuestion, QStringLiteral("票面用途超出纸张边缘，请调整打印位置!")}));
        EXPECT_EQ(dir.boxes.shown().last().buttons, MsgButtons::OkOnly);
        EXPECT_EQ(dir.boxes.shown().last().title, kBoxTitle);
        EXPECT_TRUE(device->callsOf(Kind::BeginPage).isEmpty());
        EXPECT_TRUE(device->textOuts().isEmpty());
        EXPECT_FALSE(device->ended());
        EXPECT_TRUE(logRows().isEmpty());
    }
}

TEST_F(ChequePrintCommandTest, TheWindowsPrintSwitchesReachThePaths)
{
    openWindow();
    fill();
    Click(check("Chk_CapticalMoney")); // off
    Click(check("Check_FK"));          // on: the boxes stay empty
    Click(check("Chk_Account"));       // on
    Click(check("ChK_Counterfoil"));   // off
    dir.boxes.clear();
    print();
    ASSERT_NE(printed(), nullptr);
    const QStringList texts = drawn();
    EXPECT_FALSE(texts.contains(QStringLiteral("壹拾贰元伍角整")));
    EXPECT_TRUE(texts.contains(QStringLiteral("￥")));
    for (const QString& digit : {"0", "5"}) // 12.5 in its boxes (the password is 1234)
        EXPECT_FALSE(texts.contains(digit)) << digit.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("6222-001")));
    EXPECT_FALSE(texts.contains(QStringLiteral("￥12.50")));
    EXPECT_FALSE(texts.contains(QStringLiteral("2024")));
    for (const PrintCall& o : printed()->textOuts())
        EXPECT_EQ(o.font.weight, 0);
}

TEST_F(ChequePrintCommandTest, AttachingTwiceStillPrintsOnce)
{
    openWindow();
    EXPECT_EQ(ChequePrintCommand::Attach(*window), ChequePrintCommand::Attach(*window));
    fill();
    print();
    EXPECT_EQ(printers.timesShown(), 1);
    EXPECT_EQ(logRows().size(), 1);
}

// A row the database refuses is refused before the page: the cheque is not
// printed, and the box gives the database's reason.
TEST_F(ChequePrintCommandTest, ARowTheDatabaseRefusesStopsThePrintBeforeThePage)
{
    openWindow();
    fill();
    dir.db().execute("DROP TABLE checkinfo");
    print();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->callsOf(Kind::BeginPage).isEmpty());
    EXPECT_TRUE(printed()->textOuts().isEmpty());
    EXPECT_FALSE(printed()->ended());
    ASSERT_EQ(dir.boxes.shown().size(), 2) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(dir.boxes.shown()[1].text, QStringLiteral("打印记录不能保存，支票没有打印：no such table: checkinfo"));
    EXPECT_EQ(dir.boxes.shown()[1].title, kBoxTitle);
    WriteLockProbe other(dir.databasePath());
    EXPECT_TRUE(other.free());
}

// A print asked to be logged cannot be logged without the database: with the
// program's connection gone while the question showed, nothing is printed
// and the box says why.
TEST_F(ChequePrintCommandTest, APrintToBeLoggedWithoutTheDatabaseIsNotPrinted)
{
    openWindow();
    fill();
    dir.boxes.setWhileShown([this](const MsgBoxRequest& box) {
        if (box.text == kQuestion)
            dir.db().close();
    });
    print();
    dir.boxes.setWhileShown({});
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->callsOf(Kind::BeginPage).isEmpty());
    EXPECT_FALSE(printed()->ended());
    ASSERT_EQ(dir.boxes.texts(), (QStringList{kQuestion, QStringLiteral("打印记录不能保存，支票没有打印：数据库连接未打开")}));
    EXPECT_EQ(dir.boxes.shown()[1].title, kBoxTitle);
    const auto db = DbConnection::open(dir.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    EXPECT_EQ(db->query("SELECT count(*) FROM checkinfo").value(0).value(0).toInt(), 0);
}

// A commit the database refuses after the page went out: the cheque stays
// printed, its row is rolled back and the box says the record was not
// saved, shown once the write lock is let go. Here the row sets off a write
// whose reference the database checks only at the commit.
TEST_F(ChequePrintCommandTest, ACommitRefusedAfterThePageIsToldAndTheLockLetGoFirst)
{
    dir.db().execute("CREATE TABLE owners (id INTEGER PRIMARY KEY)");
    dir.db().execute("CREATE TABLE claims (owner INTEGER REFERENCES owners(id) DEFERRABLE INITIALLY DEFERRED)");
    dir.db().execute("CREATE TRIGGER claim_each_cheque AFTER INSERT ON checkinfo BEGIN "
                     "INSERT INTO claims (owner) VALUES (1); END");
    dir.db().execute("PRAGMA foreign_keys = ON");
    openWindow();
    fill();
    WriteLockProbe other(dir.databasePath());
    {
        const WriteLockFreeWhileShown lockFree(dir.boxes, other);
        print();
    }
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    ASSERT_EQ(dir.boxes.texts(),
              (QStringList{kQuestion, QStringLiteral("支票已打印，但打印记录没有保存：FOREIGN KEY constraint failed")}));
    EXPECT_EQ(dir.boxes.shown()[1].title, kBoxTitle);
    EXPECT_TRUE(logRows().isEmpty());
    EXPECT_TRUE(other.free());
}

// Entries the paper could not show as they stand stop the command before
// the question: the rule's message, no printer dialog, no page, no row.
struct RefusedEntry {
    const char* name;
    const char* box;
    const char* text;     // typed after emptying the box (pasted when `paste`)
    bool paste;
    const char* message;
};

class ChequePrintGateTest : public ChequePrintCommandTest, public ::testing::WithParamInterface<RefusedEntry> {};

TEST_P(ChequePrintGateTest, StopsThePrintWithItsMessage)
{
    openWindow();
    fill();
    const RefusedEntry& e = GetParam();
    VbTextBox* target = box(e.box);
    Erase(target);
    if (e.paste) {
        QApplication::clipboard()->setText(QString::fromUtf8(e.text));
        target->setFocusToBox();
        QTest::keyClick(target->findChild<QLineEdit*>() ? static_cast<QWidget*>(target->findChild<QLineEdit*>())
                                                        : static_cast<QWidget*>(target),
                        Qt::Key_V, Qt::ControlModifier);
    } else {
        Type(target, QString::fromUtf8(e.text));
    }
    ASSERT_EQ(target->text(), QString::fromUtf8(e.text)) << "the box keeps what was typed";
    dir.boxes.clear();

    print();
    ASSERT_EQ(dir.boxes.texts(), QStringList{QString::fromUtf8(e.message)});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(printers.timesShown(), 0);
    EXPECT_TRUE(logRows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ChequePrintGateTest,
    ::testing::Values(
        RefusedEntry{"ThreeDecimals", "Txt_Money", "1.234", false, "输入金额应只有两位小数，请重输!"},
        RefusedEntry{"PointWithoutDecimals", "Txt_Money", "12.", false, "输入金额不完整，请重输!"},
        RefusedEntry{"PastedThreeDecimals", "Txt_Money", "1234.567", true, "输入金额应只有两位小数，请重输!"},
        RefusedEntry{"MonthThirteen", "Txt_Month", "13", false, "出票日期不是有效日期，请重输!"},
        RefusedEntry{"DayThirtyTwo", "Txt_Day", "32", false, "出票日期不是有效日期，请重输!"},
        RefusedEntry{"YearOfTwoDigits", "Txt_Year", "24", false, "出票日期不是有效日期，请重输!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChequePrintCommandTest, TheThirtiethOfFebruaryIsNoDateButAnUnprintedDateIsNotChecked)
{
    openWindow();
    fill();
    Erase(box("Txt_Month"));
    Type(box("Txt_Month"), QStringLiteral("02"));
    Erase(box("Txt_Day"));
    Type(box("Txt_Day"), QStringLiteral("30"));
    dir.boxes.clear();
    print();
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("出票日期不是有效日期，请重输!")});
    EXPECT_EQ(printers.timesShown(), 0);

    // Neither the counterfoil date nor the face date printed: nothing to check.
    Click(check("ChK_CounterfoilDate"));
    Click(check("Chk_Date"));
    dir.boxes.clear();
    print();
    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());

    // Three empty date boxes print no date and are no refusal either.
    Click(check("Chk_Date"));
    for (const char* name : {"Txt_Year", "Txt_Month", "Txt_Day"})
        Erase(box(name));
    dir.boxes.clear();
    print();
    expectOnlyTheQuestion();
    EXPECT_EQ(logRows().size(), 2);
}

TEST_F(ChequePrintCommandTest, AnEmptyAmountStillPrintsAndTheJobIsNamedForTheForm)
{
    openWindow();
    fill();
    Erase(box("Txt_Money"));
    dir.boxes.clear();
    print();
    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    EXPECT_EQ(printed()->documentName(), QStringLiteral("支票"));
}

// The template is read with one statement for the whole page; an edit made
// just before (as the position adjuster makes it) is what prints.
TEST_F(ChequePrintCommandTest, OnePrintReadsTheTemplateOnceAndSeesTheLatestEdit)
{
    openWindow();
    fill();
    ASSERT_TRUE(window->templates().WriteValue(QStringLiteral("票面收款人与左"), 100));
    dir.boxes.setNextAnswer(MsgResult::Cancel); // no row: the only statement is the read
    const quint64 before = dir.db().generation();
    print();
    EXPECT_EQ(dir.db().generation() - before, 1u);
    ASSERT_NE(printed(), nullptr);
    bool found = false;
    for (const PrintCall& o : printed()->textOuts())
        if (o.drawnText.trimmed() == kPayee15) {
            found = true;
            EXPECT_EQ(o.x, 100 * 20); // 600 dots per inch: 20 per unit, no whole offset
        }
    EXPECT_TRUE(found);
}

// A landscape page on a queue whose PPD declares unequal margins ends at the
// upright sheet's margin turned as the queue turns the page: the laser type
// fed at the left puts the 16th digit of a password past it, and the print
// names the field and opens no page; on a queue without margins it prints.
TEST_F(ChequePrintCommandTest, OnAQueueWithUnequalMarginsALandscapePageEndsAtTheTurnedMargin)
{
    const QString offTheEdge = QStringLiteral("支票密码超出纸张边缘，请调整打印位置!");
    openWindow();
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向靠左进纸"));
    fill();
    Erase(box("Txt_Money")); // the amount's boxes end near the same edge
    Erase(box("Txt_Psd"));
    Type(box("Txt_Psd"), QStringLiteral("1234567890123456"));
    ExpectRefusedOnlyOnTheQueuesWithMargins(
        dir.boxes, printers, offTheEdge, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM checkinfo"); }, [this] { return int(logRows().size()); });
}

} // namespace
} // namespace cheque_test
