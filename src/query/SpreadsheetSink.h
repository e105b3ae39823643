#pragma once
// Where the query window exports its result: a new workbook with one sheet,
// the text of single cells, then finish and show it to the operator. The
// window takes a new sink for every export from the installed factory; the
// program's own writes an .xlsx file (XlsxSpreadsheetSink), tests install a
// recording one.
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

// A sink that cannot go on; `reason` tells the operator why. Whatever was
// written so far is gone.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
    QString reason() const { return reason_; }

private:
    QString reason_;
};

struct ExportShown {
    bool viewerStarted = false; // a program shows the workbook
    QString file;               // where the workbook lies, when it is a file
};

class SpreadsheetSink {
public:
    virtual ~SpreadsheetSink() = default;
    // Each call may throw ExportError.
    virtual void newWorkbook(const QString& sheetName) = 0;
    // Rows and columns count from 1. Every value is text, never a number or a
    // formula; an empty text leaves the cell empty.
    virtual void setCellText(int row, int column, const QString& text) = 0;
    virtual ExportShown finishAndShow() = 0;
};

using SpreadsheetSinkFactory = std::function<std::unique_ptr<SpreadsheetSink>()>;
// A new sink from the installed factory (the .xlsx writer by default).
std::unique_ptr<SpreadsheetSink> NewSpreadsheetSink();
// An empty factory restores the default.
void InstallSpreadsheetSinkFactory(SpreadsheetSinkFactory factory);
