/*
 * Builds the voucher's two print paths from one shared list of steps. The paths differ only in
 * direction, in their page setups and in three first-line blank counts. Each path is built once,
 * in a function-local static, on its first use. TeleCredencePrintPathFor asks the upright path
 * first and then the inverted one whether a printer type is among its pages. The two type lists do
 * not overlap, so the order of that search does not change the result.
 */
#include "bills/transfervoucher/TeleCredencePrintPaths.h"

namespace {

namespace S = TeleCredenceSourceNames;
namespace O = TeleCredenceOptionNames;

// The blanks after the first lines that differ between the two paths.
struct PathBlanks {
    // The upright path uses 22 and the inverted path 20.
    int remitterName; // 汇款人全称
    int city;         // 汇出地点县
    int cityIn;       // 汇入地点县
};

// A two-line field in its own font; line 2 lies 0.42 × the font size lower.
QList<PrintStep> TwoLineField(const QString& field, const QString& source, int blanks1)
{
    const QString size = field + QStringLiteral("字体大小");
    return {
        PrintStep::fontFrom(size, field == QStringLiteral("人民币大写")),
        PrintStep::twoLines(field, source, field + QStringLiteral("每行字数"), field + QStringLiteral("与左"),
                            field + QStringLiteral("与上"), 0, blanks1, 33)
            .lineStepFrom(size, 0.42),
    };
}

PrintStep Text(const QString& field, const QString& source, int blanks)
{
    // The position comes from the columns named after the field, for example "收款人帐号与左" and
    // "收款人帐号与上".
    return PrintStep::text(field, source, field + QStringLiteral("与左"), field + QStringLiteral("与上"), blanks,
                           ByteCountRule::TwiceChars);
}

// The 19 fields in print order with their eleven fonts.
QList<PrintStep> TeleCredenceSteps(const PathBlanks& b)
{
    // Shared by the year, month and day steps. All three read their top from the same column
    // "日期与上", so they print on one line.
    const QStringList date{O::Date};
    // The size-10 font comes first, so the ticks and the date print in it.
    QList<PrintStep> steps = {
        PrintStep::font(10),
        PrintStep::fixed("普通", QStringLiteral("√ "), "普通与左", "普通与上", 2).onlyWhen({O::General}),
        PrintStep::fixed("加急", QStringLiteral("√ "), "加急与左", "加急与上", 2).onlyWhen({O::Urgency}),
        PrintStep::text("年", S::Year, "年与左", "日期与上", 14, ByteCountRule::TwiceChars).onlyWhen(date),
        PrintStep::text("月", S::Month, "月与左", "日期与上", 14, ByteCountRule::TwiceChars).onlyWhen(date),
        PrintStep::text("日", S::Day, "日与左", "日期与上", 14, ByteCountRule::TwiceChars).onlyWhen(date),
    };
    steps << TwoLineField("汇款人全称", S::RemitterFullName, b.remitterName);
    // Size 10 is set again after the remitter-name field, which set its own font.
    steps << PrintStep::font(10) << Text("汇款人帐号", S::RemitterAccount, 20) << Text("汇出地点省", S::Province, 20);
    steps << TwoLineField("汇出地点县", S::City, b.city);
    // The remaining two-line fields use 20 blanks on both paths. Only the three in PathBlanks vary
    // by path.
    steps << TwoLineField("汇出银行名称", S::RemitterBank, 20);
    steps << TwoLineField("收款人全称", S::PayeeFullName, 20);
    steps << PrintStep::font(10) << Text("收款人帐号", S::PayeeAccount, 20) << Text("汇入地点省", S::ProvinceIn, 20);
    steps << TwoLineField("汇入地点县", S::CityIn, b.cityIn);
    steps << TwoLineField("汇入银行名称", S::PayeeBank, 20);
    steps << TwoLineField("人民币大写", S::MoneyWords, 20);
    steps << PrintStep::font(10)
          // The amount in figures: the hundredths at the anchor, "￥" one
          // spacing and a further 0.6 beyond the first digit.
          << PrintStep::digitBoxes("人民币小写", S::MoneyText, "人民币小写与左", "人民币小写与上", "人民币小写间距",
                                   0.6, QString())
          << Text("支付密码", S::Password, 36) << Text("附加信息及用途", S::Purpose, 20);
    return steps;
}

PrintPath MakePath(PathDirection direction, const QList<PageSetup>& pages, const PathBlanks& blanks)
{
    PrintPath path;
    // The name follows the direction: any direction other than Upright is named as inverted.
    path.name = direction == PathDirection::Upright ? QStringLiteral("UprightPrintPath")
                                                    : QStringLiteral("InvertedPrintPath");
    path.direction = direction;
    path.wholeLeftColumn = QStringLiteral("整体与左");
    path.wholeTopColumn = QStringLiteral("整体与上");
    path.pages = pages;
    path.steps = TeleCredenceSteps(blanks);
    return path;
}

// Landscape unless stated. Among the types listed below, only the dot-matrix type fed crosswise
// passes portrait.
PageSetup A4(const char* printerType, PageOrientation orientation = PageOrientation::Landscape)
{
    return {QString::fromUtf8(printerType), PaperSize::A4, orientation};
}

} // namespace

const PrintPath& TeleCredenceUprightPath()
{
    // Blanks are given in PathBlanks order: remitter name 22, county 20, receiving county 22.
    static const PrintPath path = MakePath(PathDirection::Upright,
                                           {A4("针式打印机_横向靠左进纸", PageOrientation::Portrait),
                                            A4("激光打印机_纵向居中进纸"), A4("激光打印机_纵向靠左进纸"),
                                            A4("激光打印机_纵向靠右进纸")},
                                           {22, 20, 22});
    return path;
}

const PrintPath& TeleCredenceInvertedPath()
{
    // Blanks for the inverted path: remitter name 20, county 21, receiving county 25.
    static const PrintPath path = MakePath(PathDirection::Inverted,
                                           {A4("针式打印机_纵向靠左进纸"), A4("喷墨打印机_纵向居中进纸"),
                                            A4("喷墨打印机_纵向靠左进纸"), A4("喷墨打印机_纵向靠右进纸")},
                                           {20, 21, 25});
    return path;
}

const PrintPath* TeleCredencePrintPathFor(const QString& printerType)
{
    // pageFor matches the exact text. A type found in neither list falls through to nullptr.
    for (const PrintPath* path : {&TeleCredenceUprightPath(), &TeleCredenceInvertedPath()})
        if (path->pageFor(printerType))
            return path;
    return nullptr;
}
