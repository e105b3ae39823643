/*
 * Turns the query window's inputs into a where clause with ? placeholders and a matching list of
 * values, in the order the conditions are added. The first refusal found is kept as the error.
 * DateKey writes the year, then a two-digit month and day, so date keys compare as text in date
 * order.
 */
#include "query/QueryFilter.h"

#include "data/Capitals.h"
#include "data/VbNumber.h"

#include <QStringList>

QString DateKey(const QDate& date)
{
    return QString::number(date.year()) + PadTwoDigits(QString::number(date.month()))
        + PadTwoDigits(QString::number(date.day()));
}

QueryFilter BuildQueryFilter(const QueryInputs& in, const RecordKind& kind, DateSearch dates)
{
    QueryFilter filter;
    QStringList conditions;
    // Only the first reason is kept; later refusals are dropped, though the conditions after it
    // are still gathered.
    const auto refuse = [&](const QString& reason) {
        if (filter.error.isEmpty())
            filter.error = reason;
    };
    // Each condition is "<column> <comparison>", the column perhaps behind a
    // unary plus; a column the kind lacks refuses the filter.
    const auto hasColumn = [&](const char* condition) {
        // The column is the text before the first space: "+日期 >= ?" gives "+日期", and the plus is
        // then dropped to leave 日期.
        QString column = QString::fromUtf8(condition).section(QLatin1Char(' '), 0, 0);
        if (column.startsWith(QLatin1Char('+')))
            column.remove(0, 1);
        if (kind.columns.contains(column))
            return true;
        refuse(QStringLiteral("%1记录没有%2一项").arg(kind.name, column));
        return false;
    };
    const auto add = [&](const char* condition, const QVariant& value) {
        if (!hasColumn(condition))
            return;
        conditions << QString::fromUtf8(condition);
        filter.params << value;
    };
    // The parsed number, not the typed text, is bound, so the amount compares as a number.
    const auto addAmount = [&](const char* condition, const QString& text) {
        if (!hasColumn(condition))
            return;
        const auto amount = ParseNumber(text);
        if (!amount) {
            refuse(QStringLiteral("金额不是数字：") + text);
            return;
        }
        add(condition, *amount);
    };

    if (in.bank)
        add("开户银行 = ? COLLATE NOCASE", in.bankText);
    if (in.date) {
        // A unary plus keeps the engine from the index, and changes nothing else.
        const bool byIndex = dates == DateSearch::Index;
        add(byIndex ? "日期 >= ?" : "+日期 >= ?", DateKey(in.firstDate));
        add(byIndex ? "日期 <= ?" : "+日期 <= ?", DateKey(in.lastDate));
    }
    // An empty bound is left out, giving a one-sided range: a lowest amount alone yields only "金额
    // >= ?".
    if (in.money && !in.lowestAmount.isEmpty())
        addAmount("金额 >= ?", in.lowestAmount);
    if (in.money && !in.highestAmount.isEmpty())
        addAmount("金额 <= ?", in.highestAmount);
    if (in.byOperator)
        add("操作员 = ? COLLATE NOCASE", in.operatorText);
    if (in.code && !in.lowestCode.isEmpty())
        add("号码 >= ?", in.lowestCode);
    if (in.code && !in.highestCode.isEmpty())
        add("号码 <= ?", in.highestCode);

    // With no condition, where stays empty and no where clause is produced.
    if (!conditions.isEmpty())
        filter.where = QStringLiteral("where ") + conditions.join(QStringLiteral(" and "));
    return filter;
}
