// The statistics the program counts for a table are the ones the engine's
// ANALYZE writes, string for string, whatever the table holds; a table with
// an index only the engine can count keeps what it has.
#include "data/DbConnection.h"
#include "data/PlannerStatistics.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows of sqlite_stat1 for `table`, one text per row, a Null shown as NULL.
QStringList KeptRows(DbConnection& db, const QString& table)
{
    QStringList rows;
    // quote turns the Null idx that the engine writes for a table without an index into the text
    // NULL. ORDER BY idx keeps both lists in the same order for comparison.
    for (const QVariantList& row :
         db.query(QStringLiteral("SELECT tbl, quote(idx), stat FROM sqlite_stat1 WHERE tbl = ? ORDER BY idx"), {table}))
        rows << row.value(0).toString() + QLatin1Char('|') + row.value(1).toString() + QLatin1Char('|') + row.value(2).toString();
    return rows;
}

// 600 numbers, 1 to 600, for the rows of a case.
const QString kNumbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) ");

// Each case builds one table in a fresh directory, plants a stale row, lets
// PlannerStatistics::Take count the table, then compares the result with the rows the engine's own
// ANALYZE writes afterwards. Cases marked as not counted must keep the planted rows untouched.
TEST(TableStatistics, CountedAsAnalyzeCountsThemStringForString)
{
    const struct {
        const char* name;
        const char* table;
        std::vector<QString> sql;
        bool counted; // false: the table keeps what it had
    } cases[] = {
        {"printed cheques: banks and operators in both letter cases, missing banks and dates",
         "checkinfo",
         {kNumbers + QStringLiteral(
              "INSERT INTO checkinfo (号码, 开户银行, 操作员, 日期) SELECT i % 97, "
              "CASE i % 5 WHEN 0 THEN 'Bank of China' WHEN 1 THEN 'BANK OF CHINA' WHEN 2 THEN '中国银行' "
              "WHEN 3 THEN NULL ELSE 'bank of china ' END, "
              "CASE i % 3 WHEN 0 THEN 'admin' WHEN 1 THEN 'ADMIN' ELSE 'li' END, "
              "CASE WHEN i % 11 = 0 THEN NULL ELSE '2024' || substr('000' || (i % 37 + 101), -4) END FROM n")},
         true},
        {"values of every kind under every collation, descending and unique indexes",
         "mixed",
         {QStringLiteral("CREATE TABLE mixed (a, b TEXT, c INTEGER NOT NULL, d TEXT COLLATE NOCASE, e)"),
          QStringLiteral("CREATE INDEX mixed_a ON mixed (a)"),
          QStringLiteral("CREATE INDEX mixed_d ON mixed (d)"),
          QStringLiteral("CREATE INDEX mixed_ad ON mixed (a COLLATE NOCASE DESC, d)"),
          QStringLiteral("CREATE INDEX mixed_be ON mixed (b COLLATE RTRIM, e)"),
          QStringLiteral("CREATE UNIQUE INDEX mixed_c ON mixed (c)"),
          QStringLiteral("CREATE UNIQUE INDEX mixed_dc ON mixed (d, c)"),
          kNumbers + QStringLiteral(
              "INSERT INTO mixed SELECT CASE i % 8 WHEN 0 THEN i / 8 % 4 WHEN 1 THEN i / 8 % 4 * 1.0 "
              "WHEN 2 THEN CAST(i / 8 % 4 AS TEXT) WHEN 3 THEN CAST(i / 8 % 4 AS BLOB) WHEN 4 THEN NULL WHEN 5 THEN 2.5 "
              "WHEN 6 THEN 'Ä' || (i % 2) ELSE 'a' || (i % 3) END, "
              "CASE i % 4 WHEN 0 THEN 'x' WHEN 1 THEN 'x ' WHEN 2 THEN 'X' ELSE 'x  ' END, i, "
              "CASE i % 6 WHEN 0 THEN 'é' WHEN 1 THEN 'É' WHEN 2 THEN 'e' WHEN 3 THEN 'E' WHEN 4 THEN NULL ELSE '' END, "
              "i % 13 FROM n")},
         true},
        {"a table without an index", "plain",
         {QStringLiteral("CREATE TABLE plain (x)"), kNumbers + QStringLiteral("INSERT INTO plain SELECT i % 3 FROM n")},
         true},
        {"an empty table", "vacant",
         {QStringLiteral("CREATE TABLE vacant (x)"), QStringLiteral("CREATE INDEX vacant_x ON vacant (x)")},
         true},
        {"an index on an expression", "sums",
         {QStringLiteral("CREATE TABLE sums (a, b)"), QStringLiteral("CREATE INDEX sums_ab ON sums (a + b)"),
          kNumbers + QStringLiteral("INSERT INTO sums SELECT i % 5, i % 7 FROM n")},
         false},
        {"an index of some rows", "some",
         {QStringLiteral("CREATE TABLE some (a, b)"), QStringLiteral("CREATE INDEX some_a ON some (a) WHERE b > 0"),
          kNumbers + QStringLiteral("INSERT INTO some SELECT i % 5, i % 2 FROM n")},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramDir home;
        DbConnection& db = home.db();
        for (const QString& sql : c.sql)
            db.execute(sql);
        const QString table = QString::fromLatin1(c.table);
        // Earlier statistics of the table, which the new ones replace.
        db.execute(QStringLiteral("ANALYZE sqlite_master"));
        // The row names an index called gone that the table does not have. A counted table must
        // lose it, so Take must replace all of the table's rows and not merely add to them.
        db.execute(QStringLiteral("INSERT INTO sqlite_stat1 VALUES (?, 'gone', '5 5')"), {table});
        const QStringList earlier = KeptRows(db, table);

        // Take runs before any ANALYZE of the table, so nothing in taken can come from the
        // engine's counting.
        PlannerStatistics::Take(db, table);
        const QStringList taken = KeptRows(db, table);
        // Indexes on an expression or on only some rows are left to the engine, and Take must
        // leave the planted rows exactly as they were.
        if (!c.counted) {
            EXPECT_EQ(taken, earlier);
            continue;
        }
        // QuoteIdentifier keeps the table name a single identifier in the ANALYZE text. ANALYZE
        // then rewrites the table's rows, giving the reference for taken.
        db.execute(QStringLiteral("ANALYZE %1").arg(QuoteIdentifier(table)));
        EXPECT_EQ(taken, KeptRows(db, table));
        // Only the empty table ends with no rows at all: its stale row is removed and nothing is
        // written. The table without an index still gets a row with a NULL idx.
        EXPECT_EQ(taken.isEmpty(), table == QStringLiteral("vacant")) << taken.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
