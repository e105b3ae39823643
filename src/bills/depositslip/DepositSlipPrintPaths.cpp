/*
 * Builds two print paths, upright and inverted, from the same step lists and differing only in
 * their PathValues and page setups. SlipSteps starts with a 10-point font. It then adds the left
 * copy's steps, each gated on VariantTwo, and the right copy's steps, each shifted while
 * VariantOneShift holds when the path has a right shift. Each path is a function-local static
 * built on first use. DepositSlipPrintPathFor picks the path whose pages list the printer type.
 */
#include "bills/depositslip/DepositSlipPrintPaths.h"

namespace {

namespace S = DepositSlipSourceNames;
namespace O = DepositSlipOptionNames;
using R = ByteCountRule;

// What differs between the two paths beyond the direction.
struct PathValues {
    PathDirection direction;
    double rightShift;        // the right copy's shift while VariantOneShift is ticked
    double leftMarkShift;     // the left copy's "￥" beyond one spacing
    // Only the upright path sets this; when present it is passed to markShiftWithTwoDecimals on
    // the left amount.
    std::optional<double> leftMarkShiftTwoDecimals;
    int remitterNameBlanks;   // first lines of the right copy's names and banks
    int remitterBankBlanks;
    int takerNameBlanks;
    int takerBankBlanks;
    int leftRemitterAccountBlanks, leftTakerAccountBlanks, leftNumberBlanks;
    int remitterAccountBlanks, takerAccountBlanks, numberBlanks;
};

// lineStepFrom scales the line step from the field's 字体大小 column by this factor.
constexpr double kLineStepPerPoint = 0.42;
constexpr int kDateBlanks = 14;
constexpr int kFirstLineBlanks = 20;
constexpr int kSecondLineBlanks = 33;
constexpr int kPlainBlanks = 20;
constexpr double kMarkShift = 0.9;

// A printed field's placement columns: its name followed by 与左 and 与上.
QString L(const QString& field) { return field + QStringLiteral("与左"); }
QString T(const QString& field) { return field + QStringLiteral("与上"); }

// A field of several words of one font size: its font, then both lines.
QList<PrintStep> TwoLineField(const QString& field, const QString& source, int blanks1, int blanks2,
                              bool bold = false)
{
    const QString size = field + QStringLiteral("字体大小");
    return {
        PrintStep::fontFrom(size, bold),
        PrintStep::twoLines(field, source, field + QStringLiteral("每行字数"), L(field), T(field), 0, blanks1, blanks2)
            .lineStepFrom(size, kLineStepPerPoint),
    };
}

QList<PrintStep> DateFields(const QString& copy, const QString& year, const QString& month, const QString& day)
{
    const QString top = copy + QStringLiteral("日期与上");
    return {
        PrintStep::text(copy + "年", year, L(copy + "年"), top, kDateBlanks, R::TwiceChars),
        PrintStep::text(copy + "月", month, L(copy + "月"), top, kDateBlanks, R::TwiceChars),
        PrintStep::text(copy + "日", day, L(copy + "日"), top, kDateBlanks, R::TwiceChars),
    };
}

PrintStep Text(const QString& field, const QString& source, int blanks, R rule)
{
    return PrintStep::text(field, source, L(field), T(field), blanks, rule);
}

PrintStep Amount(const QString& field, double markShift)
{
    // Both copies' amounts read the same S::MoneyText source and differ only in their columns and
    // mark shift.
    return PrintStep::digitBoxes(field, S::MoneyText, L(field), T(field), field + QStringLiteral("间距"), markShift,
                                 QString());
}

// Every step gets the conditions of its copy on top of its own.
void Append(QList<PrintStep>& steps, QList<PrintStep> more, const QStringList& conditions, double shift)
{
    for (PrintStep& s : more) {
        // The copy's conditions go in front of the step's own. For example, a left date step ends
        // with when = {VariantTwo, LeftDate}.
        s.when = conditions + s.when;
        // Font steps are never shifted, and a shift of 0 adds no shift condition at all.
        if (shift != 0 && s.kind != PrintStep::Kind::Font)
            s.shiftWhen(O::VariantOneShift, shift);
        steps << s;
    }
}

QList<PrintStep> LeftCopy(const PathValues& v)
{
    QList<PrintStep> steps = DateFields(QStringLiteral("左联"), S::LeftYear, S::LeftMonth, S::LeftDay);
    for (PrintStep& s : steps)
        s.onlyWhen({O::LeftDate});
    steps << TwoLineField("左联出票人全称", S::LeftRemitterName, kFirstLineBlanks, kSecondLineBlanks);
    // The font step resets to 10 points after the previous field's font from the template, before
    // the account prints.
    steps << PrintStep::font(10) << Text("左联出票人帐号", S::LeftRemitterAccount, v.leftRemitterAccountBlanks, R::Chars);
    steps << TwoLineField("左联出票人开户银行", S::LeftRemitterBank, kFirstLineBlanks, kSecondLineBlanks);
    PrintStep amount = Amount("左联人民币小写", v.leftMarkShift);
    if (v.leftMarkShiftTwoDecimals)
        amount.markShiftWithTwoDecimals(*v.leftMarkShiftTwoDecimals);
    steps << PrintStep::font(10) << amount;
    steps << TwoLineField("左联收款人全称", S::LeftTakerName, kFirstLineBlanks, kSecondLineBlanks);
    steps << PrintStep::font(10) << Text("左联收款人帐号", S::LeftTakerAccount, v.leftTakerAccountBlanks, R::TwiceChars);
    steps << TwoLineField("左联收款人开户银行", S::LeftTakerBank, kFirstLineBlanks, kSecondLineBlanks);
    // The bill kind's font is made also when the bill kind is not printed.
    steps << PrintStep::font(10) << Text("左联票据种类", S::LeftBillClass, kPlainBlanks, R::TwiceChars).onlyWhen({O::BillClass});
    steps << Text("左联票据张数", S::LeftSheets, kPlainBlanks, R::Chars);
    steps << Text("左联票据号码", S::LeftBillNumber, v.leftNumberBlanks, R::TwiceChars);
    return steps;
}

QList<PrintStep> RightCopy(const PathValues& v)
{
    QList<PrintStep> steps = DateFields(QStringLiteral("右联"), S::Year, S::Month, S::Day);
    for (PrintStep& s : steps)
        s.onlyWhen({O::Date});
    steps << TwoLineField("右联出票人全称", S::RemitterName, v.remitterNameBlanks, kSecondLineBlanks);
    steps << PrintStep::font(10) << Text("右联出票人帐号", S::RemitterAccount, v.remitterAccountBlanks, R::Chars);
    steps << TwoLineField("右联出票人开户银行", S::RemitterBank, v.remitterBankBlanks, kSecondLineBlanks);
    steps << TwoLineField("右联收款人全称", S::TakerName, v.takerNameBlanks, kSecondLineBlanks);
    steps << PrintStep::font(10) << Text("右联收款人帐号", S::TakerAccount, v.takerAccountBlanks, R::TwiceChars);
    steps << TwoLineField("右联收款人开户银行", S::TakerBank, v.takerBankBlanks, kSecondLineBlanks);
    steps << TwoLineField("右联人民币大写", S::MoneyWords, kFirstLineBlanks, kFirstLineBlanks, true);
    // The fields after the amount print in the amount's font.
    steps << PrintStep::font(10) << Amount("右联人民币小写", kMarkShift);
    steps << Text("右联票据种类", S::BillClass, kPlainBlanks, R::TwiceChars).onlyWhen({O::BillClass});
    steps << Text("右联票据张数", S::Sheets, kPlainBlanks, R::Chars);
    steps << Text("右联票据号码", S::BillNumber, v.numberBlanks, R::TwiceChars);
    steps << Text("右联备注", S::Remark, kPlainBlanks, R::TwiceChars);
    return steps;
}

QList<PrintStep> SlipSteps(const PathValues& v)
{
    QList<PrintStep> steps{PrintStep::font(10)};
    Append(steps, LeftCopy(v), {O::VariantTwo}, 0);
    Append(steps, RightCopy(v), {}, v.rightShift);
    return steps;
}

PrintPath MakePath(const QString& name, const PathValues& v, const QList<PageSetup>& pages)
{
    PrintPath path;
    path.name = name;
    path.direction = v.direction;
    path.wholeLeftColumn = QStringLiteral("整体与左");
    path.wholeTopColumn = QStringLiteral("整体与上");
    path.pages = pages;
    path.steps = SlipSteps(v);
    return path;
}

} // namespace

const PrintPath& DepositSlipUprightPath()
{
    // The upright path takes the laser types and 针式打印机_横向靠左进纸, which has two pages; the A3 one
    // carries the VariantTwo condition.
    static const PrintPath path = MakePath(
        QStringLiteral("UprightPrintPath"),
        PathValues{PathDirection::Upright, kVariantOneShift, 0.6, kMarkShift, 20, 20, 20, 20, 42, 39, 48, 48, 40, 47},
        // The dot-matrix type prints the right copy alone on A4 portrait; with
        // the left copy beside it the slip is wider than A4 and prints on A3
        // portrait (the same origin and axes, a wider sheet), as the cheque's
        // dot-matrix type does.
        {{QStringLiteral("针式打印机_横向靠左进纸"), PaperSize::A3, PageOrientation::Portrait, {O::VariantTwo}},
         {QStringLiteral("针式打印机_横向靠左进纸"), PaperSize::A4, PageOrientation::Portrait},
         {QStringLiteral("激光打印机_纵向居中进纸"), PaperSize::A4, PageOrientation::Landscape},
         {QStringLiteral("激光打印机_纵向靠左进纸"), PaperSize::A4, PageOrientation::Landscape},
         {QStringLiteral("激光打印机_纵向靠右进纸"), PaperSize::A4, PageOrientation::Landscape}});
    return path;
}

const PrintPath& DepositSlipInvertedPath()
{
    static const PrintPath path = MakePath(
        QStringLiteral("InvertedPrintPath"),
        PathValues{PathDirection::Inverted, 0, kMarkShift, std::nullopt, 25, 23, 25, 25, 20, 20, 33, 24, 25, 37},
        {{QStringLiteral("针式打印机_纵向靠左进纸"), PaperSize::A4, PageOrientation::Landscape},
         {QStringLiteral("喷墨打印机_纵向居中进纸"), PaperSize::A4, PageOrientation::Landscape},
         {QStringLiteral("喷墨打印机_纵向靠左进纸"), PaperSize::A4, PageOrientation::Landscape},
         {QStringLiteral("喷墨打印机_纵向靠右进纸"), PaperSize::A4, PageOrientation::Landscape}});
    return path;
}

const PrintPath* DepositSlipPrintPathFor(const QString& printerType)
{
    // The upright path is checked first. A printer type that neither path lists gives nullptr.
    for (const PrintPath* path : {&DepositSlipUprightPath(), &DepositSlipInvertedPath()})
        if (path->pageFor(printerType))
            return path;
    return nullptr;
}
