#pragma once
// The four kinds of printed record the query window searches: the name in its
// kind box, the printed-record table, and the grid columns (each a column of
// the table, shown under its own name; 序号, the record's number, is last).
#include <QString>
#include <QStringList>

struct RecordKind {
    QString name;
    QString table;
    QStringList columns;
    bool hasAmount = false; // its records carry 金额, added into the total

    int keyColumn() const { return int(columns.size()) - 1; }
    // The header row a query writes, and the one a rebuild after a deletion
    // writes (支票: "ID" over 序号; 支票背书: "左日期" over 日期).
    QStringList queryHeader() const { return columns; }
    QStringList headerAfterDeletion() const;
};

// 支票, 进帐单, 信汇\电汇凭证, 支票背书, in this order.
const QList<RecordKind>& RecordKinds();
// The kind whose name equals the text exactly (letter case and blanks count).
const RecordKind* FindRecordKind(const QString& name);

// The first of `kinds` whose name equals the text exactly, or nullptr.
template <class Kind>
const Kind* FindKindNamed(const QList<Kind>& kinds, const QString& name)
{
    for (const Kind& kind : kinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

extern const QString kAmountColumn; // 金额
extern const QString kKeyColumn;    // 序号
