// Another program shares the database file (a second copy of the program
// started on the same folder, the sqlcipher tool): whatever backup and
// restore did, this program keeps its locks on the file, so that the other
// program's close never takes this one's write-ahead log away, and every row
// this program writes afterwards is seen by the others and kept.
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "support/FileDialogList.h"
#include "support/ProcessLocks.h"
#include "support/SqlcipherTool.h"
#include "support/TempProgramDir.h"
#include "tools/BackupRestore.h"
#include "tools/DatabaseFileDialog.h"
#include "tools/FileDialogService.h"
#include "tools/FolderSync.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kKey = QString::fromLatin1(TempProgramDir::kDefaultKey);

QStringList purposesIn(const QString& path)
{
    QStringList out;
    for (const QVariantList& row : DbConnection::open(path, kKey)->query(QStringLiteral("select 用途 from purpose")))
        out << row.value(0).toString();
    return out;
}

// A file as a look at its name shows it, without opening it (closing a
// descriptor of the log's index would drop the locks the engine holds on it).
struct FileState {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    bool operator==(const FileState& o) const
    {
        return exists == o.exists && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
            && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileState stateOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_ino, st.st_size, st.st_mtim};
}

class SharedDatabaseTest : public ::testing::Test {
public:
    SharedDatabaseTest() { DatabaseFileDialog::SetFileName(QString()); }
    ~SharedDatabaseTest() override { DatabaseFileDialog::SetFileName(QString()); }

    QString outside(const QString& name) const { return elsewhere.filePath(name); }
    QString database() const { return program.databasePath(); }

    void backUp(const QString& target)
    {
        dialogs.setNextAnswer(target);
        BackupDatabase(nullptr);
    }
    void restore(const QString& source)
    {
        dialogs.setNextAnswer(source);
        RestoreDatabase(nullptr);
    }

    // The locks the engine holds while the program's connection is open:
    // on the database file, and on the log's index.
    void expectTheProgramsLocks() const
    {
        EXPECT_TRUE(HoldsLockOn(database())) << "on the database file";
        EXPECT_TRUE(HoldsLockOn(database() + QStringLiteral("-shm"))) << "on the log's index";
    }

    TempProgramDir program;
    ScriptedFileDialog dialogs;
    QTemporaryDir elsewhere;
};

// One command of the operator's, from its file dialog to its last box.
struct Command {
    const char* name;
    void (*run)(SharedDatabaseTest& test);
    const char* box; // the box it ends with; nullptr: none
};

void backedUp(SharedDatabaseTest& t) { t.backUp(t.outside(QStringLiteral("copy.mdb"))); }

void restored(SharedDatabaseTest& t)
{
    t.backUp(t.outside(QStringLiteral("copy.mdb")));
    t.program.boxes.clear();
    t.restore(t.outside(QStringLiteral("copy.mdb")));
}

// The restored file was renamed in place, but its folder could not be
// synced: the database in use goes back.
void restoreUndone(SharedDatabaseTest& t)
{
    t.backUp(t.outside(QStringLiteral("copy.mdb")));
    t.program.boxes.clear();
    ScriptedFolderSync syncs;
    syncs.failing = true;
    t.restore(t.outside(QStringLiteral("copy.mdb")));
}

// The copy of the chosen file beside the database is refused once checked.
void restoreRefusedOnTheCopy(SharedDatabaseTest& t)
{
    const QString chosen = t.outside(QStringLiteral("notes.mdb"));
    DbConnection::create(chosen, kKey)->execute(QStringLiteral("create table notes (text TEXT)"));
    t.restore(chosen);
}

// The operator goes to the program's lib folder in the real file dialog of
// a command (the one the program shows, not the tests' double), waits until
// the list shows the folder's files with their types, and cancels.
void cancelledInTheRealDialog(SharedDatabaseTest& t, void (*command)(QWidget*))
{
    SetFileDialogService(nullptr);
    DatabaseFileDialog::SetFileName(t.database());
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        listed = ShownFileList(dialog, 1).value(QStringLiteral("ri2006.mdb")).size() == 4;
        dialog->reject();
    });
    command(nullptr);
    SetFileDialogService(&t.dialogs);
    EXPECT_TRUE(listed) << "the dialog listed the database with its type";
}

void backupDialogCancelled(SharedDatabaseTest& t) { cancelledInTheRealDialog(t, BackupDatabase); }
void restoreDialogCancelled(SharedDatabaseTest& t) { cancelledInTheRealDialog(t, RestoreDatabase); }

class AfterCommandTest : public SharedDatabaseTest, public ::testing::WithParamInterface<Command> {};

TEST_P(AfterCommandTest, AnotherProgramsCloseKeepsTheRowsWrittenAfterIt)
{
    program.db().execute(QStringLiteral("insert into purpose (用途) values ('命令之前')"));
    GetParam().run(*this);
    const QStringList boxes = GetParam().box ? QStringList{QString::fromUtf8(GetParam().box)} : QStringList{};
    ASSERT_EQ(program.boxes.texts(), boxes);
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
    ModulePubvar::Statistics.wait(); // only the program's own connection is open now
    expectTheProgramsLocks();

    // Another program opens the database, reads and closes it again; then
    // this program writes a row.
    const QString path = database();
    const SqlcipherRun read = RunSqlcipherTool(path, kKey, {QStringLiteral("select count(*) from purpose")});
    ASSERT_TRUE(read.ok) << read.errors.toStdString();
    program.db().execute(QStringLiteral("insert into purpose (用途) values ('之后写的')"));

    // The row is in the log this program writes, which is still the
    // database's: another program sees the row, and so would the program
    // itself after a kill (the file and its log as they lie on the disk).
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("-shm")));
    const SqlcipherRun after = RunSqlcipherTool(path, kKey, {QStringLiteral("select 用途 from purpose")});
    EXPECT_TRUE(after.lines.contains(QStringLiteral("之后写的"))) << after.errors.toStdString();
    // Another program's restore still sees this one using the file: it
    // cannot take the file alone.
    const SqlcipherRun alone = RunSqlcipherTool(
        path, kKey, {QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), QStringLiteral("BEGIN EXCLUSIVE"), QStringLiteral("COMMIT")});
    EXPECT_FALSE(alone.ok);
    EXPECT_TRUE(alone.errors.contains(QStringLiteral("locked"))) << alone.errors.toStdString();
    expectTheProgramsLocks();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AfterCommandTest,
    ::testing::Values(Command{"Backup", backedUp, "备份成功！"}, Command{"Restore", restored, "恢复成功！"},
                      Command{"RestoreUndoneForAFolderNotSynced", restoreUndone, "没有恢复数据！"},
                      Command{"RestoreRefusedOnTheCopy", restoreRefusedOnTheCopy, "没有恢复数据！"},
                      Command{"BackupDialogOnTheLibFolderCancelled", backupDialogCancelled, nullptr},
                      Command{"RestoreDialogOnTheLibFolderCancelled", restoreDialogCancelled, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A file dialog has listed the program's lib folder; then another program
// opens the database while this one is in the middle of a write. The other
// program finds the file in use and leaves the log's index as it is (taking
// itself for the first, it would empty the index this program has mapped:
// this program's next step into it would end it), reads, and this
// program's write goes on to its commit with every row kept.
TEST_F(SharedDatabaseTest, AnotherProgramOpensTheDatabaseInTheMiddleOfAWriteAfterAFileDialog)
{
    backupDialogCancelled(*this);
    restoreDialogCancelled(*this);
    {
        DbTransaction write(program.db());
        program.db().execute(QStringLiteral("insert into purpose (用途) values ('写入之中一')"));
        const SqlcipherRun read = RunSqlcipherTool(database(), kKey, {QStringLiteral("select count(*) from purpose")});
        EXPECT_TRUE(read.ok) << read.errors.toStdString();
        program.db().execute(QStringLiteral("insert into purpose (用途) values ('写入之中二')"));
        write.commit();
    }
    program.db().execute(QStringLiteral("insert into purpose (用途) values ('写入之后')"));
    const SqlcipherRun after = RunSqlcipherTool(database(), kKey, {QStringLiteral("select 用途 from purpose")});
    ASSERT_TRUE(after.ok) << after.errors.toStdString();
    for (const char* row : {"写入之中一", "写入之中二", "写入之后"})
        EXPECT_TRUE(after.lines.contains(QString::fromUtf8(row))) << row;
    expectTheProgramsLocks();
}

// The files the engine keeps beside the database while it is open are the
// database's own: no backup goes there, and no restore reads one (opening
// and closing the log's index would drop the locks the engine holds on it).
enum class Spelled {
    AsItIs,
    ThroughALink,         // a link of another name to the file
    ThroughALinkedFolder, // through a link to the program's folder
};

struct OwnFile {
    const char* name;
    const char* suffix; // after the database's name
    Spelled spelled;
};

class DatabasesOwnFileTest : public SharedDatabaseTest, public ::testing::WithParamInterface<OwnFile> {};

TEST_P(DatabasesOwnFileTest, IsNoBackupAndNoSource)
{
    program.db().execute(QStringLiteral("insert into purpose (用途) values ('必须保留')"));
    const QString own = database() + QString::fromLatin1(GetParam().suffix);
    QString chosen = own;
    if (GetParam().spelled == Spelled::ThroughALink) {
        chosen = outside(QStringLiteral("link.mdb"));
        ASSERT_TRUE(QFile::link(own, chosen));
    }
    if (GetParam().spelled == Spelled::ThroughALinkedFolder) {
        // ~/billprint linking to the program's folder: the file need not
        // be there for its name to be the database's.
        ASSERT_TRUE(QFile::link(program.path(), outside(QStringLiteral("billprint"))));
        chosen = outside(QStringLiteral("billprint/lib/ri2006.mdb")) + QString::fromLatin1(GetParam().suffix);
    }
    const FileState before = stateOf(own);
    const std::shared_ptr<DbConnection> connection = ModulePubvar::DbConnection;

    backUp(chosen);
    restore(chosen);
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("没有备份文件！"), QStringLiteral("没有恢复数据！")}));
    EXPECT_TRUE(stateOf(own) == before) << "the file is as it was";
    // The connection in use was never closed, and keeps its locks.
    EXPECT_EQ(ModulePubvar::DbConnection.get(), connection);
    EXPECT_TRUE(connection->isOpen());
    expectTheProgramsLocks();
    EXPECT_TRUE(purposesIn(database()).contains(QStringLiteral("必须保留")));
}

INSTANTIATE_TEST_SUITE_P(Files, DatabasesOwnFileTest,
                         ::testing::Values(OwnFile{"WriteAheadLog", "-wal", Spelled::AsItIs},
                                           OwnFile{"LogIndex", "-shm", Spelled::AsItIs},
                                           OwnFile{"LogIndexThroughALink", "-shm", Spelled::ThroughALink},
                                           OwnFile{"RollbackJournal", "-journal", Spelled::AsItIs},
                                           OwnFile{"RollbackJournalThroughALinkedFolder", "-journal",
                                                   Spelled::ThroughALinkedFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
