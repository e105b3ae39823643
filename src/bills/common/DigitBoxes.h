#pragma once
// DigitBoxes: a digit string printed one character per box of the form, and
// the boxes of a cheque password.
#include "bills/common/PrintUnit.h"
#include "platform/print/PrintDevice.h"

#include <QStringList>

inline const QString kAmountMark = QStringLiteral("￥");

// The digits an amount box puts into the boxes, one per entry: AmountDigits
// of the amount in words, its integer characters followed by exactly two
// decimal digits (blanks around the text ignored). "5" -> 5 0 0;
// "12.5" -> 1 2 5 0; "12.50" -> 1 2 5 0; ".5" -> 5 0. Empty for an empty or
// non-numeric text, a point at the end ("12.") or more than two decimals.
QStringList AmountBoxDigits(const QString& amountText);

// The characters of a password, blanks around it removed, one per entry
// (a blank inside takes an entry of its own).
QStringList PasswordCharacters(const QString& passwordText);

// Prints digits D(1..n): the last digit at the anchor and each earlier one a
// spacing further on (left on the upright path, right on the inverted one);
// then the mark "￥" one spacing and a further markShift beyond the first
// digit (unless withMark is false). Sealed: the boxes stay empty, the mark is
// still drawn. Nothing at all when there are no digits. Positions in
// PrintUnit, whole offset applied. Each box's character goes out whole (one
// byte for a digit), the mark with 2, no blanks, in the font selected at the
// moment. Throws PrintError when the device fails.
void DigitBoxes(PrintDevice& device, const QStringList& digits, double anchor, double q,
                double spacing, double markShift, bool sealed, PathDirection direction,
                bool withMark = true);

// Prints characters one per box: the first at the anchor and each following
// one a spacing further on (right on the upright path, left on the inverted
// one), byte count 1 each. Throws PrintError when the device fails.
void CharacterBoxes(PrintDevice& device, const QStringList& characters, double anchor,
                    double q, double spacing, PathDirection direction);
