/*
 * Wraps one SQLite prepared statement. The constructor prepares the text and refuses anything but
 * a single statement, bind() fills the '?' markers, and step() advances one row at a time. The
 * column readers then turn the current row into QVariant, qint64 or display text. Every engine
 * failure goes through ThrowSqliteError, which turns the connection's last error into a DbError.
 * The readers only mean something after step() has returned true.
 */
#include "data/SqlStatement.h"

#include "data/DbConnection.h"
#include "data/VbNumber.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>

void ThrowSqliteError(sqlite3* db, const QString& context)
{
    QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("数据库连接未打开");
    // The engine's own text for a file removed or replaced under the open
    // connection ("attempt to write a readonly database") says nothing useful.
    if (db && sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED)
        message = FileGoneMessage();
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    // Masking with 0xff keeps the primary result code whether or not the connection reports
    // extended codes; with no connection the code is 0.
    throw DbError(message, db ? sqlite3_errcode(db) & 0xff : 0);
}

QString FileGoneMessage() { return QStringLiteral("数据库文件已被删除或替换，不能写入"); }

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : db_(db)
{
    if (!db_)
        throw DbError(QStringLiteral("数据库连接未打开"));
    // The UTF-8 bytes must outlive the loop below, because tail points into them.
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // Passing the byte length makes the engine stop at the end of this buffer; tail is set to the
    // first byte after the first statement.
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, &tail) != SQLITE_OK)
        ThrowSqliteError(db_);
    // A text of only blanks or comments prepares without error but yields no statement.
    if (!stmt_)
        throw DbError(QStringLiteral("SQL 语句为空"));
    // Whatever follows the statement may only be blanks, semicolons and comments.
    const char* end = text.constData() + text.size();
    // Each remaining piece is prepared in turn, and both a real statement (extra set) and text the
    // engine rejects fail. For "select 1; select 2" the second prepare yields a statement, so the
    // whole text is refused. For "select 1; -- note" it yields none, and next reaches the end.
    while (tail && tail < end) {
        sqlite3_stmt* extra = nullptr;
        const char* next = nullptr;
        const int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &extra, &next);
        if (extra)
            sqlite3_finalize(extra);
        // stmt_ is finalized and cleared here because the destructor never runs for a constructor
        // that throws.
        if (rc != SQLITE_OK || extra) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw DbError(QStringLiteral("一次只能执行一条 SQL 语句"));
        }
        // When the engine consumed nothing, stopping avoids looping forever on the same tail.
        if (next == tail)
            break;
        tail = next;
    }
}

SqlStatement::~SqlStatement()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
}

void SqlStatement::bind(const QVariantList& params)
{
    const int expected = sqlite3_bind_parameter_count(stmt_);
    // A count mismatch is refused before any value is bound.
    if (expected != params.size())
        throw DbError(QStringLiteral("参数个数不符：语句需要 %1 个，给出 %2 个").arg(expected).arg(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        // The engine numbers parameters from 1, so params[0] binds to index 1.
        const int index = i + 1;
        int rc = SQLITE_OK;
        // Both an invalid QVariant and a typed null bind as SQL NULL.
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt_, index);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                // All signed and short integer types, and bool as 0 or 1, go in as 64-bit
                // integers.
                rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
                break;
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt_, index, qint64(v.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, index, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes the engine copy the bytes at once, which is needed
                // because the local QByteArray is freed when this case ends.
                rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Every other type, QString included, is bound as its toString() text in UTF-8.
                const QByteArray bytes = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            ThrowSqliteError(db_);
    }
}

bool SqlStatement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    ThrowSqliteError(db_);
}

bool SqlStatement::writes() const { return sqlite3_stmt_readonly(stmt_) == 0; }

int SqlStatement::columnCount() const { return sqlite3_column_count(stmt_); }

QString SqlStatement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

QString SqlStatement::originName(int i) const
{
    const char* name = sqlite3_column_origin_name(stmt_, i);
    return name ? QString::fromUtf8(name) : QString();
}

QVariant SqlStatement::value(int i) const
{
    // The storage type is read before the value, so each class comes back as its own QVariant
    // type; Null gives an invalid QVariant.
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT: {
        // The text pointer is fetched before the byte count, the order the engine needs for the
        // count to match the text returned.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, i)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, i)));
    }
    default:
        return QVariant();
    }
}

// The engine converts values of other types; a Null reads as 0.
qint64 SqlStatement::int64(int i) const { return sqlite3_column_int64(stmt_, i); }

QString SqlStatement::text(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        // Reals go through NumberText, so 48.3 shows as "48.3" and 9.0 as "9".
        return NumberText(sqlite3_column_double(stmt_, i));
    // Text and blob values alike are returned as their bytes decoded as UTF-8.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, i));
    }
    }
}
