/*
 * Keeps font records by handle; create only counts upward, so a removed handle is not handed out
 * again.
 */
#include "platform/print/PrintFontTable.h"

PrintFontTable::PrintFontTable(const PrintFont& stock)
{
    fonts_.insert(StockFont, stock);
}

FontHandle PrintFontTable::create(const PrintFont& font)
{
    const FontHandle handle = nextHandle_++;
    fonts_.insert(handle, font);
    return handle;
}

FontHandle PrintFontTable::select(FontHandle font)
{
    // An unknown handle, such as 0 from a failed creation, leaves the selection unchanged.
    if (!fonts_.contains(font))
        return 0;
    const FontHandle previous = selected_;
    selected_ = font;
    return previous;
}

bool PrintFontTable::remove(FontHandle font)
{
    if (font == StockFont || font == selected_ || !fonts_.contains(font))
        return false;
    fonts_.remove(font);
    return true;
}
