// The endorsement window's print command: the checks before the question,
// the question, the printer dialog, the path the template's printer type
// chooses, and the CheckBookInfo row that only a finished print writes.
#include "EndorsementWindowFixture.h"

#include "data/ModulePubvar.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/PrintChecks.h"
#include "support/QueuePrintChecks.h"
#include "support/SilentServerPrintChecks.h"

namespace endorsement_test {
namespace {

using Kind = PrintCall::Kind;

const QString kQuestion = QStringLiteral("是否保存记录");
const QString kOperator = QStringLiteral("张会计");
const QString kCrLf = QStringLiteral("\r\n");
const QString kNumber18 = QStringLiteral("110105198807126518");

class PrintCommandTest : public EndorsementWindowTest {
protected:
    PrintCommandTest()
    {
        ModulePubvar::CurrentUser = kOperator;
        dir.db().execute("INSERT INTO payee (收款人全称, 身份证) VALUES ('北京华联建筑工程有限公司', ?)", {kNumber18});
    }

    FrmCheckBook& openWindow()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    // An endorsement as an operator fills it in.
    void fill()
    {
        Pick(combo("Cmb_RemitterFullName"), QStringLiteral("北京华联建筑工程有限公司"));
        Pick(combo("CmbIDName"), QStringLiteral("身份证"));
        Pick(combo("Cmb_ID"), kNumber18);
        Type(box("Txt_ID1"), QStringLiteral("3201"));
        Type(box("Txt_Backup11"), QStringLiteral("a"));
        Type(box("Txt_Backup13"), QStringLiteral("c"));
        Type(box("Txt_Backup22"), QStringLiteral("转让"));
        Type(box("Txt_Auth"), QStringLiteral("北京市公安局朝阳分局八里庄所"));
        ASSERT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }

    void print() { Click(button("Img_Print")); }
    RecordingPrintDevice* printed() { return printers.lastRecording(); }

    QList<QVariantMap> logRows() { return TableRows(dir.db(), "SELECT * FROM CheckBookInfo ORDER BY 序号"); }
    QStringList drawn() { return DrawnTexts(printed()); }
    void expectOnlyTheQuestion() { ExpectOnlyTheSaveQuestion(dir.boxes, kBoxTitle); }
    PrintWindowSteps printSteps()
    {
        return {[this] {
                    dir.db().execute("DELETE FROM CheckBook");
                    SeedMotherTemplate(dir.db(), EndorsementKind());
                },
                [this] { openWindow(); }, [this] { fill(); }, [this] { print(); },
                [this] { return int(logRows().size()); }};
    }
    void expectRefusedBeforeTheQuestion(const QString& message, int dialogsBefore)
    {
        ASSERT_EQ(dir.boxes.shown().size(), 1) << dir.boxes.texts().join('|').toStdString();
        EXPECT_EQ(dir.boxes.shown().first().text, message);
        EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
        EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkOnly);
        EXPECT_EQ(printers.timesShown(), dialogsBefore);
        EXPECT_TRUE(logRows().isEmpty());
    }
};

TEST_F(PrintCommandTest, APrintLogsOneRowWithTheColumnsOfTheWindow)
{
    openWindow();
    fill();
    // The authority as the adjuster wraps it, line break included.
    Pick(combo("Cmb_Position"), QStringLiteral("发证机关"));
    ASSERT_EQ(box("Txt_Auth")->text(), QStringLiteral("北京市公安局朝阳分局") + kCrLf + QStringLiteral("八里庄所"));
    dir.boxes.clear();
    print();

    expectOnlyTheQuestion();
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    EXPECT_EQ(printed()->documentName(), QStringLiteral("支票背书"));
    const QList<QVariantMap> rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& r = rows.first();
    const QString name = QStringLiteral("北京华联建筑工程有限公司");
    const std::pair<const char*, QString> expected[] = {
        {"开户银行", "中国建设银行"}, {"支票类型", "现金支票"},  {"左被背书人", name},
        {"左身份证", "3201"},         {"左备注", "ac"},          {"日期", ""},
        {"右背书人", name},           {"右身份证", ""},          {"右备注", "转让"},
        {"右日期", "20240305"},       {"证件名称", "身份证"},
        {"发证机关", QStringLiteral("北京市公安局朝阳分局") + kCrLf + QStringLiteral("八里庄所")},
        {"证件号码", kNumber18},      {"操作员", kOperator},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(r[QString::fromUtf8(column)], QVariant(value)) << column;
    EXPECT_FALSE(r["序号"].isNull());

    // The page carries the window's texts; the authority without the
    // preview's line break, the number one character per box.
    const QStringList texts = drawn();
    EXPECT_EQ(texts.count(name), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("北京市公安局朝阳分局")));
    EXPECT_TRUE(texts.contains(QStringLiteral("八里庄所")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2024")));
    EXPECT_EQ(texts.mid(19).join(QString()), QStringLiteral("815621708891501011")); // last character first

    // A second print adds a second row with its own key.
    print();
    ASSERT_EQ(logRows().size(), 2);
    EXPECT_NE(logRows()[0]["序号"], logRows()[1]["序号"]);
}

// What the operator answers and what the printer does decide whether a row
// is written: only a print that ended after OK to the question logs.
TEST_F(PrintCommandTest, OnlyAFinishedPrintAfterOkIsLogged)
{
    openWindow();
    fill();
    ExpectOnlyFinishedPrintsLogged(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM CheckBookInfo"); }, [this] { return int(logRows().size()); });
}

// Another program in the middle of a long write keeps the print from
// logging: nothing is printed and the operator is told to print again; once
// the write has ended, the same print prints and logs.
// The program's connection gives up waiting for the lock at once here (the
// cheque's test waits as the program does).
TEST_F(PrintCommandTest, NothingPrintsWhileAnotherProgramHoldsTheWriteLock)
{
    openWindow();
    fill();
    ExpectNoPrintWhileAnotherProgramHoldsTheWriteLock(
        dir.boxes, printers, kBoxTitle, QStringLiteral("另一个程序正在使用数据库，支票背书没有打印，请稍后再打印！"),
        [this] { print(); }, [this] { dir.db().execute("DELETE FROM CheckBookInfo"); },
        [this] { return int(logRows().size()); }, 0);
}

// On a real queue the print is logged only when the queue takes the job: a
// queue that refuses it or no longer exists is a failed print, a stopped
// queue holds the job and is named.
TEST_F(PrintCommandTest, OnARealQueueOnlyAJobTheQueueTakesIsLogged)
{
    openWindow();
    fill();
    ExpectLoggedOnlyWhenTheQueueTakesTheJob(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM CheckBookInfo"); }, [this] { return int(logRows().size()); });
}

// A print server that takes connections and never answers keeps nothing
// from the question and the printer dialog: the texts are measured against
// the sheet without a printer.
TEST_F(PrintCommandTest, NothingBeforeThePrinterDialogAsksThePrintServer)
{
    ExpectNothingBeforeThePrinterDialogAsksThePrintServer(
        dir.boxes, printers, [this] { openWindow(); }, [this] { fill(); }, [this] { print(); });
}

TEST_F(PrintCommandTest, TheTemplateListTextSplitsAtItsFirstStar)
{
    struct Row { const char* key; const char* bank; const char* type; };
    const Row cases[] = {
        {"中国建设银行*现金支票", "中国建设银行", "现金支票"},
        {"工商银行*转帐*支票", "工商银行", "转帐*支票"},
        {"*现金支票", "", "现金支票"},
        {"农业银行", "农业银行", ""}, // no "*": the whole text is the bank
    };
    for (const Row& c : cases)
        if (QString::fromUtf8(c.key) != kMother)
            addTemplate(QString::fromUtf8(c.key), "0");
    openWindow();
    for (const Row& c : cases) {
        SCOPED_TRACE(c.key);
        dir.db().execute("DELETE FROM CheckBookInfo");
        Pick(combo("Cmb_CheckBook"), QString::fromUtf8(c.key));
        dir.boxes.clear();
        print();
        const QList<QVariantMap> rows = logRows();
        ASSERT_EQ(rows.size(), 1) << dir.boxes.texts().join('|').toStdString();
        EXPECT_EQ(rows.first()["开户银行"].toString(), QString::fromUtf8(c.bank));
        EXPECT_EQ(rows.first()["支票类型"].toString(), QString::fromUtf8(c.type));
    }
}

TEST_F(PrintCommandTest, ANumberOfMoreThan28CharactersIsRefusedBeforeAnything)
{
    const QString twentyEight(28, QLatin1Char('7'));
    struct Row { QString number; bool printed; };
    const Row cases[] = {
        {twentyEight + QStringLiteral("7"), false},
        {twentyEight, true},
        {QStringLiteral("  ") + twentyEight + QStringLiteral(" "), true}, // blanks around do not count
        {QStringLiteral("7 7 7 7 7 7 7 7 7 7 7 7 7 7 7"), false},         // blanks inside do
    };
    openWindow();
    fill();
    for (const Row& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        dir.db().execute("DELETE FROM CheckBookInfo");
        combo("Cmb_ID")->setText(c.number);
        dir.boxes.clear();
        const int dialogs = printers.timesShown();
        print();
        if (!c.printed) {
            expectRefusedBeforeTheQuestion(QStringLiteral("证件号码不能超过28个字符，请重输!"), dialogs);
            continue;
        }
        expectOnlyTheQuestion();
        EXPECT_EQ(logRows().size(), 1);
        EXPECT_EQ(drawn().mid(19), QStringList(28, QStringLiteral("7")));
    }
}

// A printed date in figures must be a calendar date unless its boxes are all
// empty; an unticked date is not printed and not checked. The box names the
// endorsement date it means.
TEST_F(PrintCommandTest, APrintedDateThatIsNoCalendarDateIsRefused)
{
    struct Row {
        const char* side; // "1" left, "2" right
        const char* year;
        const char* month;
        const char* day;
        bool ticked;
        bool refused;
    };
    const Row cases[] = {
        {"1", "2024", "02", "30", true, true},
        {"1", "2024", "02", "30", false, false},
        {"1", "2024", "2", "29", true, false},
        {"1", "", "", "", true, false},
        {"1", "2024", "", "", true, true},
        {"1", "二〇二四", "三", "五", true, true},
        {"2", "2023", "02", "29", true, true},
        {"2", "2023", "13", "01", false, false},
        {"2", "24", "03", "05", true, true},
    };
    openWindow();
    fill();
    for (const Row& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.side << ": " << c.year << "-" << c.month << "-" << c.day
                                          << (c.ticked ? " ticked" : ""));
        const QString side = QString::fromLatin1(c.side);
        for (const char* other : {"1", "2"}) {
            const bool left = QLatin1String(other) == QLatin1String("1");
            box(left ? "Txt_Year1" : "Txt_Year2")->setText(left ? QString() : QStringLiteral("2024"));
            box(left ? "Txt_Month1" : "Txt_Month2")->setText(left ? QString() : QStringLiteral("03"));
            box(left ? "Txt_Day1" : "Txt_Day2")->setText(left ? QString() : QStringLiteral("05"));
        }
        box(("Txt_Year" + side).toLatin1().constData())->setText(QString::fromUtf8(c.year));
        box(("Txt_Month" + side).toLatin1().constData())->setText(QString::fromUtf8(c.month));
        box(("Txt_Day" + side).toLatin1().constData())->setText(QString::fromUtf8(c.day));
        check(side == QLatin1String("1") ? "ChK_LeftDate" : "Chk_Date")->setValue(c.ticked ? 1 : 0);
        dir.db().execute("DELETE FROM CheckBookInfo");
        dir.boxes.clear();
        const int dialogs = printers.timesShown();
        print();
        if (c.refused)
            expectRefusedBeforeTheQuestion(side == QLatin1String("1") ? QStringLiteral("左边背书日期不是有效日期，请重输!")
                                                                     : QStringLiteral("右边背书日期不是有效日期，请重输!"),
                                           dialogs);
        else
            expectOnlyTheQuestion();
        check("ChK_LeftDate")->setValue(1);
        check("Chk_Date")->setValue(1);
    }
}

// Whatever the paper or the template cannot take is refused before the
// question with a box naming it: a character the print's character set
// lacks, the authority beyond twice the template's count per line, a
// one-line text wider than the whole sheet, no template, a printer type no
// path serves, a column without a number. No printer dialog, no page, no row.
TEST_F(PrintCommandTest, WhatThePaperOrTheTemplateCannotTakeIsRefusedBeforeTheQuestion)
{
    const QString emoji = QStringLiteral("\U0001F600");
    auto sql = [this](const char* statement) { return [this, statement] { dir.db().execute(statement); }; };
    const std::vector<PrintRefusal> cases = {
        {"an emoji in the right remark", QStringLiteral("右备注2中的“") + emoji + QStringLiteral("”不能打印，请重输!"),
         {}, [&] { box("Txt_Backup22")->setText(QStringLiteral("转让") + emoji); }},
        {"an emoji in the endorsee", QStringLiteral("左被背书人中的“") + emoji + QStringLiteral("”不能打印，请重输!"),
         {}, [&] { box("Txt_Book1")->setText(QStringLiteral("甲公司") + emoji); }},
        {"an endorsee wider than the sheet", QStringLiteral("左被背书人太长，请重输!"), {},
         [&] { box("Txt_Book1")->setText(QString(200, QChar(0x7532))); }},
        {"21 characters for two lines of 10", QStringLiteral("发证机关不能超过20个字符，请重输!"), {},
         [this] { box("Txt_Auth")->setText(QStringLiteral("北京市公安局朝阳分局八里庄派出所户籍科窗口")); }},
        {"the template's count per line sets the most", QStringLiteral("发证机关不能超过12个字符，请重输!"),
         sql("UPDATE CheckBook SET 发证机关每行字数 = 6")},
        {"a column without a number", QStringLiteral("模板中以下项目没有数值，无法打印：\n右备注2与左"),
         sql("UPDATE CheckBook SET 右备注2与左 = NULL")},
        {"a text in a column", QStringLiteral("模板中以下项目没有数值，无法打印：\n证件号码间距"),
         sql("UPDATE CheckBook SET 证件号码间距 = 'abc'")},
        {"no printer type", QStringLiteral("支票背书格式没有打印机类型，请先选择打印机类型！"),
         sql("UPDATE CheckBook SET 打印机类型 = ''")},
        {"a printer type of neither path",
         QStringLiteral("支票背书格式的打印机类型“激光打印机”不能打印，请重新选择打印机类型！"),
         sql("UPDATE CheckBook SET 打印机类型 = '激光打印机'")},
        {"no template", QStringLiteral("没有选用支票背书格式，不能打印，请先选择支票背书！"),
         sql("UPDATE CheckBook SET 状态 = '0'"), {}, false},
    };
    ExpectEachRefusedBeforeTheQuestion(dir.boxes, printers, kBoxTitle, printSteps(), cases);
}

// The endorsee on the upright dot-matrix type's A4 portrait sheet (595
// points wide) in 10 points, 30 units (72 points) from the left: 59
// characters would fit the sheet at another position, so the print asks and
// the printer's edge refuses them; 60 fit nowhere and are refused before the
// question.
TEST_F(PrintCommandTest, AOneLineTextIsRefusedBeforeTheQuestionOnlyWhenNoPositionFitsIt)
{
    struct Row {
        int characters;
        QStringList boxes;
    };
    const Row rows[] = {
        {59, {kQuestion, QStringLiteral("左被背书人超出纸张边缘，请调整打印位置!")}},
        {60, {QStringLiteral("左被背书人太长，请重输!")}},
    };
    openWindow();
    fill();
    ASSERT_DOUBLE_EQ(stored(kMother, QStringLiteral("左被背书人与左")).toDouble(), 30);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.characters);
        box("Txt_Book1")->setText(QString(r.characters, QChar(0x7532)));
        dir.boxes.clear();
        const int dialogs = printers.timesShown();
        auto device = std::make_shared<RecordingPrintDevice>(600, 600);
        printers.setNextAnswerOk(device);
        print();
        EXPECT_EQ(dir.boxes.texts(), r.boxes);
        EXPECT_EQ(printers.timesShown(), dialogs + (r.boxes.size() == 2 ? 1 : 0));
        EXPECT_TRUE(device->callsOf(Kind::BeginPage).isEmpty());
        EXPECT_TRUE(logRows().isEmpty());
    }
}

} // namespace
} // namespace endorsement_test
