#pragma once
// The amount in Chinese capitals, shared by the cheque, deposit-slip and
// transfer-voucher windows. Pure functions: the window applies the result to
// its controls and shows the message itself.
#include <QString>
#include <QStringList>

#include <optional>

// What differs between the kinds' conversions.
struct AmountEndings {
    QString oneDecimal;   // after the tenths numeral: "角整" (cheque) or "角"
};

// The messages of the amount box (OK-only box, the window's own title).
inline const QString kAmountNotNumeric = QStringLiteral("输入金额应是数据型数据，请重输!");
inline const QString kAmountTooManyDecimals = QStringLiteral("输入金额应只有两位小数，请重输!");

// True for an amount the box accepts: blanks around, digits with at most one
// point, at least one digit, at most eight digits before the point. A sign, a
// digit-group separator, an exponent or a letter is refused.
bool IsAmountText(const QString& text);

// The result of one change of the amount box. An unset optional means "leave
// that output as it is".
struct AmountView {
    QString message;            // empty, kAmountNotNumeric or kAmountTooManyDecimals
    bool focusBox = false;      // give the focus back to the amount box
    bool emptyBox = false;      // after the message, set the box's text to ""
    std::optional<int> maxLength;          // 8, 10 or 11
    std::optional<QString> words;          // the words label's caption (one line)
    std::optional<QString> counterfoilText; // e.g. "￥12.00" (cheque counterfoil)
    std::optional<double> figures;         // the amount for the digit-box control
    bool clearFigures = false;             // the digit-box control shows no amount
};

// One change of the amount box with its text as it stands:
// - empty text: words, counterfoil text and figures are cleared;
// - refused text (IsAmountText false): kAmountNotNumeric, focus, empty the box;
// - "12." (pending point): max length 10, words, figures and counterfoil
//   text empty (the print refuses it until a decimal follows);
// - more than two decimals: kAmountTooManyDecimals, focus, words, figures and
//   counterfoil text empty (the print refuses it), the text stays;
// - otherwise the words, the counterfoil text ("￥" + text as typed + ".00",
//   "0" or nothing), the max length and the figures.
// Leading zeros of the integer part do not reach the words; an amount without
// an integer digit other than zeros is under one ("0" gives "零元整", ".5"
// "伍角整" with the cheque's endings).
AmountView AmountInWords(const QString& boxText, const AmountEndings& endings);

// The integer words of a digit string (no leading zeros), cleaned by
// ZeroCompression: "100500" -> "壹拾万零伍佰".
QString IntegerWords(const QString& digits, bool wholeAmount);

// The zero clean-up passes over the word characters (one character per
// entry): passes 1 to 6, and pass 7 when wholeAmount.
void ZeroCompression(QStringList& wordChars, bool wholeAmount);

// The number of decimals an amount was typed with (blanks around ignored);
// -1 without a point. "12.5" -> 1, "12." -> 0, "12" -> -1.
int AmountDecimals(const QString& boxText);

// The print command's digits of the amount: the integer characters, then
// exactly two decimal digits; empty for an empty box, a trailing point or more
// than two decimals. "100500" -> 10050000; "0.5" -> 050; ".5" -> 50.
QString AmountDigits(const QString& boxText);
