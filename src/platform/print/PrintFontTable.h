#pragma once
// The fonts of a print device, kept GDI's way: the device's own font is
// number 1 and selected at first; fonts made are numbered from 2.
#include "platform/print/PrintDevice.h"

#include <QMap>

class PrintFontTable {
public:
    static constexpr FontHandle StockFont = 1;

    explicit PrintFontTable(const PrintFont& stock);

    FontHandle create(const PrintFont& font);
    // Selects a font; returns the one selected before, 0 for an unknown font.
    FontHandle select(FontHandle font);
    // Fails for the selected font, the device's own and an unknown one.
    bool remove(FontHandle font);
    // The record of the selected font.
    PrintFont selected() const { return fonts_.value(selected_); }

private:
    QMap<FontHandle, PrintFont> fonts_;
    FontHandle nextHandle_ = StockFont + 1;
    FontHandle selected_ = StockFont;
};
