#pragma once
// A PDF printer as the printer dialog hands one over (Qt's own page set-up,
// its default margins included; only the output file and the resolution
// chosen) with the print device the program makes on it. Every test that
// prints through Qt goes through this device, so it sees the page set-up the
// operator's print gets.
#include "platform/print/QtPrintDevice.h"

#include <QString>

#include <memory>

// The device prints into `fileName` at `dpi` dots per inch; it keeps its
// printer (device->printer()) alive.
std::shared_ptr<QtPrintDevice> PdfPrintDevice(const QString& fileName, int dpi);
