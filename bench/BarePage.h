#pragma once
// The bare program the print benchmarks measure a print against: what a
// print put on its page (recorded once), redrawn with one QPrinter and one
// QPainter, the same texts in the same fonts at the same places.
#include "platform/print/RecordingPrintDevice.h"
#include "platform/services/Settings.h"

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

// What a print put on its page, as the bare program redraws it.
struct BarePage {
    PaperSize paper = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Landscape;
    QList<PrintCall> texts;
};

// The page the recording device was given.
inline BarePage RecordedPage(const RecordingPrintDevice& recording)
{
    return {recording.paper(), recording.orientation(), recording.textOuts()};
}

// Draws the page on `printer` (its output already set up: a file or a queue).
inline void DrawBarePage(QPrinter& printer, const BarePage& page)
{
    printer.setPageSize(QPageSize(page.paper == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4));
    printer.setPageOrientation(page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
    // The origin where the print device puts it: the printer's least margins.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
    QPainter painter(&printer);
    const QString family = Settings::PrintFontFamily();
    for (const PrintCall& c : page.texts) {
        if (c.drawnText.isEmpty())
            continue;
        QFont font(family);
        font.setPixelSize(qMax(1, -c.font.height));
        font.setWeight(c.font.weight >= 700 ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        painter.save();
        painter.translate(c.x, c.y);
        if (c.font.escapement != 0)
            painter.rotate(-c.font.escapement / 10.0);
        painter.drawText(QPointF(0, painter.fontMetrics().ascent()), c.drawnText);
        painter.restore();
    }
}
