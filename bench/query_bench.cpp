// What the query window costs on a large file: 1,000,000 printed cheques in
// an encrypted database (six years of dates in no order, as bills are printed
// with the dates written on them; amounts with cents, Chinese names), built
// once beside the benchmark and kept for later runs. The program opens it as
// at its start (upgrade and planner statistics included). Every figure is a
// median on the open connection (the key derivation of opening the file is
// not counted), beside a bare baseline measured in the same run:
// 1. Opening the window, setting a filter and pressing 开始查询 until the
//    count, the total and the first screen of rows are painted, against a
//    bare SQLCipher loop stepping the same filtered select (bound values),
//    reading every column and adding the amounts; for a date range holding
//    half of the rows and for one operator on one day; the half also against
//    the bare loop over the whole table without a filter.
// 2. The grid's share (the result ready until its first screen is painted)
//    for those two results, one against the other.
// 3. Exporting 100,000 rows (a number range), from the click until the file
//    is closed (the viewer scripted), against a bare libxlsxwriter program
//    writing the same texts, ready in memory, with the same workbook options:
//    the first export of the process on its own, then the median of the next.
#include "BenchFigures.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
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

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <random>

namespace {

constexpr int kRows = 1000000;
constexpr int kQueryRuns = 9;
constexpr int kExportRuns = 9;
const QDate kFirstDay(2019, 1, 1);
const QDate kLastDay(2024, 12, 31);
constexpr int kFirstNumber = 10000000; // 号码 of the first row; each next row one more

// The bench's own program folder: <bench>/query_bench.folder/lib/ri2006.mdb.
QString ProgramFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("query_bench.folder")); }
QString FilePath() { return ProgramFolder() + QStringLiteral("/lib/ri2006.mdb"); }

// --- the file -------------------------------------------------------------

void Fill(DbConnection& db)
{
    const char* banks[] = {"中国建设银行", "中国工商银行", "中国农业银行", "中国银行", "交通银行", "招商银行",
                           "兴业银行", "中信银行"};
    const char* payees[][2] = {
        {"北京华联建筑工程有限公司", "华联建筑"}, {"上海东方机电设备有限公司", "东方机电"},
        {"广州市明达贸易有限公司", "明达贸易"},   {"杭州西湖印刷厂", "西湖印刷"},
        {"天津港顺物流有限公司", "港顺物流"},     {"成都锦程办公用品商行", "锦程办公"},
        {"深圳市宏图电子科技有限公司", "宏图电子"}, {"武汉长江建材批发部", "长江建材"},
        {"南京金陵酒店管理有限公司", "金陵酒店"}, {"西安秦川机械厂", "秦川机械"},
    };
    const char* purposes[] = {"货款", "工程款", "运费", "办公费", "材料款", "服务费", "工资", "差旅费"};
    const char* operators[] = {"admin", "zhangkj", "li", "wangfang", "chenjing", "liuyang"};
    const char* accounts[] = {"1100 1020 3040 5060", "0200 0045 0900 1234 567", "6227 0012 3456 7890"};
    const int days = int(kFirstDay.daysTo(kLastDay)) + 1;

    for (const char* index : {"checkinfo_date", "checkinfo_bank_date", "checkinfo_operator_date", "checkinfo_number"})
        db.execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QString::fromLatin1(index)));
    std::mt19937 random(20240305);
    DbTransaction transaction(db);
    sqlite3* handle = db.handle();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO checkinfo (号码, 出票人帐号, 附加信息, 开户银行, 支票类型, 日期, 票面收款人, 存根收款人, "
                       "金额, 用途, 操作员, 备注) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const auto& payee = payees[random() % 10];
        const QByteArray number = QByteArray::number(kFirstNumber + i);
        const QByteArray date = kFirstDay.addDays(qint64(random() % unsigned(days))).toString("yyyyMMdd").toLatin1();
        const QByteArray extra = random() % 4 == 0 ? QStringLiteral("合同号 HT-%1").arg(i % 9000 + 1000).toUtf8() : QByteArray();
        const double amount = double(random() % 5000000 + 100) / 100.0; // 1.00 to 50000.99
        const auto text = [&](int at, const char* value) { sqlite3_bind_text(insert, at, value, -1, SQLITE_TRANSIENT); };
        text(1, number.constData());
        text(2, accounts[random() % 3]);
        text(3, extra.constData());
        text(4, banks[random() % 8]);
        text(5, random() % 5 == 0 ? "现金支票" : "转帐支票");
        text(6, date.constData());
        text(7, payee[0]);
        text(8, payee[1]);
        sqlite3_bind_double(insert, 9, amount);
        text(10, purposes[random() % 8]);
        text(11, operators[random() % 6]);
        text(12, "");
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    for (const IndexSchema& index : SchemaIndexes())
        db.execute(index.createSql());
    transaction.commit();
}

// The file with its rows, made when missing.
void MakeFile()
{
    const QString path = FilePath();
    const QString key = QString::fromLatin1(TempProgramDir::kDefaultKey);
    if (QFile::exists(path)) {
        try {
            auto db = DbConnection::open(path, key);
            if (db->query(QStringLiteral("SELECT count(*) FROM checkinfo")).value(0).value(0).toInt() == kRows)
                return;
        } catch (const DbError&) {
        }
        QFile::remove(path);
    }
    std::printf("building %s with %d cheques (once)...\n", path.toLocal8Bit().constData(), kRows);
    std::fflush(stdout);
    // The file of earlier versions of this benchmark (dates in row order) goes.
    QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("query_bench.mdb")));
    QDir().mkpath(QFileInfo(path).path());
    MakeTestDatabase(path);
    Fill(*DbConnection::open(path, key));
}

// --- 1 and 2: the query -----------------------------------------------------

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

// What one query costs in the window, and the grid's share of it.
struct WindowTimes {
    double query = 0;     // opened, filter set, 开始查询 pressed, painted
    double gridShare = 0; // records ready until the grid's first screen is painted
    int gridPaints = 0;
};

WindowTimes QueryInWindow(const Filter& f)
{
    WindowTimes times;
    QElapsedTimer timer;
    timer.start();
    FrmQuery window;
    ShowExposed(window);
    window.control<VbCheckBox>("Chk_Date")->setValue(1);
    window.control<VbDatePicker>("DTPicker1")->setValue(f.first);
    window.control<VbDatePicker>("DTPicker2")->setValue(f.last);
    if (!f.op.isEmpty()) {
        window.control<VbCheckBox>("Chk_Operator")->setValue(1);
        window.control<VbComboBox>("Cmb_Operator")->setText(f.op);
    }
    QTest::mouseClick(window.control<VbCommandButton>("CmdQuery"), Qt::LeftButton);
    window.repaint();
    times.query = double(timer.nsecsElapsed()) / 1e6;

    // The grid's steps of a query in a window just opened, from records that
    // are ready: laid out for the kind, given the records, its first screen
    // painted.
    const RecordKind& cheques = *FindRecordKind(QStringLiteral("支票"));
    const std::shared_ptr<QueryResult> records = QueryResult::Run(
        cheques, BuildQueryFilter({.date = true, .firstDate = f.first, .lastDate = f.last, .byOperator = !f.op.isEmpty(),
                                   .operatorText = f.op},
                                  cheques));
    FrmQuery fresh;
    ShowExposed(fresh);
    VbFlexGrid* grid = fresh.control<VbFlexGrid>("MSFlexGrid_Result");
    grid->clear();
    PaintCounter paints;
    grid->viewport()->installEventFilter(&paints);
    timer.start();
    const QStringList header = records->kind().queryHeader();
    grid->setCols(int(header.size()));
    for (int c = 0; c < header.size(); ++c) {
        grid->setTextMatrix(0, c, header[c]);
        grid->setColAlignment(c, Qt::AlignCenter);
        grid->setColWidthTwips(c, 1200);
    }
    grid->setRowSource(records);
    grid->viewport()->repaint();
    times.gridShare = double(timer.nsecsElapsed()) / 1e6;
    grid->viewport()->removeEventFilter(&paints);
    times.gridPaints = paints.count;
    return times;
}

// The bare loop: the same select with bound values, every column read, the
// amounts added.
double BareQuery(sqlite3* db, const Filter& f, qint64* rows)
{
    const QByteArray sql = !f.first.isValid() ? QByteArray("select * from checkinfo")
        : f.op.isEmpty()
        ? QByteArray("select * from checkinfo where 日期 >= ? and 日期 <= ?")
        : QByteArray("select * from checkinfo where 日期 >= ? and 日期 <= ? and 操作员 = ? COLLATE NOCASE");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    const QByteArray first = f.first.toString("yyyyMMdd").toLatin1();
    const QByteArray last = f.last.toString("yyyyMMdd").toLatin1();
    const QByteArray op = f.op.toUtf8();
    if (f.first.isValid()) {
        sqlite3_bind_text(statement, 1, first.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, last.constData(), -1, SQLITE_STATIC);
    }
    if (!f.op.isEmpty())
        sqlite3_bind_text(statement, 3, op.constData(), -1, SQLITE_STATIC);
    double total = 0;
    qint64 n = 0;
    size_t bytes = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_FLOAT)
                total += sqlite3_column_double(statement, c);
            else if (const unsigned char* text = sqlite3_column_text(statement, c))
                bytes += size_t(text[0]);
        }
        ++n;
    }
    sqlite3_finalize(statement);
    *rows = n;
    return total + double(bytes % 2);
}

void MeasureQueries(sqlite3* db)
{
    const QList<Filter> filters = {
        {QStringLiteral("half the rows (2019-2021)"), QDate(2019, 1, 1), QDate(2021, 12, 31), QString()},
        {QStringLiteral("one operator on one day"), QDate(2022, 6, 15), QDate(2022, 6, 15), QStringLiteral("zhangkj")},
    };
    const Filter everything{QStringLiteral("no filter"), QDate(), QDate(), QString()};
    std::vector<double> shares[2];
    std::vector<double> halfInWindow;
    std::vector<double> wholeTable;
    for (int i = 0; i < filters.size(); ++i) {
        const Filter& f = filters[i];
        qint64 rows = 0;
        std::vector<double> window;
        std::vector<double> bare;
        int unpainted = 0;
        for (int run = 0; run < kQueryRuns + 2; ++run) {
            const WindowTimes w = QueryInWindow(f);
            QElapsedTimer t;
            t.start();
            BareQuery(db, f, &rows);
            const double b = double(t.nsecsElapsed()) / 1e6;
            double whole = 0;
            if (i == 0) {
                qint64 all = 0;
                t.start();
                BareQuery(db, everything, &all);
                whole = double(t.nsecsElapsed()) / 1e6;
            }
            unpainted += w.gridPaints == 0 ? 1 : 0;
            if (run >= 2) { // two runs to warm up
                window.push_back(w.query);
                bare.push_back(b);
                shares[i].push_back(w.gridShare);
                if (i == 0) {
                    halfInWindow.push_back(w.query);
                    wholeTable.push_back(whole);
                }
            }
        }
        if (unpainted > 0)
            std::printf("(the grid was not painted in %d runs)\n", unpainted);
        PrintPair(QStringLiteral("query, %1: %2 rows").arg(f.name).arg(rows),
                  QStringLiteral("bare select *, every column"), {MedianMs(window), MedianMs(bare)});
    }
    PrintPair(QStringLiteral("query, half the rows (2019-2021)"), QStringLiteral("bare select *, whole table, no filter"),
              {MedianMs(halfInWindow), MedianMs(wholeTable)});
    PrintPair(QStringLiteral("grid share, half the rows"), QStringLiteral("grid share, one operator one day"),
              {MedianMs(shares[0]), MedianMs(shares[1])});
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

void MeasureExport()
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
    const QString folder = QDir(tmp.path()).filePath(QStringLiteral("billprint-%1").arg(geteuid()));
    const auto clean = [&] {
        for (const QString& f : QDir(folder).entryList(QDir::Files))
            QFile::remove(QDir(folder).filePath(f));
    };
    std::vector<double> measured;
    std::vector<double> bare;
    double first = 0;
    VbCommandButton* button = window.control<VbCommandButton>("Cmd_Excel");
    for (int run = 0; run < kExportRuns + 1; ++run) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(button, Qt::LeftButton);
        const double m = double(t.nsecsElapsed()) / 1e6;
        clean();
        t.start();
        BareExport(labels, rows, folder);
        const double b = double(t.nsecsElapsed()) / 1e6;
        if (run == 0)
            first = m;
        else
            measured.push_back(m);
        bare.push_back(b);
    }
    if (viewer.started.size() != kExportRuns + 1)
        std::printf("(an export did not reach the viewer: %d of %d)\n", int(viewer.started.size()), kExportRuns + 1);
    PrintPair(QStringLiteral("first export of the process, %1 rows").arg(rowCount),
              QStringLiteral("bare libxlsxwriter, same cells"), {first, MedianMs(bare)});
    PrintPair(QStringLiteral("later exports, %1 rows").arg(rowCount), QStringLiteral("bare libxlsxwriter, same cells"),
              {MedianMs(measured), MedianMs(bare)});
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempProgramDir program; // message boxes; its own small file is left aside
    MakeFile();
    // Opened as the program opens its file at start-up.
    Settings::SetProgramDir(ProgramFolder());
    QElapsedTimer opening;
    opening.start();
    ModulePubvar::DbConnection = OpenDatabaseConnection();
    std::printf("opened as at start-up in %.0f ms\n", double(opening.nsecsElapsed()) / 1e6);
    sqlite3* db = ModulePubvar::DbConnection->handle();

    std::printf("medians: queries of %d runs, exports of %d runs; %d cheques in the file\n", kQueryRuns, kExportRuns,
                kRows);
    // "export": the exports alone (the first export of a process is one
    // figure per process: run the benchmark a few times for its median).
    if (!app.arguments().contains(QStringLiteral("export")))
        MeasureQueries(db);
    MeasureExport();
    if (!program.boxes.shown().isEmpty())
        std::printf("messages shown: %s\n", program.boxes.texts().join(QLatin1Char('|')).toLocal8Bit().constData());
    return 0;
}
