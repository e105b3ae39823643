#include "data/Schema.h"

#include "data/DbConnection.h"
#include "data/PasswordHash.h"

#include <QStringList>

namespace {

// Text keys that the windows look up through SQL compare without letter case.
const char* const kMasterTables[] = {
    R"(CREATE TABLE userMin (
        编号 INTEGER PRIMARY KEY AUTOINCREMENT,
        用户名 TEXT COLLATE NOCASE,
        密码 TEXT))",
    R"(CREATE TABLE payee (
        编号 INTEGER PRIMARY KEY AUTOINCREMENT,
        收款人帐号 TEXT COLLATE NOCASE,
        收款人开户银行 TEXT COLLATE NOCASE,
        收款人全称 TEXT COLLATE NOCASE,
        收款人简称 TEXT,
        身份证 TEXT,
        地址 TEXT,
        备注 TEXT))",
    R"(CREATE TABLE purpose (
        编号 INTEGER PRIMARY KEY AUTOINCREMENT,
        用途 TEXT COLLATE NOCASE))",
    R"(CREATE TABLE BillClass (
        编号 INTEGER PRIMARY KEY AUTOINCREMENT,
        票据种类 TEXT COLLATE NOCASE))",
    // One printed-record row per logged cheque print.
    R"(CREATE TABLE checkinfo (
        号码 TEXT,
        出票人帐号 TEXT,
        附加信息 TEXT,
        开户银行 TEXT,
        支票类型 TEXT,
        日期 TEXT,
        票面收款人 TEXT,
        存根收款人 TEXT,
        金额 REAL,
        用途 TEXT,
        操作员 TEXT,
        备注 TEXT,
        序号 INTEGER PRIMARY KEY AUTOINCREMENT))",
};

// The cheque template record: the key, the placements (REAL), the numbering and
// state columns (TEXT, leading zeros kept), then the two adjuster-only columns.
QString CheckFormatTable()
{
    const QStringList placementsA = {
        QStringLiteral("支票整体与上"), QStringLiteral("支票整体与左"),
        QStringLiteral("附加信息与上"), QStringLiteral("附加信息与左"),
        QStringLiteral("附加信息第二行与上"), QStringLiteral("附加信息第二行与左"),
        QStringLiteral("附加信息第三行与上"), QStringLiteral("附加信息第三行与左"),
        QStringLiteral("存根日期与上"), QStringLiteral("存根年与左"),
        QStringLiteral("存根月与左"), QStringLiteral("存根日与左"),
        QStringLiteral("存根收款人与上"), QStringLiteral("存根收款人与左"),
        QStringLiteral("存根收款人字体大小"), QStringLiteral("存根收款人每行字数"),
        QStringLiteral("存根金额与上"), QStringLiteral("存根金额与左"),
        QStringLiteral("存根用途与上"), QStringLiteral("存根用途与左"),
        QStringLiteral("票面日期与上"), QStringLiteral("票面年与左"),
        QStringLiteral("票面月与左"), QStringLiteral("票面日与左"),
        QStringLiteral("票面收款人与上"), QStringLiteral("票面收款人与左"),
        QStringLiteral("票面付款行名称与上"), QStringLiteral("票面付款行名称与左"),
        QStringLiteral("票面出票人帐号与上"), QStringLiteral("票面出票人帐号与左"),
        QStringLiteral("票面大写金额与上"), QStringLiteral("票面大写金额与左"),
        QStringLiteral("票面大写金额字体大小"), QStringLiteral("票面大写金额每行字数"),
        QStringLiteral("票面小写金额与上"), QStringLiteral("票面小写金额与左"),
        QStringLiteral("小写金额字符间距"),
        QStringLiteral("票面用途与上"), QStringLiteral("票面用途与左"),
        QStringLiteral("支票密码与上"), QStringLiteral("支票密码与左"),
        QStringLiteral("支票密码间距"), QStringLiteral("支票密码字体大小"),
    };
    const QStringList texts = {
        QStringLiteral("打印机类型"), QStringLiteral("状态"),
        QStringLiteral("支票起始编号"), QStringLiteral("已用张数"),
    };
    const QStringList placementsB = {
        QStringLiteral("票面付款行名称字体大小"), QStringLiteral("票面付款行名称每行字数"),
    };
    QStringList columns{QStringLiteral("开户银行和支票类型 TEXT COLLATE NOCASE")};
    for (const QString& c : placementsA)
        columns << c + QStringLiteral(" REAL");
    for (const QString& c : texts)
        columns << c + QStringLiteral(" TEXT");
    for (const QString& c : placementsB)
        columns << c + QStringLiteral(" REAL");
    return QStringLiteral("CREATE TABLE checkformat (\n    ") + columns.join(QStringLiteral(",\n    "))
        + QStringLiteral(")");
}

} // namespace

void CreateSchema(DbConnection& db)
{
    DbTransaction transaction(db);
    for (const char* sql : kMasterTables)
        db.execute(QString::fromUtf8(sql));
    db.execute(CheckFormatTable());
    transaction.commit();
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
