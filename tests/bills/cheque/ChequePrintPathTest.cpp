// The cheque's two print paths on the recording device: every field of a
// filled cheque at 600, 300 and 150 dots per inch, the whole offset, the
// digit boxes and "￥", the password boxes, the two-line splits, the face
// date's nudge, the print switches, fonts and the page set-up per type.
#include "bills/cheque/ChequeFactoryLayout.h"
#include "bills/cheque/ChequePrintPaths.h"
#include "data/Capitals.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/PrintedTexts.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = PrintCall::Kind;
namespace S = ChequeSourceNames;
namespace O = ChequeOptionNames;

// The printer type that ChequePrintPathFor maps to the upright path; TypeOf hands it to
// RunPrintPath so the upright path serves the job instead of answering NotServed.
const QString kUprightType = QStringLiteral("针式打印机_横向靠左进纸");
// The type mapped to the inverted path, which prints rotated (escapement 1800, that is 180 degrees
// in tenths) and subtracts the whole offset instead of adding it.
const QString kInvertedType = QStringLiteral("针式打印机_纵向靠左进纸");
// Fifteen characters, so a split at 12 a line leaves three for the second line.
const QString kPayee15 = QStringLiteral("北京市朝阳区建国路八十八号甲座");
// Fifteen characters as well, so the paying bank's 12-a-line split gives a line of 12 and one of
// 3.
const QString kBank15 = QStringLiteral("中国建设银行北京海淀支行营业部");

// Pairs each direction with a type that its own path serves, so Print never sends a path a type it
// refuses.
const QString& TypeOf(PathDirection d) { return d == PathDirection::Upright ? kUprightType : kInvertedType; }
const PrintPath& PathOf(PathDirection d)
{
    // Returns the shared path objects by reference; the page test compares their addresses with
    // what ChequePrintPathFor returns.
    return d == PathDirection::Upright ? UprightPrintPath() : InvertedPrintPath();
}

// The mother template's layout ("针式打印机_横向靠左进纸", the adjuster's
// initial 10 points and 12 characters for the paying bank) with a whole
// offset of 2 down and 1.5 left, and a cheque filled in with every switch
// ticked except the seal.
MapFieldSource FilledCheque()
{
    // Starts empty: any column not set below is absent, which the missing-column test relies on
    // when it clears one.
    MapFieldSource s;
    // Every layout column takes the first of its row's values; the lines after this overwrite a
    // few of them.
    for (const ChequeFactoryRow& row : ChequeFactoryRows())
        s.setNumber(row.column, row.values[0]);
    s.setNumber("票面付款行名称字体大小", 10);
    s.setNumber("票面付款行名称每行字数", 12);
    // The whole offset: upright adds 2 to every top and −1.5 to every left, inverted subtracts
    // both, as the expected lists show.
    s.setNumber("支票整体与上", 2);
    s.setNumber("支票整体与左", -1.5);

    s.setText(S::AppendInfo, "合同HT-031");
    s.setText(S::AppendInfo1, "ABC");
    // An empty text still yields a text output with byte count 0, so the third counterfoil line
    // keeps its place in the output order.
    s.setText(S::AppendInfo2, "");
    s.setText(S::Year, "2024");
    s.setText(S::Month, "03");
    s.setText(S::Day, "15");
    s.setText(S::CounterfoilPayee, kPayee15);
    // Printed as given, with no blanks appended; its 7 bytes are the mark's 2 plus 5 for the
    // digits and point.
    s.setText(S::CounterfoilMoney, "￥12.50");
    s.setText(S::CounterfoilPurpose, "货款");
    s.setText(S::FaceYear, "贰零贰肆");
    s.setText(S::FaceMonth, "零叁");
    s.setText(S::FaceDay, "壹拾伍");
    s.setText(S::FacePayee, "北京华联建筑工程有限公司");
    s.setText(S::FaceBankName, kBank15);
    s.setText(S::FaceRemitter, "1100 1020 3040 5060");
    // Seven characters (14 bytes) printed bold at 12 points; with no per-line limit set here, the
    // second line is empty.
    s.setText(S::MoneyWords, "壹拾贰元伍角整");
    // The amount behind the digit boxes: 12.5 is drawn as 0 5 2 1 from the anchor leftwards, then
    // the mark.
    s.setText(S::MoneyText, "12.5");
    s.setText(S::FacePurpose, "货款");
    // Six digits, each in its own box 4.8 units from the last.
    s.setText(S::Password, "123456");
    // The sealed switch is not set here; the amount cases set it explicitly when they need it.
    for (const QString& o : {O::Counterfoil, O::CounterfoilDate, O::Date, O::BankName, O::Account,
                             O::CapitalMoney, O::LowerMoney})
        s.setOption(o, true);
    return s;
}

// The LOGFONT height of the sizes the cheque uses: -20 × points ÷ twips per
// pixel, the twips per pixel in single precision (1440 ÷ 300 = 4.8f makes
// 9 points -37.4999..., so -37).
int Height(double points, int dpi)
{
    // The values are rounded to nearest, not truncated: 11 points at 600 dpi is −220 ÷ 2.4 =
    // −91.67, stored as −92.
    struct Row { double points; int h600, h300, h150; };
    static const Row rows[] = {{9, -75, -37, -19}, {10, -83, -42, -21}, {11, -92, -46, -23}, {12, -100, -50, -25}};
    for (const Row& r : rows)
        if (r.points == points)
            return dpi == 600 ? r.h600 : dpi == 300 ? r.h300 : r.h150;
    // An unknown size fails the test but still returns, so the remaining comparisons run.
    ADD_FAILURE() << "no height for " << points;
    return 0;
}

using Out = ExpectedText;

// Upright: column + whole offset (left −1.5, top +2), steps down and right.
QList<Out> UprightCheque()
{
    // Each entry holds left, top, text, blanks appended, bytes drawn, points, bold and the drawn
    // text; where blanks are appended the byte count is twice the character count, so the 8
    // characters of the first entry give 16 bytes, the 10 of its text and 6 of its blanks.
    return {
        {18.3 - 1.5, 28.8 + 2, "合同HT-031", 28, 16, 10, false, "合同HT-031" + Blanks(6)},
        {18.3 - 1.5, 34.7 + 2, "ABC", 28, 6, 10, false, "ABC" + Blanks(3)},
        {18.3 - 1.5, 41 + 2, "", 28, 0, 10},
        {24.8 - 1.5, 50 + 2, "2024", 7, 4, 10},
        {38.4 - 1.5, 50 + 2, "03", 7, 2, 10},
        {48.9 - 1.5, 50 + 2, "15", 7, 2, 10},
        {23.6 - 1.5, 56.5 + 2, "北京市朝阳区建国路八十八", 36, 24, 9},
        {23.6 - 1.5, 56.5 + 2 + 4.8, "号甲座", 41, 6, 9},
        {23.6 - 1.5, 62.5 + 2, "￥12.50", 0, 7, 10},
        {23.6 - 1.5, 68.2 + 2, "货款", 28, 4, 10},
        {107 - 1.5, 13.5 + 2, "贰零贰肆", 7, 8, 10},
        {130 - 1.5 + 3, 13.5 + 2, "零叁", 7, 4, 10},
        {148.8 - 1.5, 13.5 + 2, "壹拾伍", 7, 6, 10},
        {89.3 - 1.5, 19.3 + 2, "北京华联建筑工程有限公司", 28, 24, 10},
        {198.6 - 1.5, 12.8 + 2, "中国建设银行北京海淀支行", 36, 24, 10},
        {198.6 - 1.5, 12.8 + 2 + 4.8, "营业部", 41, 6, 10},
        {198.6 - 1.5, 19 + 2, "1100 1020 3040 5060", 28, 38, 10, false, "1100 1020 3040 5060" + Blanks(19)},
        {93.6 - 1.5, 28 + 2, "壹拾贰元伍角整", 28, 14, 12, true},
        {93.6 - 1.5, 28 + 2 + 9.2, "", 41, 0, 12, true},
        // 12.5: boxes 0 5 2 1 from the anchor leftwards, "￥" beyond the 1.
        {242.5 - 1.5, 32 + 2, "0", 0, 1, 10},
        {242.5 - 1.5 - 4.6, 32 + 2, "5", 0, 1, 10},
        {242.5 - 1.5 - 2 * 4.6, 32 + 2, "2", 0, 1, 10},
        {242.5 - 1.5 - 3 * 4.6, 32 + 2, "1", 0, 1, 10},
        {242.5 - 1.5 - 0.9 - 4 * 4.6, 32 + 2, "￥", 0, 2, 10},
        {83.6 - 1.5, 40 + 2, "货款", 28, 4, 10},
        // The password from the anchor rightwards.
        {177.5 - 1.5, 42 + 2, "1", 0, 1, 11},
        {177.5 - 1.5 + 4.8, 42 + 2, "2", 0, 1, 11},
        {177.5 - 1.5 + 2 * 4.8, 42 + 2, "3", 0, 1, 11},
        {177.5 - 1.5 + 3 * 4.8, 42 + 2, "4", 0, 1, 11},
        {177.5 - 1.5 + 4 * 4.8, 42 + 2, "5", 0, 1, 11},
        {177.5 - 1.5 + 5 * 4.8, 42 + 2, "6", 0, 1, 11},
    };
}

// Inverted: column − whole offset (left +1.5, top −2), every step the other
// way: second lines above, the short month to the left, the digit boxes to
// the right with "￥" beyond them, the password to the left; the blanks of
// the payee (35, 35) and the paying bank (28, 35) differ.
QList<Out> InvertedCheque()
{
    return {
        {18.3 + 1.5, 28.8 - 2, "合同HT-031", 28, 16, 10, false, "合同HT-031" + Blanks(6)},
        {18.3 + 1.5, 34.7 - 2, "ABC", 28, 6, 10, false, "ABC" + Blanks(3)},
        {18.3 + 1.5, 41 - 2, "", 28, 0, 10},
        {24.8 + 1.5, 50 - 2, "2024", 7, 4, 10},
        {38.4 + 1.5, 50 - 2, "03", 7, 2, 10},
        {48.9 + 1.5, 50 - 2, "15", 7, 2, 10},
        {23.6 + 1.5, 56.5 - 2, "北京市朝阳区建国路八十八", 35, 24, 9},
        {23.6 + 1.5, 56.5 - 2 - 4.8, "号甲座", 35, 6, 9},
        {23.6 + 1.5, 62.5 - 2, "￥12.50", 0, 7, 10},
        {23.6 + 1.5, 68.2 - 2, "货款", 28, 4, 10},
        {107 + 1.5, 13.5 - 2, "贰零贰肆", 7, 8, 10},
        {130 + 1.5 - 3, 13.5 - 2, "零叁", 7, 4, 10},
        {148.8 + 1.5, 13.5 - 2, "壹拾伍", 7, 6, 10},
        {89.3 + 1.5, 19.3 - 2, "北京华联建筑工程有限公司", 28, 24, 10},
        {198.6 + 1.5, 12.8 - 2, "中国建设银行北京海淀支行", 28, 24, 10},
        {198.6 + 1.5, 12.8 - 2 - 4.8, "营业部", 35, 6, 10},
        {198.6 + 1.5, 19 - 2, "1100 1020 3040 5060", 28, 38, 10, false, "1100 1020 3040 5060" + Blanks(19)},
        {93.6 + 1.5, 28 - 2, "壹拾贰元伍角整", 28, 14, 12, true},
        {93.6 + 1.5, 28 - 2 - 9.2, "", 41, 0, 12, true},
        {242.5 + 1.5, 32 - 2, "0", 0, 1, 10},
        {242.5 + 1.5 + 4.6, 32 - 2, "5", 0, 1, 10},
        {242.5 + 1.5 + 2 * 4.6, 32 - 2, "2", 0, 1, 10},
        {242.5 + 1.5 + 3 * 4.6, 32 - 2, "1", 0, 1, 10},
        {242.5 + 1.5 + 0.9 + 4 * 4.6, 32 - 2, "￥", 0, 2, 10},
        {83.6 + 1.5, 40 - 2, "货款", 28, 4, 10},
        {177.5 + 1.5, 42 - 2, "1", 0, 1, 11},
        {177.5 + 1.5 - 4.8, 42 - 2, "2", 0, 1, 11},
        {177.5 + 1.5 - 2 * 4.8, 42 - 2, "3", 0, 1, 11},
        {177.5 + 1.5 - 3 * 4.8, 42 - 2, "4", 0, 1, 11},
        {177.5 + 1.5 - 4 * 4.8, 42 - 2, "5", 0, 1, 11},
        {177.5 + 1.5 - 5 * 4.8, 42 - 2, "6", 0, 1, 11},
    };
}

// Every test in this file except two goes through here, so a wrong pairing of path and type shows
// up as a NotServed status.
PrintPathResult Print(PathDirection d, const PrintFieldSource& source, RecordingPrintDevice& device)
{
    return RunPrintPath(PathOf(d), TypeOf(d), source, device);
}

// ------------------------------------------------------------ whole cheque

struct ChequeCase {
    // Chooses the path and, through TypeOf, the printer type.
    PathDirection direction;
    // Used for both axes of the recording device and for the font heights the case expects.
    int dpi;
};

// Lets gtest name the instances readably, for example upright@300, in failure output.
void PrintTo(const ChequeCase& c, std::ostream* os)
{
    *os << (c.direction == PathDirection::Upright ? "upright" : "inverted") << "@" << c.dpi;
}

// The six instances share one filled cheque; only direction and resolution change.
class ChequePrintWholeCheque : public ::testing::TestWithParam<ChequeCase> {};

TEST_P(ChequePrintWholeCheque, EveryFieldStandsWhereItsColumnsAndTheWholeOffsetPutIt)
{
    const ChequeCase c = GetParam();
    // Equal horizontal and vertical resolution, so a unit becomes the same number of pixels on
    // both axes.
    RecordingPrintDevice device(c.dpi, c.dpi);
    const MapFieldSource source = FilledCheque();
    const PrintPathResult result = Print(c.direction, source, device);
    // Stops at once if the page was not printed, since the output comparison would only add noise;
    // the path's message is shown.
    ASSERT_EQ(result.status, PrintPathResult::Status::Printed) << result.message().toStdString();

    // Every font made is released; the device's own font is back, and the
    // page is ended, not abandoned.
    ExpectPrintedTexts(device, c.direction == PathDirection::Upright ? UprightCheque() : InvertedCheque(), c.dpi,
                       c.direction == PathDirection::Upright ? 0 : 1800,
                       [&c](double points) { return Height(points, c.dpi); });
}

// Both directions at three resolutions, so rounding of halves is exercised at 150 dpi, where a
// unit is 5 pixels.
INSTANTIATE_TEST_SUITE_P(Resolutions, ChequePrintWholeCheque,
                         ::testing::Values(ChequeCase{PathDirection::Upright, 600},
                                           ChequeCase{PathDirection::Upright, 300},
                                           ChequeCase{PathDirection::Upright, 150},
                                           ChequeCase{PathDirection::Inverted, 600},
                                           ChequeCase{PathDirection::Inverted, 300},
                                           ChequeCase{PathDirection::Inverted, 150}));

// Positions worked by hand: the sum of column and whole offset is formed
// first, and a product ending in exactly .5 goes to the even neighbour.
TEST(ChequePrintRounding, WorkedPositionsAtEachResolution)
{
    // One device, one direction and three pixel positions checked per row.
    struct Row {
        PathDirection direction;
        int dpi;
        int payeeX, payeeY;   // 票面收款人
        // The counterfoil amount's top; its left is not checked here.
        int amountY;          // 存根金额
    };
    // At 600 dpi a unit is 20 pixels, so 87.8 gives 1756 and 64.5 gives 1290 with no rounding
    // needed.
    const Row rows[] = {
        // (89.3 − 1.5, 19.3 + 2) = (87.8, 21.3); 存根金额与上 62.5 + 2 = 64.5
        {PathDirection::Upright, 600, 1756, 426, 1290},
        {PathDirection::Upright, 300, 878, 213, 645},
        {PathDirection::Upright, 150, 439, 106, 322},   // 106.5 → 106, 322.5 → 322
        // (89.3 + 1.5, 19.3 − 2) = (90.8, 17.3); 62.5 − 2 = 60.5
        {PathDirection::Inverted, 600, 1816, 346, 1210},
        {PathDirection::Inverted, 300, 908, 173, 605},
        {PathDirection::Inverted, 150, 454, 86, 302},   // 86.5 → 86, 302.5 → 302
    };
    // Rounding the column and the offset separately would differ: at 150 dpi 89.3 × 5 = 446.5 →
    // 446 and −1.5 × 5 = −7.5 → −8 give 438, whereas 87.8 × 5 = 439.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dpi);
        RecordingPrintDevice device(r.dpi, r.dpi);
        // Each row prints a fresh cheque onto a fresh device, so no output of an earlier row is
        // matched.
        ASSERT_EQ(Print(r.direction, FilledCheque(), device).status, PrintPathResult::Status::Printed);
        bool payee = false;
        bool amount = false;
        // The face payee and the counterfoil amount each occur once, so matching by drawn text
        // finds exactly these outputs.
        for (const PrintCall& o : device.textOuts()) {
            if (o.drawnText == QStringLiteral("北京华联建筑工程有限公司")) {
                payee = true;
                EXPECT_EQ(o.x, r.payeeX);
                EXPECT_EQ(o.y, r.payeeY);
            } else if (o.drawnText == QStringLiteral("￥12.50")) {
                amount = true;
                EXPECT_EQ(o.y, r.amountY);
            }
        }
        // Guards against neither output being found, in which case the position checks above would
        // never run.
        EXPECT_TRUE(payee && amount);
    }
}

// Paired with the previous test: 132.5 goes down and 137.5 goes up, both to the even neighbour, so
// plain round-half-up fails one of the two.
TEST(ChequePrintRounding, HalvesRoundUpToTheEvenNeighbourToo)
{
    // The face purpose at 150 dots per inch (5 pixels a unit): a top of
    // 24.5 + 2 = 26.5 gives 132.5 → 132, a top of 25.5 + 2 = 27.5 gives
    // 137.5 → 138.
    for (const auto& [top, device150] : {std::pair{24.5, 132}, std::pair{25.5, 138}}) {
        // A fresh cheque for each top, so only the face purpose's top differs from FilledCheque.
        MapFieldSource source = FilledCheque();
        // Moves only the face purpose; the counterfoil purpose, which has the same text, stays at
        // its own top.
        source.setNumber("票面用途与上", top);
        RecordingPrintDevice device(150, 150);
        ASSERT_EQ(Print(PathDirection::Upright, source, device).status, PrintPathResult::Status::Printed);
        bool found = false;
        for (const PrintCall& o : device.textOuts())
            if (o.text.startsWith(QStringLiteral("货款")) && o.x == Device(83.6 - 1.5, 150)) {
                found = true;
                EXPECT_EQ(o.y, device150);
            }
        // Fails if no output stood at that left, which would leave the top unchecked.
        EXPECT_TRUE(found);
    }
}

// ---------------------------------------------------------------- amounts

struct AmountCase {
    // The amount text as typed; blanks around it are allowed.
    const char* amount;
    // Sets the sealed switch; when ticked only the mark is printed.
    bool sealed;
    // device x at 600 dpi of the outputs in order (boxes first, "￥" last)
    std::vector<int> uprightX;
    // The same outputs mirrored: boxes advance rightwards from 4880 and the mark goes beyond them
    // on the right.
    std::vector<int> invertedX;
    // Joined with '|' so one comparison covers count, order and content.
    const char* drawn; // the outputs' texts joined with '|'
};

class ChequePrintAmount : public ::testing::TestWithParam<AmountCase> {};

// Anchor upright 242.5 − 1.5 = 241 (4820), inverted 242.5 + 1.5 = 244
// (4880); spacing 4.6 (92); "￥" a further 0.9 (18) beyond the first digit.
TEST_P(ChequePrintAmount, DigitBoxesAndTheMark)
{
    // Each case is run in both directions with the same amount and switch.
    const AmountCase c = GetParam();
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        SCOPED_TRACE(d == PathDirection::Upright ? "upright" : "inverted");
        // A fresh cheque for each direction, with only the amount and the seal changed.
        MapFieldSource source = FilledCheque();
        source.setText(S::MoneyText, QString::fromUtf8(c.amount));
        source.setOption(O::Sealed, c.sealed);
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);

        // 34 × 20 = 680 and 30 × 20 = 600; at 600 dpi no other field's top rounds to these rows.
        const int boxY = d == PathDirection::Upright ? 680 : 600; // 32 ± 2
        QStringList drawn;
        std::vector<int> xs;
        for (const PrintCall& o : device.textOuts()) {
            if (o.y != boxY)
                continue;
            drawn << o.drawnText;
            xs.push_back(o.x);
            // Each digit box draws one byte; the mark is double-byte.
            EXPECT_EQ(o.byteCount, o.drawnText == QStringLiteral("￥") ? 2 : 1);
            // −83 is 10 points at 600 dpi, and weight 0 leaves the boxes not bold, unlike the
            // amount in capitals.
            EXPECT_EQ(o.font.height, -83);
            EXPECT_EQ(o.font.weight, 0);
        }
        EXPECT_EQ(drawn.join('|'), QString::fromUtf8(c.drawn));
        // The x list also fixes the order of the outputs: the least significant digit at the
        // anchor comes first.
        EXPECT_EQ(xs, d == PathDirection::Upright ? c.uprightX : c.invertedX);
    }
}

// The boxes hold the amount in cents from the last digit: 1234 becomes 1 2 3 4 0 0, so six boxes
// from 4820 down to 4360 and the mark 92 + 18 further at 4250.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ChequePrintAmount,
    ::testing::Values(
        // 5 → 5 0 0: the last 0 at the anchor, "￥" 3 spacings and 0.9 beyond it
        AmountCase{"5", false, {4820, 4728, 4636, 4526}, {4880, 4972, 5064, 5174}, "0|0|5|￥"},
        AmountCase{"12.5", false, {4820, 4728, 4636, 4544, 4434}, {4880, 4972, 5064, 5156, 5266}, "0|5|2|1|￥"},
        AmountCase{"12.50", false, {4820, 4728, 4636, 4544, 4434}, {4880, 4972, 5064, 5156, 5266}, "0|5|2|1|￥"},
        AmountCase{" 12.5 ", false, {4820, 4728, 4636, 4544, 4434}, {4880, 4972, 5064, 5156, 5266}, "0|5|2|1|￥"},
        AmountCase{"1234", false, {4820, 4728, 4636, 4544, 4452, 4360, 4250},
                   {4880, 4972, 5064, 5156, 5248, 5340, 5450}, "0|0|4|3|2|1|￥"},
        // a point at the end, an empty box: no boxes and no mark
        AmountCase{"12.", false, {}, {}, ""},
        AmountCase{"", false, {}, {}, ""},
        // sealed: the mark alone, where it stands with the digits
        AmountCase{"5", true, {4526}, {5174}, "￥"},
        AmountCase{"12.50", true, {4434}, {5266}, "￥"}));

// Unticking the lower-case amount takes the mark away as well as the boxes, even though the sealed
// switch is not involved.
TEST(ChequePrintAmountSwitch, UntickedLowerMoneyPrintsNoBoxesAndNoMark)
{
    MapFieldSource source = FilledCheque();
    // Only the lower-case amount switch changes; every other field is still printed.
    source.setOption(O::LowerMoney, false);
    RecordingPrintDevice device(600, 600);
    ASSERT_EQ(Print(PathDirection::Upright, source, device).status, PrintPathResult::Status::Printed);
    // 680 is the upright box row at 600 dpi (34 × 20), so no output may stand there.
    for (const PrintCall& o : device.textOuts())
        EXPECT_NE(o.y, 680) << o.drawnText.toStdString();
}

// --------------------------------------------------------------- password

TEST(ChequePrintPassword, BoxesAdvanceRightUprightAndLeftInverted)
{
    // Each row checks one password in one direction: the drawn boxes, their lefts and their shared
    // top.
    struct Row {
        PathDirection direction;
        QString password;
        QStringList drawn;
        // 4.8 × 20 = 96 pixels between boxes at 600 dpi.
        std::vector<int> xs; // 600 dpi; spacing 4.8 = 96
        // 44 × 20 = 880 upright and 40 × 20 = 800 inverted.
        int y;
    };
    // Three rows: both directions of a six-digit password, and a password with blanks.
    const Row rows[] = {
        // anchor 177.5 − 1.5 = 176 → 3520; the sixth five spacings right
        {PathDirection::Upright, "123456", {"1", "2", "3", "4", "5", "6"}, {3520, 3616, 3712, 3808, 3904, 4000}, 880},
        // anchor 177.5 + 1.5 = 179 → 3580; the sixth five spacings left
        {PathDirection::Inverted, "123456", {"1", "2", "3", "4", "5", "6"}, {3580, 3484, 3388, 3292, 3196, 3100}, 800},
        // blanks around are dropped, a blank inside takes its own box
        {PathDirection::Upright, "  12 3  ", {"1", "2", " ", "3"}, {3520, 3616, 3712, 3808}, 880},
    };
    // One fresh cheque and device per row, so only the password differs.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.password.toStdString());
        MapFieldSource source = FilledCheque();
        source.setText(S::Password, r.password);
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(r.direction, source, device).status, PrintPathResult::Status::Printed);
        QStringList drawn;
        std::vector<int> xs;
        for (const PrintCall& o : device.textOuts()) {
            // −92 is 11 points at 600 dpi and no other field uses that size, so this picks exactly
            // the password boxes.
            if (o.font.height != -92) // the 11-point password font
                continue;
            drawn << o.drawnText;
            xs.push_back(o.x);
            // All boxes stand on one row; only the left advances.
            EXPECT_EQ(o.y, r.y);
            // One byte per box, a blank inside the password included.
            EXPECT_EQ(o.byteCount, 1);
        }
        EXPECT_EQ(drawn, r.drawn);
        EXPECT_EQ(xs, r.xs);
    }
}

// A password of blanks only is trimmed to nothing, yet its font is still made, which is why the
// font-size column stays required without a password.
TEST(ChequePrintPassword, AnEmptyPasswordSelectsItsFontAndDrawsNothing)
{
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        MapFieldSource source = FilledCheque();
        source.setText(S::Password, "   ");
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);
        // The last font made is the password's, so its creation is the final font call of the
        // page.
        const QList<PrintCall> fonts = device.callsOf(Kind::CreateFont);
        ASSERT_FALSE(fonts.isEmpty());
        // −92, the 11-point size at 600 dpi.
        EXPECT_EQ(fonts.last().font.height, -92);
        // With no password boxes the face purpose is the last text output, so the password comes
        // after every other field.
        EXPECT_EQ(device.textOuts().last().drawnText, QStringLiteral("货款")); // the face purpose
    }
}

// -------------------------------------------------------- two-line splits

struct SplitCase {
    // The counterfoil payee text to print.
    const char* payee;
    // No value means the per-line column is cleared rather than set.
    std::optional<double> perLine;
    const char* line1;
    const char* line2;
};

// Each case runs in both directions inside the test body.
class ChequePrintSplit : public ::testing::TestWithParam<SplitCase> {};

// The counterfoil payee (the only 9-point text) in its two calls, the second
// 4.8 below the first upright and 4.8 above it inverted.
TEST_P(ChequePrintSplit, CounterfoilPayeeInTwoLines)
{
    // Only the payee and its per-line count differ from FilledCheque.
    const SplitCase c = GetParam();
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        SCOPED_TRACE(d == PathDirection::Upright ? "upright" : "inverted");
        MapFieldSource source = FilledCheque();
        source.setText(S::CounterfoilPayee, QString::fromUtf8(c.payee));
        if (c.perLine)
            source.setNumber("存根收款人每行字数", *c.perLine);
        else
            source.clearNumber("存根收款人每行字数");
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);
        QList<PrintCall> lines;
        for (const PrintCall& o : device.textOuts())
            if (o.font.height == -75)
                lines << o;
        // Always two calls, even when one of the lines is empty.
        ASSERT_EQ(lines.size(), 2);
        const bool up = d == PathDirection::Upright;
        EXPECT_EQ(lines[0].drawnText, QString::fromUtf8(c.line1));
        EXPECT_EQ(lines[1].drawnText, QString::fromUtf8(c.line2));
        // Every character here is double-byte, so the byte count is twice the length; the \r\n
        // case shows the break is removed before counting.
        EXPECT_EQ(lines[0].byteCount, 2 * QString::fromUtf8(c.line1).size());
        EXPECT_EQ(lines[1].byteCount, 2 * QString::fromUtf8(c.line2).size());
        // 23.6 − 1.5 = 22.1 upright and 23.6 + 1.5 = 25.1 inverted; the second line keeps the same
        // left.
        EXPECT_EQ(lines[0].x, Device(up ? 22.1 : 25.1, 600));
        EXPECT_EQ(lines[1].x, lines[0].x);
        EXPECT_EQ(lines[0].y, Device(up ? 56.5 + 2 : 56.5 - 2, 600));
        EXPECT_EQ(lines[1].y, Device(up ? 56.5 + 2 + 4.8 : 56.5 - 2 - 4.8, 600));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ChequePrintSplit,
    ::testing::Values(
        SplitCase{"北京市朝阳区建国路八十八号甲座", 12.0, "北京市朝阳区建国路八十八", "号甲座"},
        // the preview's own line break is not printed
        SplitCase{"北京市朝阳区建国路八十八\r\n号甲座", 12.0, "北京市朝阳区建国路八十八", "号甲座"},
        SplitCase{"北京市海淀区建筑工程公司", 12.0, "北京市海淀区建筑工程公司", ""},
        // 0 per line puts everything on line 2, no value keeps it on line 1
        SplitCase{"北京市朝阳区建国路八十八号甲座", 0.0, "", "北京市朝阳区建国路八十八号甲座"},
        SplitCase{"北京市朝阳区建国路八十八号甲座", std::nullopt, "北京市朝阳区建国路八十八号甲座", ""}));

// The capitals use their own line step of 9.2 where the counterfoil payee and paying bank use 4.8.
TEST(ChequePrintSplitCapitals, TheAmountInCapitalsWrapsBoldWithItsOwnStep)
{
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        MapFieldSource source = FilledCheque();
        // Four a line splits the seven characters into 4 and 3.
        source.setNumber("票面大写金额每行字数", 4);
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);
        QList<PrintCall> lines;
        for (const PrintCall& o : device.textOuts())
            if (o.font.weight == 700)
                lines << o;
        ASSERT_EQ(lines.size(), 2);
        const bool up = d == PathDirection::Upright;
        // The first line carries 28 appended blanks and the second 41, as in the whole-cheque
        // lists.
        EXPECT_EQ(lines[0].text, QStringLiteral("壹拾贰元") + Blanks(28));
        EXPECT_EQ(lines[1].text, QStringLiteral("伍角整") + Blanks(41));
        // −100 is 12 points at 600 dpi.
        EXPECT_EQ(lines[0].font.height, -100);
        EXPECT_EQ(lines[0].y, Device(up ? 28 + 2 : 28 - 2, 600));
        // 30 + 9.2 upright and 26 − 9.2 inverted, so the second line is below or above depending
        // on the direction.
        EXPECT_EQ(lines[1].y, Device(up ? 28 + 2 + 9.2 : 28 - 2 - 9.2, 600));
        EXPECT_EQ(lines[1].x, lines[0].x);
    }
}

// ---------------------------------------------------------- the face date

// 2008-05-09: year at its column, 零伍 and 零玖 each 3 units along the
// path (right upright, left inverted); 2008-11-20: all three at their columns.
TEST(ChequePrintFaceDate, ShortMonthAndDayAreNudged)
{
    // The shift is in units along the print direction, added to the column before the whole
    // offset.
    struct Row { const char* month; const char* day; double monthShift; double dayShift; };
    // Month 5 and day 9 are both nudged, 11 and 20 neither, and 10 with 01 only the day.
    const Row rows[] = {{"5", "9", 3, 3}, {"11", "20", 0, 0}, {"10", "01", 0, 3}};
    for (const Row& r : rows) {
        QString month = QString::fromLatin1(r.month);
        QString day = QString::fromLatin1(r.day);
        // The captions come from the same conversion the application uses, so the test checks the
        // nudge rather than the wording of the caption.
        const QString monthCaption = MonthDayToUpper(month);
        const QString dayCaption = MonthDayToUpper(day);
        for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
            SCOPED_TRACE(::testing::Message() << r.month << "-" << r.day << (d == PathDirection::Upright ? " up" : " inv"));
            MapFieldSource source = FilledCheque();
            source.setText(S::FaceYear, YearToUpper("2008"));
            source.setText(S::FaceMonth, monthCaption);
            source.setText(S::FaceDay, dayCaption);
            RecordingPrintDevice device(600, 600);
            ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);
            const QList<PrintCall> outs = device.textOuts();
            // sign flips both the offset and the nudge: 107 − 1.5 = 105.5 upright, 107 + 1.5 =
            // 108.5 inverted.
            const double sign = d == PathDirection::Upright ? 1 : -1;
            // outputs 10, 11, 12: the face year, month and day
            EXPECT_EQ(outs[10].drawnText, QStringLiteral("贰零零捌"));
            EXPECT_EQ(outs[10].x, Device(107 - sign * 1.5, 600));
            EXPECT_EQ(outs[11].drawnText, monthCaption);
            EXPECT_EQ(outs[11].x, Device(130 - sign * 1.5 + sign * r.monthShift, 600));
            EXPECT_EQ(outs[12].drawnText, dayCaption);
            EXPECT_EQ(outs[12].x, Device(148.8 - sign * 1.5 + sign * r.dayShift, 600));
        }
    }
}

// -------------------------------------------------------------- switches

QStringList Drawn(const RecordingPrintDevice& device)
{
    // Blanks are trimmed, so a padded output compares equal to its bare text.
    QStringList out;
    for (const PrintCall& o : device.textOuts())
        out << o.drawnText.trimmed();
    return out;
}

// With every switch off, the face payee, the face purpose and the password remain, so they have no
// switch of their own.
TEST(ChequePrintSwitches, WithEverySwitchUntickedThePayeePurposeAndPasswordStillPrint)
{
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        MapFieldSource source = FilledCheque();
        for (const QString& o : {O::Counterfoil, O::CounterfoilDate, O::Date, O::BankName, O::Account,
                                 O::CapitalMoney, O::LowerMoney, O::Sealed})
            source.setOption(o, false);
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);
        // The list fixes the order too: payee, purpose, then the six password boxes.
        EXPECT_EQ(Drawn(device), (QStringList{"北京华联建筑工程有限公司", "货款", "1", "2", "3", "4", "5", "6"}));
        // fonts: 10 points first, 10 after the capitals' place, the password's 11
        QList<int> heights;
        for (const PrintCall& f : device.callsOf(Kind::CreateFont))
            heights << f.font.height;
        // The capitals' 12-point font is not made when that field is switched off, but a 10-point
        // font is still made at its place.
        EXPECT_EQ(heights, (QList<int>{-83, -83, -92}));
        // Every font made was deleted by the end of the page.
        EXPECT_TRUE(device.liveFonts().isEmpty());
        // The device's stock font is selected again before the fonts are released.
        EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    }
}

// The counterfoil switch gates the whole counterfoil, the date switch only its date.
TEST(ChequePrintSwitches, TheCounterfoilDateNeedsBothCounterfoilSwitches)
{
    struct Row { bool counterfoil; bool date; int counterfoilOutputs; bool datePrinted; };
    // Ten counterfoil outputs with both switches, seven without the date's three, none without the
    // counterfoil even though its date switch is ticked.
    const Row rows[] = {{true, true, 10, true}, {true, false, 7, false}, {false, true, 0, false}};
    for (const Row& r : rows) {
        MapFieldSource source = FilledCheque();
        source.setOption(O::Counterfoil, r.counterfoil);
        source.setOption(O::CounterfoilDate, r.date);
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(PathDirection::Upright, source, device).status, PrintPathResult::Status::Printed);
        const QStringList drawn = Drawn(device);
        // the face starts with the year in capitals
        EXPECT_EQ(drawn.indexOf(QStringLiteral("贰零贰肆")), r.counterfoilOutputs);
        EXPECT_EQ(drawn.contains(QStringLiteral("2024")), r.datePrinted);
        // The counterfoil amount follows only the counterfoil switch.
        EXPECT_EQ(drawn.contains(QStringLiteral("￥12.50")), r.counterfoil);
    }
}

TEST(ChequePrintSwitches, EachFaceSwitchLeavesOutItsFields)
{
    // The switch to untick and the texts that must then be absent.
    struct Row { QString option; QStringList missing; };
    const Row rows[] = {
        {O::Date, {"贰零贰肆", "零叁", "壹拾伍"}},
        {O::BankName, {"中国建设银行北京海淀支行", "营业部"}},
        {O::Account, {"1100 1020 3040 5060"}},
        {O::CapitalMoney, {"壹拾贰元伍角整"}},
        {O::LowerMoney, {"￥"}},
    };
    // Printed once with every switch as in FilledCheque, to prove each missing text is otherwise
    // drawn.
    const QStringList all = [] {
        RecordingPrintDevice device(600, 600);
        RunPrintPath(UprightPrintPath(), kUprightType, FilledCheque(), device);
        return Drawn(device);
    }();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.option.toStdString());
        MapFieldSource source = FilledCheque();
        // Only one switch is unticked per row; the rest stay as FilledCheque sets them.
        source.setOption(r.option, false);
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(PathDirection::Upright, source, device).status, PrintPathResult::Status::Printed);
        const QStringList drawn = Drawn(device);
        for (const QString& m : r.missing) {
            // Without this the absence check could pass for a text the cheque never prints.
            EXPECT_TRUE(all.contains(m)) << m.toStdString();
            // Drawn texts are trimmed, so the mark matches only its own output and not the
            // counterfoil amount.
            EXPECT_FALSE(drawn.contains(m)) << m.toStdString();
        }
    }
}

// -------------------------------------------------- page set-up per type

TEST(ChequePrintPage, EachPrinterTypeHasOnePathAndItsPage)
{
    // The printer type, the path that serves it and the page it sets up.
    struct Row { const char* type; PathDirection direction; PaperSize paper; PageOrientation orientation; };
    const Row rows[] = {
        {"针式打印机_横向靠左进纸", PathDirection::Upright, PaperSize::A3, PageOrientation::Portrait},
        {"激光打印机_纵向居中进纸", PathDirection::Upright, PaperSize::A4, PageOrientation::Landscape},
        {"激光打印机_纵向靠左进纸", PathDirection::Upright, PaperSize::A4, PageOrientation::Landscape},
        {"激光打印机_纵向靠右进纸", PathDirection::Upright, PaperSize::A4, PageOrientation::Landscape},
        {"针式打印机_纵向靠左进纸", PathDirection::Inverted, PaperSize::A4, PageOrientation::Landscape},
        {"喷墨打印机_纵向居中进纸", PathDirection::Inverted, PaperSize::A4, PageOrientation::Landscape},
        {"喷墨打印机_纵向靠左进纸", PathDirection::Inverted, PaperSize::A4, PageOrientation::Landscape},
        {"喷墨打印机_纵向靠右进纸", PathDirection::Inverted, PaperSize::A4, PageOrientation::Landscape},
    };
    for (const Row& r : rows) {
        const QString type = QString::fromUtf8(r.type);
        SCOPED_TRACE(type.toStdString());
        // Compares addresses: each type maps to exactly one of the two shared path objects.
        ASSERT_EQ(ChequePrintPathFor(type), &PathOf(r.direction));

        const PathDirection other = r.direction == PathDirection::Upright ? PathDirection::Inverted
                                                                           : PathDirection::Upright;
        RecordingPrintDevice untouched(600, 600);
        // The other path declines the type with NotServed and makes no device calls at all.
        EXPECT_EQ(RunPrintPath(PathOf(other), type, FilledCheque(), untouched).status,
                  PrintPathResult::Status::NotServed);
        EXPECT_TRUE(untouched.calls().isEmpty());

        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(RunPrintPath(PathOf(r.direction), type, FilledCheque(), device).status,
                  PrintPathResult::Status::Printed);
        const QList<PrintCall>& calls = device.calls();
        // Four calls at least, so the indexed checks below stay in range.
        ASSERT_GE(calls.size(), 4);
        // Paper, orientation and page begin come first and in this order, before any font or text.
        EXPECT_EQ(calls[0].kind, Kind::SetPaper);
        EXPECT_EQ(calls[0].paper, r.paper);
        EXPECT_EQ(calls[1].kind, Kind::SetOrientation);
        EXPECT_EQ(calls[1].orientation, r.orientation);
        EXPECT_EQ(calls[2].kind, Kind::BeginPage);
        // −83 at 600 dpi is 10 points, the first font of every page.
        EXPECT_EQ(calls[3].kind, Kind::CreateFont); // the 10-point font before any field
        // Escapement 0 upright and 1800 (180 degrees) inverted.
        EXPECT_EQ(calls[3].font.escapement, r.direction == PathDirection::Upright ? 0 : 1800);
    }
    // An empty type, a type without its feed suffix and one with a leading blank all map to no
    // path.
    for (const QString& type : {QString(), QStringLiteral("针式打印机"), QStringLiteral(" 针式打印机_横向靠左进纸")})
        EXPECT_EQ(ChequePrintPathFor(type), nullptr) << type.toStdString();
}

// ------------------------------------------------------ missing columns

TEST(ChequePrintColumns, AColumnWithoutANumberOpensNoPage)
{
    // The column to clear, the amount to print and whether printing must then stop.
    struct Row { const char* column; const char* amount; bool needed; };
    const Row rows[] = {
        {"票面用途与左", "12.5", true},
        {"支票整体与上", "12.5", true},
        {"支票密码字体大小", "12.5", true},     // selected even without a password
        {"小写金额字符间距", "12.5", true},
        {"小写金额字符间距", "", false},        // no amount, no boxes
        {"票面付款行名称每行字数", "12.5", false}, // no value: one line
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.column);
        MapFieldSource source = FilledCheque();
        // Removes the number entirely rather than setting it to 0, which the split test shows
        // means something else.
        source.clearNumber(QString::fromUtf8(r.column));
        // The amount decides whether the box spacing is needed: with an empty amount no boxes are
        // drawn.
        source.setText(S::MoneyText, QString::fromUtf8(r.amount));
        // The same cleared source goes through both directions.
        for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
            RecordingPrintDevice device(600, 600);
            const PrintPathResult result = Print(d, source, device);
            if (r.needed) {
                EXPECT_EQ(result.status, PrintPathResult::Status::MissingValues);
                // Exactly the one cleared column is reported.
                EXPECT_EQ(result.missingColumns, QStringList{QString::fromUtf8(r.column)});
                // The check happens before the page begins, so no page and no text are left half
                // done.
                EXPECT_TRUE(device.callsOf(Kind::BeginPage).isEmpty());
                EXPECT_TRUE(device.textOuts().isEmpty());
            } else {
                // An optional column does not stop printing.
                EXPECT_EQ(result.status, PrintPathResult::Status::Printed);
            }
        }
    }
}

// A text output that fails midway stops the job instead of finishing the page.
TEST(ChequePrintColumns, AFailureOnThePageAbandonsTheJob)
{
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        RecordingPrintDevice device(600, 600);
        // Counting from 1, the 14th text output: ten on the counterfoil, three of the face date,
        // then the face payee.
        device.failCall(Kind::TextOut, 14); // the face payee
        const PrintPathResult result = Print(d, FilledCheque(), device);
        // The failure is reported as Failed, not as a printed page.
        EXPECT_EQ(result.status, PrintPathResult::Status::Failed);
        // The job is abandoned and never ended, so no EndDocument call follows.
        EXPECT_TRUE(device.aborted());
        EXPECT_TRUE(device.callsOf(Kind::EndDocument).isEmpty());
        // Fonts made before the failure are still released and the stock font reselected, as on a
        // page printed in full.
        EXPECT_TRUE(device.liveFonts().isEmpty());
        EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    }
}

} // namespace
