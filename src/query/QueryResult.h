#pragma once
// The records one query found, for one record kind: an updatable record set
// over the kind's table whose opening pass kept each record's 序号 and 金额,
// so the count, the amount total and the search for a record need no
// statement per record. It is also the grid's row source: the cells of a
// block of rows are read with one statement when the grid asks.
#include "platform/forms/FlexGridRowSource.h"
#include "query/QueryFilter.h"
#include "query/RecordKind.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class Recordset;

class QueryResult : public FlexGridRowSource {
public:
    // Runs "select * from <table> <where>" through RunSql. nullptr when the
    // statement is refused (RunSql has shown "查询错误：" and the reason) or the
    // table lacks a column of the kind (shown the same way).
    static std::shared_ptr<QueryResult> Run(const RecordKind& kind, const QueryFilter& filter);
    ~QueryResult() override;

    const RecordKind& kind() const { return kind_; }
    qint64 count() const;
    // The sum of the 金额 of every record, each in whole cents; Null and a
    // kind without amounts add nothing.
    qint64 totalCents() const;

    // Deletes the record whose 序号 is `key` from its table. False when the
    // result holds no such record (nothing deleted). A record that another
    // program removed meanwhile counts as deleted. Throws DbError when the
    // database refuses; the record then stays in the result.
    bool deleteRecord(qint64 key);

    // FlexGridRowSource: the kind's columns as text (Null empty, numbers in
    // plain decimals); a block that cannot be read shows empty cells.
    int rowCount() const override;
    QList<QStringList> rowTexts(int first, int count) override;

private:
    QueryResult(const RecordKind& kind, std::unique_ptr<Recordset> records, QList<int> fieldOfColumn);

    RecordKind kind_;
    std::unique_ptr<Recordset> records_;
    QList<int> fieldOfColumn_; // record-set field behind each grid column
};

// Cents as shown in the total box: "0.00", a minus in front when negative.
QString CentsText(qint64 cents);
// An amount in whole cents (halves to even); nullopt for Null, for a text
// that is no number, and beyond the 64-bit range.
std::optional<qint64> AmountCents(const QVariant& amount);
