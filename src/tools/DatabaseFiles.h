#pragma once
// File steps of backup and restore: comparing files, copying through a
// temporary file, and checking that a file is a database of this system.
// Only regular files are read (a pipe, a device or a folder would hang the
// copy or never end it), and every file written is its owner's alone (0600),
// never wider than the file it replaces.
#include <QString>
#include <QStringList>

class DbConnection;
class QFile;
class QFileDevice;

namespace DatabaseFiles {

// True when both names reach the same file (links included). A name that
// reaches no file now stands for the file a write to it would make: it is
// the same as another such name when both have one last part and their
// folder parts reach one folder (compared by device and inode, so that a
// link to the folder or ".." is seen through).
bool SameFile(const QString& a, const QString& b);

// True when `path` reaches the database file `database` or a file the
// engine keeps beside it (its rollback journal, write-ahead log or the
// log's index; SameFile, also when it does not exist now). Such a file is
// the database's own: no backup goes there and no restore reads one, and
// opening and closing it while the database is open would drop the locks
// the engine holds on it.
bool NamesTheDatabase(const QString& path, const QString& database);

// How a copy to a target file ended.
enum class CopyOutcome {
    Copied,            // the copy is the target, across a power loss
    Failed,            // the target is as it was
    ReplacedNotSynced, // the copy replaced the target, but its folder could not be synced
    InUse,             // the target is as it was: another program keeps the database to itself
};

// Copies the database open in `source` to `target`: the database as of one
// moment, with every row committed up to it, also rows another connection
// has still in the write-ahead log, read without waiting for any other
// reader or writer (DbConnection::backUpInto) and written by the engine,
// keyed with `key`, into a new file beside `target`
// (TemporaryPattern(target, kBackupCopy), made 0600 and exclusively, held
// by a lock of this process until it is named; no journal is made beside
// it). Once synced and given the mode it keeps (SetReplacingMode) it
// becomes `target` in one step (a new name, never replacing a file made
// meanwhile, or the rename over an existing `target`) and the folder is
// synced, so that the copy is `target` across a power loss once this
// returns Copied. `source` stays open and keeps its locks. On failure
// `target` is as it was, but for a replacement whose folder could not be
// synced (ReplacedNotSynced): the file replaced is gone, and the copy is
// the target but may not outlast a power loss. A read-only existing target
// is refused. The copies a killed backup into the same target left beside
// it go first (RemoveBackupLeftovers for the file replaced).
CopyOutcome CopyReplacing(DbConnection& source, const QString& key, const QString& target, QString* error = nullptr);
// The same for the database file `source`, opened with `key` for the copy
// (a file that is no regular database file is refused before anything is
// made).
CopyOutcome CopyReplacing(const QString& source, const QString& key, const QString& target, QString* error = nullptr);

// Copies `source` into an open, empty file and flushes it to the disk. A
// source that is no regular file (also through a link) is refused before
// anything is read.
bool CopyInto(const QString& source, QFile& destination, QString* error = nullptr);

// True when another connection, of this program or another, has the
// database `path` open (it holds a lock on it); a file that does not open
// with `key` as a database is in nobody's use as one.
bool OpenElsewhere(const QString& path, const QString& key);

// Removes the write-ahead log of the database `path` and its index (its
// "-wal" and "-shm" files): before another file takes the database's name,
// so that the engine never applies the log of the file replaced to it.
// False when one stays.
bool RemoveWriteAheadLog(const QString& path);

// The temporary copies a restore keeps beside the database: the incoming
// file, and the database in use until the incoming one has opened.
inline constexpr const char* kIncomingCopy = "restore";
inline constexpr const char* kPreviousCopy = "previous";
// The copy a backup writes beside its target until it takes the target's name.
inline constexpr const char* kBackupCopy = "backup";

// The name pattern (for QTemporaryFile) of a temporary copy beside `file`,
// for one purpose (kIncomingCopy, ...): "<file>.<purpose>-XXXXXX".
QString TemporaryPattern(const QString& file, const char* purpose);

// What proves a file to be a copy that a killed backup or restore left,
// and what alone the clean-ups below remove: a file of the copy's name (six
// ASCII letters in place of the pattern's X's, as QTemporaryFile and the
// backup put there) that is a regular file (not a link) of this process's
// user, with no permission for its group or others (as the program makes
// its copies), not the database or a file beside it, that no other process
// holds a lock on (a copy another copy of the program is writing or
// checking now), and that is empty (made, then the program killed) or a
// database that `key` opens. The file is looked at without writing it or
// making anything beside it, and no name of the database is opened. The
// engine's journal, log and log index beside a copy that goes ("-journal",
// "-wal", "-shm" after its name, regular files) go with it; those beside a
// copy that stays, or beside no copy at all, stay, and so does every other
// file of the folder.

// Removes the temporary copies (kIncomingCopy, kPreviousCopy) that an
// interrupted restore left beside the database `databasePath`, proved as
// above; the database and its own journals stay.
void RemoveLeftovers(const QString& databasePath, const QString& key);

// Removes the copies that backups into `target` killed before their copy
// took its name left beside it (named after TemporaryPattern(target,
// kBackupCopy)), proved as above. Copies of other targets' names stay, and
// so does a name that reaches the database `database` or its journals.
void RemoveBackupLeftovers(const QString& target, const QString& database, const QString& key);

// Gives the open `file` the mode it keeps once it replaces `replaced`: read
// and write for its owner (0600), never more than `replaced` allows its owner.
bool SetReplacingMode(QFileDevice& file, const QString& replaced, QString* error = nullptr);

// Replaces `target` by `source` with one rename (both in one folder) and
// syncs the folder, so that the rename outlasts a power loss. False when the
// rename fails (nothing changed), or when the folder cannot be synced after
// it: then `source` has no name any more and `target` is its file, which a
// power loss may turn back into the file replaced.
bool RenameReplacing(const QString& source, const QString& target, QString* error = nullptr);

// False when the regular file `path` cannot be an encrypted database of
// this system of its size: a file with the engine's journal or log beside
// it (left in the middle of a write: the file alone is not what opening it
// in place would show), a plain (unencrypted) database, a size that is no
// whole number of pages, a first page that does not open with `key`, or a
// database that holds fewer or more pages than the file. Looks at the file
// where it lies and never writes it; it reads only the first page and the
// pages of the schema, so a large file that is no database is refused at
// once. Meant for before a copy; the copy then gets the full IsSystemDatabase.
bool CouldBeSystemDatabase(const QString& path, const QString& key, QString* error = nullptr);

// True when `path` opens with `key`, passes SQLite's full integrity check
// (indexes compared with their tables), holds the tables and indexes this
// program makes, defined as it defines them, and nothing but tables and
// indexes (SchemaProblem: the tables the upgrade adds may be missing, other
// tables are let be), and holds at least one login user, every user with a
// name and a password that is none or a hash with the program's own limits,
// and no two users of one name as the login compares names
// (UserPasswords::SameUserName).
bool IsSystemDatabase(const QString& path, const QString& key, QString* error = nullptr);

} // namespace DatabaseFiles
