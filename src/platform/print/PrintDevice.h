#pragma once
// The printer as the bank forms see it: GDI's model of a device context.
// Positions are device pixels from the top-left corner of the printable area,
// fonts are LOGFONT-style records selected into the device, and text goes out
// with one call per field at the top-left corner of its cell, limited to a
// number of bytes of its GBK form.
#include <QRect>
#include <QSizeF>
#include <QString>

enum class PaperSize { A3, A4 };
enum class PageOrientation { Portrait, Landscape };

// The members of a LOGFONT that the print paths write; everything else of the
// GDI record stays at its default.
struct PrintFont {
    int height = 0;      // negative: character height in device pixels; positive: cell height
    int weight = 0;      // 0 = default (regular), 700 = bold
    int escapement = 0;  // tenths of a degree counter-clockwise: 0 or 1800
    QString face;        // e.g. "MS Sans Serif"
    int charset = 0;     // 134 = GB2312

    bool operator==(const PrintFont&) const = default;
};

// A font created on a device; 0 stands for "no font" (a failed creation).
using FontHandle = int;

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // Dots per inch of the device, horizontally and vertically.
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // Twips (1/1440 inch) per device pixel, single precision as the old
    // runtime reported it.
    float twipsPerPixelX() const { return 1440.0f / float(dpiX()); }
    float twipsPerPixelY() const { return 1440.0f / float(dpiY()); }

    // The print job's name, as the printer queue (or a PDF's title) shows it;
    // set before beginPage().
    virtual void setDocumentName(const QString& name) = 0;

    // Page set-up; takes effect for the page that beginPage() opens.
    virtual void setPaper(PaperSize paper) = 0;
    virtual void setOrientation(PageOrientation orientation) = 0;

    // The part of the page set up now (paper and orientation) that the
    // printer can print, in device pixels in the frame of textOut(): it starts
    // at the origin, the printable corner, and ends at the far edges the
    // printer reaches. Asks only; nothing is set up or logged.
    virtual QRect printableArea() const = 0;
    // The cell of the first byteCount bytes of text's GBK form drawn in
    // `font`, as the device's own font metrics give it, before any turn: the
    // advance of the text and the font's height (ascent + descent), in device
    // pixels. Asks only; no font is made or selected, nothing is logged.
    virtual QSizeF textExtent(const PrintFont& font, const QString& text, int byteCount) const = 0;

    // Starts the document and opens its page. False when the printer cannot
    // start (errorString() says why).
    virtual bool beginPage() = 0;

    // Fonts: createFont returns 0 on failure; selectObject returns the font
    // that was selected before (0 on failure); deleteObject fails for the font
    // that is selected and for the device's own first font.
    virtual FontHandle createFont(const PrintFont& font) = 0;
    virtual FontHandle selectObject(FontHandle font) = 0;
    virtual bool deleteObject(FontHandle font) = 0;

    // Draws the first byteCount bytes of the GBK form of text with the
    // selected font, the cell's top-left corner at (x, y). A count that ends
    // inside a two-byte character drops that character's first byte. False
    // when no page is open or the device fails.
    virtual bool textOut(int x, int y, const QString& text, int byteCount) = 0;

    // Ends the document: the page goes to the printer. False on failure.
    virtual bool endDocument() = 0;
    // Abandons the document: nothing of it reaches the printer.
    virtual void abort() = 0;

    // The reason of the last failure, for a message box.
    virtual QString errorString() const = 0;
    // What the operator should know about the document that ended last
    // although it ended well (a printer that holds the job until it is
    // restarted); empty for nothing.
    virtual QString notice() const { return {}; }
};
