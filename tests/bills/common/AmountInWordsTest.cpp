/*
 * Tests the conversion of a typed amount into capital-figure words, which comes back as one
 * AmountView. The view also holds the counterfoil text, the box length limit, the numeric value, a
 * message and flags for focusing, emptying and clearing the box. Each call takes the text and an
 * AmountEndings that decides how an amount with one decimal ends. Accepted, refused and
 * unprintable texts each set a different mix of message, flags and optional outputs, and each mix
 * is checked as a whole. ZeroCompression, IntegerWords and AmountDigits are also tested alone,
 * since the words are built from their results.
 */
#include "bills/common/AmountInWords.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// With the cheque ending, a single 角 is followed by 整, while the plain ending stops at 角, as
// OtherKindsEndOneDecimalWithoutZheng shows for 50000.5.
const AmountEndings kCheque{QStringLiteral("角整")};
const AmountEndings kPlain{QStringLiteral("角")};

struct Converted {
    const char* typed;
    const char* words;
    const char* counterfoil; // nullptr: left as it was
    // The limit the view reports, which the tables tie to the shape of the text: 8 for whole
    // amounts, 10 for one decimal or a trailing point, 11 for two decimals.
    int maxLength;
};

// Typed amounts and what the cheque shows for them.
const Converted kChequeCases[] = {
    {"1", "壹元整", "￥1.00", 8},
    {"101", "壹佰零壹元整", "￥101.00", 8},
    {"1010", "壹仟零壹拾元整", "￥1010.00", 8},
    {"10010", "壹万零壹拾元整", "￥10010.00", 8},
    {"100500", "壹拾万零伍佰元整", "￥100500.00", 8},
    {"1000000", "壹佰万元整", "￥1000000.00", 8},
    {"1001000", "壹佰万壹仟元整", "￥1001000.00", 8},
    {"10000001", "壹仟万零壹元整", "￥10000001.00", 8},
    {"10001000", "壹仟万壹仟元整", "￥10001000.00", 8},
    {"10100000", "壹仟零壹拾万元整", "￥10100000.00", 8},
    {"12345678", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整", "￥12345678.00", 8},
    {"0.5", "伍角整", "￥0.50", 10},
    {"12.0", "壹拾贰元零角整", "￥12.00", 10},
    {"50000.5", "伍万元伍角整", "￥50000.50", 10},
    {"0.05", "零伍分", "￥0.05", 11},
    {"0.50", "伍角零分", "￥0.50", 11},
    {"12.05", "壹拾贰元零伍分", "￥12.05", 11},
    {"12.50", "壹拾贰元伍角零分", "￥12.50", 11},
    {"1000.05", "壹仟元零伍分", "￥1000.05", 11},
    {"1234567.89", "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分", "￥1234567.89", 11},
    // No integer digit, or only zeros before the point: under one.
    {".5", "伍角整", "￥.50", 10},
    {".05", "零伍分", "￥.05", 11},
    {"0", "零元整", "￥0.00", 8},
    {"000", "零元整", "￥000.00", 8},
    {"007", "柒元整", "￥007.00", 8},
    {"0100", "壹佰元整", "￥0100.00", 8},
    {"00.5", "伍角整", "￥00.50", 10},
    {"012.34", "壹拾贰元叁角肆分", "￥012.34", 11},
    // Blanks around the amount stay in the counterfoil text only.
    {" 12", "壹拾贰元整", "￥ 12.00", 8},
    {"12.5 ", "壹拾贰元伍角整", "￥12.5 0", 10},
    // Zeros in the ten-thousands place.
    {"1003000", "壹佰万叁仟元整", "￥1003000.00", 8},
    {"1003000.5", "壹佰万零叁仟元伍角整", "￥1003000.50", 10},
    {"100000", "壹拾万元整", "￥100000.00", 8},
    {"20000002", "贰仟万零贰元整", "￥20000002.00", 8},
    {"99999999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分", "￥99999999.99", 11},
};

class ChequeAmount : public ::testing::TestWithParam<Converted> {};

TEST_P(ChequeAmount, WordsCounterfoilAndLength)
{
    const Converted& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    // Worked case "100500": the integer words are 壹拾万零伍佰, where the zeros between 万 and 伍佰
    // collapse to one 零, then 元 and, as a whole amount, 整. The counterfoil is "￥" plus the typed
    // text plus ".00", and maxLength is 8.
    const AmountView view = AmountInWords(typed, kCheque);
    EXPECT_TRUE(view.message.isEmpty()) << c.typed;
    // Accepted text never asks for the box to be emptied; only refused text in the next tests
    // does.
    EXPECT_FALSE(view.emptyBox);
    ASSERT_TRUE(view.words.has_value());
    EXPECT_EQ(*view.words, QString::fromUtf8(c.words)) << c.typed;
    if (c.counterfoil) {
        ASSERT_TRUE(view.counterfoilText.has_value()) << c.typed;
        EXPECT_EQ(*view.counterfoilText, QString::fromUtf8(c.counterfoil)) << c.typed;
    } else {
        EXPECT_FALSE(view.counterfoilText.has_value()) << c.typed;
    }
    ASSERT_TRUE(view.maxLength.has_value());
    EXPECT_EQ(*view.maxLength, c.maxLength) << c.typed;
    EXPECT_TRUE(view.figures.has_value()) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ChequeAmount, ::testing::ValuesIn(kChequeCases));

TEST(AmountInWords, FiguresFollowTheText)
{
    // The value is read from the text without its blanks and leading zeros, so "007" gives 7 and "
    // 12 " gives 12.
    EXPECT_DOUBLE_EQ(*AmountInWords("1234567.89", kCheque).figures, 1234567.89);
    EXPECT_DOUBLE_EQ(*AmountInWords("007", kCheque).figures, 7.0);
    EXPECT_DOUBLE_EQ(*AmountInWords(".5", kCheque).figures, 0.5);
    EXPECT_DOUBLE_EQ(*AmountInWords(" 12 ", kCheque).figures, 12.0);
}

TEST(AmountInWords, RefusedTextsEmptyTheBoxAndLeaveTheOutputs)
{
    // Rejected forms: signs, thousands separators, exponents, a second point, a lone point, blanks
    // only or inside, nine integer digits (even "000000001"), full-width digits, a tab and a
    // currency sign.
    const char* refused[] = {"12a", "a", "+5", "-5", "1,000", "1e3", "1.2.3", ".", " ", "   ",
                             "1 2", "123456789", "000000001", "123456789.5", "１２", "12\t", "$12"};
    for (const char* text : refused) {
        const AmountView view = AmountInWords(QString::fromUtf8(text), kCheque);
        EXPECT_EQ(view.message, kAmountNotNumeric) << text;
        EXPECT_TRUE(view.focusBox) << text;
        EXPECT_TRUE(view.emptyBox) << text;
        EXPECT_FALSE(view.words.has_value()) << text;
        EXPECT_FALSE(view.counterfoilText.has_value()) << text;
        EXPECT_FALSE(view.maxLength.has_value()) << text;
        EXPECT_FALSE(view.figures.has_value()) << text;
        // Refused text gives no outputs at all and leaves the old figures alone, unlike the
        // unprintable cases, which clear them.
        EXPECT_FALSE(view.clearFigures) << text;
    }
}

// Nothing the print would take shows nothing: no words, no counterfoil
// text, no figures. An empty box, a pending point (the print finds it
// incomplete) and a third decimal (told, the text kept in the box).
struct Unprintable {
    const char* typed;
    QString message;
    // nullopt where the view reports no length; "12." reports 10, as an amount with one decimal
    // would.
    std::optional<int> maxLength;
};

class UnprintableAmount : public ::testing::TestWithParam<Unprintable> {};

TEST_P(UnprintableAmount, ShowsNoWordsNoCounterfoilAndNoFigures)
{
    const Unprintable& c = GetParam();
    const AmountView view = AmountInWords(QString::fromUtf8(c.typed), kCheque);
    EXPECT_EQ(view.message, c.message);
    // Only the three-decimal case carries a message, so only it asks for focus; the empty box and
    // the trailing point stay silent.
    EXPECT_EQ(view.focusBox, !c.message.isEmpty());
    EXPECT_FALSE(view.emptyBox);
    ASSERT_TRUE(view.words.has_value());
    EXPECT_TRUE(view.words->isEmpty());
    ASSERT_TRUE(view.counterfoilText.has_value());
    EXPECT_TRUE(view.counterfoilText->isEmpty());
    // Here words and counterfoil are present but empty, and the figures are cleared, whereas
    // refused text gives none of these.
    EXPECT_TRUE(view.clearFigures);
    EXPECT_FALSE(view.figures.has_value());
    EXPECT_EQ(view.maxLength, c.maxLength);
}

INSTANTIATE_TEST_SUITE_P(EmptyPendingAndThreeDecimals, UnprintableAmount,
                         ::testing::Values(Unprintable{"", QString(), std::nullopt},
                                           Unprintable{"12.", QString(), 10},
                                           Unprintable{"12.345", kAmountTooManyDecimals, std::nullopt}));

TEST(AmountInWords, OtherKindsEndOneDecimalWithoutZheng)
{
    EXPECT_EQ(*AmountInWords("50000.5", kPlain).words, QStringLiteral("伍万元伍角"));
    EXPECT_EQ(*AmountInWords("0.5", kPlain).words, QStringLiteral("伍角"));
    EXPECT_EQ(*AmountInWords("1003000.5", kPlain).words, QStringLiteral("壹佰万零叁仟元伍角"));
    // Whole amounts and two decimals end the same for every kind.
    EXPECT_EQ(*AmountInWords("1003000", kPlain).words, QStringLiteral("壹佰万叁仟元整"));
    EXPECT_EQ(*AmountInWords("12.05", kPlain).words, QStringLiteral("壹拾贰元零伍分"));
}

TEST(ZeroCompression, SeventhPassDropsTheZeroBeforeAThousandsDigit)
{
    auto chars = [](const QString& text) {
        QStringList list;
        for (const QChar c : text)
            list << QString(c);
        return list;
    };
    QStringList whole = chars(QStringLiteral("壹仟万零壹仟"));
    // With the flag true, the 零 between 万 and 壹仟 goes; with it false, the text is unchanged, so
    // the flag alone decides this pass.
    ZeroCompression(whole, true);
    EXPECT_EQ(whole.join(QString()), QStringLiteral("壹仟万壹仟"));

    QStringList decimal = chars(QStringLiteral("壹仟万零壹仟"));
    ZeroCompression(decimal, false);
    EXPECT_EQ(decimal.join(QString()), QStringLiteral("壹仟万零壹仟"));

    // Four passes halve a run of zeros each time; a run of five keeps one.
    QStringList run = chars(QStringLiteral("壹零零零零零贰"));
    ZeroCompression(run, false);
    EXPECT_EQ(run.join(QString()), QStringLiteral("壹零贰"));

    QStringList trailing = chars(QStringLiteral("壹拾零"));
    // With the flag set, a 零 at the very end, after 拾, is dropped too.
    ZeroCompression(trailing, true);
    EXPECT_EQ(trailing.join(QString()), QStringLiteral("壹拾"));
}

TEST(IntegerWords, BuildsTheWordsOfTheIntegerDigits)
{
    // Only the integer part is turned into words, with no 元 or ending; empty digits give an empty
    // string.
    EXPECT_EQ(IntegerWords("100500", true), QStringLiteral("壹拾万零伍佰"));
    EXPECT_EQ(IntegerWords("10000001", true), QStringLiteral("壹仟万零壹"));
    EXPECT_EQ(IntegerWords("7", true), QStringLiteral("柒"));
    EXPECT_EQ(IntegerWords("", true), QString());
}

TEST(AmountDigits, IntegerDigitsThenTwoDecimals)
{
    const struct {
        const char* typed;
        const char* digits;
    } cases[] = {
        {"100500", "10050000"}, {"12.5", "1250"}, {"12.05", "1205"}, {"0.5", "050"}, {".5", "50"},
        {" 12 ", "1200"},       {"12.", ""},      {"12.345", ""},    {"", ""},       {"12a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountDigits(QString::fromUtf8(c.typed)), QString::fromUtf8(c.digits)) << c.typed;
}

} // namespace
