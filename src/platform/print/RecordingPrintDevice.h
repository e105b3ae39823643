#pragma once
// A print device that draws nothing and logs every call, for tests.
#include "platform/print/PrintDevice.h"

#include <QList>
#include <QMap>
#include <QMargins>
#include <QSet>

struct PrintCall {
    enum class Kind {
        SetPaper, SetOrientation, BeginPage, CreateFont, SelectObject, DeleteObject,
        TextOut, EndDocument, Abort
    };
    Kind kind = Kind::TextOut;
    bool ok = true;               // what the call returned

    // TextOut
    int x = 0;
    int y = 0;
    QString text;                 // the text as passed
    int byteCount = 0;
    QString drawnText;            // what the byte count lets through
    PrintFont font;               // TextOut: the selected font; CreateFont: the record

    // CreateFont, SelectObject, DeleteObject
    FontHandle handle = 0;        // the font created, selected or deleted
    FontHandle previous = 0;      // SelectObject: the font selected before

    PaperSize paper = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Portrait;
};

class RecordingPrintDevice : public PrintDevice {
public:
    explicit RecordingPrintDevice(int dpiX = 600, int dpiY = 600);

    void setDpi(int dpiX, int dpiY) { dpiX_ = dpiX; dpiY_ = dpiY; }
    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }

    void setDocumentName(const QString& name) override { documentName_ = name; }
    QString documentName() const { return documentName_; }
    void setPaper(PaperSize paper) override;
    void setOrientation(PageOrientation orientation) override;
    // The page's geometry: the paper set up, at the device's resolution and
    // in its orientation (A4 210 x 297 mm, A3 297 x 420 mm, each side rounded
    // to whole pixels), less the printer's margins: none unless a test sets
    // them (in device pixels).
    void setMargins(const QMargins& pixels) { margins_ = pixels; }
    QRect printableArea() const override;
    // A simple metric in place of a font's: every GBK byte drawn is half the
    // font's height wide, and the cell is the font's height high (the height's
    // size whatever its sign; a font of height 0 is 10 points high).
    QSizeF textExtent(const PrintFont& font, const QString& text, int byteCount) const override;
    bool beginPage() override;
    FontHandle createFont(const PrintFont& font) override;
    FontHandle selectObject(FontHandle font) override;
    bool deleteObject(FontHandle font) override;
    bool textOut(int x, int y, const QString& text, int byteCount) override;
    bool endDocument() override;
    void abort() override;
    QString errorString() const override { return error_; }

    // Makes the n-th following call of a kind fail (1 = the next one).
    void failCall(PrintCall::Kind kind, int n = 1);

    const QList<PrintCall>& calls() const { return calls_; }
    QList<PrintCall> callsOf(PrintCall::Kind kind) const;
    QList<PrintCall> textOuts() const { return callsOf(PrintCall::Kind::TextOut); }
    void clear();

    // The device's own font, selected when the device is made.
    static constexpr FontHandle StockFont = 1;
    FontHandle selectedFont() const { return selected_; }
    // Fonts created and not yet deleted.
    QList<FontHandle> liveFonts() const;
    PrintFont fontRecord(FontHandle font) const { return fonts_.value(font); }

    bool pageOpen() const { return open_; }
    bool ended() const { return ended_; }
    bool aborted() const { return aborted_; }
    PaperSize paper() const { return paper_; }
    PageOrientation orientation() const { return orientation_; }

private:
    bool shouldFail(PrintCall::Kind kind);
    void log(PrintCall call) { calls_.append(std::move(call)); }

    int dpiX_;
    int dpiY_;
    QList<PrintCall> calls_;
    QMap<FontHandle, PrintFont> fonts_;
    FontHandle nextHandle_ = StockFont + 1;
    FontHandle selected_ = StockFont;
    QMap<PrintCall::Kind, int> failAt_;
    bool open_ = false;
    bool ended_ = false;
    bool aborted_ = false;
    PaperSize paper_ = PaperSize::A4;
    PageOrientation orientation_ = PageOrientation::Portrait;
    QMargins margins_;
    QString error_;
    QString documentName_;
};
