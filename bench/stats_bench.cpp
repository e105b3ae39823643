// What taking the planner statistics costs the program's writes. The file:
// 3,000,000 printed cheques (MillionCheques, built once beside the
// benchmarks) whose statistics look taken at 1,000,000, fewer than half its
// rows, so the program takes them anew. The statistics are taken as the
// program takes them (ModulePubvar::Statistics, a thread and a connection of
// their own); their ANALYZE holds the file's write lock for its whole pass.
//
// First the statistics on an idle program: that they are taken whole, and
// how long the reading and the ANALYZE take. Then a cheque printed through
// its window's print command (a recording printer, so that the print itself
// costs little), the log question answered OK: its row is written through
// the program's own print-record path, as an operator's is. 30 prints land
// while the statistics write, each on a refresh of its own and at its own
// fraction of the ANALYZE's pass, against the same print with no statistics
// running, alternating in the same run: the median and the longest of each,
// and their ratio. The same for the print's row alone (WritePrintRecord, the
// print command's last step), which shows the row's own wait. Every row
// must be saved.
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
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/services/Settings.h"
#include "support/AnalyzeWatch.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kDefaultRows = 3000000;
constexpr int kWrites = 30; // of each kind, during the statistics and without

const QString kTable = QStringLiteral("checkinfo");

DbConnection& Db() { return *ModulePubvar::DbConnection; }

qint64 Cheques() { return Db().query(QStringLiteral("SELECT count(*) FROM checkinfo")).value(0).value(0).toLongLong(); }

// The statistics of the cheques as if taken at `rows`.
void StatisticsTakenAt(qint64 rows)
{
    Db().execute(QStringLiteral("UPDATE sqlite_stat1 SET stat = ? || substr(stat, instr(stat, ' ')) WHERE tbl = ?"),
                 {QString::number(rows), kTable});
}

double Seconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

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

// One write timed while the statistics' ANALYZE runs and once with no
// statistics running, `kWrites` times each.
struct Waits {
    std::vector<double> during;
    std::vector<double> alone;
    int gaveWay = 0; // refreshes that gave way to the write
};

void PrintWaits(const QString& what, Waits w)
{
    std::sort(w.during.begin(), w.during.end());
    std::sort(w.alone.begin(), w.alone.end());
    const double median = MedianMs(w.during);
    const double medianAlone = MedianMs(w.alone);
    std::printf("%s (the statistics gave way to %d of %d):\n", what.toLocal8Bit().constData(), w.gaveWay,
                int(w.during.size()));
    std::printf("  during the statistics' ANALYZE   median %8.2f ms   longest %8.2f ms\n", median, w.during.back());
    std::printf("  no statistics running            median %8.2f ms   longest %8.2f ms\n", medianAlone, w.alone.back());
    std::printf("  ratio                            median %8.2f      longest %8.2f\n", median / medianAlone,
                w.during.back() / w.alone.back());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int asked = app.arguments().value(1).toInt();
    const int rows = asked > 0 ? std::max(asked, 4 * int(PlannerStatistics::kLeastRows)) : kDefaultRows;
    const qint64 staleAt = rows / 3;
    TempProgramDir program; // the program's settings and its scripted boxes
    PrintMachineLoad();
    MillionCheques::MakeFile(rows);
    Settings::SetProgramDir(MillionCheques::ProgramFolder(rows));
    ModulePubvar::DbConnection = OpenDatabaseConnection();
    SeedTemplates(Db());
    if (!PlannerStatistics::TableRows(Db(), kTable))
        PlannerStatistics::Refresh(Db()); // statistics to make stale, once

    // Notes when a refresh begins its ANALYZE (the write): the pass over the
    // rows before it only reads.
    AnalyzeWatch watch;
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> analyzeBegan{-1}; // nanoseconds on `clock`
    watch.setAction([&] { analyzeBegan.store(clock.nsecsElapsed()); });
    const auto startRefresh = [&] {
        analyzeBegan.store(-1);
        RefreshStatisticsInBackground();
    };

    // The statistics on an idle program.
    StatisticsTakenAt(staleAt);
    QElapsedTimer idle;
    idle.start();
    const qint64 idleFrom = clock.nsecsElapsed();
    startRefresh();
    ModulePubvar::Statistics.wait();
    const double idleSeconds = Seconds(idle);
    const double readSeconds = double(analyzeBegan.load() - idleFrom) / 1e9;
    const double writeSeconds = idleSeconds - readSeconds;
    const std::optional<qint64> taken = PlannerStatistics::TableRows(Db(), kTable);

    std::printf("%d cheques, statistics taken at %lld before each refresh; %s\n", rows, staleAt,
                QGuiApplication::platformName().toLocal8Bit().constData());
    std::printf("statistics on an idle program: taken at %lld rows in %.2f s (%.2f s reading, %.2f s ANALYZE "
                "holding the write lock)\n",
                taken.value_or(-1), idleSeconds, readSeconds, writeSeconds);
    std::fflush(stdout);

    // Each write lands on a refresh of its own, at its fraction of the
    // ANALYZE: of its first three fifths as long as it took on the idle
    // program (a pass may run faster on a machine whose load drops). The
    // same write follows with no statistics running.
    const auto measure = [&](const std::function<double()>& write) {
        for (int i = 0; i < 3; ++i)
            write(); // warm-up
        Waits waits;
        for (int i = 0; i < kWrites; ++i) {
            StatisticsTakenAt(staleAt);
            startRefresh();
            while (analyzeBegan.load() < 0 && ModulePubvar::Statistics.running())
                QThread::usleep(200);
            const qint64 at = analyzeBegan.load() + qint64(writeSeconds * 1e9 * 0.6 * (i + 0.5) / kWrites);
            while (clock.nsecsElapsed() < at && ModulePubvar::Statistics.running())
                QThread::usleep(200);
            waits.during.push_back(write());
            // A refresh that gave way waits for the program to be quiet.
            while (!ModulePubvar::Statistics.waitingForQuiet() && ModulePubvar::Statistics.running())
                QThread::usleep(200);
            waits.gaveWay += ModulePubvar::Statistics.waitingForQuiet() ? 1 : 0;
            ModulePubvar::Statistics.stop();
            waits.alone.push_back(write());
        }
        return waits;
    };

    // The rows written here go again at the end: the file keeps its count.
    const qint64 lastKept = Db().query(QStringLiteral("SELECT max(序号) FROM checkinfo")).value(0).value(0).toLongLong();
    int writes = 0;
    int unsaved = 0;

    FrmCheck cheque;
    FillCheque(cheque);
    ScriptedPrinterDialog printers;
    PrintWaits(QStringLiteral("a cheque printed with its row (recording printer)"), measure([&] {
                   printers.setNextAnswerOk(std::make_shared<RecordingPrintDevice>(600, 600));
                   program.boxes.clear();
                   program.boxes.setNextAnswer(MsgResult::Ok);
                   const qint64 before = Cheques();
                   QElapsedTimer t;
                   t.start();
                   PrintCheque(cheque);
                   const double ms = Ms(t);
                   ++writes;
                   if (Cheques() != before + 1 || program.boxes.shown().size() != 1)
                       ++unsaved;
                   return ms;
               }));

    const PrintRecord row = ChequeRow();
    const BillPrintTexts texts{QStringLiteral("澄川支票打印"), {}, {}, {}, {}, QStringLiteral("支票已打印，但打印记录没有保存：")};
    PrintWaits(QStringLiteral("the print's row alone (WritePrintRecord)"), measure([&] {
                   QElapsedTimer t;
                   t.start();
                   const bool saved = WritePrintRecord(row, texts);
                   const double ms = Ms(t);
                   ++writes;
                   unsaved += saved ? 0 : 1;
                   return ms;
               }));

    std::printf("rows not saved: %d of %d\n", unsaved, writes);
    PrintMachineLoad();
    Db().execute(QStringLiteral("DELETE FROM checkinfo WHERE 序号 > ?"), {lastKept});
    return unsaved == 0 && taken == rows ? 0 : 1;
}
