#include "platform/print/QtPrintDevice.h"

#include "platform/print/GbkText.h"
#include "platform/print/QueueJobCheck.h"
#include "platform/services/BusyCursor.h"

#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>

#include <optional>

namespace {

// A printer whose pages go to a CUPS queue (not into a file).
bool PrintsToQueue(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty()
           && !printer.printerName().isEmpty();
}

// The title of a job handed to a queue: the document's name, as the queue
// shows it, and a mark no other print shares, by which the job check tells
// this print's job from every other job on the queue.
QString JobTitle(const QString& name)
{
    const QString mark =
        QStringLiteral("#%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return name.isEmpty() ? mark : name + QLatin1Char(' ') + mark;
}

LandscapeRule PrinterLandscapeRule(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat ? QueueLandscapeRule(printer.printerName())
                                                            : LandscapeRule::Plus90;
}
} // namespace

QtPrintDevice::QtPrintDevice(QPrinter& printer)
    : QtPrintDevice(printer, PrinterLandscapeRule(printer))
{
}

QtPrintDevice::QtPrintDevice(QPrinter& printer, LandscapeRule landscape)
    : printer_(&printer), sheet_(printer, landscape),
      fonts_(QtSheet::DefaultFont())
{
    // The page is painted from the paper's corner and the device moves every
    // text by the least margins itself: Qt keeps a printer's margins at the
    // least it reports, which on a landscape page are the wrong sides'.
    printer_->setFullPage(true);
}

QtPrintDevice::~QtPrintDevice() = default;

void QtPrintDevice::setPaper(PaperSize paper) { sheet_.setPaper(paper); }

void QtPrintDevice::setDocumentName(const QString& name)
{
    documentName_ = name;
    printer_->setDocName(name);
}

void QtPrintDevice::setOrientation(PageOrientation orientation) { sheet_.setOrientation(orientation); }

bool QtPrintDevice::beginPage()
{
    if (open_) {
        error_ = QStringLiteral("打印页面已经打开。");
        return false;
    }
    if (!printer_->isValid()) {
        error_ = QStringLiteral("打印机不可用。");
        return false;
    }
    // Positions count from the corner of what the printer can print: its
    // least margins for this paper and orientation, not Qt's default margins
    // (10 points) nor any left from an earlier page.
    origin_ = sheet_.printableRect().topLeft();
    page_.clear();
    open_ = true;
    return true;
}

FontHandle QtPrintDevice::createFont(const PrintFont& font) { return fonts_.create(font); }
FontHandle QtPrintDevice::selectObject(FontHandle font) { return fonts_.select(font); }
bool QtPrintDevice::deleteObject(FontHandle font) { return fonts_.remove(font); }

bool QtPrintDevice::textOut(int x, int y, const QString& text, int byteCount)
{
    if (!open_) {
        error_ = QStringLiteral("打印页面尚未打开。");
        return false;
    }
    page_.append({x, y, GbkLeft(text, byteCount), fonts_.selected()});
    return true;
}

bool QtPrintDevice::endDocument()
{
    if (!open_) {
        error_ = QStringLiteral("打印页面尚未打开。");
        return false;
    }
    open_ = false;
    notice_.clear();
    // Qt reports a job that a queue refused as printed: the queue is asked,
    // and the job followed for a moment, while the operator sees the program
    // busy.
    std::optional<BusyCursor> busy;
    std::optional<QueueJobCheck> queueJob;
    if (PrintsToQueue(*printer_)) {
        busy.emplace();
        const QString title = JobTitle(documentName_);
        printer_->setDocName(title);
        queueJob.emplace(printer_->printerName(), title);
    }
    QPainter painter;
    if (!painter.begin(printer_)) {
        error_ = QStringLiteral("无法开始打印，请检查打印机。");
        page_.clear();
        return false;
    }
    painter.translate(origin_);
    for (const TextItem& item : page_) {
        if (item.text.isEmpty())
            continue;
        painter.setFont(qtFont(item.font));
        const double ascent = painter.fontMetrics().ascent();
        painter.save();
        // The cell's top-left corner is the anchor; an escapement turns the
        // text about it, counter-clockwise on the page.
        painter.translate(item.x, item.y);
        if (item.font.escapement != 0)
            painter.rotate(-item.font.escapement / 10.0);
        painter.drawText(QPointF(0, ascent), item.text);
        painter.restore();
    }
    page_.clear();
    const bool ended = painter.end();
    // Asked at once: until the next request, libcups holds the queue's answer
    // to the hand-over.
    const QueueJobOutcome handedOver = queueJob ? queueJob->outcome() : QueueJobOutcome{};
    if (!ended || printer_->printerState() == QPrinter::Error) {
        error_ = QStringLiteral("打印机没有完成打印。");
        return false;
    }
    const QString name = printer_->printerName();
    switch (handedOver.kind) {
    case QueueJobOutcome::Kind::Refused:
        error_ = handedOver.reason.isEmpty()
                     ? QStringLiteral("打印机“%1”拒绝了打印任务。").arg(name)
                     : QStringLiteral("打印机“%1”拒绝了打印任务：%2").arg(name, handedOver.reason);
        return false;
    case QueueJobOutcome::Kind::Failed:
        error_ = handedOver.reason.isEmpty()
                     ? QStringLiteral("打印机“%1”中止了打印任务。").arg(name)
                     : QStringLiteral("打印机“%1”中止了打印任务：%2").arg(name, handedOver.reason);
        // A stopped job the server would not cancel prints if someone
        // restarts it, and then without its row: the operator is asked to
        // cancel it.
        if (handedOver.leftOnQueue) {
            if (!handedOver.reason.isEmpty())
                error_ += QStringLiteral("。");
            error_ += QStringLiteral("任务没能取消，请在打印队列中取消它，以免重新开始后打印而没有记录。");
        }
        return false;
    case QueueJobOutcome::Kind::Gone:
        error_ = QStringLiteral("打印机“%1”已不存在。").arg(name);
        return false;
    case QueueJobOutcome::Kind::Unreachable:
        error_ = QStringLiteral("打印机“%1”的打印服务没有响应。").arg(name);
        if (handedOver.mayBeOnQueue)
            error_ += QStringLiteral("可能有打印任务留在了打印队列中，请在打印队列中取消它。");
        else if (handedOver.cancelled)
            error_ += QStringLiteral("打印任务已经取消。");
        return false;
    case QueueJobOutcome::Kind::Stopped:
        notice_ = handedOver.reason.isEmpty()
                      ? QStringLiteral("打印机“%1”已停止，任务将在打印机恢复后打印。").arg(name)
                      : QStringLiteral("打印机“%1”已停止（%2），任务将在打印机恢复后打印。").arg(name, handedOver.reason);
        break;
    case QueueJobOutcome::Kind::Held:
        notice_ = QStringLiteral("打印任务在打印机“%1”上等待，释放后才会打印。").arg(name);
        break;
    case QueueJobOutcome::Kind::Accepted:
    case QueueJobOutcome::Kind::Unchecked:
        break;
    }
    return true;
}

void QtPrintDevice::abort()
{
    page_.clear();
    open_ = false;
}

std::shared_ptr<QtPrintDevice> PdfFileDevice(const QString& fileName, int dpi)
{
    // The printer first, so that it outlives the device made on it.
    struct PrinterAndDevice {
        QPrinter printer{QPrinter::HighResolution};
        std::optional<QtPrintDevice> device;
    };
    auto both = std::make_shared<PrinterAndDevice>();
    both->printer.setOutputFormat(QPrinter::PdfFormat);
    // An empty name would turn the printer back into the system's printer.
    if (!fileName.isEmpty())
        both->printer.setOutputFileName(fileName);
    both->printer.setResolution(dpi);
    both->device.emplace(both->printer);
    return std::shared_ptr<QtPrintDevice>(both, &*both->device);
}
