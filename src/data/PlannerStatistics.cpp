#include "data/PlannerStatistics.h"

#include "data/DbConnection.h"
#include "data/Schema.h"

#include <algorithm>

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

// More rows than the table holds, at the price of two index lookups: rows
// are numbered in order, and deleted ones leave gaps.
qint64 RowsAtMost(DbConnection& db, const QString& table)
{
    const QString name = QuoteIdentifier(table);
    const qint64 last = Number(db, QStringLiteral("SELECT max(rowid) FROM %1").arg(name));
    if (last == 0)
        return 0;
    return last - Number(db, QStringLiteral("SELECT min(rowid) FROM %1").arg(name)) + 1;
}

} // namespace

void Refresh(DbConnection& db)
{
    for (const QString& table : Tables()) {
        try {
            const std::optional<qint64> taken = TableRows(db, table);
            const qint64 wanted = taken ? std::max(2 * *taken, kLeastRows) : kLeastRows;
            // Counting is a pass over an index: only when the table may have
            // reached the rows that call for statistics.
            if (RowsAtMost(db, table) < wanted)
                continue;
            if (Number(db, QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table))) >= wanted)
                db.execute(QStringLiteral("ANALYZE %1").arg(QuoteIdentifier(table)));
        } catch (const DbError&) {
            // Statistics only speed queries up; without them the engine's
            // defaults serve as before.
        }
    }
}

} // namespace PlannerStatistics
