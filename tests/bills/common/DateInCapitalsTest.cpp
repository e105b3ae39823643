/*
 * Tests turning the year, month or day text of a date box into capital figures, returned as a
 * DateCaption with an optional caption and a message. Each test holds a ScriptedMsgBox that
 * records every message box shown, which reveals which checks ran. Text that is not a number
 * returns kDateNotNumeric and no caption, without any box. A wrong length shows a box and gives an
 * empty caption.
 */
#include "bills/common/DateInCapitals.h"

#include "platform/services/MsgBox.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(DateInCapitals, CapitalsOfTheBoxText)
{
    ScriptedMsgBox boxes;
    const struct {
        DatePart part;
        const char* typed;
        const char* caption;
    } cases[] = {
        {DatePart::Year, "2024", "贰零贰肆"}, {DatePart::Year, "2008", "贰零零捌"},
        {DatePart::Month, "01", "零壹"},      {DatePart::Month, "3", "零叁"},
        {DatePart::Month, "10", "零壹拾"},    {DatePart::Month, "13", "壹拾叁"},
        {DatePart::Day, "01", "零壹"},        {DatePart::Day, "20", "零贰拾"},
        {DatePart::Day, "31", "叁拾壹"},      {DatePart::Day, "45", "肆拾伍"},
    };
    // A year is read digit by digit. A month or day gets a leading 零 below ten or at a multiple of
    // ten (3 gives 零叁, 20 gives 零贰拾) but not otherwise (13 gives 壹拾叁). No range is checked, so 13
    // and 45 pass.
    for (const auto& c : cases) {
        const DateCaption result = DateInCapitals(c.part, QString::fromUtf8(c.typed));
        EXPECT_TRUE(result.message.isEmpty()) << c.typed;
        ASSERT_TRUE(result.caption.has_value()) << c.typed;
        EXPECT_EQ(*result.caption, QString::fromUtf8(c.caption)) << c.typed;
    }
    // None of the accepted texts shows a box.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(DateInCapitals, NotANumberKeepsTheCaption)
{
    ScriptedMsgBox boxes;
    for (const char* typed : {"2o24", "a", "1月"}) {
        const DateCaption result = DateInCapitals(DatePart::Month, QString::fromUtf8(typed));
        EXPECT_EQ(result.message, kDateNotNumeric) << typed;
        EXPECT_FALSE(result.caption.has_value()) << typed;
    }
    EXPECT_EQ(DateInCapitals(DatePart::Year, "20x4").message, kDateNotNumeric);
    // The capital helpers were not reached, so none of their boxes appeared.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(DateInCapitals, LengthRulesOfTheHelpersEmptyTheCaption)
{
    ScriptedMsgBox boxes;
    DateCaption year = DateInCapitals(DatePart::Year, "200");
    ASSERT_TRUE(year.caption.has_value());
    EXPECT_TRUE(year.caption->isEmpty());
    EXPECT_TRUE(year.message.isEmpty());

    DateCaption emptiedYear = DateInCapitals(DatePart::Year, "");
    ASSERT_TRUE(emptiedYear.caption.has_value());
    EXPECT_TRUE(emptiedYear.caption->isEmpty());

    DateCaption day = DateInCapitals(DatePart::Day, "123");
    ASSERT_TRUE(day.caption.has_value());
    EXPECT_TRUE(day.caption->isEmpty());

    // Three boxes come in call order: the year "200", the empty year, which fails the same
    // length-4 rule, and the day "123", which is longer than 2.
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("年长度必须等于4，请重输!"));
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("澄川票据打印"));
    EXPECT_EQ(boxes.shown().at(1).text, QStringLiteral("年长度必须等于4，请重输!"));
    EXPECT_EQ(boxes.shown().at(2).text, QStringLiteral("月日长度不能大于2，请重输!"));
}

} // namespace
