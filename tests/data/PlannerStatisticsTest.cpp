// The planner statistics of the printed-record tables: taken once a table
// has some size, again when it has doubled, never written for a small one,
// and never by the program's open of its file: on a thread of their own,
// which a stop ends at once and which gives way to every write of the
// program.
#include "data/BackgroundStatistics.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "data/Recordset.h"
#include "support/AnalyzeWatch.h"
#include "support/HeldStatistics.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace {

using PlannerStatistics::kLeastRows;

void AddCheques(DbConnection& db, qint64 count)
{
    DbTransaction transaction(db);
    for (qint64 i = 0; i < count; ++i)
        db.execute(QStringLiteral("INSERT INTO checkinfo (号码, 日期, 金额) VALUES (?, ?, ?)"),
                   {QString::number(i), QStringLiteral("2024%1").arg(i % 1200 + 101, 4, 10, QLatin1Char('0')), 1.5});
    transaction.commit();
}

bool FileKeepsStatistics(DbConnection& db)
{
    return db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")).value(0).value(0).toInt() > 0;
}

TEST(PlannerStatistics, TakenAtTheLeastRowsAndAgainWhenTheTableHasDoubled)
{
    TempProgramDir home;
    DbConnection& db = home.db();
    const struct {
        qint64 add;
        std::optional<qint64> taken;
    } steps[] = {
        {kLeastRows - 1, std::nullopt}, // small: the engine's defaults, nothing written
        {1, kLeastRows},
        {kLeastRows - 1, kLeastRows},   // not yet twice
        {1, 2 * kLeastRows},
        {1, 2 * kLeastRows},
    };
    qint64 rows = 0;
    for (const auto& step : steps) {
        AddCheques(db, step.add);
        rows += step.add;
        SCOPED_TRACE(rows);
        PlannerStatistics::Refresh(db);
        EXPECT_EQ(PlannerStatistics::TableRows(db, QStringLiteral("checkinfo")), step.taken);
        if (!step.taken)
            EXPECT_FALSE(FileKeepsStatistics(db));
    }
    for (const QString& table : PlannerStatistics::Tables()) {
        if (table != QStringLiteral("checkinfo"))
            EXPECT_EQ(PlannerStatistics::TableRows(db, table), std::nullopt) << table.toStdString();
    }
}

qint64 CountOfAnalyzes(const AnalyzeWatch& watch) { return qint64(watch.threads().size()); }

// A file of an earlier version has no statistics. The program's open takes
// none (the login waits for the open); a refresh on a thread and a
// connection of its own takes them.
TEST(PlannerStatistics, TheProgramsOpenTakesNoneAndTheRefreshTakesThemOnItsOwnThread)
{
    TempProgramDir home;
    AddCheques(home.db(), kLeastRows + 5);
    AnalyzeWatch watch;

    auto db = OpenDatabaseConnection();
    EXPECT_EQ(PlannerStatistics::TableRows(*db, QStringLiteral("checkinfo")), std::nullopt);
    EXPECT_EQ(CountOfAnalyzes(watch), 0);

    BackgroundStatistics statistics;
    statistics.start(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    statistics.wait();
    EXPECT_EQ(PlannerStatistics::TableRows(*db, QStringLiteral("checkinfo")), kLeastRows + 5);
    EXPECT_EQ(CountOfAnalyzes(watch), 1);
    EXPECT_FALSE(watch.onThisThread());
}

// A refresh stopped while its ANALYZE runs (the program ends, or the file is
// about to be replaced) ends at once and writes nothing: the file keeps the
// statistics it had, whole, and serves on.
TEST(PlannerStatistics, AStoppedRefreshEndsAndLeavesTheFileAsItWas)
{
    TempProgramDir home;
    AddCheques(home.db(), kLeastRows + 5);
    BackgroundStatistics statistics;
    AnalyzeWatch watch;
    // The ANALYZE starts only once the stop has been asked.
    watch.setAction([&] {
        while (!statistics.stopping())
            std::this_thread::yield();
    });
    statistics.start(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    while (CountOfAnalyzes(watch) == 0)
        std::this_thread::yield();
    statistics.stop();

    EXPECT_FALSE(statistics.stopping());
    EXPECT_EQ(PlannerStatistics::TableRows(home.db(), QStringLiteral("checkinfo")), std::nullopt);
    EXPECT_EQ(home.db().query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(), QStringLiteral("ok"));
    AddCheques(home.db(), 1);

    // A later refresh takes them.
    watch.setAction({});
    statistics.start(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    statistics.wait();
    EXPECT_EQ(PlannerStatistics::TableRows(home.db(), QStringLiteral("checkinfo")), kLeastRows + 6);
}

// Nothing a refresh meets ends the program: a missing file, a wrong key.
TEST(PlannerStatistics, ARefreshThatCannotOpenTheFileEndsQuietly)
{
    TempProgramDir home;
    BackgroundStatistics statistics;
    statistics.start(home.path() + QStringLiteral("/lib/missing.mdb"), QString::fromLatin1(TempProgramDir::kDefaultKey));
    statistics.wait();
    statistics.start(home.databasePath(), QStringLiteral("another key"));
    statistics.wait();
    EXPECT_EQ(PlannerStatistics::TableRows(home.db(), QStringLiteral("checkinfo")), std::nullopt);
}

// Figures a restored file may hold at the ends of the number range: the
// rows the statistics were taken at, and the first and last record numbers.
// Nothing wraps round (the sanitizer build stops at any overflow); the
// statistics stay as they are, the file is not written.
TEST(PlannerStatistics, FiguresAtTheEndsOfTheRangeDoNotOverflow)
{
    const struct {
        const char* name;
        std::vector<const char*> sql;
        std::optional<qint64> taken;
    } files[] = {
        {"rows taken at the largest number",
         {"ANALYZE", "DELETE FROM sqlite_stat1",
          "INSERT INTO sqlite_stat1 VALUES ('checkinfo', 'checkinfo_date', '9223372036854775807 1')"},
         std::numeric_limits<qint64>::max()},
        {"rows taken at the smallest number",
         {"ANALYZE", "DELETE FROM sqlite_stat1",
          "INSERT INTO sqlite_stat1 VALUES ('checkinfo', 'checkinfo_date', '-9223372036854775808 1')"},
         std::numeric_limits<qint64>::min()},
        {"record numbers at both ends",
         {"INSERT INTO checkinfo (序号, 日期) VALUES (-9223372036854775808, '20240101')",
          "INSERT INTO checkinfo (序号, 日期) VALUES (9223372036854775807, '20240102')"},
         std::nullopt},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        TempProgramDir home;
        for (const char* sql : file.sql)
            home.db().execute(QString::fromUtf8(sql));
        PlannerStatistics::Refresh(home.db());
        EXPECT_EQ(PlannerStatistics::TableRows(home.db(), QStringLiteral("checkinfo")), file.taken);
        // The program's own refresh, as after every start.
        BackgroundStatistics statistics;
        statistics.start(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
        statistics.wait();
        EXPECT_EQ(PlannerStatistics::TableRows(home.db(), QStringLiteral("checkinfo")), file.taken);
    }
}

// Everything the file keeps in sqlite_stat1, one text per row.
QStringList KeptStatistics(DbConnection& db)
{
    QStringList rows;
    for (const QVariantList& row : db.query(QStringLiteral("SELECT tbl, idx, stat FROM sqlite_stat1 ORDER BY tbl, idx")))
        rows << row.value(0).toString() + QLatin1Char('|') + row.value(1).toString() + QLatin1Char('|') + row.value(2).toString();
    return rows;
}

qint64 Cheques(DbConnection& db)
{
    return db.query(QStringLiteral("SELECT count(*) FROM checkinfo")).value(0).value(0).toLongLong();
}

// The cheques of a file whose statistics were taken at kLeastRows: more than
// twice as many, so that the program's refresh takes them anew, also after
// a delete.
constexpr qint64 kStaleRows = 2 * kLeastRows + 10;

void MakeStatisticsStale(DbConnection& db)
{
    AddCheques(db, kLeastRows);
    PlannerStatistics::Refresh(db);
    AddCheques(db, kStaleRows - kLeastRows);
}

// The statistics' ANALYZE holds the file's write lock for the whole pass over
// the table. A write of the program that comes meanwhile (whichever window
// makes it) ends that pass at once and goes through; the file keeps its
// statistics as they were, whole, and the refresh takes them anew once the
// program has been quiet.
TEST(PlannerStatistics, AWriteOfTheProgramDuringTheirWriteGoesThroughAndTheyAreTakenWhenTheProgramIsQuiet)
{
    const struct {
        const char* name;
        std::function<void(DbConnection&)> write;
        std::function<bool(DbConnection&)> done;
    } writes[] = {
        {"a print's row",
         [](DbConnection& db) { db.insertRow(QStringLiteral("checkinfo"), {QStringLiteral("号码"), QStringLiteral("日期")},
                                            {QStringLiteral("88000001"), QStringLiteral("20240305")}); },
         [](DbConnection& db) { return Cheques(db) == kStaleRows + 1; }},
        // Two cheques have that number.
        {"the query's delete",
         [](DbConnection&) { RunSql(QStringLiteral("DELETE FROM checkinfo WHERE 号码 = ?"), {QStringLiteral("7")}); },
         [](DbConnection& db) { return Cheques(db) == kStaleRows - 2; }},
        {"a new user through a record set",
         [](DbConnection&) {
             const auto users = RunSql(QStringLiteral("select * from userMin"));
             users->addNew();
             users->setField(QStringLiteral("用户名"), QStringLiteral("li"));
             users->update();
         },
         [](DbConnection& db) {
             return db.query(QStringLiteral("SELECT count(*) FROM userMin WHERE 用户名 = 'li'")).value(0).value(0).toInt() == 1;
         }},
        // A transaction that has read cannot wait for a lock: the engine
        // fails its first write at once.
        {"a transaction that reads before it writes",
         [](DbConnection& db) {
             DbTransaction transaction(db);
             const qint64 rows = Cheques(db);
             db.execute(QStringLiteral("UPDATE checkinfo SET 备注 = ? WHERE 序号 = 1"), {QString::number(rows)});
             transaction.commit();
         },
         [](DbConnection& db) {
             return db.query(QStringLiteral("SELECT 备注 FROM checkinfo WHERE 序号 = 1")).value(0).value(0).toString()
                 == QString::number(kStaleRows);
         }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        TempProgramDir home;
        DbConnection& db = home.db();
        MakeStatisticsStale(db);
        const QStringList before = KeptStatistics(db);

        HeldStatistics held(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
        write.write(db);
        EXPECT_TRUE(home.boxes.shown().isEmpty()) << home.boxes.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(write.done(db));

        ASSERT_TRUE(held.awaitGaveWay());
        EXPECT_EQ(KeptStatistics(db), before);
        EXPECT_EQ(db.query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(), QStringLiteral("ok"));

        held.quiet();
        held.statistics.wait();
        EXPECT_EQ(PlannerStatistics::TableRows(db, QStringLiteral("checkinfo")), Cheques(db));
    }
}

// While a transaction of the program is open, the statistics do not begin
// their write: once the transaction has read, statistics committed meanwhile
// would make the engine refuse its writes at once. They wait for the program
// to be quiet and take them then.
TEST(PlannerStatistics, TheyDoNotBeginTheirWriteWhileATransactionOfTheProgramIsOpen)
{
    TempProgramDir home;
    DbConnection& db = home.db();
    MakeStatisticsStale(db);
    const QStringList before = KeptStatistics(db);
    BackgroundStatistics statistics;
    statistics.setQuietSpell(std::chrono::hours(24));
    AnalyzeWatch watch;
    std::atomic<bool> transactionOpen{false};
    // The ANALYZE goes on once the program's transaction has read.
    watch.setAction([&] {
        while (!transactionOpen.load())
            std::this_thread::yield();
    });
    statistics.start(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    {
        DbTransaction transaction(db);
        const qint64 rows = Cheques(db);
        transactionOpen.store(true);
        while (!statistics.waitingForQuiet() && statistics.running())
            std::this_thread::yield();
        ASSERT_TRUE(statistics.waitingForQuiet());
        db.execute(QStringLiteral("UPDATE checkinfo SET 备注 = ? WHERE 序号 = 1"), {QString::number(rows)});
        transaction.commit();
    }
    EXPECT_EQ(KeptStatistics(db), before);
    EXPECT_EQ(CountOfAnalyzes(watch), 1);

    statistics.setQuietSpell(std::chrono::milliseconds(0));
    statistics.wait();
    EXPECT_EQ(PlannerStatistics::TableRows(db, QStringLiteral("checkinfo")), kStaleRows);
    EXPECT_EQ(CountOfAnalyzes(watch), 2);
}

} // namespace
