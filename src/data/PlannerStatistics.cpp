#include "data/PlannerStatistics.h"

#include "data/DbConnection.h"
#include "data/Schema.h"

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

} // namespace

bool Refresh(DbConnection& db)
{
    bool whole = true;
    for (const QString& table : Tables()) {
        try {
            const std::optional<qint64> taken = TableRows(db, table);
            const qint64 wanted = taken ? std::max(Doubled(*taken), kLeastRows) : kLeastRows;
            // Counting is a pass over an index: only when the table may have
            // reached the rows that call for statistics.
            if (RowsAtMost(db, table) < wanted)
                continue;
            if (Number(db, QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table))) >= wanted)
                db.execute(QStringLiteral("ANALYZE %1").arg(QuoteIdentifier(table)));
        } catch (const DbError& error) {
            // Statistics only speed queries up; without them the engine's
            // defaults serve as before.
            if (error.tryLater())
                whole = false;
        }
    }
    return whole;
}

} // namespace PlannerStatistics
