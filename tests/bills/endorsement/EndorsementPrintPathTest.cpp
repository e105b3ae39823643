// The endorsement's two print paths on the recording device: every field of a
// filled endorsement at 600, 300 and 150 dots per inch, worked positions,
// the whole offset, the authority's two lines, the number's boxes, byte
// counts, the date switches, fonts and the page set-up per type.
#include "bills/endorsement/EndorsementFactoryLayout.h"
#include "bills/endorsement/EndorsementPrintPaths.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/QtPrinters.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = PrintCall::Kind;
namespace S = EndorsementSourceNames;
namespace O = EndorsementOptionNames;

// The printer type each direction's tests run with; the page test further down checks that the
// dot-matrix types map to the upright path and the laser types to the inverted one.
const QString kUprightType = QStringLiteral("针式打印机_横向靠左进纸");
const QString kInvertedType = QStringLiteral("激光打印机_纵向居中进纸");
const QString kAuthority14 = QStringLiteral("北京市公安局朝阳分局八里庄所");
const QString kNumber18 = QStringLiteral("110105198807126518");
const QString kLetters25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

// Picks the path object by direction; the page test compares these addresses with what
// EndorsementPrintPathFor returns, so both must be the same singletons.
const PrintPath& PathOf(PathDirection d)
{
    return d == PathDirection::Upright ? Endorsement::UprightPrintPath() : Endorsement::InvertedPrintPath();
}
const QString& TypeOf(PathDirection d) { return d == PathDirection::Upright ? kUprightType : kInvertedType; }

// The factory layout of a type (its position in AllPrinterFeedTypes()).
MapFieldSource Layout(int type)
{
    // Every factory column gets a number here and no text, so a test that needs a missing column
    // removes it from this source with clearNumber.
    MapFieldSource s;
    for (const EndorsementFactoryRow& row : EndorsementFactoryRows())
        s.setNumber(row.column, row.values.at(type));
    return s;
}

// An endorsement with every kind of text, both dates ticked, on the layout
// of the path's type; optionally a whole offset of 2 down and 1.5 left.
MapFieldSource Filled(PathDirection d, bool offset)
{
    // Factory index 0 for the upright path and 2 for the inverted one; Expected uses the same
    // indices, so the two stay in step.
    MapFieldSource s = Layout(d == PathDirection::Upright ? 0 : 2);
    if (offset) {
        s.setNumber("整体与上", 2);
        s.setNumber("整体与左", -1.5);
    }
    // The authority at 12 points makes its font differ from the 10 of the rest, so the second of
    // the three fonts made can be told apart.
    s.setNumber("发证机关字体大小", 12);
    // In order: endorsee, ID, remarks 1 to 3, year, month, day; Expected lists the outputs in that
    // order. The empty third remark still yields an output with zero bytes.
    const QString texts[] = {"北京华联", kNumber18, kLetters25, "委托收款", "", "2024", "十二", "4"};
    for (int i = 0; i < 8; ++i)
        s.setText(S::LeftBlock.at(i), texts[i]);
    // The right ID and the right remarks 2 and 3 are empty; each still gets an output of its own
    // with zero bytes.
    const QString right[] = {"张三", "", "转让", "", "", "2024", "03", "05"};
    for (int i = 0; i < 8; ++i)
        s.setText(S::RightBlock.at(i), right[i]);
    s.setText(S::DocumentName, "身份证");
    s.setText(S::Authority, kAuthority14);
    s.setText(S::DocumentNumber, kNumber18);
    s.setOption(O::LeftDate, true);
    s.setOption(O::RightDate, true);
    return s;
}

// LOGFONT heights: -20 × points ÷ twips per pixel, halves to even.
int Height(double points, int dpi)
{
    // For example, 10 points at 600 dpi is 2.4 twips a pixel, so −200 ÷ 2.4 = −83.33 gives −83; at
    // 150 dpi, −200 ÷ 9.6 = −20.83 gives −21.
    return int(std::nearbyint(-20.0 * points / (1440.0 / dpi)));
}

// Units of 1/30 inch to device pixels: at 600 dpi a unit is 20 pixels, so the factory endorsee at
// 30 units lands on x 600.
int Device(double units, int dpi) { return int(std::nearbyint(units * (dpi / 30.0))); }

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// One text output: position in 1/30 inch, the text before its blanks, the
// blanks, the byte count and what it lets through.
struct Out {
    // p is the horizontal position, compared with the output's x; q is the vertical one, compared
    // with its y.
    double p;
    double q;
    QString text;
    int blanks;
    // The bytes the output passes; for the left ID, 36 bytes let through the 18 digits and 18 of
    // the 20 blanks, while "北京华联" passes its 8 bytes and none of its blanks.
    int bytes;
    double points;
    QString drawn = QString(); // null: the whole text
};

// The expected outputs of Filled(d, true): column ± whole offset, line 2
// 0.42 × 10 further along the path, the number's boxes from the anchor
// against the reading direction.
QList<Out> Expected(PathDirection d)
{
    const bool up = d == PathDirection::Upright;
    const int type = up ? 0 : 2;
    const double sign = up ? 1 : -1;
    // Looks a column up in the factory rows. A name not found records a failure and returns 0, so
    // the rest of the list is still checked.
    auto col = [type](const char* column) {
        for (const EndorsementFactoryRow& row : EndorsementFactoryRows())
            if (row.column == QString::fromUtf8(column))
                return row.values.at(type);
        ADD_FAILURE() << column;
        return 0.0;
    };
    // Upright, the −1.5 offset moves a field 1.5 units left; inverted, it moves it 1.5 units
    // right.
    auto p = [&](const char* column) { return col(column) + sign * -1.5; };
    auto q = [&](const char* column) { return col(column) + sign * 2; };

    // Nineteen field outputs, followed by one output for each character of the number: 37 in all
    // for kNumber18.
    QList<Out> out = {
        {p("左被背书人与左"), q("左被背书人与上"), "北京华联", 20, 8, 10},
        {p("左身份证与左"), q("左身份证与上"), kNumber18, 20, 36, 10, kNumber18 + Blanks(18)},
        {p("左备注1与左"), q("左备注1与上"), kLetters25, 20, 45, 10, kLetters25 + Blanks(20)},
        {p("左备注2与左"), q("左备注2与上"), "委托收款", 20, 8, 10},
        {p("左备注3与左"), q("左备注3与上"), "", 20, 0, 10},
        {p("左年与左"), q("左日期与上"), "2024", 10, 4, 10},
        // a Chinese month prints whole
        {p("左月与左"), q("左日期与上"), "十二", 10, 4, 10},
        {p("左日与左"), q("左日期与上"), "4", 10, 1, 10},
        {p("右被背书人与左"), q("右被背书人与上"), "张三", 20, 4, 10},
        {p("右身份证与左"), q("右身份证与上"), "", 20, 0, 10},
        {p("右备注1与左"), q("右备注1与上"), "转让", 20, 4, 10},
        {p("右备注2与左"), q("右备注2与上"), "", 20, 0, 10},
        {p("右备注3与左"), q("右备注3与上"), "", 20, 0, 10},
        {p("右年与左"), q("右日期与上"), "2024", 10, 4, 10},
        {p("右月与左"), q("右日期与上"), "03", 10, 2, 10},
        {p("右日与左"), q("右日期与上"), "05", 10, 2, 10},
        {p("证件名称与左"), q("证件名称与上"), "身份证", 20, 6, 10},
        {p("发证机关与左"), q("发证机关与上"), kAuthority14.left(10), 28, 20, 12},
        {p("发证机关与左"), q("发证机关与上") + sign * 4.2, kAuthority14.mid(10), 41, 8, 12},
    };
    const qsizetype n = kNumber18.size();
    // For i = 1 this is the "8" at the anchor; for i = 18 it is the "1", 17 × 4.03 = 68.51 units
    // away. Each box has no blanks and one byte.
    for (qsizetype i = 1; i <= n; ++i)
        out.append({p("证件号码与左") - sign * double(i - 1) * 4.03, q("证件号码与上"), kNumber18.mid(n - i, 1), 0,
                    1, 10});
    return out;
}

struct PathCase {
    PathDirection direction;
    int dpi;
};

// Lets gtest name each parameter, for example as "upright@600", in failure messages.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << (c.direction == PathDirection::Upright ? "upright" : "inverted") << "@" << c.dpi;
}

class EndorsementPrintWhole : public ::testing::TestWithParam<PathCase> {};

TEST_P(EndorsementPrintWhole, EveryFieldStandsWhereItsColumnsAndTheWholeOffsetPutIt)
{
    const PathCase c = GetParam();
    // The device's resolution sets how units become pixels, so each case checks the same layout at
    // a different scale.
    RecordingPrintDevice device(c.dpi, c.dpi);
    const PrintPathResult result = RunPrintPath(PathOf(c.direction), TypeOf(c.direction), Filled(c.direction, true),
                                                device);
    ASSERT_EQ(result.status, PrintPathResult::Status::Printed) << result.message().toStdString();

    const QList<Out> expected = Expected(c.direction);
    const QList<PrintCall> outs = device.textOuts();
    ASSERT_EQ(outs.size(), expected.size());
    // Inverted text is drawn with an escapement of 1800 tenths of a degree, turned half round;
    // upright text has none.
    const int escapement = c.direction == PathDirection::Upright ? 0 : 1800;
    for (qsizetype i = 0; i < outs.size(); ++i) {
        const Out& e = expected[i];
        const PrintCall& o = outs[i];
        SCOPED_TRACE(::testing::Message() << "output " << i << " '" << e.text.toStdString() << "'");
        // Both positions go through Device, so rounding happens once, after the offset has been
        // added.
        EXPECT_EQ(o.x, Device(e.p, c.dpi));
        EXPECT_EQ(o.y, Device(e.q, c.dpi));
        EXPECT_EQ(o.text, e.text + Blanks(e.blanks));
        EXPECT_EQ(o.byteCount, e.bytes);
        EXPECT_EQ(o.drawnText, e.drawn.isNull() ? e.text : e.drawn);
        EXPECT_EQ(o.font.height, Height(e.points, c.dpi));
        EXPECT_EQ(o.font.weight, 0);
        EXPECT_EQ(o.font.escapement, escapement);
        EXPECT_EQ(o.font.face, QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(o.font.charset, 134);
    }
    // Three fonts made (10, the authority's size, 10), all released; the
    // device's own font is back and the page ended.
    QList<int> heights;
    for (const PrintCall& f : device.callsOf(Kind::CreateFont))
        heights << f.font.height;
    EXPECT_EQ(heights, (QList<int>{Height(10, c.dpi), Height(12, c.dpi), Height(10, c.dpi)}));
    EXPECT_TRUE(device.liveFonts().isEmpty());
    EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    EXPECT_EQ(device.calls().last().kind, Kind::EndDocument);
    EXPECT_FALSE(device.aborted());
}

INSTANTIATE_TEST_SUITE_P(Resolutions, EndorsementPrintWhole,
                         ::testing::Values(PathCase{PathDirection::Upright, 600},
                                           PathCase{PathDirection::Upright, 300},
                                           PathCase{PathDirection::Upright, 150},
                                           PathCase{PathDirection::Inverted, 600},
                                           PathCase{PathDirection::Inverted, 300},
                                           PathCase{PathDirection::Inverted, 150}));

// The factory layouts without a whole offset at 600 dots per inch, worked by
// hand: 20 device pixels a unit.
TEST(EndorsementPrintWorked, TheFactoryPositionsAt600Dpi)
{
    struct Row {
        PathDirection direction;
        QPoint endorsee;            // 左被背书人
        std::vector<int> dateX;     // 左年, 左月, 左日
        int dateY;
        QPoint line1, line2;        // 发证机关
        QPoint lastDigit;           // the number's last character, printed first
        int firstDigitX;            // the number's first character, printed last
    };
    const Row rows[] = {
        // 171 − 17 × 4.03 = 102.49 → 2049.8 → 2050
        {PathDirection::Upright, {600, 300}, {1226, 1444, 1594}, 1300, {3000, 1326}, {3000, 1410}, {3420, 1496}, 2050},
        // 168.3 + 17 × 4.03 = 236.81 → 4736.2 → 4736; line 2 4.2 higher
        {PathDirection::Inverted, {6166, 2920}, {5594, 5344, 5194}, 1920, {3766, 1960}, {3766, 1876}, {3366, 1784},
         4736},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.direction == PathDirection::Upright ? "upright" : "inverted");
        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(RunPrintPath(PathOf(r.direction), TypeOf(r.direction), Filled(r.direction, false), device).status,
                  PrintPathResult::Status::Printed);
        const QList<PrintCall> outs = device.textOuts();
        // Nineteen fields plus the eighteen characters of kNumber18; the indices below depend on
        // that order.
        ASSERT_EQ(outs.size(), 19 + 18);
        EXPECT_EQ(QPoint(outs[0].x, outs[0].y), r.endorsee);
        // Outputs 5 to 7 are the left year, month and day, which share one height. Inverted, their
        // x falls from year to day, mirroring the upright order.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(outs[5 + i].x, r.dateX[i]);
            EXPECT_EQ(outs[5 + i].y, r.dateY);
        }
        EXPECT_EQ(QPoint(outs[17].x, outs[17].y), r.line1);
        EXPECT_EQ(QPoint(outs[18].x, outs[18].y), r.line2);
        // Output 19 is the first box printed, and it holds the number's last character.
        EXPECT_EQ(outs[19].drawnText, QStringLiteral("8"));
        EXPECT_EQ(QPoint(outs[19].x, outs[19].y), r.lastDigit);
        EXPECT_EQ(outs.last().drawnText, QStringLiteral("1"));
        EXPECT_EQ(outs.last().x, r.firstDigitX);
        EXPECT_EQ(outs.last().y, r.lastDigit.y());
    }
}

// The offset's sign: added upright, subtracted inverted; a product ending in
// exactly .5 goes to the even neighbour.
TEST(EndorsementPrintWorked, TheWholeOffsetAndHalvesToEven)
{
    struct Row {
        PathDirection direction;
        double column, whole; // 证件名称与左 and 整体与左
        int dpi;
        int x;
    };
    const Row rows[] = {
        {PathDirection::Inverted, 100, 10, 600, 1800},  // (100 − 10) × 20
        {PathDirection::Upright, 100, 10, 600, 2200},   // (100 + 10) × 20
        {PathDirection::Upright, 0.125, 0, 600, 2},     // 2.5 → 2
        {PathDirection::Upright, 0.375, 0, 600, 8},     // 7.5 → 8
        {PathDirection::Upright, 10.1, 0, 150, 50},     // 50.5 → 50
        {PathDirection::Inverted, -3, 2, 300, -50},     // negative positions pass as they are
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.column << " " << r.whole << " @" << r.dpi);
        // Without the fill's offset, only the two numbers set here move the document name's x,
        // which is (column ± whole) × dpi ÷ 30.
        MapFieldSource source = Filled(r.direction, false);
        source.setNumber("证件名称与左", r.column);
        source.setNumber("整体与左", r.whole);
        RecordingPrintDevice device(r.dpi, r.dpi);
        ASSERT_EQ(RunPrintPath(PathOf(r.direction), TypeOf(r.direction), source, device).status,
                  PrintPathResult::Status::Printed);
        // Output 16 is the document name; checking its text makes sure the index still points at
        // it.
        EXPECT_EQ(device.textOuts().at(16).drawnText, QStringLiteral("身份证"));
        EXPECT_EQ(device.textOuts().at(16).x, r.x);
    }
}

// ------------------------------------------------------------- the switches

QStringList Drawn(const RecordingPrintDevice& device)
{
    // Trimming lets a field's padding blanks compare equal to its bare text.
    QStringList out;
    for (const PrintCall& o : device.textOuts())
        out << o.drawnText.trimmed();
    return out;
}

TEST(EndorsementPrintSwitches, EachDateFollowsItsOwnSwitch)
{
    struct Row { bool left, right; int outputs; bool leftMonth; bool rightMonth; };
    // Each ticked date adds three outputs (year, month, day): 31 with no date, 34 with one, 37
    // with both.
    const Row rows[] = {{true, true, 37, true, true}, {false, true, 34, false, true},
                        {true, false, 34, true, false}, {false, false, 31, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.left << r.right);
        for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
            MapFieldSource source = Filled(d, false);
            source.setOption(O::LeftDate, r.left);
            source.setOption(O::RightDate, r.right);
            RecordingPrintDevice device(600, 600);
            ASSERT_EQ(RunPrintPath(PathOf(d), TypeOf(d), source, device).status, PrintPathResult::Status::Printed);
            const QStringList drawn = Drawn(device);
            // An unticked date is skipped outright rather than printed empty, since the count of
            // outputs drops.
            EXPECT_EQ(drawn.size(), r.outputs);
            EXPECT_EQ(drawn.contains(QStringLiteral("十二")), r.leftMonth);
            EXPECT_EQ(drawn.contains(QStringLiteral("03")), r.rightMonth);
            // The right block follows the left remarks at once.
            EXPECT_EQ(drawn.at(r.left ? 8 : 5), QStringLiteral("张三"));
        }
    }
}

// ---------------------------------------------------------------- the number

TEST(EndorsementPrintNumber, OneCharacterPerBoxInnerBlanksKept)
{
    struct Row {
        QString number;
        QStringList drawn; // in print order: the last character first
    };
    // Blanks around the number are trimmed, and blanks inside it each take a box. A number of
    // blanks only, or an empty one, prints no boxes.
    const Row rows[] = {
        {" 12 34 ", {"4", "3", " ", "2", "1"}},
        {"   ", {}},
        {"", {}},
        // a two-byte character prints whole in its box
        {"A字1", {"1", "字", "A"}},
        {QString(28, QLatin1Char('7')), QStringList(28, QStringLiteral("7"))},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number.toStdString());
        for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
            MapFieldSource source = Filled(d, false);
            source.setText(S::DocumentNumber, r.number);
            RecordingPrintDevice device(600, 600);
            ASSERT_EQ(RunPrintPath(PathOf(d), TypeOf(d), source, device).status, PrintPathResult::Status::Printed);
            // Everything after the nineteen field outputs is a number box.
            const QList<PrintCall> boxes = device.textOuts().mid(19);
            QStringList drawn;
            for (const PrintCall& o : boxes)
                drawn << o.drawnText;
            EXPECT_EQ(drawn, r.drawn);
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                // The factory column of the number at each type, as in the worked positions above.
                // Upright, the boxes step leftwards from it; inverted, they step rightwards.
                const double anchor = d == PathDirection::Upright ? 171 : 168.3;
                const double sign = d == PathDirection::Upright ? -1 : 1;
                EXPECT_EQ(boxes[i].x, Device(anchor + sign * double(i) * 4.03, 600)) << i;
                // Each box passes exactly its one character, so "字" takes two bytes and every
                // other character one.
                EXPECT_EQ(boxes[i].byteCount, boxes[i].drawnText == QStringLiteral("字") ? 2 : 1);
            }
        }
    }
}

// ---------------------------------------------------------- the authority

TEST(EndorsementPrintAuthority, SplitAtTheCountWithAStepOf042PerCharacter)
{
    struct Row {
        QString text;
        // Optional only in type: every row sets it, and the value is read with no check.
        std::optional<double> perLine;
        QString line1, line2;
        double step; // in units
    };
    const Row rows[] = {
        {kAuthority14, 10, kAuthority14.left(10), kAuthority14.mid(10), 4.2},
        // the preview's own line break is not printed
        {kAuthority14.left(10) + "\r\n" + kAuthority14.mid(10), 10, kAuthority14.left(10), kAuthority14.mid(10), 4.2},
        {kAuthority14, 20, kAuthority14, "", 8.4},
        {"北京市公安局", 10, "北京市公安局", "", 4.2},
        {kAuthority14, 0, "", kAuthority14, 0},
        // a fractional count is rounded once, halves to even
        {kAuthority14, 10.5, kAuthority14.left(10), kAuthority14.mid(10), 4.41},
        {"", 10, "", "", 4.2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.text.toStdString() << " / " << r.perLine.value_or(-1));
        for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
            MapFieldSource source = Filled(d, false);
            source.setText(S::Authority, r.text);
            source.setNumber("发证机关每行字数", *r.perLine);
            RecordingPrintDevice device(600, 600);
            ASSERT_EQ(RunPrintPath(PathOf(d), TypeOf(d), source, device).status, PrintPathResult::Status::Printed);
            // textOuts() gives a list of its own: keep it while its calls are read.
            const QList<PrintCall> outs = device.textOuts();
            ASSERT_GT(outs.size(), 18);
            const PrintCall& first = outs.at(17);
            const PrintCall& second = outs.at(18);
            EXPECT_EQ(first.drawnText, r.line1);
            EXPECT_EQ(second.drawnText, r.line2);
            EXPECT_EQ(first.text, r.line1 + Blanks(28));
            EXPECT_EQ(second.text, r.line2 + Blanks(41));
            // The factory top of the authority for each path: 66.3 × 20 = 1326 and 98 × 20 = 1960
            // pixels, as in the worked test.
            const double top = d == PathDirection::Upright ? 66.3 : 98;
            const double sign = d == PathDirection::Upright ? 1 : -1;
            EXPECT_EQ(first.y, Device(top, 600));
            EXPECT_EQ(second.y, Device(top + sign * r.step, 600));
            EXPECT_EQ(second.x, first.x);
        }
    }
}

// ----------------------------------------------------- page set-up per type

TEST(EndorsementPrintPage, EachPrinterTypeHasOnePathAndItsPage)
{
    struct Row { const char* type; PathDirection direction; PageOrientation orientation; };
    // Only the first dot-matrix type prints on a portrait page; every other type turns the A4
    // sheet to landscape.
    const Row rows[] = {
        {"针式打印机_横向靠左进纸", PathDirection::Upright, PageOrientation::Portrait},
        {"针式打印机_纵向靠左进纸", PathDirection::Upright, PageOrientation::Landscape},
        {"喷墨打印机_纵向居中进纸", PathDirection::Upright, PageOrientation::Landscape},
        {"喷墨打印机_纵向靠左进纸", PathDirection::Upright, PageOrientation::Landscape},
        {"喷墨打印机_纵向靠右进纸", PathDirection::Upright, PageOrientation::Landscape},
        {"激光打印机_纵向居中进纸", PathDirection::Inverted, PageOrientation::Landscape},
        {"激光打印机_纵向靠左进纸", PathDirection::Inverted, PageOrientation::Landscape},
        {"激光打印机_纵向靠右进纸", PathDirection::Inverted, PageOrientation::Landscape},
    };
    for (const Row& r : rows) {
        const QString type = QString::fromUtf8(r.type);
        SCOPED_TRACE(type.toStdString());
        // The lookup matches on the type's text, so each listed type has exactly one path.
        ASSERT_EQ(EndorsementPrintPathFor(type), &PathOf(r.direction));
        const PathDirection other =
            r.direction == PathDirection::Upright ? PathDirection::Inverted : PathDirection::Upright;
        // A path refuses a type that is not its own before it makes any device call.
        RecordingPrintDevice untouched(600, 600);
        EXPECT_EQ(RunPrintPath(PathOf(other), type, Filled(r.direction, false), untouched).status,
                  PrintPathResult::Status::NotServed);
        EXPECT_TRUE(untouched.calls().isEmpty());

        RecordingPrintDevice device(600, 600);
        ASSERT_EQ(RunPrintPath(PathOf(r.direction), type, Filled(r.direction, false), device).status,
                  PrintPathResult::Status::Printed);
        const QList<PrintCall>& calls = device.calls();
        // The page is set up in a fixed order: paper, orientation, begin page, then the first
        // font, whose escapement already shows the path's direction.
        ASSERT_GE(calls.size(), 4);
        EXPECT_EQ(calls[0].kind, Kind::SetPaper);
        EXPECT_EQ(calls[0].paper, PaperSize::A4);
        EXPECT_EQ(calls[1].kind, Kind::SetOrientation);
        EXPECT_EQ(calls[1].orientation, r.orientation);
        EXPECT_EQ(calls[2].kind, Kind::BeginPage);
        EXPECT_EQ(calls[3].kind, Kind::CreateFont);
        EXPECT_EQ(calls[3].font.escapement, r.direction == PathDirection::Upright ? 0 : 1800);
    }
    // The type has to match exactly: no type, a printer name without its feed, or a trailing blank
    // finds no path.
    for (const QString& type : {QString(), QStringLiteral("激光打印机"), QStringLiteral("针式打印机_横向靠左进纸 ")})
        EXPECT_EQ(EndorsementPrintPathFor(type), nullptr) << type.toStdString();
}

// ---------------------------------------------------------- missing columns

TEST(EndorsementPrintColumns, AColumnWithoutANumberOpensNoPage)
{
    struct Row { const char* column; const char* number; bool leftDate; bool needed; };
    // A column is needed only when something printed uses it: the number's spacing only when there
    // are boxes, and the left date's top only when the left date is ticked.
    const Row rows[] = {
        {"右备注3与左", "1", true, true},
        {"整体与上", "1", true, true},
        {"发证机关字体大小", "1", true, true},
        {"发证机关每行字数", "1", true, true}, // it also sets line 2's step
        {"证件号码间距", "12", true, true},
        {"证件号码间距", "", true, false},   // no number, no boxes
        {"左日期与上", "1", true, true},
        {"左日期与上", "1", false, false},   // the left date is not printed
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.column << " '" << r.number << "' " << r.leftDate);
        for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
            MapFieldSource source = Filled(d, false);
            // Every other column keeps its factory number, so the one cleared here should be the
            // only column reported.
            source.clearNumber(QString::fromUtf8(r.column));
            source.setText(S::DocumentNumber, QString::fromUtf8(r.number));
            source.setOption(O::LeftDate, r.leftDate);
            RecordingPrintDevice device(600, 600);
            const PrintPathResult result = RunPrintPath(PathOf(d), TypeOf(d), source, device);
            // All columns are checked before the page opens, so a missing one leaves the device
            // without a single call.
            if (r.needed) {
                EXPECT_EQ(result.status, PrintPathResult::Status::MissingValues);
                EXPECT_EQ(result.missingColumns, QStringList{QString::fromUtf8(r.column)});
                EXPECT_TRUE(device.calls().isEmpty());
            } else {
                EXPECT_EQ(result.status, PrintPathResult::Status::Printed);
            }
        }
    }
}

TEST(EndorsementPrintColumns, AFailureOnThePageAbandonsTheJob)
{
    for (PathDirection d : {PathDirection::Upright, PathDirection::Inverted}) {
        RecordingPrintDevice device(600, 600);
        device.failCall(Kind::TextOut, 19); // the authority's second line
        const PrintPathResult result = RunPrintPath(PathOf(d), TypeOf(d), Filled(d, false), device);
        // A failed output abandons the job instead of ending it, and still releases every font it
        // made and selects the device's own font again.
        EXPECT_EQ(result.status, PrintPathResult::Status::Failed);
        EXPECT_TRUE(device.aborted());
        EXPECT_TRUE(device.callsOf(Kind::EndDocument).isEmpty());
        EXPECT_TRUE(device.liveFonts().isEmpty());
        EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    }
}

} // namespace
