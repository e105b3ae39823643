#pragma once
// The one connection to the encrypted database file (SQLCipher).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_file;

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit DbError(const QString& description) : std::runtime_error(description.toStdString()) {}
    // `code`: the engine's result code the statement ended with.
    DbError(const QString& description, int code) : std::runtime_error(description.toStdString()), code_(code) {}
    QString description() const { return QString::fromUtf8(what()); }
    // The engine's result code (its primary one); 0 for a failure of our own.
    int code() const { return code_; }
    // True when another connection's lock stood in the way (the engine's
    // "busy" or "locked"), after the wait a statement gives it.
    bool lockedElsewhere() const;

private:
    int code_ = 0;
};

class QIODevice;

class DbConnection {
public:
    // Opens an existing file with the key; throws DbError when the file is
    // missing (it is never created here), empty, not an SQLCipher database,
    // or the key is wrong. Commits through it are durable: the file is kept
    // with a write-ahead log (its -wal and -shm beside it while open), synced
    // at every commit.
    static std::shared_ptr<DbConnection> open(const QString& path, const QString& key);
    // Opens an existing file for reading only, exactly as it lies on the disk:
    // no lock is taken, no journal beside it is read or rolled back, nothing
    // is ever written. For looking at a file that is not the database in use
    // (a backup chosen for restore). Throws DbError as open() does.
    static std::shared_ptr<DbConnection> openUnchanged(const QString& path, const QString& key);
    // Opens the new, empty file `path` (made by the caller) to copy a
    // database into (backUpInto), keyed with `key` as the copy will be
    // opened. The connection keeps the file to itself from its first read
    // to its close and never unlocks it meanwhile (the engine's exclusive
    // locking mode), and keeps its rollback journal in memory: no file is
    // ever made beside it. Throws DbError.
    static std::shared_ptr<DbConnection> openCopyTarget(const QString& path, const QString& key);
    // Creates a new, empty encrypted file (the database tool and tests only),
    // kept as open() keeps it; throws DbError when a file of that name exists
    // already.
    static std::shared_ptr<DbConnection> create(const QString& path, const QString& key);
    // A new, empty database in memory, without a key and gone when closed:
    // the program's own schema made there serves as the pattern a file is
    // compared with. Throws DbError.
    static std::shared_ptr<DbConnection> openInMemory();
    ~DbConnection();

    // For test programs only: the key derivation's iteration count for the
    // files opened and made from then on. 0, the default and all the program
    // and its tool ever use, is the engine's own; a file made with another
    // count opens with that count only.
    static void SetTestKeyIterations(int iterations);
    static int TestKeyIterations();

    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    QString path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // Runs one statement with its parameters bound to the '?' markers; rows it
    // yields are discarded. Throws DbError (also for an empty text, for more
    // than one statement and on a closed connection).
    void execute(const QString& sql, const QVariantList& params = {});
    // Runs a query and returns all rows (each a list of column values; a Null
    // value is a null QVariant, numbers are qint64 or double, texts QString).
    QList<QVariantList> query(const QString& sql, const QVariantList& params = {},
                              QStringList* columnNames = nullptr);
    // Adds one row: the named columns with their values bound. Throws DbError.
    void insertRow(const QString& table, const QStringList& columns, const QVariantList& values);
    qint64 lastInsertRowId() const;
    // Takes the file for this connection alone, for as long as it stays
    // open; false when another connection, of this process or another, has
    // it open (each holds a shared lock on it). Asked once, without waiting.
    // Throws DbError for any other failure.
    bool takeFileAlone();
    // Writes the bytes of the file into `out` as they lie on the disk once
    // the write-ahead log has been emptied into it (the rows of one moment,
    // every committed row up to it), read through the engine's own handle
    // of the file (opening it anew in this process and closing it would
    // drop the locks the engine holds on it). Waits for nobody: false, with
    // nothing written, when another connection reads in the log or writes
    // at the moment, so that the log cannot be emptied at once (then
    // backUpInto copies the rows). Throws DbError.
    bool copyFileAtOnce(QIODevice& out);
    // Copies this connection's database into `target` (openCopyTarget),
    // page by page through the engine's online backup: the database as of
    // one moment, read in one read transaction, with every row committed up
    // to it, also rows another connection has still in the write-ahead log.
    // It waits for no other reader or writer; only a connection that keeps
    // the file to itself stops the read from beginning (DbError with
    // lockedElsewhere(), after a statement's wait). `target` ends as this
    // database, committed and synced (its rollback journal in memory).
    // Throws DbError.
    void backUpInto(DbConnection& target) const;
    // Counts the statements run through execute() and query() (writes,
    // savepoints and rollbacks included): a record set's cached row stays
    // valid only while this and the engine's change count stand still.
    quint64 generation() const { return generation_; }

    sqlite3* handle() const { return db_; }

private:
    DbConnection(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}
    // The engine's own handle of the main file, or none. Reads go through it:
    // opening the file anew in this process and closing it would drop the
    // locks the engine holds on it.
    sqlite3_file* engineFile() const;
    // The first bytes of the file as the engine reads them now.
    QByteArray fileHead() const;
    // Throws DbError when the file is no longer the one opened: removed,
    // replaced, or overwritten in place. With the write-ahead log the engine
    // notices none of this before a write, which it would take into the log
    // of a file that is gone and report done.
    void requireSameFile() const;
    // `beforeFirstRead`: statements run once the key is set, before the
    // file is first read.
    static std::shared_ptr<DbConnection> openHandle(const QString& path, const QByteArray& name, const QString& key,
                                                    int flags, const QStringList& beforeFirstRead = {});
    sqlite3* db_ = nullptr;
    QString path_;
    QByteArray head_; // the file's first bytes when opened: its encryption salt
    quint64 generation_ = 0;
};

// A table or column name of this program's own in brackets: unlike double
// quotes, a name that matches nothing is an error, never a string.
QString QuoteIdentifier(const QString& name);

// Runs a multi-step write as one transaction: commits in commit(), rolls back
// when destroyed without a commit. Transactions may nest (savepoints); only
// the outermost commit reaches the file. The outermost takes the file's
// write lock as it begins (waiting for another writer as a statement
// waits), so that what it reads stays as it read it until its end: no
// other connection, of this program or another, can commit in between
// (a commit there would make the engine refuse its writes at once).
class DbTransaction {
public:
    enum class WriteLock {
        AtStart,
        // Taken by the first write only: for a transaction that mostly finds
        // nothing to write, so that it neither waits for another writer nor
        // fails for one then. A commit of another connection between its
        // reads and its first write makes that write fail at once.
        AtFirstWrite,
    };
    explicit DbTransaction(DbConnection& db, WriteLock writeLock = WriteLock::AtStart);
    ~DbTransaction();
    void commit();

    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

private:
    DbConnection& db_;
    bool outermost_;
    QString name_;
    bool done_ = false;
};
