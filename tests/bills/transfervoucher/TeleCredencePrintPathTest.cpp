// The transfer voucher's two print paths on the recording device: every field
// of a filled voucher at 600, 300 and 150 dots per inch with the whole
// offset, the eleven fonts, the ticks and the date behind their check boxes,
// the digit boxes and "￥", the two-line splits and their line step, and the
// page set-up of every printer-and-feed type.
#include "bills/transfervoucher/TeleCredenceFactoryLayout.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/PrintedTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = PrintCall::Kind;
namespace S = TeleCredenceSourceNames;
namespace O = TeleCredenceOptionNames;

// Runs the transfer voucher's upright and inverted print paths through RunPrintPath against a
// RecordingPrintDevice, then checks the recorded calls: the text outputs, fonts, paper and
// orientation. FilledVoucher builds the field source from one column of the factory layout,
// overlays a whole offset and a filled-in voucher, and each test changes only the values it
// probes. UprightVoucher and InvertedVoucher hold the expected placements for that filled voucher.
// ExpectPrintedTexts converts them at the device's resolution and compares them with what was
// drawn. Every test builds its own device, so no recorded state is shared between cases.
const QString kUprightType = QStringLiteral("针式打印机_横向靠左进纸");  // factory column 1
const QString kInvertedType = QStringLiteral("针式打印机_纵向靠左进纸"); // factory column 2
// Twenty-two characters, so the remitter's full name needs two lines: the expected outputs put the
// first twenty on line one and the last two, "购部", on line two.
const QString kRemitter22 = QStringLiteral("北京华联建筑工程有限公司第三分公司材料采购部");
const QString kRemitterAccount = QStringLiteral("1100 1020 3040 5060");
const QString kPayeeAccount = QStringLiteral("3100 6655 0188 2046");

// Picks the path object a direction names; the page set-up test compares addresses against it, so
// it must return the shared path, not a copy.
const PrintPath& PathOf(PathDirection d)
{
    return d == PathDirection::Upright ? TeleCredenceUprightPath() : TeleCredenceInvertedPath();
}
// The printer-and-feed type handed to RunPrintPath along with the path, one type per direction.
const QString& TypeOf(PathDirection d) { return d == PathDirection::Upright ? kUprightType : kInvertedType; }

// The factory layout of a column of the table with a whole offset of 3 down
// and 2 right, and a voucher filled in with both ticks and the date ticked.
MapFieldSource FilledVoucher(int factoryColumn)
{
    MapFieldSource s;
    // Copies every factory row's value for the chosen column under that row's column name, so
    // every number the path reads is present before any test clears or overrides one.
    for (const TeleCredenceFactoryRow& row : TeleCredenceFactoryRows())
        s.setNumber(row.column, row.values[factoryColumn]);
    // Set after the factory rows so these two whole offsets replace whatever the chosen column
    // holds for them.
    s.setNumber("整体与上", 3);
    s.setNumber("整体与左", 2);

    s.setText(S::Year, "2008");
    s.setText(S::Month, "03");
    s.setText(S::Day, "05");
    s.setText(S::RemitterFullName, kRemitter22);
    s.setText(S::RemitterAccount, kRemitterAccount);
    s.setText(S::Province, "北京");
    s.setText(S::City, "海淀区");
    s.setText(S::RemitterBank, "中国建设银行北京海淀支行");
    s.setText(S::PayeeFullName, "上海浦江机电设备有限公司");
    s.setText(S::PayeeAccount, kPayeeAccount);
    s.setText(S::ProvinceIn, "上海");
    s.setText(S::CityIn, "徐汇区");
    s.setText(S::PayeeBank, "中国工商银行上海徐汇支行");
    s.setText(S::MoneyWords, "壹拾贰元伍角");
    s.setText(S::MoneyText, "12.5");
    s.setText(S::Password, "5521");
    s.setText(S::Purpose, "设备款");
    // Ticking all three boxes makes both ticks and the three date parts print, which the expected
    // lists rely on.
    for (const QString& o : {O::General, O::Urgency, O::Date})
        s.setOption(o, true);
    return s;
}

// Column index 0 feeds the upright path and index 1 the inverted one, matching kUprightType and
// kInvertedType.
MapFieldSource FilledVoucher(PathDirection d) { return FilledVoucher(d == PathDirection::Upright ? 0 : 1); }

// The LOGFONT height of 10 and 12 points: −20 × points ÷ (1440 ÷ dpi).
int Height(double points, int dpi)
{
    // The divisor is twips per dot, since there are 1440 twips to the inch. Worked: 10 points at
    // 600 dpi is −200 ÷ 2.4 = −83.3, which gives −83; at 300 it is −41.7, giving −42; at 150 it is
    // −20.8, giving −21.
    return int(std::nearbyint(-20.0 * points / (1440.0f / float(dpi))));
}

using Out = ExpectedText;

// Upright, factory column 1: every placement plus the whole offset (left
// +2, top +3); second lines 0.42 × the font size lower.
QList<Out> UprightVoucher()
{
    // Each entry gives x, y, the text sent out, a pad width, a count matching the drawn text's
    // bytes (forty for twenty Chinese characters, eight for "2008" plus four blanks), points,
    // bold, and the drawn text where it differs. Empty second lines with a count of zero are still
    // expected as outputs.
    const QString account = kRemitterAccount;
    return {
        {10.8 + 2, 9.7 + 3, "√ ", 0, 2, 10, false, "√"},
        {29 + 2, 9.7 + 3, "√ ", 0, 2, 10, false, "√"},
        {90 + 2, 9.7 + 3, "2008", 14, 8, 10, false, "2008" + Blanks(4)},
        {105 + 2, 9.7 + 3, "03", 14, 4, 10, false, "03" + Blanks(2)},
        {118.7 + 2, 9.7 + 3, "05", 14, 4, 10, false, "05" + Blanks(2)},
        {33 + 2, 16 + 3, kRemitter22.left(20), 22, 40},
        {33 + 2, 16 + 3 + 4.2, "购部", 33, 4},
        {33 + 2, 22.9 + 3, account, 20, 38, 10, false, account + Blanks(19)},
        {33 + 2, 29.7 + 3, "北京", 20, 4},
        {55 + 2, 29.7 + 3, "海淀区", 20, 6},
        {55 + 2, 29.7 + 3 + 4.2, "", 33, 0},
        {33 + 2, 36.2 + 3, "中国建设银行北京海淀支行", 20, 24},
        {33 + 2, 36.2 + 3 + 4.2, "", 33, 0},
        {124.5 + 2, 16 + 3, "上海浦江机电设备有限公司", 20, 24},
        {124.5 + 2, 16 + 3 + 4.2, "", 33, 0},
        {124.5 + 2, 22.9 + 3, kPayeeAccount, 20, 38, 10, false, kPayeeAccount + Blanks(19)},
        {124.5 + 2, 29.7 + 3, "上海", 20, 4},
        {146 + 2, 29.7 + 3, "徐汇区", 22, 6},
        {146 + 2, 29.7 + 3 + 4.2, "", 33, 0},
        {124.5 + 2, 36.2 + 3, "中国工商银行上海徐汇支行", 20, 24},
        {124.5 + 2, 36.2 + 3 + 4.2, "", 33, 0},
        {32.5 + 2, 45 + 3, "壹拾贰元伍角", 20, 12, 12, true},
        {32.5 + 2, 45 + 3 + 0.42 * 12, "", 33, 0, 12, true},
        // 12.5: boxes 0 5 2 1 leftwards from the anchor, "￥" 0.6 beyond the 1.
        {186.7 + 2, 48.7 + 3, "0", 0, 1},
        {186.7 + 2 - 5.2, 48.7 + 3, "5", 0, 1},
        {186.7 + 2 - 2 * 5.2, 48.7 + 3, "2", 0, 1},
        {186.7 + 2 - 3 * 5.2, 48.7 + 3, "1", 0, 1},
        {186.7 + 2 - 0.6 - 4 * 5.2, 48.7 + 3, "￥", 0, 2},
        {117 + 2, 55 + 3, "5521", 36, 8, 10, false, "5521" + Blanks(4)},
        {101 + 2, 67 + 3, "设备款", 20, 6},
    };
}

// Inverted, factory column 2: every placement less the whole offset, second
// lines 0.42 × the font size higher on the page, the boxes rightwards; the
// first lines of 汇款人全称, 汇出地点县 and 汇入地点县 padded 20, 21 and 25.
QList<Out> InvertedVoucher()
{
    // Same layout as the upright list, with positions mirrored: the ticks and date run right to
    // left, and the amount's boxes step by 3.1 rightwards instead of 5.2 leftwards.
    return {
        {111.5 - 2, 138.6 - 3, "√ ", 0, 2, 10, false, "√"},
        {100.6 - 2, 138.6 - 3, "√ ", 0, 2, 10, false, "√"},
        {64 - 2, 138.6 - 3, "2008", 14, 8, 10, false, "2008" + Blanks(4)},
        {55 - 2, 138.6 - 3, "03", 14, 4, 10, false, "03" + Blanks(2)},
        {46.8 - 2, 138.6 - 3, "05", 14, 4, 10, false, "05" + Blanks(2)},
        {99 - 2, 134.8 - 3, kRemitter22.left(20), 20, 40},
        {99 - 2, 134.8 - 3 - 4.2, "购部", 33, 4},
        {99 - 2, 130.7 - 3, kRemitterAccount, 20, 38, 10, false, kRemitterAccount + Blanks(19)},
        {99 - 2, 126.6 - 3, "北京", 20, 4},
        {85 - 2, 126.6 - 3, "海淀区", 21, 6},
        {85 - 2, 126.6 - 3 - 4.2, "", 33, 0},
        {99 - 2, 122.7 - 3, "中国建设银行北京海淀支行", 20, 24},
        {99 - 2, 122.7 - 3 - 4.2, "", 33, 0},
        {44 - 2, 134.8 - 3, "上海浦江机电设备有限公司", 20, 24},
        {44 - 2, 134.8 - 3 - 4.2, "", 33, 0},
        {44 - 2, 130.7 - 3, kPayeeAccount, 20, 38, 10, false, kPayeeAccount + Blanks(19)},
        {44 - 2, 126.6 - 3, "上海", 20, 4},
        {30.4 - 2, 126.6 - 3, "徐汇区", 25, 6},
        {30.4 - 2, 126.6 - 3 - 4.2, "", 33, 0},
        {44 - 2, 122.7 - 3, "中国工商银行上海徐汇支行", 20, 24},
        {44 - 2, 122.7 - 3 - 4.2, "", 33, 0},
        {98.5 - 2, 117.4 - 3, "壹拾贰元伍角", 20, 12, 12, true},
        {98.5 - 2, 117.4 - 3 - 0.42 * 12, "", 33, 0, 12, true},
        {6 - 2, 115.2 - 3, "0", 0, 1},
        {6 - 2 + 3.1, 115.2 - 3, "5", 0, 1},
        {6 - 2 + 2 * 3.1, 115.2 - 3, "2", 0, 1},
        {6 - 2 + 3 * 3.1, 115.2 - 3, "1", 0, 1},
        {6 - 2 + 0.6 + 4 * 3.1, 115.2 - 3, "￥", 0, 2},
        {48 - 2, 111.4 - 3, "5521", 36, 8, 10, false, "5521" + Blanks(4)},
        {58 - 2, 104.4 - 3, "设备款", 20, 6},
    };
}

// Runs the direction's own path with that direction's printer type, so a test cannot pair a path
// with the wrong type.
PrintPathResult Print(PathDirection d, const PrintFieldSource& source, RecordingPrintDevice& device)
{
    return RunPrintPath(PathOf(d), TypeOf(d), source, device);
}

// ----------------------------------------------------------- whole voucher

struct VoucherCase {
    PathDirection direction;
    int dpi;
};

// Lets gtest print a case as, for example, "inverted@300" in failure messages instead of raw
// bytes.
void PrintTo(const VoucherCase& c, std::ostream* os)
{
    *os << (c.direction == PathDirection::Upright ? "upright" : "inverted") << "@" << c.dpi;
}

class VoucherPrintWhole : public ::testing::TestWithParam<VoucherCase> {};

// Each direction is checked at three resolutions, so a placement that is right only at one
// dots-per-inch value fails.
TEST_P(VoucherPrintWhole, EveryFieldStandsWhereItsColumnsAndTheWholeOffsetPutIt)
{
    const VoucherCase c = GetParam();
    // The same dpi in both axes, so x and y convert with one factor.
    RecordingPrintDevice device(c.dpi, c.dpi);
    const PrintPathResult result = Print(c.direction, FilledVoucher(c.direction), device);
    // ASSERT stops the case here; comparing the placements after a failed run would only add
    // noise.
    ASSERT_EQ(result.status, PrintPathResult::Status::Printed) << result.message().toStdString();

    // The escapement is 1800, a half turn in tenths of a degree, on the inverted path, and the
    // height function turns each expected point size into that resolution's LOGFONT height.
    ExpectPrintedTexts(device, c.direction == PathDirection::Upright ? UprightVoucher() : InvertedVoucher(), c.dpi,
                       c.direction == PathDirection::Upright ? 0 : 1800,
                       [&c](double points) { return Height(points, c.dpi); });
}

// Six cases: both directions at 600, 300 and 150 dots per inch.
INSTANTIATE_TEST_SUITE_P(Resolutions, VoucherPrintWhole,
                         ::testing::Values(VoucherCase{PathDirection::Upright, 600},
                                           VoucherCase{PathDirection::Upright, 300},
                                           VoucherCase{PathDirection::Upright, 150},
                                           VoucherCase{PathDirection::Inverted, 600},
                                           VoucherCase{PathDirection::Inverted, 300},
                                           VoucherCase{PathDirection::Inverted, 150}));

// ------------------------------------------------------------------ fonts

// Eleven fonts in this order, whatever is ticked or empty: 10 points, the
// six sizes of the two-line fields with 10 between them, the amount in
// capitals bold, and 10 for the rest.
TEST(VoucherPrintFonts, ElevenFontsWhateverIsTickedOrEmpty)
{
    // Both directions must create the same font sequence, differing only in escapement.
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        SCOPED_TRACE(d == PathDirection::Upright ? "upright" : "inverted");
        MapFieldSource source = FilledVoucher(d);
        // The order of these names matches the order in which the sizes 11 to 17 show up in the
        // expected points below.
        const char* sizes[] = {"汇款人全称字体大小", "汇出地点县字体大小", "汇出银行名称字体大小",
                               "收款人全称字体大小", "汇入地点县字体大小", "汇入银行名称字体大小", "人民币大写字体大小"};
        // Distinct sizes make each created font traceable to one field, so a swapped or shared
        // font shows.
        for (int i = 0; i < 7; ++i)
            source.setNumber(sizes[i], 11 + i); // 11 ... 17, each its own
        for (const QString& o : {O::General, O::Urgency, O::Date})
            source.setOption(o, false);
        // Emptying texts and unticking boxes must not drop or add a font: the count stays eleven
        // either way.
        for (const QString& name : {S::RemitterFullName, S::City, S::MoneyText, S::Password, S::Purpose})
            source.setText(name, QString());
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);

        const QList<PrintCall> fonts = device.callsOf(Kind::CreateFont);
        // Reading the distinct sizes: 10 first, then 11 for the remitter's name, 10 again, then
        // 12, 13 and 14, 10, then 15, 16 and the amount in capitals at 17, and 10 last.
        const double points[] = {10, 11, 10, 12, 13, 14, 10, 15, 16, 17, 10};
        ASSERT_EQ(fonts.size(), 11);
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(fonts[i].font.height, Height(points[i], 600));
            // Only the tenth font, the amount in capitals at 17 points, is bold (700); every other
            // font keeps weight 0.
            EXPECT_EQ(fonts[i].font.weight, i == 9 ? 700 : 0);
            // Every one of the eleven fonts is turned, not only the first.
            EXPECT_EQ(fonts[i].font.escapement, d == PathDirection::Upright ? 0 : 1800);
        }
    }
}

// ----------------------------------------------------------------- gates

TEST(VoucherPrintGates, TheTicksAndTheDateFollowTheirBoxes)
{
    struct Row {
        bool general, urgency, date;
        int ticks;
        bool datePrinted;
    };
    // The date box decides the date alone; each tick box adds exactly one "√", in every
    // combination listed.
    const Row rows[] = {
        {false, false, true, 0, true},
        {true, false, true, 1, true},
        {false, true, false, 1, false},
        {true, true, false, 2, false},
    };
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(::testing::Message() << r.general << r.urgency << r.date);
            MapFieldSource source = FilledVoucher(d);
            source.setOption(O::General, r.general);
            source.setOption(O::Urgency, r.urgency);
            source.setOption(O::Date, r.date);
            RecordingPrintDevice device(300, 300);
            ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);
            int ticks = 0;
            int dates = 0;
            for (const PrintCall& o : device.textOuts()) {
                // The drawn text is compared, not the sent text, because the tick goes out as "√ "
                // and is drawn as "√".
                ticks += o.drawnText == QStringLiteral("√");
                // The trailing blank in "03 " and "05 " matches only the padded month and day, not
                // other outputs that might begin with those digits.
                dates += o.text.startsWith(QStringLiteral("2008")) || o.text.startsWith(QStringLiteral("03 "))
                         || o.text.startsWith(QStringLiteral("05 "));
            }
            EXPECT_EQ(ticks, r.ticks);
            EXPECT_EQ(dates, r.datePrinted ? 3 : 0);
            // Every other field is drawn: 25 outputs besides the marks and the date.
            EXPECT_EQ(device.textOuts().size(), 25 + r.ticks + (r.datePrinted ? 3 : 0));
        }
    }
}

// The checks before the page: a column the path reads under the present
// ticks must hold a number; a date column without a number does not matter
// while the date is not printed.
TEST(VoucherPrintGates, AColumnWithoutANumberIsReportedBeforeThePage)
{
    // Upright, with the date box's top position removed.
    MapFieldSource source = FilledVoucher(PathDirection::Upright);
    source.clearNumber("日期与上");
    source.setOption(O::Date, false);
    RecordingPrintDevice unticked(300, 300);
    // With the date unticked the path never reads 日期与上, so the missing number is not reported and
    // the voucher prints.
    EXPECT_EQ(Print(PathDirection::Upright, source, unticked).status, PrintPathResult::Status::Printed);

    source.setOption(O::Date, true);
    // Ticking the date again makes 日期与上 needed, and one more column is removed, to show that all
    // missing columns are collected, not just the first.
    source.clearNumber("收款人全称字体大小");
    RecordingPrintDevice ticked(300, 300);
    const PrintPathResult result = Print(PathDirection::Upright, source, ticked);
    EXPECT_EQ(result.status, PrintPathResult::Status::MissingValues);
    // The missing columns come back in this order, 日期与上 then 收款人全称字体大小.
    EXPECT_EQ(result.missingColumns, (QStringList{"日期与上", "收款人全称字体大小"}));
    // No call at all reaches the device, not even the page set-up, when values are missing.
    EXPECT_TRUE(ticked.calls().isEmpty());
}

// ------------------------------------------------------------------ amounts

// Amount 100 with 人民币小写与左 100, no whole offset and a spacing of 4.5 at
// 300 dots per inch: five boxes and "￥" 0.6 beyond the first digit.
TEST(VoucherPrintAmount, AHundredAtSpacingFourAndAHalf)
{
    struct Row {
        PathDirection direction;
        std::vector<int> xs;
    };
    // Worked at 300 dpi with a factor of ten: boxes at 100 − n × 4.5 give 1000, 955, 910, 865 and
    // 820. "￥" sits one spacing past the fifth box plus 0.6, so 100 − 22.5 − 0.6 = 76.9, giving
    // 769. Inverted, it is 100 + 22.5 + 0.6 = 123.1, giving 1231.
    const Row rows[] = {
        {PathDirection::Upright, {1000, 955, 910, 865, 820, 769}},
        {PathDirection::Inverted, {1000, 1045, 1090, 1135, 1180, 1231}},
    };
    for (const Row& r : rows) {
        MapFieldSource source = FilledVoucher(r.direction);
        source.setNumber("整体与左", 0);
        source.setNumber("整体与上", 0);
        source.setNumber("人民币小写与左", 100);
        source.setNumber("人民币小写与上", 60);
        source.setNumber("人民币小写间距", 4.5);
        source.setText(S::MoneyText, "100");
        RecordingPrintDevice device(300, 300);
        ASSERT_EQ(Print(r.direction, source, device).status, PrintPathResult::Status::Printed);
        QStringList drawn;
        std::vector<int> xs;
        for (const PrintCall& o : device.textOuts())
            if (o.y == 600) {
                drawn << o.drawnText;
                xs.push_back(o.x);
            }
        // "100" prints as its two decimal places and then its digits, from the rightmost box
        // outwards: 0, 0, 0, 0, 1.
        EXPECT_EQ(drawn, (QStringList{"0", "0", "0", "0", "1", "￥"}));
        EXPECT_EQ(xs, r.xs);
    }
}

TEST(VoucherPrintAmount, BoxesOfEachForm)
{
    // An amount without a decimal part, or with one decimal digit, is filled out to two decimal
    // places. A missing integer part prints no integer box. An empty amount, a trailing point, or
    // more than two decimals prints no box and no "￥", yet the voucher is still reported as
    // Printed.
    const struct {
        const char* amount;
        const char* drawn;
    } cases[] = {
        {"12", "0|0|2|1|￥"},
        {"12.5", "0|5|2|1|￥"},
        {"12.34", "4|3|2|1|￥"},
        {".5", "0|5|￥"},
        {"", ""},
        {"12.", ""},
        {"1.234", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        MapFieldSource source = FilledVoucher(PathDirection::Upright);
        source.setText(S::MoneyText, QString::fromUtf8(c.amount));
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(PathDirection::Upright, source, device).status, PrintPathResult::Status::Printed);
        QStringList drawn;
        // Picks the outputs on the amount row, the factory top of 48.7 plus the offset of 3, at
        // 600 dpi.
        for (const PrintCall& o : device.textOuts())
            if (o.y == Device(48.7 + 3, 600))
                drawn << o.drawnText;
        EXPECT_EQ(drawn.join('|'), QString::fromUtf8(c.drawn));
    }
}

// ------------------------------------------------------ positions, lines

// Placements converted with the sum formed first and halves to the even
// neighbour: 12.25 and 12.75 at 300 dots per inch; the second line of a
// 12-point name 0.42 × 12 above on the inverted path: 40 → 34.96.
TEST(VoucherPrintPositions, WorkedExamples)
{
    // Offsets are zeroed so the conversion is seen alone: 12.25 × 10 = 122.5 and 12.75 × 10 =
    // 127.5, whose halves go to 122 and 128, the even neighbours.
    MapFieldSource source = FilledVoucher(PathDirection::Inverted);
    source.setNumber("整体与左", 0);
    source.setNumber("整体与上", 0);
    source.setNumber("支付密码与左", 12.25);
    source.setNumber("附加信息及用途与左", 12.75);
    source.setNumber("汇款人全称与上", 40);
    // At 12 points the second line sits 0.42 × 12 = 5.04 above the first on the inverted page: 40
    // − 5.04 = 34.96.
    source.setNumber("汇款人全称字体大小", 12);
    RecordingPrintDevice device(300, 300);
    ASSERT_EQ(Print(PathDirection::Inverted, source, device).status, PrintPathResult::Status::Printed);
    // Keyed by the trimmed text; texts that appear more than once, such as the empty second lines,
    // keep only their last output, which none of the checks reads.
    QMap<QString, PrintCall> byText;
    for (const PrintCall& o : device.textOuts())
        byText.insert(o.text.trimmed(), o);
    EXPECT_EQ(byText["5521"].x, 122);
    EXPECT_EQ(byText["设备款"].x, 128);
    EXPECT_EQ(byText[kRemitter22.left(20)].y, 400);
    EXPECT_EQ(byText["购部"].y, 350); // 34.96 × 10 = 349.6
}

// A fraction in 每行字数 is rounded once, halves to even; the preview's line
// break never reaches the paper.
TEST(VoucherPrintPositions, TwoLineSplitsOfTheSevenFields)
{
    // 每行字数 is rounded to the nearest whole number, halves to even: 2.5 becomes 2 and 3.5 becomes
    // 4. Zero puts the whole text on line two. A CR LF in the text is dropped instead of breaking
    // the line, so "ABCDE\r\nFG" splits only by count.
    const struct {
        double perLine;
        const char* text;
        const char* line1;
        const char* line2;
    } cases[] = {
        {5, "ABCDE\r\nFG", "ABCDE", "FG"},
        {10, "ABCDE\r\nFG", "ABCDEFG", ""},
        {0, "ABC", "", "ABC"},
        {2.5, "ABCDE", "AB", "CDE"},
        {3.5, "ABCDE", "ABCD", "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MapFieldSource source = FilledVoucher(PathDirection::Upright);
        // The payee bank is one of the seven two-line fields; its count decides where line one
        // ends.
        source.setNumber("汇入银行名称每行字数", c.perLine);
        source.setText(S::PayeeBank, QString::fromUtf8(c.text));
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(PathDirection::Upright, source, device).status, PrintPathResult::Status::Printed);
        QStringList lines;
        for (const PrintCall& o : device.textOuts())
            if (o.x == Device(124.5 + 2, 600) && o.y >= Device(36.2 + 3, 600) && o.y <= Device(36.2 + 3 + 4.2, 600))
                lines << o.drawnText.trimmed();
        EXPECT_EQ(lines, (QStringList{c.line1, c.line2}));
    }
}

// An account of 25 digits is longer than its twenty blanks: it still goes
// out whole, and so does a Chinese text in a field counted per character.
TEST(VoucherPrintPositions, ALongAccountPrintsWhole)
{
    // Twenty-five digits, longer than the account's padded width.
    const QString account = QStringLiteral("6222020200112233445566778");
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        MapFieldSource source = FilledVoucher(d);
        source.setText(S::PayeeAccount, account);
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(Print(d, source, device).status, PrintPathResult::Status::Printed);
        bool found = false;
        for (const PrintCall& o : device.textOuts())
            if (o.text.startsWith(account)) {
                found = true;
                // Twenty-five digits and twenty blanks make forty-five bytes.
                EXPECT_EQ(o.byteCount, 45); // the padded text, no byte more
                EXPECT_EQ(o.drawnText.trimmed(), account);
            }
        EXPECT_TRUE(found);
    }
}

// ------------------------------------------------------------- page set-up

TEST(VoucherPrintPage, EveryPrinterTypeHasItsPathPaperAndOrientation)
{
    // Eight types: the one upright dot-matrix type prints portrait and every other type landscape.
    // The three laser types also take the upright path, and the three ink-jet types share the
    // inverted path with the dot-matrix type of column 2.
    const struct {
        const char* type;
        PathDirection direction;
        PageOrientation orientation;
    } cases[] = {
        {"针式打印机_横向靠左进纸", PathDirection::Upright, PageOrientation::Portrait},
        {"激光打印机_纵向居中进纸", PathDirection::Upright, PageOrientation::Landscape},
        {"激光打印机_纵向靠左进纸", PathDirection::Upright, PageOrientation::Landscape},
        {"激光打印机_纵向靠右进纸", PathDirection::Upright, PageOrientation::Landscape},
        {"针式打印机_纵向靠左进纸", PathDirection::Inverted, PageOrientation::Landscape},
        {"喷墨打印机_纵向居中进纸", PathDirection::Inverted, PageOrientation::Landscape},
        {"喷墨打印机_纵向靠左进纸", PathDirection::Inverted, PageOrientation::Landscape},
        {"喷墨打印机_纵向靠右进纸", PathDirection::Inverted, PageOrientation::Landscape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString type = QString::fromUtf8(c.type);
        // The type string alone chooses the path; RunPrintPath below also gets the same string for
        // the page set-up.
        const PrintPath* path = TeleCredencePrintPathFor(type);
        ASSERT_NE(path, nullptr);
        // The lookup returns the very path object PathOf gives, compared by address.
        EXPECT_EQ(path, &PathOf(c.direction));
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(RunPrintPath(*path, type, FilledVoucher(c.direction), device).status,
                  PrintPathResult::Status::Printed);
        // Every type prints on A4, and only the orientation differs.
        EXPECT_EQ(device.paper(), PaperSize::A4);
        EXPECT_EQ(device.orientation(), c.orientation);
        // The first text output carries the direction's escapement: 0 upright, 1800 inverted.
        EXPECT_EQ(device.textOuts().first().font.escapement, c.direction == PathDirection::Upright ? 0 : 1800);
    }
    // Only exact names are known: an empty string, a bare printer kind, or a known name with a
    // trailing blank all give no path.
    for (const char* other : {"", "激光打印机", "激光打印机_纵向居中进纸 "})
        EXPECT_EQ(TeleCredencePrintPathFor(QString::fromUtf8(other)), nullptr) << other;
}

} // namespace
