#pragma once
// SelectPrintFont: the fonts of a print path. One font record per path (face
// "MS Sans Serif", character set GB2312, the path's escapement); each call
// makes a font from it and selects it into the device. A font the selector
// made is released as soon as another one replaces it, and restore() puts
// back the device's own font and releases the last one, so no font outlives
// the print.
#include "platform/print/PrintDevice.h"

inline const QString kPrintFontFace = QStringLiteral("MS Sans Serif");
constexpr int kPrintFontCharset = 134; // GB2312
constexpr int kPrintFontBold = 700;
constexpr double kPrintFontDefaultPoints = 10.0;

// The LOGFONT height of a size in points: −20 × points ÷ twips per pixel,
// rounded to the nearest integer with halves to the even neighbour.
int PrintFontHeight(double points, float twipsPerPixel);

class PrintFontSelector {
public:
    explicit PrintFontSelector(PrintDevice& device, int escapement = 0);
    ~PrintFontSelector(); // restores when restore() was not called
    PrintFontSelector(const PrintFontSelector&) = delete;
    PrintFontSelector& operator=(const PrintFontSelector&) = delete;

    // Makes the font of `points` (bold: weight 700, else the default weight)
    // and selects it. Throws PrintError when the device refuses.
    void SelectPrintFont(double points, bool bold);

    // Selects back the font the device held before the first selection and
    // releases the last font made. False when the device refused; calling it
    // again does nothing.
    bool restore();

    // The font record as last written.
    const PrintFont& record() const { return record_; }

private:
    PrintDevice& device_;
    PrintFont record_;
    FontHandle original_ = 0; // the device's font before the first selection
    FontHandle current_ = 0;  // the font made last, while selected
};
