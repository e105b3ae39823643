// The field-table engine on a small form of its own: both directions, the
// print options, the font sequence, the checks before the page is opened and
// the failures after it.
#include "bills/common/FieldPrinter.h"
#include "platform/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

using Kind = PrintCall::Kind;

namespace {

const QString kDotMatrix = QStringLiteral("针式打印机_横向靠左进纸");
const QString kLaser = QStringLiteral("激光打印机_纵向居中进纸");
const QString kPayee15 = QStringLiteral("北京市朝阳区建国路八十八号甲座");

PrintPath samplePath(PathDirection direction)
{
    const QStringList counterfoil{QStringLiteral("ChK_Counterfoil")};
    PrintPath path;
    path.name = QStringLiteral("sample");
    path.direction = direction;
    path.wholeLeftColumn = QStringLiteral("整体与左");
    path.wholeTopColumn = QStringLiteral("整体与上");
    path.pages = {{kDotMatrix, PaperSize::A3, PageOrientation::Portrait},
                  {kLaser, PaperSize::A4, PageOrientation::Landscape}};
    path.steps = {
        PrintStep::font(10),
        PrintStep::text("附加信息", "Txt_Info", "附加信息与左", "附加信息与上", 28,
                        ByteCountRule::TwiceChars).onlyWhen(counterfoil),
        PrintStep::fontFrom("收款人字体大小").onlyWhen(counterfoil),
        PrintStep::twoLines("收款人", "Txt_Payee", "收款人每行字数", "收款人与左", "收款人与上",
                            4.8, 36, 41).onlyWhen(counterfoil),
        PrintStep::font(10).onlyWhen(counterfoil),
        PrintStep::text("月", "Lbl_Month", "月与左", "日期与上", 7, ByteCountRule::TwiceChars)
            .onlyWhen({"Chk_Date"}).nudgeWhenShort(2, 3),
        PrintStep::fontFrom("大写字体大小", true).onlyWhen({"Chk_Capital"}),
        PrintStep::twoLines("大写", "Lbl_Money", "大写每行字数", "大写与左", "大写与上", 9.2,
                            28, 41).onlyWhen({"Chk_Capital"}),
        PrintStep::font(10),
        PrintStep::digitBoxes("小写", "Txt_Money", "小写与左", "小写与上", "小写间距", 0.9,
                              "Check_FK").onlyWhen({"Chk_Lower"}),
        PrintStep::text("用途", "Lbl_Purpose", "用途与左", "用途与上", 28,
                        ByteCountRule::TwiceChars),
        PrintStep::fontFrom("密码字体大小"),
        PrintStep::characterBoxes("密码", "Txt_Psd", "密码与左", "密码与上", "密码间距"),
    };
    return path;
}

struct Out {
    int x;
    int y;
    QString drawn;
    int height;
    int weight;
    bool operator==(const Out&) const = default;
};

void PrintTo(const Out& o, std::ostream* os)
{
    *os << "(" << o.x << "," << o.y << " '" << o.drawn.toStdString() << "' h" << o.height
        << " w" << o.weight << ")";
}

class FieldPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QList<std::pair<const char*, double>> numbers{
            {"整体与左", -1.5}, {"整体与上", 2},
            {"附加信息与左", 5}, {"附加信息与上", 8},
            {"收款人与左", 20}, {"收款人与上", 30}, {"收款人字体大小", 12}, {"收款人每行字数", 12},
            {"月与左", 50}, {"日期与上", 10},
            {"大写与左", 70}, {"大写与上", 20}, {"大写字体大小", 14}, {"大写每行字数", 10},
            {"小写与左", 100}, {"小写与上", 40}, {"小写间距", 2.5},
            {"用途与左", 15}, {"用途与上", 60},
            {"密码与左", 60}, {"密码与上", 50}, {"密码间距", 3}, {"密码字体大小", 12}};
        for (const auto& [column, value] : numbers)
            source.setNumber(QString::fromUtf8(column), value);
        source.setText("Txt_Info", "ABC");
        source.setText("Txt_Payee", kPayee15);
        source.setText("Lbl_Month", "零伍");
        source.setText("Lbl_Money", "壹拾贰元伍角整");
        source.setText("Txt_Money", "12.5");
        source.setText("Lbl_Purpose", "货款");
        source.setText("Txt_Psd", "123456");
        for (const char* option : {"ChK_Counterfoil", "Chk_Date", "Chk_Capital", "Chk_Lower"})
            source.setOption(option, true);
    }

    PrintPathResult run(PathDirection direction, const QString& type = kDotMatrix)
    {
        return RunPrintPath(samplePath(direction), type, source, device);
    }

    QList<Out> outputs() const
    {
        QList<Out> out;
        for (const PrintCall& c : device.textOuts())
            out.append({c.x, c.y, c.drawnText, c.font.height, c.font.weight});
        return out;
    }

    void expectFontsReleased() const
    {
        EXPECT_TRUE(device.liveFonts().isEmpty());
        EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    }

    MapFieldSource source;
    RecordingPrintDevice device{600, 600};
};

TEST_F(FieldPrinterTest, UprightAddsTheWholeOffsetAndStepsDownAndRight)
{
    const PrintPathResult result = run(PathDirection::Upright);
    ASSERT_EQ(result.status, PrintPathResult::Status::Printed) << result.message().toStdString();
    const QString payee1 = kPayee15.left(12), payee2 = kPayee15.right(3);
    EXPECT_EQ(outputs(), (QList<Out>{
        {70, 200, "ABC   ", -83, 0},                  // (5 - 1.5, 8 + 2)
        {370, 640, payee1, -100, 0},                  // 12-point payee
        {370, 736, payee2, -100, 0},                  // 4.8 lower
        {1030, 240, "零伍", -83, 0},                   // two characters: 3 to the right
        {1370, 440, "壹拾贰元伍角整", -117, 700},      // bold capitals
        {1370, 624, "", -117, 700},                   // empty second line, 9.2 lower
        {1970, 840, "0", -83, 0}, {1920, 840, "5", -83, 0},
        {1870, 840, "2", -83, 0}, {1820, 840, "1", -83, 0},
        {1752, 840, "￥", -83, 0},                     // one spacing and 0.9 left of the 1
        {270, 1240, "货款", -83, 0},
        {1170, 1040, "1", -100, 0}, {1230, 1040, "2", -100, 0}, {1290, 1040, "3", -100, 0},
        {1350, 1040, "4", -100, 0}, {1410, 1040, "5", -100, 0}, {1470, 1040, "6", -100, 0}}));
    for (const PrintCall& c : device.textOuts()) {
        EXPECT_EQ(c.font.escapement, 0);
        EXPECT_EQ(c.font.face, QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(c.font.charset, 134);
    }
    const QList<PrintCall> calls = device.calls();
    EXPECT_EQ(calls.first().kind, Kind::SetPaper);
    EXPECT_EQ(calls.first().paper, PaperSize::A3);
    EXPECT_EQ(calls.at(1).orientation, PageOrientation::Portrait);
    EXPECT_EQ(calls.at(2).kind, Kind::BeginPage);
    EXPECT_EQ(calls.last().kind, Kind::EndDocument);
    EXPECT_TRUE(device.ended());
    expectFontsReleased();
}

TEST_F(FieldPrinterTest, InvertedSubtractsTheWholeOffsetAndStepsTheOtherWay)
{
    const PrintPathResult result = run(PathDirection::Inverted, kLaser);
    ASSERT_EQ(result.status, PrintPathResult::Status::Printed);
    const QString payee1 = kPayee15.left(12), payee2 = kPayee15.right(3);
    EXPECT_EQ(outputs(), (QList<Out>{
        {130, 120, "ABC   ", -83, 0},                 // (5 + 1.5, 8 - 2)
        {430, 560, payee1, -100, 0},
        {430, 464, payee2, -100, 0},                  // 4.8 higher
        {970, 160, "零伍", -83, 0},                    // 3 to the left
        {1430, 360, "壹拾贰元伍角整", -117, 700},
        {1430, 176, "", -117, 700},                   // 9.2 higher
        {2030, 760, "0", -83, 0}, {2080, 760, "5", -83, 0},
        {2130, 760, "2", -83, 0}, {2180, 760, "1", -83, 0},
        {2248, 760, "￥", -83, 0},                     // one spacing and 0.9 right of the 1
        {330, 1160, "货款", -83, 0},
        {1230, 960, "1", -100, 0}, {1170, 960, "2", -100, 0}, {1110, 960, "3", -100, 0},
        {1050, 960, "4", -100, 0}, {990, 960, "5", -100, 0}, {930, 960, "6", -100, 0}}));
    for (const PrintCall& c : device.callsOf(Kind::CreateFont))
        EXPECT_EQ(c.font.escapement, 1800);
    EXPECT_EQ(device.paper(), PaperSize::A4);
    EXPECT_EQ(device.orientation(), PageOrientation::Landscape);
    expectFontsReleased();
}

TEST_F(FieldPrinterTest, FontSequenceFollowsTheTable)
{
    source.setText("Txt_Psd", "");
    ASSERT_EQ(run(PathDirection::Upright).status, PrintPathResult::Status::Printed);
    QList<int> heights;
    QList<int> weights;
    for (const PrintCall& c : device.callsOf(Kind::CreateFont)) {
        heights << c.font.height;
        weights << c.font.weight;
    }
    // 10, payee 12, back to 10, capitals 14 bold, 10, password 12 (made also
    // when the password is empty)
    EXPECT_EQ(heights, (QList<int>{-83, -100, -83, -117, -83, -100}));
    EXPECT_EQ(weights, (QList<int>{0, 0, 0, 700, 0, 0}));
    EXPECT_EQ(device.callsOf(Kind::DeleteObject).size(), 6);
    expectFontsReleased();
}

TEST_F(FieldPrinterTest, OptionsDecideWhichStepsRun)
{
    source.setOption("ChK_Counterfoil", false);
    source.setOption("Chk_Capital", false);
    source.setOption("Check_FK", true);
    source.setText("Lbl_Month", "壹拾壹");
    ASSERT_EQ(run(PathDirection::Upright).status, PrintPathResult::Status::Printed);
    const QList<Out> out = outputs();
    ASSERT_EQ(out.size(), 9);
    EXPECT_EQ(out[0], (Out{970, 240, "壹拾壹", -83, 0})) << "three characters print at the column";
    EXPECT_EQ(out[1], (Out{1752, 840, "￥", -83, 0})) << "sealed: the mark alone";
    EXPECT_EQ(out[2].drawn, QStringLiteral("货款"));
    QList<int> heights;
    for (const PrintCall& c : device.callsOf(Kind::CreateFont))
        heights << c.font.height;
    EXPECT_EQ(heights, (QList<int>{-83, -83, -100}));
}

TEST_F(FieldPrinterTest, ColumnsAreCheckedBeforeThePageIsOpened)
{
    source.clearNumber("收款人字体大小");
    source.clearNumber("小写间距");
    source.clearNumber("整体与上");
    const PrintPathResult result = run(PathDirection::Upright);
    EXPECT_EQ(result.status, PrintPathResult::Status::MissingValues);
    EXPECT_EQ(result.missingColumns,
              (QStringList{"整体与上", "收款人字体大小", "小写间距"}));
    EXPECT_TRUE(result.message().contains(QStringLiteral("小写间距")));
    EXPECT_TRUE(device.calls().isEmpty()) << "no page set-up, no page, no font";
}

TEST_F(FieldPrinterTest, OnlyColumnsThePrintUsesAreRequired)
{
    // Not read: the counterfoil (unticked), the boxes of an empty amount and
    // password, and a characters-per-line column (no value keeps one line).
    source.setOption("ChK_Counterfoil", false);
    source.setText("Txt_Money", "");
    source.setText("Txt_Psd", "   ");
    for (const char* column : {"附加信息与左", "收款人字体大小", "小写与左", "小写间距",
                               "密码与左", "密码间距", "大写每行字数"})
        source.clearNumber(column);
    EXPECT_TRUE(PrintPathMissingColumns(samplePath(PathDirection::Upright), source).isEmpty());
    ASSERT_EQ(run(PathDirection::Upright).status, PrintPathResult::Status::Printed);
    // the password's font is made even with no password
    source.clearNumber("密码字体大小");
    EXPECT_EQ(PrintPathMissingColumns(samplePath(PathDirection::Upright), source),
              QStringList{"密码字体大小"});
}

TEST_F(FieldPrinterTest, PrinterTypeOutsideThePathTouchesNothing)
{
    for (const QString& type : {QString(), QStringLiteral("喷墨打印机_纵向居中进纸"),
                                kLaser + QStringLiteral(" ")}) {
        EXPECT_EQ(run(PathDirection::Upright, type).status, PrintPathResult::Status::NotServed);
        EXPECT_TRUE(run(PathDirection::Upright, type).message().isEmpty());
    }
    EXPECT_TRUE(device.calls().isEmpty());
}

TEST_F(FieldPrinterTest, FailureAfterThePageIsOpenedAbandonsTheJob)
{
    device.failCall(Kind::TextOut, 3);
    const PrintPathResult result = run(PathDirection::Upright);
    EXPECT_EQ(result.status, PrintPathResult::Status::Failed);
    EXPECT_FALSE(result.message().isEmpty());
    EXPECT_TRUE(device.aborted());
    EXPECT_TRUE(device.callsOf(Kind::EndDocument).isEmpty());
    EXPECT_EQ(device.textOuts().size(), 3) << "nothing is drawn after the failure";
    expectFontsReleased();
}

TEST_F(FieldPrinterTest, FailuresOfBeginAndEndAreReported)
{
    device.failCall(Kind::BeginPage);
    EXPECT_EQ(run(PathDirection::Upright).status, PrintPathResult::Status::Failed);
    EXPECT_TRUE(device.textOuts().isEmpty());
    EXPECT_TRUE(device.callsOf(Kind::CreateFont).isEmpty());

    RecordingPrintDevice second;
    second.failCall(Kind::EndDocument);
    const PrintPathResult result =
        RunPrintPath(samplePath(PathDirection::Upright), kLaser, source, second);
    EXPECT_EQ(result.status, PrintPathResult::Status::Failed);
    EXPECT_FALSE(second.ended());
}

TEST_F(FieldPrinterTest, PlacementAndWholeOffsetAreSummedBeforeRounding)
{
    source.setNumber("整体与左", 0.125);
    source.setNumber("用途与左", 0.125);
    source.setNumber("整体与上", 0.125);
    source.setNumber("用途与上", 0.25);
    device.setDpi(600, 300);
    ASSERT_EQ(run(PathDirection::Upright).status, PrintPathResult::Status::Printed);
    for (const PrintCall& c : device.textOuts()) {
        if (c.text.startsWith(QStringLiteral("货款"))) {
            EXPECT_EQ(c.x, 5);  // 0.25 x 20, not 2 + 2
            EXPECT_EQ(c.y, 4);  // 0.375 x 10 = 3.75
            return;
        }
    }
    FAIL() << "purpose not printed";
}

// The dry pass before a print measures every text the steps would draw on
// the page set up now and names the first field, in print order, whose cell
// crosses the edge of the printable area; it draws nothing and logs nothing.
TEST_F(FieldPrinterTest, TheSheetEdgeCheckNamesTheFirstFieldOffThePage)
{
    device.setPaper(PaperSize::A4);
    device.setOrientation(PageOrientation::Landscape); // 7016 x 4961 at 600 dpi
    device.clear();
    const PrintPath upright = samplePath(PathDirection::Upright);
    EXPECT_EQ(PrintPathFieldOffTheSheet(upright, source, device), QString());

    // "货款" (166 x 83 pixels on the recording device, its blanks not
    // counted) ending on the right edge, then one pixel past it.
    source.setNumber("用途与左", 1.5 + 342.5);
    EXPECT_EQ(PrintPathFieldOffTheSheet(upright, source, device), QString());
    source.setNumber("用途与左", 1.5 + 342.55);
    EXPECT_EQ(PrintPathFieldOffTheSheet(upright, source, device), QStringLiteral("用途"));
    // An earlier field off the sheet is named first.
    source.setNumber("收款人与左", 1.5 - 0.05);
    EXPECT_EQ(PrintPathFieldOffTheSheet(upright, source, device), QStringLiteral("收款人"));
    // Turned, the payee's 12 characters run left of its anchor, 21.5 units
    // from the left edge, and off the sheet.
    source.setNumber("收款人与左", 20);
    source.setNumber("用途与左", 15);
    EXPECT_EQ(PrintPathFieldOffTheSheet(upright, source, device), QString());
    EXPECT_EQ(PrintPathFieldOffTheSheet(samplePath(PathDirection::Inverted), source, device),
              QStringLiteral("收款人"));

    EXPECT_TRUE(device.calls().isEmpty());
    EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
}

// The check before the question measures each one-line text against the
// whole width of the page, wherever it stands: 84 characters of the purpose
// (6972 pixels in 10 points on the recording device) fit the 7016 of A4
// landscape at another position, 85 fit nowhere. A two-line field's lines
// are its count check's business, not this one's.
TEST_F(FieldPrinterTest, TheWidthCheckNamesTheFirstOneLineTextWiderThanThePage)
{
    device.setPaper(PaperSize::A4);
    device.setOrientation(PageOrientation::Landscape);
    device.clear();
    const PrintPath upright = samplePath(PathDirection::Upright);
    source.setText("Lbl_Purpose", QString(84, QChar(0x7532)));
    EXPECT_EQ(PrintPathFieldOffTheSheet(upright, source, device), QStringLiteral("用途"));
    EXPECT_EQ(PrintPathFieldWiderThanThePage(upright, source, device), QString());
    source.setText("Lbl_Purpose", QString(85, QChar(0x7532)));
    EXPECT_EQ(PrintPathFieldWiderThanThePage(upright, source, device), QStringLiteral("用途"));
    EXPECT_EQ(PrintPathFieldWiderThanThePage(samplePath(PathDirection::Inverted), source, device),
              QStringLiteral("用途"));

    source.setText("Lbl_Purpose", QStringLiteral("货款"));
    source.setNumber("收款人每行字数", 100);
    source.setText("Txt_Payee", QString(100, QChar(0x7532)));
    EXPECT_EQ(PrintPathFieldWiderThanThePage(upright, source, device), QString());
    EXPECT_TRUE(device.calls().isEmpty());
}

// The steps the other forms add: a second line whose step is a factor times a
// column, a shift while an option is ticked, a fixed mark, a mark shift of
// its own for two decimals, and boxes over a text's characters without a mark.
PrintPath knobPath(PathDirection direction)
{
    PrintPath path;
    path.name = QStringLiteral("knobs");
    path.direction = direction;
    path.wholeLeftColumn = QStringLiteral("整体与左");
    path.wholeTopColumn = QStringLiteral("整体与上");
    path.pages = {{kDotMatrix, PaperSize::A4, PageOrientation::Portrait}};
    path.steps = {
        PrintStep::font(10),
        PrintStep::twoLines("银行", "Txt_Bank", "银行每行字数", "银行与左", "银行与上", 0, 28, 41)
            .lineStepFrom("银行字体大小", 0.42).shiftWhen("Variant", 70),
        PrintStep::fixed("加急", QStringLiteral("√ "), "加急与左", "加急与上", 2),
        PrintStep::digitBoxes("小写", "Txt_Money", "小写与左", "小写与上", "小写间距", 0.6, QString())
            .markShiftWithTwoDecimals(0.9).shiftWhen("Variant", 70),
        PrintStep::characterDigitBoxes("号码", "Cmb_ID", "号码与左", "号码与上", "号码间距"),
    };
    return path;
}

class FieldPrinterKnobTest : public FieldPrinterTest {
protected:
    void SetUp() override
    {
        const QList<std::pair<const char*, double>> numbers{
            {"整体与左", 0}, {"整体与上", 0}, {"银行与左", 100}, {"银行与上", 30}, {"银行字体大小", 10},
            {"银行每行字数", 4}, {"加急与左", 10}, {"加急与上", 5}, {"小写与左", 200}, {"小写与上", 40},
            {"小写间距", 5}, {"号码与左", 171}, {"号码与上", 74.8}, {"号码间距", 4.03}};
        for (const auto& [column, value] : numbers)
            source.setNumber(QString::fromUtf8(column), value);
        source.setText("Txt_Bank", "中国工商银行");
        source.setText("Txt_Money", "5.25");
        source.setText("Cmb_ID", " 1 中3 ");
    }
    PrintPathResult runKnobs(PathDirection direction = PathDirection::Upright)
    {
        return RunPrintPath(knobPath(direction), kDotMatrix, source, device);
    }
};

TEST_F(FieldPrinterKnobTest, OtherFormsStepsPrintWhereTheirRulesSay)
{
    ASSERT_EQ(runKnobs().status, PrintPathResult::Status::Printed);
    const QList<PrintCall> out = device.textOuts();
    ASSERT_EQ(out.size(), 2 + 1 + 4 + 4); // two lines, the mark, 3 digits and ￥, 4 characters
    // line 2 is 0.42 x 10 = 4.2 lower
    EXPECT_EQ((Out{out[0].x, out[0].y, out[0].drawnText, -83, 0}), (Out{2000, 600, "中国工商", -83, 0}));
    EXPECT_EQ((Out{out[1].x, out[1].y, out[1].drawnText, -83, 0}), (Out{2000, 684, "银行", -83, 0}));
    // the fixed mark with its own byte count
    EXPECT_EQ(out[2].byteCount, 2);
    EXPECT_EQ(out[2].drawnText, QStringLiteral("√"));
    EXPECT_EQ(out[2].x, 200);
    // two decimals: the mark 0.9 beyond one spacing past the first digit
    EXPECT_EQ(out[3].x, 4000);
    EXPECT_EQ(out[6].drawnText, QStringLiteral("￥"));
    EXPECT_EQ(out[6].x, 4000 - 3 * 100 - 18);
    // the number: last character at the anchor, earlier ones 4.03 apart,
    // inner blanks kept, a Chinese character whole, no mark
    QStringList number;
    for (int i = 7; i < out.size(); ++i)
        number << out[i].drawnText;
    EXPECT_EQ(number, (QStringList{"3", "中", " ", "1"}));
    EXPECT_EQ(out[7].x, 3420);
    EXPECT_EQ(out[10].x, 3420 - 242); // 3 x 80.6 = 241.8
}

TEST_F(FieldPrinterKnobTest, TheShiftAppliesOnlyWhileItsOptionIsTicked)
{
    source.setOption("Variant", true);
    source.setText("Txt_Money", "5.2");
    ASSERT_EQ(runKnobs().status, PrintPathResult::Status::Printed);
    const QList<PrintCall> out = device.textOuts();
    EXPECT_EQ(out[0].x, 2000 - 1400); // 70 units at 600 dots per inch
    EXPECT_EQ(out[2].x, 200);         // the fixed mark carries no shift
    EXPECT_EQ(out[3].x, 4000 - 1400);
    // one decimal: the mark's own shift, 0.6
    EXPECT_EQ(out[6].drawnText, QStringLiteral("￥"));
    EXPECT_EQ(out[6].x, 4000 - 1400 - 3 * 100 - 12);
}

TEST_F(FieldPrinterKnobTest, ALineStepColumnIsRequired)
{
    source.clearNumber("银行字体大小");
    EXPECT_EQ(PrintPathMissingColumns(knobPath(PathDirection::Upright), source), QStringList{"银行字体大小"});
    EXPECT_EQ(runKnobs().status, PrintPathResult::Status::MissingValues);
}

} // namespace
