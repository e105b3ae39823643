#pragma once
// A PDF printer as the printer dialog hands one over (Qt's own page set-up,
// its default margins included; only the output file and the resolution
// chosen) with the print device the program makes on it. Every test that
// prints through Qt goes through this device, so it sees the page set-up the
// operator's print gets.
#include "platform/print/QtPrintDevice.h"

#include <QMarginsF>
#include <QString>

#include <memory>

// The device prints into `fileName` at `dpi` dots per inch; it keeps its
// printer (device->printer()) alive.
std::shared_ptr<QtPrintDevice> PdfPrintDevice(const QString& fileName, int dpi);

// A stand-in for a CUPS queue whose PPD declares hardware margins, printing
// into a PDF file: it reports its least margins as Qt's CUPS support reports
// a queue's, the upright sheet's `upright` (points) whatever the paper and
// orientation set up. The device is made as for that queue, with its
// landscape rule. The PDF shows the page as the program laid it out (the
// queue's turning onto the sheet is the driver's, not Qt's).
// Hardware margins of an ink-jet or laser printer's PPD, unequal on every
// side: left 18, top 30, right 12, bottom 24 points of the upright sheet.
inline const QMarginsF kUnequalSheetMargins(18, 30, 12, 24);

std::shared_ptr<QtPrintDevice> QueueStandInDevice(const QString& fileName, int dpi, const QMarginsF& upright,
                                                  LandscapeRule landscape);

