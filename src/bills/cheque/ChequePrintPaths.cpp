/*
 * Builds the cheque's two print paths once each. ChequeSteps lists the same field steps for both,
 * differing only in the blank counts of the three two-line texts. Each maker adds the path's name,
 * direction, whole-offset columns and one page per printer-and-feed type. UprightPrintPath and
 * InvertedPrintPath keep the results in function-local statics. ChequePrintPathFor asks each path
 * in turn for a page and returns the first that has one.
 */
#include "bills/cheque/ChequePrintPaths.h"

namespace {

namespace S = ChequeSourceNames;
namespace O = ChequeOptionNames;

// What differs between the two paths beyond the direction: the blanks after
// the lines of the wrapped texts.
struct PathBlanks {
    // The makers fill these in declaration order: {36, 41, 36, 41, 28, 41} gives payee 36/41, bank
    // 36/41 and capitals 28/41.
    int payee1, payee2;     // 存根收款人
    int bank1, bank2;       // 票面付款行名称
    int capitals1, capitals2; // 票面大写金额
};

// The 19 fields in print order, with the fonts between them.
QList<PrintStep> ChequeSteps(const PathBlanks& b)
{
    using R = ByteCountRule;
    // A step runs only when every switch in its list is ticked. The counterfoil date needs both
    // counterfoil switches, the same pair the print command's date refusal tests.
    const QStringList counterfoil{O::Counterfoil};
    const QStringList counterfoilDate{O::Counterfoil, O::CounterfoilDate};
    const QStringList date{O::Date};
    const QStringList bankName{O::BankName};
    const QStringList capitals{O::CapitalMoney};

    // Each field with its own font-size column is followed by a return to size 10 under the same
    // switch, so the next field always starts at 10. The reset after the capitals has no switch
    // and always runs; the face payee and face purpose always print.
    return {
        PrintStep::font(10),

        // The counterfoil.
        PrintStep::text("附加信息", S::AppendInfo, "附加信息与左", "附加信息与上", 28, R::TwiceChars)
            .onlyWhen(counterfoil),
        PrintStep::text("附加信息第二行", S::AppendInfo1, "附加信息第二行与左", "附加信息第二行与上", 28,
                        R::TwiceChars).onlyWhen(counterfoil),
        PrintStep::text("附加信息第三行", S::AppendInfo2, "附加信息第三行与左", "附加信息第三行与上", 28,
                        R::TwiceChars).onlyWhen(counterfoil),
        PrintStep::text("存根年", S::Year, "存根年与左", "存根日期与上", 7, R::Chars).onlyWhen(counterfoilDate),
        PrintStep::text("存根月", S::Month, "存根月与左", "存根日期与上", 7, R::Chars).onlyWhen(counterfoilDate),
        PrintStep::text("存根日", S::Day, "存根日与左", "存根日期与上", 7, R::Chars).onlyWhen(counterfoilDate),
        PrintStep::fontFrom("存根收款人字体大小").onlyWhen(counterfoil),
        PrintStep::twoLines("存根收款人", S::CounterfoilPayee, "存根收款人每行字数", "存根收款人与左",
                            "存根收款人与上", 4.8, b.payee1, b.payee2).onlyWhen(counterfoil),
        PrintStep::font(10).onlyWhen(counterfoil),
        PrintStep::text("存根金额", S::CounterfoilMoney, "存根金额与左", "存根金额与上", 0, R::CharsPlusOne)
            .onlyWhen(counterfoil),
        PrintStep::text("存根用途", S::CounterfoilPurpose, "存根用途与左", "存根用途与上", 28, R::TwiceChars)
            .onlyWhen(counterfoil),

        // The face date in capitals: a month or day of two characters (零 and
        // a digit) stands 3 units further along the path.
        PrintStep::text("票面年", S::FaceYear, "票面年与左", "票面日期与上", 7, R::TwiceChars).onlyWhen(date),
        PrintStep::text("票面月", S::FaceMonth, "票面月与左", "票面日期与上", 7, R::TwiceChars)
            .onlyWhen(date).nudgeWhenShort(2, 3),
        PrintStep::text("票面日", S::FaceDay, "票面日与左", "票面日期与上", 7, R::TwiceChars)
            .onlyWhen(date).nudgeWhenShort(2, 3),

        PrintStep::text("票面收款人", S::FacePayee, "票面收款人与左", "票面收款人与上", 28, R::TwiceChars),

        PrintStep::fontFrom("票面付款行名称字体大小").onlyWhen(bankName),
        PrintStep::twoLines("票面付款行名称", S::FaceBankName, "票面付款行名称每行字数", "票面付款行名称与左",
                            "票面付款行名称与上", 4.8, b.bank1, b.bank2).onlyWhen(bankName),
        PrintStep::font(10).onlyWhen(bankName),

        PrintStep::text("票面出票人帐号", S::FaceRemitter, "票面出票人帐号与左", "票面出票人帐号与上", 28,
                        R::TwiceChars).onlyWhen({O::Account}),

        PrintStep::fontFrom("票面大写金额字体大小", true).onlyWhen(capitals),
        PrintStep::twoLines("票面大写金额", S::MoneyWords, "票面大写金额每行字数", "票面大写金额与左",
                            "票面大写金额与上", 9.2, b.capitals1, b.capitals2).onlyWhen(capitals),
        PrintStep::font(10),

        // The amount in figures: the last digit at the anchor, "￥" one
        // spacing and a further 0.9 beyond the first digit.
        PrintStep::digitBoxes("票面小写金额", S::MoneyText, "票面小写金额与左", "票面小写金额与上",
                              "小写金额字符间距", 0.9, O::Sealed).onlyWhen({O::LowerMoney}),

        PrintStep::text("票面用途", S::FacePurpose, "票面用途与左", "票面用途与上", 28, R::TwiceChars),

        // The password font is selected also when there is no password.
        PrintStep::fontFrom("支票密码字体大小"),
        PrintStep::characterBoxes("支票密码", S::Password, "支票密码与左", "支票密码与上", "支票密码间距"),
    };
}

PrintPath MakeUprightPath()
{
    PrintPath path;
    path.name = QStringLiteral("UprightPrintPath");
    path.direction = PathDirection::Upright;
    path.wholeLeftColumn = QStringLiteral("支票整体与左");
    path.wholeTopColumn = QStringLiteral("支票整体与上");
    // Only the dot-matrix type on this path prints on A3 portrait; the three laser types print on
    // A4 landscape.
    path.pages = {
        {QStringLiteral("针式打印机_横向靠左进纸"), PaperSize::A3, PageOrientation::Portrait},
        {QStringLiteral("激光打印机_纵向居中进纸"), PaperSize::A4, PageOrientation::Landscape},
        {QStringLiteral("激光打印机_纵向靠左进纸"), PaperSize::A4, PageOrientation::Landscape},
        {QStringLiteral("激光打印机_纵向靠右进纸"), PaperSize::A4, PageOrientation::Landscape},
    };
    // Payee 36/41, bank name 36/41, capitals 28/41.
    path.steps = ChequeSteps({36, 41, 36, 41, 28, 41});
    return path;
}

PrintPath MakeInvertedPath()
{
    PrintPath path;
    path.name = QStringLiteral("InvertedPrintPath");
    path.direction = PathDirection::Inverted;
    path.wholeLeftColumn = QStringLiteral("支票整体与左");
    path.wholeTopColumn = QStringLiteral("支票整体与上");
    path.pages = {
        {QStringLiteral("针式打印机_纵向靠左进纸"), PaperSize::A4, PageOrientation::Landscape},
        {QStringLiteral("喷墨打印机_纵向居中进纸"), PaperSize::A4, PageOrientation::Landscape},
        {QStringLiteral("喷墨打印机_纵向靠左进纸"), PaperSize::A4, PageOrientation::Landscape},
        {QStringLiteral("喷墨打印机_纵向靠右进纸"), PaperSize::A4, PageOrientation::Landscape},
    };
    // Only the payee and bank-name blanks differ from the upright path: payee 35/35, bank name
    // 28/35, capitals 28/41 as there.
    path.steps = ChequeSteps({35, 35, 28, 35, 28, 41});
    return path;
}

} // namespace

const PrintPath& UprightPrintPath()
{
    static const PrintPath path = MakeUprightPath();
    return path;
}

const PrintPath& InvertedPrintPath()
{
    static const PrintPath path = MakeInvertedPath();
    return path;
}

const PrintPath* ChequePrintPathFor(const QString& printerType)
{
    // The upright path is asked first, so a type listed on both paths would print upright; the two
    // page lists shown here share no type.
    for (const PrintPath* path : {&UprightPrintPath(), &InvertedPrintPath()})
        if (path->pageFor(printerType))
            return path;
    return nullptr;
}
