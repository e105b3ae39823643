/*
 * Checks the number helpers against tables of cases: which texts count as numbers, the values they
 * parse to, how a double is written back as text, and round-half-to-even. Each table is walked in
 * a loop, and the case's text or value is streamed into the failure message so a bad row names
 * itself.
 */
#include "data/VbNumber.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(VbNumber, NumberTest)
{
    // Each text must get the same answer from IsNumeric and from whether ParseNumber yields a
    // value. Accepted forms include surrounding blanks, one sign, a bare leading or trailing point
    // and an exponent with or without a sign. Refused forms include full-width digits, thousands
    // commas, hex, nan, inf, doubled or trailing signs, a blank after the sign, and 1e999, which
    // is too large for a double.
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"0", true},       {"12", true},      {"-5", true},       {"+5", true},     {"12.5", true},
        {" 12.5 ", true},  {".5", true},      {"5.", true},       {"1e5", true},    {"1E+5", true},
        {"-1.5e-3", true}, {"  -0  ", true},  {"400", true},      {"00012", true},
        {"", false},       {"   ", false},    {"-", false},       {"+", false},     {".", false},
        {"-.", false},     {"1e", false},     {"e5", false},      {"1.2.3", false}, {"12a", false},
        {"a12", false},    {"nan", false},    {"inf", false},     {"1,000", false}, {"１２", false},
        {"- 5", false},    {"1e999", false},  {"--5", false},     {"5-", false},    {"0x10", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsNumeric(text), c.numeric) << c.text;
        EXPECT_EQ(ParseNumber(text).has_value(), c.numeric) << c.text;
    }
}

TEST(VbNumber, ParsedValues)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12.34", 12.34}, {" -0.5 ", -0.5}, {"1e3", 1000}, {"+7", 7}, {".5", 0.5}, {"5.", 5}, {"00012", 12}};
    // value_or(-999) turns a failed parse into a wrong value that the check reports, instead of
    // throwing as value() would on an empty optional.
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(QString::fromUtf8(c.text)).value_or(-999), c.value) << c.text;
}

TEST(VbNumber, NumberTextIsWrittenTheVbWay)
{
    // The cases show fifteen significant digits at most, so 0.1 + 0.2 prints as 0.3 and 1/3 as
    // fifteen threes. Negative zero prints as 0, whole values carry no point, and 1e20 and 1e-5
    // switch to an E form with a sign and a two-digit exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {9, "9"},
        {48.3, "48.3"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0, "0"},
        {-0.0, "0"},
        {28.8, "28.8"},
        {100, "100"},
        {-12, "-12"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {1234567.5, "1234567.5"},
        {1e20, "1E+20"},
        {1e-5, "1E-05"},
        {123 / 10.0, "12.3"},
        {40 / 10.0, "4"},
        {5 / 10.0, "0.5"},
        {-5 / 10.0, "-0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(VbNumber, RoundHalfEven)
{
    // Ties go to the even neighbour: 2.5 gives 2 and -1.5 gives -2. The products are computed in
    // double. 12.25 * 10 is exactly 122.5, a tie that goes to 122, and 12.75 * 10 is 127.5, which
    // goes to 128.
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},       {-0.5, 0},      {-1.5, -2},     {-2.5, -2},
        {123.4, 123}, {12.34 * 10, 123}, {12.25 * 10, 122}, {12.75 * 10, 128}, {4.03 * 10, 40}, {2.6, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

} // namespace
