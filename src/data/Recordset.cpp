#include "data/Recordset.h"

#include "data/DbConnection.h"
#include "data/SelectParser.h"
#include "data/SqlStatement.h"
#include "data/VbNumber.h"

#include <sqlcipher/sqlite3.h>

namespace {

QString QuoteName(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

sqlite3* Handle(const std::shared_ptr<DbConnection>& db)
{
    if (!db || !db->isOpen())
        throw DbError(QStringLiteral("数据库连接未打开"));
    return db->handle();
}

} // namespace

Recordset::Recordset(std::shared_ptr<DbConnection> db, const QString& sql, const QVariantList& params)
    : db_(std::move(db))
{
    Handle(db_);
    const SimpleSelect select = ParseSimpleSelect(sql);
    if (select.updatable)
        readKeyset(sql, params, select);
    else
        readSnapshot(sql, params);
    open_ = true;
    pos_ = 0;
}

void Recordset::readKeyset(const QString&, const QVariantList& params, const SimpleSelect& select)
{
    sqlite3* handle = Handle(db_);
    QString rest = select.rest;
    if (!select.hasOrderBy) {
        // Unsorted selects list their rows in the order they were added.
        const QString order = QStringLiteral(" ORDER BY rowid ");
        if (select.limitAt >= 0)
            rest.insert(select.limitAt, order);
        else
            rest += order;
    }
    const QString keysetSql = QStringLiteral("SELECT %1, rowid FROM %2 %3").arg(select.columns, select.from, rest);
    SqlStatement statement(handle, keysetSql);
    statement.bind(params);
    const int count = statement.columnCount() - 1;
    for (int i = 0; i < count; ++i) {
        columns_.append(statement.columnName(i));
        targets_.append(statement.originName(i));
    }
    while (statement.step())
        rows_.append(Row{statement.value(count).toLongLong(), false});

    // Column affinities, for converting what callers assign.
    const auto info = db_->query(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(select.table)));
    for (const QVariantList& column : info) {
        const QString type = column.value(2).toString().toUpper();
        Affinity affinity = Affinity::Other;
        if (type.contains(QLatin1String("INT")))
            affinity = Affinity::Number;
        else if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
                 || type.contains(QLatin1String("TEXT")))
            affinity = Affinity::Text;
        else if (type.contains(QLatin1String("BLOB")) || type.isEmpty())
            affinity = Affinity::Other;
        else
            affinity = Affinity::Number;
        affinity_.insert(column.value(1).toString().toLower(), affinity);
    }

    table_ = select.table;
    rowSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(select.columns, select.from);
}

void Recordset::readSnapshot(const QString& sql, const QVariantList& params)
{
    const auto rows = db_->query(sql, params, &columns_);
    for (int i = 0; i < rows.size(); ++i) {
        snapshot_.append(rows.at(i));
        rows_.append(Row{i, false});
    }
}

void Recordset::close()
{
    open_ = false;
    adding_ = false;
    edits_.clear();
    rows_.clear();
    snapshot_.clear();
    cachedRowid_ = -1;
}

bool Recordset::eof() const { return !open_ || pos_ >= rows_.size(); }

bool Recordset::bof() const { return !open_ || recordCount() == 0; }

int Recordset::recordCount() const
{
    if (!open_)
        return 0;
    int count = 0;
    for (const Row& row : rows_)
        count += row.deleted ? 0 : 1;
    return count;
}

void Recordset::skipDeleted()
{
    while (pos_ < rows_.size() && rows_[pos_].deleted)
        ++pos_;
}

void Recordset::moveFirst()
{
    if (!open_)
        return;
    flushEdit();
    pos_ = 0;
    skipDeleted();
}

void Recordset::moveNext()
{
    if (!open_)
        return;
    flushEdit();
    if (pos_ < rows_.size())
        ++pos_;
    skipDeleted();
}

int Recordset::absolutePosition() const
{
    if (eof() || rows_[pos_].deleted)
        return -1;
    int index = 0;
    for (int i = 0; i < pos_; ++i)
        index += rows_[i].deleted ? 0 : 1;
    return index;
}

int Recordset::columnIndex(const QString& column) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Recordset::requireCurrent() const
{
    if (!open_)
        throw DbError(QStringLiteral("记录集已关闭"));
    if (eof())
        throw DbError(QStringLiteral("没有当前记录（已到记录集末尾）"));
    if (rows_[pos_].deleted)
        throw DbError(QStringLiteral("当前记录已被删除"));
}

void Recordset::requireUpdatable() const
{
    if (!open_)
        throw DbError(QStringLiteral("记录集已关闭"));
    if (table_.isEmpty())
        throw DbError(QStringLiteral("记录集是只读的"));
}

QVariant Recordset::field(const QString& column) const
{
    requireCurrent();
    const int index = columnIndex(column);
    if (index < 0)
        throw DbError(QStringLiteral("记录集中没有列“%1”").arg(column));
    if (table_.isEmpty())
        return snapshot_[rows_[pos_].rowid].value(index);
    const auto edit = edits_.constFind(index);
    if (edit != edits_.constEnd())
        return edit.value();
    if (adding_)
        return QVariant();

    sqlite3* handle = Handle(db_);
    const qint64 rowid = rows_[pos_].rowid;
    const qint64 changes = sqlite3_total_changes(handle);
    const quint64 generation = db_->generation();
    if (rowid != cachedRowid_ || changes != cachedChanges_ || generation != cachedGeneration_) {
        SqlStatement statement(handle, rowSql_);
        statement.bind({rowid});
        cachedValues_.clear();
        if (statement.step()) {
            for (int i = 0; i < statement.columnCount(); ++i)
                cachedValues_.append(statement.value(i));
        }
        cachedRowid_ = rowid;
        cachedChanges_ = changes;
        cachedGeneration_ = generation;
    }
    // A row deleted elsewhere has no values left: it reads as Null.
    return cachedValues_.value(index);
}

QString Recordset::text(const QString& column) const
{
    const QVariant value = field(column);
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return NumberText(value.toDouble());
    return value.toString();
}

QVariant Recordset::valueFor(int column, const QVariant& value) const
{
    const QString target = targets_.value(column);
    if (target.isEmpty())
        throw DbError(QStringLiteral("列“%1”不能写入").arg(columns_.value(column)));
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (affinity_.value(target.toLower(), Affinity::Other)) {
    case Affinity::Number:
        if (value.typeId() == QMetaType::QString) {
            const auto number = ParseNumber(value.toString());
            if (!number)
                throw DbError(QStringLiteral("“%1”不是数字，不能存入列“%2”").arg(value.toString(), target));
            return QVariant(*number);
        }
        if (value.typeId() == QMetaType::Bool)
            return QVariant(value.toBool() ? 1 : 0);
        return value;
    case Affinity::Text:
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return NumberText(value.toDouble());
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        return value.toString();
    case Affinity::Other:
        break;
    }
    return value;
}

void Recordset::setField(const QString& column, const QVariant& value)
{
    requireUpdatable();
    requireCurrent();
    const int index = columnIndex(column);
    if (index < 0)
        throw DbError(QStringLiteral("记录集中没有列“%1”").arg(column));
    edits_.insert(index, valueFor(index, value));
}

void Recordset::addNew()
{
    requireUpdatable();
    flushEdit();
    posBeforeAdd_ = pos_;
    rows_.append(Row{0, false});
    pos_ = int(rows_.size()) - 1;
    adding_ = true;
    edits_.clear();
}

void Recordset::update()
{
    requireUpdatable();
    if (!adding_ && edits_.isEmpty())
        return; // nothing pending
    requireCurrent();
    sqlite3* handle = Handle(db_);
    QStringList names;
    QVariantList values;
    for (auto it = edits_.constBegin(); it != edits_.constEnd(); ++it) {
        names << QuoteName(targets_.value(it.key()));
        values << it.value();
    }
    if (adding_) {
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(table_));
        } else {
            QStringList markers;
            for (int i = 0; i < names.size(); ++i)
                markers << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QuoteName(table_), names.join(QLatin1Char(',')), markers.join(QLatin1Char(',')));
        }
        db_->execute(sql, values);
        rows_[pos_].rowid = sqlite3_last_insert_rowid(handle);
        adding_ = false;
        edits_.clear();
        return;
    }
    QStringList sets;
    for (const QString& name : names)
        sets << name + QStringLiteral(" = ?");
    values << rows_[pos_].rowid;
    edits_.clear();
    db_->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuoteName(table_), sets.join(QLatin1Char(','))),
                 values);
    if (sqlite3_changes(handle) == 0)
        throw DbError(QStringLiteral("要更新的记录已不存在"));
}

void Recordset::flushEdit()
{
    if (open_ && (adding_ || !edits_.isEmpty()) && !eof())
        update();
}

void Recordset::cancelUpdate()
{
    if (adding_) {
        rows_.removeLast();
        pos_ = posBeforeAdd_;
        adding_ = false;
    }
    edits_.clear();
}

void Recordset::deleteCurrent()
{
    requireUpdatable();
    requireCurrent();
    edits_.clear();
    if (adding_) {
        // A new row that was never written: nothing to delete in the file.
        adding_ = false;
        rows_[pos_].deleted = true;
        return;
    }
    db_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteName(table_)), {rows_[pos_].rowid});
    rows_[pos_].deleted = true;
}
