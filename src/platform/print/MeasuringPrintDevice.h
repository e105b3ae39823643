#pragma once
// A print device that draws nothing: it takes the calls a print would make on
// another device and measures, with that device's own font metrics, where
// each text's cell would lie on the page that device has set up. The other
// device is only asked (its resolution, printable area and text extents):
// nothing reaches its printer or its log.
#include "platform/print/PrintDevice.h"
#include "platform/print/PrintFontTable.h"

#include <QList>
#include <QRectF>

class MeasuringPrintDevice : public PrintDevice {
public:
    // Measures against `measured`, which must outlive this device and have
    // its page (paper and orientation) set up already: the printable area is
    // read once, here.
    explicit MeasuringPrintDevice(const PrintDevice& measured);

    int dpiX() const override { return measured_.dpiX(); }
    int dpiY() const override { return measured_.dpiY(); }

    // The page is the measured device's: these change nothing.
    void setDocumentName(const QString&) override {}
    void setPaper(PaperSize) override {}
    void setOrientation(PageOrientation) override {}
    QRect printableArea() const override { return area_; }
    QSizeF textExtent(const PrintFont& font, const QString& text, int byteCount) const override;
    bool beginPage() override { return true; }

    // Fonts are kept here, with the same rules as on a printer.
    FontHandle createFont(const PrintFont& font) override { return fonts_.create(font); }
    FontHandle selectObject(FontHandle font) override { return fonts_.select(font); }
    bool deleteObject(FontHandle font) override { return fonts_.remove(font); }

    // Measures the text's cell: the drawn bytes without the blanks after them
    // (they put nothing on the paper), at (x, y) in the selected font, turned
    // about (x, y) by the font's escapement as the printer turns it (1800: the
    // cell lies left of and above its anchor). Always succeeds.
    bool textOut(int x, int y, const QString& text, int byteCount) override;

    bool endDocument() override { return true; }
    void abort() override {}
    QString errorString() const override { return {}; }

    // The cells measured since the device was made or last cleared that do
    // not lie wholly inside the printable area, in drawing order.
    const QList<QRectF>& cellsOutside() const { return outside_; }
    void clearCellsOutside() { outside_.clear(); }
    // Every cell measured since the device was made or last cleared, in
    // drawing order.
    const QList<QRectF>& cells() const { return cells_; }
    void clearCells() { cells_.clear(); }

private:
    const PrintDevice& measured_;
    QRect area_;
    PrintFontTable fonts_;
    QList<QRectF> outside_;
    QList<QRectF> cells_;
};
