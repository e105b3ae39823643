#pragma once
// The printer dialog as a service: the print commands call ShowPrinterDialog()
// with the page they print on; tests install a ScriptedPrinterDialog that
// answers in turn and keeps the pages it was shown with.
#include "platform/print/PrintDevice.h"

#include <QList>

#include <memory>

class QPrintDialog;
class QWidget;

// The paper and orientation a print goes out on.
struct PrintPage {
    PaperSize paper = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Portrait;

    bool operator==(const PrintPage&) const = default;
};

class PrinterDialogService {
public:
    virtual ~PrinterDialogService() = default;
    // The device of the printer the operator chose; nullptr after Cancel.
    // The dialog shows `page` as the printer's paper and orientation.
    virtual std::shared_ptr<PrintDevice> choosePrinter(QWidget* parent, const PrintPage& page) = 0;
};

// Shows the printer dialog through the installed service (the real one by
// default), set to the page the print goes out on. The real dialog hides the
// print-to-file choice and remembers the chosen printer for the next call;
// its printer properties show the page's paper and orientation, and a paper
// picked there does not change the page.
std::shared_ptr<PrintDevice> ShowPrinterDialog(QWidget* parent, const PrintPage& page);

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

    std::shared_ptr<PrintDevice> choosePrinter(QWidget* parent, const PrintPage& page) override;

    // OK with a recording device at this resolution.
    void setNextAnswerOk(int dpiX = 600, int dpiY = 600);
    // OK with the given device (e.g. a QtPrintDevice printing into a PDF).
    void setNextAnswerOk(std::shared_ptr<PrintDevice> device);
    void setNextAnswerCancel();

    int timesShown() const { return int(pages_.size()); }
    // The page of each showing, in turn.
    const QList<PrintPage>& pagesShown() const { return pages_; }
    // The device of the last OK answer, nullptr when none was given.
    std::shared_ptr<PrintDevice> lastDevice() const { return last_; }
    // The same, as a recording device when it is one.
    class RecordingPrintDevice* lastRecording() const;

private:
    QList<std::shared_ptr<PrintDevice>> answers_; // nullptr stands for Cancel
    std::shared_ptr<PrintDevice> last_;
    QList<PrintPage> pages_;
};
