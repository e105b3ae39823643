/*
 * Manages one kind's template table in the open database and tracks the template in use by its
 * rowid, with a recordset open over that row. Each operation checks its input, runs its statements
 * inside a DbTransaction and reports any DbError through ShowQueryError. It returns a
 * TemplateResult whose status, messages and keys the window shows, and after a change it reopens a
 * current row through makeCurrent or openCurrentByRowId. Value and CurrentRow re-query the current
 * row by rowid and read a null adjuster-only column as its initial value. Free functions split and
 * join keys, derive bill numbers and locate feed pictures.
 */
#include "bills/common/TemplateEngine.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/VbNumber.h"
#include "data/VbText.h"
#include "data/Recordset.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"

#include <QDir>

#include <cmath>

namespace {

// Quotes an identifier by doubling inner quotes, e.g. a"b becomes "a""b", so names taken from the
// kind can go into statement text.
QString Q(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

DbConnection& RequireDb()
{
    const auto& db = ModulePubvar::DbConnection;
    // Every operation starts here, so a missing or closed connection raises the same DbError the
    // callers already catch.
    if (!db || !db->isOpen())
        throw DbError(QStringLiteral("数据库连接未打开"));
    return *db;
}

void ReportDbError(const DbError& error)
{
    ShowQueryError(error.description());
}

QStringList ListKeys(DbConnection& db, const TemplateKind& kind, const QString& order)
{
    QStringList keys;
    const auto rows = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                   .arg(Q(kind.keyColumn), Q(kind.table), order));
    for (const auto& row : rows)
        keys << row.value(0).toString();
    return keys;
}

qint64 FirstRowId(DbConnection& db, const QString& sql, const QVariantList& params = {})
{
    const auto rows = db.query(sql, params);
    // Returns 0 when there is no row, the value HasCurrent reads as no template in use.
    return rows.isEmpty() ? 0 : rows.first().value(0).toLongLong();
}

// Writes a new template row with the default printer-and-feed type's factory
// layout; returns its rowid.
qint64 InsertTemplateRow(DbConnection& db, const TemplateKind& kind, const QString& key,
                         const QString& state, const QString& startNumber, const QString& usedCount)
{
    QStringList columns{kind.keyColumn};
    QVariantList values{key};
    // When the default type has no factory layout, no placement columns are written.
    if (const FactoryLayout* layout = kind.factoryLayout(kDefaultPrinterFeedType)) {
        // Columns and values are paired by index up to the shorter list, so a short layout writes
        // only the leading columns.
        for (int i = 0; i < kind.factoryColumns.size() && i < layout->values.size(); ++i) {
            columns << kind.factoryColumns.at(i);
            values << layout->values.at(i);
        }
    }
    columns << kind.printerTypeColumn << kind.stateColumn;
    values << kDefaultPrinterFeedType << state;
    if (kind.hasNumbering()) {
        columns << kind.startNumberColumn << kind.usedCountColumn;
        values << startNumber << usedCount;
    }
    for (const auto& extra : kind.adjusterOnlyColumns) {
        columns << extra.column;
        values << extra.initialValue;
    }
    db.insertRow(kind.table, columns, values);
    return db.lastInsertRowId();
}

} // namespace

std::optional<double> TemplateNumber(const QVariant& value)
{
    // Null and invalid values give nullopt. The listed numeric types convert directly and strings
    // go through ParseNumber. Any other type gives nullopt, as do infinities and NaN.
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    std::optional<double> number;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        number = value.toDouble();
        break;
    case QMetaType::QString:
        number = ParseNumber(value.toString());
        break;
    default:
        break;
    }
    if (number && !std::isfinite(*number))
        return std::nullopt;
    return number;
}

QString NextBillNumber(const QString& startNumber, const QString& usedCount)
{
    const QString s = TrimBlanks(startNumber);
    const QString u = TrimBlanks(usedCount);
    // The used count replaces the tail of the start number: "000100" and "37" give "0001" + "37" =
    // "000137". A used count at least as long as the start, e.g. "5" with "12", is returned whole:
    // "12".
    if (u.size() >= s.size())
        return u;
    return s.left(s.size() - u.size()) + u;
}

KeyParts SplitKey(const QString& key)
{
    KeyParts parts;
    const int star = key.indexOf(QLatin1Char('*'));
    if (star < 0) {
        parts.bank = key;
        return parts;
    }
    // 1-based: "ABC*X" gives 4, bank "ABC" and type "X"; any later '*' stays in the type. A key
    // with no '*' is all bank, with position 0 and an empty type.
    parts.separatorPosition = star + 1;
    parts.bank = key.left(star);
    parts.type = key.mid(star + 1);
    return parts;
}

QString JoinKey(const TemplateKind& kind, const QString& bank, const QString& type)
{
    return kind.keyHasType ? bank + QLatin1Char('*') + type : bank;
}

std::optional<QString> FeedIllustration(const TemplateKind& kind, const QString& printerType,
                                        const QString& programDir)
{
    const FactoryLayout* layout = kind.factoryLayout(printerType);
    if (!layout)
        return std::nullopt;
    return FeedIllustration(kind, *layout, programDir);
}

QString FeedIllustration(const TemplateKind& kind, const FactoryLayout& layout, const QString& programDir)
{
    const QString name = kind.feedPictureStem + QLatin1Char('_') + layout.feedSuffix + QStringLiteral(".jpg");
    const QDir images(QDir(programDir).filePath(QStringLiteral("images")));
    const QStringList entries = images.entryList(QDir::Files);
    for (const QString& entry : entries) {
        // Matching ignores letter case, so a file stored in upper case is still found. With no
        // match, the expected path is returned anyway.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return images.filePath(entry);
    }
    return images.filePath(name);
}

void SeedMotherTemplate(DbConnection& db, const TemplateKind& kind)
{
    // The existence check and the insert run inside one transaction, committed only after the
    // insert.
    DbTransaction transaction(db);
    const auto exists = db.query(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                     .arg(Q(kind.table), Q(kind.keyColumn)),
                                 {kind.motherTemplateKey});
    // A mother-template row that already exists, whatever its state, stops the seeding, so calling
    // it again adds nothing.
    if (exists.value(0).value(0).toLongLong() > 0)
        return;
    const auto current = db.query(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = '1'")
                                      .arg(Q(kind.table), Q(kind.stateColumn)));
    const bool anyCurrent = current.value(0).value(0).toLongLong() > 0;
    // The mother template is marked '1' only when no row already is, so seeding never adds a
    // second template in use.
    InsertTemplateRow(db, kind, kind.motherTemplateKey, anyCurrent ? QStringLiteral("0") : QStringLiteral("1"),
                      kind.defaultStartNumber, kind.defaultUsedCount);
    transaction.commit();
}

void ShowTemplateMessages(const TemplateKind& kind, const TemplateResult& result)
{
    for (const QString& message : result.messages)
        MsgBox(message, MsgButtons::OkOnly, MsgIcon::None, kind.boxTitle);
}

TemplateEngine::TemplateEngine(const TemplateKind& kind)
    : TemplateEngine(kind, Settings::ProgramDir())
{
}

TemplateEngine::TemplateEngine(const TemplateKind& kind, QString programDir)
    : kind_(kind), programDir_(std::move(programDir))
{
}

TemplateEngine::~TemplateEngine() = default;

void TemplateEngine::Close()
{
    // currentRowId_ 0 is what HasCurrent reads as no template in use.
    if (recordset_)
        recordset_->close();
    recordset_.reset();
    currentRowId_ = 0;
}

void TemplateEngine::openCurrentByRowId(qint64 rowId)
{
    Close();
    recordset_ = RunSql(QStringLiteral("select * from %1 where rowid = ?").arg(Q(kind_.table)), {rowId});
    // A row that cannot be found leaves currentRowId_ at 0, as Close set it, so no template is in
    // use.
    if (!recordset_ || recordset_->eof())
        return;
    currentRowId_ = rowId;
    // Stores the trimmed lengths of the row's start number and used count; e.g. "000100 " gives 6.
    if (kind_.hasNumbering()) {
        rememberNumberLengths(Value(kind_.startNumberColumn).value_or(QVariant()).toString(),
                              Value(kind_.usedCountColumn).value_or(QVariant()).toString());
    }
}

void TemplateEngine::openNoCurrent()
{
    Close();
    // The condition is always false, so an empty recordset over the table exists even with no
    // template in use.
    recordset_ = RunSql(QStringLiteral("select * from %1 where 1 = 0").arg(Q(kind_.table)));
}

void TemplateEngine::rememberNumberLengths(const QString& start, const QString& used)
{
    startLength_ = TrimBlanks(start).size();
    usedLength_ = TrimBlanks(used).size();
}

bool TemplateEngine::HasCurrent() const
{
    return currentRowId_ != 0;
}

void TemplateEngine::setKeys(const QStringList& keys, TemplateResult& result)
{
    nameList_.clear();
    // Every key is prefixed with '-': keys A and B give "-A-B". CreateTemplate appends to it in
    // the same way.
    for (const QString& key : keys)
        nameList_ += QLatin1Char('-') + key;
    result.keys = keys;
}

void TemplateEngine::makeCurrent(qint64 rowId, TemplateResult& result, const QString& noCurrent)
{
    if (rowId != 0)
        openCurrentByRowId(rowId);
    else
        Close();
    // Whenever no row could be opened, the given notice (or the kind's usual one when none is
    // given) is added and an empty recordset takes the row's place.
    if (!HasCurrent()) {
        result.messages << (noCurrent.isEmpty() ? kind_.messages.noCurrent : noCurrent);
        openNoCurrent();
    }
}

TemplateResult TemplateEngine::Open()
{
    TemplateResult result;
    nameList_.clear();
    qint64 currentId = 0;
    try {
        DbConnection& db = RequireDb();
        // Keys are listed in binary order, ties broken by rowid. The current row is the lowest
        // rowid whose state is '1'.
        const QStringList keys = ListKeys(db, kind_, Q(kind_.keyColumn) + QStringLiteral(" COLLATE BINARY, rowid"));
        if (keys.isEmpty())
            result.messages << kind_.messages.noTemplates;
        setKeys(keys, result);
        currentId = FirstRowId(db, QStringLiteral("SELECT rowid FROM %1 WHERE %2 = '1' ORDER BY rowid LIMIT 1")
                                       .arg(Q(kind_.table), Q(kind_.stateColumn)));
    } catch (const DbError& error) {
        ReportDbError(error);
        // On failure nothing is current, no keys are set and no notice is added; the error box is
        // the only message.
        Close();
        result.status = TemplateStatus::Failed;
        return result;
    }
    makeCurrent(currentId, result, kind_.messages.noCurrentAtStart);
    return result;
}

TemplateResult TemplateEngine::SelectTemplate(const QString& listText)
{
    TemplateResult result;
    const QString key = TrimBlanks(listText);
    qint64 chosenId = 0;
    try {
        DbConnection& db = RequireDb();
        DbTransaction transaction(db);
        const auto count = db.query(QStringLiteral("SELECT count(*) FROM %1").arg(Q(kind_.table)));
        // The empty-table notice is added, but the selection still runs, and makeCurrent then adds
        // its own notice.
        if (count.value(0).value(0).toLongLong() == 0)
            result.messages << kind_.messages.emptyTableOnSelect;
        chosenId = FirstRowId(db, QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                                      .arg(Q(kind_.table), Q(kind_.keyColumn)),
                              {key});
        // One statement marks the chosen row '1' and every other row '0'. A key that is not found
        // gives chosenId 0, so every row becomes '0'.
        db.execute(QStringLiteral("UPDATE %1 SET %2 = CASE WHEN rowid = ? THEN '1' ELSE '0' END")
                       .arg(Q(kind_.table), Q(kind_.stateColumn)),
                   {chosenId});
        transaction.commit();
    } catch (const DbError& error) {
        ReportDbError(error);
        result.status = TemplateStatus::Failed;
        // Notices collected before the failure are dropped, leaving the error box as the only
        // message.
        result.messages.clear();
        return result;
    }
    makeCurrent(chosenId, result);
    return result;
}

TemplateResult TemplateEngine::CreateTemplate(const QString& bank, const QString& type,
                                              const QString& startNumber, const QString& usedCount)
{
    TemplateResult result;
    // A bank made only of blanks is refused before the database is touched.
    if (TrimBlanks(bank).isEmpty()) {
        result.status = TemplateStatus::Refused;
        result.messages << kind_.messages.emptyBank;
        return result;
    }
    // The untrimmed joined key is kept for the saved notice, and the trimmed one is stored; e.g.
    // bank " ABC" and type "X " are stored as "ABC*X".
    const QString typedKey = JoinKey(kind_, bank, type);
    const QString key = TrimBlanks(typedKey);
    qint64 newId = 0;
    try {
        DbConnection& db = RequireDb();
        DbTransaction transaction(db);
        // The same equality as the look-up by key, so a key that exists in
        // another letter case counts as existing.
        const auto same = db.query(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE NOCASE")
                                       .arg(Q(kind_.table), Q(kind_.keyColumn)),
                                   {key});
        if (same.value(0).value(0).toLongLong() > 0) {
            result.status = TemplateStatus::Refused;
            result.messages << kind_.messages.keyExists;
            result.focusBankBox = true;
            return result;
        }
        // Every row is set to '0' before the new row is inserted as '1', so the new row is the
        // only template in use.
        db.execute(QStringLiteral("UPDATE %1 SET %2 = '0'").arg(Q(kind_.table), Q(kind_.stateColumn)));
        newId = InsertTemplateRow(db, kind_, key, QStringLiteral("1"), TrimBlanks(startNumber),
                                  TrimBlanks(usedCount));
        transaction.commit();
    } catch (const DbError& error) {
        ReportDbError(error);
        result.status = TemplateStatus::Failed;
        return result;
    }
    // The key is added to nameList_ only after the commit, so failed inserts never appear there.
    nameList_ += QLatin1Char('-') + key;
    openCurrentByRowId(newId);
    result.addedKey = key;
    result.messages << typedKey + kind_.messages.savedSuffix;
    return result;
}

TemplateResult TemplateEngine::UpdateNumbering(const QString& startNumber, const QString& usedCount)
{
    TemplateResult result;
    if (!HasCurrent()) {
        result.status = TemplateStatus::NoCurrent;
        result.messages << kind_.messages.noCurrent;
        return result;
    }
    // Kinds without numbering write nothing and return the result untouched, with no notice.
    if (!kind_.hasNumbering())
        return result;
    const QString start = TrimBlanks(startNumber);
    const QString used = TrimBlanks(usedCount);
    try {
        RequireDb().execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?")
                                .arg(Q(kind_.table), Q(kind_.startNumberColumn), Q(kind_.usedCountColumn)),
                            {start, used, currentRowId_});
    } catch (const DbError& error) {
        ReportDbError(error);
        result.status = TemplateStatus::Failed;
        return result;
    }
    // The lengths are refreshed from the trimmed values just written, the same values a reopened
    // row would give.
    rememberNumberLengths(start, used);
    return result;
}

TemplateResult TemplateEngine::DeleteTemplate()
{
    TemplateResult result;
    if (!HasCurrent()) {
        result.status = TemplateStatus::NoCurrent;
        result.messages << kind_.messages.noCurrent;
        return result;
    }
    // The key is read back from the database, so the checks and the delete use the stored text.
    const std::optional<QVariant> keyValue = Value(kind_.keyColumn);
    if (!keyValue) {
        result.status = TemplateStatus::NoCurrent;
        result.messages << kind_.messages.noCurrent;
        return result;
    }
    const QString deleted = keyValue->toString();
    // The mother template cannot be deleted; the comparison is exact.
    if (deleted == kind_.motherTemplateKey) {
        result.status = TemplateStatus::Refused;
        result.messages << kind_.messages.motherRefused;
        return result;
    }
    qint64 deletedRows = 0;
    qint64 firstId = 0;
    QStringList keys;
    try {
        DbConnection& db = RequireDb();
        DbTransaction transaction(db);
        // The BINARY collation matches only the exact case, while creation treats keys that differ
        // in case as equal.
        const QString where = QStringLiteral(" FROM %1 WHERE %2 = ? COLLATE BINARY").arg(Q(kind_.table), Q(kind_.keyColumn));
        // Counted before the delete so that each removed row gets its own notice: two rows with
        // the key give two notices.
        deletedRows = db.query(QStringLiteral("SELECT count(*)") + where, {deleted}).value(0).value(0).toLongLong();
        db.execute(QStringLiteral("DELETE") + where, {deleted});
        // The lowest rowid left becomes the template in use. On an empty table firstId is 0 and
        // every state becomes '0'.
        firstId = FirstRowId(db, QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(Q(kind_.table)));
        db.execute(QStringLiteral("UPDATE %1 SET %2 = CASE WHEN rowid = ? THEN '1' ELSE '0' END")
                       .arg(Q(kind_.table), Q(kind_.stateColumn)),
                   {firstId});
        // Keys come back in rowid order here, not in the key order Open uses.
        keys = ListKeys(db, kind_, QStringLiteral("rowid"));
        transaction.commit();
    } catch (const DbError& error) {
        ReportDbError(error);
        result.status = TemplateStatus::Failed;
        return result;
    }
    for (qint64 i = 0; i < deletedRows; ++i)
        result.messages << deleted + kind_.messages.deletedSuffix;
    setKeys(keys, result);
    makeCurrent(firstId, result);
    return result;
}

TemplateResult TemplateEngine::ApplyPrinterDefaults(const QString& printerType)
{
    return ApplyPrinterDefaults(printerType, kind_.factoryLayouts);
}

TemplateResult TemplateEngine::ApplyPrinterDefaults(const QString& printerType,
                                                    const QVector<FactoryLayout>& layouts)
{
    TemplateResult result;
    if (!HasCurrent()) {
        result.status = TemplateStatus::NoCurrent;
        result.messages << kind_.messages.noCurrent;
        return result;
    }
    try {
        DbConnection& db = RequireDb();
        DbTransaction transaction(db);
        // The chosen type is written first, so it stays even when no factory layout matches it.
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(Q(kind_.table), Q(kind_.printerTypeColumn)),
                   {printerType, currentRowId_});
        if (const FactoryLayout* layout = FindFactoryLayout(layouts, printerType)) {
            QStringList sets;
            QVariantList values;
            for (int i = 0; i < kind_.factoryColumns.size() && i < layout->values.size(); ++i) {
                sets << Q(kind_.factoryColumns.at(i)) + QStringLiteral(" = ?");
                values << layout->values.at(i);
            }
            sets << Q(kind_.printerTypeColumn) + QStringLiteral(" = ?");
            // A matching layout overwrites its placement columns and replaces the type with the
            // layout's finalType(), all in one update.
            values << layout->finalType();
            values << currentRowId_;
            db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Q(kind_.table), sets.join(QLatin1Char(','))),
                       values);
        }
        transaction.commit();
    } catch (const DbError& error) {
        ReportDbError(error);
        result.status = TemplateStatus::Failed;
    }
    return result;
}

std::optional<CurrentTemplate> TemplateEngine::Current() const
{
    if (!HasCurrent())
        return std::nullopt;
    const auto key = Value(kind_.keyColumn);
    if (!key)
        return std::nullopt;
    CurrentTemplate current;
    current.key = key->toString();
    current.keyParts = SplitKey(current.key);
    current.printerType = Value(kind_.printerTypeColumn).value_or(QVariant()).toString();
    // The picture follows the stored type; a type with no factory layout gives none, and the
    // window keeps its picture.
    current.illustration = FeedIllustration(current.printerType);
    if (kind_.hasNumbering()) {
        current.startNumber = Value(kind_.startNumberColumn).value_or(QVariant()).toString();
        current.usedCount = Value(kind_.usedCountColumn).value_or(QVariant()).toString();
        current.nextBillNumber = NextBillNumber(current.startNumber, current.usedCount);
    }
    return current;
}

std::optional<QString> TemplateEngine::FeedIllustration(const QString& printerType) const
{
    return ::FeedIllustration(kind_, printerType, programDir_);
}

QString TemplateEngine::FeedIllustration(const FactoryLayout& layout) const
{
    return ::FeedIllustration(kind_, layout, programDir_);
}

std::optional<QVariant> TemplateEngine::Value(const QString& column) const
{
    if (!HasCurrent())
        return std::nullopt;
    // The request must match one of the kind's known columns, ignoring case. The known name, not
    // the caller's text, goes into the SQL, and an unknown name gives nullopt.
    const QStringList placements = kind_.placementColumns();
    QString known;
    for (const QString& candidate : QStringList{kind_.keyColumn, kind_.stateColumn, kind_.printerTypeColumn,
                                                kind_.startNumberColumn, kind_.usedCountColumn}
                                        + placements) {
        if (!candidate.isEmpty() && candidate.compare(column, Qt::CaseInsensitive) == 0) {
            known = candidate;
            break;
        }
    }
    if (known.isEmpty())
        return std::nullopt;
    QList<QVariantList> rows;
    try {
        rows = RequireDb().query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(Q(known), Q(kind_.table)),
                                 {currentRowId_});
    } catch (const DbError& error) {
        ReportDbError(error);
        return std::nullopt;
    }
    if (rows.isEmpty())
        return std::nullopt;
    QVariant value = rows.first().value(0);
    // A null in an adjuster-only column reads as that column's initial value, the same value a new
    // row gets.
    if (value.isNull()) {
        for (const auto& extra : kind_.adjusterOnlyColumns) {
            if (extra.column == known)
                return QVariant(extra.initialValue);
        }
    }
    return value;
}

std::optional<QVariantMap> TemplateEngine::CurrentRow() const
{
    if (!HasCurrent())
        return std::nullopt;
    QStringList names;
    QList<QVariantList> rows;
    try {
        rows = RequireDb().query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Q(kind_.table)),
                                 {currentRowId_}, &names);
    } catch (const DbError& error) {
        ReportDbError(error);
        return std::nullopt;
    }
    if (rows.isEmpty())
        return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < names.size(); ++i)
        row.insert(names.at(i), rows.first().value(i));
    // The same substitution as Value, over the whole row; an adjuster-only column absent from the
    // table is added with its initial value.
    for (const auto& extra : kind_.adjusterOnlyColumns) {
        if (row.value(extra.column).isNull())
            row.insert(extra.column, extra.initialValue);
    }
    return row;
}

bool TemplateEngine::WriteValue(const QString& column, double value)
{
    // Only placement columns can be written, matched with case unlike Value; any other name
    // returns false without touching the database.
    if (!HasCurrent() || !kind_.placementColumns().contains(column))
        return false;
    try {
        RequireDb().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(Q(kind_.table), Q(column)),
                            {value, currentRowId_});
    } catch (const DbError& error) {
        ReportDbError(error);
        return false;
    }
    return true;
}
