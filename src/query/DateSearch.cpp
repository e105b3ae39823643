/*
 * Picks the date index or a table read for a query's date range, counting the range's rows only up
 * to one past an eighth of the planner's estimate for the table.
 */
#include "query/DateSearch.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"

DateSearch DateSearchFor(const QString& table, const QueryInputs& in)
{
    if (!in.date || in.bank || in.byOperator)
        return DateSearch::Index;
    try {
        const std::shared_ptr<DbConnection>& db = ModulePubvar::DbConnection;
        if (!db || !db->isOpen())
            return DateSearch::Index;
        const std::optional<qint64> rows = PlannerStatistics::TableRows(*db, table);
        if (!rows)
            return DateSearch::Index;
        const qint64 wide = *rows / kWideRangeShare;
        // LIMIT wide + 1 bounds the count: 80000 rows give wide 10000, so counting stops at 10001,
        // which already exceeds wide and picks Rows.
        const qint64 inRange =
            db->query(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE 日期 >= ? AND 日期 <= ? LIMIT ?)")
                          .arg(QuoteIdentifier(table)),
                      {DateKey(in.firstDate), DateKey(in.lastDate), wide + 1})
                .value(0)
                .value(0)
                .toLongLong();
        return inRange > wide ? DateSearch::Rows : DateSearch::Index;
    } catch (const DbError&) {
        return DateSearch::Index;
    }
}
