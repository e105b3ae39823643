// Opening the query window, the kind box's typing rule and the amount boxes.
#include "QueryWindowFixture.h"

#include "platform/services/Beep.h"
#include "support/DateGestures.h"
#include "support/DropChecks.h"
#include "support/RandomDateTyping.h"

#include <QApplication>
#include <QLineEdit>

namespace query_test {
namespace {

using QueryStartup = QueryWindowTest;

QStringList ListOf(VbComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->listCount(); ++i)
        items << c->list(i);
    return items;
}

TEST_F(QueryStartup, OpensWithTheListsFilledBothDatesTodayAndNothingElse)
{
    dir.db().execute("INSERT INTO userMin (用户名, 密码) VALUES (NULL, 'x')");
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("查询统计"));
    EXPECT_EQ(window->size(), QSize(806, 574));
    EXPECT_EQ(combo("Cmb_BillName")->text(), kCheque);
    EXPECT_EQ(ListOf(combo("Cmb_BillName")), (QStringList{kCheque, kSlip, kVoucher, kEndorsement}));
    EXPECT_EQ(combo("Cmb_Operator")->text(), QStringLiteral("admin"));
    EXPECT_EQ(ListOf(combo("Cmb_Operator")), (QStringList{"admin", "li"})) << "a Null name is left out";
    EXPECT_EQ(combo("Cmb_Bank")->text(), QStringLiteral("中国建设银行"));
    QStringList banks = ListOf(combo("Cmb_Bank"));
    std::sort(banks.begin(), banks.end());
    EXPECT_EQ(banks, (QStringList{"", "中国建设银行"})) << "each bank once, the empty one too, no Null";
    EXPECT_EQ(picker("DTPicker1")->value(), QDate(2024, 3, 5));
    EXPECT_EQ(picker("DTPicker2")->value(), QDate(2024, 3, 5));
    for (const char* name : {"Chk_Bank", "Chk_Date", "Chk_Money", "Chk_Operator", "Chk_Code"})
        EXPECT_EQ(check(name)->value(), 0) << name;
    for (const char* name : {"Txt_Money1", "Txt_Money2", "Txt_Code1", "Txt_Code2", "Txt_Records", "Txt_Sum"}) {
        EXPECT_EQ(box(name)->text(), QString()) << name;
        EXPECT_TRUE(box(name)->isEnabled()) << name;
    }
    EXPECT_EQ(grid()->rows(), 2);
    EXPECT_EQ(grid()->cols(), 2);
    EXPECT_EQ(grid()->rowTexts(0, 2), (QList<QStringList>{{"", ""}, {"", ""}}));
    EXPECT_EQ(window->resultCount(), 0);
    EXPECT_EQ(window->result(), nullptr);
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
    EXPECT_TRUE(combo("Cmb_BillName")->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(QueryStartup, TheFocusMovesInTheWindowsOrder)
{
    open();
    const QStringList order = {"Cmb_BillName", "Chk_Bank",   "Cmb_Bank",     "Chk_Date",     "DTPicker1",
                               "DTPicker2",    "Chk_Money",  "Txt_Money1",   "Txt_Money2",   "Chk_Operator",
                               "Cmb_Operator", "Chk_Code",   "Txt_Code1",    "Txt_Code2",    "Txt_Records",
                               "Txt_Sum",      "CmdQuery",   "Cmd_Excel",    "CmdQuit",      "MSFlexGrid_Result",
                               "Cmd_DeleteSingle"};
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        while (focus && !order.contains(focus->objectName()))
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QStringLiteral("?"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, order);
}

// Either date of the query keeps its date when a typed section would make
// one the calendar lacks, with a beep.
TEST_F(QueryStartup, ATypedSectionThatWouldMakeAnImpossibleDateKeepsEitherDate)
{
    open();
    for (const char* name : {"DTPicker1", "DTPicker2"}) {
        for (const SectionTyping& typing : ImpossibleDateTypings()) {
            SCOPED_TRACE(std::string(name) + " " + typing.typed);
            CountingBeep beeps;
            TypeIntoDateAndLeave(picker(name), typing);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(picker(name)->value(), typing.held);
            EXPECT_EQ(beeps.count(), 1);
        }
    }
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// A click anywhere in a section of either date, then digits: they are the
// section's new value, or the date stays with one beep when they would make a
// date the calendar lacks.
TEST_F(QueryStartup, DigitsTypedAtAClickedPlaceOfEitherDateReplaceItsSection)
{
    open();
    for (const char* name : {"DTPicker1", "DTPicker2"}) {
        for (const CaretTyping& typing : CaretTypings()) {
            for (CaretPlace place : kCaretPlaces) {
                SCOPED_TRACE(std::string(name) + " " + typing.name + ", " + CaretPlaceName(place));
                const CaretTypingOutcome outcome = TypeAtCaretAndLeave(picker(name), typing, place);
                ASSERT_FALSE(HasFatalFailure());
                EXPECT_EQ(outcome.date, typing.after);
                EXPECT_EQ(outcome.text, typing.after.toString(QStringLiteral("yyyy-MM-dd")));
                EXPECT_EQ(outcome.beeps, typing.beeps);
                EXPECT_EQ(outcome.changes, typing.after == typing.held ? QList<QDate>{} : QList<QDate>{typing.after});
            }
        }
    }
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// A start date typed with its separators, the moves between its sections,
// and digits typed over a selection or after a refused digit: the start date
// is the date typed section by section, or the date held with a beep per
// refused digit; the keys never reach the end date.
TEST_F(QueryStartup, AStartDateTypedWithSeparatorsOrOverASelectionIsTheDateTyped)
{
    open();
    const QDate end(2027, 6, 30);
    ASSERT_TRUE(picker("DTPicker2")->setValue(end));
    for (const DateEntry& entry : DateEntries()) {
        SCOPED_TRACE(entry.name);
        const DateEntryOutcome outcome = EnterDate(picker("DTPicker1"), entry);
        ASSERT_FALSE(HasFatalFailure());
        ExpectEntered(entry, outcome);
        EXPECT_EQ(picker("DTPicker2")->value(), end);
    }
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// Whatever the operator clicks and types in either date, it holds the date
// held or one whose changed sections were typed.
TEST_F(QueryStartup, NoGesturesOnEitherDateGiveADateNobodyTyped)
{
    open();
    TypeRandomlyIntoDate(picker("DTPicker1"), 20240229, 40, DatesNearTheCalendarsEdges());
    TypeRandomlyIntoDate(picker("DTPicker2"), 20250331, 40, DatesNearTheCalendarsEdges());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// Text dragged onto either date, an amount or number box or a list is not
// taken: each keeps what it shows and raises no Change.
TEST_F(QueryStartup, NoDateBoxOrListTakesDroppedText)
{
    open();
    ASSERT_TRUE(picker("DTPicker1")->setValue(QDate(2026, 12, 13)));
    for (const char* name : {"DTPicker1", "DTPicker2"})
        ExpectDropRefused(picker(name), QStringLiteral("2027-03-15"));
    for (const char* name : {"Txt_Money1", "Txt_Money2", "Txt_Code1", "Txt_Code2"})
        ExpectDropRefused(box(name), QStringLiteral("12345"));
    for (const char* name : {"Cmb_Bank", "Cmb_Operator"})
        ExpectDropRefused(combo(name), QStringLiteral("中国工商银行"));
    EXPECT_EQ(picker("DTPicker1")->value(), QDate(2026, 12, 13));
    EXPECT_EQ(picker("DTPicker2")->value(), QDate(2024, 3, 5));
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

TEST_F(QueryStartup, AListWhoseLookUpFailsStaysEmpty)
{
    dir.db().execute("ALTER TABLE payee RENAME TO payee_old");
    open();
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    EXPECT_TRUE(dir.boxes.shown()[0].text.startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts()[0].toStdString();
    EXPECT_EQ(combo("Cmb_Bank")->listCount(), 0);
    EXPECT_EQ(combo("Cmb_Bank")->text(), QString());
    EXPECT_EQ(ListOf(combo("Cmb_Operator")), (QStringList{"admin", "li"}));
    EXPECT_EQ(picker("DTPicker2")->value(), QDate(2024, 3, 5));
}

TEST_F(QueryStartup, TypingTheEndorsementSwitchesNumbersAndAmountsOff)
{
    open();
    VbComboBox* kind = combo("Cmb_BillName");
    const auto enabled = [this] {
        QList<bool> out;
        for (const char* name : {"Txt_Code1", "Txt_Code2", "Txt_Money1", "Txt_Money2"})
            out << box(name)->isEnabled();
        return out;
    };
    const QList<bool> on{true, true, true, true};
    const QList<bool> off{false, false, false, false};
    Type(box("Txt_Code1"), QStringLiteral("12"));
    tick("Chk_Code");

    retype(kind, kEndorsement);
    EXPECT_EQ(enabled(), off);
    EXPECT_EQ(box("Txt_Code1")->text(), QStringLiteral("12")) << "a switched-off box keeps its text";
    EXPECT_EQ(check("Chk_Code")->value(), 1);
    QTest::keyClick(kind->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(enabled(), on);

    // A pick is no typing: the boxes stay as they are.
    Pick(kind, kEndorsement);
    EXPECT_EQ(enabled(), on);
    retype(kind, kEndorsement);
    EXPECT_EQ(enabled(), off);
    Pick(kind, kCheque);
    EXPECT_EQ(enabled(), off);
    Type(kind, QStringLiteral(" "));
    EXPECT_EQ(enabled(), on);
}

TEST_F(QueryStartup, AmountBoxesWarnAtEachTextThatIsNoNumberAndKeepIt)
{
    open();
    struct Case {
        const char* typed;   // key by key into an empty box
        int messages;        // boxes shown on the way
    };
    // " 1e3 " passes at " 1", " 1e3" and " 1e3 ", not at " " and " 1e".
    const Case cases[] = {{"-5", 1}, {"123", 0}, {"12a", 1}, {" 1e3 ", 2}, {".", 1}, {"+0.5", 1}};
    for (const char* name : {"Txt_Money1", "Txt_Money2"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.typed);
            box(name)->setText(QString());
            box(name)->setFocusToBox();
            dir.boxes.clear();
            Type(box(name), QString::fromLatin1(c.typed));
            EXPECT_EQ(box(name)->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(dir.boxes.shown().size(), c.messages);
            for (const MsgBoxRequest& shown : dir.boxes.shown()) {
                EXPECT_EQ(shown.text, QStringLiteral("输入金额应是数据型数据，请重输!"));
                EXPECT_EQ(shown.title, kTitle);
                EXPECT_EQ(shown.buttons, MsgButtons::OkOnly);
            }
            EXPECT_TRUE(box(name)->hasFocusInBox());
        }
        // Emptying the box warns once and leaves it empty.
        dir.boxes.clear();
        Erase(box(name)->editWidget());
        EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入金额应是数据型数据，请重输!")});
        EXPECT_EQ(box(name)->text(), QString());
    }
}

} // namespace
} // namespace query_test
