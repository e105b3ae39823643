#pragma once
// The bare sheet of a page, on which the texts of a print are measured
// before any printer is chosen: Qt's PDF writer at a printer's resolution,
// whose paper has no margins and takes a landscape page as a PDF file does
// (Plus90), with the fonts a print draws. Its paper, printable area and text
// extents are those of a PDF printer at the same resolution. It is no
// printer: making and asking it never reaches the print server. It prints
// nothing: no page opens on it.
#include "platform/print/PrintDevice.h"
#include "platform/print/PrintFontTable.h"
#include "platform/print/QtSheet.h"

#include <QPdfWriter>

class BareSheetDevice : public PrintDevice {
public:
    // A sheet of A4 upright at `dpi` dots per inch.
    explicit BareSheetDevice(int dpi);

    int dpiX() const override { return sheet_.dpiX(); }
    int dpiY() const override { return sheet_.dpiY(); }

    void setDocumentName(const QString&) override {}
    void setPaper(PaperSize paper) override { sheet_.setPaper(paper); }
    void setOrientation(PageOrientation orientation) override { sheet_.setOrientation(orientation); }
    QRect printableArea() const override { return sheet_.printableArea(); }
    QSizeF textExtent(const PrintFont& font, const QString& text, int byteCount) const override
    {
        return sheet_.textExtent(font, text, byteCount);
    }

    // Fails: the sheet only measures.
    bool beginPage() override;
    FontHandle createFont(const PrintFont& font) override { return fonts_.create(font); }
    FontHandle selectObject(FontHandle font) override { return fonts_.select(font); }
    bool deleteObject(FontHandle font) override { return fonts_.remove(font); }
    // Fails: no page is open.
    bool textOut(int x, int y, const QString& text, int byteCount) override;
    // Fails: no page is open.
    bool endDocument() override;
    void abort() override {}
    QString errorString() const override { return error_; }

private:
    QPdfWriter writer_; // no file: nothing is ever drawn on it
    QtSheet sheet_;
    PrintFontTable fonts_;
    QString error_;
};
