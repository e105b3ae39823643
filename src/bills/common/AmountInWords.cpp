/*
 * Turns the amount box's text into Chinese capital words, counterfoil text, figures and an input
 * length limit, and into the print's digit string. AmountInWords validates with IsAmountText,
 * splits at the point, builds the integer words with IntegerWords, whose raw characters
 * ZeroCompression cleans in fixed passes, and adds the decimal words itself. Place units come from
 * the shared MoneyUnitChars table, filled on first use.
 */
#include "bills/common/AmountInWords.h"

#include "data/Capitals.h"
#include "data/ModulePubvar.h"
#include "data/VbText.h"

#include <QLocale>

namespace {

const QString kZero = QStringLiteral("零");

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The unit of a digit's place counted from the ones digit (place 1).
QString PlaceUnit(int place)
{
    // The table is filled lazily, an empty third entry being taken as not yet filled; places
    // outside the table give no unit.
    if (ModulePubvar::MoneyUnitChars[2].isEmpty())
        ModulePubvar::FillMoneyUnitChars();
    if (place < 0 || place >= int(ModulePubvar::MoneyUnitChars.size()))
        return QString();
    return ModulePubvar::MoneyUnitChars[place];
}

QString Numeral(const QString& text, int index)
{
    return index >= 0 && index < text.size() ? DigitToUpper(QString(text.at(index))) : QString();
}

// One zero clean-up pass: positions from `first` up to the length the words
// had when the pass began; `test` looks at (position) and returns the position
// to delete, or 0.
template <typename Test>
void Pass(QStringList& w, int first, Test test)
{
    // Positions are 1-based and the end is fixed when the pass starts, so positions past the
    // shrinking list see empty neighbours; after a deletion the entry that slides into the current
    // position is not tested again, which is why runs of zeros take repeated passes.
    const int last = w.size();
    for (int i = first; i <= last; ++i) {
        const int victim = test(i);
        if (victim >= 1 && victim <= w.size())
            w.removeAt(victim - 1);
    }
}

} // namespace

bool IsAmountText(const QString& text)
{
    const QString t = TrimBlanks(text);
    int digitsBeforePoint = 0;
    int digits = 0;
    bool point = false;
    // Only ASCII digits count, so full-width digits are refused; a second point is refused, and
    // blank text has no digit and fails.
    for (const QChar c : t) {
        if (IsAsciiDigit(c)) {
            ++digits;
            if (!point)
                ++digitsBeforePoint;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0 && digitsBeforePoint <= 8;
}

void ZeroCompression(QStringList& w, bool wholeAmount)
{
    auto at = [&w](int i) { return i >= 1 && i <= w.size() ? w.at(i - 1) : QString(); };
    // For "100500" the raw characters are 壹, place-6 unit, 万, 零, 零, 伍, place-3 unit, 零, 零: the
    // first double-zero pass drops one 零 of each pair and the end-zero pass the last 零, leaving
    // 壹拾万零伍佰.
    for (int pass = 0; pass < 4; ++pass)
        Pass(w, 1, [&](int i) { return at(i) == kZero && at(i + 1) == kZero ? i : 0; });
    Pass(w, 1, [&](int i) { return at(i) == kZero && at(i + 1) == QStringLiteral("万") ? i : 0; });
    Pass(w, 1, [&](int i) { return at(i) == kZero && at(i + 1).isEmpty() ? i : 0; });
    if (wholeAmount)
        Pass(w, 2, [&](int i) { return at(i - 2) == kZero && at(i) == QStringLiteral("仟") ? i - 2 : 0; });
}

QString IntegerWords(const QString& digits, bool wholeAmount)
{
    const int n = digits.size();
    QString words;
    // Every digit but the ones digit gets its numeral and its place's unit (places n down to 2); a
    // zero gets 零 alone, with 万 before it when it stands in place 5 (n - i == 4).
    for (int i = 1; i <= n - 1; ++i) {
        const QString numeral = Numeral(digits, i - 1);
        if (numeral != kZero) {
            words += numeral + PlaceUnit(n - i + 1);
        } else {
            if (n - i == 4)
                words += QStringLiteral("万");
            words += kZero;
        }
    }
    words += Numeral(digits, n - 1);

    QStringList chars;
    for (const QChar c : words)
        chars << QString(c);
    ZeroCompression(chars, wholeAmount);
    return chars.join(QString());
}

AmountView AmountInWords(const QString& boxText, const AmountEndings& endings)
{
    AmountView view;
    // Tested before trimming: a box of blanks is not empty and gets the not-numeric message.
    if (boxText.isEmpty()) {
        // Nothing to convert: the preview shows no amount, as nothing would print.
        view.words = QString();
        view.counterfoilText = QString();
        view.clearFigures = true;
        return view;
    }
    if (!IsAmountText(boxText)) {
        view.message = kAmountNotNumeric;
        view.focusBox = true;
        view.emptyBox = true;
        return view;
    }

    const QString t = TrimBlanks(boxText);
    const int len = t.size();
    const int pos = t.indexOf(QLatin1Char('.')) + 1; // 0: no point
    QString integerDigits = pos > 0 ? t.left(pos - 1) : t;
    while (integerDigits.startsWith(QLatin1Char('0')))
        integerDigits.remove(0, 1);
    const bool underOne = integerDigits.isEmpty();

    // A digit is added on each side of a bare point (".5" becomes "0.5", "12." becomes "12.0")
    // before the C-locale parse, which reads '.' as the decimal point whatever the user's locale.
    QString number = t;
    if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    if (number.endsWith(QLatin1Char('.')))
        number.append(QLatin1Char('0'));
    view.figures = QLocale::c().toDouble(number);
    view.words = QString();

    if (pos == 0) {
        // Eight matches the integer-digit limit of IsAmountText; with a point the limit becomes 10
        // or 11, leaving room for the point and up to two decimals.
        view.maxLength = 8;
        const QString words = underOne ? kZero : IntegerWords(integerDigits, true);
        view.words = words + QStringLiteral("元整");
        // The counterfoil uses the text as typed, leading zeros included: "0012" gives "￥0012.00".
        view.counterfoilText = QStringLiteral("￥") + boxText + QStringLiteral(".00");
        return view;
    }

    const int decimals = len - pos;
    const QString d1 = Numeral(t, pos);
    const QString d2 = Numeral(t, pos + 1);
    const QString words = underOne ? QString() : IntegerWords(integerDigits, false);
    const QString yuan = underOne ? QString() : QStringLiteral("元");
    switch (decimals) {
    case 0:
        // A pending point: the print refuses the amount until a decimal
        // follows, so the preview shows no figures either.
        view.maxLength = 10;
        view.figures.reset();
        view.clearFigures = true;
        view.counterfoilText = QString();
        break;
    case 1:
        view.maxLength = 10;
        view.words = words + yuan + d1 + endings.oneDecimal;
        view.counterfoilText = QStringLiteral("￥") + boxText + QStringLiteral("0");
        break;
    case 2:
        view.maxLength = 11;
        if (d1 == kZero)
            view.words = words + yuan + kZero + d2 + QStringLiteral("分");
        else
            view.words = words + yuan + d1 + QStringLiteral("角") + d2 + QStringLiteral("分");
        view.counterfoilText = QStringLiteral("￥") + boxText;
        break;
    default:
        // Refused, by the print too: no figures.
        view.message = kAmountTooManyDecimals;
        view.focusBox = true;
        view.figures.reset();
        view.clearFigures = true;
        view.counterfoilText = QString();
        break;
    }
    return view;
}

int AmountDecimals(const QString& boxText)
{
    const QString t = TrimBlanks(boxText);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    return point < 0 ? -1 : int(t.size() - point - 1);
}

QString AmountDigits(const QString& boxText)
{
    if (!IsAmountText(boxText))
        return QString();
    const QString t = TrimBlanks(boxText);
    const int pos = t.indexOf(QLatin1Char('.')) + 1;
    // No point gets "00" and one decimal a trailing "0"; a pending point and more than two
    // decimals fall through to empty. Leading zeros stay: "0.5" gives "050".
    if (pos == 0)
        return t + QStringLiteral("00");
    const int decimals = t.size() - pos;
    if (decimals == 1)
        return t.left(pos - 1) + t.mid(pos) + QStringLiteral("0");
    if (decimals == 2)
        return t.left(pos - 1) + t.mid(pos);
    return QString();
}
