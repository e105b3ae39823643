#pragma once
// The print device on a real printer (or a PDF file) through Qt Print Support.
//
// The page is kept until endDocument(): only then is the printer opened and the
// page drawn, so that abort() leaves nothing at the printer (Qt's print engines
// cannot take back a job once it has started).
#include "platform/print/LandscapeRule.h"
#include "platform/print/PrintDevice.h"
#include "platform/print/PrintFontTable.h"
#include "platform/print/QtSheet.h"

#include <QFont>
#include <QList>

#include <memory>

class QPrinter;

class QtPrintDevice : public PrintDevice {
public:
    // Prints on `printer`, which must outlive the device, in the GDI frame:
    // origin at the top-left corner of the printable area. When the page
    // opens, the area is the paper less the least margins the printer reports
    // for the paper (none on a PDF file or a CUPS PDF queue), turned for a
    // landscape page by the printer's landscape rule: a CUPS queue's as its
    // PPD gives it, Plus90 for a PDF file. Margins the printer held before
    // play no part.
    explicit QtPrintDevice(QPrinter& printer);
    // The same with the landscape rule given.
    QtPrintDevice(QPrinter& printer, LandscapeRule landscape);
    ~QtPrintDevice() override;

    int dpiX() const override { return sheet_.dpiX(); }
    int dpiY() const override { return sheet_.dpiY(); }

    // The document's name. A job to a CUPS queue is titled with it followed
    // by a mark of its own ("支票 #…"), by which the program knows its job.
    void setDocumentName(const QString& name) override;
    void setPaper(PaperSize paper) override;
    void setOrientation(PageOrientation orientation) override;
    // The page as beginPage() opens it: the paper and orientation set up, at
    // the printer's least margins for them.
    QRect printableArea() const override { return sheet_.printableArea(); }
    // Measured with the font the page would draw (qtFont) on this printer.
    QSizeF textExtent(const PrintFont& font, const QString& text, int byteCount) const override
    {
        return sheet_.textExtent(font, text, byteCount);
    }
    bool beginPage() override;
    FontHandle createFont(const PrintFont& font) override;
    FontHandle selectObject(FontHandle font) override;
    bool deleteObject(FontHandle font) override;
    bool textOut(int x, int y, const QString& text, int byteCount) override;
    // On a CUPS queue the document has ended only when the queue took the
    // job, followed for a moment after the hand-over with the busy cursor: a
    // job the server refused, or cancelled or aborted in that moment, a
    // queue that no longer exists and a print server that does not answer
    // are failures naming the printer (a hand-over left unanswered adds that
    // a job may be left on the queue; a job whose document never reached the
    // server is cancelled, and the message says so, or that it may be left
    // on the queue where it could not be cancelled); a job that waits on a
    // stopped printer (the server's reason given, when it gave one) or is
    // held ends with a notice. Into a file, Qt's own result.
    bool endDocument() override;
    void abort() override;
    QString errorString() const override { return error_; }
    QString notice() const override { return notice_; }

    QPrinter& printer() { return *printer_; }

    // The Qt font that stands for a font record on this printer. A face of
    // "MS Sans Serif" is drawn in the family of the print/fontFamily setting,
    // read when the device is made.
    QFont qtFont(const PrintFont& font) const { return sheet_.qtFont(font); }

private:
    struct TextItem {
        int x;
        int y;
        QString text;    // already limited to its byte count
        PrintFont font;
    };

    QPrinter* printer_;
    QString documentName_; // a job to a queue is titled with it and a mark of its own
    QtSheet sheet_; // the printer's paper and fonts
    QPoint origin_; // the printable corner of the open page
    PrintFontTable fonts_;
    QList<TextItem> page_;
    bool open_ = false;
    QString error_;
    QString notice_;
};

// A device printing into the PDF file `fileName` at `dpi` dots per inch: Qt's
// PDF output, the whole paper printable. The device keeps its printer alive.
// Its printer asks the print server for the default printer when it is made.
std::shared_ptr<QtPrintDevice> PdfFileDevice(const QString& fileName, int dpi);
