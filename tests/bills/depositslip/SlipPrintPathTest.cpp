// The deposit slip's two print paths on the recording device: every field of
// a filled slip in both variants at 180, 360 and 600 dots per inch, the
// whole offset and the 通用一 shift of the right copy, the dates, the two-line
// fields with their line step, the digit boxes and "￥", byte counts and
// blanks, fonts and the page set-up per printer type, and the worked examples
// of the placement arithmetic.
#include "bills/common/TemplateKind.h"
#include "bills/depositslip/DepositSlipFactoryLayout.h"
#include "bills/depositslip/DepositSlipPrintPaths.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/QtPrinters.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <cmath>

namespace {

using Kind = PrintCall::Kind;
namespace S = DepositSlipSourceNames;
namespace O = DepositSlipOptionNames;

const QString kDotMatrixAcross = QStringLiteral("针式打印机_横向靠左进纸");
const QString kDotMatrixUpright = QStringLiteral("针式打印机_纵向靠左进纸");
const QString kLaserLeft = QStringLiteral("激光打印机_纵向靠左进纸");
const QString kInkJetMiddle = QStringLiteral("喷墨打印机_纵向居中进纸");

// Converts template units of 1/30 inch to device dots by scaling with dpi/30 and rounding with
// std::nearbyint, which in the default rounding mode sends halves to the even neighbour: 48.3 at
// 360 dpi gives 579.6, so 580, while 10.25 and 10.75 at 180 dpi give 61.5 and 64.5, so 62 and 64.
int Device(double units, int dpi) { return int(std::nearbyint(units * (dpi / 30.0))); }
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The factory layout of a printer type, with a whole offset.
MapFieldSource Layout(const QString& type, double wholeLeft, double wholeTop)
{
    // The printer type's position in the feed-type list picks which entry of each factory row's
    // values becomes that column's number.
    const int t = AllPrinterFeedTypes().indexOf(type);
    MapFieldSource s;
    for (const DepositSlipFactoryRow& row : DepositSlipFactoryRows())
        s.setNumber(row.column, row.values[t]);
    // The whole offset is set after the factory rows, so these two values replace whatever the
    // rows put in those columns.
    s.setNumber("整体与左", wholeLeft);
    s.setNumber("整体与上", wholeTop);
    return s;
}

// Reads from the factory rows, not from a source. Expectations therefore rest only on the type's
// factory value, and a missing column fails the test and yields 0.
double Value(const QString& type, const QString& column)
{
    const int t = AllPrinterFeedTypes().indexOf(type);
    for (const DepositSlipFactoryRow& row : DepositSlipFactoryRows())
        if (row.column == column)
            return row.values[t];
    ADD_FAILURE() << "no column " << column.toStdString();
    return 0;
}

// A slip as the window holds it, every print switch ticked.
void Fill(MapFieldSource& s, bool variantTwo)
{
    // The left taker bank holds a CRLF. In the expected outputs it prints as one run split 11 plus
    // 1, "中国工商银行上海徐汇支" then "行", so the line break does not survive into the printed text.
    const std::pair<const QString&, const char*> texts[] = {
        {S::LeftYear, "2024"}, {S::LeftMonth, "03"}, {S::LeftDay, "05"},
        {S::LeftRemitterName, "北京华联建筑工程有限公司"}, {S::LeftRemitterAccount, "1100 1020"},
        {S::LeftRemitterBank, "中国建设银行北京海淀支行"}, {S::LeftTakerName, "上海浦江机电设备有限公司"},
        {S::LeftTakerAccount, "3100 2233"}, {S::LeftTakerBank, "中国工商银行\r\n上海徐汇支行"},
        {S::LeftBillClass, "转账支票"}, {S::LeftSheets, "1"}, {S::LeftBillNumber, "20415427"},
        {S::Year, "2024"}, {S::Month, "03"}, {S::Day, "05"},
        {S::RemitterName, "北京华联建筑工程有限公司"}, {S::RemitterAccount, "1100 1020"},
        {S::RemitterBank, "中国建设银行北京海淀支行"}, {S::TakerName, "上海浦江机电设备有限公司"},
        {S::TakerAccount, "3100 2233"}, {S::TakerBank, "中国工商银行上海徐汇支行"},
        {S::MoneyWords, "壹仟贰佰叁拾肆元伍角"}, {S::BillClass, "转账支票"}, {S::Sheets, "1"},
        {S::BillNumber, "20415427"}, {S::Remark, "三月货款"}, {S::MoneyText, "1234.5"},
    };
    for (const auto& [name, text] : texts)
        s.setText(name, QString::fromUtf8(text));
    // VariantTwo selects 通用二, the only variant whose expected outputs include the left copy's
    // sixteen fields and its digit row.
    s.setOption(O::VariantTwo, variantTwo);
    // Ticks the two date switches and the bill-kind switch so every optional field is printed; the
    // switch test later clears them one at a time.
    for (const QString& o : {O::LeftDate, O::Date, O::BillClass})
        s.setOption(o, true);
}

// One text output as the tables give it: placement column (or a number),
// top column, a further offset along the path, the text before its blanks,
// the blanks, the byte count, the font.
struct Out {
    // Names the column whose value, plus the whole offset, gives the output's X anchor; the
    // placement arithmetic in the test looks it up with Value.
    QString left;
    // Names the column giving the Y anchor; several fields share one, such as the three dates of a
    // copy sharing its date-top column.
    QString top;
    double along; // further along the path (upright: right), in 1/30 inch
    double down;  // further down the page (upright: down)
    // Text before the padding. Two-line fields appear as two entries, the second moved down by
    // 0.42 times the font size: 3.78 for 9 points, 4.2 for 10, 5.04 for 12.
    QString text;
    int blanks;
    // Byte count the path passes with the text, compared exactly. Each digit box gives 1 and "￥"
    // gives 2.
    int bytes;
    // Font size in points, turned into a device height in the test's font check.
    double points;
    bool bold = false;
};

// The filled slip's outputs in print order. Blanks of the fields that differ
// between the paths: first lines of the right copy's names and banks, and
// the single-line fields.
QList<Out> Slip(bool upright, bool variantTwo)
{
    // Upright paths step right along the row and downward for second lines. The inverted path
    // reverses both, so every further offset and the whole offset are multiplied by this sign.
    const int sign = upright ? 1 : -1;
    // Extra gap before the left copy's "￥". With the one-decimal amount used here it is 0.6
    // upright and 0.9 inverted.
    const double leftMark = upright ? 0.6 : 0.9;
    // Builds one copy's amount row for 1234.5. Box k sits k spacings back from the anchor, with
    // "0" first as the unprinted second decimal, then 5, 4, 3, 2, 1. "￥" stands mark plus six
    // spacings back: right copy upright at 600 dpi gives 258.5 − 32.1 = 226.4, which is 4528 dots.
    auto digits = [sign](const QString& copy, double spacing, double mark) {
        const QString l = copy + "人民币小写与左", t = copy + "人民币小写与上";
        QList<Out> out;
        const QString seq = QStringLiteral("054321");
        for (int k = 0; k < 6; ++k)
            out << Out{l, t, -sign * k * spacing, 0, seq.mid(k, 1), 0, 1, 10};
        out << Out{l, t, -sign * (mark + 6 * spacing), 0, "￥", 0, 2, 10};
        return out;
    };
    QList<Out> out;
    // Only 通用二 prints the left copy, ahead of the whole right copy.
    if (variantTwo) {
        out << Out{"左联年与左", "左联日期与上", 0, 0, "2024", 14, 8, 10}
            << Out{"左联月与左", "左联日期与上", 0, 0, "03", 14, 4, 10}
            << Out{"左联日与左", "左联日期与上", 0, 0, "05", 14, 4, 10}
            << Out{"左联出票人全称与左", "左联出票人全称与上", 0, 0, "北京华联建筑工程有限公司", 20, 24, 9}
            << Out{"左联出票人全称与左", "左联出票人全称与上", 0, sign * 0.42 * 9, "", 33, 0, 9}
            << Out{"左联出票人帐号与左", "左联出票人帐号与上", 0, 0, "1100 1020", upright ? 42 : 20, 9, 10}
            << Out{"左联出票人开户银行与左", "左联出票人开户银行与上", 0, 0, "中国建设银行北京海淀支", 20, 22, 10}
            << Out{"左联出票人开户银行与左", "左联出票人开户银行与上", 0, sign * 4.2, "行", 33, 2, 10};
        out << digits("左联", 4.5, leftMark);
        out << Out{"左联收款人全称与左", "左联收款人全称与上", 0, 0, "上海浦江机电设备有限公司", 20, 24, 9}
            << Out{"左联收款人全称与左", "左联收款人全称与上", 0, sign * 3.78, "", 33, 0, 9}
            << Out{"左联收款人帐号与左", "左联收款人帐号与上", 0, 0, "3100 2233", upright ? 39 : 20, 18, 10}
            << Out{"左联收款人开户银行与左", "左联收款人开户银行与上", 0, 0, "中国工商银行上海徐汇支", 20, 22, 10}
            << Out{"左联收款人开户银行与左", "左联收款人开户银行与上", 0, sign * 4.2, "行", 33, 2, 10}
            << Out{"左联票据种类与左", "左联票据种类与上", 0, 0, "转账支票", 20, 8, 10}
            << Out{"左联票据张数与左", "左联票据张数与上", 0, 0, "1", 20, 1, 10}
            << Out{"左联票据号码与左", "左联票据号码与上", 0, 0, "20415427", upright ? 48 : 33, 16, 10};
    }
    // The right copy prints in both variants and is the first output in 通用一.
    out << Out{"右联年与左", "右联日期与上", 0, 0, "2024", 14, 8, 10}
        << Out{"右联月与左", "右联日期与上", 0, 0, "03", 14, 4, 10}
        << Out{"右联日与左", "右联日期与上", 0, 0, "05", 14, 4, 10}
        << Out{"右联出票人全称与左", "右联出票人全称与上", 0, 0, "北京华联建筑工程有限公司", upright ? 20 : 25, 24, 9}
        << Out{"右联出票人全称与左", "右联出票人全称与上", 0, sign * 3.78, "", 33, 0, 9}
        << Out{"右联出票人帐号与左", "右联出票人帐号与上", 0, 0, "1100 1020", upright ? 48 : 24, 9, 10}
        << Out{"右联出票人开户银行与左", "右联出票人开户银行与上", 0, 0, "中国建设银行北京海淀支行", upright ? 20 : 23,
               24, 10}
        << Out{"右联出票人开户银行与左", "右联出票人开户银行与上", 0, sign * 4.2, "", 33, 0, 10}
        << Out{"右联收款人全称与左", "右联收款人全称与上", 0, 0, "上海浦江机电设备有限公司", upright ? 20 : 25, 24, 9}
        << Out{"右联收款人全称与左", "右联收款人全称与上", 0, sign * 3.78, "", 33, 0, 9}
        << Out{"右联收款人帐号与左", "右联收款人帐号与上", 0, 0, "3100 2233", upright ? 40 : 25, 18, 10}
        << Out{"右联收款人开户银行与左", "右联收款人开户银行与上", 0, 0, "中国工商银行上海徐汇支", upright ? 20 : 25, 22, 10}
        << Out{"右联收款人开户银行与左", "右联收款人开户银行与上", 0, sign * 4.2, "行", 33, 2, 10}
        << Out{"右联人民币大写与左", "右联人民币大写与上", 0, 0, "壹仟贰佰叁拾肆元伍角", 20, 20, 12, true}
        << Out{"右联人民币大写与左", "右联人民币大写与上", 0, sign * 5.04, "", 20, 0, 12, true};
    // The right copy's boxes are wider, 5.2 apart, with the "￥" gap fixed at 0.9 on both paths.
    out << digits("右联", 5.2, 0.9);
    out << Out{"右联票据种类与左", "右联票据种类与上", 0, 0, "转账支票", 20, 8, 10}
        << Out{"右联票据张数与左", "右联票据张数与上", 0, 0, "1", 20, 1, 10}
        << Out{"右联票据号码与左", "右联票据号码与上", 0, 0, "20415427", upright ? 47 : 37, 16, 10}
        << Out{"右联备注与左", "右联备注与上", 0, 0, "三月货款", 20, 8, 10};
    return out;
}

struct PathCase {
    QString type;
    bool variantTwo;
    int dpi;
};

// Lets gtest name each parameter case by type, variant and dpi in its output.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.type.toStdString() << (c.variantTwo ? " 通用二 " : " 通用一 ") << c.dpi;
}

class SlipWholePrint : public ::testing::TestWithParam<PathCase> {};

TEST_P(SlipWholePrint, EveryFieldLandsWhereItsColumnsAndTheWholeOffsetPutIt)
{
    const PathCase c = GetParam();
    // The dot-matrix type fed sideways and every laser type print upright. The upright-fed
    // dot-matrix and ink-jet types take the inverted path.
    const bool upright = c.type == kDotMatrixAcross || c.type.startsWith(QStringLiteral("激光"));
    // A non-zero offset on both axes, with a negative top, so sign errors in either direction
    // show.
    const double wl = 2, wt = -1.5;
    MapFieldSource source = Layout(c.type, wl, wt);
    Fill(source, c.variantTwo);
    // The 通用一 shift applies only to the sideways-fed dot-matrix type, which in that variant prints
    // the right copy alone.
    const bool shifted = c.type == kDotMatrixAcross && !c.variantTwo;
    source.setOption(O::VariantOneShift, shifted);
    RecordingPrintDevice device(c.dpi, c.dpi);
    const PrintPath* path = DepositSlipPrintPathFor(c.type);
    ASSERT_NE(path, nullptr);
    // RunPrintPath takes the whole page set-up and font handling; only text outputs are checked
    // below, in order.
    ASSERT_EQ(RunPrintPath(*path, c.type, source, device).status, PrintPathResult::Status::Printed);

    const QList<Out> expected = Slip(upright, c.variantTwo);
    const QList<PrintCall> outs = device.textOuts();
    ASSERT_EQ(outs.size(), expected.size());
    const int sign = upright ? 1 : -1;
    for (int i = 0; i < outs.size(); ++i) {
        const Out& e = expected[i];
        const PrintCall& o = outs[i];
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(e.left, e.text).toStdString());
        const bool rightCopy = e.left.startsWith(QStringLiteral("右联"));
        // X is the column value plus the signed whole offset plus the further offset, less 70 for
        // right-copy fields when shifted. Example: 144 + 2 − 70 = 76, which at 180 dpi is 456
        // dots.
        const double p = Value(c.type, e.left) + sign * wl + e.along - (shifted && rightCopy ? 70 : 0);
        // The top offset also flips on the inverted path: 10.5 with −1.5 gives 12 there, but 9
        // upright.
        const double q = Value(c.type, e.top) + sign * wt + e.down;
        EXPECT_EQ(o.x, Device(p, c.dpi));
        EXPECT_EQ(o.y, Device(q, c.dpi));
        EXPECT_EQ(o.text, e.text + Blanks(e.blanks));
        EXPECT_EQ(o.byteCount, e.bytes);
        // Height is minus twenty times the points, divided by 1440/dpi twips per dot, then
        // rounded. Example: 10 points at 180 dpi is −200/8 = −25; 12 points at 600 dpi is −100.
        EXPECT_EQ(o.font.height, int(std::nearbyint(-20 * e.points / (1440.0f / float(c.dpi)))));
        EXPECT_EQ(o.font.weight, e.bold ? 700 : 0);
        // An escapement of 1800 tenths of a degree turns each inverted-path text by 180 degrees.
        EXPECT_EQ(o.font.escapement, upright ? 0 : 1800);
        EXPECT_EQ(o.font.face, QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(o.font.charset, 134);
    }
    // The device's own font is back and no font outlives the print.
    EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    EXPECT_TRUE(device.liveFonts().isEmpty());
    EXPECT_TRUE(device.ended());
}

// Seven cases cover both paths, both variants, four printer types and all three resolutions.
INSTANTIATE_TEST_SUITE_P(
    Paths, SlipWholePrint,
    ::testing::Values(PathCase{kLaserLeft, true, 180}, PathCase{kLaserLeft, false, 360},
                      PathCase{kDotMatrixAcross, false, 600}, PathCase{kDotMatrixAcross, true, 180},
                      PathCase{kInkJetMiddle, true, 360}, PathCase{kDotMatrixUpright, false, 600},
                      PathCase{kDotMatrixUpright, true, 180}));

// ------------------------------------------------------- worked examples

RecordingPrintDevice PrintDates(const QString& type, int dpi, bool variantTwo, double wl, double wt,
                                const std::map<QString, double>& columns)
{
    // Columns given by the test override the factory layout before the slip is filled.
    MapFieldSource s = Layout(type, wl, wt);
    for (const auto& [column, value] : columns)
        s.setNumber(column, value);
    Fill(s, variantTwo);
    // Replaces both copies' dates with fixed values, and the cleared amount drops the digit rows
    // so the output indices stay fixed.
    s.setText(S::Year, "2008");
    s.setText(S::Month, "11");
    s.setText(S::Day, "20");
    s.setText(S::LeftYear, "2008");
    s.setText(S::LeftMonth, "11");
    s.setText(S::LeftDay, "20");
    s.setText(S::MoneyText, QString());
    // Same shift rule as in the parameterised test.
    s.setOption(O::VariantOneShift, type == kDotMatrixAcross && !variantTwo);
    RecordingPrintDevice device(dpi, dpi);
    RunPrintPath(*DepositSlipPrintPathFor(type), type, s, device);
    return device;
}

// Reads device points of count consecutive outputs starting at index from, with no bounds check
// beyond QList's own.
QList<QPoint> Points(const QList<PrintCall>& calls, int from, int count)
{
    QList<QPoint> out;
    for (int i = from; i < from + count; ++i)
        out << QPoint(calls[i].x, calls[i].y);
    return out;
}

TEST(SlipPrintArithmetic, TheRightYearWithTheShiftAndTheWholeOffsetOnBothPaths)
{
    const std::map<QString, double> columns{{"右联年与左", 144}, {"右联日期与上", 10.5}};
    // Upright, 通用一: X = 144 + 2 − 70 = 76, Y = 10.5 − 1.5 = 9.
    RecordingPrintDevice upright = PrintDates(kDotMatrixAcross, 180, false, 2, -1.5, columns);
    // In 通用一 the first output is the right copy's year.
    const PrintCall year = upright.textOuts().first();
    EXPECT_EQ(QPoint(year.x, year.y), QPoint(456, 54));
    EXPECT_EQ(year.text, QStringLiteral("2008") + Blanks(14));
    EXPECT_EQ(year.byteCount, 8);
    EXPECT_EQ(year.font.height, -25);
    // Inverted: X = 144 − 2 = 142, Y = 10.5 + 1.5 = 12.
    RecordingPrintDevice inverted = PrintDates(kDotMatrixUpright, 180, false, 2, -1.5, columns);
    // The inverted path subtracts the left offset and adds back the negative top: 142 × 6 = 852
    // and 12 × 6 = 72.
    EXPECT_EQ(QPoint(inverted.textOuts().first().x, inverted.textOuts().first().y), QPoint(852, 72));
    EXPECT_EQ(inverted.textOuts().first().font.escapement, 1800);
}

TEST(SlipPrintArithmetic, BothDatesAndTheShiftOfTheRightOne)
{
    const std::map<QString, double> columns{{"左联日期与上", 10.5}, {"左联年与左", 20}, {"左联月与左", 35},
                                            {"左联日与左", 48.3},   {"右联日期与上", 10.5}, {"右联年与左", 144},
                                            {"右联月与左", 162},    {"右联日与左", 175}};
    // Without offsets: years 20, 35 and 48.3 give 120, 210 and 289.8, which rounds to 290; the top
    // 10.5 gives 63.
    RecordingPrintDevice both = PrintDates(kDotMatrixAcross, 180, true, 0, 0, columns);
    const QList<PrintCall> outs = both.textOuts();
    EXPECT_EQ(Points(outs, 0, 3), (QList<QPoint>{{120, 63}, {210, 63}, {290, 63}}));
    // The right date follows the left copy's 16 outputs.
    EXPECT_EQ(Points(outs, 16, 3), (QList<QPoint>{{864, 63}, {972, 63}, {1050, 63}}));
    EXPECT_EQ(outs[0].byteCount, 8);
    EXPECT_EQ(outs[1].byteCount, 4);
    EXPECT_EQ(outs[2].byteCount, 4);

    // 通用一 shifts the right date by 70: 74, 92 and 105 times 6 give 444, 552 and 630.
    RecordingPrintDevice one = PrintDates(kDotMatrixAcross, 180, false, 0, 0, columns);
    EXPECT_EQ(Points(one.textOuts(), 0, 3), (QList<QPoint>{{444, 63}, {552, 63}, {630, 63}}));

    // Inverted at 360 dots per inch: the whole offset subtracted, no shift.
    const std::map<QString, double> left{{"左联日期与上", 154}, {"左联年与左", 245}, {"左联月与左", 230},
                                         {"左联日与左", 216.7}};
    // At 360 dpi with the offset 2 subtracted: 243, 228 and 214.7 times 12 give 2916, 2736 and
    // 2576.4, which rounds to 2576.
    RecordingPrintDevice inverted = PrintDates(kDotMatrixUpright, 360, true, 2, 0, left);
    EXPECT_EQ(Points(inverted.textOuts(), 0, 3), (QList<QPoint>{{2916, 1848}, {2736, 1848}, {2576, 1848}}));
}

TEST(SlipPrintArithmetic, TheRightDrawerBankOnTwoLines)
{
    // Sixteen characters split at the layout's per-line count into fourteen and "分行".
    const QString bank = QStringLiteral("中国建设银行股份有限公司上海分行");
    struct Case {
        QString type;
        double left, top;
        QPoint first, second;
        int blanks;
    };
    // Sideways: 114 − 70 = 44 gives 264; 32.6 gives 195.6, so 196; one line step lower, 36.8 gives
    // 220.8, so 221. Inverted: 153 gives 918, and the second line goes up 4.2 from 205 to 200.8,
    // which is 1204.8, so 1205.
    const Case cases[] = {
        {kDotMatrixAcross, 114, 32.6, {264, 196}, {264, 221}, 20},
        {kDotMatrixUpright, 153, 205, {918, 1230}, {918, 1205}, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        MapFieldSource s = Layout(c.type, 0, 0);
        Fill(s, false);
        s.setText(S::RemitterBank, bank);
        s.setNumber("右联出票人开户银行与左", c.left);
        s.setNumber("右联出票人开户银行与上", c.top);
        s.setOption(O::VariantOneShift, c.type == kDotMatrixAcross);
        RecordingPrintDevice device(180, 180);
        RunPrintPath(*DepositSlipPrintPathFor(c.type), c.type, s, device);
        const QList<PrintCall> outs = device.textOuts();
        // Right copy: three dates, the drawer's name on two lines, the account, then the bank.
        const PrintCall& line1 = outs[6];
        const PrintCall& line2 = outs[7];
        EXPECT_EQ(QPoint(line1.x, line1.y), c.first);
        EXPECT_EQ(QPoint(line2.x, line2.y), c.second);
        EXPECT_EQ(line1.text, bank.left(14) + Blanks(c.blanks));
        // Fourteen double-byte characters make 28 bytes.
        EXPECT_EQ(line1.byteCount, 28);
        EXPECT_EQ(line2.text, QStringLiteral("分行") + Blanks(33));
        EXPECT_EQ(line2.byteCount, 4);
        EXPECT_EQ(line1.font.height, -25);
        EXPECT_EQ(line1.font.weight, 0);
    }
}

TEST(SlipPrintArithmetic, TheDigitBoxesOfBothCopiesAt600DotsPerInch)
{
    auto boxes = [](const QString& type, bool variantTwo, const QString& amount, bool shift) {
        MapFieldSource s = Layout(type, 0, 0);
        Fill(s, variantTwo);
        s.setText(S::MoneyText, amount);
        // Anchors sit at the row's right end, 258.5, on upright types and at its left end, 9.4, on
        // inverted ones.
        s.setNumber("右联人民币小写与左", type == kLaserLeft || type == kDotMatrixAcross ? 258.5 : 9.4);
        s.setNumber("右联人民币小写与上", 46);
        s.setNumber("左联人民币小写与左", 63.3);
        s.setNumber("左联人民币小写与上", 50);
        s.setOption(O::VariantOneShift, shift);
        RecordingPrintDevice device(600, 600);
        RunPrintPath(*DepositSlipPrintPathFor(type), type, s, device);
        QList<int> right, left;
        for (const PrintCall& o : device.textOuts()) {
            // Keeps only one-character outputs of at most two bytes, the digit boxes and "￥";
            // padded fields such as the sheet count "1" fail the size test.
            if (o.byteCount > 2 || o.text.trimmed().isEmpty() || o.text.size() != 1)
                continue;
            (o.y == 920 ? right : left) << o.x;
        }
        return std::make_pair(left, right);
    };
    // Laser (upright, no shift): the "0" at the anchor, "￥" one spacing and 0.9 beyond the "1".
    const auto laser = boxes(kLaserLeft, true, "1234.5", false);
    EXPECT_EQ(laser.second, (QList<int>{5170, 5066, 4962, 4858, 4754, 4650, 4528}));
    // The left copy's upright "￥" stands 0.6 beyond, 0.9 for two decimals.
    EXPECT_EQ(laser.first, (QList<int>{1266, 1176, 1086, 996, 906, 816, 714}));
    // Two decimals widen the gap to 0.9: 35.4 gives 708, while no decimals keeps 714.
    EXPECT_EQ(boxes(kLaserLeft, true, "1234.50", false).first.last(), 708);
    EXPECT_EQ(boxes(kLaserLeft, true, "1234", false).first.last(), 714);
    // Inverted: the row runs the other way.
    EXPECT_EQ(boxes(kInkJetMiddle, true, "1234.5", false).second,
              (QList<int>{188, 292, 396, 500, 604, 708, 830}));
    // 通用一 on the dot-matrix across: the whole right row 1400 further left.
    const auto shifted = boxes(kDotMatrixAcross, false, "1234.5", true);
    // The shifted anchor is 188.5, which gives 3770, and the "￥" at 156.4 gives 3128. 通用一 prints
    // no left row.
    EXPECT_EQ(shifted.second.first(), 3770);
    EXPECT_EQ(shifted.second.last(), 3128);
    EXPECT_TRUE(shifted.first.isEmpty());
}

TEST(SlipPrintArithmetic, FontHeightsAndRounding)
{
    // The first font is the 10-point year: −200 divided by 8, 4.8, 4 and 2.4 gives −25, −41.7, −50
    // and −83.3, rounded to the listed heights.
    for (const auto& [dpi, height] : {std::pair{180, -25}, {300, -42}, {360, -50}, {600, -83}}) {
        MapFieldSource s = Layout(kLaserLeft, 0, 0);
        Fill(s, false);
        RecordingPrintDevice device(dpi, dpi);
        RunPrintPath(DepositSlipUprightPath(), kLaserLeft, s, device);
        EXPECT_EQ(device.callsOf(Kind::CreateFont).first().font.height, height) << dpi;
    }
    // 48.3 × 12 = 579.6 → 580; 10.25 × 6 = 61.5 → 62; 10.75 × 6 = 64.5 → 64.
    EXPECT_EQ(Device(48.3, 360), 580);
    MapFieldSource s = Layout(kLaserLeft, 0, 0);
    Fill(s, false);
    s.setNumber("右联年与左", 10.25);
    s.setNumber("右联月与左", 10.75);
    RecordingPrintDevice device(180, 180);
    RunPrintPath(DepositSlipUprightPath(), kLaserLeft, s, device);
    // The ties 61.5 and 64.5 land on the even neighbours.
    EXPECT_EQ(device.textOuts()[0].x, 62);
    EXPECT_EQ(device.textOuts()[1].x, 64);
}

// ------------------------------------------------------------ counts

TEST(SlipPrintCounts, OutputsAndFontsOfBothVariantsWithAnEmptyAmount)
{
    // With no amount, 通用二 prints sixteen left and nineteen right outputs. 通用一 prints the right
    // nineteen only.
    for (const auto& [variantTwo, outputs, fonts] : {std::tuple{true, 35, 17}, std::tuple{false, 19, 9}}) {
        SCOPED_TRACE(variantTwo);
        MapFieldSource s = Layout(kLaserLeft, 0, 0);
        Fill(s, variantTwo);
        s.setText(S::MoneyText, QString());
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(RunPrintPath(DepositSlipUprightPath(), kLaserLeft, s, device).status,
                  PrintPathResult::Status::Printed);
        EXPECT_EQ(device.textOuts().size(), outputs);
        EXPECT_EQ(device.callsOf(Kind::CreateFont).size(), fonts);
        for (const PrintCall& o : device.textOuts())
            EXPECT_NE(o.text, QStringLiteral("￥"));
        EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
        EXPECT_TRUE(device.liveFonts().isEmpty());
    }
}

TEST(SlipPrintCounts, TheSwitchesLeaveOutTheirFields)
{
    struct Case {
        const char* option;
        int outputs;
        int fonts;
        QStringList absent;
    };
    // Clearing a date switch drops a copy's three dates, and clearing the bill-kind switch drops
    // both bill kinds. The font count stays 17 in every case.
    const Case cases[] = {
        {"ChK_LeftDate", 35 - 3, 17, {}},
        {"Chk_Date", 35 - 3, 17, {}},
        // Both bill kinds go; the left copy's bill-kind font is still made.
        {"Chk_BillClass", 35 - 2, 17, {"转账支票"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        MapFieldSource s = Layout(kLaserLeft, 0, 0);
        Fill(s, true);
        s.setText(S::MoneyText, QString());
        // The switch names are passed as raw Latin-1 strings and set false, overriding Fill.
        s.setOption(QString::fromLatin1(c.option), false);
        RecordingPrintDevice device(600, 600);
        RunPrintPath(DepositSlipUprightPath(), kLaserLeft, s, device);
        EXPECT_EQ(device.textOuts().size(), c.outputs);
        EXPECT_EQ(device.callsOf(Kind::CreateFont).size(), c.fonts);
        for (const PrintCall& o : device.textOuts())
            EXPECT_FALSE(c.absent.contains(o.text.trimmed()));
    }
}

// The dot-matrix type fed sideways prints the right copy alone on A4
// portrait; both copies side by side are wider than A4 and go on A3 portrait.
TEST(SlipPrintCounts, ThePageOfEachPrinterType)
{
    struct Case {
        const char* type;
        bool variantTwo;
        PaperSize paper;
        PageOrientation orientation;
        int escapement;
    };
    // Only the sideways dot-matrix type prints upright on portrait paper, and its paper depends on
    // the variant. Laser types stay upright on landscape A4, while the rest turn by 180 degrees.
    const Case cases[] = {
        {"针式打印机_横向靠左进纸", false, PaperSize::A4, PageOrientation::Portrait, 0},
        {"针式打印机_横向靠左进纸", true, PaperSize::A3, PageOrientation::Portrait, 0},
        {"激光打印机_纵向居中进纸", true, PaperSize::A4, PageOrientation::Landscape, 0},
        {"激光打印机_纵向靠左进纸", true, PaperSize::A4, PageOrientation::Landscape, 0},
        {"激光打印机_纵向靠右进纸", true, PaperSize::A4, PageOrientation::Landscape, 0},
        {"针式打印机_纵向靠左进纸", true, PaperSize::A4, PageOrientation::Landscape, 1800},
        {"喷墨打印机_纵向居中进纸", true, PaperSize::A4, PageOrientation::Landscape, 1800},
        {"喷墨打印机_纵向靠左进纸", true, PaperSize::A4, PageOrientation::Landscape, 1800},
        {"喷墨打印机_纵向靠右进纸", true, PaperSize::A4, PageOrientation::Landscape, 1800},
    };
    for (const Case& c : cases) {
        const QString type = QString::fromUtf8(c.type);
        SCOPED_TRACE(std::string(c.type) + (c.variantTwo ? " 通用二" : " 通用一"));
        const PrintPath* path = DepositSlipPrintPathFor(type);
        ASSERT_NE(path, nullptr);
        MapFieldSource s = Layout(type, 0, 0);
        Fill(s, c.variantTwo);
        RecordingPrintDevice device(300, 300);
        ASSERT_EQ(RunPrintPath(*path, type, s, device).status, PrintPathResult::Status::Printed);
        EXPECT_EQ(device.paper(), c.paper);
        EXPECT_EQ(device.orientation(), c.orientation);
        EXPECT_EQ(device.callsOf(Kind::CreateFont).first().font.escapement, c.escapement);
    }
    // The path lookup matches the type name exactly; a trailing space or an empty name finds
    // nothing.
    EXPECT_EQ(DepositSlipPrintPathFor(QStringLiteral("针式打印机_横向靠左进纸 ")), nullptr);
    EXPECT_EQ(DepositSlipPrintPathFor(QString()), nullptr);
}

// A per-line count of 0 puts the whole text on the second line; a count
// without a value keeps one line; a font-size column without a value stops
// the print before the page.
TEST(SlipPrintCounts, PerLineEdgesAndMissingNumbers)
{
    MapFieldSource s = Layout(kLaserLeft, 0, 0);
    Fill(s, false);
    // A count of 0 leaves the first line as padding only and moves the whole name to the second
    // line.
    s.setNumber("右联出票人全称每行字数", 0);
    // Without a count the name stays on one line: outs[8] is the taker's first line, after the
    // dates, the drawer's two lines, the account and the two bank lines.
    s.clearNumber("右联收款人全称每行字数");
    RecordingPrintDevice device(300, 300);
    RunPrintPath(DepositSlipUprightPath(), kLaserLeft, s, device);
    const QList<PrintCall> outs = device.textOuts();
    EXPECT_EQ(outs[3].text, Blanks(20));
    EXPECT_EQ(outs[4].text, QStringLiteral("北京华联建筑工程有限公司") + Blanks(33));
    EXPECT_EQ(outs[8].text, QStringLiteral("上海浦江机电设备有限公司") + Blanks(20));

    // A missing font size is caught before anything reaches the device, and the result names the
    // empty column.
    s.clearNumber("右联人民币大写字体大小");
    RecordingPrintDevice stopped(300, 300);
    const PrintPathResult result = RunPrintPath(DepositSlipUprightPath(), kLaserLeft, s, stopped);
    EXPECT_EQ(result.status, PrintPathResult::Status::MissingValues);
    EXPECT_EQ(result.missingColumns, QStringList{"右联人民币大写字体大小"});
    EXPECT_TRUE(stopped.calls().isEmpty());
}

} // namespace
