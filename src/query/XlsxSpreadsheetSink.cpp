/*
 * Writes the exported result as an .xlsx file with libxlsxwriter and keeps the sink factory that
 * tests may replace. newWorkbook drops any earlier workbook, then makes a new file in the export
 * folder with one sheet. setCellText escapes each text and encodes it into a reused UTF-8 buffer.
 * finishAndShow closes the workbook and hands the file to the viewer. Failures and the destructor
 * go through abandon, which frees an unclosed workbook and removes its file.
 */
#include "query/XlsxSpreadsheetSink.h"

#include "platform/services/Clock.h"
#include "platform/services/SpreadsheetViewer.h"
#include "query/ExportFolder.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The longest text a cell of the format holds, compared with the QString's length in UTF-16 units.
constexpr int kMaxCellText = 32767;

SpreadsheetSinkFactory& Factory()
{
    static SpreadsheetSinkFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<SpreadsheetSink> NewSpreadsheetSink()
{
    if (Factory())
        return Factory()();
    return std::make_unique<XlsxSpreadsheetSink>();
}

void InstallSpreadsheetSinkFactory(SpreadsheetSinkFactory factory) { Factory() = std::move(factory); }

lxw_workbook_options XlsxSpreadsheetSink::WorkbookOptions(char* tmpdir)
{
    lxw_workbook_options options{};
    // In this mode the library flushes a row once a later row is written, so cells must come row
    // by row from the top.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir;
    options.use_zip64 = LXW_FALSE;
    return options;
}

QString XlsxSpreadsheetSink::StoredText(const QString& text)
{
    if (!text.contains(QLatin1Char('_')))
        return text;
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"), QRegularExpression::CaseInsensitiveOption);
    QString stored = text;
    // "a_x0041_b" is stored as "a_x005F_x0041_b", which the format reads back as the original
    // text.
    stored.replace(escape, QStringLiteral("_x005F_\\1"));
    return stored;
}

XlsxSpreadsheetSink::XlsxSpreadsheetSink() = default;

XlsxSpreadsheetSink::~XlsxSpreadsheetSink() { abandon(); }

void XlsxSpreadsheetSink::abandon()
{
    if (workbook_) {
        lxw_workbook_free(workbook_);
        workbook_ = nullptr;
        sheet_ = nullptr;
    }
    if (!file_.isEmpty()) {
        QFile::remove(file_);
        file_.clear();
    }
}

void XlsxSpreadsheetSink::newWorkbook(const QString& sheetName)
{
    // Any earlier unfinished workbook and its file are removed first.
    abandon();
    const QDateTime now = Clock::Now();
    const QString folder = ExportFolder::Prepare();
    ExportFolder::RemoveOldFiles(folder, now);
    file_ = ExportFolder::CreateFile(folder, now);
    folder_ = QFile::encodeName(folder);
    lxw_workbook_options options = WorkbookOptions(folder_.data());
    workbook_ = workbook_new_opt(QFile::encodeName(file_).constData(), &options);
    if (workbook_)
        sheet_ = workbook_add_worksheet(workbook_, sheetName.toUtf8().constData());
    if (!workbook_ || !sheet_) {
        abandon();
        throw ExportError(QStringLiteral("不能建立工作簿"));
    }
}

void XlsxSpreadsheetSink::setCellText(int row, int column, const QString& text)
{
    if (!sheet_)
        throw ExportError(QStringLiteral("没有打开的工作簿"));
    if (text.isEmpty())
        return;
    if (text.size() > kMaxCellText) {
        abandon();
        throw ExportError(QStringLiteral("第 %1 行第 %2 列的文字超过 %3 个字符").arg(row).arg(column).arg(kMaxCellText));
    }
    // Encoded into one buffer kept for every cell.
    const bool plain = !text.contains(QLatin1Char('_'));
    const QString escaped = plain ? QString() : StoredText(text);
    const QStringView stored = plain ? QStringView(text) : QStringView(escaped);
    // One byte more than the encoder can need holds the closing zero that the library's C-string
    // call reads up to.
    utf8_.resize(qsizetype(encoder_.requiredSpace(stored.size())) + 1);
    char* end = encoder_.appendToBuffer(utf8_.data(), stored);
    *end = '\0';
    // The sink counts from 1 and the library from 0, so cell (1,1) is row 0, column 0.
    const lxw_error error = worksheet_write_string(sheet_, lxw_row_t(row - 1), lxw_col_t(column - 1), utf8_.constData(), nullptr);
    if (error != LXW_NO_ERROR) {
        abandon();
        throw ExportError(QStringLiteral("第 %1 行第 %2 列：%3").arg(row).arg(column).arg(QString::fromUtf8(lxw_strerror(error))));
    }
}

ExportShown XlsxSpreadsheetSink::finishAndShow()
{
    if (!workbook_)
        throw ExportError(QStringLiteral("没有打开的工作簿"));
    const lxw_error error = workbook_close(workbook_); // frees the workbook whatever the outcome
    // Both pointers are cleared before abandon can run, so abandon never frees the closed workbook
    // again and only removes the file.
    workbook_ = nullptr;
    sheet_ = nullptr;
    if (error != LXW_NO_ERROR) {
        abandon();
        throw ExportError(QString::fromUtf8(lxw_strerror(error)));
    }
    ExportShown shown;
    shown.file = file_;
    file_.clear(); // the workbook is the operator's now
    shown.viewerStarted = SpreadsheetViewer::instance().show(shown.file);
    return shown;
}
