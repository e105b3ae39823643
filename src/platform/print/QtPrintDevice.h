#pragma once
// The print device on a real printer (or a PDF file) through Qt Print Support.
//
// The page is kept until endDocument(): only then is the printer opened and the
// page drawn, so that abort() leaves nothing at the printer (Qt's print engines
// cannot take back a job once it has started).
#include "platform/print/PrintDevice.h"

#include <QFont>
#include <QList>
#include <QMap>

#include <memory>

class QPrinter;

class QtPrintDevice : public PrintDevice {
public:
    // Prints on `printer`, which must outlive the device. The printer is put in
    // the GDI frame: origin at the top-left corner of the printable area.
    explicit QtPrintDevice(QPrinter& printer);
    // Prints into a PDF file at the given resolution, without margins, so the
    // origin is the corner of the paper (tests, previews).
    static std::unique_ptr<QtPrintDevice> toPdf(const QString& fileName, int dpi);
    ~QtPrintDevice() override;

    int dpiX() const override;
    int dpiY() const override;

    void setDocumentName(const QString& name) override;
    void setPaper(PaperSize paper) override;
    void setOrientation(PageOrientation orientation) override;
    bool beginPage() override;
    FontHandle createFont(const PrintFont& font) override;
    FontHandle selectObject(FontHandle font) override;
    bool deleteObject(FontHandle font) override;
    bool textOut(int x, int y, const QString& text, int byteCount) override;
    bool endDocument() override;
    void abort() override;
    QString errorString() const override { return error_; }

    QPrinter& printer() { return *printer_; }

    // The Qt font that stands for a font record on this printer. A face of
    // "MS Sans Serif" is drawn in the family of the print/fontFamily setting,
    // read when the device is made.
    QFont qtFont(const PrintFont& font) const;

private:
    struct TextItem {
        int x;
        int y;
        QString text;    // already limited to its byte count
        PrintFont font;
    };

    std::unique_ptr<QPrinter> owned_;
    QPrinter* printer_;
    QString family_;
    QMap<FontHandle, PrintFont> fonts_;
    FontHandle nextHandle_;
    FontHandle selected_;
    QList<TextItem> page_;
    bool open_ = false;
    QString error_;
};
