#pragma once
// A database file as the program's first version made it: the master tables
// and the cheque tables only, their statements laid out as that version laid
// them out, no index, the administrator and the seed rows. The upgrade at the
// program's open brings it up to date.
#include "data/DbConnection.h"
#include "data/Schema.h"
#include "support/TempProgramDir.h"

#include <QString>

inline void MakeFirstVersionDatabase(const QString& path, const QString& key = QString::fromLatin1(TempProgramDir::kDefaultKey))
{
    static const char* const kTables[] = {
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
    auto db = DbConnection::create(path, key);
    for (const char* sql : kTables)
        db->execute(QString::fromUtf8(sql));
    // The cheque template table was laid out then as it is now.
    db->execute(SchemaTable(QStringLiteral("checkformat"))->createSql());
    SeedMasterData(*db, QString::fromLatin1(TempProgramDir::kAdminPassword));
    db->close();
}
