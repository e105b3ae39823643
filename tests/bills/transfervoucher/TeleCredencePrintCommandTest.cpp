// The transfer-voucher window's print command: the checks before the
// question (amount, texts the paper cannot show, the template), the printer
// dialog, the path the stored printer type chooses, and the TelCredenceInfo
// row that only a finished print writes.
#include "TeleCredenceWindowFixture.h"

#include "bills/transfervoucher/TeleCredencePrintCommand.h"
#include "data/ModulePubvar.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/DateGestures.h"
#include "support/PrintChecks.h"
#include "support/QueuePrintChecks.h"
#include "support/SilentServerPrintChecks.h"

namespace voucher_test {
namespace {

using Kind = PrintCall::Kind;

const QString kQuestion = QStringLiteral("是否保存记录");
const QString kOperator = QStringLiteral("张会计");

class VoucherPrintCommand : public VoucherWindowTest {
protected:
    VoucherPrintCommand()
    {
        ModulePubvar::CurrentUser = kOperator;
        addPayee(QStringLiteral("北京华联建筑工程有限公司"), QStringLiteral("1100 1020 3040 5060"),
                 QStringLiteral("中国建设银行北京海淀支行"));
        addPayee(QStringLiteral("上海浦江机电设备有限公司"), QStringLiteral("3100 6655 0188 2046"),
                 QStringLiteral("中国工商银行上海徐汇支行"));
        dir.db().execute("INSERT INTO purpose (用途) VALUES ('设备款')");
    }

    FrmTeleCredence& openWindow()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    // A voucher as an operator fills it in.
    void fill()
    {
        Pick(combo("Cmb_RemitterFullName"), QStringLiteral("北京华联建筑工程有限公司"));
        Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("上海浦江机电设备有限公司"));
        Type(box("Txt_Province"), QStringLiteral("北京"));
        Type(box("Txt_City"), QStringLiteral("海淀区"));
        Type(box("Txt_ProvinceIn"), QStringLiteral("上海"));
        Type(box("Txt_CityIn"), QStringLiteral("徐汇区"));
        Pick(combo("Cmb_Purpose"), QStringLiteral("设备款"));
        Type(box("Txt_Money"), QStringLiteral("12.5"));
        Type(box("Txt_Psd"), QStringLiteral("5521"));
        ASSERT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }

    void print() { Click(button("Img_Print")); }
    RecordingPrintDevice* printed() { return printers.lastRecording(); }
    PrintWindowSteps printSteps()
    {
        return {[this] {
                    dir.db().execute("DELETE FROM TelCredence");
                    SeedTeleCredenceTemplates(dir.db());
                },
                [this] { openWindow(); }, [this] { fill(); }, [this] { print(); },
                [this] { return int(logRows().size()); }};
    }

    QList<QVariantMap> logRows()
    {
        QStringList names;
        const auto rows = dir.db().query("SELECT * FROM TelCredenceInfo ORDER BY 序号", {}, &names);
        QList<QVariantMap> out;
        for (const auto& row : rows) {
            QVariantMap m;
            for (int i = 0; i < names.size(); ++i)
                m.insert(names[i], row.value(i));
            out << m;
        }
        return out;
    }

    QStringList drawn()
    {
        QStringList out;
        if (RecordingPrintDevice* d = printed())
            for (const PrintCall& o : d->textOuts())
                out << o.drawnText.trimmed();
        return out;
    }

    ScriptedPrinterDialog printers;
};

TEST_F(VoucherPrintCommand, APrintLogsOneRowWithTheVoucherAsTheWindowShowsIt)
{
    openWindow();
    fill();
    print();

    ASSERT_EQ(dir.boxes.shown().size(), 1) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(dir.boxes.shown().first().text, kQuestion);
    EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dir.boxes.shown().first().icon, MsgIcon::Question);
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->ended());
    EXPECT_EQ(printed()->documentName(), QStringLiteral("信汇\\电汇凭证"));

    const QList<QVariantMap> rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& r = rows.first();
    EXPECT_EQ(r["开户银行"].toString(), kMother);
    EXPECT_EQ(r["号码"].toString(), QStringLiteral("00000000"));
    EXPECT_EQ(r["类型"].toString(), QStringLiteral("普通"));
    EXPECT_EQ(r["日期"].toString(), QStringLiteral("20080305"));
    EXPECT_EQ(r["汇款人全称"].toString(), QStringLiteral("北京华联建筑工程有限公司"));
    EXPECT_EQ(r["汇款人帐号"].toString(), QStringLiteral("1100 1020 3040 5060"));
    EXPECT_EQ(r["汇出地点"].toString(), QStringLiteral("北京海淀区"));
    EXPECT_EQ(r["汇出行名称"].toString(), QStringLiteral("中国建设银行北京海淀支行"));
    EXPECT_EQ(r["收款人全称"].toString(), QStringLiteral("上海浦江机电设备有限公司"));
    EXPECT_EQ(r["收款人帐号"].toString(), QStringLiteral("3100 6655 0188 2046"));
    EXPECT_EQ(r["汇入地点"].toString(), QStringLiteral("上海徐汇区"));
    EXPECT_EQ(r["汇入行名称"].toString(), QStringLiteral("中国工商银行上海徐汇支行"));
    EXPECT_EQ(r["金额"], QVariant(12.5));
    // The payment password is never stored, only its length.
    EXPECT_EQ(r["支付密码"].toString(), QStringLiteral("****"));
    EXPECT_EQ(r["用途"].toString(), QStringLiteral("设备款"));
    EXPECT_EQ(r["操作员"].toString(), kOperator);
    EXPECT_FALSE(r["序号"].isNull());

    // The page carries the preview's texts; the password prints as typed.
    const QStringList texts = drawn();
    for (const char* t : {"北京华联建筑工程有限公司", "1100 1020 3040 5060", "海淀区", "上海浦江机电设备有限公司",
                          "壹拾贰元伍角", "5521", "设备款", "2008", "03", "05", "￥"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // A print never changes the number shown or the template's numbering.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));
    EXPECT_EQ(stored(kMother, "已用张数"), QStringLiteral("0"));
}

TEST_F(VoucherPrintCommand, TheLoggedKindFollowsTheTicksAndTheDateThePicker)
{
    openWindow();
    fill();
    const struct {
        int general, urgency;
        const char* kind;
    } cases[] = {{0, 0, "普通"}, {1, 0, "普通"}, {0, 1, "加急"}, {1, 1, "普通"}};
    for (const auto& c : cases) {
        check("Chk_General")->setValue(c.general);
        check("Chk_Urgency")->setValue(c.urgency);
        print();
        EXPECT_EQ(logRows().last()["类型"].toString(), QString::fromUtf8(c.kind)) << c.general << c.urgency;
    }
    // The date is the picker's, in figures, whatever the captions show.
    Click(check("ChK_Lower"));
    picker()->setValue(QDate(2008, 11, 20));
    ASSERT_EQ(label("Lbl_Month")->caption(), QStringLiteral("壹拾壹"));
    print();
    EXPECT_EQ(logRows().last()["日期"].toString(), QStringLiteral("20081120"));
    EXPECT_TRUE(drawn().contains(QStringLiteral("壹拾壹")));
}

// The date typed after a click inside its day is the one printed and logged.
TEST_F(VoucherPrintCommand, TheDayTypedAtAClickedPlaceOfTheDatePrints)
{
    const CaretTyping typing{"day 15", QDate(2026, 2, 6), QDateTimeEdit::DaySection, "15", QDate(2026, 2, 15), 0};
    for (CaretPlace place : kCaretPlaces) {
        SCOPED_TRACE(CaretPlaceName(place));
        openWindow();
        const CaretTypingOutcome outcome = TypeAtCaretAndLeave(picker(), typing, place);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(outcome.date, typing.after);
        EXPECT_EQ(outcome.beeps, 0);
        fill();
        print();
        EXPECT_EQ(logRows().last()["日期"].toString(), QStringLiteral("20260215"));
        const QStringList texts = drawn();
        for (const char* t : {"2026", "02", "15"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    }
}

// A date typed with its separators, over a selection or after a refused
// digit prints and is logged as the picker and the preview show it.
TEST_F(VoucherPrintCommand, ADateTypedWithSeparatorsOrOverASelectionPrintsAsShown)
{
    const QStringList printedEntries = {"2027-03-15 after Tab in", "Shift+End over 12-13 then 0315",
                                        "a drag over 2026-12 then 202703", "Shift+Tab back into the day then 20270315",
                                        "1599 between the day's digits"};
    QStringList found;
    for (const DateEntry& entry : DateEntries()) {
        if (!printedEntries.contains(QString::fromLatin1(entry.name)))
            continue;
        found << QString::fromLatin1(entry.name);
        SCOPED_TRACE(entry.name);
        openWindow();
        const DateEntryOutcome outcome = EnterDate(picker(), entry);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(outcome.date, entry.after);
        fill();
        print();
        ASSERT_FALSE(logRows().isEmpty());
        EXPECT_EQ(logRows().last()["日期"].toString(), entry.after.toString(QStringLiteral("yyyyMMdd")));
        const QStringList texts = drawn();
        const std::pair<const char*, const char*> parts[] = {
            {"Lbl_Year", "yyyy"}, {"Lbl_Month", "MM"}, {"Lbl_Day", "dd"}};
        for (const auto& [caption, format] : parts) {
            const QString part = entry.after.toString(QString::fromLatin1(format));
            EXPECT_EQ(label(caption)->caption(), part);
            EXPECT_TRUE(texts.contains(part)) << caption << " " << part.toStdString();
        }
    }
    EXPECT_EQ(found, printedEntries);
}

TEST_F(VoucherPrintCommand, AnEmptyAmountIsLoggedAsZeroAndPrintsNoBoxes)
{
    openWindow();
    fill();
    Erase(box("Txt_Money"));
    print();
    ASSERT_EQ(logRows().size(), 1);
    EXPECT_EQ(logRows().first()["金额"], QVariant(0.0));
    EXPECT_FALSE(drawn().contains(QStringLiteral("￥")));
    EXPECT_EQ(box("Lbl_Money")->text(), QString());
}

// What the operator answers and what the printer does decide whether a row
// is written: only a print that ended after OK to the question logs.
TEST_F(VoucherPrintCommand, OnlyAFinishedPrintAfterOkIsLogged)
{
    openWindow();
    fill();
    ExpectOnlyFinishedPrintsLogged(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM TelCredenceInfo"); }, [this] { return int(logRows().size()); });
}

// Another program in the middle of a long write keeps the print from
// logging: nothing is printed and the operator is told to print again; once
// the write has ended, the same print prints and logs.
// The program's connection gives up waiting for the lock at once here (the
// cheque's test waits as the program does).
TEST_F(VoucherPrintCommand, NothingPrintsWhileAnotherProgramHoldsTheWriteLock)
{
    openWindow();
    fill();
    ExpectNoPrintWhileAnotherProgramHoldsTheWriteLock(
        dir.boxes, printers, kBoxTitle, QStringLiteral("另一个程序正在使用数据库，凭证没有打印，请稍后再打印！"),
        [this] { print(); }, [this] { dir.db().execute("DELETE FROM TelCredenceInfo"); },
        [this] { return int(logRows().size()); }, 0);
}

// On a real queue the print is logged only when the queue takes the job: a
// queue that refuses it or no longer exists is a failed print, a stopped
// queue holds the job and is named.
TEST_F(VoucherPrintCommand, OnARealQueueOnlyAJobTheQueueTakesIsLogged)
{
    openWindow();
    fill();
    ExpectLoggedOnlyWhenTheQueueTakesTheJob(
        dir.boxes, printers, kBoxTitle, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM TelCredenceInfo"); }, [this] { return int(logRows().size()); });
}

// A print server that takes connections and never answers keeps nothing
// from the question and the printer dialog: the texts are measured against
// the sheet without a printer.
TEST_F(VoucherPrintCommand, NothingBeforeThePrinterDialogAsksThePrintServer)
{
    ExpectNothingBeforeThePrinterDialogAsksThePrintServer(
        dir.boxes, printers, [this] { openWindow(); }, [this] { fill(); }, [this] { print(); });
}

// An amount the rules refuse stops the print before the question.
TEST_F(VoucherPrintCommand, ARefusedAmountStopsThePrintBeforeTheQuestion)
{
    openWindow();
    fill();
    const struct {
        const char* amount;
        const char* message;
    } cases[] = {
        {"12.", "输入金额不完整，请重输!"},
        {"1.234", "输入金额应只有两位小数，请重输!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        box("Txt_Money")->setText(QString::fromUtf8(c.amount));
        dir.boxes.clear();
        print();
        EXPECT_EQ(dir.boxes.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(printers.timesShown(), 0);
        EXPECT_TRUE(logRows().isEmpty());
    }
}

// Whatever the paper or the template cannot take is refused before the
// question with a box naming it: a character the print's character set
// lacks, a two-line field beyond twice the template's count per line, a
// one-line text wider than the whole sheet, no template, a printer type no
// path serves, a column without a number. No printer dialog, no page, no row.
TEST_F(VoucherPrintCommand, WhatThePaperOrTheTemplateCannotTakeIsRefusedBeforeTheQuestion)
{
    const QString emoji = QStringLiteral("\U0001F600");
    auto sql = [this](const char* statement) { return [this, statement] { dir.db().execute(statement); }; };
    const std::vector<PrintRefusal> cases = {
        {"an emoji in the payee's name", QStringLiteral("收款人全称中的“") + emoji + QStringLiteral("”不能打印，请重输!"),
         {}, [&] { combo("Cmb_CheckTakerFullName")->setText(QStringLiteral("上海浦江") + emoji); }},
        {"an emoji in the purpose", QStringLiteral("附加信息及用途中的“") + emoji + QStringLiteral("”不能打印，请重输!"),
         {}, [&] { combo("Cmb_Purpose")->setText(QStringLiteral("设备款") + emoji); }},
        {"a payee of 200 characters for two lines of 20", QStringLiteral("收款人全称不能超过40个字符，请重输!"), {},
         [this] { combo("Cmb_CheckTakerFullName")->setText(QString(200, QChar(0x7532))); }},
        {"a purpose wider than the sheet", QStringLiteral("附加信息及用途太长，请重输!"), {},
         [this] { combo("Cmb_Purpose")->setText(QString(200, QChar(0x7532))); }},
        {"a county of 17 characters for two lines of 8", QStringLiteral("汇出地点县不能超过16个字符，请重输!"), {},
         [this] { box("Txt_City")->setText(QString(17, QChar(0x4E59))); }},
        {"the template's count per line sets the most", QStringLiteral("汇入银行名称不能超过10个字符，请重输!"),
         sql("UPDATE TelCredence SET 汇入银行名称每行字数 = 5")},
        {"a column without a number", QStringLiteral("模板中以下项目没有数值，无法打印：\n汇入地点县字体大小"),
         sql("UPDATE TelCredence SET 汇入地点县字体大小 = NULL")},
        {"no printer type", QStringLiteral("凭证格式没有打印机类型，请先选择打印机类型！"),
         sql("UPDATE TelCredence SET 打印机类型 = ''")},
        {"a printer type of neither path",
         QStringLiteral("凭证格式的打印机类型“EPSON LQ1600K”不能打印，请重新选择打印机类型！"),
         sql("UPDATE TelCredence SET 打印机类型 = 'EPSON LQ1600K'")},
        {"no template", QStringLiteral("没有选用凭证格式，不能打印，请先选择凭证格式！"),
         sql("UPDATE TelCredence SET 状态 = '0'"), {}, false},
    };
    ExpectEachRefusedBeforeTheQuestion(dir.boxes, printers, kBoxTitle, printSteps(), cases);
}

// The four types that reached no path before print: the laser ones upright,
// the ink-jet ones turned. No purpose: on 喷墨打印机_纵向靠左进纸 the factory
// layout puts it 3 units below the top edge, where turned text runs off the
// sheet and the print is refused.
TEST_F(VoucherPrintCommand, EveryListedTypePrints)
{
    openWindow();
    fill();
    combo("Cmb_Purpose")->setText(QString());
    for (const QString& type : TeleCredenceKind().printerTypes) {
        SCOPED_TRACE(type.toStdString());
        Pick(combo("Com_Printer"), type);
        print();
        ASSERT_TRUE(printed()->ended());
        const bool inverted = type.startsWith(QStringLiteral("喷墨"));
        EXPECT_EQ(printed()->textOuts().first().font.escapement, inverted ? 1800 : 0);
        EXPECT_EQ(printed()->orientation(), PageOrientation::Landscape);
    }
    EXPECT_EQ(logRows().size(), 6);
}

// A landscape page on a queue whose PPD declares unequal margins: the
// printable area is the sheet less the upright sheet's margins turned as the
// queue turns the page, 788 points wide whichever way it turns, not the 812
// that Qt's upright margins would leave. The laser type fed at the left puts
// the end of this payee past that edge (and the amount's last digit): the
// print names the field and opens no page. On a queue without margins the
// same voucher prints.
TEST_F(VoucherPrintCommand, OnAQueueWithUnequalMarginsALandscapePageEndsAtTheTurnedMargin)
{
    const QString offTheEdge = QStringLiteral("收款人全称超出纸张边缘，请调整打印位置!");
    openWindow();
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向靠左进纸"));
    fill();
    Erase(combo("Cmb_CheckTakerFullName"));
    Type(combo("Cmb_CheckTakerFullName"), QStringLiteral("广州市天河区华联建筑工程有限公司"));
    Erase(box("Txt_Money"));
    Type(box("Txt_Money"), QStringLiteral("12345678.90"));
    ExpectRefusedOnlyOnTheQueuesWithMargins(
        dir.boxes, printers, offTheEdge, [this] { print(); },
        [this] { dir.db().execute("DELETE FROM TelCredenceInfo"); }, [this] { return int(logRows().size()); });
}

} // namespace
} // namespace voucher_test
