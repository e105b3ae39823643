#pragma once
// The query planner's statistics of the printed-record tables: what ANALYZE
// keeps in sqlite_stat1 (the rows of a table; per index, the rows that share
// a value). They are taken after the program has opened its file, on a
// worker thread (BackgroundStatistics), for a table of some size that has
// none yet (a file made or upgraded by a version without them) or that has
// grown to twice the rows they were taken at. A small table is left to the
// engine's defaults and its file is not written for it.
//
// They are counted as ANALYZE counts them, but in a read transaction, and
// written in one short write: no writer, of this program or another, waits
// for the pass over a large table (TableStatistics).
#include <QString>
#include <QStringList>

#include <optional>

class DbConnection;

namespace PlannerStatistics {

// Tables of fewer rows get no statistics.
inline constexpr qint64 kLeastRows = 1000;

// The tables whose rows the query window searches.
QStringList Tables();

// Takes the statistics each of Tables() needs. A file that refuses the
// writing (read only, or busy for longer than a write waits) keeps what it
// has: the engine's defaults serve then, and a later refresh takes them.
void Refresh(DbConnection& db);

// Takes the statistics of `table` now when it holds `leastRows` rows or
// more: the rows ANALYZE would write for it replace its rows in
// sqlite_stat1, or, for a table with an index only the engine can count,
// it keeps what it has. Throws DbError (also when the caller's connection
// is inside a transaction).
void Take(DbConnection& db, const QString& table, qint64 leastRows = 0);

// The rows `table` held when its statistics were taken; nothing when it has
// none. Throws DbError.
std::optional<qint64> TableRows(DbConnection& db, const QString& table);

} // namespace PlannerStatistics
