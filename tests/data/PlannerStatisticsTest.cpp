// The planner statistics of the printed-record tables: taken once a table
// has some size, again when it has doubled, never written for a small one,
// and never by the program's open of its file: on a thread of their own,
// which a stop ends at once. Their pass over the table keeps no writer
// waiting, of this program or another; their short write and a
// transaction of the program wait for each other.
#include "data/BackgroundStatistics.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "data/Recordset.h"
#include "support/AnalyzeWatch.h"
#include "support/HeldStatistics.h"
#include "support/KeyIterations.h"
#include "support/TempProgramDir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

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

// A refresh stopped in the middle of its pass (the program ends, or the file
// is about to be replaced) ends at once and writes nothing: the file keeps
// the statistics it had, whole, and serves on.
TEST(PlannerStatistics, AStoppedRefreshEndsAndLeavesTheFileAsItWas)
{
    TempProgramDir home;
    AddCheques(home.db(), kLeastRows + 5);
    HeldStatistics held(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    ASSERT_TRUE(held.holding());
    held.statistics.stop();

    EXPECT_FALSE(held.statistics.stopping());
    EXPECT_EQ(PlannerStatistics::TableRows(home.db(), QStringLiteral("checkinfo")), std::nullopt);
    EXPECT_EQ(home.db().query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(), QStringLiteral("ok"));
    AddCheques(home.db(), 1);

    // A later refresh takes them.
    held.statistics.start(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    held.statistics.wait();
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

QString IntegrityCheck(DbConnection& db)
{
    return db.query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString();
}

// The cheques' statistics are whole and were counted at `rows`: one row for
// each of their indexes, each starting with the rows.
void ExpectWholeStatisticsAt(DbConnection& db, qint64 rows)
{
    QStringList indexes;
    for (const QVariantList& row : db.query(QStringLiteral("SELECT idx, stat FROM sqlite_stat1 WHERE tbl = 'checkinfo' ORDER BY idx"))) {
        indexes << row.value(0).toString();
        EXPECT_EQ(row.value(1).toString().section(QLatin1Char(' '), 0, 0), QString::number(rows)) << row.value(0).toString().toStdString();
    }
    EXPECT_EQ(indexes, (QStringList{QStringLiteral("checkinfo_bank_date"), QStringLiteral("checkinfo_date"),
                                    QStringLiteral("checkinfo_number"), QStringLiteral("checkinfo_operator_date")}));
}

// While the statistics pass over the table, a write of the program (whichever
// window makes it) goes through at once, with nothing shown; the statistics
// go on and are taken as they were counted, in the moment their pass began.
TEST(PlannerStatistics, AWriteOfTheProgramDuringTheirPassGoesThroughAndTheyAreTakenAllTheSame)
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

        HeldStatistics held(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
        ASSERT_TRUE(held.holding());
        write.write(db);
        EXPECT_TRUE(home.boxes.shown().isEmpty()) << home.boxes.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(write.done(db));

        held.letGo();
        held.statistics.wait();
        EXPECT_TRUE(write.done(db));
        ExpectWholeStatisticsAt(db, kStaleRows);
        EXPECT_EQ(IntegrityCheck(db), QStringLiteral("ok"));
    }
}

// The environment that makes a run of this test program the other program.
constexpr char kWriteInto[] = "BP_TEST_WRITE_INTO";
const QString kOtherCheque = QStringLiteral("INSERT INTO checkinfo (号码, 日期) VALUES ('88000002', '20240306')");

// Another program writing to the file while the statistics pass over the
// printed cheques: a second copy of this program (this test program run
// anew, opening the file as the program does: a write waits two seconds for
// a lock), or the database's own tool told to wait as long. Its cheque is
// saved at once; the statistics go on and are taken as they were counted.
TEST(PlannerStatistics, AnotherProgramsWriteDuringTheirPassGoesThrough)
{
    if (qEnvironmentVariableIsSet(kWriteInto)) {
        const auto db = DbConnection::open(qEnvironmentVariable(kWriteInto), QString::fromLatin1(TempProgramDir::kDefaultKey));
        db->execute(kOtherCheque);
        return;
    }
    const struct {
        const char* name;
        std::function<void(QProcess&, const QString& path)> start;
    } programs[] = {
        {"a second copy of this program",
         [](QProcess& other, const QString& path) {
             QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
             env.insert(QString::fromLatin1(kWriteInto), path);
             other.setProcessEnvironment(env);
             other.start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=PlannerStatistics.AnotherProgramsWriteDuringTheirPassGoesThrough")});
         }},
        {"the sqlcipher tool",
         [](QProcess& other, const QString& path) {
             other.start(QStringLiteral("sqlcipher"), {QStringLiteral("-bail"), path});
             other.write(QStringLiteral("PRAGMA key = '%1';\nPRAGMA kdf_iter = %2;\n.timeout 2000\n%3;\n")
                             .arg(QString::fromLatin1(TempProgramDir::kDefaultKey))
                             .arg(kQuickKeyIterations)
                             .arg(kOtherCheque)
                             .toUtf8());
             other.closeWriteChannel();
         }},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.name);
        TempProgramDir home;
        DbConnection& db = home.db();
        MakeStatisticsStale(db);

        HeldStatistics held(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
        ASSERT_TRUE(held.holding());
        QProcess other;
        other.setProcessChannelMode(QProcess::MergedChannels);
        program.start(other, home.databasePath());
        ASSERT_TRUE(other.waitForFinished(-1));
        const QString said = QString::fromUtf8(other.readAll());
        EXPECT_EQ(other.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(other.exitCode(), 0) << said.toStdString();
        EXPECT_EQ(Cheques(db), kStaleRows + 1);

        held.letGo();
        held.statistics.wait();
        ExpectWholeStatisticsAt(db, kStaleRows);
        EXPECT_EQ(IntegrityCheck(db), QStringLiteral("ok"));
    }
}

// A transaction of the program and the statistics' short write wait for
// each other: the statistics never commit between what the transaction reads
// and what it writes (the engine would refuse its writes at once). Both go
// through, the transaction with nothing shown.
TEST(PlannerStatistics, ATransactionOfTheProgramAndTheirWriteWaitForEachOther)
{
    const QString key = QString::fromLatin1(TempProgramDir::kDefaultKey);
    const QString update = QStringLiteral("UPDATE checkinfo SET 备注 = ? WHERE 序号 = 1");
    for (const bool theirsFirst : {true, false}) {
        SCOPED_TRACE(theirsFirst ? "begun while they write" : "open when they come to write");
        TempProgramDir home;
        MakeStatisticsStale(home.db());
        if (theirsFirst) {
            // Held with the write lock until the transaction has found it taken.
            HeldStatistics held(home.databasePath(), key, HeldStatistics::At::Writing,
                                [](const HeldFileAccess& access) { return access.refusedToMaker() > 0; });
            ASSERT_TRUE(held.holding());
            // The program's connection, opened where the hold sees its tries.
            const auto db = DbConnection::open(home.databasePath(), key);
            DbTransaction transaction(*db);
            db->execute(update, {QString::number(Cheques(*db))});
            transaction.commit();
            held.statistics.wait();
        } else {
            HeldStatistics held(home.databasePath(), key);
            ASSERT_TRUE(held.holding());
            DbTransaction transaction(home.db());
            const qint64 rows = Cheques(home.db());
            held.letGo();
            while (held.access().refusedToOthers() == 0 && held.statistics.running())
                std::this_thread::yield();
            ASSERT_GT(held.access().refusedToOthers(), 0);
            home.db().execute(update, {QString::number(rows)});
            transaction.commit();
            held.statistics.wait();
        }
        DbConnection& db = home.db();
        EXPECT_TRUE(home.boxes.shown().isEmpty()) << home.boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(db.query(QStringLiteral("SELECT 备注 FROM checkinfo WHERE 序号 = 1")).value(0).value(0).toString(),
                  QString::number(kStaleRows));
        ExpectWholeStatisticsAt(db, kStaleRows);
        EXPECT_EQ(IntegrityCheck(db), QStringLiteral("ok"));
    }
}

// The plan of a statement on a connection, one detail line per step.
QString Plan(DbConnection& db, const QString& sql)
{
    QStringList details;
    for (const QVariantList& row : db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
        details << row.value(3).toString();
    return details.join(QStringLiteral(" | "));
}

void AddRows(DbConnection& db, qint64 count, const std::function<QString(qint64)>& number,
             const std::function<QString(qint64)>& date)
{
    DbTransaction transaction(db);
    for (qint64 i = 0; i < count; ++i)
        db.execute(QStringLiteral("INSERT INTO checkinfo (号码, 日期) VALUES (?, ?)"), {number(i), date(i)});
    transaction.commit();
}

// The program's open connection plans with the statistics a refresh took on
// its own thread, from its next statement on: cheques that shared one number
// and no date, then many more with a number each and one date, make the
// search by number the better one only with the new statistics.
TEST(PlannerStatistics, TheProgramsConnectionPlansWithTheStatisticsTakenOnTheirThread)
{
    TempProgramDir home;
    DbConnection& db = home.db();
    const QString search = QStringLiteral("SELECT count(*) FROM checkinfo WHERE 号码 = '5' AND 日期 = '20240101'");
    AddRows(db, kLeastRows, [](qint64) { return QStringLiteral("1"); }, [](qint64 i) { return QString::number(i); });
    PlannerStatistics::Refresh(db);
    ASSERT_TRUE(Plan(db, search).contains(QStringLiteral("INDEX checkinfo_date"))) << Plan(db, search).toStdString();

    AddRows(db, 10 * kLeastRows, [](qint64 i) { return QString::number(i); }, [](qint64) { return QStringLiteral("20240101"); });
    BackgroundStatistics statistics;
    statistics.start(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    statistics.wait();
    ASSERT_EQ(PlannerStatistics::TableRows(db, QStringLiteral("checkinfo")), 11 * kLeastRows);
    EXPECT_TRUE(Plan(db, search).contains(QStringLiteral("INDEX checkinfo_number"))) << Plan(db, search).toStdString();
}

} // namespace
