#pragma once
// The one connection to the encrypted database file (SQLCipher).
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <stdexcept>

struct sqlite3;

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString description() const { return QString::fromUtf8(what()); }
};

class DbConnection {
public:
    // Opens an existing file with the key; throws DbError when the file is
    // missing, is not an SQLCipher database, or the key is wrong.
    static std::shared_ptr<DbConnection> open(const QString& path, const QString& key);
    // Creates a new, empty encrypted file (the database tool and tests only).
    static std::shared_ptr<DbConnection> create(const QString& path, const QString& key);
    ~DbConnection();

    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    QString path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // Runs one statement with bound parameters; throws DbError.
    void execute(const QString& sql, const QVariantList& params = {});
    // Runs a query and returns all rows (each a list of column values).
    QList<QVariantList> query(const QString& sql, const QVariantList& params = {},
                              QStringList* columnNames = nullptr);
    qint64 lastInsertRowId() const;

    sqlite3* handle() const { return db_; }

private:
    DbConnection(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}
    sqlite3* db_ = nullptr;
    QString path_;
};

// Runs a multi-step write as one transaction: commits in commit(), rolls back
// when destroyed without a commit.
class DbTransaction {
public:
    explicit DbTransaction(DbConnection& db);
    ~DbTransaction();
    void commit();

private:
    DbConnection& db_;
    bool done_ = false;
};
