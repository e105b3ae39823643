/*
 * Splits an amount or a password into one-character entries and prints them one per box, each box
 * a spacing apart from an anchor position. DigitBoxes runs backwards from the anchor against the
 * path's direction and ends with the amount mark, while CharacterBoxes runs forwards in the path's
 * direction. Every character goes out through DrawFieldText, which throws when the device fails,
 * so a failure stops the boxes that remain.
 */
#include "bills/common/DigitBoxes.h"

#include "bills/common/AmountInWords.h"
#include "bills/common/DrawFieldText.h"

QStringList AmountBoxDigits(const QString& amountText)
{
    QStringList out;
    for (const QChar c : AmountDigits(amountText))
        out.append(QString(c));
    return out;
}

QStringList PasswordCharacters(const QString& passwordText)
{
    // Only plain spaces are trimmed from the two ends; any other blank, and every space inside,
    // stays as an entry of its own.
    qsizetype begin = 0;
    qsizetype end = passwordText.size();
    while (begin < end && passwordText.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && passwordText.at(end - 1) == QLatin1Char(' '))
        --end;
    QStringList out;
    for (qsizetype i = begin; i < end; ++i)
        out.append(QString(passwordText.at(i)));
    return out;
}

void DigitBoxes(PrintDevice& device, const QStringList& digits, double anchor, double q,
                double spacing, double markShift, bool sealed, PathDirection direction,
                bool withMark)
{
    if (digits.isEmpty())
        return;
    const int dpiX = device.dpiX();
    const int y = PrintUnit::ToDevice(q, device.dpiY());
    // The boxes run from the anchor against the reading direction of the path.
    const int step = -DirectionSign(direction);
    const qsizetype n = digits.size();
    if (!sealed) {
        // Entry n-k+1 sits k-1 spacings from the anchor: for digits 1 2 5 0, spacing 5 and a step
        // of -1, the 0 goes at the anchor, the 5 at anchor-5, the 2 at anchor-10 and the 1 at
        // anchor-15.
        for (qsizetype k = 1; k <= n; ++k) {
            const double p = anchor + step * (double(k - 1) * spacing);
            DrawFieldText(device, PrintUnit::ToDevice(p, dpiX), y, digits.at(n - k), 0,
                          ByteCountRule::One);
        }
    }
    if (!withMark)
        return;
    // The mark lies n spacings plus markShift from the anchor on the same side as the digits, and
    // it is drawn even when the boxes are sealed.
    const double markP = anchor + step * markShift + step * (double(n) * spacing);
    DrawFieldText(device, PrintUnit::ToDevice(markP, dpiX), y, kAmountMark, 0, ByteCountRule::Two);
}

void CharacterBoxes(PrintDevice& device, const QStringList& characters, double anchor,
                    double q, double spacing, PathDirection direction)
{
    const int dpiX = device.dpiX();
    const int y = PrintUnit::ToDevice(q, device.dpiY());
    // Unlike DigitBoxes, the first character goes at the anchor and the run follows the path's own
    // sign.
    const int step = DirectionSign(direction);
    for (qsizetype i = 1; i <= characters.size(); ++i) {
        const double p = anchor + step * (double(i - 1) * spacing);
        DrawFieldText(device, PrintUnit::ToDevice(p, dpiX), y, characters.at(i - 1), 0,
                      ByteCountRule::One);
    }
}
