// Backup and restore of the database file through the scripted file dialog.
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PasswordHash.h"
#include "data/PlannerStatistics.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "support/AnalyzeWatch.h"
#include "support/FilesMade.h"
#include "support/FolderChanges.h"
#include "support/HeldFileAccess.h"
#include "support/KilledAtRename.h"
#include "support/KilledWriter.h"
#include "support/Monkey.h"
#include "support/ProcessLocks.h"
#include "support/SqlcipherTool.h"
#include "support/TempProgramDir.h"
#include "tools/BackupRestore.h"
#include "tools/DatabaseFileDialog.h"
#include "tools/DatabaseFiles.h"
#include "tools/FileDialogService.h"
#include "tools/FolderSync.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <list>
#include <memory>
#include <thread>
#include <vector>

namespace {

const QString kKey = QString::fromLatin1(TempProgramDir::kDefaultKey);

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void writeWithMode(const QString& path, const QByteArray& bytes, mode_t mode)
{
    writeBytes(path, bytes);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// A file of its owner's alone, as the program makes its copies.
void writeOwnerOnly(const QString& path, const QByteArray& bytes) { writeWithMode(path, bytes, 0600); }

// The purposes as the program's connection sees them now.
QStringList purposes()
{
    QStringList out;
    auto rs = RunSql(QStringLiteral("select * from purpose order by 编号"));
    if (!rs)
        return {QStringLiteral("<no record set>")};
    for (; !rs->eof(); rs->moveNext())
        out << rs->text(QStringLiteral("用途"));
    return out;
}

// The purposes in a database file, as another program reads them.
QStringList purposesIn(const QString& path)
{
    QStringList out;
    for (const QVariantList& row : DbConnection::open(path, kKey)->query(QStringLiteral("select 用途 from purpose order by 编号")))
        out << row.value(0).toString();
    return out;
}

// Every row of every table of the program's, table by table, as `db` reads
// them (the planner's statistics aside: they are the engine's).
using TableRows = QMap<QString, QList<QVariantList>>;

TableRows allRows(DbConnection& db)
{
    TableRows rows;
    const auto tables = db.query(QStringLiteral("select name from sqlite_master where type = 'table' "
                                                "and name not like 'sqlite_stat%' order by name"));
    for (const QVariantList& table : tables) {
        const QString name = table.value(0).toString();
        rows.insert(name, db.query(QStringLiteral("select * from %1 order by rowid").arg(QuoteIdentifier(name))));
    }
    return rows;
}

void addPurpose(const QString& text)
{
    ModulePubvar::DbConnection->execute(QStringLiteral("insert into purpose (用途) values (?)"), {text});
}

class BackupRestoreTest : public ::testing::Test {
protected:
    void SetUp() override { DatabaseFileDialog::SetFileName(QString()); }
    void TearDown() override { DatabaseFileDialog::SetFileName(QString()); }

    QString outside(const QString& name) const { return elsewhere.filePath(name); }

    // A backup into `target` by another copy of the program, killed as its
    // copy would take its name: the name of the copy it left beside the
    // file it would have replaced, as the kill left it (empty: none). That
    // program backs up a backup of the database in use: a child process
    // must not use the engine's state of this process's connections.
    QString killedBackupInto(const QString& target)
    {
        QTemporaryDir scratch;
        const QString source = scratch.filePath(QStringLiteral("source.mdb"));
        program.boxes.clear();
        dialogs.setNextAnswer(source);
        BackupDatabase(nullptr);
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
        program.boxes.clear();
        ModulePubvar::Statistics.wait(); // no other thread is in the engine as the child starts
        const QDir folder = QFileInfo(QFileInfo::exists(target) ? QFileInfo(target).canonicalFilePath() : target).absoluteDir();
        const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
        if (!RunKilledAtFirstRename([&] { DatabaseFiles::CopyReplacing(source, kKey, target); }))
            return {};
        QStringList left = folder.entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : before)
            left.removeAll(name);
        return left.size() == 1 ? left.constFirst() : QString();
    }

    QString libFolder() const { return program.path() + QStringLiteral("/lib"); }

    // Files beside the database other than the database itself and, while
    // the program's connection is open, its write-ahead log and index.
    QStringList strayFiles() const
    {
        QStringList names = QDir(libFolder()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("ri2006.mdb"));
        if (ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen()) {
            names.removeAll(QStringLiteral("ri2006.mdb-wal"));
            names.removeAll(QStringLiteral("ri2006.mdb-shm"));
        }
        return names;
    }

    // A refused restore: its one box, the database in use byte for byte as
    // it was (`live`) with the content it had, still open and still opening,
    // and nothing left beside it.
    void expectRefusedAndKept(const QByteArray& live, const QStringList& content)
    {
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有恢复数据！")});
        EXPECT_EQ(program.boxes.shown().value(0).title, QStringLiteral("澄川票据打印"));
        EXPECT_EQ(fileBytes(program.databasePath()), live);
        ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
        EXPECT_EQ(purposes(), content);
        EXPECT_NO_THROW(DbConnection::open(program.databasePath(), kKey));
        EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(QLatin1Char(' ')).toStdString();
    }

    TempProgramDir program;
    ScriptedFileDialog dialogs;
    QTemporaryDir elsewhere;
};

TEST_F(BackupRestoreTest, RestoreGivesBackTheContentOfTheBackupWithoutRestart)
{
    addPurpose(QStringLiteral("备份时有"));
    const QStringList atBackup = purposes();

    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    BackupDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
    EXPECT_EQ(program.boxes.shown().constFirst().title, QStringLiteral("澄川票据打印"));
    ASSERT_TRUE(QFile::exists(outside(QStringLiteral("copy.mdb"))));
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());

    // Work goes on after the backup ...
    addPurpose(QStringLiteral("备份后加的"));
    ModulePubvar::DbConnection->execute(QStringLiteral("delete from purpose where 用途 = ?"), {QStringLiteral("备份时有")});
    ASSERT_NE(purposes(), atBackup);

    // ... and the restore brings back the moment of the backup.
    program.boxes.clear();
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    RestoreDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("恢复成功！")});
    EXPECT_EQ(program.boxes.shown().constFirst().title, QStringLiteral("澄川票据打印"));
    EXPECT_EQ(purposes(), atBackup);
    EXPECT_EQ(fileBytes(program.databasePath()), fileBytes(outside(QStringLiteral("copy.mdb"))));
    EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(QLatin1Char(' ')).toStdString();

    // The restored database takes changes at once.
    addPurpose(QStringLiteral("恢复后加的"));
    EXPECT_EQ(purposes().last(), QStringLiteral("恢复后加的"));
}

// The chosen file is looked at where it lies before it is copied: any name
// reaches it, also one with characters that mean something to the engine.
TEST_F(BackupRestoreTest, RestoreReadsAFileOfAnyName)
{
    addPurpose(QStringLiteral("备份时有"));
    const QStringList atBackup = purposes();
    const QString odd = outside(QStringLiteral("备份 #1 ?mode=rwc&immutable=0 100%41.mdb"));
    dialogs.setNextAnswer(odd);
    BackupDatabase(nullptr);
    ASSERT_TRUE(QFile::exists(odd));
    const QByteArray backup = fileBytes(odd);
    addPurpose(QStringLiteral("备份后加的"));

    dialogs.setNextAnswer(odd);
    RestoreDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("备份成功！"), QStringLiteral("恢复成功！")}));
    EXPECT_EQ(purposes(), atBackup);
    EXPECT_EQ(fileBytes(odd), backup);
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(odd).fileName()});
}

TEST_F(BackupRestoreTest, DialogsOfferTheFilterTheSuffixAndTheLastName)
{
    dialogs.setNextAnswer(outside(QStringLiteral("first.mdb")));
    BackupDatabase(nullptr);
    dialogs.setNextAnswer(QString()); // cancelled
    RestoreDatabase(nullptr);

    ASSERT_EQ(dialogs.shown().size(), 2);
    const FileDialogRequest save = dialogs.shown().at(0);
    EXPECT_EQ(save.mode, FileDialogMode::Save);
    EXPECT_EQ(save.filterDescription, QStringLiteral("数据文件(.mdb)"));
    EXPECT_EQ(save.filterPattern, QStringLiteral("*.mdb"));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("mdb"));
    EXPECT_TRUE(save.fileName.isEmpty());
    const FileDialogRequest open = dialogs.shown().at(1);
    EXPECT_EQ(open.mode, FileDialogMode::Open);
    EXPECT_EQ(open.fileName, outside(QStringLiteral("first.mdb")));
    // A cancel keeps the name for the next time.
    EXPECT_EQ(DatabaseFileDialog::FileName(), outside(QStringLiteral("first.mdb")));
}

TEST_F(BackupRestoreTest, BackupAddsTheSuffixToANameWithoutOne)
{
    dialogs.setNextAnswer(outside(QStringLiteral("monday")));
    BackupDatabase(nullptr);
    EXPECT_TRUE(QFile::exists(outside(QStringLiteral("monday.mdb"))));
    EXPECT_FALSE(QFile::exists(outside(QStringLiteral("monday"))));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
}

// The cursor an operator sees, as Qt is told to show it: none of the
// program's own (the window's), or the shape set over every window.
QString cursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? QStringLiteral("shape %1").arg(int(cursor->shape())) : QStringLiteral("none");
}

// A file dialog that notes the cursor shown while it is open.
class CursorNotingFileDialog : public ScriptedFileDialog {
public:
    QString choose(QWidget* parent, const FileDialogRequest& request) override
    {
        cursors << cursorShown();
        return ScriptedFileDialog::choose(parent, request);
    }
    QStringList cursors;
};

// A copy of a large database or the check of one takes seconds in which the
// window answers nothing: from the moment the file dialog closes the busy
// cursor shows, and it is put back before the message, whatever the message.
TEST_F(BackupRestoreTest, TheBusyCursorShowsFromTheClosedFileDialogUntilTheMessage)
{
    const QString wait = QStringLiteral("shape %1").arg(int(Qt::WaitCursor));
    const QString none = QStringLiteral("none");
    writeBytes(outside(QStringLiteral("notes.mdb")), "no database");
    struct Case {
        const char* name;
        void (*command)(QWidget*);
        QString file;
        QString message;
        bool copies; // the command gets as far as writing a file and syncing its folder
    };
    const Case cases[] = {
        {"backup", BackupDatabase, outside(QStringLiteral("copy.mdb")), QStringLiteral("备份成功！"), true},
        {"restore", RestoreDatabase, outside(QStringLiteral("copy.mdb")), QStringLiteral("恢复成功！"), true},
        {"backup onto the database", BackupDatabase, program.databasePath(), QStringLiteral("没有备份文件！"), false},
        {"restore of no database", RestoreDatabase, outside(QStringLiteral("notes.mdb")), QStringLiteral("没有恢复数据！"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CursorNotingFileDialog dialog;
        ScriptedFolderSync syncs;
        QStringList whileWorking;
        syncs.onSync = [&](const QString&) { whileWorking << cursorShown(); };
        QStringList atTheBox;
        program.boxes.clear();
        program.boxes.setWhileShown([&](const MsgBoxRequest&) { atTheBox << cursorShown(); });
        dialog.setNextAnswer(c.file);
        c.command(nullptr);
        program.boxes.setWhileShown({});

        EXPECT_EQ(program.boxes.texts(), QStringList{c.message});
        EXPECT_EQ(dialog.cursors, QStringList{none});
        if (c.copies) {
            ASSERT_FALSE(whileWorking.isEmpty());
            EXPECT_EQ(whileWorking, QStringList(whileWorking.size(), wait));
        } else {
            EXPECT_TRUE(whileWorking.isEmpty());
        }
        EXPECT_EQ(atTheBox, QStringList{none});
        EXPECT_EQ(cursorShown(), none);
    }
}

TEST_F(BackupRestoreTest, BackupOverwritesAnExistingFile)
{
    writeBytes(outside(QStringLiteral("old.mdb")), "an older backup");
    dialogs.setNextAnswer(outside(QStringLiteral("old.mdb")));
    BackupDatabase(nullptr);
    EXPECT_EQ(fileBytes(outside(QStringLiteral("old.mdb"))), fileBytes(program.databasePath()));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.mdb")});
}

TEST_F(BackupRestoreTest, BackupRefusesTheDatabaseFileItself)
{
    const QByteArray before = fileBytes(program.databasePath());
    const std::shared_ptr<DbConnection> connection = ModulePubvar::DbConnection;
    dialogs.setNextAnswer(program.databasePath());
    BackupDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有备份文件！")});
    EXPECT_EQ(fileBytes(program.databasePath()), before);
    EXPECT_EQ(ModulePubvar::DbConnection.get(), connection);
    EXPECT_TRUE(connection->isOpen());
}

TEST_F(BackupRestoreTest, BackupIntoAMissingFolderFailsAndReopens)
{
    dialogs.setNextAnswer(outside(QStringLiteral("no/such/folder/copy.mdb")));
    BackupDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有备份文件！")});
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
    EXPECT_FALSE(purposes().isEmpty());
}

TEST_F(BackupRestoreTest, CancelledDialogsChangeNothing)
{
    dialogs.setNextAnswer(outside(QStringLiteral("earlier.mdb")));
    BackupDatabase(nullptr);
    program.boxes.clear();
    const std::shared_ptr<DbConnection> connection = ModulePubvar::DbConnection;
    const QByteArray before = fileBytes(program.databasePath());

    BackupDatabase(nullptr);  // no answer queued: cancelled
    RestoreDatabase(nullptr);

    EXPECT_TRUE(program.boxes.texts().isEmpty());
    EXPECT_EQ(ModulePubvar::DbConnection.get(), connection);
    EXPECT_TRUE(connection->isOpen());
    EXPECT_EQ(fileBytes(program.databasePath()), before);
    EXPECT_EQ(dialogs.shown().at(1).fileName, outside(QStringLiteral("earlier.mdb")));
}

// Restores that must leave the database in use exactly as it was. Only a
// file that can be a database of this system of its size is copied beside
// the database to be checked in full; anything else is refused before a
// single file is made there.
enum class Refused { BeforeAnyCopy, OnTheCopy };

struct RefusedRestore {
    const char* name;
    void (*prepare)(const QString& chosen, const QString& database);
    Refused when;
    bool chooseDatabaseItself = false;
};

// Gives the file `size` bytes; what it gains is a hole that takes no disk.
void growTo(const QString& path, qint64 size)
{
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(size)), 0);
}
constexpr qint64 kLarge = qint64(512) << 20;

void textFile(const QString& chosen, const QString&) { writeBytes(chosen, "这不是数据库\r\nnot a database at all"); }
void emptyFile(const QString& chosen, const QString&) { writeBytes(chosen, QByteArray()); }
void otherKey(const QString& chosen, const QString&) { MakeTestDatabase(chosen, QStringLiteral("another key")); }
// The engine's own format without encryption, tables and all.
void plainDatabase(const QString& chosen, const QString&)
{
    auto db = DbConnection::create(chosen, QString());
    CreateSchema(*db);
    db->close();
    ASSERT_TRUE(fileBytes(chosen).startsWith(QByteArray("SQLite format 3", 16)));
}
void foreignTables(const QString& chosen, const QString&)
{
    auto db = DbConnection::create(chosen, kKey);
    db->execute(QStringLiteral("create table notes (text TEXT)"));
    db->close();
}
void truncatedCopy(const QString& chosen, const QString& database)
{
    writeBytes(chosen, fileBytes(database).left(1024));
}
void halfAPageMore(const QString& chosen, const QString& database)
{
    writeBytes(chosen, fileBytes(database) + QByteArray(512, '\0'));
}
void onePageMore(const QString& chosen, const QString& database)
{
    writeBytes(chosen, fileBytes(database) + QByteArray(1024, '\0'));
}
// 512 MiB without a database in them ...
void largeEmptyFile(const QString& chosen, const QString&)
{
    writeBytes(chosen, QByteArray());
    growTo(chosen, kLarge);
}
// ... and a whole database followed by 512 MiB that are none of it.
void databaseWithALargeTail(const QString& chosen, const QString& database)
{
    writeBytes(chosen, fileBytes(database));
    growTo(chosen, kLarge);
}
void missingFile(const QString&, const QString&) {}
// Only a regular file is copied: a pipe would hold the window until someone
// writes into it, a device such as /dev/zero would fill the disk.
void pipe(const QString& chosen, const QString&)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
}
void folder(const QString& chosen, const QString&) { ASSERT_TRUE(QDir().mkpath(chosen)); }
void linkToDevice(const QString& chosen, const QString&) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), chosen)); }
void nothing(const QString&, const QString&) {}

class RefusedRestoreTest : public BackupRestoreTest, public ::testing::WithParamInterface<RefusedRestore> {};

TEST_P(RefusedRestoreTest, ShowsNoRestoreAndKeepsTheDatabase)
{
    addPurpose(QStringLiteral("必须保留"));
    const QString chosen = outside(QStringLiteral("chosen.mdb"));
    GetParam().prepare(chosen, program.databasePath());
    const QByteArray before = fileBytes(program.databasePath());
    const QStringList content = purposes();

    FilesMade made(libFolder());
    dialogs.setNextAnswer(GetParam().chooseDatabaseItself ? program.databasePath() : chosen);
    RestoreDatabase(nullptr);

    expectRefusedAndKept(before, content);
    const QStringList copies = made.names();
    if (GetParam().when == Refused::BeforeAnyCopy) {
        EXPECT_TRUE(copies.isEmpty()) << copies.join(QLatin1Char(' ')).toStdString();
    } else {
        // The copy, and the engine's log of it while it is checked (gone
        // with the check: see expectRefusedAndKept).
        QStringList files = copies;
        files.removeIf([](const QString& name) { return name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")); });
        ASSERT_EQ(files.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(files.constFirst().startsWith(QStringLiteral("ri2006.mdb.restore-"))) << files.constFirst().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedRestoreTest,
    ::testing::Values(RefusedRestore{"TextFile", textFile, Refused::BeforeAnyCopy},
                      RefusedRestore{"EmptyFile", emptyFile, Refused::BeforeAnyCopy},
                      RefusedRestore{"AnotherKey", otherKey, Refused::BeforeAnyCopy},
                      RefusedRestore{"PlainDatabase", plainDatabase, Refused::BeforeAnyCopy},
                      RefusedRestore{"ForeignTables", foreignTables, Refused::OnTheCopy},
                      RefusedRestore{"TruncatedCopy", truncatedCopy, Refused::BeforeAnyCopy},
                      RefusedRestore{"HalfAPageMore", halfAPageMore, Refused::BeforeAnyCopy},
                      RefusedRestore{"OnePageMore", onePageMore, Refused::BeforeAnyCopy},
                      RefusedRestore{"LargeEmptyFile", largeEmptyFile, Refused::BeforeAnyCopy},
                      RefusedRestore{"DatabaseWithALargeTail", databaseWithALargeTail, Refused::BeforeAnyCopy},
                      RefusedRestore{"MissingFile", missingFile, Refused::BeforeAnyCopy},
                      RefusedRestore{"Pipe", pipe, Refused::BeforeAnyCopy},
                      RefusedRestore{"Folder", folder, Refused::BeforeAnyCopy},
                      RefusedRestore{"LinkToDevZero", linkToDevice, Refused::BeforeAnyCopy},
                      RefusedRestore{"DatabaseItself", nothing, Refused::BeforeAnyCopy, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupRestoreTest, RestoreFromALinkToTheDatabaseIsTheDatabaseItself)
{
    const QString link = outside(QStringLiteral("link.mdb"));
    ASSERT_TRUE(QFile::link(program.databasePath(), link));
    const std::shared_ptr<DbConnection> connection = ModulePubvar::DbConnection;
    dialogs.setNextAnswer(link);
    RestoreDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有恢复数据！")});
    EXPECT_EQ(ModulePubvar::DbConnection.get(), connection);
    EXPECT_TRUE(connection->isOpen());
}

// A backup changed after it was made: the bill-form tables an earlier
// version lacked may be missing, and so may indexes (the upgrade adds them at
// the reopen), other tables may be added; every table and index of this
// program's is defined as the program defines it (a constraint, a type, the
// counter or the rowid changed makes later prints, queries or deletions
// fail), its counters are far from the end of their range, it holds nothing
// but tables and indexes, its indexes match their tables, and its users are
// ones this program writes: each with a name, a password that is none or a
// hash with the program's own limits, and at least one of them. The
// definitions are changed through the schema text where the table's rows
// stay as they are, so that the definition is the one thing changed. The
// accepted files are used after the restore in tests/app/RestoredBackupTest.
struct AlteredBackup {
    const char* name;
    std::vector<const char*> changes; // SQL run on the backup
    const char* refusal;              // part of IsSystemDatabase's reason; nullptr: restored
};

// The statements that change one table's definition in the schema text, the
// rows kept as they are (the engine reads the text anew at the next open).
std::vector<const char*> SchemaTextChanged(const char* table, const char* from, const char* to)
{
    static std::list<QByteArray> texts; // the statements live as long as the table of cases
    texts.push_back(QStringLiteral("update sqlite_master set sql = replace(sql, '%1', '%2') where name = '%3'")
                        .arg(QString::fromUtf8(from), QString::fromUtf8(to).replace(QLatin1Char('\''), QStringLiteral("''")),
                             QString::fromUtf8(table))
                        .toUtf8());
    return {"PRAGMA writable_schema = ON", texts.back().constData()};
}

// A hash of another password ("1234") made with the program's own limits: a
// login as its user costs what any login costs.
#define OTHER_PASSWORDS_HASH \
    "'$argon2id$v=19$m=65536,t=2,p=1$lAODGJLuAy4Z4xfh6G9Exg$bwpCWWn8GkUg69GZNSzWQLBp1JPKr01hhwTmMO8maWQ'"

class AlteredBackupTest : public BackupRestoreTest, public ::testing::WithParamInterface<AlteredBackup> {};

TEST_P(AlteredBackupTest, IsRestoredOnlyWhenThisProgramCanUseIt)
{
    const QString backupPath = outside(QStringLiteral("altered.mdb"));
    dialogs.setNextAnswer(backupPath);
    BackupDatabase(nullptr);
    {
        auto backup = DbConnection::open(backupPath, kKey);
        for (const char* sql : GetParam().changes)
            backup->execute(QString::fromUtf8(sql));
    }
    QString reason;
    DatabaseFiles::IsSystemDatabase(backupPath, kKey, &reason);
    if (GetParam().refusal)
        EXPECT_TRUE(reason.contains(QString::fromUtf8(GetParam().refusal))) << reason.toStdString();
    else
        EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
    addPurpose(QStringLiteral("恢复前加的"));
    const QByteArray live = fileBytes(program.databasePath());
    const QStringList content = purposes();
    program.boxes.clear();

    dialogs.setNextAnswer(backupPath);
    RestoreDatabase(nullptr);
    if (GetParam().refusal) {
        expectRefusedAndKept(live, content);
        return;
    }
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("恢复成功！")});
    EXPECT_NE(purposes().last(), QStringLiteral("恢复前加的"));
    // The reopen brought the restored file up to date.
    EXPECT_TRUE(SchemaProblem(*ModulePubvar::DbConnection).isEmpty());
    EXPECT_NO_THROW(ModulePubvar::DbConnection->query(QStringLiteral("select * from ReckoningInfo")));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, AlteredBackupTest,
    ::testing::Values(
        AlteredBackup{"MadeBeforeTheOtherBillForms",
                      {"drop table Reckoning", "drop table ReckoningInfo", "drop table TelCredence",
                       "drop table TelCredenceInfo", "drop table CheckBook", "drop table CheckBookInfo"},
                      nullptr},
        AlteredBackup{"WithoutIndexes", {"drop index checkinfo_date", "drop index checkinfo_bank_date"}, nullptr},
        AlteredBackup{"WithAnExtraTable", {"create table extra (x TEXT)"}, nullptr},
        AlteredBackup{"WithAnExtraTableAndItsIndex", {"create table extra (x TEXT)", "create index extra_x on extra (x)"},
                      nullptr},
        AlteredBackup{"WithoutTemplates", {"delete from checkformat"}, nullptr},
        AlteredBackup{"UsersWithoutNames",
                      {"create table u2 (编号 INTEGER, 密码 TEXT)", "drop table userMin",
                       "alter table u2 rename to userMin"},
                      "table userMin is not defined as this program defines it"},
        AlteredBackup{"WithoutPayees", {"drop table payee"}, "table payee is missing"},
        AlteredBackup{"WithoutChequeTemplates", {"drop table checkformat"}, "table checkformat is missing"},
        AlteredBackup{"DepositSlipLogWithoutAmount",
                      {"drop table ReckoningInfo", "create table ReckoningInfo (序号 INTEGER PRIMARY KEY, 开户银行 TEXT)"},
                      "table ReckoningInfo is not defined as this program defines it"},
        // The number index of a logged cheque now claims to hold its date: a
        // look-up by date through it misses the row.
        AlteredBackup{"IndexNotMatchingItsTable",
                      {"insert into checkinfo (号码, 日期) values ('00012345', '2024-05-06')",
                       "PRAGMA writable_schema = ON",
                       "update sqlite_master set sql = 'CREATE INDEX checkinfo_number ON checkinfo (日期)' "
                       "where name = 'checkinfo_number'"},
                      "damaged"},
        // Once a cheque is logged, nobody can log in any more.
        AlteredBackup{"TriggerEmptyingTheUsers",
                      {"create trigger wipe after insert on checkinfo begin delete from userMin; end"},
                      "trigger wipe is not made by this program"},
        AlteredBackup{"View", {"create view recent as select * from checkinfo"},
                      "view recent is not made by this program"},
        AlteredBackup{"WithoutUsers", {"delete from userMin"}, "no login user"},
        // Every later cheque print would say its record was not saved.
        AlteredBackup{"RemarkCheckedAgainstEverything", SchemaTextChanged("checkinfo", "备注 TEXT", "备注 TEXT CHECK(0)"),
                      "table checkinfo is not defined"},
        AlteredBackup{"RemarkNotNull", SchemaTextChanged("checkinfo", "备注 TEXT", "备注 TEXT NOT NULL"),
                      "table checkinfo is not defined"},
        AlteredBackup{"RemarkWithADefault", SchemaTextChanged("checkinfo", "备注 TEXT", "备注 TEXT DEFAULT '无'"),
                      "table checkinfo is not defined"},
        AlteredBackup{"OneChequePerOperator", {"create unique index u on checkinfo (操作员)"},
                      "index u of table checkinfo is not made by this program"},
        AlteredBackup{"IndexOfTheProgramsNameOnOtherColumns",
                      {"drop index checkinfo_date", "create index checkinfo_date on checkinfo (号码)"},
                      "index checkinfo_date of table checkinfo is not made by this program"},
        AlteredBackup{"CounterAtTheEndOfItsRange",
                      {"delete from sqlite_sequence where name = 'checkinfo'",
                       "insert into sqlite_sequence (name, seq) values ('checkinfo', 9223372036854775807)"},
                      "the counter of table checkinfo is no number far from the end of its range"},
        AlteredBackup{"CounterAsText",
                      {"delete from sqlite_sequence where name = 'userMin'",
                       "insert into sqlite_sequence (name, seq) values ('userMin', '1')"},
                      "the counter of table userMin is no number far from the end of its range"},
        AlteredBackup{"RecordNumberNearTheEnd",
                      {"insert into checkinfo (序号, 日期) values (9223372036854775000, '20240305')",
                       "update sqlite_sequence set seq = 1 where name = 'checkinfo'"},
                      "the counter of table checkinfo is no number far from the end of its range"},
        // The amount range 1000 to 2000 would find a record of 12.50 (texts compared).
        AlteredBackup{"AmountAsText", SchemaTextChanged("checkinfo", "金额 REAL", "金额 TEXT"),
                      "table checkinfo is not defined"},
        // Every record's number would be Null: none could be deleted.
        AlteredBackup{"RecordNumberWithoutCounter",
                      SchemaTextChanged("checkinfo", "序号 INTEGER PRIMARY KEY AUTOINCREMENT", "序号 INTEGER"),
                      "table checkinfo is not defined"},
        // User names found with their letter case.
        AlteredBackup{"UserNamesWithLetterCase", SchemaTextChanged("userMin", "用户名 TEXT COLLATE NOCASE", "用户名 TEXT"),
                      "table userMin is not defined"},
        // Every query would fail: the rows have no rowid.
        AlteredBackup{"ChequeLogWithoutRowid",
                      {"create table c2 (号码 TEXT, 出票人帐号 TEXT, 附加信息 TEXT, 开户银行 TEXT, 支票类型 TEXT, "
                       "日期 TEXT, 票面收款人 TEXT, 存根收款人 TEXT, 金额 REAL, 用途 TEXT, 操作员 TEXT, 备注 TEXT, "
                       "序号 INTEGER PRIMARY KEY) without rowid",
                       "drop table checkinfo", "alter table c2 rename to checkinfo"},
                      "table checkinfo is not defined"},
        // Nobody could log in, and restore is reached only after a login.
        AlteredBackup{"PasswordInClearText", {"update userMin set 密码 = '6179'"},
                      "the password of admin is not kept as this program keeps passwords"},
        AlteredBackup{"PasswordAsBytes", {"update userMin set 密码 = x'36313739'"},
                      "the password of admin is not kept as this program keeps passwords"},
        // An empty name with an empty password would log in as the operator ''.
        AlteredBackup{"UserWithoutNameOrPassword", {"update userMin set 用户名 = NULL, 密码 = NULL"},
                      "a login user has no name"},
        AlteredBackup{"AnotherUserWithAnEmptyName", {"insert into userMin (用户名, 密码) values ('', '')"},
                      "a login user has no name"},
        AlteredBackup{"AnotherUserWithBlanksForAName", {"insert into userMin (用户名, 密码) values ('  ', NULL)"},
                      "a login user has no name"},
        // Each login as admin would take seconds: the cost is read from the hash.
        AlteredBackup{"HashWithMorePasses", {"update userMin set 密码 = replace(密码, ',t=2,', ',t=200,')"},
                      "the password of admin is not kept as this program keeps passwords"},
        AlteredBackup{"HashWithMoreMemory", {"update userMin set 密码 = replace(密码, 'm=65536,', 'm=1048576,')"},
                      "the password of admin is not kept as this program keeps passwords"},
        AlteredBackup{"HashWithMoreLanes", {"update userMin set 密码 = replace(密码, ',p=1$', ',p=4$')"},
                      "the password of admin is not kept as this program keeps passwords"},
        // Users whose names the login takes for one (letter case and outer
        // blanks aside), kept before the administrator: each login as him
        // would check every one of them, and none could be deleted.
        AlteredBackup{"AdministratorAgainInCapitals",
                      {"insert into userMin (编号, 用户名, 密码) values (-1, 'ADMIN', " OTHER_PASSWORDS_HASH ")"},
                      "share one name"},
        AlteredBackup{"AdministratorAgainWithABlankAfter",
                      {"insert into userMin (编号, 用户名, 密码) values (-1, 'Admin ', " OTHER_PASSWORDS_HASH ")"},
                      "share one name"},
        AlteredBackup{"AdministratorAgainWithABlankBefore",
                      {"insert into userMin (编号, 用户名, 密码) values (-1, ' admin', " OTHER_PASSWORDS_HASH ")"},
                      "share one name"},
        AlteredBackup{"FortyMoreAdministrators",
                      {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                       "INSERT INTO userMin (编号, 用户名, 密码) "
                       "SELECT -i, CASE i % 3 WHEN 0 THEN 'ADMIN' WHEN 1 THEN 'Admin ' ELSE ' admin' END, "
                       OTHER_PASSWORDS_HASH " FROM n"},
                      "share one name"},
        AlteredBackup{"TwoClerks",
                      {"insert into userMin (用户名, 密码) values ('clerk', NULL)",
                       "insert into userMin (用户名, 密码) values (' CLERK ', " OTHER_PASSWORDS_HASH ")"},
                      "share one name"},
        // Names the login tells apart from the administrator's are other users.
        AlteredBackup{"UsersNamedNearlyAsTheAdministrator",
                      {"insert into userMin (用户名, 密码) values ('ad min', " OTHER_PASSWORDS_HASH ")",
                       "insert into userMin (用户名, 密码) values ('ａｄｍｉｎ', " OTHER_PASSWORDS_HASH ")",
                       "insert into userMin (用户名, 密码) values ('admin2', '')"},
                      nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine writes a backup's copy under a name of its own beside the
// target (no journal beside it), and the finished copy takes the target's
// name in one step: a new backup file by a new name, an existing one by a
// rename over it. Nothing else is left.
TEST_F(BackupRestoreTest, TheBackupsCopyIsWrittenUnderANameOfItsOwnAndNamedAtItsLastStep)
{
    const QString target = outside(QStringLiteral("copy.mdb"));
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing" : "new");
        addPurpose(replacing ? QStringLiteral("第二次备份") : QStringLiteral("第一次备份"));
        FilesMade made(elsewhere.path());
        dialogs.setNextAnswer(target);
        BackupDatabase(nullptr);
        const QStringList names = made.names();
        ASSERT_EQ(names.size(), 2) << names.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(names.at(0).startsWith(QStringLiteral("copy.mdb.backup-"))) << names.at(0).toStdString();
        EXPECT_EQ(names.at(0).size(), QStringLiteral("copy.mdb.backup-XXXXXX").size());
        EXPECT_EQ(names.at(1), QStringLiteral("copy.mdb"));
        EXPECT_EQ(fileBytes(target), fileBytes(program.databasePath()));
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("copy.mdb")});
    }
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("备份成功！"), QStringLiteral("备份成功！")}));
}

// A backup or a restore is done once the new name of its file is on the
// disk: a file's sync does not cover its name, which a power loss could
// take back (a new backup missing, a replaced one or the database in use
// back as they were). The folder is synced after the link or the rename,
// before the box tells the operator, and a sync that fails is a failure.
enum class NamedStep { NewBackup, ReplacedBackup, Restore };

struct SyncedName {
    const char* name;
    NamedStep step;
};

class SyncedNameTest : public BackupRestoreTest, public ::testing::WithParamInterface<SyncedName> {
protected:
    void SetUp() override
    {
        BackupRestoreTest::SetUp();
        const NamedStep step = GetParam().step;
        if (step == NamedStep::ReplacedBackup)
            writeBytes(backup(), "an older backup");
        if (step == NamedStep::Restore) {
            dialogs.setNextAnswer(backup());
            BackupDatabase(nullptr);
            ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
            program.boxes.clear();
        }
        addPurpose(QStringLiteral("备份之后"));
        // The log's rows go into the file, so that the file alone is the
        // database in use (as it is once the backup or restore closed it).
        ModulePubvar::DbConnection->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    QString backup() const { return outside(QStringLiteral("copy.mdb")); }
    bool restoring() const { return GetParam().step == NamedStep::Restore; }
    // The file the step names anew, and the folder that holds the name.
    QString named() const { return restoring() ? program.databasePath() : backup(); }
    QString folder() const { return restoring() ? libFolder() : elsewhere.path(); }

    void run()
    {
        dialogs.setNextAnswer(backup());
        if (restoring())
            RestoreDatabase(nullptr);
        else
            BackupDatabase(nullptr);
    }
};

TEST_P(SyncedNameTest, TheFolderIsSyncedAfterTheNewNameBeforeTheBox)
{
    struct Seen {
        QString folder;
        QStringList boxes;
        QByteArray bytes; // of the file named anew
    };
    QList<Seen> seen;
    ScriptedFolderSync syncs;
    syncs.onSync = [&](const QString& folder) { seen.append({folder, program.boxes.texts(), fileBytes(named())}); };

    run();
    EXPECT_EQ(program.boxes.texts(), QStringList{restoring() ? QStringLiteral("恢复成功！") : QStringLiteral("备份成功！")});
    // The backup and the database in use are one file's bytes afterwards,
    // and the file named anew held them already when its folder was synced.
    const QByteArray expected = fileBytes(backup());
    ASSERT_TRUE(fileBytes(program.databasePath()) == expected);
    ASSERT_EQ(syncs.synced, QStringList{folder()});
    EXPECT_TRUE(seen.constFirst().boxes.isEmpty()) << seen.constFirst().boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(seen.constFirst().bytes == expected);
}

TEST_P(SyncedNameTest, AFolderThatCannotBeSyncedIsAFailure)
{
    const QByteArray live = fileBytes(program.databasePath());
    const QStringList content = purposes();
    ScriptedFolderSync syncs;
    syncs.failing = true;

    run();
    EXPECT_FALSE(syncs.synced.isEmpty());
    switch (GetParam().step) {
    case NamedStep::NewBackup:
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有备份文件！")});
        EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        break;
    case NamedStep::ReplacedBackup:
        // The file replaced is gone with the rename, and the backup holds
        // the rows of now: the box says so. Nothing else is left.
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份文件已替换，但不能确认已写入磁盘！")});
        EXPECT_EQ(program.boxes.shown().value(0).title, QStringLiteral("澄川票据打印"));
        EXPECT_EQ(program.boxes.shown().value(0).icon, MsgIcon::None);
        EXPECT_EQ(purposesIn(backup()), content);
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("copy.mdb")});
        break;
    case NamedStep::Restore:
        // The database in use goes back in place of the restored file.
        expectRefusedAndKept(live, content);
        break;
    }
    EXPECT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
    EXPECT_EQ(purposes(), content);
}

INSTANTIATE_TEST_SUITE_P(Steps, SyncedNameTest,
                         ::testing::Values(SyncedName{"NewBackup", NamedStep::NewBackup},
                                           SyncedName{"ReplacedBackup", NamedStep::ReplacedBackup},
                                           SyncedName{"Restore", NamedStep::Restore}),
                         [](const auto& info) { return std::string(info.param.name); });

// A backup that a writer was changing when it was killed: beside it lies
// the engine's journal, or its log, and the file alone is not what opening
// it in place shows (that rolls the journal back, or reads the log with the
// file). It is refused before anything is copied, whatever the journal
// mode of the database in use, and the chosen file and its journal stay as
// they were. Once the file has been opened in place by the engine (the
// journal settled), it restores as that opening showed it.
struct KilledWrite {
    const char* name;
    QStringList statements; // run by the writer, which is killed after the last one
    const char* journal;    // what the kill leaves beside the file
    const char* uncommitted; // the first purpose as the file alone holds it; nullptr: as committed
    QStringList purposesInPlace; // the purposes once the file was opened in place
};

class KilledWriteTest : public BackupRestoreTest, public ::testing::WithParamInterface<KilledWrite> {};

TEST_P(KilledWriteTest, BackupLeftInTheMiddleOfAWriteIsRefused)
{
    const QString hot = outside(QStringLiteral("hot.mdb"));
    dialogs.setNextAnswer(hot);
    BackupDatabase(nullptr);
    ASSERT_TRUE(RunAndKillWriter(hot, kKey, GetParam().statements));
    const QString journal = hot + QString::fromLatin1(GetParam().journal);
    ASSERT_TRUE(QFile::exists(journal));
    if (GetParam().uncommitted) {
        // The uncommitted change is in the file itself: the journal alone can undo it.
        const auto alone = DbConnection::openUnchanged(hot, kKey);
        EXPECT_EQ(alone->query(QStringLiteral("select 用途 from purpose order by 编号")).value(0).value(0).toString(),
                  QString::fromUtf8(GetParam().uncommitted));
    }
    const QByteArray hotBytes = fileBytes(hot);
    const QByteArray journalBytes = fileBytes(journal);
    addPurpose(QStringLiteral("必须保留"));
    const QByteArray live = fileBytes(program.databasePath());
    const QStringList content = purposes();
    program.boxes.clear();

    FilesMade made(libFolder());
    dialogs.setNextAnswer(hot);
    RestoreDatabase(nullptr);
    expectRefusedAndKept(live, content);
    EXPECT_TRUE(made.names().isEmpty()) << made.names().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(fileBytes(hot), hotBytes);
    EXPECT_EQ(fileBytes(journal), journalBytes);

    // Opened in place, the engine settles the journal; then the file is whole.
    DbConnection::open(hot, kKey)->query(QStringLiteral("select count(*) from userMin"));
    ASSERT_FALSE(QFile::exists(journal));
    program.boxes.clear();
    dialogs.setNextAnswer(hot);
    RestoreDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("恢复成功！")});
    EXPECT_EQ(purposes(), GetParam().purposesInPlace);
    const QString admin =
        ModulePubvar::DbConnection->query(QStringLiteral("select 密码 from userMin where 用户名 = 'admin'")).value(0).value(0).toString();
    EXPECT_TRUE(VerifyPassword(QString::fromLatin1(TempProgramDir::kAdminPassword), admin));
}

const QStringList kSeedPurposes = {QStringLiteral("货款"), QStringLiteral("工资"), QStringLiteral("差旅费"),
                                   QStringLiteral("办公费")};

INSTANTIATE_TEST_SUITE_P(
    Journals, KilledWriteTest,
    ::testing::Values(
        // A purpose changed and not committed, the change spilled into the
        // file by a cache too small for the transaction. The transaction
        // changes rows in place only, so the file alone is a sound database
        // that every other check would take.
        KilledWrite{"RollbackJournal",
                    {QStringLiteral("PRAGMA journal_mode = DELETE"),
                     QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                    "INSERT INTO payee (备注) SELECT hex(randomblob(300)) FROM n"),
                     QStringLiteral("PRAGMA cache_size = 10"), QStringLiteral("BEGIN"),
                     QStringLiteral("UPDATE purpose SET 用途 = '未提交' WHERE 用途 = '货款'"),
                     QStringLiteral("UPDATE payee SET 备注 = lower(备注)")},
                    "-journal", "未提交", kSeedPurposes},
        // A committed change that is only in the log.
        KilledWrite{"WriteAheadLog",
                    {QStringLiteral("PRAGMA journal_mode = WAL"),
                     QStringLiteral("INSERT INTO purpose (用途) VALUES ('只在日志里')")},
                    "-wal", nullptr, kSeedPurposes + QStringList{QStringLiteral("只在日志里")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Another program with the database open commits rows; they are in its
// write-ahead log, not yet in the file. The backup holds them.
TEST_F(BackupRestoreTest, ABackupHoldsTheRowsAnotherProgramHasInTheWriteAheadLog)
{
    const auto other = DbConnection::open(program.databasePath(), kKey);
    for (int i = 1; i <= 5; ++i)
        other->execute(QStringLiteral("insert into purpose (用途) values (?)"), {QStringLiteral("另一程序%1").arg(i)});
    ASSERT_GT(QFileInfo(program.databasePath() + QStringLiteral("-wal")).size(), 0);

    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    BackupDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
    other->close();
    const QStringList copied = purposesIn(outside(QStringLiteral("copy.mdb")));
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(copied.contains(QStringLiteral("另一程序%1").arg(i))) << i;
    EXPECT_EQ(copied, purposes());
}

// Another program reads the database in a transaction it began while the
// log held rows, and the program commits more: none of the rows since that
// moment can go from the log into the file while the reader reads, so a
// copy of the file alone would lack them, and emptying the log first would
// wait for the reader to end. The backup reads every row committed up to its
// own moment as the engine reads them, log and all, while the reader goes on
// reading its moment; the copy restores to the rows the program had then.
TEST_F(BackupRestoreTest, ABackupWhileAnotherProgramReadsAnOlderMomentHoldsEveryCommittedRow)
{
    addPurpose(QStringLiteral("读之前"));
    ASSERT_GT(QFileInfo(program.databasePath() + QStringLiteral("-wal")).size(), 0);
    auto reader = std::make_unique<SqlcipherSession>(program.databasePath(), kKey);
    ASSERT_TRUE(reader->run(QStringLiteral("BEGIN")).ok);
    const SqlcipherRun readBefore = reader->run(QStringLiteral("select count(*) from purpose"));
    ASSERT_TRUE(readBefore.ok) << readBefore.errors.toStdString();
    for (int i = 1; i <= 3; ++i)
        addPurpose(QStringLiteral("读之后%1").arg(i));
    const TableRows atBackup = allRows(*ModulePubvar::DbConnection);

    FilesMade made(elsewhere.path());
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    BackupDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
    // The engine wrote the copy under its own name, with no journal beside it.
    const QStringList names = made.names();
    ASSERT_EQ(names.size(), 2) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(names.at(0).startsWith(QStringLiteral("copy.mdb.backup-"))) << names.at(0).toStdString();
    EXPECT_EQ(names.at(1), QStringLiteral("copy.mdb"));
    // The reader reads its moment still: the backup did not wait for it.
    const SqlcipherRun readAfter = reader->run(QStringLiteral("select count(*) from purpose"));
    EXPECT_TRUE(readAfter.ok) << readAfter.errors.toStdString();
    EXPECT_EQ(readAfter.lines, readBefore.lines);
    EXPECT_TRUE(purposesIn(outside(QStringLiteral("copy.mdb"))).contains(QStringLiteral("读之后3")));

    // Restored once the reader has ended (a restore waits for every other program).
    reader.reset();
    addPurpose(QStringLiteral("备份之后"));
    program.boxes.clear();
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    RestoreDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("恢复成功！")});
    EXPECT_EQ(allRows(*ModulePubvar::DbConnection), atBackup);
}

// Another program has the database to itself (its exclusive locking mode)
// while this one has no connection of its own (a restored file that would
// not open): no read of the file can begin, and the box says why.
TEST_F(BackupRestoreTest, ABackupWhileAnotherProgramHasTheDatabaseToItselfSaysSo)
{
    ModulePubvar::Statistics.wait();
    ModulePubvar::DbConnection->close();
    ModulePubvar::DbConnection.reset();
    {
        SqlcipherSession other(program.databasePath(), kKey);
        ASSERT_TRUE(other.run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")).ok);
        const SqlcipherRun alone = other.run(QStringLiteral("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(alone.ok) << alone.errors.toStdString();

        dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
        BackupDatabase(nullptr);
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("另一个程序正在使用数据库，没有备份文件！")});
        EXPECT_EQ(program.boxes.shown().value(0).title, QStringLiteral("澄川票据打印"));
        EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    program.boxes.clear();
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    BackupDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
}

// A backup killed before its copy had the target's name leaves the copy
// under its temporary name beside the target: the database's bytes, its
// owner's alone. The next backup into that target removes such a copy, and
// an empty one (a backup killed right after making it), with the engine's
// journal, log and log index beside it. Whatever else lies there stays as
// it is, also under a name such a copy could have: the user's own files and
// the files beside them, a file of other content, a copy others may read, a
// link to a copy, another target's copy, a copy another running backup (of
// another copy of the program) holds a lock on, and other names of the
// database in use and the files beside it, whose locks the program keeps.
// Looking at them makes nothing beside them.
TEST_F(BackupRestoreTest, ABackupRemovesOnlyWhatIsProvedACopyAKilledBackupIntoTheTargetLeft)
{
    const QString target = outside(QStringLiteral("copy.mdb"));
    const QString killed = killedBackupInto(target);
    ASSERT_FALSE(killed.isEmpty());
    const QByteArray copy = fileBytes(outside(killed));
    ASSERT_FALSE(copy.isEmpty());
    const QStringList engineFiles = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    QStringList removed = {killed, QStringLiteral("copy.mdb.backup-EmPtYy")};
    for (const QString& suffix : engineFiles) {
        writeBytes(outside(killed + suffix), "x");
        removed << killed + suffix;
    }
    writeOwnerOnly(outside(QStringLiteral("copy.mdb.backup-EmPtYy")), {});

    // The user's own files, with files of the engine's names beside them.
    writeWithMode(outside(QStringLiteral("minutes.txt.backup-Friday")), "会议纪要", 0644);
    writeWithMode(outside(QStringLiteral("Summer.backup-Sunday")), "summer notes", 0644);
    writeOwnerOnly(outside(QStringLiteral("copy.mdb.backup-Monday")), "my own notes");
    for (const char* name : {"minutes.txt.backup-Friday", "Summer.backup-Sunday", "copy.mdb.backup-Monday"}) {
        for (const QString& suffix : engineFiles)
            writeBytes(outside(QString::fromUtf8(name) + suffix), "the user's");
    }
    // Names of the target's copies, and no such copy.
    writeOwnerOnly(outside(QStringLiteral("copy.mdb.backup-AbCdEf")), "text of a copy's name");
    writeWithMode(outside(QStringLiteral("copy.mdb.backup-WiDeMo")), copy, 0644);
    writeOwnerOnly(outside(QStringLiteral("monday.mdb.backup-QwErTy")), copy);
    ASSERT_TRUE(QFile::link(outside(QStringLiteral("monday.mdb.backup-QwErTy")), outside(QStringLiteral("copy.mdb.backup-LiNkEd"))));
    const QString held = outside(QStringLiteral("copy.mdb.backup-HeLdCp"));
    writeOwnerOnly(held, copy);
    SqlcipherWriteLock writing(held, kKey);
    ASSERT_TRUE(writing.held()) << writing.errors().toStdString();
    const struct {
        const char* suffix;
        const char* name;
    } databasesNames[] = {{"", "copy.mdb.backup-DaTaBa"}, {"-wal", "copy.mdb.backup-WaLlog"}, {"-shm", "copy.mdb.backup-ShMidx"}};
    for (const auto& own : databasesNames) {
        const QByteArray file = QFile::encodeName(program.databasePath() + QLatin1String(own.suffix));
        ASSERT_EQ(::link(file.constData(), QFile::encodeName(outside(QLatin1String(own.name))).constData()), 0) << own.name;
    }

    const FolderEntries before = ListFolder(elsewhere.path());
    FilesMade made(elsewhere.path());
    dialogs.setNextAnswer(target);
    BackupDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});

    QStringList expected = {QStringLiteral("+copy.mdb")};
    for (const QString& name : removed)
        expected << QLatin1Char('-') + name;
    expected.sort();
    EXPECT_EQ(FolderChanges(before, ListFolder(elsewhere.path())), expected);
    // Made: the backup's own copy, and its new name.
    const QStringList names = made.names();
    ASSERT_EQ(names.size(), 2) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(names.at(0).startsWith(QStringLiteral("copy.mdb.backup-"))) << names.at(0).toStdString();
    EXPECT_EQ(names.at(1), QStringLiteral("copy.mdb"));
    EXPECT_EQ(purposesIn(target), purposes());
    ModulePubvar::Statistics.wait();
    EXPECT_TRUE(HoldsLockOn(program.databasePath())) << "on the database file";
    EXPECT_TRUE(HoldsLockOn(program.databasePath() + QStringLiteral("-shm"))) << "on the log's index";
}

// Only the copies named after the file the backup replaces go: the target,
// or the file a link chosen as the target reaches ("<its name>.backup-" and
// the six letters of the pattern). A copy of any other name stays: near
// misses, copies of other targets (a killed backup into another file, or
// through the link), the engine's files beside a copy that is not there,
// and a folder of a copy's name with a file beside it.
TEST_F(BackupRestoreTest, ABackupRemovesTheCopiesOfTheFileItReplacesOnly)
{
    const QString replaced = outside(QStringLiteral("copy.mdb"));
    dialogs.setNextAnswer(replaced);
    BackupDatabase(nullptr);
    const QString chosen = outside(QStringLiteral("linked.mdb"));
    ASSERT_TRUE(QFile::link(replaced, chosen));
    const QString killed = killedBackupInto(chosen);
    ASSERT_TRUE(killed.startsWith(QStringLiteral("copy.mdb.backup-"))) << killed.toStdString();
    const QByteArray copy = fileBytes(outside(killed));
    QStringList removed = {killed};
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        writeBytes(outside(killed + QLatin1String(suffix)), "x");
        removed << killed + QLatin1String(suffix);
    }
    const QStringList kept = {
        QStringLiteral("linked.mdb.backup-AbCdEf"),   QStringLiteral("monday.mdb.backup-QwErTy"),
        QStringLiteral("备份 1.mdb.backup-xyzXYZ"),   QStringLiteral("copy.mdb.backup-AbCdEf.backup-QwErTy"),
        QStringLiteral("Copy.mdb.backup-AbCdEf"),     QStringLiteral("copy.mdb.backup-AbCdE"),
        QStringLiteral("copy.mdb.backup-AbCdEfG"),    QStringLiteral("copy.mdb.backup-AbC1Ef"),
        QStringLiteral("copy.mdb.backup-AbCdÉf"),     QStringLiteral("copy.mdb.backup-AbCdEf-old"),
        QStringLiteral("copy.mdb.backup-AbCdEf.mdb"), QStringLiteral("copy.mdb.backup-"),
        QStringLiteral("copy.mdb.backups-AbCdEf"),    QStringLiteral("copy.mdb.restore-AbCdEf"),
        QStringLiteral(".backup-AbCdEf"),
    };
    for (const QString& name : kept)
        writeOwnerOnly(outside(name), copy);
    writeBytes(outside(QStringLiteral("copy.mdb.backup-ZyXwVu-journal")), "x"); // its copy is not there
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("copy.mdb.backup-FoLdEr")));
    writeBytes(outside(QStringLiteral("copy.mdb.backup-FoLdEr-journal")), "x");
    addPurpose(QStringLiteral("这次备份才有"));

    const FolderEntries before = ListFolder(elsewhere.path());
    dialogs.setNextAnswer(chosen);
    BackupDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});

    QStringList expected = {QStringLiteral("~copy.mdb")};
    for (const QString& name : removed)
        expected << QLatin1Char('-') + name;
    expected.sort();
    EXPECT_EQ(FolderChanges(before, ListFolder(elsewhere.path())), expected);
    EXPECT_EQ(purposesIn(replaced), purposes());
}

// A write-ahead log left beside a database that no longer opens (a kill
// after a commit, then the file damaged) belongs to that file: the restore
// removes it, and the restored file is the backup, not the backup with the
// old file's log applied to it.
TEST_F(BackupRestoreTest, ARestoreNeverAppliesTheLogOfTheFileItReplaces)
{
    addPurpose(QStringLiteral("备份时有"));
    const QStringList atBackup = purposes();
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    BackupDatabase(nullptr);

    const QString log = program.databasePath() + QStringLiteral("-wal");
    addPurpose(QStringLiteral("只在日志里"));
    const QByteArray oldLog = fileBytes(log);
    ASSERT_FALSE(oldLog.isEmpty());
    ModulePubvar::Statistics.wait(); // the refresh the backup's reopen started has a connection too
    ModulePubvar::DbConnection->close();
    ASSERT_FALSE(QFile::exists(log));
    {
        QFile file(program.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(4096, '\x5A')), 4096);
    }
    writeBytes(log, oldLog);

    program.boxes.clear();
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    RestoreDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("恢复成功！")});
    EXPECT_EQ(purposes(), atBackup);
    EXPECT_EQ(DatabaseProblem(program.databasePath(), kKey), QString());
    EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(QLatin1Char(' ')).toStdString();
}

// Another program has the database open: replaced under it, the file would
// take that program's later writes into nothing, and its log, which bears
// the database's name, could be applied to the restored file. Refused.
TEST_F(BackupRestoreTest, ARestoreIsRefusedWhileAnotherProgramHasTheDatabaseOpen)
{
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    BackupDatabase(nullptr);
    addPurpose(QStringLiteral("必须保留"));
    const QStringList content = purposes();
    const auto other = DbConnection::open(program.databasePath(), kKey);
    other->query(QStringLiteral("select count(*) from purpose"));

    program.boxes.clear();
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    RestoreDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有恢复数据！")});
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
    EXPECT_EQ(purposes(), content);

    // Once the other program has closed it, the restore goes through.
    other->close();
    program.boxes.clear();
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    RestoreDatabase(nullptr);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("恢复成功！")});
    EXPECT_FALSE(purposes().contains(QStringLiteral("必须保留")));
}

// A backup reads through the program's connection and leaves a refresh of
// the planner statistics running on its own thread alone: neither stopped
// nor started anew, it writes its figures once the backup is done. A restore
// reopens the file on this thread and takes the statistics afterwards, on
// a thread of their own.
TEST_F(BackupRestoreTest, BackupAndRestoreLeaveThePlannerStatisticsToTheirOwnThread)
{
    {
        DbTransaction transaction(*ModulePubvar::DbConnection);
        for (qint64 i = 0; i < PlannerStatistics::kLeastRows; ++i)
            ModulePubvar::DbConnection->execute(QStringLiteral("insert into checkinfo (号码, 日期) values (?, '20240105')"),
                                                {QString::number(i)});
        transaction.commit();
    }
    AnalyzeWatch watch;
    const auto statistics = [] { return PlannerStatistics::TableRows(*ModulePubvar::DbConnection, QStringLiteral("checkinfo")); };

    {
        // The refresh held as it has taken the write lock for its figures.
        HeldFileAccess hold(HeldFileAccess::WriteLockTaken(), [] { return ModulePubvar::Statistics.stopping(); });
        RefreshStatisticsInBackground();
        while (!hold.holding() && ModulePubvar::Statistics.running())
            std::this_thread::yield();
        ASSERT_TRUE(hold.holding());
        dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
        BackupDatabase(nullptr);
        EXPECT_TRUE(hold.holding()) << "the refresh was stopped";
        hold.letGo();
        ModulePubvar::Statistics.wait();
    }
    EXPECT_EQ(statistics(), PlannerStatistics::kLeastRows);
    EXPECT_EQ(watch.threads().size(), 1u);
    EXPECT_FALSE(watch.onThisThread());

    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    RestoreDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("备份成功！"), QStringLiteral("恢复成功！")}));
    EXPECT_FALSE(watch.onThisThread());
    ModulePubvar::Statistics.wait();
    EXPECT_EQ(statistics(), PlannerStatistics::kLeastRows);
    EXPECT_EQ(watch.threads().size(), 2u);
    EXPECT_FALSE(watch.onThisThread());
}

// The database, its backups and a restored database belong to their owner
// alone, whatever the file-creation mask, and no write widens a file's mode.
TEST_F(BackupRestoreTest, FilesWrittenAreReadableByTheirOwnerOnly)
{
    const auto modeOf = [](const QString& path) -> unsigned {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 01000;
    };
    struct MaskCleared {
        mode_t saved = ::umask(0);
        ~MaskCleared() { ::umask(saved); }
    } noMask;

    dialogs.setNextAnswer(outside(QStringLiteral("new.mdb")));
    BackupDatabase(nullptr);
    EXPECT_EQ(modeOf(outside(QStringLiteral("new.mdb"))), 0600u);

    // An older backup that others could read is replaced by one they cannot.
    writeBytes(outside(QStringLiteral("shared.mdb")), "an older backup");
    ASSERT_EQ(::chmod(QFile::encodeName(outside(QStringLiteral("shared.mdb"))).constData(), 0644), 0);
    dialogs.setNextAnswer(outside(QStringLiteral("shared.mdb")));
    BackupDatabase(nullptr);
    EXPECT_EQ(modeOf(outside(QStringLiteral("shared.mdb"))), 0600u);

    // A database file that was left readable by others is restored as the owner's alone.
    ASSERT_EQ(::chmod(QFile::encodeName(program.databasePath()).constData(), 0644), 0);
    dialogs.setNextAnswer(outside(QStringLiteral("new.mdb")));
    RestoreDatabase(nullptr);
    EXPECT_EQ(modeOf(program.databasePath()), 0600u);
    EXPECT_EQ(program.boxes.texts(),
              (QStringList{QStringLiteral("备份成功！"), QStringLiteral("备份成功！"), QStringLiteral("恢复成功！")}));
}

// A database file others could read (one copied in by hand while the
// program ran) is its owner's alone once a backup has been made, and so
// are the log and its index beside it.
TEST_F(BackupRestoreTest, ABackupNarrowsTheDatabaseToItsOwner)
{
    const auto modeOf = [](const QString& path) -> unsigned {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 01000;
    };
    ASSERT_EQ(::chmod(QFile::encodeName(program.databasePath()).constData(), 0644), 0);
    dialogs.setNextAnswer(outside(QStringLiteral("copy.mdb")));
    BackupDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("备份成功！")});
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
    addPurpose(QStringLiteral("备份后加的"));
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(modeOf(program.databasePath() + QLatin1String(suffix)), 0600u) << suffix;
}

} // namespace
