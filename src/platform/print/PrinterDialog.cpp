#include "platform/print/PrinterDialog.h"

#include "platform/print/QtPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrinterDialogService : public PrinterDialogService {
public:
    std::shared_ptr<PrintDevice> choosePrinter(QWidget* parent) override
    {
        // One printer for the program's life: the dialog offers the printer
        // chosen last time.
        static QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, parent);
        ConfigurePrinterDialog(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return std::make_shared<QtPrintDevice>(printer);
    }
};

QtPrinterDialogService g_realService;
PrinterDialogService* g_service = nullptr;

} // namespace

std::shared_ptr<PrintDevice> ShowPrinterDialog(QWidget* parent)
{
    return (g_service ? g_service : &g_realService)->choosePrinter(parent);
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

std::shared_ptr<PrintDevice> ScriptedPrinterDialog::choosePrinter(QWidget*)
{
    ++shown_;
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
