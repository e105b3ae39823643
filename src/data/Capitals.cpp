/*
 * Converts digit texts into the capital numerals used in bank dates, and pads short numbers to two
 * characters. YearToUpper and MonthDayToUpper check only the input's length. On a bad length they
 * show a box titled kTitle and return an empty text.
 */
#include "data/Capitals.h"

#include "platform/services/MsgBox.h"

namespace {
const QString kTitle = QStringLiteral("澄川票据打印");
}

QString DigitToUpper(const QString& digit)
{
    // Each digit's position here picks its numeral below. For example, "3" is found at index 2 and
    // gives 叁, and "0" is found last and gives 零.
    static const QString digits = QStringLiteral("1234567890");
    static const QString numerals[] = {
        QStringLiteral("壹"), QStringLiteral("贰"), QStringLiteral("叁"), QStringLiteral("肆"),
        QStringLiteral("伍"), QStringLiteral("陆"), QStringLiteral("柒"), QStringLiteral("捌"),
        QStringLiteral("玖"), QStringLiteral("零"),
    };
    if (digit.size() != 1)
        return QString();
    const int index = int(digits.indexOf(digit.at(0)));
    return index < 0 ? QString() : numerals[index];
}

QString YearToUpper(const QString& year)
{
    if (year.size() != 4) {
        MsgBox(QStringLiteral("年长度必须等于4，请重输!"), MsgButtons::OkOnly, MsgIcon::None, kTitle);
        return QString();
    }
    QString result;
    // Each character is converted on its own, and a non-digit adds nothing. For example, "2x24"
    // gives 贰贰肆.
    for (const QChar c : year)
        result += DigitToUpper(QString(c));
    return result;
}

QString MonthDayToUpper(QString& monthOrDay)
{
    if (monthOrDay.size() > 2) {
        MsgBox(QStringLiteral("月日长度不能大于2，请重输!"), MsgButtons::OkOnly, MsgIcon::None, kTitle);
        return QString();
    }
    QString result;
    if (monthOrDay.size() == 1) {
        // The caller's own text is changed here: "7" becomes "07" and prints as 零柒.
        monthOrDay = QStringLiteral("0") + monthOrDay;
        result = DigitToUpper(monthOrDay.mid(0, 1)) + DigitToUpper(monthOrDay.mid(1, 1));
    } else {
        const QString a = DigitToUpper(monthOrDay.mid(0, 1));
        const QString b = DigitToUpper(monthOrDay.mid(1, 1));
        const QString ten = QStringLiteral("拾");
        // For example, "10" gives 壹拾, "05" gives 零伍, "20" gives 贰拾 and "21" gives 贰拾壹. The check
        // below then puts 零 before 壹拾, 贰拾 and 叁拾, but not before 壹拾壹.
        if (monthOrDay == QLatin1String("10"))
            result = QStringLiteral("壹拾");
        else if (monthOrDay.startsWith(QLatin1Char('0')))
            result = a + b;
        else if (monthOrDay.endsWith(QLatin1Char('0')))
            result = a + ten;
        else
            result = a + ten + b;
    }
    // Bank dates put 零 before 壹拾, 贰拾 and 叁拾 so nothing can be written in front.
    if (result == QStringLiteral("壹拾") || result == QStringLiteral("贰拾") || result == QStringLiteral("叁拾"))
        result = QStringLiteral("零") + result;
    return result;
}

// For example, "7" gives "07". An empty text and "123" are returned unchanged.
QString PadTwoDigits(const QString& text) { return text.size() == 1 ? QStringLiteral("0") + text : text; }
