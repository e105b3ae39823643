/*
 * Pins the capital-numeral helpers to worked tables, including what they return for non-digit,
 * empty and over-long input. Length faults are checked through ScriptedMsgBox, which records the
 * boxes shown while it exists.
 */
#include "data/Capitals.h"
#include "platform/services/MsgBox.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Pair {
    const char* input;
    const char* result;
};

void ExpectLengthBox(const ScriptedMsgBox& boxes, const QString& text)
{
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, text);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("澄川票据打印"));
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::None);
}

TEST(Capitals, DigitToUpper)
{
    // Only a single ASCII digit converts; a full-width digit, a dot, two digits, empty text or a
    // letter all give empty text.
    const Pair cases[] = {{"1", "壹"}, {"2", "贰"}, {"3", "叁"}, {"4", "肆"}, {"5", "伍"},
                          {"6", "陆"}, {"7", "柒"}, {"8", "捌"}, {"9", "玖"}, {"0", "零"},
                          {"５", ""},  {".", ""},   {"12", ""},  {"", ""},   {"a", ""}};
    for (const Pair& c : cases)
        EXPECT_EQ(DigitToUpper(QString::fromUtf8(c.input)), QString::fromUtf8(c.result)) << c.input;
}

TEST(Capitals, MonthDayToUpperWorkedTable)
{
    // One digit is padded first ("9" gives 零玖); 10, 20 and 30 get a leading 零 but 40 does not; the
    // last rows fix what non-digit and empty input yield.
    const Pair cases[] = {
        {"1", "零壹"},    {"01", "零壹"},  {"9", "零玖"},   {"09", "零玖"},   {"10", "零壹拾"},
        {"11", "壹拾壹"}, {"12", "壹拾贰"}, {"19", "壹拾玖"}, {"20", "零贰拾"}, {"21", "贰拾壹"},
        {"29", "贰拾玖"}, {"30", "零叁拾"}, {"31", "叁拾壹"}, {"40", "肆拾"},   {"99", "玖拾玖"},
        {"00", "零零"},   {"0", "零零"},   {"", "拾"},      {"1a", "零壹拾"}, {"a", "零"},
        {"ab", "拾"},
    };
    ScriptedMsgBox boxes;
    for (const Pair& c : cases) {
        // A mutable copy, because MonthDayToUpper may rewrite its argument in place.
        QString argument = QString::fromUtf8(c.input);
        EXPECT_EQ(MonthDayToUpper(argument), QString::fromUtf8(c.result)) << c.input;
    }
    // No box appears for any input of two characters or fewer.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(Capitals, MonthDayToUpperRefusesMoreThanTwoCharacters)
{
    ScriptedMsgBox boxes;
    QString argument = QStringLiteral("123");
    EXPECT_EQ(MonthDayToUpper(argument), QString());
    EXPECT_EQ(argument, QStringLiteral("123"));
    ExpectLengthBox(boxes, QStringLiteral("月日长度不能大于2，请重输!"));
}

TEST(Capitals, MonthDayToUpperRewritesAOneCharacterArgument)
{
    QString seven = QStringLiteral("7");
    EXPECT_EQ(MonthDayToUpper(seven), QStringLiteral("零柒"));
    EXPECT_EQ(seven, QStringLiteral("07"));
    QString twelve = QStringLiteral("12");
    MonthDayToUpper(twelve);
    EXPECT_EQ(twelve, QStringLiteral("12"));
}

TEST(Capitals, YearToUpper)
{
    // A non-digit is dropped, so 20a8 gives three numerals, not four.
    const Pair cases[] = {{"2008", "贰零零捌"}, {"1999", "壹玖玖玖"}, {"0000", "零零零零"}, {"20a8", "贰零捌"}};
    ScriptedMsgBox boxes;
    for (const Pair& c : cases) {
        const QString year = QString::fromUtf8(c.input);
        EXPECT_EQ(YearToUpper(year), QString::fromUtf8(c.result)) << c.input;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(Capitals, YearToUpperRefusesAnyOtherLength)
{
    for (const char* year : {"200", "20081", ""}) {
        // A fresh recorder each pass, so ExpectLengthBox sees only this year's box.
        ScriptedMsgBox boxes;
        EXPECT_EQ(YearToUpper(QString::fromUtf8(year)), QString()) << year;
        ExpectLengthBox(boxes, QStringLiteral("年长度必须等于4，请重输!"));
    }
}

TEST(Capitals, PadTwoDigits)
{
    // Only a one-character input is padded, with a leading 0 whatever the character; empty and
    // longer text come back unchanged.
    const Pair cases[] = {{"7", "07"}, {"12", "12"}, {"", ""}, {"123", "123"}, {"a", "0a"}};
    for (const Pair& c : cases)
        EXPECT_EQ(PadTwoDigits(QString::fromUtf8(c.input)), QString::fromUtf8(c.result)) << c.input;
}

} // namespace
