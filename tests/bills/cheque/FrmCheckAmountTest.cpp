// The amount box of the cheque window: the words on the face, the counterfoil
// amount, the figures in the digit boxes and the box's maximum length.
#include "ChequeWindowFixture.h"

#include "bills/common/PostInput.h"

namespace cheque_test {
namespace {

QString Figures(const PostInput* input)
{
    QString shown;
    for (const QString& b : input->boxTexts())
        shown += b.isEmpty() ? QStringLiteral(".") : b;
    return shown;
}

// The amount text, the expected words on the face, the counterfoil text, and the amount box's
// maximum length afterwards.
struct AmountCase {
    const char* amount;
    const char* words;
    const char* counterfoil;
    int maxLength;
};

class AmountTest : public ChequeWindowTest, public ::testing::WithParamInterface<AmountCase> {};

// Each amount goes into an empty box as one change (as a paste would).
TEST_P(AmountTest, ShowsWordsCounterfoilFiguresAndMaxLength)
{
    open();
    const AmountCase c = GetParam();
    box("Txt_Money")->setText(QString::fromUtf8(c.amount));
    // A valid amount never raises a message box; on failure the box texts are printed.
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(label("Lbl_Money")->caption(), QString::fromUtf8(c.words));
    EXPECT_EQ(box("LblMoney")->text(), QString::fromUtf8(c.counterfoil));
    EXPECT_EQ(box("Txt_Money")->maxLength(), c.maxLength);
    EXPECT_TRUE(window->postInputMoney()->hasAmount());
    // The digit boxes hold the trimmed text read as a double, so " 12" becomes 12.
    EXPECT_DOUBLE_EQ(window->postInputMoney()->amount(), QString::fromUtf8(c.amount).trimmed().toDouble());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AmountTest,
    ::testing::Values(AmountCase{"1", "壹元整", "￥1.00", 8}, AmountCase{"101", "壹佰零壹元整", "￥101.00", 8},
                      AmountCase{"1010", "壹仟零壹拾元整", "￥1010.00", 8},
                      AmountCase{"10010", "壹万零壹拾元整", "￥10010.00", 8},
                      AmountCase{"100500", "壹拾万零伍佰元整", "￥100500.00", 8},
                      AmountCase{"1000000", "壹佰万元整", "￥1000000.00", 8},
                      AmountCase{"1001000", "壹佰万壹仟元整", "￥1001000.00", 8},
                      AmountCase{"10000001", "壹仟万零壹元整", "￥10000001.00", 8},
                      AmountCase{"10001000", "壹仟万壹仟元整", "￥10001000.00", 8},
                      AmountCase{"10100000", "壹仟零壹拾万元整", "￥10100000.00", 8},
                      AmountCase{"12345678", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整", "￥12345678.00", 8},
                      AmountCase{"0.5", "伍角整", "￥0.50", 10}, AmountCase{"12.0", "壹拾贰元零角整", "￥12.00", 10},
                      AmountCase{"50000.5", "伍万元伍角整", "￥50000.50", 10},
                      AmountCase{"0.05", "零伍分", "￥0.05", 11}, AmountCase{"0.50", "伍角零分", "￥0.50", 11},
                      AmountCase{"12.05", "壹拾贰元零伍分", "￥12.05", 11},
                      AmountCase{"12.50", "壹拾贰元伍角零分", "￥12.50", 11},
                      AmountCase{"1000.05", "壹仟元零伍分", "￥1000.05", 11},
                      AmountCase{"1234567.89", "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分", "￥1234567.89", 11},
                      // An amount without integer digits, zeros and leading zeros.
                      AmountCase{".5", "伍角整", "￥.50", 10}, AmountCase{"0", "零元整", "￥0.00", 8},
                      AmountCase{"007", "柒元整", "￥007.00", 8},
                      // Blanks around it stay in the counterfoil text only.
                      AmountCase{" 12", "壹拾贰元整", "￥ 12.00", 8}));

using AmountTyping = ChequeWindowTest;

TEST_F(AmountTyping, TypingKeyByKeyEndsWithTheWordsAndFiguresOfTheWholeAmount)
{
    open();
    // Type sends one key at a time, so each intermediate text ("1", "12", … "1250.") passes
    // through the box before the whole amount.
    Type(box("Txt_Money"), QStringLiteral("1250.5"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(label("Lbl_Money")->caption(), QStringLiteral("壹仟贰佰伍拾元伍角整"));
    EXPECT_EQ(box("LblMoney")->text(), QStringLiteral("￥1250.50"));
    EXPECT_EQ(Figures(window->postInputMoney()), QStringLiteral("....￥125050"));
}

// The print refuses "12." as incomplete: no words and no figures either.
TEST_F(AmountTyping, APendingPointEmptiesTheWordsAndTheFigures)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12."));
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(label("Lbl_Money")->caption(), QString());
    EXPECT_EQ(box("LblMoney")->text(), QString());
    // A point with no decimal yet allows 10 characters, room for eight digits, the point and one
    // decimal.
    EXPECT_EQ(box("Txt_Money")->maxLength(), 10);
    EXPECT_FALSE(window->postInputMoney()->hasAmount());
}

TEST_F(AmountTyping, AThirdDecimalIsReportedAndTheTextStays)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12.34"));
    Type(box("Txt_Money"), QStringLiteral("5"));
    // The third decimal raises one box titled with the program's name, and focus returns to the
    // amount box.
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入金额应只有两位小数，请重输!")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(box("Txt_Money")->text(), QStringLiteral("12.345"));
    EXPECT_TRUE(box("Txt_Money")->hasFocusInBox());
    // The print refuses it: no words, no figures.
    EXPECT_EQ(label("Lbl_Money")->caption(), QString());
    EXPECT_EQ(box("LblMoney")->text(), QString());
    // With two decimals already typed, the limit stays at 11, even though the text is refused.
    EXPECT_EQ(box("Txt_Money")->maxLength(), 11);
    EXPECT_FALSE(window->postInputMoney()->hasAmount());
}

TEST_F(AmountTyping, ALetterIsRefusedAndEmptiesTheBoxAndEverythingItShowed)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12"));
    ASSERT_EQ(label("Lbl_Money")->caption(), QStringLiteral("壹拾贰元整"));
    Type(box("Txt_Money"), QStringLiteral("a"));
    // A letter empties the box as well as the words, counterfoil and figures built from "12".
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入金额应是数据型数据，请重输!")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(box("Txt_Money")->text(), QString());
    EXPECT_TRUE(box("Txt_Money")->hasFocusInBox());
    EXPECT_EQ(label("Lbl_Money")->caption(), QString());
    EXPECT_EQ(box("LblMoney")->text(), QString());
    EXPECT_FALSE(window->postInputMoney()->hasAmount());
}

TEST_F(AmountTyping, SignsSeparatorsExponentsAndLongIntegersAreRefusedLikeALetter)
{
    open();
    // Each text replaces a valid "7", so every refusal has something to clear. Nine integer
    // digits, a lone point and a blank inside the number are refused the same way as a sign or an
    // exponent.
    for (const char* text : {"-5", "+5", "1,000", "1e3", ".", "1.2.3", "123456789", "12 34"}) {
        dir.boxes.clear();
        box("Txt_Money")->setText(QStringLiteral("7"));
        box("Txt_Money")->setText(QString::fromLatin1(text));
        EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入金额应是数据型数据，请重输!")}) << text;
        EXPECT_EQ(box("Txt_Money")->text(), QString()) << text;
        EXPECT_EQ(label("Lbl_Money")->caption(), QString()) << text;
        EXPECT_FALSE(window->postInputMoney()->hasAmount()) << text;
    }
}

TEST_F(AmountTyping, DeletingTheAmountClearsWordsCounterfoilAndFigures)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("88.8"));
    Erase(box("Txt_Money"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
    EXPECT_EQ(label("Lbl_Money")->caption(), QString());
    EXPECT_EQ(box("LblMoney")->text(), QString());
    EXPECT_FALSE(window->postInputMoney()->hasAmount());
    // An empty box allows 10 characters again.
    EXPECT_EQ(box("Txt_Money")->maxLength(), 10);
}

TEST_F(AmountTyping, EightIntegerDigitsTakeNoPointFromTheKeyboard)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12345678"));
    // With eight integer digits the limit is 8, so the point key is not taken and "9" finds no
    // room either.
    Type(box("Txt_Money"), QStringLiteral(".9"));
    EXPECT_EQ(box("Txt_Money")->text(), QStringLiteral("12345678"));
    EXPECT_EQ(label("Lbl_Money")->caption(), QStringLiteral("壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整"));
}

} // namespace
} // namespace cheque_test
