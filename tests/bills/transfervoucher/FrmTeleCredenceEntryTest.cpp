// The transfer-voucher window's entry: the remitter and payee look-ups and
// what typing shows on the preview, the purpose, the date captions, the
// amount in words and figures, saving a typed remitter, payee or purpose, and
// closing the window.
#include "TeleCredenceWindowFixture.h"
#include "platform/services/Beep.h"
#include "support/DateGestures.h"
#include "support/RandomDateTyping.h"

namespace voucher_test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

class VoucherEntry : public VoucherWindowTest {
protected:
    VoucherEntry()
    {
        addPayee(QStringLiteral("甲公司"), QStringLiteral("A1"), QStringLiteral("甲一行"));
        addPayee(QStringLiteral("乙公司"), QStringLiteral("B1"), QStringLiteral("乙一行"));
        addPayee(QStringLiteral("甲公司"), QStringLiteral("A2"), QStringLiteral("甲二行"));
        addPayee(QStringLiteral("甲公司"), QStringLiteral("A3"), QStringLiteral("甲三行"));
    }
    // The preview shows the date in figures.
    void expectPreviewDate(const QDate& date)
    {
        EXPECT_EQ(label("Lbl_Year")->caption(), QString::number(date.year()));
        EXPECT_EQ(label("Lbl_Month")->caption(), date.toString(QStringLiteral("MM")));
        EXPECT_EQ(label("Lbl_Day")->caption(), date.toString(QStringLiteral("dd")));
    }
    int payeeRows(const QString& name)
    {
        return dir.db().query("SELECT count(*) FROM payee WHERE 收款人全称 = ? COLLATE BINARY", {name})[0][0].toInt();
    }
};

// The two sides look up the same account book through their own controls.
struct SideCase {
    const char* name;
    const char* account;
    const char* namePreview;
    const char* accountPreview;
    const char* bankPreview;
};
const SideCase kSides[] = {
    {"Cmb_RemitterFullName", "Cmb_RemitterAccount", "Txt_RemitterFullName", "Lbl_RemitterAccount", "Txt_RemitterBank"},
    {"Cmb_CheckTakerFullName", "Cmb_CheckTakerAccount", "Txt_PayeeFullName", "Lbl_PayeeAccount", "Txt_CheckTakerBank"},
};

TEST_F(VoucherEntry, ANameWithThreeAccounts)
{
    open();
    for (const SideCase& s : kSides) {
        SCOPED_TRACE(s.name);
        Pick(combo(s.name), QStringLiteral("甲公司"));
        EXPECT_EQ(listOf(combo(s.account)), (QStringList{"A1", "A2", "A3"}));
        EXPECT_EQ(combo(s.account)->text(), QStringLiteral("A1"));
        EXPECT_EQ(label(s.accountPreview)->caption(), QStringLiteral("A1"));
        EXPECT_EQ(box(s.bankPreview)->text(), QStringLiteral("甲一行"));
        EXPECT_EQ(box(s.namePreview)->text(), QStringLiteral("甲公司"));

        // Picking another account looks its bank up.
        Pick(combo(s.account), QStringLiteral("A3"));
        EXPECT_EQ(box(s.bankPreview)->text(), QStringLiteral("甲三行"));
        EXPECT_EQ(label(s.accountPreview)->caption(), QStringLiteral("A3"));
    }
    // Each side keeps its own controls.
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

TEST_F(VoucherEntry, TheSameAccountTwiceIsListedTwiceAndTheFirstBankWins)
{
    addPayee(QStringLiteral("乙公司"), QStringLiteral("B1"), QStringLiteral("乙二行"));
    open();
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("乙公司"));
    EXPECT_EQ(listOf(combo("Cmb_CheckTakerAccount")), (QStringList{"B1", "B1"}));
    EXPECT_EQ(box("Txt_CheckTakerBank")->text(), QStringLiteral("乙一行"));
}

TEST_F(VoucherEntry, ANameWithoutRowsEmptiesTheAccountsAndKeepsTheBank)
{
    open();
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("甲公司"));
    dir.db().execute("DELETE FROM payee WHERE 收款人全称 = '乙公司'");
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("乙公司"));
    EXPECT_EQ(listOf(combo("Cmb_RemitterAccount")), QStringList());
    EXPECT_EQ(combo("Cmb_RemitterAccount")->text(), QString());
    EXPECT_EQ(label("Lbl_RemitterAccount")->caption(), QString());
    EXPECT_EQ(box("Txt_RemitterBank")->text(), QStringLiteral("甲一行"));
    EXPECT_EQ(box("Txt_RemitterFullName")->text(), QStringLiteral("乙公司"));
}

TEST_F(VoucherEntry, TypingCopiesAndLooksNothingUp)
{
    open();
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("甲公司"));
    Erase(combo("Cmb_CheckTakerFullName"));
    Type(combo("Cmb_CheckTakerFullName"), QStringLiteral(" 丙公司 "));
    EXPECT_EQ(box("Txt_PayeeFullName")->text(), QStringLiteral(" 丙公司 "));
    EXPECT_EQ(listOf(combo("Cmb_CheckTakerAccount")), (QStringList{"A1", "A2", "A3"}));
    EXPECT_EQ(label("Lbl_PayeeAccount")->caption(), QStringLiteral("A1"));

    Erase(combo("Cmb_CheckTakerAccount"));
    Type(combo("Cmb_CheckTakerAccount"), QStringLiteral("C-9"));
    EXPECT_EQ(label("Lbl_PayeeAccount")->caption(), QStringLiteral("C-9"));
    EXPECT_EQ(box("Txt_CheckTakerBank")->text(), QStringLiteral("甲一行"));

    // A picked account the typed name does not own keeps the bank.
    Pick(combo("Cmb_CheckTakerAccount"), QStringLiteral("A2"));
    EXPECT_EQ(label("Lbl_PayeeAccount")->caption(), QStringLiteral("A2"));
    EXPECT_EQ(box("Txt_CheckTakerBank")->text(), QStringLiteral("甲一行"));

    Type(combo("Cmb_Purpose"), QStringLiteral("差旅"));
    EXPECT_EQ(label("Lbl_Purpose")->caption(), QStringLiteral("差旅"));
    Pick(combo("Cmb_Purpose"), QStringLiteral("货款"));
    EXPECT_EQ(label("Lbl_Purpose")->caption(), QStringLiteral("货款"));
}

// Names and accounts with quotes reach the database as values.
TEST_F(VoucherEntry, AQuoteInANameIsJustACharacter)
{
    addPayee(QStringLiteral("O'Neil"), QStringLiteral("O'1"), QStringLiteral("Bank 'O'"));
    open();
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("O'Neil"));
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(combo("Cmb_RemitterAccount")->text(), QStringLiteral("O'1"));
    EXPECT_EQ(box("Txt_RemitterBank")->text(), QStringLiteral("Bank 'O'"));

    Erase(combo("Cmb_CheckTakerFullName"));
    Type(combo("Cmb_CheckTakerFullName"), QStringLiteral("D'Arcy"));
    Click(button("Cmd_Taker"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"数据保存成功！"});
    EXPECT_EQ(payeeRows(QStringLiteral("D'Arcy")), 1);
}

TEST_F(VoucherEntry, DateCaptionsInFiguresOrCapitals)
{
    open();
    picker()->setValue(QDate(2008, 11, 20));
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("11"));
    Click(check("ChK_Lower"));
    EXPECT_EQ(check("ChK_Lower")->value(), 0);
    EXPECT_EQ(label("Lbl_Year")->caption(), QStringLiteral("贰零零捌"));
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("壹拾壹"));
    EXPECT_EQ(label("Lbl_Day")->caption(), QStringLiteral("零贰拾"));

    const struct {
        QDate date;
        const char* year;
        const char* month;
        const char* day;
    } capitals[] = {
        {QDate(2009, 1, 5), "贰零零玖", "零壹", "零伍"},
        {QDate(2010, 10, 30), "贰零壹零", "零壹拾", "零叁拾"},
        {QDate(2012, 12, 31), "贰零壹贰", "壹拾贰", "叁拾壹"},
        {QDate(2012, 12, 10), "贰零壹贰", "壹拾贰", "零壹拾"},
        {QDate(2012, 12, 21), "贰零壹贰", "壹拾贰", "贰拾壹"},
        {QDate(2012, 12, 1), "贰零壹贰", "壹拾贰", "零壹"},
    };
    for (const auto& c : capitals) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        picker()->setValue(c.date);
        EXPECT_EQ(label("Lbl_Year")->caption(), QString::fromUtf8(c.year));
        EXPECT_EQ(label("Lbl_Month")->caption(), QString::fromUtf8(c.month));
        EXPECT_EQ(label("Lbl_Day")->caption(), QString::fromUtf8(c.day));
    }
    picker()->setValue(QDate(2009, 1, 1));
    Click(check("ChK_Lower"));
    EXPECT_EQ(label("Lbl_Year")->caption(), QStringLiteral("2009"));
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("01"));
    EXPECT_EQ(label("Lbl_Day")->caption(), QStringLiteral("01"));
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// A section typed into a date the calendar lacks keeps the date and its
// captions, with a beep; a date the calendar has is taken.
TEST_F(VoucherEntry, ATypedSectionThatWouldMakeAnImpossibleDateKeepsTheDate)
{
    open();
    QList<std::pair<SectionTyping, QDate>> cases;
    for (const SectionTyping& typing : ImpossibleDateTypings())
        cases.append({typing, typing.held});
    cases.append({{QDate(2008, 2, 15), QDateTimeEdit::DaySection, "29"}, QDate(2008, 2, 29)});
    for (const auto& [typing, after] : cases) {
        SCOPED_TRACE(typing.typed);
        CountingBeep beeps;
        TypeIntoDateAndLeave(picker(), typing);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(picker()->value(), after);
        EXPECT_EQ(label("Lbl_Month")->caption(), after.toString(QStringLiteral("MM")));
        EXPECT_EQ(label("Lbl_Day")->caption(), after.toString(QStringLiteral("dd")));
        EXPECT_EQ(beeps.count(), after == typing.held ? 1 : 0);
    }
}

// A click anywhere in a section of the date, then digits: they are the
// section's new value, on the picker and the preview, or the date stays with
// one beep when they would make a date the calendar lacks.
TEST_F(VoucherEntry, DigitsTypedAtAClickedPlaceOfTheDateReplaceItsSection)
{
    open();
    for (const CaretTyping& typing : CaretTypings()) {
        for (CaretPlace place : kCaretPlaces) {
            SCOPED_TRACE(std::string(typing.name) + ", " + CaretPlaceName(place));
            const CaretTypingOutcome outcome = TypeAtCaretAndLeave(picker(), typing, place);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(outcome.date, typing.after);
            EXPECT_EQ(outcome.text, typing.after.toString(QStringLiteral("yyyy-MM-dd")));
            EXPECT_EQ(outcome.beeps, typing.beeps);
            EXPECT_EQ(outcome.changes, typing.after == typing.held ? QList<QDate>{} : QList<QDate>{typing.after});
            expectPreviewDate(typing.after);
        }
    }
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// A date typed with its separators, the moves between its sections, and
// digits typed over a selection or after a refused digit: the picker and the
// preview show the date typed section by section, or the date held with a
// beep per refused digit, and the keys never leave the picker.
TEST_F(VoucherEntry, ADateTypedWithSeparatorsOrOverASelectionIsTheDateTyped)
{
    open();
    for (const DateEntry& entry : DateEntries()) {
        SCOPED_TRACE(entry.name);
        const DateEntryOutcome outcome = EnterDate(picker(), entry);
        ASSERT_FALSE(HasFatalFailure());
        ExpectEntered(entry, outcome);
        expectPreviewDate(entry.after);
    }
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// Whatever the operator clicks and types in the date, the picker and the
// preview hold the date held or one whose changed sections were typed.
TEST_F(VoucherEntry, NoGesturesOnTheDateGiveADateNobodyTyped)
{
    open();
    TypeRandomlyIntoDate(picker(), 20260206, 40, DatesNearTheCalendarsEdges(),
                         [this](const QDate& date) { expectPreviewDate(date); });
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// ------------------------------------------------------------------ amount

QString Figures(const PostInput* input)
{
    QString shown;
    for (const QString& b : input->boxTexts())
        shown += b.isEmpty() ? QStringLiteral(".") : b;
    return shown;
}

struct AmountCase {
    const char* amount;
    const char* words;
    int maxLength;
};

class VoucherAmount : public VoucherWindowTest, public ::testing::WithParamInterface<AmountCase> {};

// Each amount goes into an empty box as one change (as a paste would).
TEST_P(VoucherAmount, WordsFiguresAndMaxLength)
{
    open();
    const AmountCase c = GetParam();
    box("Txt_Money")->setText(QString::fromUtf8(c.amount));
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(box("Lbl_Money")->text(), QString::fromUtf8(c.words));
    EXPECT_EQ(box("Txt_Money")->maxLength(), c.maxLength);
    EXPECT_TRUE(window->postInputMoney()->hasAmount());
    EXPECT_DOUBLE_EQ(window->postInputMoney()->amount(), QString::fromUtf8(c.amount).trimmed().toDouble());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, VoucherAmount,
    ::testing::Values(AmountCase{"12", "壹拾贰元整", 8}, AmountCase{"101", "壹佰零壹元整", 8},
                      AmountCase{"1010", "壹仟零壹拾元整", 8}, AmountCase{"10000", "壹万元整", 8},
                      AmountCase{"110000", "壹拾壹万元整", 8}, AmountCase{"100500", "壹拾万零伍佰元整", 8},
                      AmountCase{"1000000", "壹佰万元整", 8}, AmountCase{"1000001", "壹佰万零壹元整", 8},
                      AmountCase{"1001000", "壹佰万壹仟元整", 8}, AmountCase{"4030020", "肆佰零叁万零贰拾元整", 8},
                      AmountCase{"1234.5", "壹仟贰佰叁拾肆元伍角", 10}, AmountCase{"1000.0", "壹仟元零角", 10},
                      AmountCase{"0.5", "伍角", 10}, AmountCase{"100000.5", "壹拾万元伍角", 10},
                      AmountCase{"1001000.5", "壹佰万零壹仟元伍角", 10},
                      AmountCase{"12.05", "壹拾贰元零伍分", 11}, AmountCase{"12.50", "壹拾贰元伍角零分", 11},
                      AmountCase{"3000.08", "叁仟元零捌分", 11}, AmountCase{"0.05", "零伍分", 11},
                      AmountCase{"0.55", "伍角伍分", 11},
                      // The shared rules: a leading zero, a lone zero, no integer digit.
                      AmountCase{"01.5", "壹元伍角", 10}, AmountCase{"0", "零元整", 8}, AmountCase{".5", "伍角", 10},
                      AmountCase{"05", "伍元整", 8}));

using VoucherAmountTyping = VoucherWindowTest;

TEST_F(VoucherAmountTyping, APendingPointThenADecimal)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12."));
    EXPECT_EQ(box("Lbl_Money")->text(), QString());
    EXPECT_EQ(box("Txt_Money")->maxLength(), 10);
    EXPECT_FALSE(window->postInputMoney()->hasAmount()); // incomplete: the print refuses it
    Type(box("Txt_Money"), QStringLiteral("5"));
    EXPECT_EQ(box("Lbl_Money")->text(), QStringLiteral("壹拾贰元伍角"));
    EXPECT_EQ(Figures(window->postInputMoney()), QStringLiteral("......￥1250"));
}

TEST_F(VoucherAmountTyping, RefusedTextsAndAnEmptiedBox)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12"));
    Type(box("Txt_Money"), QStringLiteral("a"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入金额应是数据型数据，请重输!"});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(box("Txt_Money")->text(), QString());
    EXPECT_TRUE(box("Txt_Money")->hasFocusInBox());

    // More than two decimals: told, the text kept, no words.
    dir.boxes.clear();
    box("Txt_Money")->setText(QStringLiteral("1.234"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入金额应只有两位小数，请重输!"});
    EXPECT_EQ(box("Txt_Money")->text(), QStringLiteral("1.234"));
    EXPECT_EQ(box("Lbl_Money")->text(), QString());
    EXPECT_FALSE(window->postInputMoney()->hasAmount());

    // Nine integer digits are refused; an emptied box clears words and figures.
    dir.boxes.clear();
    box("Txt_Money")->setText(QStringLiteral("123456789"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入金额应是数据型数据，请重输!"});
    box("Txt_Money")->setText(QStringLiteral("12"));
    ASSERT_EQ(box("Lbl_Money")->text(), QStringLiteral("壹拾贰元整"));
    Erase(box("Txt_Money"));
    EXPECT_EQ(box("Lbl_Money")->text(), QString());
    EXPECT_FALSE(window->postInputMoney()->hasAmount());
}

// ------------------------------------------------------------ saving names

TEST_F(VoucherEntry, SavingARemitterStoresThePreviewsNameAccountAndBank)
{
    open();
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("丙公司"));
    Type(combo("Cmb_RemitterAccount"), QStringLiteral(" C-1 "));
    Type(box("Txt_RemitterBank"), QStringLiteral("丙银行"));
    // The adjuster's wrap put a line break into the preview's name.
    box("Txt_RemitterFullName")->setText(QStringLiteral(" 丙公") + kCrLf + QStringLiteral("司 "));
    dir.boxes.clear();
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"数据保存成功！"});
    const auto rows = dir.db().query("SELECT 收款人帐号, 收款人开户银行, 收款人简称, 地址, 身份证, 备注 FROM payee "
                                     "WHERE 收款人全称 = '丙公司'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QVariantList{"C-1", "丙银行", "", "", "", ""}));
    EXPECT_EQ(listOf(combo("Cmb_RemitterFullName")).last(), QStringLiteral("丙公司"));
    EXPECT_EQ(listOf(combo("Cmb_RemitterAccount")).last(), QStringLiteral("C-1"));
    // The payee side's lists are not touched.
    EXPECT_FALSE(listOf(combo("Cmb_CheckTakerFullName")).contains(QStringLiteral("丙公司")));

    // Saved from either side only once.
    box("Txt_PayeeFullName")->setText(QStringLiteral("丙公司"));
    dir.boxes.clear();
    Click(button("Cmd_Taker"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"数据已存在，不能再保存！"});
    EXPECT_EQ(payeeRows(QStringLiteral("丙公司")), 1);
}

TEST_F(VoucherEntry, AnEmptyNameOrPurposeIsRefusedWithItsButtonsMessage)
{
    open();
    const struct {
        const char* button;
        const char* message;
    } cases[] = {
        {"Cmd_Payee", "汇款人全称不能为空，请重输！"},
        {"Cmd_Taker", "收款人全称不能为空，请重输！"},
        {"Cmd_Purpose", "用途不能为空，请重输！"},
    };
    const int before = dir.db().query("SELECT count(*) FROM payee")[0][0].toInt();
    for (const auto& c : cases) {
        dir.boxes.clear();
        Click(button(c.button));
        EXPECT_EQ(dir.boxes.texts(), QStringList{QString::fromUtf8(c.message)});
    }
    // Blanks alone are empty too.
    box("Txt_PayeeFullName")->setText(QStringLiteral("   "));
    dir.boxes.clear();
    Click(button("Cmd_Taker"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"收款人全称不能为空，请重输！"});
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM payee")[0][0].toInt(), before);
}

TEST_F(VoucherEntry, APurposeIsStoredTrimmedAndListedAsTyped)
{
    open();
    Type(combo("Cmb_Purpose"), QStringLiteral("运费 "));
    dir.boxes.clear();
    Click(button("Cmd_Purpose"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"数据保存成功！"});
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM purpose WHERE 用途 = '运费'")[0][0].toInt(), 1);
    EXPECT_EQ(listOf(combo("Cmb_Purpose")).last(), QStringLiteral("运费 "));
    dir.boxes.clear();
    Click(button("Cmd_Purpose"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"数据已存在，不能再保存！"});
}

TEST_F(VoucherEntry, QuitClosesTheWindowWithoutAQuestion)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12"));
    Click(button("Cmd_Quit"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

} // namespace
} // namespace voucher_test
