#pragma once
// The template rows of a bill form's table as the window tests read and add
// them: the keys (all, or those marked "1", in stored order) and a template
// copied from another one under a new key.
#include "data/DbConnection.h"

#include <QString>
#include <QStringList>

struct TemplateTable {
    QString table;          // "checkformat"
    QString keyColumn;      // "开户银行和支票类型"
    QString startColumn;    // "支票起始编号"; empty for a form without numbering
    QString usedColumn;     // "已用张数"
};

// The keys in stored order; only the rows marked "1" when currentOnly.
inline QStringList TemplateKeys(DbConnection& db, const TemplateTable& t, bool currentOnly)
{
    QStringList keys;
    const QString where = currentOnly ? QStringLiteral(" WHERE 状态 = '1'") : QString();
    for (const auto& row : db.query(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid").arg(t.keyColumn, t.table, where)))
        keys << row.value(0).toString();
    return keys;
}

// Adds a copy of the first row holding `from` with the key, state, start
// number and used count given (numbering only for forms that have it); a
// printer type, when given, is stored in every row holding the key.
inline void CopyTemplate(DbConnection& db, const TemplateTable& t, const QString& from, const QString& key,
                         const QString& state, const QString& printerType = {},
                         const QString& start = QStringLiteral("00000000"), const QString& used = QStringLiteral("0"))
{
    QStringList names;
    for (const auto& c : db.query(QStringLiteral("PRAGMA table_info(%1)").arg(t.table)))
        names << QLatin1Char('"') + c.value(1).toString() + QLatin1Char('"');
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                   .arg(t.table, names.join(QLatin1Char(',')), t.keyColumn),
               {from});
    const QString last = QStringLiteral(" WHERE rowid = (SELECT max(rowid) FROM %1)").arg(t.table);
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ?, 状态 = ?").arg(t.table, t.keyColumn) + last, {key, state});
    if (!t.startColumn.isEmpty())
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?").arg(t.table, t.startColumn, t.usedColumn) + last,
                   {start, used});
    if (!printerType.isEmpty())
        db.execute(QStringLiteral("UPDATE %1 SET 打印机类型 = ? WHERE %2 = ?").arg(t.table, t.keyColumn),
                   {printerType, key});
}
