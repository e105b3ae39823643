/*
 * Implements the test print device. Each call updates a small model of a printer (whether a page
 * is open, fonts by handle, the selected font, paper and orientation) and then appends a PrintCall
 * with its arguments and result to the log. Failures are injected per call kind by failCall and
 * counted down in shouldFail by the call itself. Geometry and text width are computed from the
 * resolution alone, not from a real font.
 */
#include "platform/print/RecordingPrintDevice.h"

#include "platform/print/GbkText.h"

#include <cmath>
#include <cstdlib>

RecordingPrintDevice::RecordingPrintDevice(int dpiX, int dpiY)
    : dpiX_(dpiX), dpiY_(dpiY)
{
    // The stock font is in the table from the start, so selectObject accepts it and textOut
    // records a face for it before any font is created.
    PrintFont stock;
    stock.face = QStringLiteral("System");
    fonts_.insert(StockFont, stock);
}

void RecordingPrintDevice::failCall(PrintCall::Kind kind, int n)
{
    // A second failCall for the same kind replaces the earlier countdown rather than adding to it.
    failAt_.insert(kind, n);
}

bool RecordingPrintDevice::shouldFail(PrintCall::Kind kind)
{
    auto it = failAt_.find(kind);
    if (it == failAt_.end())
        return false;
    // With n = 2, the first call of the kind brings the count to 1 and passes, and the second
    // brings it to 0 and fails. The entry is then dropped, so later calls pass again.
    if (--it.value() > 0)
        return false;
    failAt_.erase(it);
    error_ = QStringLiteral("打印机出错");
    return true;
}

void RecordingPrintDevice::setPaper(PaperSize paper)
{
    paper_ = paper;
    PrintCall call;
    call.kind = PrintCall::Kind::SetPaper;
    call.paper = paper;
    log(call);
}

void RecordingPrintDevice::setOrientation(PageOrientation orientation)
{
    orientation_ = orientation;
    PrintCall call;
    call.kind = PrintCall::Kind::SetOrientation;
    call.orientation = orientation;
    log(call);
}

QRect RecordingPrintDevice::printableArea() const
{
    // Any paper other than A3 is measured as A4.
    const bool a3 = paper_ == PaperSize::A3;
    const double shortMm = a3 ? 297 : 210;
    const double longMm = a3 ? 420 : 297;
    const bool landscape = orientation_ == PageOrientation::Landscape;
    // A4 portrait at 600 dpi: 210 / 25.4 * 600 = 4960.6, rounded to 4961 wide; 297 / 25.4 * 600 =
    // 7015.7, rounded to 7016 high.
    const int width = int(std::lround((landscape ? longMm : shortMm) / 25.4 * dpiX_));
    const int height = int(std::lround((landscape ? shortMm : longMm) / 25.4 * dpiY_));
    return QRect(0, 0, width - margins_.left() - margins_.right(), height - margins_.top() - margins_.bottom());
}

QSizeF RecordingPrintDevice::textExtent(const PrintFont& font, const QString& text, int byteCount) const
{
    // At 600 dpi a height-0 font is lround(10 * 600 / 72) = 83 high, so 4 bytes drawn are 4 * 83 /
    // 2 = 166 wide.
    const double height = font.height != 0 ? std::abs(double(font.height)) : std::lround(10.0 * dpiY_ / 72.0);
    return {GbkLength(GbkLeft(text, byteCount)) * height / 2, height};
}

bool RecordingPrintDevice::beginPage()
{
    PrintCall call;
    call.kind = PrintCall::Kind::BeginPage;
    call.paper = paper_;
    call.orientation = orientation_;
    // A second beginPage on an open page is refused. Because of the short circuit, that refusal
    // does not use up a pending injected failure.
    call.ok = !open_ && !shouldFail(call.kind);
    if (call.ok)
        open_ = true;
    log(call);
    return call.ok;
}

FontHandle RecordingPrintDevice::createFont(const PrintFont& font)
{
    PrintCall call;
    call.kind = PrintCall::Kind::CreateFont;
    call.font = font;
    call.ok = !shouldFail(call.kind);
    if (call.ok) {
        // Handles only grow, so none is reused. A failed call leaves handle at 0, and 0 is what it
        // returns.
        call.handle = nextHandle_++;
        fonts_.insert(call.handle, font);
    }
    log(call);
    return call.handle;
}

FontHandle RecordingPrintDevice::selectObject(FontHandle font)
{
    PrintCall call;
    call.kind = PrintCall::Kind::SelectObject;
    call.handle = font;
    // An unknown or deleted handle is refused without using up the countdown. On refusal previous
    // stays 0, which is returned.
    call.ok = fonts_.contains(font) && !shouldFail(call.kind);
    if (call.ok) {
        call.previous = selected_;
        selected_ = font;
    }
    log(call);
    return call.previous;
}

bool RecordingPrintDevice::deleteObject(FontHandle font)
{
    PrintCall call;
    call.kind = PrintCall::Kind::DeleteObject;
    call.handle = font;
    // The stock font, the selected font and unknown handles are all refused.
    call.ok = font != StockFont && font != selected_ && fonts_.contains(font)
              && !shouldFail(call.kind);
    if (call.ok)
        fonts_.remove(font);
    log(call);
    return call.ok;
}

bool RecordingPrintDevice::textOut(int x, int y, const QString& text, int byteCount)
{
    PrintCall call;
    call.kind = PrintCall::Kind::TextOut;
    call.x = x;
    call.y = y;
    call.text = text;
    call.byteCount = byteCount;
    // What would be drawn and the selected font's record are logged even when the call fails.
    call.drawnText = GbkLeft(text, byteCount);
    call.font = fonts_.value(selected_);
    call.ok = open_ && !shouldFail(call.kind);
    if (!open_)
        error_ = QStringLiteral("打印页面尚未打开");
    log(call);
    return call.ok;
}

bool RecordingPrintDevice::endDocument()
{
    PrintCall call;
    call.kind = PrintCall::Kind::EndDocument;
    // Without an open page this fails. The page is closed either way, and ended_ reflects only the
    // last endDocument.
    call.ok = open_ && !shouldFail(call.kind);
    open_ = false;
    ended_ = call.ok;
    log(call);
    return call.ok;
}

void RecordingPrintDevice::abort()
{
    PrintCall call;
    call.kind = PrintCall::Kind::Abort;
    // Abort never fails, not even through failCall, and is logged with ok left true.
    open_ = false;
    aborted_ = true;
    log(call);
}

QList<PrintCall> RecordingPrintDevice::callsOf(PrintCall::Kind kind) const
{
    QList<PrintCall> out;
    for (const PrintCall& c : calls_)
        if (c.kind == kind)
            out.append(c);
    return out;
}

// Only the log is emptied; fonts, selection, page state and pending failures stay.
void RecordingPrintDevice::clear()
{
    calls_.clear();
}

QList<FontHandle> RecordingPrintDevice::liveFonts() const
{
    // QMap keys come in ascending handle order.
    QList<FontHandle> out = fonts_.keys();
    out.removeAll(StockFont);
    return out;
}
