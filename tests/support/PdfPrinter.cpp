#include "support/PdfPrinter.h"

#include <QPrinter>

#include <optional>

namespace {

// The printer first, so that it outlives the device made on it.
struct PrinterAndDevice {
    QPrinter printer{QPrinter::HighResolution};
    std::optional<QtPrintDevice> device;
};

} // namespace

std::shared_ptr<QtPrintDevice> PdfPrintDevice(const QString& fileName, int dpi)
{
    auto both = std::make_shared<PrinterAndDevice>();
    both->printer.setOutputFormat(QPrinter::PdfFormat);
    both->printer.setOutputFileName(fileName);
    both->printer.setResolution(dpi);
    both->device.emplace(both->printer);
    return std::shared_ptr<QtPrintDevice>(both, &*both->device);
}
