/*
 * Builds the fonts of one print path from a single record whose face, character set and escapement
 * are set at construction. Each SelectPrintFont call makes a new font, selects it and frees the
 * previous font this selector made. restore(), which the destructor also runs, selects the
 * device's own font back.
 */
#include "bills/common/PrintFontSelector.h"

#include "bills/common/PrintError.h"

#include <cmath>

int PrintFontHeight(double points, float twipsPerPixel)
{
    // The height is negative; e.g. 10 points at 15 twips per pixel gives −200 ÷ 15 = −13.33,
    // rounded to −13. Zero twips per pixel makes it infinite, which yields 0.
    const double height = std::nearbyint(-20.0 * points / double(twipsPerPixel));
    if (!std::isfinite(height))
        return 0;
    constexpr double limit = 1e6;
    return int(std::fmax(-limit, std::fmin(limit, height)));
}

PrintFontSelector::PrintFontSelector(PrintDevice& device, int escapement)
    : device_(device)
{
    record_.face = kPrintFontFace;
    record_.charset = kPrintFontCharset;
    record_.escapement = escapement;
}

PrintFontSelector::~PrintFontSelector() { restore(); }

void PrintFontSelector::SelectPrintFont(double points, bool bold)
{
    // The twips per pixel are read afresh for every font.
    record_.height = PrintFontHeight(points, device_.twipsPerPixelY());
    record_.weight = bold ? kPrintFontBold : 0;
    const FontHandle font = device_.createFont(record_);
    if (font == 0)
        throw PrintError(QStringLiteral("打印机无法建立字体。"));
    const FontHandle previous = device_.selectObject(font);
    if (previous == 0) {
        device_.deleteObject(font);
        throw PrintError(QStringLiteral("打印机无法选用字体。"));
    }
    // Only the first selection's previous font belongs to the device; later ones were made here
    // and are freed.
    if (current_ == 0)
        original_ = previous;
    else
        device_.deleteObject(current_);
    current_ = font;
}

bool PrintFontSelector::restore()
{
    if (current_ == 0)
        return true;
    const bool selected = device_.selectObject(original_) != 0;
    const bool deleted = selected && device_.deleteObject(current_);
    current_ = 0;
    original_ = 0;
    return selected && deleted;
}
