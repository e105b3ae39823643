/*
 * Runs one query over a record kind's table and serves its rows. Run asks RunSql for a record set
 * that keeps each record's 序号 and, for kinds with amounts, 金额, then maps every grid column to its
 * record-set field and refuses the result when one is missing. The count, the total and the search
 * for a record to delete read only the kept values. The grid's cells come from readRowTexts
 * through that field map.
 */
#include "query/QueryResult.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "data/VbNumber.h"
#include "platform/services/MsgBox.h"

#include <cmath>
#include <limits>

namespace {

// These are positions in the kept list Run builds: the key comes first, and the amount second,
// only when the kind has amounts.
constexpr int kKeptKey = 0;
constexpr int kKeptAmount = 1;

} // namespace

std::optional<qint64> AmountCents(const QVariant& amount)
{
    if (!amount.isValid() || amount.isNull())
        return std::nullopt;
    double value = 0;
    if (amount.typeId() == QMetaType::QString) {
        const auto number = ParseNumber(amount.toString());
        if (!number)
            return std::nullopt;
        value = *number;
    } else {
        bool ok = false;
        value = amount.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Whole cents, with halves going to even: 0.125 gives 12.5 and then 12, while 0.375 gives 38.
    // The bound stays below the 64-bit limit of about 9.22e18, so the cast below cannot overflow.
    const double cents = RoundHalfEven(value * 100.0);
    if (!std::isfinite(cents) || std::fabs(cents) >= 9.2e18)
        return std::nullopt;
    return qint64(cents);
}

QString CentsText(qint64 cents)
{
    const bool negative = cents < 0;
    // The magnitude is taken unsigned, so the lowest qint64 has one too. For example, -5 gives
    // "-0.05" and 123456 gives "1234.56".
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

std::shared_ptr<QueryResult> QueryResult::Run(const RecordKind& kind, const QueryFilter& filter)
{
    QStringList keep{kKeyColumn};
    if (kind.hasAmount)
        keep << kAmountColumn;
    // Only the table name from the kind table goes into the text; every value is bound.
    const QString sql = QStringLiteral("select * from %1 %2").arg(kind.table, filter.where);
    std::unique_ptr<Recordset> records = RunSql(sql, filter.params, keep);
    if (!records)
        return nullptr;
    // Grid column i is read from record-set field fieldOfColumn[i], whatever order the table's own
    // fields come in.
    QList<int> fieldOfColumn;
    for (const QString& column : kind.columns) {
        const int field = int(records->fieldNames().indexOf(column));
        if (field < 0) {
            ShowQueryError(QStringLiteral("表 %1 中没有列“%2”").arg(kind.table, column));
            return nullptr;
        }
        fieldOfColumn << field;
    }
    return std::shared_ptr<QueryResult>(new QueryResult(kind, std::move(records), fieldOfColumn));
}

QueryResult::QueryResult(const RecordKind& kind, std::unique_ptr<Recordset> records, QList<int> fieldOfColumn)
    : kind_(kind), records_(std::move(records)), fieldOfColumn_(std::move(fieldOfColumn))
{
}

QueryResult::~QueryResult() = default;

qint64 QueryResult::count() const { return records_->recordCount(); }

int QueryResult::rowCount() const { return records_->recordCount(); }

qint64 QueryResult::totalCents() const
{
    if (!kind_.hasAmount)
        return 0;
    qint64 total = 0;
    const int n = records_->recordCount();
    for (int p = 0; p < n; ++p) {
        const auto cents = AmountCents(records_->keptValue(p, kKeptAmount));
        // An amount that is no number adds nothing. A sum that overflows is set to the 64-bit
        // bound on the side of the amount that overflowed it.
        if (cents && __builtin_add_overflow(total, *cents, &total))
            total = *cents < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    }
    return total;
}

bool QueryResult::deleteRecord(qint64 key)
{
    const int n = records_->recordCount();
    for (int p = 0; p < n; ++p) {
        // The search reads the kept 序号 values, so no statement runs per record. The first match is
        // made current and deleted.
        const QVariant number = records_->keptValue(p, kKeptKey);
        if (number.isNull() || number.toLongLong() != key)
            continue;
        records_->setAbsolutePosition(p);
        records_->deleteCurrent();
        return true;
    }
    return false;
}

QList<QStringList> QueryResult::rowTexts(int first, int count)
{
    try {
        return records_->readRowTexts(first, count, fieldOfColumn_);
    } catch (const DbError&) {
        return {}; // shown as empty cells
    }
}
