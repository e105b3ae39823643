#pragma once
// DrawFieldText: one printed field, the text followed by a number of blanks,
// output with one call whose byte count follows the field's rule and never
// exceeds the GBK length of the padded text.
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

// Draws text + `blanks` blanks at (x, y) with at most `byteCount` bytes.
// Throws PrintError when the device fails.
void DrawFieldText(PrintDevice& device, int x, int y, const QString& text, int blanks,
                   int byteCount);
void DrawFieldText(PrintDevice& device, int x, int y, const QString& text, int blanks,
                   ByteCountRule rule);
