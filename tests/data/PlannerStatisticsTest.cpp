// The planner statistics of the printed-record tables: taken once a table
// has some size, again when it has doubled, never written for a small one,
// and never by the program's open of its file: on a thread of their own,
// which a stop ends at once.
#include "data/BackgroundStatistics.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "support/AnalyzeWatch.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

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

} // namespace
