#include "tools/BackupRestore.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/OwnerOnlyDatabase.h"
#include "platform/services/BusyCursor.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"
#include "tools/DatabaseFileDialog.h"
#include "tools/DatabaseFiles.h"
#include "tools/TemporaryCopy.h"

#include <QFileInfo>

#include <exception>

namespace {

const QString kBoxTitle = QStringLiteral("澄川票据打印");

void notice(const QString& text) { MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, kBoxTitle); }

void closeConnection()
{
    // A refresh of the statistics has a connection of its own to the file.
    ModulePubvar::Statistics.stop();
    if (ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen())
        ModulePubvar::DbConnection->close();
}

// Why a database could not be opened as the program's connection.
enum class OpenFailure { None, InUse, Other };

// Opens the database file as the program's connection; a failure leaves no
// connection.
OpenFailure openConnection()
{
    try {
        ModulePubvar::DbConnection = OpenDatabaseConnection();
        RefreshStatisticsInBackground();
        return OpenFailure::None;
    } catch (const DbError& e) {
        ModulePubvar::DbConnection.reset();
        return e.lockedElsewhere() ? OpenFailure::InUse : OpenFailure::Other;
    } catch (const std::exception&) {
        ModulePubvar::DbConnection.reset();
        return OpenFailure::Other;
    }
}

bool reopenConnection() { return openConnection() == OpenFailure::None; }

// The backup of the database into `target`; the message that tells how it ended.
QString BackUpTo(const QString& target)
{
    const QString database = Settings::DatabasePath();
    const QString failed = QStringLiteral("没有备份文件！");
    if (DatabaseFiles::NamesTheDatabase(target, database))
        return failed;
    const QString inUse = QStringLiteral("另一个程序正在使用数据库，没有备份文件！");
    // The copy is read through the program's own connection, which stays
    // open and keeps its locks; a refresh of the statistics on its own
    // connection goes on meanwhile. Without a connection (a restored file
    // that would not open) the file is opened as the program's again.
    if (!ModulePubvar::DbConnection || !ModulePubvar::DbConnection->isOpen()) {
        if (const OpenFailure failure = openConnection(); failure != OpenFailure::None)
            return failure == OpenFailure::InUse ? inUse : failed;
    }
    // A file copied in by hand that others could read is narrowed to its
    // owner, as an open of it does.
    NarrowDatabaseToOwner(database);
    using DatabaseFiles::CopyOutcome;
    switch (DatabaseFiles::CopyReplacing(*ModulePubvar::DbConnection, Settings::DatabaseKey(), target)) {
    case CopyOutcome::Copied:
        return QStringLiteral("备份成功！");
    // The earlier file of that name is gone, and the chosen file holds the
    // copy, but a power loss may still bring the earlier one back.
    case CopyOutcome::ReplacedNotSynced:
        return QStringLiteral("备份文件已替换，但不能确认已写入磁盘！");
    case CopyOutcome::InUse:
        return inUse;
    case CopyOutcome::Failed:
        break;
    }
    return failed;
}

// The restore of the database from `source`; the message that tells how it ended.
QString RestoreFrom(const QString& source)
{
    const QString database = Settings::DatabasePath();
    const QString failed = QStringLiteral("没有恢复数据！");
    if (DatabaseFiles::NamesTheDatabase(source, database))
        return failed;

    // 1. A file that cannot be a database of this system is refused before
    //    anything is copied (a large file would cost its size on the disk).
    if (!DatabaseFiles::CouldBeSystemDatabase(source, Settings::DatabaseKey()))
        return failed;

    // 2. A copy of the chosen file beside the database, checked in full as it will be used.
    TemporaryCopy incoming(database, DatabaseFiles::kIncomingCopy);
    if (!incoming.make(source, database)
        || !DatabaseFiles::IsSystemDatabase(incoming.fileName(), Settings::DatabaseKey()))
        return failed;

    // 3. The database in use, kept until the restored file has been opened.
    //    A file another program has open is not replaced: that program would
    //    go on with the file replaced, and its write-ahead log, which bears
    //    the database's name, would be taken for the restored file's.
    closeConnection();
    if (DatabaseFiles::OpenElsewhere(database, Settings::DatabaseKey())) {
        reopenConnection();
        return failed;
    }
    TemporaryCopy previous(database, DatabaseFiles::kPreviousCopy);
    if (!previous.make(database, database)) {
        reopenConnection();
        return failed;
    }

    // The previous database goes back in place of a restored file that is
    // not known to be on the disk or would not open.
    const auto putPreviousBack = [&] {
        if (!DatabaseFiles::RemoveWriteAheadLog(database))
            return;
        DatabaseFiles::RenameReplacing(previous.fileName(), database);
        if (!QFileInfo::exists(previous.fileName()))
            previous.renamed();
    };

    // 4. One rename puts the restored file in place; a write-ahead log of
    //    the file replaced goes first, so it is never applied to it. The
    //    rename is done once the folder is synced after it: a power loss
    //    before could bring back the file replaced.
    if (!DatabaseFiles::RemoveWriteAheadLog(database) || !DatabaseFiles::RenameReplacing(incoming.fileName(), database)) {
        if (!QFileInfo::exists(incoming.fileName())) {
            incoming.renamed(); // but the folder was not synced
            putPreviousBack();
        }
        reopenConnection();
        return failed;
    }
    incoming.renamed();

    if (reopenConnection())
        return QStringLiteral("恢复成功！");
    // The restored file would not open.
    putPreviousBack();
    reopenConnection();
    return failed;
}

// Runs a backup or restore on the file chosen, with the busy cursor from the
// moment the file dialog has closed (a copy or a check of a large file takes
// seconds, during which the window answers nothing) until its message shows.
void RunWithBusyCursor(const QString& file, QString (*command)(const QString&))
{
    BusyCursor busy;
    const QString message = command(file);
    busy.release();
    notice(message);
}

} // namespace

void BackupDatabase(QWidget* parent)
{
    const QString target = DatabaseFileDialog::ShowSave(parent);
    if (!target.isEmpty())
        RunWithBusyCursor(target, BackUpTo);
}

void RestoreDatabase(QWidget* parent)
{
    const QString source = DatabaseFileDialog::ShowOpen(parent);
    if (!source.isEmpty())
        RunWithBusyCursor(source, RestoreFrom);
}
