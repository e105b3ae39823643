// The file steps of backup and restore, and the remembered dialog name.
#include "data/DbConnection.h"
#include "support/FilesMade.h"
#include "support/FolderChanges.h"
#include "support/KilledAtRename.h"
#include "support/KilledWriter.h"
#include "support/SqlcipherTool.h"
#include "support/TempProgramDir.h"
#include "tools/DatabaseFileDialog.h"
#include "tools/DatabaseFiles.h"
#include "tools/FileDialogService.h"
#include "tools/TemporaryCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kKey = QStringLiteral("350146.2097");

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DatabaseFiles, SameFileSeesLinksAndOtherSpellings)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.mdb"));
    writeBytes(a, "x");
    writeBytes(dir.filePath(QStringLiteral("b.mdb")), "x");
    ASSERT_TRUE(QFile::link(a, dir.filePath(QStringLiteral("soft.mdb"))));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(dir.filePath(QStringLiteral("hard.mdb"))).constData()), 0);
    QDir(dir.path()).mkdir(QStringLiteral("sub"));

    EXPECT_TRUE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("soft.mdb"))));
    EXPECT_TRUE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("hard.mdb"))));
    EXPECT_TRUE(DatabaseFiles::SameFile(a, dir.path() + QStringLiteral("/sub/../a.mdb")));
    EXPECT_FALSE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("b.mdb"))));
    EXPECT_FALSE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("missing.mdb"))));
}

// A name that reaches no file now names the file it would make: the file
// of that name in the folder its folder part reaches (any spelling of it,
// links included). Backup and restore both ask this of the file chosen.
TEST(DatabaseFiles, ANameOfNoFileYetIsComparedByItsFolderAndName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("program/lib")));
    const QString database = dir.filePath(QStringLiteral("program/lib/ri2006.mdb"));
    writeBytes(database, "x");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("linked"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("other")));

    const struct {
        const char* chosen;
        bool theDatabases;
    } cases[] = {
        {"linked/lib/ri2006.mdb-journal", true},
        {"linked/lib/ri2006.mdb-wal", true},
        {"linked/lib/../lib/ri2006.mdb-shm", true},
        {"program/lib/ri2006.mdb-journal", true},
        {"linked/lib/ri2006.mdb", true},
        {"linked/lib/ri2006.mdb-journal.mdb", false},
        {"linked/lib/copy.mdb", false},
        {"other/ri2006.mdb-journal", false},
        {"linked/ri2006.mdb-journal", false},
        {"missing/lib/ri2006.mdb-journal", false},
    };
    for (const auto& c : cases) {
        const QString chosen = dir.filePath(QString::fromUtf8(c.chosen));
        EXPECT_EQ(DatabaseFiles::NamesTheDatabase(chosen, database), c.theDatabases) << c.chosen;
    }
    EXPECT_TRUE(DatabaseFiles::SameFile(dir.filePath(QStringLiteral("linked/lib/new.mdb")),
                                        dir.filePath(QStringLiteral("program/lib/new.mdb"))));
    EXPECT_FALSE(DatabaseFiles::SameFile(dir.filePath(QStringLiteral("linked/lib/new.mdb")),
                                         dir.filePath(QStringLiteral("other/new.mdb"))));
}

TEST(DatabaseFiles, CopyReplacingLeavesTheTargetAsItWasOnFailure)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.mdb"));
    writeBytes(target, "keep me");
    EXPECT_EQ(DatabaseFiles::CopyReplacing(dir.filePath(QStringLiteral("missing.mdb")), kKey, target),
              DatabaseFiles::CopyOutcome::Failed);
    EXPECT_EQ(fileBytes(target), QByteArray("keep me"));

    QFile::setPermissions(target, QFile::ReadOwner);
    writeBytes(dir.filePath(QStringLiteral("source.mdb")), "new content");
    EXPECT_EQ(DatabaseFiles::CopyReplacing(dir.filePath(QStringLiteral("source.mdb")), kKey, target),
              DatabaseFiles::CopyOutcome::Failed);
    EXPECT_EQ(fileBytes(target), QByteArray("keep me"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A backup reads only a regular file: a pipe or a device as the source is
// refused at once and the target stays as it was.
TEST(DatabaseFiles, CopyReplacingReadsOnlyARegularFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.mdb"));
    writeBytes(target, "keep me");
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.filePath(QStringLiteral("zero.mdb"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));

    for (const QString& source : {fifo, device, dir.path()}) {
        QString error;
        EXPECT_EQ(DatabaseFiles::CopyReplacing(source, kKey, target, &error), DatabaseFiles::CopyOutcome::Failed)
            << source.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(fileBytes(target), QByteArray("keep me"));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

void writeWithMode(const QString& path, const QByteArray& bytes, mode_t mode)
{
    writeBytes(path, bytes);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// What a file of a restore's copy's name beside the database holds. A copy
// cut short holds fewer pages than its first page counts: the engine takes
// it for damaged, and nothing proves it is the program's.
enum class Held { Copy, CopyCutShort, Nothing, Text, OtherKeysDatabase };

struct LibFile {
    const char* name;
    Held held;
    mode_t mode;
    bool removed;
};

// A restore killed before its rename leaves its copies beside the database:
// the bytes of a database of the key, or nothing when killed right after
// making one, its owner's alone. At the next start they go, with the
// engine's files beside them. Every other file of the lib folder stays as
// it is, also under a copy's name: the user's text and the files beside
// it, a copy others may read, a database of another key, a link to a copy,
// a copy of another user, one another program holds a lock on, near-miss
// names, a folder, and the engine's files beside a copy that is not there.
// Looking at them makes nothing beside them.
TEST(DatabaseFiles, RemoveLeftoversRemovesOnlyWhatIsProvedARestoresCopy)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("ri2006.mdb"));
    MakeTestDatabase(database);
    const QByteArray copy = fileBytes(database);
    const QString otherKey = dir.filePath(QStringLiteral("other-key.mdb"));
    DbConnection::create(otherKey, QStringLiteral("another key"))->execute(QStringLiteral("create table notes (text TEXT)"));
    const QByteArray otherKeysDatabase = fileBytes(otherKey);
    ASSERT_TRUE(QFile::remove(otherKey));

    const LibFile files[] = {
        {"ri2006.mdb.restore-AbCdEf", Held::Copy, 0600, true},
        {"ri2006.mdb.previous-QwErTy", Held::Copy, 0400, true}, // narrowed to a read-only database's owner bits
        {"ri2006.mdb.restore-EmPtYy", Held::Nothing, 0600, true},
        {"ri2006.mdb.previous-EmPtYy", Held::Nothing, 0600, true},
        {"ri2006.mdb.restore-UsErTx", Held::Text, 0600, false},
        {"ri2006.mdb.previous-CuTsHt", Held::CopyCutShort, 0600, false},
        {"ri2006.mdb.restore-WiDeMo", Held::Copy, 0644, false},
        {"ri2006.mdb.previous-GrOuPs", Held::Copy, 0660, false},
        {"ri2006.mdb.restore-EmPtYs", Held::Nothing, 0604, false},
        {"ri2006.mdb.previous-OtHeRk", Held::OtherKeysDatabase, 0600, false},
        {"ri2006.mdb.previous-x1y2z3", Held::Copy, 0600, false},
        {"ri2006.mdb.restore-toolong", Held::Copy, 0600, false},
        {"ri2006.mdb.restore-AbCdEf-old", Held::Copy, 0600, false},
        {"ri2006.mdb.restore", Held::Copy, 0600, false},
        {"ri2006.mdb.backup-AbCdEf", Held::Copy, 0600, false},
        {"other.mdb.restore-AbCdEf", Held::Copy, 0600, false},
        {"settings.ini", Held::Text, 0644, false},
        {"ri2006.mdb-journal", Held::Text, 0600, false},
    };
    QStringList removed;
    for (const LibFile& file : files) {
        const QString name = QString::fromUtf8(file.name);
        const QByteArray bytes = file.held == Held::Copy ? copy
            : file.held == Held::CopyCutShort            ? copy.left(copy.size() / 2)
            : file.held == Held::OtherKeysDatabase       ? otherKeysDatabase
            : file.held == Held::Text                    ? QByteArray("the user's text")
                                                         : QByteArray();
        writeWithMode(dir.filePath(name), bytes, file.mode);
        if (file.removed)
            removed << name;
    }
    // The engine's files beside a copy that goes go with it; beside one that
    // stays, or beside none, they stay.
    const struct {
        const char* copy;
        bool removed;
    } besides[] = {{"ri2006.mdb.restore-AbCdEf", true}, {"ri2006.mdb.previous-EmPtYy", true},
                   {"ri2006.mdb.restore-UsErTx", false}, {"ri2006.mdb.restore-ZyXwVu", false}};
    for (const auto& beside : besides) {
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            const QString name = QString::fromUtf8(beside.copy) + QLatin1String(suffix);
            writeBytes(dir.filePath(name), "x");
            if (beside.removed)
                removed << name;
        }
    }
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("other.mdb.restore-AbCdEf")),
                            dir.filePath(QStringLiteral("ri2006.mdb.restore-LiNkEd"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ri2006.mdb.restore-FoLdEr")));
    const QString held = dir.filePath(QStringLiteral("ri2006.mdb.previous-HeLdCp"));
    writeWithMode(held, copy, 0600);
    SqlcipherWriteLock checking(held, kKey);
    ASSERT_TRUE(checking.held()) << checking.errors().toStdString();
    // Another user's copy (only the administrator can give a file away).
    const QString othersCopy = dir.filePath(QStringLiteral("ri2006.mdb.restore-OtHeRu"));
    writeWithMode(othersCopy, copy, 0600);
    if (::chown(QFile::encodeName(othersCopy).constData(), 65534, 65534) != 0)
        ASSERT_TRUE(QFile::remove(othersCopy));

    const FolderEntries before = ListFolder(dir.path());
    FilesMade made(dir.path());
    DatabaseFiles::RemoveLeftovers(database, kKey);

    QStringList expected;
    for (const QString& name : removed)
        expected << QLatin1Char('-') + name;
    expected.sort();
    EXPECT_EQ(FolderChanges(before, ListFolder(dir.path())), expected);
    EXPECT_TRUE(made.names().isEmpty()) << made.names().join(QLatin1Char(' ')).toStdString();
}

// A restore killed at its rename leaves the copy of the chosen file and the
// copy of the database in use, both as RestoreDatabase makes them; the next
// start removes them.
TEST(DatabaseFiles, TheCopiesOfARestoreKilledAtItsRenameAreLeftoversForTheNextStart)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString database = dir.filePath(QStringLiteral("ri2006.mdb"));
    MakeTestDatabase(database);
    const QString chosen = elsewhere.filePath(QStringLiteral("copy.mdb"));
    ASSERT_TRUE(QFile::copy(database, chosen));
    ASSERT_TRUE(RunKilledAtFirstRename([&] {
        TemporaryCopy incoming(database, DatabaseFiles::kIncomingCopy);
        TemporaryCopy previous(database, DatabaseFiles::kPreviousCopy);
        if (incoming.make(chosen, database) && previous.make(database, database))
            DatabaseFiles::RenameReplacing(incoming.fileName(), database);
    }));
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);

    DatabaseFiles::RemoveLeftovers(database, kKey);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ri2006.mdb")});
}

// A kill while the restore's copy of a backup in write-ahead-log mode is
// being checked: the engine's log and shared memory stay beside the copy,
// and go with it at the next start.
TEST(DatabaseFiles, TheEnginesFilesBesideACopyKilledWhileCheckedAreLeftoversToo)
{
    QTemporaryDir dir;
    const QString key = QString::fromLatin1(TempProgramDir::kDefaultKey);
    const QString database = dir.filePath(QStringLiteral("ri2006.mdb"));
    MakeTestDatabase(database);
    DbConnection::open(database, key)->execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ri2006.mdb")});

    QTemporaryFile copy(DatabaseFiles::TemporaryPattern(database, DatabaseFiles::kIncomingCopy));
    ASSERT_TRUE(copy.open());
    ASSERT_TRUE(DatabaseFiles::CopyInto(database, copy));
    copy.close();
    const QString checked = copy.fileName();
    copy.setAutoRemove(false); // as after a kill
    ASSERT_TRUE(RunAndKillWriter(checked, key, {QStringLiteral("PRAGMA integrity_check")}));
    ASSERT_TRUE(QFile::exists(checked + QStringLiteral("-wal")));
    ASSERT_TRUE(QFile::exists(checked + QStringLiteral("-shm")));

    DatabaseFiles::RemoveLeftovers(database, key);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ri2006.mdb")});
}

class DatabaseFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override { DatabaseFileDialog::SetFileName(QString()); }
    void TearDown() override { DatabaseFileDialog::SetFileName(QString()); }
    ScriptedFileDialog dialogs;
    QTemporaryDir dir;
};

TEST_F(DatabaseFileDialogTest, SuffixGoesOnlyOntoANameWithoutOne)
{
    const struct {
        FileDialogMode mode;
        const char* typed;
        bool exists;
        const char* expected;
    } cases[] = {
        {FileDialogMode::Save, "copy", false, "copy.mdb"},
        {FileDialogMode::Save, "copy.mdb", false, "copy.mdb"},
        {FileDialogMode::Save, "copy.bak", false, "copy.bak"},
        {FileDialogMode::Open, "copy", false, "copy.mdb"},
        {FileDialogMode::Open, "plain", true, "plain"}, // an existing file is taken as it is
    };
    for (const auto& c : cases) {
        const QString typed = dir.filePath(QString::fromUtf8(c.typed));
        if (c.exists)
            writeBytes(typed, "x");
        dialogs.setNextAnswer(typed);
        const QString chosen = c.mode == FileDialogMode::Save ? DatabaseFileDialog::ShowSave(nullptr)
                                                              : DatabaseFileDialog::ShowOpen(nullptr);
        EXPECT_EQ(chosen, dir.filePath(QString::fromUtf8(c.expected))) << c.typed;
        EXPECT_EQ(DatabaseFileDialog::FileName(), chosen);
    }
}

TEST_F(DatabaseFileDialogTest, CancelReturnsNothingAndKeepsTheLastName)
{
    DatabaseFileDialog::SetFileName(QStringLiteral("/tmp/last.mdb"));
    EXPECT_TRUE(DatabaseFileDialog::ShowOpen(nullptr).isEmpty());
    EXPECT_EQ(DatabaseFileDialog::FileName(), QStringLiteral("/tmp/last.mdb"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().constFirst().fileName, QStringLiteral("/tmp/last.mdb"));
}

} // namespace
