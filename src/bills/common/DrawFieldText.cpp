/*
 * Turns a field's byte-count rule into the count handed to the device, then draws the padded text
 * with a single textOut call. A device failure becomes a PrintError carrying the device's reason,
 * or a generic message when the device gives none.
 */
#include "bills/common/DrawFieldText.h"

#include "bills/common/PrintError.h"
#include "platform/print/GbkText.h"

#include <algorithm>

int FieldByteCount(ByteCountRule rule, const QString& text)
{
    const int chars = int(text.size());
    switch (rule) {
    case ByteCountRule::TwiceChars: return 2 * chars;
    case ByteCountRule::Chars: return chars;
    case ByteCountRule::CharsPlusOne: return chars + 1;
    case ByteCountRule::One: return 1;
    case ByteCountRule::Two: return 2;
    }
    // Reached only for a value outside the enum.
    return 0;
}

int FieldOutputCount(ByteCountRule rule, const QString& text)
{
    // For example, two Chinese characters under Chars get 2 from the rule but 4 from GBK, so 4
    // bytes go out.
    return std::max(FieldByteCount(rule, text), GbkLength(text));
}

void DrawFieldText(PrintDevice& device, int x, int y, const QString& text, int blanks,
                   int byteCount)
{
    const QString padded = text + QString(std::max(0, blanks), QLatin1Char(' '));
    // The count is floored at zero and capped at the GBK length of text plus blanks: "12" with 3
    // blanks under TwiceChars asks for 4 of the 5 bytes.
    const int count = std::clamp(byteCount, 0, GbkLength(padded));
    if (!device.textOut(x, y, padded, count)) {
        const QString reason = device.errorString();
        throw PrintError(reason.isEmpty() ? QStringLiteral("打印机出错。") : reason);
    }
}

void DrawFieldText(PrintDevice& device, int x, int y, const QString& text, int blanks,
                   ByteCountRule rule)
{
    DrawFieldText(device, x, y, text, blanks, FieldOutputCount(rule, text));
}
