#pragma once
// WrapTwoLines: a long text printed in two lines. The split takes the text
// without the line break the preview put into it; the first line holds the
// field's characters per line, the second the rest.
#include "bills/common/PrintUnit.h"
#include "platform/print/PrintDevice.h"

#include <optional>

struct TwoLines {
    QString line1;
    QString line2;
    bool operator==(const TwoLines&) const = default;
};

// The split. Every line break (CR LF, or a lone CR or LF) is removed first.
// With more characters than `charsPerLine`, line 1 takes the first
// charsPerLine characters and line 2 the rest; otherwise (also when the
// column holds no value) line 1 takes the whole text. 0 or a negative count
// puts the whole text on line 2. A fraction is rounded, halves to even.
TwoLines WrapTwoLinesSplit(const QString& text, std::optional<double> charsPerLine);

// The most characters the two lines show at `charsPerLine` (rounded as the
// split rounds it) a line: twice the count. None when the count does not
// wrap (no value, 0 or less): the text then stands on one line.
std::optional<qsizetype> WrapTwoLinesMost(std::optional<double> charsPerLine);

// The print side: line 1 at (p, q), line 2 at (p, q + step) on the upright
// path and (p, q − step) on the inverted one, the step formed into the top
// position before the conversion to device pixels. Both lines go out with a
// byte count of twice their characters; line 2 goes out also when empty.
// p and q are in PrintUnit with the whole offset already applied.
// Throws PrintError when the device fails.
void WrapTwoLinesPrint(PrintDevice& device, const TwoLines& lines, double p, double q,
                       double step, int blanks1, int blanks2, PathDirection direction);
