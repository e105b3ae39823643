#pragma once
// One prepared SQLite statement, finalized when it goes out of scope. Used
// inside the data layer only; callers go through DbConnection and Recordset.
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

class SqlStatement {
public:
    // Prepares exactly one statement; throws DbError for an empty text, for
    // more than one statement, on a closed connection and on any SQL error.
    SqlStatement(sqlite3* db, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Binds the values to the '?' markers in order; their number must match.
    void bind(const QVariantList& params);
    // Steps once: true when a row is ready, false when done; throws DbError.
    bool step();
    // True when the statement may change the database (transaction control
    // such as SAVEPOINT and RELEASE does not).
    bool writes() const;

    int columnCount() const;
    QString columnName(int i) const;
    // The table column a result column comes from (empty for an expression).
    QString originName(int i) const;
    QVariant value(int i) const;
    qint64 int64(int i) const;
    // The value as a record set shows it as text: Null empty, numbers the VB way.
    QString text(int i) const;
    // The engine's own statement, for reading long passes without a QVariant per value.
    sqlite3_stmt* handle() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Throws DbError with the connection's last error message.
[[noreturn]] void ThrowSqliteError(sqlite3* db, const QString& context = {});

// What a write into a database file that was removed or replaced under its
// connection is told.
QString FileGoneMessage();
