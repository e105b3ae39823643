#include "data/DbConnection.h"

#include "data/SqlStatement.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<int> g_testKeyIterations{0};

// How long a statement waits for a lock another connection holds.
constexpr int kBusyMilliseconds = 2000;

// A text as an SQL string literal: quotes doubled, so any key is taken literally.
QString SqlLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void RunAll(sqlite3* db, const QString& sql)
{
    SqlStatement statement(db, sql);
    while (statement.step()) {
    }
}

// A commit is on the disk when it returns, and stays there across a power
// loss right after it: the write-ahead log is synced at every commit, and no
// file is deleted to commit (with a rollback journal the deletion of the
// journal is the commit, and the engine does not sync the folder after it:
// a power loss could bring the journal back and roll the commit back). The
// file keeps its log mode; its other connections take it when they open. A
// file the engine could open for reading only commits nothing and is left
// as it is.
void CommitDurably(sqlite3* db)
{
    if (sqlite3_db_readonly(db, "main") == 1)
        return;
    RunAll(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    RunAll(db, QStringLiteral("PRAGMA synchronous = FULL"));
}

} // namespace

bool DbError::lockedElsewhere() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }

// `name` is what the engine opens: the file's name, or a "file:" URI for it.
std::shared_ptr<DbConnection> DbConnection::openHandle(const QString& path, const QByteArray& name, const QString& key,
                                                       int flags, const QStringList& beforeFirstRead)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &raw, flags, nullptr);
    // The connection owns the handle from here, so every failure below closes it.
    std::shared_ptr<DbConnection> connection(new DbConnection(raw, path));
    if (rc != SQLITE_OK)
        ThrowSqliteError(raw, QStringLiteral("无法打开数据库文件 %1").arg(path));
    sqlite3_busy_timeout(raw, kBusyMilliseconds);

    RunAll(raw, QStringLiteral("PRAGMA key = ") + SqlLiteral(key));
    if (const int iterations = g_testKeyIterations.load(); iterations > 0)
        RunAll(raw, QStringLiteral("PRAGMA kdf_iter = %1").arg(iterations));
    for (const QString& sql : beforeFirstRead)
        RunAll(raw, sql);

    // Without SQLCipher the key pragma is silently ignored: insist on it.
    SqlStatement version(raw, QStringLiteral("PRAGMA cipher_version"));
    if (!version.step() || version.value(0).toString().isEmpty())
        throw DbError(QStringLiteral("数据库引擎不支持加密（缺少 SQLCipher）"));

    // The first real read decrypts page 1: a wrong key, a plain SQLite file or
    // any other file fails here.
    try {
        RunAll(raw, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError& e) {
        throw DbError(QStringLiteral("密码错误或不是本程序的数据库文件（%1）").arg(e.description()), e.code());
    }
    return connection;
}

namespace {

void RequireNonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw DbError(QStringLiteral("数据库文件不存在：%1").arg(path));
    if (!info.isFile())
        throw DbError(QStringLiteral("不是数据库文件：%1").arg(path));
    if (info.size() == 0)
        throw DbError(QStringLiteral("数据库文件是空的：%1").arg(path));
}

} // namespace

std::shared_ptr<DbConnection> DbConnection::open(const QString& path, const QString& key)
{
    RequireNonEmptyFile(path);
    // No SQLITE_OPEN_CREATE: a file that vanished meanwhile is not made anew.
    auto connection = openHandle(path, QFile::encodeName(path), key, SQLITE_OPEN_READWRITE);
    CommitDurably(connection->db_);
    connection->head_ = connection->fileHead();
    return connection;
}

std::shared_ptr<DbConnection> DbConnection::openUnchanged(const QString& path, const QString& key)
{
    RequireNonEmptyFile(path);
    // "immutable" tells the engine that nobody changes the file: it takes no
    // lock and never looks for a journal (which a read-only open would have
    // to roll back into the file). The name is percent-encoded but for
    // letters, digits, "/" and "-._~", so no character of it reads as a URI
    // option.
    const QByteArray name = QByteArrayLiteral("file:")
        + QFile::encodeName(QFileInfo(path).absoluteFilePath()).toPercentEncoding("/")
        + QByteArrayLiteral("?immutable=1");
    return openHandle(path, name, key, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

std::shared_ptr<DbConnection> DbConnection::openCopyTarget(const QString& path, const QString& key)
{
    // In the exclusive locking mode the engine takes its lock at the first
    // read and gives it up only at the close: unlocking, it would give up
    // every lock this process holds on the file, also the caller's.
    return openHandle(path, QFile::encodeName(path), key, SQLITE_OPEN_READWRITE,
                      {QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), QStringLiteral("PRAGMA journal_mode = MEMORY"),
                       QStringLiteral("PRAGMA synchronous = FULL")});
}

std::shared_ptr<DbConnection> DbConnection::create(const QString& path, const QString& key)
{
    // The file is made here, readable and writable by its owner only, before
    // the engine opens it (the engine would make it readable by everyone);
    // its journals take the same mode from it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            throw DbError(QStringLiteral("文件已存在：%1").arg(path));
        throw DbError(QStringLiteral("无法创建数据库文件 %1：%2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    ::close(fd);
    try {
        auto connection = openHandle(path, QFile::encodeName(path), key, SQLITE_OPEN_READWRITE);
        // Write the (encrypted) first page at once, so the new file is never empty.
        connection->execute(QStringLiteral("PRAGMA user_version = 1"));
        CommitDurably(connection->db_);
        connection->head_ = connection->fileHead();
        return connection;
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

std::shared_ptr<DbConnection> DbConnection::openInMemory()
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::shared_ptr<DbConnection> connection(new DbConnection(raw, QStringLiteral(":memory:")));
    if (rc != SQLITE_OK)
        ThrowSqliteError(raw, QStringLiteral("无法建立内存数据库"));
    return connection;
}

DbConnection::~DbConnection() { close(); }

void DbConnection::SetTestKeyIterations(int iterations) { g_testKeyIterations.store(std::max(0, iterations)); }

int DbConnection::TestKeyIterations() { return g_testKeyIterations.load(); }

void DbConnection::close()
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

sqlite3_file* DbConnection::engineFile() const
{
    sqlite3_file* file = nullptr;
    if (!db_ || sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return nullptr;
    return file;
}

QByteArray DbConnection::fileHead() const
{
    sqlite3_file* file = engineFile();
    QByteArray head(16, '\0');
    if (!file || file->pMethods->xRead(file, head.data(), int(head.size()), 0) != SQLITE_OK)
        return {};
    return head;
}

void DbConnection::requireSameFile() const
{
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved
        || (!head_.isEmpty() && fileHead() != head_))
        throw DbError(FileGoneMessage());
}

void DbConnection::execute(const QString& sql, const QVariantList& params)
{
    ++generation_;
    SqlStatement statement(db_, sql);
    if (!head_.isEmpty() && statement.writes())
        requireSameFile();
    statement.bind(params);
    while (statement.step()) {
    }
}

QList<QVariantList> DbConnection::query(const QString& sql, const QVariantList& params, QStringList* columnNames)
{
    ++generation_;
    SqlStatement statement(db_, sql);
    statement.bind(params);
    const int count = statement.columnCount();
    if (columnNames) {
        columnNames->clear();
        for (int i = 0; i < count; ++i)
            columnNames->append(statement.columnName(i));
    }
    QList<QVariantList> rows;
    while (statement.step()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(statement.value(i));
        rows.append(row);
    }
    return rows;
}

qint64 DbConnection::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

bool DbConnection::takeFileAlone()
{
    if (!db_)
        throw DbError(QStringLiteral("数据库连接未打开"));
    execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    ++generation_;
    sqlite3_busy_timeout(db_, 0);
    const int rc = sqlite3_exec(db_, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (rc == SQLITE_BUSY)
        return false;
    if (rc != SQLITE_OK)
        ThrowSqliteError(db_);
    return true;
}

bool DbConnection::copyFileAtOnce(QIODevice& out)
{
    if (!db_)
        throw DbError(QStringLiteral("数据库连接未打开"));
    // The log's rows go into the file and the log is emptied, when no other
    // connection reads in the log or writes now: nobody is waited for.
    sqlite3_busy_timeout(db_, 0);
    int busy = 1;
    try {
        busy = query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).value(0).value(0).toInt();
    } catch (const DbError& e) {
        if (!e.lockedElsewhere()) {
            sqlite3_busy_timeout(db_, kBusyMilliseconds);
            throw;
        }
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (busy != 0)
        return false;

    execute(QStringLiteral("BEGIN"));
    struct ReadEnds {
        DbConnection& db;
        ~ReadEnds()
        {
            try {
                db.execute(QStringLiteral("COMMIT"));
            } catch (...) {
                // A read has nothing to lose.
            }
        }
    } readEnds{*this};
    query(QStringLiteral("SELECT count(*) FROM sqlite_master")); // the read's moment
    // Begun on an empty log, the read keeps every checkpoint out of the file
    // until it ends: the file alone is its moment's rows. A log written to
    // since the checkpoint is read from, and the copy left to the backup.
    if (QFileInfo(path_ + QStringLiteral("-wal")).size() != 0)
        return false;
    sqlite3_file* file = engineFile();
    sqlite3_int64 size = 0;
    if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw DbError(QStringLiteral("无法读取数据库文件 %1").arg(path_));
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size;) {
        const int n = int(std::min<sqlite3_int64>(buffer.size(), size - at));
        if (file->pMethods->xRead(file, buffer.data(), n, at) != SQLITE_OK)
            throw DbError(QStringLiteral("无法读取数据库文件 %1").arg(path_));
        if (out.write(buffer.constData(), n) != n)
            throw DbError(out.errorString());
        at += n;
    }
    return true;
}

void DbConnection::backUpInto(DbConnection& target) const
{
    if (!db_ || !target.db_)
        throw DbError(QStringLiteral("数据库连接未打开"));
    sqlite3_backup* backup = sqlite3_backup_init(target.db_, "main", db_, "main");
    if (!backup)
        ThrowSqliteError(target.db_, QStringLiteral("无法备份数据库文件 %1").arg(path_));
    // All pages in one step: one read transaction, one moment. The engine
    // waits for a lock as a statement of this connection waits.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Ends the copy's write transaction: committed when every page was
    // copied, rolled back otherwise; the error is kept on the target.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped == SQLITE_DONE && finished == SQLITE_OK)
        return;
    const int code = stepped == SQLITE_DONE ? finished : stepped;
    throw DbError(QStringLiteral("无法备份数据库文件 %1: %2").arg(path_, QString::fromUtf8(sqlite3_errstr(code))),
                  code & 0xff);
}

namespace {
// Connections may be opened (and upgraded) on a worker thread.
std::atomic<int> g_savepointCounter{0};
}

DbTransaction::DbTransaction(DbConnection& db, WriteLock writeLock)
    : db_(db), outermost_(db.isOpen() && sqlite3_get_autocommit(db.handle()) != 0),
      name_(QStringLiteral("bp_tx_%1").arg(++g_savepointCounter))
{
    if (!outermost_)
        db_.execute(QStringLiteral("SAVEPOINT ") + name_);
    // A file opened for reading only has no write lock to take.
    else if (writeLock == WriteLock::AtFirstWrite || sqlite3_db_readonly(db_.handle(), "main") == 1)
        db_.execute(QStringLiteral("BEGIN"));
    else
        db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

DbTransaction::~DbTransaction()
{
    if (done_ || !db_.isOpen())
        return;
    try {
        if (outermost_) {
            db_.execute(QStringLiteral("ROLLBACK"));
        } else {
            db_.execute(QStringLiteral("ROLLBACK TO ") + name_);
            db_.execute(QStringLiteral("RELEASE ") + name_);
        }
    } catch (...) {
        // Nothing sensible is left to do in a destructor.
    }
}

void DbTransaction::commit()
{
    if (done_)
        return;
    db_.execute(outermost_ ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + name_);
    done_ = true;
}

QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + quoted + QLatin1Char(']');
}

void DbConnection::insertRow(const QString& table, const QStringList& columns, const QVariantList& values)
{
    QStringList names;
    QStringList markers;
    for (const QString& column : columns) {
        names << QuoteIdentifier(column);
        markers << QStringLiteral("?");
    }
    execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdentifier(table), names.join(QLatin1Char(',')), markers.join(QLatin1Char(','))),
            values);
}
