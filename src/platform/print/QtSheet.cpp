#include "platform/print/QtSheet.h"

#include "platform/print/GbkText.h"
#include "platform/services/Settings.h"

#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>

namespace {
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// The page the device can print for the paper and orientation set up: its
// least margins there, which are those Qt reports for the upright sheet,
// turned by the landscape rule for a landscape page.
QPageLayout LeastMarginsLayout(const QPagedPaintDevice& device, LandscapeRule rule)
{
    const QPageLayout reported = device.pageLayout();
    const QMarginsF least = PageLeastMargins(reported.minimumMargins(), reported.orientation(), rule);
    return QPageLayout(reported.pageSize(), reported.orientation(), least, reported.units(), least);
}
} // namespace

QtSheet::QtSheet(QPagedPaintDevice& device, LandscapeRule landscape)
    : device_(&device), landscape_(landscape), family_(Settings::PrintFontFamily())
{
    // Pin the face the forms ask for to one installed family, so the output
    // does not depend on fontconfig's choice of a fallback.
    if (!QFont::substitutes(kSansSerif).contains(family_))
        QFont::insertSubstitution(kSansSerif, family_);
}

int QtSheet::dpiX() const { return device_->logicalDpiX(); }
int QtSheet::dpiY() const { return device_->logicalDpiY(); }

QPageSize QtPaper(PaperSize paper)
{
    return QPageSize(paper == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4);
}

QPageLayout::Orientation QtOrientation(PageOrientation orientation)
{
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void QtSheet::setPaper(PaperSize paper) { device_->setPageSize(QtPaper(paper)); }

void QtSheet::setOrientation(PageOrientation orientation)
{
    device_->setPageOrientation(QtOrientation(orientation));
}

QRect QtSheet::printableRect() const
{
    // A printer's and a PDF writer's resolution is their one dpi, both ways.
    return LeastMarginsLayout(*device_, landscape_).paintRectPixels(device_->logicalDpiX());
}

QSizeF QtSheet::textExtent(const PrintFont& font, const QString& text, int byteCount) const
{
    // A print measures its texts font by font: the last font's metrics are kept.
    if (!measured_ || measured_->first != font)
        measured_.emplace(font, QFontMetricsF(qtFont(font), device_));
    const QFontMetricsF& metrics = measured_->second;
    return {metrics.horizontalAdvance(GbkLeft(text, byteCount)), metrics.ascent() + metrics.descent()};
}

PrintFont QtSheet::DefaultFont() { return PrintFont{0, 0, 0, kSansSerif, 0}; }

QFont QtSheet::qtFont(const PrintFont& record) const
{
    QFont font;
    const QString face = record.face.trimmed();
    if (face.isEmpty() || face.compare(kSansSerif, Qt::CaseInsensitive) == 0)
        font.setFamilies({family_});
    else
        font.setFamilies({face});
    font.setWeight(record.weight <= 0 ? QFont::Normal
                                      : QFont::Weight(std::clamp(record.weight, 1, 1000)));
    if (record.height < 0) {
        font.setPixelSize(-record.height);
    } else if (record.height > 0) {
        // A positive height asks for the cell (ascent + descent) height.
        font.setPixelSize(record.height);
        const QFontMetricsF fm(font, device_);
        const double cell = fm.ascent() + fm.descent();
        if (cell > 0) {
            // In double precision: the square of a large height does not fit an int.
            const double size = double(record.height) * double(record.height) / cell;
            font.setPixelSize(int(std::clamp(std::nearbyint(size), 1.0, 1.0e6)));
        }
    } else {
        font.setPixelSize(std::max(1, int(std::lround(10.0 * dpiY() / 72.0))));
    }
    return font;
}
