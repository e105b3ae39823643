// The file steps of backup and restore, and the remembered dialog name.
#include "data/DbConnection.h"
#include "support/KilledWriter.h"
#include "support/TempProgramDir.h"
#include "tools/DatabaseFileDialog.h"
#include "tools/DatabaseFiles.h"
#include "tools/FileDialogService.h"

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

// Only the names a restore gives its temporary copies go; the database, the
// engine's journal and look-alike names stay.
TEST(DatabaseFiles, RemoveLeftoversTakesOnlyTheRestoresTemporaryCopies)
{
    QTemporaryDir dir;
    const QStringList leftovers = {QStringLiteral("ri2006.mdb.restore-Ab3dEf"), QStringLiteral("ri2006.mdb.previous-x1y2z3"),
                                   QStringLiteral("ri2006.mdb.restore-Ab3dEf-wal"), QStringLiteral("ri2006.mdb.restore-Ab3dEf-shm"),
                                   QStringLiteral("ri2006.mdb.restore-Zz9Yy8-journal")};
    const QStringList kept = {QStringLiteral("ri2006.mdb"), QStringLiteral("ri2006.mdb-journal"),
                              QStringLiteral("ri2006.mdb-wal"), QStringLiteral("ri2006.mdb-shm"),
                              QStringLiteral("settings.ini"), QStringLiteral("ri2006.mdb.restore-toolong"),
                              QStringLiteral("ri2006.mdb.restore-toolong-wal"), QStringLiteral("ri2006.mdb.restore-Ab3dEf-old"),
                              QStringLiteral("other.mdb.restore-Ab3dEf"), QStringLiteral("other.mdb.restore-Ab3dEf-wal"),
                              QStringLiteral("ri2006.mdb.restore")};
    for (const QString& name : leftovers + kept)
        writeBytes(dir.filePath(name), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ri2006.mdb.restore-folder")));

    DatabaseFiles::RemoveLeftovers(dir.filePath(QStringLiteral("ri2006.mdb")));

    QStringList expected = kept;
    expected << QStringLiteral("ri2006.mdb.restore-folder");
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

// The names RestoreDatabase gives its copies are the ones cleared at start.
TEST(DatabaseFiles, ATemporaryCopyOfARestoreIsALeftoverForTheNextStart)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("ri2006.mdb"));
    writeBytes(database, "db");
    for (const char* purpose : {DatabaseFiles::kIncomingCopy, DatabaseFiles::kPreviousCopy}) {
        QTemporaryFile copy(DatabaseFiles::TemporaryPattern(database, purpose));
        ASSERT_TRUE(copy.open());
        ASSERT_FALSE(copy.fileName().isEmpty()); // the restore names its copies
        copy.setAutoRemove(false);               // as after a kill
    }
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    DatabaseFiles::RemoveLeftovers(database);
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

    DatabaseFiles::RemoveLeftovers(database);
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
