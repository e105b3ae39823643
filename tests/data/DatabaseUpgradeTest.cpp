// A database made by an earlier version (only the master and cheque tables)
// is brought up to date whenever the program opens it.
#include "data/DatabaseUpgrade.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Schema.h"
#include "platform/services/Settings.h"
#include "support/SqlcipherTool.h"
#include "support/TempProgramDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DatabaseUpgradeTest : public ::testing::Test {
protected:
    // Takes the file back to what an earlier version left: every table flagged addedByUpgrade is
    // dropped, and then every schema index. IF EXISTS is needed because dropping a table also
    // drops its indexes. Closing the connection makes each test's own open start from the file on
    // disk.
    void SetUp() override
    {
        // Back to the file as an earlier version left it.
        DbConnection& db = home.db();
        for (const TableSchema& table : SchemaTables())
            if (table.addedByUpgrade)
                db.execute(QStringLiteral("DROP TABLE ") + table.name);
        for (const IndexSchema& index : SchemaIndexes())
            db.execute(QStringLiteral("DROP INDEX IF EXISTS ") + index.name);
        db.close();
    }
    // Clears the seeder after each test. A seeder that captures a test's locals by reference must
    // not run on a later test's open.
    void TearDown() override { DatabaseUpgrade::SetTemplateSeeder({}); }

    // Lists the names of one kind of sqlite_master entry. The kind is bound as a parameter, and
    // the names are sorted so two lists compare in a fixed order.
    static QStringList Stored(DbConnection& db, const char* type)
    {
        QStringList names;
        for (const auto& row :
             db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? ORDER BY name"), {QString::fromLatin1(type)}))
            names << row.value(0).toString();
        return names;
    }

    // In these tests, OpenDatabaseConnection() with no arguments opens this directory's database.
    TempProgramDir home;
};

TEST_F(DatabaseUpgradeTest, OpeningAddsTheMissingTablesIndexesAndTemplates)
{
    int seeded = 0;
    // Counts calls to the seeder. The expectation of exactly one shows that the upgrade seeds
    // templates once, and its row makes the CheckBook count 1.
    DatabaseUpgrade::SetTemplateSeeder([&seeded](DbConnection& db) {
        ++seeded;
        db.execute(QStringLiteral("INSERT INTO CheckBook (开户银行和支票类型, 状态) VALUES ('中国建设银行*现金支票', '1')"));
    });
    // This open finds the upgrade's tables missing and runs the upgrade.
    const auto db = OpenDatabaseConnection();
    EXPECT_EQ(seeded, 1);
    EXPECT_TRUE(SchemaProblem(*db).isEmpty());
    const QStringList tables = Stored(*db, "table");
    for (const TableSchema& table : SchemaTables())
        EXPECT_TRUE(tables.contains(table.name)) << table.name.toStdString();
    const QStringList indexes = Stored(*db, "index");
    for (const IndexSchema& index : SchemaIndexes())
        EXPECT_TRUE(indexes.contains(index.name)) << index.name.toStdString();
    EXPECT_EQ(db->query(QStringLiteral("SELECT count(*) FROM CheckBook"))[0][0].toInt(), 1);
    // What was there is kept.
    EXPECT_EQ(db->query(QStringLiteral("SELECT 用户名 FROM userMin"))[0][0].toString(), QStringLiteral("admin"));
}

TEST_F(DatabaseUpgradeTest, AnUpToDateDatabaseIsNotWritten)
{
    // The first open upgrades the file. The second finds nothing missing and must leave every byte
    // as it was. Each connection is closed before the read, so its writes are on disk.
    OpenDatabaseConnection()->close();
    const QByteArray upgraded = ReadAll(home.databasePath());
    OpenDatabaseConnection()->close();
    EXPECT_EQ(ReadAll(home.databasePath()), upgraded);
}

// The open of a file that lacks nothing takes no write lock: another program
// in the middle of a long write (the sqlcipher tool with its transaction
// open) keeps nobody from logging in.
TEST_F(DatabaseUpgradeTest, AnUpToDateDatabaseOpensWhileAnotherProgramHoldsItsWriteLock)
{
    // The file is upgraded first; a file that still lacked tables would need the write lock to
    // open.
    OpenDatabaseConnection()->close();
    const SqlcipherWriteLock other(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    ASSERT_TRUE(other.held()) << other.errors().toStdString();
    std::shared_ptr<DbConnection> db;
    // A DbError is turned into a failure that shows its description, instead of an uncaught
    // exception.
    try {
        db = OpenDatabaseConnection();
    } catch (const DbError& e) {
        FAIL() << e.description().toStdString();
    }
    EXPECT_EQ(db->query(QStringLiteral("SELECT 用户名 FROM userMin"))[0][0].toString(), QStringLiteral("admin"));
}

TEST_F(DatabaseUpgradeTest, AFailedUpgradeChangesNothing)
{
    const QString key = QString::fromLatin1(TempProgramDir::kDefaultKey);
    QStringList before;
    {
        auto db = DbConnection::open(home.databasePath(), key);
        before = Stored(*db, "table") + Stored(*db, "index");
    }
    // The seeder writes into a missing table, so the upgrade throws after its tables have been
    // created. The open must then roll all of it back.
    DatabaseUpgrade::SetTemplateSeeder([](DbConnection& db) {
        db.execute(QStringLiteral("INSERT INTO no_such_table VALUES (1)"));
    });
    EXPECT_THROW(OpenDatabaseConnection(), DbError);
    // Reopened with DbConnection::open, so the upgrade does not run again during the check.
    auto db = DbConnection::open(home.databasePath(), key);
    EXPECT_EQ(Stored(*db, "table") + Stored(*db, "index"), before);
}

TEST_F(DatabaseUpgradeTest, AnOlderDatabaseLacksOnlyWhatTheUpgradeAdds)
{
    auto db = DbConnection::open(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    // SchemaProblem does not count the tables the upgrade adds as missing. It does name purpose, a
    // table earlier versions already had.
    EXPECT_TRUE(SchemaProblem(*db).isEmpty());
    db->execute(QStringLiteral("DROP TABLE purpose"));
    EXPECT_EQ(SchemaProblem(*db), QStringLiteral("table purpose is missing"));
}

} // namespace
