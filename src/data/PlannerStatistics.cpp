#include "data/PlannerStatistics.h"

#include "data/DbConnection.h"
#include "data/Schema.h"
#include "data/TableStatistics.h"

#include <algorithm>
#include <limits>

namespace PlannerStatistics {

QStringList Tables()
{
    QStringList tables;
    for (const IndexSchema& index : SchemaIndexes()) {
        if (!tables.contains(index.table))
            tables << index.table;
    }
    return tables;
}

std::optional<qint64> TableRows(DbConnection& db, const QString& table)
{
    const auto kept = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"));
    if (kept.value(0).value(0).toLongLong() == 0)
        return std::nullopt;
    // Each index's line starts with the table's rows.
    const auto rows = db.query(QStringLiteral("SELECT stat FROM sqlite_stat1 WHERE tbl = ? COLLATE NOCASE"), {table});
    if (rows.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 count = rows.value(0).value(0).toString().section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
    return ok ? std::optional<qint64>(count) : std::nullopt;
}

namespace {

qint64 Number(DbConnection& db, const QString& sql)
{
    return db.query(sql).value(0).value(0).toLongLong();
}

// The figures come from the file (a restored one may hold any): sums and
// differences stop at the ends of the range instead of wrapping round.
constexpr qint64 kMost = std::numeric_limits<qint64>::max();
constexpr qint64 kLeast = std::numeric_limits<qint64>::min();

qint64 Doubled(qint64 n)
{
    if (n > kMost / 2)
        return kMost;
    if (n < kLeast / 2)
        return kLeast;
    return 2 * n;
}

// The whole numbers from `low` to `high`, both counted (high >= low).
qint64 Span(qint64 low, qint64 high)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(high, low, &difference) || difference == kMost)
        return kMost;
    return difference + 1;
}

// More rows than the table holds, at the price of two index lookups: rows
// are numbered in order, and deleted ones leave gaps.
qint64 RowsAtMost(DbConnection& db, const QString& table)
{
    const QString name = QuoteIdentifier(table);
    const qint64 last = Number(db, QStringLiteral("SELECT max(rowid) FROM %1").arg(name));
    if (last == 0)
        return 0;
    return Span(Number(db, QStringLiteral("SELECT min(rowid) FROM %1").arg(name)), last);
}

// A moment of the file to count in: with the write-ahead log, writers
// carry on meanwhile.
class ReadTransaction {
public:
    explicit ReadTransaction(DbConnection& db) : db_(db) { db_.execute(QStringLiteral("BEGIN")); }
    ~ReadTransaction()
    {
        try {
            db_.execute(QStringLiteral("COMMIT"));
        } catch (...) {
            // It wrote nothing; the next statement begins anew.
        }
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    DbConnection& db_;
};

// Puts the counted rows in place of the table's in one short write. This
// connection plans with them at once; every other one, of this program or
// another, reads them at its next statement: the engine reloads a file's
// statistics with its schema, and the schema's version tells it to.
void Write(DbConnection& db, const TableStatistics& statistics)
{
    DbTransaction transaction(db);
    // The engine makes its table of statistics when an ANALYZE first needs
    // it; one of its own tables has none to take.
    const QString reload = QStringLiteral("ANALYZE sqlite_master");
    if (Number(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")) == 0)
        db.execute(reload);
    db.execute(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = ? COLLATE NOCASE"), {statistics.table});
    if (!statistics.rows.isEmpty()) {
        QStringList values;
        QVariantList params;
        for (const TableStatistics::Row& row : statistics.rows) {
            values << QStringLiteral("(?, ?, ?)");
            params << statistics.table << (row.index.isNull() ? QVariant() : QVariant(row.index)) << row.figures;
        }
        db.execute(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ") + values.join(QLatin1Char(',')),
                   params);
    }
    db.execute(reload);
    const quint32 version = quint32(Number(db, QStringLiteral("PRAGMA schema_version")));
    db.execute(QStringLiteral("PRAGMA schema_version = %1").arg(qint32(version + 1)));
    transaction.commit();
}

} // namespace

void Refresh(DbConnection& db)
{
    for (const QString& table : Tables()) {
        try {
            const std::optional<qint64> taken = TableRows(db, table);
            const qint64 wanted = taken ? std::max(Doubled(*taken), kLeastRows) : kLeastRows;
            // Counting is a pass over an index: only when the table may have
            // reached the rows that call for statistics.
            if (RowsAtMost(db, table) < wanted)
                continue;
            Take(db, table, wanted);
        } catch (const DbError&) {
            // Statistics only speed queries up; without them the engine's
            // defaults serve as before.
        }
    }
}

void Take(DbConnection& db, const QString& table, qint64 leastRows)
{
    std::optional<TableStatistics> counted;
    {
        ReadTransaction reading(db);
        const qint64 rows = Number(db, QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table)));
        if (rows < leastRows)
            return;
        counted = CountTableStatistics(db, table, rows);
    }
    if (counted)
        Write(db, *counted);
}

} // namespace PlannerStatistics
