#pragma once
// The planner statistics of one table, as the engine's ANALYZE writes them
// into sqlite_stat1, counted with plain reads: one ordered pass over each
// index, so that they can be counted in a read transaction (with the
// write-ahead log no writer waits for a reader) and written in a short one.
//
// Per index, the table's rows, then for each leading run of its columns
// the rows that share one value of them on average, rounded up: "rows
// (rows+d1-1)/d1 (rows+d2-1)/d2 ..." with d1 the distinct values of the
// first column, d2 of the first two, and so on. Values are told apart as
// the index tells them apart (its columns' collations; one Null equal to
// another). An empty table has no row; a table without an index has one of
// its own, with no index name and only its rows.
#include <QList>
#include <QString>

#include <optional>

class DbConnection;

struct TableStatistics {
    struct Row {
        QString index; // null for the table's own row
        QString figures;
    };
    QString table; // the table's name as the file keeps it
    QList<Row> rows;
};

// The statistics of `table`, which holds `rows` rows, read in the caller's
// transaction (the one the rows were counted in). Nothing when an index of
// it holds what only the engine itself can count (an expression, a
// condition, a collation of its own) or when the file keeps its texts in
// another encoding than UTF-8. Throws DbError (an unknown table, a failed
// read).
std::optional<TableStatistics> CountTableStatistics(DbConnection& db, const QString& table, qint64 rows);
