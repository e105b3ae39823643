/*
 * Tests printing an amount into one box per digit, and a password into character boxes, on a
 * RecordingPrintDevice. The device records each text call with its device position, the text it
 * drew and its byte count. AmountBoxDigits first turns the amount into box digits; DigitBoxes then
 * places them from an anchor, given in units, in Upright or Inverted order and adds the ￥ mark
 * beyond the figures. Positions are compared in device pixels, and at 600 dpi one unit is 20
 * pixels.
 */
#include "bills/common/DigitBoxes.h"
#include "platform/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

namespace {

struct DigitsCase {
    const char* amount;
    const char* digits; // one character per box, "" for none
};

class AmountDigitsCases : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(AmountDigitsCases, IntegerDigitsAndExactlyTwoDecimals)
{
    const DigitsCase c = GetParam();
    const QString joined = AmountBoxDigits(QString::fromUtf8(c.amount)).join(QString());
    EXPECT_EQ(joined, QString::fromUtf8(c.digits)) << c.amount;
}

// Like AmountDigits, but "12.50" is accepted here and gives the same "1250" as "12.5"; blanks only
// or a stray letter give no digits.
INSTANTIATE_TEST_SUITE_P(Cases, AmountDigitsCases, ::testing::Values(
    DigitsCase{"5", "500"}, DigitsCase{"12.5", "1250"}, DigitsCase{"12.50", "1250"},
    DigitsCase{" 12.5 ", "1250"}, DigitsCase{"100500", "10050000"}, DigitsCase{"12.05", "1205"},
    DigitsCase{"0.5", "050"}, DigitsCase{".5", "50"}, DigitsCase{"1234", "123400"},
    DigitsCase{"12.", ""}, DigitsCase{"12.345", ""}, DigitsCase{"", ""}, DigitsCase{"   ", ""},
    DigitsCase{"1a", ""}));

struct Box {
    int x;
    int y;
    QString drawn;
    // 1 for each digit and 2 for the ￥ mark, in every expectation below.
    int byteCount;
    bool operator==(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* os)
{
    *os << "(" << b.x << "," << b.y << " '" << b.drawn.toStdString() << "' " << b.byteCount << ")";
}

QList<Box> boxes(const RecordingPrintDevice& device)
{
    QList<Box> out;
    for (const PrintCall& c : device.textOuts())
        out.append({c.x, c.y, c.drawnText, c.byteCount});
    return out;
}

// Y and Z keep the expected box lists short: the mark and a zero digit.
const QString Y = kAmountMark;
const QString Z = QStringLiteral("0");

// Digit boxes at 600 dpi (20 device pixels per unit): anchor 98.5, top 42,
// spacing 2.5, mark shift 0.9.
QList<Box> printDigits(const char* amount, bool sealed, PathDirection direction)
{
    RecordingPrintDevice device(600, 600);
    device.beginPage();
    DigitBoxes(device, AmountBoxDigits(QString::fromUtf8(amount)), 98.5, 42, 2.5, 0.9, sealed,
               direction);
    return boxes(device);
}

TEST(DigitBoxes, UprightLastDigitAtTheAnchorMarkBeyondTheFirst)
{
    // 5 prints 5 0 0 from left to right, the last 0 at the anchor; "￥" one
    // spacing and a further 0.9 left of the 5: 98.5 - 0.9 - 3 x 2.5 = 90.1.
    EXPECT_EQ(printDigits("5", false, PathDirection::Upright),
              (QList<Box>{{1970, 840, Z, 1}, {1920, 840, Z, 1}, {1870, 840, "5", 1},
                          {1802, 840, Y, 2}}));
    // Worked case 12.5 gives the digits 1 2 5 0, drawn last to first: the 0 at 98.5×20 = 1970,
    // then each box 2.5 units (50 pixels) further left. The mark is at 98.5 − 0.9 − 4×2.5 = 87.6
    // units, which is 1752.
    const QList<Box> twelveFifty{{1970, 840, Z, 1}, {1920, 840, "5", 1}, {1870, 840, "2", 1},
                                 {1820, 840, "1", 1}, {1752, 840, Y, 2}};
    EXPECT_EQ(printDigits("12.5", false, PathDirection::Upright), twelveFifty);
    // The trailing zero and the outer blanks make no difference, since the box digits are the
    // same.
    EXPECT_EQ(printDigits("12.50", false, PathDirection::Upright), twelveFifty);
    EXPECT_EQ(printDigits(" 12.50 ", false, PathDirection::Upright), twelveFifty);
}

TEST(DigitBoxes, InvertedBoxesAdvanceRightMarkBeyondOnTheRight)
{
    // 1234 prints 0 0 4 3 2 1 from the anchor to the right; "￥" 6 spacings
    // and a further 0.9 right of the anchor: 98.5 + 0.9 + 15 = 114.4.
    EXPECT_EQ(printDigits("1234", false, PathDirection::Inverted),
              (QList<Box>{{1970, 840, Z, 1}, {2020, 840, Z, 1}, {2070, 840, "4", 1},
                          {2120, 840, "3", 1}, {2170, 840, "2", 1}, {2220, 840, "1", 1},
                          {2288, 840, Y, 2}}));
    // Inverted 12.5 puts the mark at 98.5 + 0.9 + 4×2.5 = 109.4 units, which is 2188. 12.34 has
    // four box digits too, which is why its mark lands in the same place.
    EXPECT_EQ(printDigits("12.5", false, PathDirection::Inverted),
              (QList<Box>{{1970, 840, Z, 1}, {2020, 840, "5", 1}, {2070, 840, "2", 1},
                          {2120, 840, "1", 1}, {2188, 840, Y, 2}}));
    // 12.34 puts its mark where 12.5 puts it
    EXPECT_EQ(printDigits("12.34", false, PathDirection::Inverted).last(), (Box{2188, 840, Y, 2}));
}

TEST(DigitBoxes, SealedPrintsTheMarkAloneInItsPlace)
{
    // A sealed amount prints only the mark, at the place its digits would have put it: 5 still
    // puts it at 1802 and 12.5 at 1752.
    EXPECT_EQ(printDigits("5", true, PathDirection::Upright), (QList<Box>{{1802, 840, Y, 2}}));
    EXPECT_EQ(printDigits("12.5", true, PathDirection::Upright), (QList<Box>{{1752, 840, Y, 2}}));
    EXPECT_EQ(printDigits("12.50", true, PathDirection::Upright), (QList<Box>{{1752, 840, Y, 2}}));
    EXPECT_EQ(printDigits("12.5", true, PathDirection::Inverted), (QList<Box>{{2188, 840, Y, 2}}));
}

TEST(DigitBoxes, NoDigitsPrintNeitherBoxesNorMark)
{
    // With no digits, sealing does not bring the mark back either.
    EXPECT_TRUE(printDigits("12.", false, PathDirection::Upright).isEmpty());
    EXPECT_TRUE(printDigits("12.", true, PathDirection::Upright).isEmpty());
    EXPECT_TRUE(printDigits("", true, PathDirection::Inverted).isEmpty());
}

struct ResolutionCase {
    int dpi;
    QList<int> xs; // boxes of 5 then the mark, upright
};

class DigitBoxesResolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(DigitBoxesResolution, EachPositionFormedFirstThenRoundedHalfToEven)
{
    // At 150 dpi a unit is 5 pixels: 20.5×5 = 102.5 rounds to 102, 15.5×5 = 77.5 to 78, and the
    // mark at 11.5×5 = 57.5 to 58. Halves go to the even neighbour, and only after the whole
    // position in units has been formed.
    const ResolutionCase c = GetParam();
    RecordingPrintDevice device(c.dpi, c.dpi);
    device.beginPage();
    // anchor 20.5, spacing 2.5, mark shift 1.5: every product is exact
    DigitBoxes(device, AmountBoxDigits(QStringLiteral("5")), 20.5, 10, 2.5, 1.5, false,
               PathDirection::Upright);
    QList<int> xs;
    for (const PrintCall& call : device.textOuts())
        xs << call.x;
    EXPECT_EQ(xs, c.xs);
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitBoxesResolution, ::testing::Values(
    ResolutionCase{600, {410, 360, 310, 230}},  // mark 20.5 - 1.5 - 7.5 = 11.5
    ResolutionCase{300, {205, 180, 155, 115}},
    ResolutionCase{150, {102, 90, 78, 58}}));   // 102.5 -> 102, 77.5 -> 78, 57.5 -> 58

TEST(CharacterBoxes, PasswordRunsWithThePathFirstCharacterAtTheAnchor)
{
    // Blanks around the password are dropped, but the inner blank stays as a character of its own.
    const QStringList password = PasswordCharacters(QStringLiteral("  a1 2b3  "));
    ASSERT_EQ(password, (QStringList{"a", "1", " ", "2", "b", "3"}));
    RecordingPrintDevice upright(600, 600);
    upright.beginPage();
    // Upright puts the first character at the anchor, 58.5×20 = 1170, and moves 3 units (60
    // pixels) right for each following one, on row 52×20 = 1040.
    CharacterBoxes(upright, password, 58.5, 52, 3, PathDirection::Upright);
    RecordingPrintDevice inverted(600, 600);
    inverted.beginPage();
    // Inverted puts the first character at 61.5×20 = 1230 and moves 60 pixels left for each
    // following one, on row 48×20 = 960.
    CharacterBoxes(inverted, password, 61.5, 48, 3, PathDirection::Inverted);

    QList<int> up;
    QList<int> down;
    for (const PrintCall& c : upright.textOuts()) {
        up << c.x;
        EXPECT_EQ(c.y, 1040);
        EXPECT_EQ(c.byteCount, 1);
    }
    for (const PrintCall& c : inverted.textOuts()) {
        down << c.x;
        EXPECT_EQ(c.y, 960);
    }
    EXPECT_EQ(up, (QList<int>{1170, 1230, 1290, 1350, 1410, 1470}));
    // the sixth character five spacings left of the anchor
    EXPECT_EQ(down, (QList<int>{1230, 1170, 1110, 1050, 990, 930}));
    // "b" is the fifth character, so four spacings right of the anchor, at 1410.
    EXPECT_EQ(upright.textOuts().at(4).drawnText, QStringLiteral("b"));
}

} // namespace
