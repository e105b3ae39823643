/*
 * Checks how DbConnection opens and creates encrypted files, and how it runs statements on them.
 * Only the key a file was made with opens it. Plain SQLite, foreign, empty and missing files, and
 * folders, all throw DbError at open; create refuses an existing file and makes one only its owner
 * can read. On an open connection, execute takes exactly one statement, parameters must match the
 * placeholders in number, values keep their SQL kinds, and a closed connection or a file removed
 * underneath it throws. DbTransaction rolls back unless committed, and an inner transaction's
 * rollback undoes only its own writes. Each test works in its own QTemporaryDir.
 */
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Schema.h"
#include "platform/services/Settings.h"
#include "support/KeyIterations.h"
#include "support/TempProgramDir.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The key MakeTestDatabase's files are opened with here. The wrong-key test uses a key that
// differs only in its last digit.
const QString kKey = QStringLiteral("350146.2097");

class DbConnectionTest : public ::testing::Test {
protected:
    // Every path from file() lies in this folder, which is removed after the test. If it cannot be
    // made, the test stops here.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

TEST_F(DbConnectionTest, OpensAFileMadeWithTheSameKey)
{
    MakeTestDatabase(file("a.mdb"));
    auto db = DbConnection::open(file("a.mdb"), kKey);
    ASSERT_TRUE(db->isOpen());
    const auto rows = db->query(QStringLiteral("SELECT 用户名 FROM userMin"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("admin"));
}

TEST_F(DbConnectionTest, WrongKeyFailsAtOpen)
{
    MakeTestDatabase(file("a.mdb"));
    // Both a near key and an empty key throw at the open itself, not at the first query.
    EXPECT_THROW(DbConnection::open(file("a.mdb"), QStringLiteral("350146.2098")), DbError);
    EXPECT_THROW(DbConnection::open(file("a.mdb"), QString()), DbError);
}

TEST_F(DbConnectionTest, PlainSqliteFileFailsAtOpen)
{
    // Without a key the engine writes an ordinary, unencrypted SQLite file.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file("plain.db")).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE userMin (用户名 TEXT); INSERT INTO userMin VALUES ('admin');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    // The header text shows that the file really is unencrypted before the keyed open is tried on
    // it.
    ASSERT_TRUE(ReadAll(file("plain.db")).startsWith("SQLite format 3"));

    EXPECT_THROW(DbConnection::open(file("plain.db"), kKey), DbError);
}

// The key derivation the program uses is the engine's own: a file keyed the
// engine's stock way (as every earlier version made its files) opens with it,
// and so does a file the program's own code makes. The test programs' quick
// files are a different kind: they do not open the program's way.
TEST_F(DbConnectionTest, TheProgramsKeyDerivationIsTheEnginesOwn)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file("stock.mdb")).constData(), &raw), SQLITE_OK);
    // The key is set the engine's stock way, with its default key settings, and no program code is
    // involved.
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA key = '350146.2097'; CREATE TABLE userMin (用户名 TEXT); "
                                "INSERT INTO userMin VALUES ('admin');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    MakeTestDatabase(file("quick.mdb"));
    // A positive count means this test build makes MakeTestDatabase files with fewer key
    // iterations. quick.mdb is made before the switch below.
    ASSERT_GT(DbConnection::TestKeyIterations(), 0) << "test programs make quick files";

    // While this object lives, files are made and opened with the program's own derivation, so
    // program.mdb opens and quick.mdb does not.
    ProgramKeyIterations programs;
    auto stock = DbConnection::open(file("stock.mdb"), kKey);
    EXPECT_EQ(stock->query(QStringLiteral("SELECT 用户名 FROM userMin")).value(0).value(0).toString(), "admin");
    MakeTestDatabase(file("program.mdb"));
    EXPECT_NO_THROW(DbConnection::open(file("program.mdb"), kKey));
    EXPECT_THROW(DbConnection::open(file("quick.mdb"), kKey), DbError);
}

TEST_F(DbConnectionTest, ForeignOrEmptyFileFailsAtOpen)
{
    QFile text(file("notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(5000, 'x'));
    text.close();
    EXPECT_THROW(DbConnection::open(file("notes.mdb"), kKey), DbError);

    QFile empty(file("empty.mdb"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_THROW(DbConnection::open(file("empty.mdb"), kKey), DbError);
    // The failed open writes nothing into the empty file; the engine would otherwise take a
    // zero-length file as a new database.
    EXPECT_EQ(QFileInfo(file("empty.mdb")).size(), 0);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.mdb")));
    EXPECT_THROW(DbConnection::open(file("folder.mdb"), kKey), DbError);
}

TEST_F(DbConnectionTest, MissingFileIsNotCreated)
{
    EXPECT_THROW(DbConnection::open(file("missing.mdb"), kKey), DbError);
    // A failed open creates neither the file nor any missing parent folder.
    EXPECT_FALSE(QFile::exists(file("missing.mdb")));
    EXPECT_THROW(DbConnection::open(file("no/such/folder.mdb"), kKey), DbError);
    EXPECT_FALSE(QFile::exists(file("no")));
}

TEST_F(DbConnectionTest, FileIsEncryptedAndHoldsNoClearPassword)
{
    MakeTestDatabase(file("a.mdb"));
    const QByteArray bytes = ReadAll(file("a.mdb"));
    ASSERT_FALSE(bytes.isEmpty());
    // The header is encrypted, and no table name, user name or Argon2 hash text appears in clear
    // anywhere in the file.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("admin"));
    EXPECT_FALSE(bytes.contains("userMin"));
    EXPECT_FALSE(bytes.contains("argon2"));
}

TEST_F(DbConnectionTest, KeyWithQuotesIsTakenLiterally)
{
    // The key holds quotes, a semicolon and a comment marker. The failed opens with its prefixes
    // "it" and "it's a " show that it is not cut at the quote.
    const QString key = QStringLiteral("it's a \"key\"; DROP TABLE x; --");
    {
        auto db = DbConnection::create(file("q.mdb"), key);
        CreateSchema(*db);
    }
    auto again = DbConnection::open(file("q.mdb"), key);
    EXPECT_EQ(again->query(QStringLiteral("SELECT count(*) FROM payee"))[0][0].toInt(), 0);
    again->close();
    EXPECT_THROW(DbConnection::open(file("q.mdb"), QStringLiteral("it")), DbError);
    EXPECT_THROW(DbConnection::open(file("q.mdb"), QStringLiteral("it's a ")), DbError);
}

TEST_F(DbConnectionTest, CreateRefusesAnExistingFileAndLeavesItAlone)
{
    MakeTestDatabase(file("a.mdb"));
    const QByteArray before = ReadAll(file("a.mdb"));
    // The refusal leaves the existing file byte for byte as it was.
    EXPECT_THROW(DbConnection::create(file("a.mdb"), kKey), DbError);
    EXPECT_EQ(ReadAll(file("a.mdb")), before);
}

TEST_F(DbConnectionTest, CreatedFileIsNeverEmpty)
{
    // Create alone writes content. A zero-length file would be refused by open, as
    // ForeignOrEmptyFileFailsAtOpen shows.
    DbConnection::create(file("new.mdb"), kKey)->close();
    EXPECT_GT(QFileInfo(file("new.mdb")).size(), 0);
    EXPECT_NO_THROW(DbConnection::open(file("new.mdb"), kKey));
}

// Whatever the process's file-creation mask, a new database and the journal
// its first write makes are the owner's alone.
TEST_F(DbConnectionTest, CreatedFileIsReadableByItsOwnerOnly)
{
    // With the mask at zero, the 0600 mode cannot come from the mask and must be set by create.
    // The mask is restored at once, before the journal is made.
    const mode_t mask = ::umask(0);
    auto db = DbConnection::create(file("new.mdb"), kKey);
    ::umask(mask);
    // PERSIST keeps the journal file after the commit, so stat can still find it.
    db->execute(QStringLiteral("PRAGMA journal_mode = PERSIST"));
    db->execute(QStringLiteral("create table t (x)"));
    for (const char* name : {"new.mdb", "new.mdb-journal"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file(name)).constData(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

TEST_F(DbConnectionTest, ExecuteRunsOnlyOneStatement)
{
    MakeTestDatabase(file("a.mdb"));
    auto db = DbConnection::open(file("a.mdb"), kKey);
    // Neither part of a two-statement text runs: payee still exists and no 'x' row was inserted.
    EXPECT_THROW(db->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES ('x'); DROP TABLE payee")), DbError);
    EXPECT_NO_THROW(db->query(QStringLiteral("SELECT * FROM payee")));
    EXPECT_EQ(db->query(QStringLiteral("SELECT count(*) FROM purpose WHERE 用途='x'"))[0][0].toInt(), 0);
    // A trailing semicolon, blanks or a comment are no second statement.
    EXPECT_NO_THROW(db->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES ('y');  -- done\n")));
    // Empty or blank text is refused, because it holds no statement at all.
    EXPECT_THROW(db->execute(QString()), DbError);
    EXPECT_THROW(db->execute(QStringLiteral("   ")), DbError);
}

TEST_F(DbConnectionTest, ParametersAreBoundNotJoined)
{
    MakeTestDatabase(file("a.mdb"));
    auto db = DbConnection::open(file("a.mdb"), kKey);
    const QString evil = QStringLiteral("x'); DROP TABLE payee; --");
    db->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES (?)"), {evil});
    const auto rows = db->query(QStringLiteral("SELECT 用途 FROM purpose WHERE 用途 = ?"), {evil});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), evil);
    // Too few or too many values for the placeholders both throw, rather than binding NULL or
    // dropping a value.
    EXPECT_THROW(db->query(QStringLiteral("SELECT * FROM purpose WHERE 用途 = ?")), DbError);
    EXPECT_THROW(db->query(QStringLiteral("SELECT * FROM purpose"), {1}), DbError);
}

TEST_F(DbConnectionTest, ValuesComeBackWithTheirKinds)
{
    MakeTestDatabase(file("a.mdb"));
    auto db = DbConnection::open(file("a.mdb"), kKey);
    QStringList names;
    // The third argument receives the column names, so the last name is the alias p.
    const auto rows = db->query(QStringLiteral("SELECT 1, 2.5, 'text', NULL, ? AS p"), {QStringLiteral("中文")}, &names);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(rows[0][1].toDouble(), 2.5);
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("text"));
    EXPECT_TRUE(rows[0][3].isNull());
    EXPECT_EQ(rows[0][4].toString(), QStringLiteral("中文"));
    EXPECT_EQ(names.last(), QStringLiteral("p"));
}

TEST_F(DbConnectionTest, ClosedConnectionThrowsInsteadOfCrashing)
{
    MakeTestDatabase(file("a.mdb"));
    auto db = DbConnection::open(file("a.mdb"), kKey);
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_THROW(db->execute(QStringLiteral("SELECT 1")), DbError);
    EXPECT_THROW(db->query(QStringLiteral("SELECT 1")), DbError);
}

TEST_F(DbConnectionTest, AFileRemovedOrOverwrittenUnderTheConnectionFailsWithAClearError)
{
    MakeTestDatabase(file("gone.mdb"));
    auto gone = DbConnection::open(file("gone.mdb"), kKey);
    // The file can be removed while the connection still holds it open.
    ASSERT_TRUE(QFile::remove(file("gone.mdb")));
    try {
        gone->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES (?)"), {QStringLiteral("x")});
        FAIL() << "a write into a removed file succeeded";
    } catch (const DbError& e) {
        // The exact description is checked, not only that a DbError is thrown.
        EXPECT_EQ(e.description(), QStringLiteral("数据库文件已被删除或替换，不能写入"));
    }
    // The failed write did not bring the removed file back.
    EXPECT_FALSE(QFile::exists(file("gone.mdb")));

    MakeTestDatabase(file("garbage.mdb"));
    auto garbage = DbConnection::open(file("garbage.mdb"), kKey);
    {
        QFile f(file("garbage.mdb"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Every byte is overwritten in place and the size is kept, so the open connection meets
        // garbage on both reads and writes.
        ASSERT_EQ(f.write(QByteArray(int(f.size()), 'x')), f.size());
    }
    EXPECT_THROW(garbage->query(QStringLiteral("SELECT count(*) FROM purpose")), DbError);
    EXPECT_THROW(garbage->execute(QStringLiteral("DELETE FROM purpose")), DbError);
}

TEST_F(DbConnectionTest, TransactionCommitsOrRollsBack)
{
    MakeTestDatabase(file("a.mdb"));
    auto db = DbConnection::open(file("a.mdb"), kKey);
    auto count = [&] { return db->query(QStringLiteral("SELECT count(*) FROM purpose"))[0][0].toInt(); };
    const int start = count();
    {
        // Destroyed without commit, so the insert is rolled back.
        DbTransaction t(*db);
        db->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES ('a')"));
    }
    EXPECT_EQ(count(), start);
    {
        DbTransaction outer(*db);
        db->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES ('b')"));
        {
            // The inner transaction is never committed. Its rollback undoes only row 'c', while
            // row 'b' stays for the outer commit, so the count is start + 1.
            DbTransaction inner(*db);
            db->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES ('c')"));
        }
        outer.commit();
    }
    EXPECT_EQ(count(), start + 1);
    db->close();
    // The reopen proves the outer commit reached the file: exactly one of 'b' and 'c' is stored.
    auto reopened = DbConnection::open(file("a.mdb"), kKey);
    EXPECT_EQ(reopened->query(QStringLiteral("SELECT count(*) FROM purpose WHERE 用途 IN ('b','c')"))[0][0].toInt(), 1);
}

// OpenDatabaseConnection follows the program folder and the configured key.
TEST_F(DbConnectionTest, OpenDatabaseConnectionUsesTheSettings)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lib")));
    // Made with a key other than the default, so the open must read the configured key to succeed.
    MakeTestDatabase(file("lib/ri2006.mdb"), QStringLiteral("other-key"));
    const QString previous = Settings::ProgramDir();
    Settings::SetProgramDir(dir.path());
    // Puts the previous program folder back even if an assertion ends the test early.
    struct Restore {
        QString dir;
        ~Restore() { Settings::SetProgramDir(dir); }
    } restore{previous};

    // With no settings file, the default key is tried, and the open fails.
    EXPECT_THROW(OpenDatabaseConnection(), DbError);
    {
        // Scoped so that QSettings writes settings.ini when it is destroyed, before the next open.
        QSettings ini(file("lib/settings.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("database/key"), QStringLiteral("other-key"));
    }
    auto db = OpenDatabaseConnection();
    // Canonical paths compare the same file however each path is spelled.
    EXPECT_EQ(QFileInfo(db->path()).canonicalFilePath(), QFileInfo(file("lib/ri2006.mdb")).canonicalFilePath());
}

} // namespace
