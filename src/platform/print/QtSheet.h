#pragma once
// The sheet of a Qt paged paint device (a printer, or a PDF writer that only
// measures) as the print devices see it: its paper and orientation, the part
// of it that can be printed in the GDI frame, and the Qt fonts that stand
// for font records, measured on the device.
#include "platform/print/LandscapeRule.h"
#include "platform/print/PrintDevice.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>

#include <optional>
#include <utility>

class QPagedPaintDevice;

class QtSheet {
public:
    // The sheet of `device`, which must outlive it; a landscape page lies on
    // it by `landscape`. The family that stands for "MS Sans Serif" is the
    // print/fontFamily setting's, read now.
    QtSheet(QPagedPaintDevice& device, LandscapeRule landscape);

    int dpiX() const;
    int dpiY() const;

    void setPaper(PaperSize paper);
    void setOrientation(PageOrientation orientation);
    // The printable area in the page's pixels from the paper's corner: the
    // paper less the least margins the device reports for the paper (none on
    // a PDF), turned for a landscape page by the landscape rule. Margins the
    // device held before play no part.
    QRect printableRect() const;
    // The same from the printable corner, in the frame of textOut().
    QRect printableArea() const { return QRect(QPoint(0, 0), printableRect().size()); }
    // Measured with the font a page draws (qtFont) on this device.
    QSizeF textExtent(const PrintFont& font, const QString& text, int byteCount) const;

    // The Qt font that stands for a font record on this device. A face of
    // "MS Sans Serif" is drawn in the family of the print/fontFamily setting.
    QFont qtFont(const PrintFont& font) const;

    // The font a device has before any is selected, as a Windows printer's:
    // "MS Sans Serif" at the device's default height.
    static PrintFont DefaultFont();

private:
    QPagedPaintDevice* device_;
    LandscapeRule landscape_;
    QString family_;
    mutable std::optional<std::pair<PrintFont, QFontMetricsF>> measured_;
};

// A paper and an orientation as Qt names them.
QPageSize QtPaper(PaperSize paper);
QPageLayout::Orientation QtOrientation(PageOrientation orientation);
