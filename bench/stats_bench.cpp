// What taking the planner statistics costs the writers of the file. The file:
// 3,000,000 printed cheques (MillionCheques, built once beside the
// benchmarks) whose statistics look taken at 1,000,000, fewer than half its
// rows, so the program takes them anew. The statistics are taken as the
// program takes them (ModulePubvar::Statistics, a thread and a connection of
// their own): counted in a read transaction, written in one short write.
//
// 1. The time they take, against the refresh as it was, bare: a connection
//    of its own, the count of the cheques and ANALYZE of them, alternating
//    in the same run: the median and the longest of each (and the median
//    processor time), their ratio, how long their write holds the file's
//    write lock, and whether the rows written are ANALYZE's, string for
//    string.
// 2. Another program's writes: a second process (this benchmark started
//    anew) opens the file as the program does (a write waits two seconds for
//    a lock) and saves a cheque's row every 150 ms while the statistics are
//    taken, against the same writes with no statistics running, and while a
//    bare ANALYZE runs: the median and the longest wait of each, and the
//    writes that failed.
// 3. The program's own writes, a write every 150 ms while the statistics are
//    taken, against the same writes with no statistics running: a cheque
//    printed through its window's print command (a recording printer, so
//    that the print itself costs little), the log question answered OK, and
//    the print's row alone (PrintRecordTransaction: the write lock, the row
//    and its commit that the print command puts around its page). Every row
//    must be saved, and every refresh must take the statistics although the
//    program writes all the time.
//   stats_bench            3,000,000 cheques
//   stats_bench <rows>     another count (a file of its own)
#include "BenchFigures.h"
#include "FilledCheque.h"
#include "MillionCheques.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/common/BillPrintCommand.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/services/Settings.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>

namespace {

constexpr int kDefaultRows = 3000000;
constexpr int kWrites = 30;       // of each kind, during the statistics and without
constexpr int kTimedRuns = 5;     // of the statistics and of the refresh as before
constexpr int kSpacingMs = 150;   // between two writes

const QString kTable = QStringLiteral("checkinfo");

DbConnection& Db() { return *ModulePubvar::DbConnection; }

// The number of the last row saved (an index lookup, where counting the
// rows would pass over them all).
qint64 LastRow() { return Db().query(QStringLiteral("SELECT max(序号) FROM checkinfo")).value(0).value(0).toLongLong(); }

// The statistics of the cheques as if taken at `rows`.
void StatisticsTakenAt(qint64 rows)
{
    Db().execute(QStringLiteral("UPDATE sqlite_stat1 SET stat = ? || substr(stat, instr(stat, ' ')) WHERE tbl = ?"),
                 {QString::number(rows), kTable});
}

QStringList KeptRows(DbConnection& db)
{
    QStringList rows;
    for (const QVariantList& row : db.query(QStringLiteral("SELECT idx, stat FROM sqlite_stat1 WHERE tbl = ? ORDER BY idx"), {kTable}))
        rows << row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString();
    return rows;
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Nanoseconds on the machine's steady clock, the same in every process.
qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The row a cheque's print writes, as the print command makes it.
PrintRecord ChequeRow()
{
    PrintRecord row;
    row.table = kTable;
    row.add(QStringLiteral("号码"), QStringLiteral("20240305"));
    row.add(QStringLiteral("出票人帐号"), QStringLiteral("1100 1020 3040 5060"));
    row.add(QStringLiteral("附加信息"), QStringLiteral("合同号 HT-2024-031"));
    row.add(QStringLiteral("开户银行"), QStringLiteral("中国建设银行北京海淀支行"));
    row.add(QStringLiteral("支票类型"), QStringLiteral("转帐支票"));
    row.add(QStringLiteral("日期"), QStringLiteral("20240305"));
    row.add(QStringLiteral("票面收款人"), QStringLiteral("北京华联建筑工程有限公司"));
    row.add(QStringLiteral("存根收款人"), QStringLiteral("华联建筑"));
    row.add(QStringLiteral("金额"), 12345.67);
    row.add(QStringLiteral("用途"), QStringLiteral("货款"));
    row.add(QStringLiteral("操作员"), QStringLiteral("admin"));
    return row;
}

const QString kOtherRow = QStringLiteral(
    "INSERT INTO checkinfo (号码, 出票人帐号, 开户银行, 支票类型, 日期, 票面收款人, 存根收款人, 金额, 用途, 操作员) "
    "VALUES ('30240305', '6227 0012 3456 7890', '中国工商银行', '转帐支票', '20240305', '上海东方机电设备有限公司', "
    "'东方机电', 880.5, '材料款', 'li')");

// The other program: opens the file as the program does and saves a row
// every kSpacingMs until its input ends, printing for each when it began (on
// the steady clock), how long it took and whether it was saved.
int OtherProgram(const QString& path)
{
    const auto db = DbConnection::open(path, QString::fromLatin1(TempProgramDir::kDefaultKey));
    std::printf("ready\n");
    std::fflush(stdout);
    pollfd input{0, POLLIN, 0};
    while (::poll(&input, 1, kSpacingMs) == 0) {
        const qint64 began = Now();
        bool saved = true;
        try {
            db->execute(kOtherRow);
        } catch (const DbError&) {
            saved = false;
        }
        std::printf("%lld %.3f %d\n", began, double(Now() - began) / 1e6, saved ? 1 : 0);
        std::fflush(stdout);
    }
    return 0;
}

// Waits for one measure of the other program: how long a write took, and
// whether it was saved, of those that began between `from` and `to`.
struct OtherWrites {
    std::vector<double> ms;
    int failed = 0;
};

class OtherProgramRun {
public:
    explicit OtherProgramRun(const QString& path)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("other"), path});
        while (!output_.contains("ready\n") && process_.waitForReadyRead(-1))
            output_ += process_.readAllStandardOutput();
    }
    // Ends the other program once it has written `count` rows at least.
    void endAfter(int count)
    {
        while (output_.count('\n') < count + 1 && process_.waitForReadyRead(-1))
            output_ += process_.readAllStandardOutput();
        end();
    }
    void end()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(-1);
        output_ += process_.readAllStandardOutput();
    }
    OtherWrites between(qint64 from, qint64 to) const
    {
        OtherWrites writes;
        for (const QByteArray& line : output_.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 3)
                continue;
            const qint64 began = fields[0].toLongLong();
            if (began < from || began > to)
                continue;
            writes.ms.push_back(fields[1].toDouble());
            writes.failed += fields[2] == "1" ? 0 : 1;
        }
        return writes;
    }

private:
    QProcess process_;
    QByteArray output_;
};

// How long the statistics hold the file's write lock: each transaction of
// a connection opened off the main thread, from the end of its BEGIN
// IMMEDIATE (the lock taken) to the end of its COMMIT (the lock let go).
// Every connection opened from the start gets the engine's profile hook.
class WriteLockTimes {
public:
    WriteLockTimes()
    {
        Main() = std::this_thread::get_id();
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Install));
    }
    ~WriteLockTimes() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Install)); }
    static std::vector<double> taken()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Times();
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<double>& Times()
    {
        static std::vector<double> times;
        return times;
    }
    static std::thread::id& Main()
    {
        static std::thread::id main;
        return main;
    }
    static int Install(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &Profiled, nullptr);
        return SQLITE_OK;
    }
    static int Profiled(unsigned, void*, void* statement, void*)
    {
        thread_local qint64 began = -1;
        if (std::this_thread::get_id() == Main())
            return 0;
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (std::strcmp(sql, "BEGIN IMMEDIATE") == 0) {
            began = Now();
        } else if (began >= 0 && (std::strcmp(sql, "COMMIT") == 0 || std::strcmp(sql, "ROLLBACK") == 0)) {
            std::lock_guard<std::mutex> lock(Mutex());
            Times().push_back(double(Now() - began) / 1e6);
            began = -1;
        }
        return 0;
    }
};

// Processor time of this process, milliseconds: the statistics' thread's
// while the main thread waits for it.
double CpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void PrintWaits(const char* what, std::vector<double> ms, int failed = 0)
{
    std::sort(ms.begin(), ms.end());
    std::printf("  %-40s %3d writes   median %8.2f ms   longest %8.2f ms   not saved %d\n", what, int(ms.size()),
                MedianMs(ms), ms.empty() ? 0.0 : ms.back(), failed);
    std::fflush(stdout);
}

void PrintRatio(const std::vector<double>& during, const std::vector<double>& alone)
{
    if (during.empty() || alone.empty())
        return;
    std::printf("  %-40s              median %8.2f      longest %8.2f\n", "ratio", MedianMs(during) / MedianMs(alone),
                *std::max_element(during.begin(), during.end()) / *std::max_element(alone.begin(), alone.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QStringLiteral("other"))
        return OtherProgram(app.arguments().value(2));
    const int asked = app.arguments().value(1).toInt();
    const int rows = asked > 0 ? std::max(asked, 4 * int(PlannerStatistics::kLeastRows)) : kDefaultRows;
    const qint64 staleAt = rows / 3;
    WriteLockTimes lockTimes;
    TempProgramDir program; // the program's settings and its scripted boxes
    PrintMachineLoad();
    MillionCheques::MakeFile(rows);
    Settings::SetProgramDir(MillionCheques::ProgramFolder(rows));
    ModulePubvar::DbConnection = OpenDatabaseConnection();
    SeedTemplates(Db());
    if (!PlannerStatistics::TableRows(Db(), kTable))
        PlannerStatistics::Take(Db(), kTable); // statistics to make stale, once
    // The rows written here go again at the end: the file keeps its count.
    const qint64 lastKept = LastRow();
    const auto bare = DbConnection::open(Settings::DatabasePath(), Settings::DatabaseKey());
    std::printf("%d cheques, statistics taken at %lld before each refresh; %s\n", rows, staleAt,
                QGuiApplication::platformName().toLocal8Bit().constData());

    // A refresh of the program's, as after a start, of statistics made stale
    // beforehand; true when it took them.
    const auto refresh = [&] {
        RefreshStatisticsInBackground();
        ModulePubvar::Statistics.wait();
        return PlannerStatistics::TableRows(Db(), kTable) != staleAt;
    };
    const auto analyze = [&] { bare->execute(QStringLiteral("ANALYZE checkinfo")); };

    // 1. Their time, against the refresh as it was: a connection of its own,
    // the count of the cheques, ANALYZE of them. Wall-clock time, and the
    // processor's (less swayed by what else the machine runs).
    struct Times {
        std::vector<double> wall;
        std::vector<double> cpu;
        void add(const QElapsedTimer& t, double cpuFrom)
        {
            wall.push_back(Ms(t));
            cpu.push_back(CpuMs() - cpuFrom);
        }
    };
    Times taking;
    Times before;
    Times analyzing;
    bool sameRows = true;
    for (int i = 0; i < kTimedRuns; ++i) {
        StatisticsTakenAt(staleAt);
        QElapsedTimer t;
        t.start();
        double cpu = CpuMs();
        refresh();
        taking.add(t, cpu);
        const QStringList counted = KeptRows(Db());
        t.restart();
        cpu = CpuMs();
        {
            const auto own = DbConnection::open(Settings::DatabasePath(), Settings::DatabaseKey());
            own->query(QStringLiteral("SELECT count(*) FROM checkinfo"));
            QElapsedTimer a;
            a.start();
            const double analyzeCpu = CpuMs();
            own->execute(QStringLiteral("ANALYZE checkinfo"));
            analyzing.add(a, analyzeCpu);
        }
        before.add(t, cpu);
        sameRows = sameRows && counted == KeptRows(Db());
    }
    const auto line = [](const char* what, const Times& times) {
        std::vector<double> wall = times.wall;
        std::sort(wall.begin(), wall.end());
        std::printf("  %-46s median %6.0f ms   longest %6.0f ms   processor median %6.0f ms\n", what, MedianMs(wall),
                    wall.back(), MedianMs(times.cpu));
    };
    std::printf("the statistics on an idle program (%d runs each):\n", kTimedRuns);
    line("the program's refresh", taking);
    line("bare refresh as before (open, count, ANALYZE)", before);
    line("  of which ANALYZE of the cheques", analyzing);
    std::printf("  %-46s median %6.2f      longest %6.2f      processor median %6.2f\n", "ratio to the refresh as before",
                MedianMs(taking.wall) / MedianMs(before.wall),
                *std::max_element(taking.wall.begin(), taking.wall.end())
                    / *std::max_element(before.wall.begin(), before.wall.end()),
                MedianMs(taking.cpu) / MedianMs(before.cpu));
    std::printf("  %-46s median %6.2f                           processor median %6.2f\n", "ratio to ANALYZE alone",
                MedianMs(taking.wall) / MedianMs(analyzing.wall), MedianMs(taking.cpu) / MedianMs(analyzing.cpu));
    std::vector<double> held = WriteLockTimes::taken();
    std::sort(held.begin(), held.end());
    std::printf("  the write lock held by the statistics: %d writes, median %.2f ms, longest %.2f ms\n", int(held.size()),
                MedianMs(held), held.empty() ? 0.0 : held.back());
    std::printf("  rows written: %s\n", sameRows ? "ANALYZE's, string for string" : "NOT ANALYZE's");
    for (const QString& row : KeptRows(Db()))
        std::printf("    %s\n", row.toLocal8Bit().constData());
    std::fflush(stdout);

    // 2. Another program's writes.
    std::printf("another program saving a row every %d ms (a write waits 2 s for a lock):\n", kSpacingMs);
    OtherWrites during;
    int refreshes = 0;
    int taken = 0;
    while (during.ms.size() < size_t(kWrites) && refreshes < 5) {
        StatisticsTakenAt(staleAt);
        OtherProgramRun other(Settings::DatabasePath());
        const qint64 from = Now();
        taken += refresh() ? 1 : 0;
        ++refreshes;
        const qint64 to = Now();
        other.end();
        const OtherWrites some = other.between(from, to);
        during.ms.insert(during.ms.end(), some.ms.begin(), some.ms.end());
        during.failed += some.failed;
    }
    OtherProgramRun alone(Settings::DatabasePath());
    alone.endAfter(int(during.ms.size()));
    const OtherWrites aloneWrites = alone.between(0, Now());
    OtherProgramRun old(Settings::DatabasePath());
    const qint64 analyzeFrom = Now();
    analyze();
    const qint64 analyzeTo = Now();
    old.end();
    const OtherWrites duringAnalyze = old.between(analyzeFrom, analyzeTo);
    PrintWaits("while the statistics are taken", during.ms, during.failed);
    PrintWaits("no statistics running", aloneWrites.ms, aloneWrites.failed);
    PrintRatio(during.ms, aloneWrites.ms);
    PrintWaits("while a bare ANALYZE runs (before)", duringAnalyze.ms, duringAnalyze.failed);
    std::printf("  the statistics taken in %d of %d refreshes\n", taken, refreshes);
    std::fflush(stdout);

    // 3. The program's own writes, one every kSpacingMs while a refresh runs,
    // as many with none running.
    int unsaved = 0;
    int writes = 0;
    const auto measure = [&](const char* what, const std::function<double()>& write) {
        for (int i = 0; i < 3; ++i)
            write(); // warm-up
        std::vector<double> duringRefresh;
        std::vector<double> noRefresh;
        int runs = 0;
        int took = 0;
        while (duringRefresh.size() < size_t(kWrites) && runs < 5) {
            StatisticsTakenAt(staleAt);
            RefreshStatisticsInBackground();
            while (ModulePubvar::Statistics.running() && duringRefresh.size() < size_t(kWrites)) {
                duringRefresh.push_back(write());
                QThread::msleep(kSpacingMs);
            }
            ModulePubvar::Statistics.wait();
            ++runs;
            took += PlannerStatistics::TableRows(Db(), kTable) != staleAt ? 1 : 0;
        }
        while (noRefresh.size() < duringRefresh.size()) {
            noRefresh.push_back(write());
            QThread::msleep(kSpacingMs);
        }
        std::printf("%s, one every %d ms:\n", what, kSpacingMs);
        PrintWaits("while the statistics are taken", duringRefresh);
        PrintWaits("no statistics running", noRefresh);
        PrintRatio(duringRefresh, noRefresh);
        std::printf("  the statistics taken in %d of %d refreshes\n", took, runs);
        std::fflush(stdout);
        taken += took;
        refreshes += runs;
    };

    FrmCheck cheque;
    FillCheque(cheque);
    ScriptedPrinterDialog printers;
    measure("a cheque printed with its row (recording printer)", [&] {
        printers.setNextAnswerOk(std::make_shared<RecordingPrintDevice>(600, 600));
        program.boxes.clear();
        program.boxes.setNextAnswer(MsgResult::Ok);
        const qint64 before = LastRow();
        QElapsedTimer t;
        t.start();
        PrintCheque(cheque);
        const double ms = Ms(t);
        ++writes;
        if (LastRow() != before + 1 || program.boxes.shown().size() != 1)
            ++unsaved;
        return ms;
    });

    const PrintRecord row = ChequeRow();
    measure("the print's row alone (PrintRecordTransaction)", [&] {
        QElapsedTimer t;
        t.start();
        bool saved = true;
        try {
            PrintRecordTransaction transaction(row);
            transaction.commit();
        } catch (const DbError&) {
            saved = false;
        }
        const double ms = Ms(t);
        ++writes;
        unsaved += saved ? 0 : 1;
        return ms;
    });

    std::vector<double> heldAll = WriteLockTimes::taken();
    std::sort(heldAll.begin(), heldAll.end());
    std::printf("the write lock held by the statistics over the whole run: %d writes, median %.2f ms, longest %.2f ms\n",
                int(heldAll.size()), MedianMs(heldAll), heldAll.empty() ? 0.0 : heldAll.back());
    std::printf("rows of the program not saved: %d of %d; another program's not saved: %d\n", unsaved, writes,
                during.failed);
    PrintMachineLoad();
    Db().execute(QStringLiteral("DELETE FROM checkinfo WHERE 序号 > ?"), {lastKept});
    return unsaved == 0 && during.failed == 0 && sameRows && taken == refreshes ? 0 : 1;
}
