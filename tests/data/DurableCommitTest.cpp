// A committed row stays committed: the program's connection writes through a
// write-ahead log synced at every commit (no journal whose deletion is the
// commit), and a process killed right after its commit leaves every row it
// committed to the next start.
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "support/TempProgramDir.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kKey = QString::fromLatin1(TempProgramDir::kDefaultKey);

QString Pragma(DbConnection& db, const char* name)
{
    return db.query(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))).value(0).value(0).toString();
}

qint64 Purposes(DbConnection& db, const QString& text)
{
    return db.query(QStringLiteral("SELECT count(*) FROM purpose WHERE 用途 = ?"), {text}).value(0).value(0).toLongLong();
}

TEST(DurableCommit, TheProgramsConnectionsCommitThroughASyncedWriteAheadLog)
{
    TempProgramDir home;
    const auto program = OpenDatabaseConnection(home.databasePath(), kKey);
    EXPECT_EQ(Pragma(*program, "journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(Pragma(*program, "synchronous"), QStringLiteral("2")); // FULL: the log is synced at each commit

    // A file the database tool makes is in the same mode from its start.
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("new.mdb"));
    const mode_t mask = ::umask(0);
    const auto created = DbConnection::create(made, kKey);
    ::umask(mask);
    EXPECT_EQ(Pragma(*created, "journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(Pragma(*created, "synchronous"), QStringLiteral("2"));
    // Its log and the log's index are the owner's alone, as the file is.
    created->execute(QStringLiteral("CREATE TABLE t (x)"));
    for (const char* suffix : {"-wal", "-shm"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(made + QLatin1String(suffix)).constData(), &st), 0) << suffix;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << suffix;
    }
}

// A process of the program commits rows and is killed at once (kill -9: no
// close, no checkpoint, its log left as it lay); the next start finds them.
TEST(DurableCommit, RowsCommittedBeforeAKillAreFoundAtTheNextStart)
{
    TempProgramDir home;
    home.db().close();
    const QString path = home.databasePath();
    const QStringList rows = {QStringLiteral("第一行"), QStringLiteral("第二行"), QStringLiteral("第三行")};

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The killed process: its own connection, its rows committed one by one.
        ::close(ready[0]);
        try {
            const auto db = DbConnection::open(path, kKey);
            for (const QString& row : rows)
                db->execute(QStringLiteral("INSERT INTO purpose (用途) VALUES (?)"), {row});
            const char done = 1;
            if (::write(ready[1], &done, 1) == 1) {
                for (;;)
                    ::pause();
            }
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(ready[1]);
    char done = 0;
    const bool committed = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(committed) << "the child did not commit its rows";
    ASSERT_TRUE(WIFSIGNALED(status));
    // The rows are in the log the killed process left, not yet in the file.
    EXPECT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);

    const auto next = OpenDatabaseConnection(path, kKey);
    for (const QString& row : rows)
        EXPECT_EQ(Purposes(*next, row), 1) << row.toStdString();
    EXPECT_EQ(next->query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(), QStringLiteral("ok"));
}

} // namespace
