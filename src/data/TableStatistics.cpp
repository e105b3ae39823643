#include "data/TableStatistics.h"

#include "data/DbConnection.h"
#include "data/SqlStatement.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The collations the engine brings along; an index under any other one is
// left to the engine.
enum class Collation { Binary, NoCase, RTrim };

struct IndexColumn {
    QString name;
    Collation collation = Collation::Binary;
    bool descending = false;
};

struct CountedIndex {
    QString name;
    QList<IndexColumn> columns;
};

// A name the file holds (an index's, a column's) as an SQL identifier.
QString FileIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::optional<Collation> KnownCollation(const QString& name)
{
    if (name.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0)
        return Collation::Binary;
    if (name.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0)
        return Collation::NoCase;
    if (name.compare(QLatin1String("RTRIM"), Qt::CaseInsensitive) == 0)
        return Collation::RTrim;
    return std::nullopt;
}

// The table's indexes with their key columns; nothing when one of them is
// of a kind counted by the engine alone.
std::optional<QList<CountedIndex>> CountableIndexes(DbConnection& db, const QString& table)
{
    QList<CountedIndex> indexes;
    // seq, name, unique, origin, partial
    for (const QVariantList& index : db.query(QStringLiteral("PRAGMA index_list(%1)").arg(QuoteIdentifier(table)))) {
        if (index.value(4).toInt() != 0)
            return std::nullopt;
        CountedIndex counted{index.value(1).toString(), {}};
        // seqno, cid, name, desc, coll, key
        for (const QVariantList& column :
             db.query(QStringLiteral("PRAGMA index_xinfo(%1)").arg(FileIdentifier(counted.name)))) {
            if (column.value(5).toInt() == 0)
                continue; // the rowid that follows the key
            const std::optional<Collation> collation = KnownCollation(column.value(4).toString());
            if (column.value(1).toInt() < 0 || !collation)
                return std::nullopt;
            counted.columns << IndexColumn{column.value(2).toString(), *collation, column.value(3).toInt() != 0};
        }
        if (counted.columns.isEmpty())
            return std::nullopt;
        indexes << counted;
    }
    return indexes;
}

// Two bytes equal as NOCASE compares them: only the ASCII letters fold.
bool SameLetter(unsigned char a, unsigned char b)
{
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); };
    return fold(a) == fold(b);
}

int WithoutTrailingSpaces(const char* text, int size)
{
    while (size > 0 && text[size - 1] == ' ')
        --size;
    return size;
}

// One column's value in the row before, compared as the engine compares two
// entries of an index: a Null equals a Null; numbers compare by value, an
// integer with a real as two reals; a number never equals a text or a blob;
// texts under the column's collation, blobs byte for byte.
class KeptValue {
public:
    void keep(sqlite3_stmt* row, int column)
    {
        type_ = sqlite3_column_type(row, column);
        if (type_ == SQLITE_INTEGER) {
            integer_ = sqlite3_column_int64(row, column);
        } else if (type_ == SQLITE_FLOAT) {
            real_ = sqlite3_column_double(row, column);
        } else if (type_ != SQLITE_NULL) {
            const char* data = Bytes(row, column, type_);
            bytes_.assign(data, size_t(sqlite3_column_bytes(row, column)));
        }
    }

    bool same(sqlite3_stmt* row, int column, Collation collation) const
    {
        const int type = sqlite3_column_type(row, column);
        if (type == SQLITE_NULL || type_ == SQLITE_NULL)
            return type == type_;
        const bool number = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
        const bool keptNumber = type_ == SQLITE_INTEGER || type_ == SQLITE_FLOAT;
        if (number || keptNumber) {
            if (!number || !keptNumber)
                return false;
            if (type == SQLITE_INTEGER && type_ == SQLITE_INTEGER)
                return sqlite3_column_int64(row, column) == integer_;
            return sqlite3_column_double(row, column) == (type_ == SQLITE_INTEGER ? double(integer_) : real_);
        }
        if (type != type_)
            return false;
        const char* data = Bytes(row, column, type);
        int size = sqlite3_column_bytes(row, column);
        int keptSize = int(bytes_.size());
        if (type == SQLITE_TEXT && collation == Collation::RTrim) {
            size = WithoutTrailingSpaces(data, size);
            keptSize = WithoutTrailingSpaces(bytes_.data(), keptSize);
        }
        if (size != keptSize)
            return false;
        if (type == SQLITE_TEXT && collation == Collation::NoCase) {
            for (int i = 0; i < size; ++i) {
                if (!SameLetter(static_cast<unsigned char>(data[i]), static_cast<unsigned char>(bytes_[size_t(i)])))
                    return false;
            }
            return true;
        }
        return size == 0 || std::memcmp(data, bytes_.data(), size_t(size)) == 0;
    }

private:
    static const char* Bytes(sqlite3_stmt* row, int column, int type)
    {
        return type == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(row, column))
                                   : static_cast<const char*>(sqlite3_column_blob(row, column));
    }

    int type_ = SQLITE_NULL;
    sqlite3_int64 integer_ = 0;
    double real_ = 0;
    std::string bytes_;
};

QString CollationName(Collation collation)
{
    switch (collation) {
    case Collation::NoCase:
        return QStringLiteral("NOCASE");
    case Collation::RTrim:
        return QStringLiteral("RTRIM");
    case Collation::Binary:
        break;
    }
    return QStringLiteral("BINARY");
}

// The figures of one index of a table of `rows` rows, from one pass over it
// in its own order: the engine tells the distinct values of all its columns
// apart (as the index does), and of those the distinct values of each
// leading run of columns are told apart here. Empty for an empty table.
QString IndexFigures(DbConnection& db, const QString& table, const CountedIndex& index, qint64 rows)
{
    if (rows == 0)
        return {};
    QStringList columns;
    QStringList order;
    for (int i = 0; i < index.columns.size(); ++i) {
        const IndexColumn& column = index.columns[i];
        columns << FileIdentifier(column.name) + QStringLiteral(" COLLATE ") + CollationName(column.collation);
        order << QString::number(i + 1) + (column.descending ? QStringLiteral(" DESC") : QString());
    }
    const QString distinct = QStringLiteral("SELECT DISTINCT %1 FROM %2 INDEXED BY %3 ORDER BY %4")
                                 .arg(columns.join(QLatin1Char(',')), QuoteIdentifier(table), FileIdentifier(index.name),
                                      order.join(QLatin1Char(',')));
    const int width = int(index.columns.size());
    std::vector<qint64> values(static_cast<size_t>(width), 0);
    if (width == 1) {
        values[0] = db.query(QStringLiteral("SELECT count(*) FROM (%1)").arg(distinct)).value(0).value(0).toLongLong();
    } else {
        SqlStatement pass(db.handle(), distinct);
        sqlite3_stmt* row = pass.handle();
        std::vector<KeptValue> previous(static_cast<size_t>(width - 1));
        bool first = true;
        while (pass.step()) {
            int changed = 0;
            if (!first) {
                while (changed < width - 1
                       && previous[size_t(changed)].same(row, changed, index.columns[changed].collation))
                    ++changed;
            }
            for (int i = changed; i < width - 1; ++i) {
                ++values[size_t(i)];
                previous[size_t(i)].keep(row, i);
            }
            ++values[size_t(width - 1)];
            first = false;
        }
    }
    QString figures = QString::number(rows);
    for (const qint64 count : values)
        figures += QLatin1Char(' ') + QString::number((rows + count - 1) / std::max<qint64>(count, 1));
    return figures;
}

} // namespace

std::optional<TableStatistics> CountTableStatistics(DbConnection& db, const QString& table, qint64 rows)
{
    // Texts are compared as the file keeps them.
    if (db.query(QStringLiteral("PRAGMA encoding")).value(0).value(0).toString() != QLatin1String("UTF-8"))
        return std::nullopt;
    const auto stored = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                                 {table});
    if (stored.isEmpty())
        throw DbError(QStringLiteral("no such table: %1").arg(table));
    const std::optional<QList<CountedIndex>> indexes = CountableIndexes(db, table);
    if (!indexes)
        return std::nullopt;

    TableStatistics statistics{stored.value(0).value(0).toString(), {}};
    for (const CountedIndex& index : *indexes) {
        const QString figures = IndexFigures(db, table, index, rows);
        if (!figures.isEmpty())
            statistics.rows << TableStatistics::Row{index.name, figures};
    }
    if (indexes->isEmpty() && rows > 0)
        statistics.rows << TableStatistics::Row{QString(), QString::number(rows)};
    return statistics;
}
