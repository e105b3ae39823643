/*
 * Builds the rows a bill form saves into the payee or purpose master table, then stores them. The
 * name is first cleaned of line breaks and surrounding blanks and checked for emptiness. It is
 * then looked up for an exact duplicate and inserted with its other columns as one row. Every
 * outcome is reported to the operator in a message box, and the cleaned name is returned only when
 * the insert succeeded. All database work goes through the shared connection, which must be open.
 */
#include "bills/common/MasterEntry.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "platform/services/MsgBox.h"

#include <QStringList>
#include <QVariantList>

namespace {

void Tell(const QString& text, const QString& title)
{
    MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, title);
}

// Throws DbError when the shared connection is absent or closed, so the callers' catch blocks
// report that like any other query failure.
DbConnection& Db()
{
    const auto& db = ModulePubvar::DbConnection;
    if (!db || !db->isOpen())
        throw DbError(QStringLiteral("数据库连接未打开"));
    return *db;
}

} // namespace

MasterEntry PayeeEntry(const QString& typedName, const QString& account, const QString& bank,
                       const QString& emptyMessage)
{
    MasterEntry entry;
    entry.table = QStringLiteral("payee");
    entry.nameColumn = QStringLiteral("收款人全称");
    entry.typedName = typedName;
    entry.otherColumns = {{QStringLiteral("收款人帐号"), account}, {QStringLiteral("收款人开户银行"), bank}};
    // The remaining payee columns are written as empty strings rather than left out of the INSERT.
    for (const char* column : {"收款人简称", "地址", "身份证", "备注"})
        entry.otherColumns.append({QString::fromUtf8(column), QString(QLatin1String(""))});
    entry.emptyMessage = emptyMessage;
    return entry;
}

MasterEntry PurposeEntry(const QString& typedPurpose, const QString& emptyMessage)
{
    MasterEntry entry;
    entry.table = QStringLiteral("purpose");
    entry.nameColumn = QStringLiteral("用途");
    entry.typedName = typedPurpose;
    entry.emptyMessage = emptyMessage;
    return entry;
}

QString CleanMasterName(QString text)
{
    // Carriage returns and line feeds are removed anywhere in the text, not only at the ends:
    // "A\r\nB " becomes "AB".
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

std::optional<QString> SaveMasterEntry(const MasterEntry& entry, const QString& boxTitle)
{
    const QString name = CleanMasterName(entry.typedName);
    if (name.isEmpty()) {
        Tell(entry.emptyMessage, boxTitle);
        return std::nullopt;
    }
    try {
        // COLLATE BINARY makes the duplicate test exact, so a name that differs only in letter
        // case counts as new. Table and column are quoted identifiers, and the name is a bound
        // value.
        const auto same = Db().query(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE BINARY")
                                         .arg(QuoteIdentifier(entry.table), QuoteIdentifier(entry.nameColumn)),
                                     {name});
        // count(*) yields one row with one column; any count above zero means the name is already
        // stored.
        if (same.value(0).value(0).toLongLong() > 0) {
            Tell(QStringLiteral("数据已存在，不能再保存！"), boxTitle);
            return std::nullopt;
        }
    } catch (const DbError& error) {
        ShowQueryError(error.description());
        return std::nullopt;
    }
    // The name column comes first, followed by otherColumns in their list order, so columns and
    // values line up index by index.
    QStringList columns{entry.nameColumn};
    QVariantList values{name};
    for (const auto& [column, value] : entry.otherColumns) {
        columns << column;
        values << value;
    }
    try {
        Db().insertRow(entry.table, columns, values);
    } catch (const DbError& error) {
        Tell(QStringLiteral("数据保存失败：") + error.description(), boxTitle);
        return std::nullopt;
    }
    Tell(QStringLiteral("数据保存成功！"), boxTitle);
    return name;
}
