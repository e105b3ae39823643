#pragma once
// The printer dialog as a service: the print commands call ShowPrinterDialog();
// tests install a ScriptedPrinterDialog that answers in turn.
#include "platform/print/PrintDevice.h"

#include <QList>

#include <memory>

class QPrintDialog;
class QWidget;

class PrinterDialogService {
public:
    virtual ~PrinterDialogService() = default;
    // The device of the printer the operator chose; nullptr after Cancel.
    virtual std::shared_ptr<PrintDevice> choosePrinter(QWidget* parent) = 0;
};

// Shows the printer dialog through the installed service (the real one by
// default). The real dialog hides the print-to-file choice and remembers the
// chosen printer for the next call.
std::shared_ptr<PrintDevice> ShowPrinterDialog(QWidget* parent = nullptr);

// Installs a service; nullptr restores the real one. The caller keeps ownership.
void SetPrinterDialogService(PrinterDialogService* service);

// Sets the options of the real dialog (print to file hidden).
void ConfigurePrinterDialog(QPrintDialog& dialog);

// Answers from a queue: OK with a device, or Cancel. With the queue empty it
// answers OK with a new RecordingPrintDevice at 600 dots per inch.
class ScriptedPrinterDialog : public PrinterDialogService {
public:
    ScriptedPrinterDialog();           // installs itself
    ~ScriptedPrinterDialog() override; // restores the real service

    std::shared_ptr<PrintDevice> choosePrinter(QWidget* parent) override;

    // OK with a recording device at this resolution.
    void setNextAnswerOk(int dpiX = 600, int dpiY = 600);
    // OK with the given device (e.g. a QtPrintDevice printing into a PDF).
    void setNextAnswerOk(std::shared_ptr<PrintDevice> device);
    void setNextAnswerCancel();

    int timesShown() const { return shown_; }
    // The device of the last OK answer, nullptr when none was given.
    std::shared_ptr<PrintDevice> lastDevice() const { return last_; }
    // The same, as a recording device when it is one.
    class RecordingPrintDevice* lastRecording() const;

private:
    QList<std::shared_ptr<PrintDevice>> answers_; // nullptr stands for Cancel
    std::shared_ptr<PrintDevice> last_;
    int shown_ = 0;
};
