#include "platform/print/PrinterDialog.h"

#include "platform/print/QtPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"

#include <QChildEvent>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

namespace {

// Qt's printer properties (the 属性 button) open on the queue's own default
// paper, whatever paper the printer is set to. Each time they are shown this
// sets their paper to the page's, when the queue offers it, and their
// orientation to the page's. It reads Qt's own names of those controls; when
// a Qt lacks them, the properties stay as Qt shows them.
class PropertiesShowThePage : public QObject {
public:
    PropertiesShowThePage(QPrintDialog& dialog, const PrintPage& page) : QObject(&dialog), page_(page)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            // The properties are made anew for each printer picked.
            if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
            showPage(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    void showPage(QWidget* properties) const
    {
        if (auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))) {
            const QPageSize::PageSizeId wanted = QtPaper(page_.paper).id();
            for (int i = 0; i < sizes->count(); ++i) {
                const QVariant size = sizes->itemData(i);
                if (size.metaType() == QMetaType::fromType<QPageSize>() && size.value<QPageSize>().id() == wanted) {
                    sizes->setCurrentIndex(i);
                    break;
                }
            }
        }
        const QString orientation = page_.orientation == PageOrientation::Landscape ? QStringLiteral("landscape")
                                                                                     : QStringLiteral("portrait");
        if (auto* button = properties->findChild<QRadioButton*>(orientation); button && !button->isChecked())
            button->click();
    }

    PrintPage page_;
};

class QtPrinterDialogService : public PrinterDialogService {
public:
    std::shared_ptr<PrintDevice> choosePrinter(QWidget* parent, const PrintPage& page) override
    {
        // One printer for the program's life: the dialog offers the printer
        // chosen last time, set to the page the print goes out on.
        static QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QtPaper(page.paper));
        printer.setPageOrientation(QtOrientation(page.orientation));
        QPrintDialog dialog(&printer, parent);
        ConfigurePrinterDialog(dialog);
        new PropertiesShowThePage(dialog, page);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return std::make_shared<QtPrintDevice>(printer);
    }
};

QtPrinterDialogService g_realService;
PrinterDialogService* g_service = nullptr;

} // namespace

std::shared_ptr<PrintDevice> ShowPrinterDialog(QWidget* parent, const PrintPage& page)
{
    return (g_service ? g_service : &g_realService)->choosePrinter(parent, page);
}

void SetPrinterDialogService(PrinterDialogService* service) { g_service = service; }

void ConfigurePrinterDialog(QPrintDialog& dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
}

ScriptedPrinterDialog::ScriptedPrinterDialog() { SetPrinterDialogService(this); }

ScriptedPrinterDialog::~ScriptedPrinterDialog()
{
    SetPrinterDialogService(nullptr);
}

std::shared_ptr<PrintDevice> ScriptedPrinterDialog::choosePrinter(QWidget*, const PrintPage& page)
{
    pages_ << page;
    std::shared_ptr<PrintDevice> answer = answers_.isEmpty()
        ? std::make_shared<RecordingPrintDevice>(600, 600)
        : answers_.takeFirst();
    if (answer)
        last_ = answer;
    return answer;
}

void ScriptedPrinterDialog::setNextAnswerOk(int dpiX, int dpiY)
{
    answers_.append(std::make_shared<RecordingPrintDevice>(dpiX, dpiY));
}

void ScriptedPrinterDialog::setNextAnswerOk(std::shared_ptr<PrintDevice> device)
{
    answers_.append(device ? std::move(device) : std::make_shared<RecordingPrintDevice>());
}

void ScriptedPrinterDialog::setNextAnswerCancel() { answers_.append(nullptr); }

RecordingPrintDevice* ScriptedPrinterDialog::lastRecording() const
{
    return dynamic_cast<RecordingPrintDevice*>(last_.get());
}
