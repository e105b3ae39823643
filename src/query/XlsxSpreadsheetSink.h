#pragma once
// The program's spreadsheet sink: an .xlsx file written with libxlsxwriter in
// the export folder (ExportFolder), every value a string, then shown through
// the viewer service; when no viewer starts, the file stays for the operator.
// A failure removes the file, so no partial workbook is left.
#include "query/SpreadsheetSink.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <xlsxwriter.h>

class XlsxSpreadsheetSink : public SpreadsheetSink {
public:
    XlsxSpreadsheetSink();
    ~XlsxSpreadsheetSink() override;

    void newWorkbook(const QString& sheetName) override;
    void setCellText(int row, int column, const QString& text) override;
    ExportShown finishAndShow() override;

    QString file() const { return file_; }

    // The workbook options every export uses: rows are streamed to temporary
    // files in `tmpdir` as they are written.
    static lxw_workbook_options WorkbookOptions(char* tmpdir);
    // A text as the file stores it: the format reads _xHHHH_ as a character,
    // so an underscore that starts such a sequence is itself escaped.
    static QString StoredText(const QString& text);

private:
    void abandon();

    QByteArray folder_; // kept alive for the options' tmpdir
    QStringEncoder encoder_{QStringEncoder::Utf8};
    QByteArray utf8_;
    QString file_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
};
