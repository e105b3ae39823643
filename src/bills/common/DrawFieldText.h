#pragma once
// DrawFieldText: one printed field, the text followed by a number of blanks,
// output with one call whose byte count follows the field's rule, never cuts
// the text itself and never exceeds the GBK length of the padded text.
#include "platform/print/PrintDevice.h"

// Byte counts of the fields; "chars" is the number of characters of the text
// without its blanks.
enum class ByteCountRule {
    TwiceChars,   // every text that may hold Chinese characters
    Chars,        // digits only (a date in figures)
    CharsPlusOne, // "￥" followed by single-byte characters
    One,          // one digit or one password character in its box
    Two,          // the mark "￥"
};

// The byte count a rule gives for a text (before the cap).
int FieldByteCount(ByteCountRule rule, const QString& text);
// The count a field goes out with: the rule's count, but at least the GBK
// length of the text, so a Chinese text in a field counted per character
// prints whole (blanks after it are still limited by the rule).
int FieldOutputCount(ByteCountRule rule, const QString& text);

// Draws text + `blanks` blanks at (x, y) with at most `byteCount` bytes; the
// rule's form uses FieldOutputCount. Throws PrintError when the device fails.
void DrawFieldText(PrintDevice& device, int x, int y, const QString& text, int blanks,
                   int byteCount);
void DrawFieldText(PrintDevice& device, int x, int y, const QString& text, int blanks,
                   ByteCountRule rule);
