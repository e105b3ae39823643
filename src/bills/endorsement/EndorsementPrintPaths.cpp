/*
 * Builds the endorsement's two print paths from one shared step list. BlockSteps makes eight steps
 * for each block. EndorsementSteps adds the document name, the two-line authority and the boxed
 * number, setting the font before each group. MakePath wraps those steps with a name, a direction,
 * the whole-offset columns and the page setups. Each path is a function-local static built on
 * first use. EndorsementPrintPathFor tries the upright path before the inverted one.
 */
#include "bills/endorsement/EndorsementPrintPaths.h"

namespace {

namespace S = EndorsementSourceNames;
namespace O = EndorsementOptionNames;

// One endorsement block: endorsee, identity number and remarks with 20
// blanks, the date in figures with 10 blanks under its switch.
QList<PrintStep> BlockSteps(const QString& side, const QStringList& texts, const QString& dateSwitch)
{
    using R = ByteCountRule;
    QList<PrintStep> steps;
    const char* const texted[] = {"被背书人", "身份证", "备注1", "备注2", "备注3"};
    for (int i = 0; i < 5; ++i) {
        const QString field = side + QString::fromUtf8(texted[i]);
        // The first five texts of the block's name list, each with 20 blanks and the TwiceChars
        // byte rule. Each field's own left and top columns place it.
        steps << PrintStep::text(field, texts.at(i), field + "与左", field + "与上", 20, R::TwiceChars);
    }
    const char* const dated[] = {"年", "月", "日"};
    for (int i = 0; i < 3; ++i) {
        const QString field = side + QString::fromUtf8(dated[i]);
        // Texts 5 to 7 are the year, month and day. They share the side's date top column, use 10
        // blanks and the Chars rule, and print only while the block's date switch is on.
        steps << PrintStep::text(field, texts.at(5 + i), field + "与左", side + "日期与上", 10, R::Chars)
                     .onlyWhen({dateSwitch});
    }
    return steps;
}

QList<PrintStep> EndorsementSteps()
{
    // The 10-point font comes first, so every block step and the document name use it.
    QList<PrintStep> steps{PrintStep::font(10)};
    steps << BlockSteps("左", S::LeftBlock, O::LeftDate) << BlockSteps("右", S::RightBlock, O::RightDate);
    steps << PrintStep::text("证件名称", S::DocumentName, "证件名称与左", "证件名称与上", 20,
                             ByteCountRule::TwiceChars);

    // The authority in its own size: line 2 lies 0.42 unit lower for each
    // character the first line holds.
    steps << PrintStep::fontFrom("发证机关字体大小")
          << PrintStep::twoLines("发证机关", S::Authority, "发证机关每行字数", "发证机关与左", "发证机关与上", 0, 28,
                                 41)
                 .lineStepFrom("发证机关每行字数", 0.42);

    // The number at 10 points, one character per box, the last at the anchor.
    steps << PrintStep::font(10)
          << PrintStep::characterDigitBoxes("证件号码", S::DocumentNumber, "证件号码与左", "证件号码与上",
                                            "证件号码间距");
    return steps;
}

// Both paths get an identical, separately built step list; only the name, direction and pages
// differ.
PrintPath MakePath(const char* name, PathDirection direction, const QList<PageSetup>& pages)
{
    PrintPath path;
    path.name = QString::fromLatin1(name);
    path.direction = direction;
    path.wholeLeftColumn = QStringLiteral("整体与左");
    path.wholeTopColumn = QStringLiteral("整体与上");
    path.pages = pages;
    path.steps = EndorsementSteps();
    return path;
}

// A page setup for a printer type on A4 in landscape.
PageSetup LandscapeA4(const char* type)
{
    return {QString::fromUtf8(type), PaperSize::A4, PageOrientation::Landscape};
}

} // namespace

namespace Endorsement {

const PrintPath& UprightPrintPath()
{
    // Only "针式打印机_横向靠左进纸" uses A4 portrait; the other four upright types use landscape.
    static const PrintPath path = MakePath("UprightPrintPath", PathDirection::Upright,
                                           {{QStringLiteral("针式打印机_横向靠左进纸"), PaperSize::A4,
                                             PageOrientation::Portrait},
                                            LandscapeA4("针式打印机_纵向靠左进纸"),
                                            LandscapeA4("喷墨打印机_纵向居中进纸"),
                                            LandscapeA4("喷墨打印机_纵向靠左进纸"),
                                            LandscapeA4("喷墨打印机_纵向靠右进纸")});
    return path;
}

const PrintPath& InvertedPrintPath()
{
    // The three laser types, all on A4 landscape.
    static const PrintPath path = MakePath("InvertedPrintPath", PathDirection::Inverted,
                                           {LandscapeA4("激光打印机_纵向居中进纸"),
                                            LandscapeA4("激光打印机_纵向靠左进纸"),
                                            LandscapeA4("激光打印机_纵向靠右进纸")});
    return path;
}

} // namespace Endorsement

const PrintPath* EndorsementPrintPathFor(const QString& printerType)
{
    // Upright is tried first, so it would win for a type listed on both paths; the types shown
    // here do not overlap.
    for (const PrintPath* path : {&Endorsement::UprightPrintPath(), &Endorsement::InvertedPrintPath()})
        if (path->pageFor(printerType))
            return path;
    return nullptr;
}
