// What the query window costs on a large file: 1,000,000 printed cheques
// (MillionCheques.h). The program opens it as at its start and takes its
// planner statistics as it does once the main window is up. Every figure is
// a median on the open connection (the key derivation of opening the file
// is not counted), beside a bare baseline measured in the same run:
// 1. A query as the operator waits for it: the window open and the filter
//    set, from the click on 开始查询 until the count, the total and the
//    grid's first screen are painted. For a date range holding half of the
//    rows, against a bare SQLCipher loop doing the program's own pass (the
//    rowid, 序号 and 金额 of the rows in rowid order, the range read through
//    the table (+日期) as the program reads a wide range, counted and added
//    up, then the first 40 rows by rowid); for one operator on one day,
//    against the same select and the same first screen drawn by a bare
//    widget.
// 2. Exporting 100,000 rows (a number range), from the click until the file
//    is closed (the viewer scripted), against a bare libxlsxwriter program
//    writing the same texts, ready in memory, with the same workbook options:
//    the first export of the process against the bare exports just before
//    and after it, then the median of the next against the bare median.
// Arguments: "export [N]" the exports alone (N after the first);
// "first-exports [N]" the first export of a process over N processes (at
// least 15), their median and the worst; "statistics" the queries with the
// planner statistics the program counts, then with the ones a full ANALYZE
// takes, and whether the two are the same rows.
#include "BenchFigures.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "data/Schema.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Settings.h"
#include "platform/services/SpreadsheetViewer.h"
#include "query/FrmQuery.h"
#include "query/QueryResult.h"
#include "query/RecordKind.h"
#include "query/XlsxSpreadsheetSink.h"
#include "support/TempProgramDir.h"

#include "MillionCheques.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <sqlcipher/sqlite3.h>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using MillionCheques::kFirstNumber;
using MillionCheques::kRows;
constexpr int kQueryRuns = 9;
constexpr int kExportRuns = 9;
constexpr int kFirstExportRuns = 3; // exports after the first in each process of "first-exports"

// --- 1: the query ----------------------------------------------------------

struct Filter {
    QString name;
    QDate first;
    QDate last;
    QString op; // empty: no operator condition
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Shows a window and lets it reach the screen (painting needs that).
void ShowExposed(QWidget& window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
}

// One query as the operator waits for it: the window is open and its filter
// set; timed from the click on 开始查询 until the count, the total and the
// grid's first screen are painted. `painted` tells whether the grid was.
double QueryFromClick(const Filter& f, bool* painted)
{
    FrmQuery window;
    ShowExposed(window);
    window.control<VbCheckBox>("Chk_Date")->setValue(1);
    window.control<VbDatePicker>("DTPicker1")->setValue(f.first);
    window.control<VbDatePicker>("DTPicker2")->setValue(f.last);
    if (!f.op.isEmpty()) {
        window.control<VbCheckBox>("Chk_Operator")->setValue(1);
        window.control<VbComboBox>("Cmb_Operator")->setText(f.op);
    }
    QApplication::processEvents();
    VbFlexGrid* grid = window.control<VbFlexGrid>("MSFlexGrid_Result");
    PaintCounter paints;
    grid->viewport()->installEventFilter(&paints);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(window.control<VbCommandButton>("CmdQuery"), Qt::LeftButton);
    window.repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    grid->viewport()->removeEventFilter(&paints);
    *painted = paints.count > 0 && window.resultCount() > 0;
    return ms;
}

// What the bare program reads: the count, the total and the texts of the
// first screen of rows.
struct BareResult {
    qint64 count = 0;
    qint64 cents = 0;
    QList<QStringList> firstRows;
};

constexpr int kFirstScreen = 40; // rows

// The program's own pass, bare: the rowid and the kept columns (序号, 金额)
// of the rows the filter finds, in rowid order, counted and their amounts
// added in cents; then the cheque kind's columns of the first rows by rowid.
// A wide date range is read the way the program reads it (+日期: the table
// through, not the date index); a narrow filter takes its index.
BareResult BarePass(sqlite3* db, const Filter& f, bool wide)
{
    const QByteArray where = wide ? QByteArray("+日期 >= ? AND +日期 <= ?")
                                  : QByteArray("日期 >= ? AND 日期 <= ? AND 操作员 = ? COLLATE NOCASE");
    const QByteArray sql = "SELECT rowid, 序号, 金额 FROM checkinfo WHERE " + where + " ORDER BY rowid";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    const QByteArray first = f.first.toString("yyyyMMdd").toLatin1();
    const QByteArray last = f.last.toString("yyyyMMdd").toLatin1();
    const QByteArray op = f.op.toUtf8();
    sqlite3_bind_text(statement, 1, first.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, last.constData(), -1, SQLITE_STATIC);
    if (!wide)
        sqlite3_bind_text(statement, 3, op.constData(), -1, SQLITE_STATIC);
    BareResult result;
    std::vector<qint64> rowids;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rowids.push_back(sqlite3_column_int64(statement, 0));
        if (sqlite3_column_type(statement, 2) != SQLITE_NULL)
            result.cents += std::llround(sqlite3_column_double(statement, 2) * 100.0);
    }
    sqlite3_finalize(statement);
    result.count = qint64(rowids.size());

    const RecordKind& cheques = *FindRecordKind(QStringLiteral("支票"));
    const int shown = int(std::min<size_t>(kFirstScreen, rowids.size()));
    QByteArray page = "SELECT " + cheques.columns.join(QLatin1Char(',')).toUtf8() + " FROM checkinfo WHERE rowid IN (";
    for (int i = 0; i < shown; ++i)
        page += i ? ",?" : "?";
    page += ") ORDER BY rowid";
    sqlite3_prepare_v2(db, page.constData(), -1, &statement, nullptr);
    for (int i = 0; i < shown; ++i)
        sqlite3_bind_int64(statement, i + 1, rowids[size_t(i)]);
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList texts;
        for (int c = 0; c < columns; ++c)
            texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
        result.firstRows << texts;
    }
    sqlite3_finalize(statement);
    return result;
}

// The same first screen drawn by a bare widget: the header row, then the
// rows, each cell's grid lines and its text (cut to the cell) in the grid's
// font, column widths and row height.
class BareGrid : public QWidget {
public:
    // `like` is a grid laid out for the cheques.
    BareGrid(const QStringList& header, VbFlexGrid& like)
        : header_(header), columnWidth_(like.cellRect(0, 0).width()), rowHeight_(like.cellRect(0, 0).height())
    {
        setFont(like.font());
        resize(like.viewport()->size());
    }
    void setRows(const QList<QStringList>& rows) { rows_ = rows; }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        const QFontMetrics metrics(font());
        const auto row = [&](const QStringList& texts, int y, bool head) {
            for (int c = 0; c < texts.size(); ++c) {
                const QRect cell(c * columnWidth_, y, columnWidth_, rowHeight_);
                if (head)
                    painter.fillRect(cell, palette().button());
                painter.setPen(Qt::gray);
                painter.drawLine(cell.topRight(), cell.bottomRight());
                painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                painter.setPen(palette().color(QPalette::Text));
                const QRect text = cell.adjusted(2, 0, -3, -1);
                painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                                 metrics.elidedText(texts[c], Qt::ElideRight, text.width()));
            }
        };
        row(header_, 0, true);
        for (int r = 0; r < rows_.size() && (r + 1) * rowHeight_ < height(); ++r)
            row(rows_[r], (r + 1) * rowHeight_, false);
    }

private:
    QStringList header_;
    QList<QStringList> rows_;
    int columnWidth_;
    int rowHeight_;
};

void MeasureQueries(sqlite3* db)
{
    const Filter half{QStringLiteral("half the rows (2019-2021)"), QDate(2019, 1, 1), QDate(2021, 12, 31), QString()};
    const Filter narrow{QStringLiteral("one operator on one day"), QDate(2022, 6, 15), QDate(2022, 6, 15),
                        QStringLiteral("zhangkj")};
    const QStringList header = FindRecordKind(QStringLiteral("支票"))->queryHeader();
    // A grid laid out for the cheques, for the bare grid's measures.
    FrmQuery sample;
    ShowExposed(sample);
    QTest::mouseClick(sample.control<VbCommandButton>("CmdQuery"), Qt::LeftButton);
    BareGrid bare(header, *sample.control<VbFlexGrid>("MSFlexGrid_Result"));
    ShowExposed(bare);

    for (const bool wide : {true, false}) {
        const Filter& f = wide ? half : narrow;
        qint64 rows = 0;
        int unpainted = 0;
        const BenchPair pair = MeasureTimedPair(
            kQueryRuns,
            [&] {
                bool painted = false;
                const double ms = QueryFromClick(f, &painted);
                unpainted += painted ? 0 : 1;
                return ms;
            },
            [&] {
                QElapsedTimer t;
                t.start();
                const BareResult result = BarePass(db, f, wide);
                if (!wide) {
                    bare.setRows(result.firstRows);
                    bare.repaint();
                }
                rows = result.count;
                return double(t.nsecsElapsed()) / 1e6;
            });
        if (unpainted > 0 || (!wide && bare.paints < kQueryRuns))
            std::printf("(the grid was not painted in %d runs; the bare grid %d times)\n", unpainted, bare.paints);
        PrintPair(QStringLiteral("query from the click, %1: %2 rows").arg(f.name).arg(rows),
                  wide ? QStringLiteral("bare program pass + first %1 rows").arg(kFirstScreen)
                       : QStringLiteral("same select + first screen drawn bare"),
                  pair);
    }
}

// --- 3: the export ----------------------------------------------------------

void BareExport(const QList<QByteArray>& labels, const QList<QList<QByteArray>>& rows, const QString& folder)
{
    QByteArray tmp = QFile::encodeName(folder);
    lxw_workbook_options options = XlsxSpreadsheetSink::WorkbookOptions(tmp.data());
    const QByteArray file = QFile::encodeName(QDir(folder).filePath(QStringLiteral("bare.xlsx")));
    lxw_workbook* workbook = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "sheet1");
    for (int c = 0; c < labels.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), labels[c].constData(), nullptr);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            if (!rows[r][c].isEmpty())
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), rows[r][c].constData(), nullptr);
        }
    }
    workbook_close(workbook);
    QFile::remove(QString::fromLocal8Bit(file));
}

void MeasureExport(int runs)
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    ScriptedViewer viewer;
    viewer.installed << QStringLiteral("soffice");

    FrmQuery window;
    window.show();
    window.control<VbCheckBox>("Chk_Code")->setValue(1);
    window.control<VbTextBox>("Txt_Code1")->setText(QString::number(kFirstNumber + 300000));
    window.control<VbTextBox>("Txt_Code2")->setText(QString::number(kFirstNumber + 399999));
    QTest::mouseClick(window.control<VbCommandButton>("CmdQuery"), Qt::LeftButton);
    const qint64 rowCount = window.resultCount();

    // The same texts for the bare program, ready in memory.
    const RecordKind& kind = *FindRecordKind(QStringLiteral("支票"));
    QList<QByteArray> labels;
    for (int c = 0; c < kind.keyColumn(); ++c)
        labels << kind.columns[c].toUtf8();
    QList<QList<QByteArray>> rows;
    VbFlexGrid* grid = window.control<VbFlexGrid>("MSFlexGrid_Result");
    for (const QStringList& texts : grid->rowTexts(1, grid->rows() - 1)) {
        QList<QByteArray> row;
        for (int c = 0; c < kind.keyColumn(); ++c)
            row << XlsxSpreadsheetSink::StoredText(texts[c]).toUtf8();
        rows << row;
    }
    // Building them freed a million small blocks; the allocator merges them
    // at its next large request, whatever that is (about 70 ms here). The
    // operator's first export follows no such heap of garbage: the merge is
    // done now, not charged to it.
    malloc_trim(0);
    const QString folder = QDir(tmp.path()).filePath(QStringLiteral("billprint-%1").arg(geteuid()));
    const auto clean = [&] {
        for (const QString& f : QDir(folder).entryList(QDir::Files))
            QFile::remove(QDir(folder).filePath(f));
    };
    std::vector<double> measured;
    std::vector<double> bare;
    const auto bareExport = [&] {
        QElapsedTimer t;
        t.start();
        BareExport(labels, rows, folder);
        bare.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    VbCommandButton* button = window.control<VbCommandButton>("Cmd_Excel");
    // The first export is one sample: its baseline is the mean of the bare
    // exports right before and right after it, so that a busier moment of
    // the machine weighs on both. The bare one before it needs the folder
    // that the program's first export would make.
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    bareExport();
    for (int run = 0; run < runs + 1; ++run) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(button, Qt::LeftButton);
        measured.push_back(double(t.nsecsElapsed()) / 1e6);
        clean();
        bareExport();
    }
    const BenchPair first{measured.front(), (bare[0] + bare[1]) / 2};
    if (std::max(bare[0], bare[1]) > 2 * std::min(bare[0], bare[1]))
        std::printf("(the bare exports around the first differ: %.0f and %.0f ms)\n", bare[0], bare[1]);
    measured.erase(measured.begin());
    if (viewer.started.size() != runs + 1)
        std::printf("(an export did not reach the viewer: %d of %d)\n", int(viewer.started.size()), runs + 1);
    PrintPair(QStringLiteral("first export of the process, %1 rows").arg(rowCount),
              QStringLiteral("bare libxlsxwriter just before and after"), first);
    PrintPair(QStringLiteral("later exports, %1 rows").arg(rowCount), QStringLiteral("bare libxlsxwriter, same cells"),
              {MedianMs(measured), MedianMs(bare)});
}

// The first export of a process, once per process: `processes` runs of this
// benchmark's "export" mode, one after the other, each its own figure and
// baseline; then their median and the worst.
int FirstExports(int processes)
{
    std::vector<double> ratios;
    std::printf("first export of a process, over %d processes (each against its own bare exports)\n", processes);
    for (int i = 0; i < processes; ++i) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("export"), QString::number(kFirstExportRuns)});
        run.waitForFinished(-1);
        const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
        const QRegularExpression figure(QStringLiteral("first export of the process[^\\n]*ratio ([0-9.]+)"));
        const QRegularExpressionMatch match = figure.match(out);
        if (!match.hasMatch()) {
            std::printf("process %d: no figure\n%s", i + 1, out.toLocal8Bit().constData());
            continue;
        }
        std::printf("process %2d: %s\n", i + 1, match.captured(0).simplified().toLocal8Bit().constData());
        std::fflush(stdout);
        ratios.push_back(match.captured(1).toDouble());
    }
    if (ratios.empty())
        return 1;
    std::printf("first export ratio over %d processes: median %.2f, worst %.2f\n", int(ratios.size()), MedianMs(ratios),
                *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}

// The queries with the statistics the program counts, then with ANALYZE's.
int CompareStatistics(DbConnection& db)
{
    const QString table = QStringLiteral("checkinfo");
    const auto kept = [&] {
        QStringList rows;
        for (const QVariantList& row : db.query(QStringLiteral("SELECT idx, stat FROM sqlite_stat1 WHERE tbl = ? ORDER BY idx"), {table}))
            rows << row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString();
        return rows;
    };
    QElapsedTimer t;
    t.start();
    PlannerStatistics::Take(db, table);
    std::printf("statistics counted by the program in %.0f ms:\n", double(t.nsecsElapsed()) / 1e6);
    const QStringList counted = kept();
    for (const QString& row : counted)
        std::printf("  %s\n", row.toLocal8Bit().constData());
    MeasureQueries(db.handle());
    t.restart();
    db.execute(QStringLiteral("ANALYZE checkinfo"));
    std::printf("statistics of a full ANALYZE in %.0f ms: %s\n", double(t.nsecsElapsed()) / 1e6,
                kept() == counted ? "the same rows" : "OTHER ROWS");
    for (const QString& row : kept())
        std::printf("  %s\n", row.toLocal8Bit().constData());
    MeasureQueries(db.handle());
    return kept() == counted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    PrintMachineLoad();
    if (args.value(1) == QStringLiteral("first-exports"))
        return FirstExports(std::max(args.value(2).toInt(), 15));

    TempProgramDir program; // message boxes; its own small file is left aside
    MillionCheques::MakeFile();
    // Opened as the program opens its file at start-up; the planner
    // statistics taken as the program takes them once its main window is up.
    Settings::SetProgramDir(MillionCheques::ProgramFolder());
    QElapsedTimer opening;
    opening.start();
    ModulePubvar::DbConnection = OpenDatabaseConnection();
    const double opened = double(opening.nsecsElapsed()) / 1e6;
    RefreshStatisticsInBackground();
    ModulePubvar::Statistics.wait();
    std::printf("opened as at start-up in %.0f ms, planner statistics after %.0f ms\n", opened,
                double(opening.nsecsElapsed()) / 1e6);
    sqlite3* db = ModulePubvar::DbConnection->handle();

    std::printf("medians: queries of %d runs, exports of %d runs; %d cheques in the file\n", kQueryRuns, kExportRuns,
                kRows);
    if (args.value(1) == QStringLiteral("statistics")) {
        const int result = CompareStatistics(*ModulePubvar::DbConnection);
        PrintMachineLoad();
        return result;
    }
    // "export": the exports alone; "first-exports N": the first export of a
    // process over N processes (at least 15).
    const bool exportsOnly = args.value(1) == QStringLiteral("export");
    if (!exportsOnly)
        MeasureQueries(db);
    MeasureExport(exportsOnly && args.size() > 2 ? std::max(args.value(2).toInt(), 1) : kExportRuns);
    if (!program.boxes.shown().isEmpty())
        std::printf("messages shown: %s\n", program.boxes.texts().join(QLatin1Char('|')).toLocal8Bit().constData());
    PrintMachineLoad();
    return 0;
}
