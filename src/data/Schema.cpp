#include "data/Schema.h"

#include "data/DbConnection.h"
#include "data/PasswordHash.h"

#include <QHash>
#include <QSet>

namespace {

const QString kNoCase = QStringLiteral(" TEXT COLLATE NOCASE");
const QString kText = QStringLiteral(" TEXT");
const QString kReal = QStringLiteral(" REAL");
const QString kCounter = QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");

QStringList Typed(const QStringList& names, const QString& type)
{
    QStringList out;
    for (const QString& n : names)
        out << n + type;
    return out;
}

// Placement columns written as "field:suffix,suffix ...": 出票人全称:与上,与左
// gives 出票人全称与上 and 出票人全称与左.
QStringList Placements(const QString& prefix, const QStringList& fields)
{
    QStringList out;
    for (const QString& field : fields) {
        const QString name = field.section(QLatin1Char(':'), 0, 0);
        for (const QString& suffix : field.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << prefix + name + suffix;
    }
    return out;
}

QStringList Words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TableSchema MasterTable(const char* name, const char* columns)
{
    return {QString::fromUtf8(name), QString::fromUtf8(columns).split(QLatin1Char(',')), false};
}

// The cheque template: key, placements, numbering and state, then the two
// columns only the position adjuster writes.
TableSchema CheckFormat()
{
    const QStringList placements = Words(
        "支票整体与上 支票整体与左 附加信息与上 附加信息与左 附加信息第二行与上 附加信息第二行与左 "
        "附加信息第三行与上 附加信息第三行与左 存根日期与上 存根年与左 存根月与左 存根日与左 "
        "存根收款人与上 存根收款人与左 存根收款人字体大小 存根收款人每行字数 存根金额与上 存根金额与左 "
        "存根用途与上 存根用途与左 票面日期与上 票面年与左 票面月与左 票面日与左 票面收款人与上 "
        "票面收款人与左 票面付款行名称与上 票面付款行名称与左 票面出票人帐号与上 票面出票人帐号与左 "
        "票面大写金额与上 票面大写金额与左 票面大写金额字体大小 票面大写金额每行字数 票面小写金额与上 "
        "票面小写金额与左 小写金额字符间距 票面用途与上 票面用途与左 支票密码与上 支票密码与左 "
        "支票密码间距 支票密码字体大小");
    return {QStringLiteral("checkformat"),
            QStringList{QStringLiteral("开户银行和支票类型") + kNoCase} + Typed(placements, kReal)
                + Typed(Words("打印机类型 状态 支票起始编号 已用张数"), kText)
                + Typed(Words("票面付款行名称字体大小 票面付款行名称每行字数"), kReal),
            false};
}

TableSchema CheckInfo()
{
    return {QStringLiteral("checkinfo"),
            Typed(Words("号码 出票人帐号 附加信息 开户银行 支票类型 日期 票面收款人 存根收款人"), kText)
                + QStringList{QStringLiteral("金额") + kReal}
                + Typed(Words("用途 操作员 备注"), kText) + QStringList{QStringLiteral("序号") + kCounter},
            false};
}

// The deposit slip: 74 placement columns of both copies.
TableSchema Reckoning()
{
    const QStringList left = Placements(QStringLiteral("左联"), Words(
        "日期:与上 年:与左 月:与左 日:与左 出票人全称:与上,与左,字体大小,每行字数 出票人帐号:与上,与左 "
        "出票人开户银行:与上,与左,字体大小,每行字数 人民币小写:与上,与左,间距 "
        "收款人全称:与上,与左,字体大小,每行字数 收款人帐号:与上,与左 收款人开户银行:与上,与左,字体大小,每行字数 "
        "票据种类:与上,与左 票据张数:与上,与左 票据号码:与上,与左"));
    const QStringList right = Placements(QStringLiteral("右联"), Words(
        "日期:与上 年:与左 月:与左 日:与左 出票人全称:与上,与左,字体大小,每行字数 出票人帐号:与上,与左 "
        "出票人开户银行:与上,与左,字体大小,每行字数 收款人全称:与上,与左,字体大小,每行字数 收款人帐号:与上,与左 "
        "收款人开户银行:与上,与左,字体大小,每行字数 人民币大写:与上,与左,字体大小,每行字数 "
        "人民币小写:与上,与左,间距 票据种类:与上,与左 票据张数:与上,与左 票据号码:与上,与左 备注:与上,与左"));
    return {QStringLiteral("Reckoning"),
            QStringList{QStringLiteral("开户银行") + kNoCase}
                + Typed(Words("整体与上 整体与左") + left + right, kReal)
                + Typed(Words("打印机类型 状态 起始编号 已用张数"), kText),
            true};
}

TableSchema ReckoningInfo()
{
    return {QStringLiteral("ReckoningInfo"),
            Typed(Words("开户银行 类型 日期 出票人全称 出票人帐号 出票人开户银行 收款人全称 收款人帐号 收款人开户银行"),
                  kText)
                + QStringList{QStringLiteral("金额") + kReal}
                + Typed(Words("票据种类 票据张数 号码 备注 操作员"), kText)
                + QStringList{QStringLiteral("序号") + kCounter},
            true};
}

// The transfer voucher: the whole offset and 51 placement columns.
TableSchema TelCredence()
{
    const QStringList layout = Placements(QString(), Words(
        "整体:与上,与左 普通:与上,与左 加急:与上,与左 日期:与上 年:与左 月:与左 日:与左 "
        "汇款人全称:与上,与左,字体大小,每行字数 汇款人帐号:与上,与左 汇出地点省:与上,与左 "
        "汇出地点县:与上,与左,字体大小,每行字数 汇出银行名称:与上,与左,字体大小,每行字数 "
        "收款人全称:与上,与左,字体大小,每行字数 收款人帐号:与上,与左 汇入地点省:与上,与左 "
        "汇入地点县:与上,与左,字体大小,每行字数 汇入银行名称:与上,与左,字体大小,每行字数 "
        "人民币大写:与上,与左,字体大小,每行字数 人民币小写:与上,与左,间距 支付密码:与上,与左 "
        "附加信息及用途:与上,与左"));
    return {QStringLiteral("TelCredence"),
            QStringList{QStringLiteral("开户银行") + kNoCase} + Typed(layout, kReal)
                + Typed(Words("打印机类型 状态 起始编号 已用张数"), kText),
            true};
}

TableSchema TelCredenceInfo()
{
    return {QStringLiteral("TelCredenceInfo"),
            Typed(Words("开户银行 号码 类型 日期 汇款人全称 汇款人帐号 汇出地点 汇出行名称 收款人全称 收款人帐号 "
                        "汇入地点 汇入行名称"),
                  kText)
                + QStringList{QStringLiteral("金额") + kReal} + Typed(Words("支付密码 用途 操作员"), kText)
                + QStringList{QStringLiteral("序号") + kCounter},
            true};
}

// The endorsement: the whole offset and 37 placement columns of both blocks
// and the identity document.
TableSchema CheckBook()
{
    const char* block = "被背书人:与上,与左 身份证:与上,与左 备注1:与上,与左 备注2:与上,与左 备注3:与上,与左 "
                        "日期:与上 年:与左 月:与左 日:与左";
    const QStringList layout = Words("整体与上 整体与左") + Placements(QStringLiteral("左"), Words(block))
        + Placements(QStringLiteral("右"), Words(block))
        + Placements(QString(), Words("证件名称:与上,与左 发证机关:与上,与左,字体大小,每行字数 证件号码:与上,与左,间距"));
    return {QStringLiteral("CheckBook"),
            QStringList{QStringLiteral("开户银行和支票类型") + kNoCase} + Typed(layout, kReal)
                + Typed(Words("打印机类型 状态"), kText),
            true};
}

TableSchema CheckBookInfo()
{
    return {QStringLiteral("CheckBookInfo"),
            QStringList{QStringLiteral("序号") + kCounter}
                + Typed(Words("开户银行 支票类型 左被背书人 左身份证 左备注 日期 右背书人 右身份证 右备注 右日期 "
                              "证件名称 发证机关 证件号码 操作员"),
                        kText),
            true};
}

QList<TableSchema> MakeTables()
{
    QList<TableSchema> tables = {
        MasterTable("userMin", "编号 INTEGER PRIMARY KEY AUTOINCREMENT,用户名 TEXT COLLATE NOCASE,密码 TEXT"),
        MasterTable("payee", "编号 INTEGER PRIMARY KEY AUTOINCREMENT,收款人帐号 TEXT COLLATE NOCASE,"
                             "收款人开户银行 TEXT COLLATE NOCASE,收款人全称 TEXT COLLATE NOCASE,收款人简称 TEXT,"
                             "身份证 TEXT,地址 TEXT,备注 TEXT"),
        MasterTable("purpose", "编号 INTEGER PRIMARY KEY AUTOINCREMENT,用途 TEXT COLLATE NOCASE"),
        MasterTable("BillClass", "编号 INTEGER PRIMARY KEY AUTOINCREMENT,票据种类 TEXT COLLATE NOCASE"),
        CheckFormat(), CheckInfo(), Reckoning(), ReckoningInfo(), TelCredence(), TelCredenceInfo(), CheckBook(),
        CheckBookInfo(),
    };
    return tables;
}

// The printed-record searches: by date, bank and date, operator and date,
// and number where the table has one.
QList<IndexSchema> MakeIndexes()
{
    QList<IndexSchema> indexes;
    for (const char* name : {"checkinfo", "ReckoningInfo", "TelCredenceInfo", "CheckBookInfo"}) {
        const QString table = QString::fromLatin1(name);
        indexes << IndexSchema{table + QStringLiteral("_date"), table, QStringLiteral("日期")}
                << IndexSchema{table + QStringLiteral("_bank_date"), table, QStringLiteral("开户银行 COLLATE NOCASE, 日期")}
                << IndexSchema{table + QStringLiteral("_operator_date"), table, QStringLiteral("操作员 COLLATE NOCASE, 日期")};
        if (SchemaTable(table)->columnNames().contains(QStringLiteral("号码")))
            indexes << IndexSchema{table + QStringLiteral("_number"), table, QStringLiteral("号码")};
    }
    return indexes;
}

// Names with their letter case folded, for comparisons that ignore it.
QSet<QString> Folded(const QStringList& names)
{
    QSet<QString> out;
    for (const QString& n : names)
        out.insert(n.toCaseFolded());
    return out;
}

// A CREATE statement with its blanks evened out: every run of blanks is one
// blank, and none is kept beside a bracket or a comma. Only the engine's own
// blanks count (space, tab, line ends, form feed); any other character, an
// ideographic space too, is part of a name or a word to the engine.
QString EvenBlanks(const QString& sql)
{
    const auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
            || c == QLatin1Char('\f');
    };
    const auto tight = [](QChar c) { return c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(','); };
    QString out;
    out.reserve(sql.size());
    bool pendingBlank = false;
    for (const QChar c : sql) {
        if (blank(c)) {
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank && !tight(c) && !tight(out.back()))
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += c;
    }
    return out;
}

// A table or index as the engine keeps it in sqlite_master.
struct Definition {
    QString table; // the table of an index, the table itself for a table (letter case folded)
    QString sql;   // its CREATE statement, EvenBlanks
};

QString DefinitionKey(const QString& type, const QString& name)
{
    return type + QLatin1Char(':') + name.toCaseFolded();
}

// The tables and indexes of a database: type, name, table and CREATE statement.
QList<QVariantList> StoredObjects(DbConnection& db)
{
    return db.query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                   "WHERE type IN ('table', 'index') ORDER BY type DESC, name"));
}

// Every table and index this program makes, as the engine keeps them: the
// schema made in memory, with the engine's own tables it brings along (the
// counters of AUTOINCREMENT, the statistics of ANALYZE). A file of an earlier
// version holds a part of them, with the same definitions.
const QHash<QString, Definition>& ProgramDefinitions()
{
    static const QHash<QString, Definition> definitions = [] {
        const auto db = DbConnection::openInMemory();
        CreateSchema(*db);
        db->execute(QStringLiteral("ANALYZE"));
        QHash<QString, Definition> out;
        for (const QVariantList& row : StoredObjects(*db))
            out.insert(DefinitionKey(row.value(0).toString(), row.value(1).toString()),
                       {row.value(2).toString().toCaseFolded(), EvenBlanks(row.value(3).toString())});
        return out;
    }();
    return definitions;
}

// Why a table or index of the file that this program knows is not the one
// it makes; tables of the file's own, and their indexes, are let be.
QString DefinitionProblem(DbConnection& db)
{
    const QHash<QString, Definition>& program = ProgramDefinitions();
    for (const QVariantList& row : StoredObjects(db)) {
        const QString type = row.value(0).toString();
        const QString name = row.value(1).toString();
        const QString table = row.value(2).toString();
        const auto known = program.constFind(DefinitionKey(type, name));
        const QString sql = EvenBlanks(row.value(3).toString());
        if (type == QStringLiteral("table")) {
            if (known != program.constEnd() && known->sql != sql)
                return QStringLiteral("table %1 is not defined as this program defines it").arg(name);
        } else if (program.contains(DefinitionKey(QStringLiteral("table"), table))) {
            if (known == program.constEnd() || known->table != table.toCaseFolded() || known->sql != sql)
                return QStringLiteral("index %1 of table %2 is not made by this program").arg(name, table);
        }
    }
    return {};
}

// The engine numbers the rows of an AUTOINCREMENT table beyond the largest
// number the table ever held; at the end of the range every further row is
// refused. A table this program counts must have room for far more rows
// than any file holds.
constexpr qint64 kLargestCounter = qint64(1) << 62;

// True when the largest number of the table's rows and the number the
// engine keeps for it (sqlite_sequence, when the file has it) are whole
// numbers that leave that room.
bool CounterFarFromTheEnd(DbConnection& db, const QString& table, bool sequences)
{
    const QVariant last = db.query(QStringLiteral("SELECT max(rowid) FROM %1").arg(QuoteIdentifier(table))).value(0).value(0);
    if (!last.isNull() && last.toLongLong() > kLargestCounter)
        return false;
    if (!sequences)
        return true;
    const auto kept = db.query(QStringLiteral("SELECT count(*) FROM sqlite_sequence WHERE name = ? COLLATE NOCASE "
                                              "AND NOT (typeof(seq) = 'integer' AND seq <= ?)"),
                               {table, kLargestCounter});
    return kept.value(0).value(0).toLongLong() == 0;
}

QString CounterProblem(DbConnection& db, const QSet<QString>& tables)
{
    const bool sequences = tables.contains(QStringLiteral("sqlite_sequence"));
    for (const TableSchema& table : SchemaTables()) {
        if (table.hasCounter() && tables.contains(table.name.toCaseFolded())
            && !CounterFarFromTheEnd(db, table.name, sequences))
            return QStringLiteral("the counter of table %1 is no number far from the end of its range").arg(table.name);
    }
    return {};
}

QSet<QString> StoredNames(DbConnection& db, const char* type)
{
    QStringList names;
    for (const auto& row : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?"),
                                    {QString::fromLatin1(type)}))
        names << row.value(0).toString();
    return Folded(names);
}

} // namespace

QString TableSchema::createSql() const
{
    return QStringLiteral("CREATE TABLE %1 (\n    %2)").arg(name, columns.join(QStringLiteral(",\n    ")));
}

bool TableSchema::hasCounter() const
{
    for (const QString& c : columns)
        if (c.endsWith(kCounter))
            return true;
    return false;
}

QStringList TableSchema::columnNames() const
{
    QStringList names;
    for (const QString& c : columns)
        names << c.section(QLatin1Char(' '), 0, 0);
    return names;
}

QString IndexSchema::createSql() const
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(name, table, columns);
}

const QList<TableSchema>& SchemaTables()
{
    static const QList<TableSchema> tables = MakeTables();
    return tables;
}

const TableSchema* SchemaTable(const QString& name)
{
    for (const TableSchema& t : SchemaTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const QList<IndexSchema>& SchemaIndexes()
{
    static const QList<IndexSchema> indexes = MakeIndexes();
    return indexes;
}

void CreateSchema(DbConnection& db)
{
    DbTransaction transaction(db);
    for (const TableSchema& table : SchemaTables())
        db.execute(table.createSql());
    for (const IndexSchema& index : SchemaIndexes())
        db.execute(index.createSql());
    transaction.commit();
}

bool UpgradeSchema(DbConnection& db)
{
    const QSet<QString> tables = StoredNames(db, "table");
    const QSet<QString> indexes = StoredNames(db, "index");
    bool changed = false;
    for (const TableSchema& table : SchemaTables()) {
        if (table.addedByUpgrade && !tables.contains(table.name.toCaseFolded())) {
            db.execute(table.createSql());
            changed = true;
        }
    }
    for (const IndexSchema& index : SchemaIndexes()) {
        if (!indexes.contains(index.name.toCaseFolded())) {
            db.execute(index.createSql());
            changed = true;
        }
    }
    return changed;
}

QString SchemaProblem(DbConnection& db)
{
    // This program makes tables and their indexes only. A trigger or a view
    // would run or answer in place of the tables behind the program's back
    // (a trigger emptying the users at the next print), so a file holding
    // one is none of this program's.
    const auto foreign = db.query(QStringLiteral("SELECT type, name FROM sqlite_master "
                                                 "WHERE type NOT IN ('table', 'index') ORDER BY type, name"));
    if (!foreign.isEmpty())
        return QStringLiteral("%1 %2 is not made by this program")
            .arg(foreign.constFirst().value(0).toString(), foreign.constFirst().value(1).toString());

    const QSet<QString> tables = StoredNames(db, "table");
    for (const TableSchema& table : SchemaTables()) {
        if (!tables.contains(table.name.toCaseFolded())) {
            if (table.addedByUpgrade)
                continue;
            return QStringLiteral("table %1 is missing").arg(table.name);
        }
    }
    // Each table and index this program knows is defined exactly as the
    // program defines it: column names and types, the counter, the indexes,
    // and no constraint that would refuse the program's writes (a CHECK, NOT
    // NULL, UNIQUE), compare another way (a column's type) or leave the rows
    // without the rowid the windows find them by (WITHOUT ROWID).
    const QString definition = DefinitionProblem(db);
    if (!definition.isEmpty())
        return definition;
    return CounterProblem(db, tables);
}

void SeedMasterData(DbConnection& db, const QString& adminPassword)
{
    DbTransaction transaction(db);
    db.execute(QStringLiteral("INSERT INTO userMin (用户名, 密码) VALUES (?, ?)"),
               {QStringLiteral("admin"), HashPassword(adminPassword)});
    for (const QString& purpose : {QStringLiteral("货款"), QStringLiteral("工资"), QStringLiteral("差旅费"),
                                   QStringLiteral("办公费")})
        db.execute(QStringLiteral("INSERT INTO purpose (用途) VALUES (?)"), {purpose});
    for (const QString& kind : {QStringLiteral("转帐支票"), QStringLiteral("现金支票"), QStringLiteral("银行汇票"),
                                QStringLiteral("银行本票")})
        db.execute(QStringLiteral("INSERT INTO BillClass (票据种类) VALUES (?)"), {kind});
    transaction.commit();
}
