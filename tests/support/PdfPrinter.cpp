/*
 * Makes print devices for tests that print into PDF files. PdfPrintDevice passes straight on to
 * PdfFileDevice. QueueStandInDevice wraps a QPrinter subclass that sets fixed minimum margins
 * after every page set-up change. It keeps that printer and its device in one shared allocation.
 */
#include "support/PdfPrinter.h"

#include <QPrinter>

#include <optional>

std::shared_ptr<QtPrintDevice> PdfPrintDevice(const QString& fileName, int dpi)
{
    return PdfFileDevice(fileName, dpi);
}

namespace {

// Every change of the page set-up ends with the upright sheet's least
// margins, as a CUPS queue's page set-up does in Qt.
class UprightMarginsPrinter : public QPrinter {
public:
    explicit UprightMarginsPrinter(const QMarginsF& upright) : QPrinter(QPrinter::HighResolution), upright_(upright) {}

    // Each override lets QPrinter apply the change, then reapplies the margins; it succeeds only
    // if both steps do.
    bool setPageLayout(const QPageLayout& layout) override
    {
        return QPrinter::setPageLayout(layout) && report();
    }
    bool setPageSize(const QPageSize& size) override { return QPrinter::setPageSize(size) && report(); }
    bool setPageOrientation(QPageLayout::Orientation orientation) override
    {
        return QPrinter::setPageOrientation(orientation) && report();
    }

    bool report()
    {
        QPageLayout layout = pageLayout();
        // The margins are given in points, and setMinimumMargins reads them in the layout's units,
        // so the units are switched first.
        layout.setUnits(QPageLayout::Point);
        layout.setMinimumMargins(upright_);
        return QPrinter::setPageLayout(layout);
    }

private:
    QMarginsF upright_;
};

// The device is optional so it can be built after the printer is fully set up. Being declared
// later, it is destroyed before the printer.
struct StandInAndDevice {
    explicit StandInAndDevice(const QMarginsF& upright) : printer(upright) {}
    UprightMarginsPrinter printer;
    std::optional<QtPrintDevice> device;
};

} // namespace

std::shared_ptr<QtPrintDevice> QueueStandInDevice(const QString& fileName, int dpi, const QMarginsF& upright,
                                                  LandscapeRule landscape)
{
    auto both = std::make_shared<StandInAndDevice>(upright);
    both->printer.setOutputFormat(QPrinter::PdfFormat);
    both->printer.setOutputFileName(fileName);
    both->printer.setResolution(dpi);
    both->printer.report();
    both->device.emplace(both->printer, landscape);
    // The aliasing constructor points at the device but owns the whole struct, so the printer
    // lives as long as any copy of the pointer.
    return std::shared_ptr<QtPrintDevice>(both, &*both->device);
}
