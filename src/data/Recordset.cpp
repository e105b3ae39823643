/*
 * Opens a SELECT either as a keyset of rowids over one table or as a snapshot of all its values;
 * ParseSimpleSelect decides which. rows_ keeps every row ever in the set, with deletions marked,
 * and positions count only live rows. rowIndex maps a live position to an index of rows_ through
 * live_, which is rebuilt only when liveStale_ is set. Keyset values are read by rowid, one row at
 * a time with a one-row cache in field(), or a page at a time in readFromFile; readHeld then lays
 * snapshot values and the pending edit over them. Edits gather in edits_ and are written by
 * update(), which moving calls first through flushEdit().
 */
#include "data/Recordset.h"

#include "data/DbConnection.h"
#include "data/SelectParser.h"
#include "data/SqlStatement.h"
#include "data/VbNumber.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Doubling each quote keeps the whole name one identifier; a"b becomes "a""b".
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

Recordset::Recordset(std::shared_ptr<DbConnection> db, const QString& sql, const QVariantList& params,
                     const QStringList& keep)
    : db_(std::move(db)), keep_(keep)
{
    // Checked before parsing, so a missing or closed connection fails with its own message.
    Handle(db_);
    const SimpleSelect select = ParseSimpleSelect(sql);
    if (select.updatable)
        readKeyset(params, select);
    else
        readSnapshot(sql, params);
    // Reached only when reading succeeded; a throw above means the constructor throws and no
    // record set exists.
    open_ = true;
    pos_ = 0;
}

void Recordset::readKeyset(const QVariantList& params, const SimpleSelect& select)
{
    sqlite3* handle = Handle(db_);
    QString rest = select.rest;
    // The order is put before LIMIT so the limit applies to sorted rows. For example, "WHERE a > 1
    // LIMIT 10" becomes "WHERE a > 1 ORDER BY rowid LIMIT 10".
    if (!select.hasOrderBy) {
        // Unsorted selects list their rows in the order they were added.
        const QString order = QStringLiteral(" ORDER BY rowid ");
        if (select.limitAt >= 0)
            rest.insert(select.limitAt, order);
        else
            rest += order;
    }
    // With "*" the pass reads only the keys and the kept columns (a narrow row
    // is cheaper to read and to sort); the column names come from the table.
    // A list of names is read as written, since its aliases may be used in
    // the where and order by clauses.
    const bool star = select.columns.trimmed() == QLatin1String("*");
    // The pass columns are the select's columns (unless *), then rowid, then the kept columns. So
    // rowid sits at index 0 for *, and otherwise just before the kept ones.
    QStringList passColumns;
    if (!star)
        passColumns << select.columns;
    passColumns << QStringLiteral("rowid");
    for (const QString& column : keep_)
        passColumns << QuoteName(column);
    SqlStatement statement(handle, QStringLiteral("SELECT %1 FROM %2 %3")
                                       .arg(passColumns.join(QStringLiteral(", ")), select.from, rest));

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
    // A double-quoted name the table lacks would be taken for a text.
    for (const QString& column : keep_) {
        if (!affinity_.contains(column.toLower()))
            throw DbError(QStringLiteral("表 %1 中没有列“%2”").arg(select.table, column));
    }
    statement.bind(params);
    int rowidAt = 0;
    if (star) {
        // Prepared but never stepped: only the names and origin columns of * are taken from it.
        const SqlStatement shape(handle, QStringLiteral("SELECT * FROM %1").arg(select.from));
        for (int i = 0; i < shape.columnCount(); ++i) {
            columns_.append(shape.columnName(i));
            targets_.append(shape.originName(i));
        }
    } else {
        // The select "a, b" with keep {c} reads "a, b, rowid, c": 4 columns, so rowidAt = 4 - 1 -
        // 1 = 2.
        rowidAt = statement.columnCount() - 1 - int(keep_.size());
        for (int i = 0; i < rowidAt; ++i) {
            columns_.append(statement.columnName(i));
            targets_.append(statement.originName(i));
        }
    }
    const int keptCount = int(keep_.size());
    // kept_ is row-major: the values of row i sit at i * keep_.size() onwards.
    while (statement.step()) {
        rows_.append(Row{statement.value(rowidAt).toLongLong(), false});
        for (int k = 0; k < keptCount; ++k)
            kept_.append(statement.value(rowidAt + 1 + k));
    }

    table_ = select.table;
    // These read the select's own columns, not the pass columns. The page and range forms put
    // rowid last, at index columns_.size(), which is where readFromFile looks for it.
    rowSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(select.columns, select.from);
    pageSql_ = QStringLiteral("SELECT %1, rowid FROM %2 WHERE rowid IN (").arg(select.columns, select.from);
    rangeSql_ = QStringLiteral("SELECT %1, rowid FROM %2 WHERE rowid BETWEEN ? AND ?").arg(select.columns, select.from);
}

void Recordset::readSnapshot(const QString& sql, const QVariantList& params)
{
    // query fills columns_. Each Row's rowid here is the row's index in snapshot_, not a table
    // rowid.
    const auto rows = db_->query(sql, params, &columns_);
    QList<int> keptAt;
    for (const QString& column : keep_) {
        keptAt << columnIndex(column);
        if (keptAt.last() < 0)
            throw DbError(QStringLiteral("记录集中没有列“%1”").arg(column));
    }
    for (int i = 0; i < rows.size(); ++i) {
        snapshot_.append(rows.at(i));
        rows_.append(Row{i, false});
        for (int at : keptAt)
            kept_.append(rows.at(i).value(at));
    }
}

// A pending edit is dropped, not written. columns_ and table_ stay, so fieldNames() and
// updatable() still answer.
void Recordset::close()
{
    open_ = false;
    adding_ = false;
    edits_.clear();
    rows_.clear();
    deleted_ = 0;
    kept_.clear();
    live_.clear();
    liveStale_ = true;
    snapshot_.clear();
    cachedRowid_ = -1;
}

bool Recordset::eof() const { return !open_ || pos_ >= rows_.size(); }

// No row can be before the first, so this depends only on whether any live row exists.
bool Recordset::bof() const { return !open_ || recordCount() == 0; }

int Recordset::recordCount() const
{
    // A pending AddNew row is in rows_ and is not marked deleted, so it counts.
    return open_ ? int(rows_.size()) - deleted_ : 0;
}

// With deleted flags [no, yes, no], live_ is [0, 2], and position 1 maps to index 2.
int Recordset::rowIndex(int position) const
{
    if (!open_ || position < 0 || position >= recordCount())
        return -1;
    if (deleted_ == 0)
        return position;
    if (liveStale_) {
        live_.clear();
        live_.reserve(recordCount());
        for (int i = 0; i < rows_.size(); ++i) {
            if (!rows_[i].deleted)
                live_.append(i);
        }
        liveStale_ = false;
    }
    return live_[position];
}

void Recordset::appendRow(qint64 rowid)
{
    rows_.append(Row{rowid, false});
    // The new row's kept values are Null until update() rereads them.
    kept_.resize(rows_.size() * keep_.size());
    liveStale_ = true;
}

void Recordset::markDeleted(int index)
{
    // Guards deleted_ against counting the same row twice.
    if (rows_[index].deleted)
        return;
    rows_[index].deleted = true;
    ++deleted_;
    liveStale_ = true;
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
    // flushEdit may throw; the position is then left unchanged.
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
    // Counts the live rows before pos_, one step per row when deletions exist.
    if (eof() || rows_[pos_].deleted)
        return -1;
    if (deleted_ == 0)
        return pos_;
    int index = 0;
    for (int i = 0; i < pos_; ++i)
        index += rows_[i].deleted ? 0 : 1;
    return index;
}

void Recordset::setAbsolutePosition(int position)
{
    if (!open_)
        return;
    flushEdit();
    const int index = rowIndex(position);
    // An out-of-range position puts pos_ at rows_.size(), which eof() reads as EOF.
    pos_ = index < 0 ? int(rows_.size()) : index;
}

QVariant Recordset::keptValue(int position, int keptColumn) const
{
    const int index = rowIndex(position);
    if (index < 0 || keptColumn < 0 || keptColumn >= keep_.size())
        throw DbError(QStringLiteral("记录集中没有第 %1 条记录的保留列 %2").arg(position).arg(keptColumn));
    // With two kept columns, column 1 of rows_ index 3 is kept_[3 * 2 + 1] = kept_[7].
    return kept_[index * keep_.size() + keptColumn];
}

QList<QVariantList> Recordset::readRows(int first, int count) const
{
    const int end = readEnd(first, count);
    if (end <= first)
        return {};
    const int width = int(columns_.size());
    // A row not handed on by readFromFile (deleted elsewhere) stays all Null.
    QList<QVariantList> out(end - first, QVariantList(width)); // Null until read
    readFromFile(first, end, [&](int place, const SqlStatement& statement) {
        QVariantList values;
        values.reserve(width);
        for (int c = 0; c < width; ++c)
            values.append(statement.value(c));
        out[place] = std::move(values);
    });
    // Runs after the file read, so the pending edit overrides values read from the file.
    readHeld(first, end, [&](int place, int column, const QVariant& value) { out[place][column] = value; });
    return out;
}

QList<QStringList> Recordset::readRowTexts(int first, int count, const QList<int>& fields) const
{
    const int end = readEnd(first, count);
    if (end <= first)
        return {};
    QList<QStringList> out(end - first, QStringList(fields.size()));
    readFromFile(first, end, [&](int place, const SqlStatement& statement) {
        QStringList texts;
        texts.reserve(fields.size());
        for (int field : fields)
            texts.append(statement.text(field));
        out[place] = std::move(texts);
    });
    readHeld(first, end, [&](int place, int column, const QVariant& value) {
        // A field index may be asked for more than once; each of its places gets the text.
        for (int at = 0; at < fields.size(); ++at) {
            if (fields[at] == column)
                out[place][at] = ValueText(value);
        }
    });
    return out;
}

int Recordset::readEnd(int first, int count) const
{
    if (!open_ || first < 0 || count <= 0 || first >= recordCount())
        return first;
    // Widened to 64 bits so first + count cannot overflow int before it is clamped.
    return int(std::min<qint64>(qint64(first) + count, recordCount()));
}

// Values that are not read from the file: a snapshot's, and the pending edit
// of the current row.
void Recordset::readHeld(int first, int end, const std::function<void(int, int, const QVariant&)>& set) const
{
    for (int p = first; p < end; ++p) {
        const int index = rowIndex(p);
        // For a snapshot, rowid is the index into snapshot_, and every column comes from there.
        if (table_.isEmpty()) {
            const QVariantList& values = snapshot_[rows_[index].rowid];
            for (int c = 0; c < values.size(); ++c)
                set(p - first, c, values[c]);
        }
        // pos_ is an index of rows_, so only the current row gets the edits.
        if (index == pos_) {
            for (auto edit = edits_.constBegin(); edit != edits_.constEnd(); ++edit)
                set(p - first, edit.key(), edit.value());
        }
    }
}

// Reads the live rows first .. end - 1 that lie in the file, a page of
// kPageRows rows per statement, and hands each to `take` with its place
// (0 for the row at `first`). A row deleted elsewhere is not handed on.
void Recordset::readFromFile(int first, int end, const std::function<void(int, const SqlStatement&)>& take) const
{
    if (table_.isEmpty())
        return;
    const int width = int(columns_.size());
    for (int pageStart = first; pageStart < end; pageStart += kPageRows) {
        const int pageEnd = std::min(end, pageStart + kPageRows);
        // By place in the page; none for a new row not yet written. Any
        // number is a rowid (a file made elsewhere may hold negative ones).
        QVector<std::optional<qint64>> rowids;
        rowids.reserve(pageEnd - pageStart);
        qint64 low = std::numeric_limits<qint64>::max();
        qint64 high = std::numeric_limits<qint64>::min();
        int toRead = 0;
        for (int p = pageStart; p < pageEnd; ++p) {
            const int index = rowIndex(p);
            // The row being added has only a placeholder rowid. It is not read; readHeld supplies
            // its edits and the rest stay Null.
            if (adding_ && index == pos_) {
                rowids.append(std::nullopt);
                continue;
            }
            const qint64 rowid = rows_[index].rowid;
            rowids.append(rowid);
            low = std::min(low, rowid);
            high = std::max(high, rowid);
            ++toRead;
        }
        if (toRead == 0)
            continue;
        // Neighbouring rows are read as one stretch of the table (a place for
        // each rowid of the stretch), scattered ones by their rowids. Places
        // are counted without sign: rowids at both ends of their range are as
        // far apart as can be, never a negative distance.
        const auto offset = [low](qint64 rowid) { return quint64(rowid) - quint64(low); };
        // Rowids 10..19 for 10 rows give an offset of 9, and 9 < 20, so one BETWEEN is used.
        // Rowids 1 and 1000 for 2 rows give 999, which is not below 4, so an IN list is used. A
        // stretch's table thus stays under 2 * kPageRows entries.
        const bool stretch = offset(high) < quint64(2 * toRead);
        QVector<int> placeInStretch;
        QHash<qint64, int> placeOf;
        QVariantList params;
        QString sql;
        if (stretch) {
            // Rowids in the stretch that belong to no row of the page keep -1; the range statement
            // may return them, and they are skipped.
            placeInStretch.fill(-1, int(offset(high) + 1));
            for (int place = 0; place < rowids.size(); ++place) {
                if (rowids[place])
                    placeInStretch[int(offset(*rowids[place]))] = place;
            }
            sql = rangeSql_;
            params = {low, high};
        } else {
            sql = pageSql_;
            for (int place = 0; place < rowids.size(); ++place) {
                if (!rowids[place])
                    continue;
                placeOf.insert(*rowids[place], place);
                // One marker per rowid; params keep the same order as the markers.
                sql += params.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
                params.append(*rowids[place]);
            }
            sql += QLatin1Char(')');
        }
        SqlStatement statement(Handle(db_), sql);
        statement.bind(params);
        while (statement.step()) {
            // The rowid is the column just after the result columns.
            const qint64 rowid = statement.int64(width);
            // BETWEEN already bounds the rowid. Any row not on this page maps to -1 and is
            // dropped.
            const int place = stretch ? (rowid >= low && rowid <= high ? placeInStretch[int(offset(rowid))] : -1)
                                      : placeOf.value(rowid, -1);
            if (place >= 0)
                take(pageStart - first + place, statement);
        }
    }
}

int Recordset::columnIndex(const QString& column) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        // The first match wins when two result columns share a name.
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
    // A snapshot is never updatable, so it has no edits to look at.
    if (table_.isEmpty())
        return snapshot_[rows_[pos_].rowid].value(index);
    const auto edit = edits_.constFind(index);
    if (edit != edits_.constEnd())
        return edit.value();
    // A new row has nothing in the file, so columns it has not set read as Null.
    if (adding_)
        return QVariant();

    sqlite3* handle = Handle(db_);
    const qint64 rowid = rows_[pos_].rowid;
    // The cached row is reused only while rowid, this connection's total change count and the
    // connection's generation all match. Any write through this connection therefore forces a
    // fresh read.
    const qint64 changes = sqlite3_total_changes(handle);
    const quint64 generation = db_->generation();
    if (rowid != cachedRowid_ || changes != cachedChanges_ || generation != cachedGeneration_) {
        SqlStatement statement(handle, rowSql_);
        statement.bind({rowid});
        cachedValues_.clear();
        // When no row comes back, cachedValues_ is left empty, and value(index) gives an invalid
        // QVariant.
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

QString Recordset::text(const QString& column) const { return ValueText(field(column)); }

QString Recordset::ValueText(const QVariant& value)
{
    // Doubles go through NumberText so they read as the VB way writes them; other types use
    // QVariant's own text.
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return NumberText(value.toDouble());
    return value.toString();
}

QVariant Recordset::valueFor(int column, const QVariant& value) const
{
    // Checked before the Null test, so even Null cannot go into a computed column.
    const QString target = targets_.value(column);
    if (target.isEmpty())
        throw DbError(QStringLiteral("列“%1”不能写入").arg(columns_.value(column)));
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (affinity_.value(target.toLower(), Affinity::Other)) {
    case Affinity::Number:
        // "12" is stored as a number; "" or "abc" fails ParseNumber and throws. A bool is stored
        // as 1 or 0.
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
        // Byte arrays pass through unchanged; any other value is stored as its text.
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
    // Stored already converted, so field() gives back what will be written.
    edits_.insert(index, valueFor(index, value));
}

void Recordset::addNew()
{
    requireUpdatable();
    flushEdit();
    // posBeforeAdd_ lets cancelUpdate return to the row that was current. The rowid 0 is only a
    // placeholder until the insert.
    posBeforeAdd_ = pos_;
    appendRow(0);
    pos_ = int(rows_.size()) - 1;
    adding_ = true;
    edits_.clear();
}

void Recordset::update()
{
    requireUpdatable();
    // Returns before requireCurrent, so an update with nothing pending never throws at EOF.
    if (!adding_ && edits_.isEmpty())
        return; // nothing pending
    requireCurrent();
    sqlite3* handle = Handle(db_);
    QStringList names;
    QVariantList values;
    for (auto it = edits_.constBegin(); it != edits_.constEnd(); ++it) {
        // names and values come from one pass over edits_, so they stay paired whatever order the
        // hash gives.
        names << QuoteName(targets_.value(it.key()));
        values << it.value();
    }
    if (adding_) {
        QString sql;
        if (names.isEmpty()) {
            // With no column set, the table's defaults fill the whole row.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(table_));
        } else {
            QStringList markers;
            for (int i = 0; i < names.size(); ++i)
                markers << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QuoteName(table_), names.join(QLatin1Char(',')), markers.join(QLatin1Char(',')));
        }
        db_->execute(sql, values);
        // The inserted rowid becomes the row's key. The kept values are reread because the file,
        // not the edits, decides them.
        rows_[pos_].rowid = sqlite3_last_insert_rowid(handle);
        adding_ = false;
        edits_.clear();
        rereadKept(pos_);
        return;
    }
    QStringList sets;
    for (const QString& name : names)
        sets << name + QStringLiteral(" = ?");
    values << rows_[pos_].rowid;
    // The edits are cleared before the write, so a throwing UPDATE leaves none pending.
    edits_.clear();
    db_->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuoteName(table_), sets.join(QLatin1Char(','))),
                 values);
    // No changed row means the row is gone from the file, for example deleted through another
    // record set.
    if (sqlite3_changes(handle) == 0)
        throw DbError(QStringLiteral("要更新的记录已不存在"));
    rereadKept(pos_);
}

// One statement for the kept values of a row just written.
void Recordset::rereadKept(int index)
{
    if (keep_.isEmpty())
        return;
    QStringList names;
    for (const QString& column : keep_)
        names << QuoteName(column);
    const auto rows = db_->query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                     .arg(names.join(QStringLiteral(", ")), QuoteName(table_)),
                                 {rows_[index].rowid});
    // A row that is gone gives Null for every kept column.
    for (int k = 0; k < keep_.size(); ++k)
        kept_[index * keep_.size() + k] = rows.isEmpty() ? QVariant() : rows.first().value(k);
}

void Recordset::flushEdit()
{
    // Only an open record set with something pending and a current row writes; otherwise pending
    // edits stay as they are.
    if (open_ && (adding_ || !edits_.isEmpty()) && !eof())
        update();
}

void Recordset::cancelUpdate()
{
    if (adding_) {
        // appendRow put the new row last in rows_, so removing the last entry takes it out.
        rows_.removeLast();
        kept_.resize(rows_.size() * keep_.size());
        liveStale_ = true;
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
        // The unwritten row stays in rows_ marked deleted, so deleted_ and the positions stay
        // consistent.
        markDeleted(pos_);
        return;
    }
    // The row is marked only after DELETE succeeds; a throw leaves it live.
    db_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteName(table_)), {rows_[pos_].rowid});
    markDeleted(pos_);
}
