#pragma once
// The tables of the database: one description that creates a new file,
// brings a file made by an earlier version up to date, and tells whether a
// file (a backup chosen for restore) can serve this program.
#include <QList>
#include <QString>
#include <QStringList>

class DbConnection;

struct TableSchema {
    QString name;
    QStringList columns;          // column definitions in order: name, then type and constraints
    // A bill-form table that a database made by an earlier version may lack;
    // the upgrade adds it.
    bool addedByUpgrade = false;

    QString createSql() const;
    QStringList columnNames() const;
    // True when its rows are numbered by an AUTOINCREMENT key (序号, 编号).
    bool hasCounter() const;
};

struct IndexSchema {
    QString name;
    QString table;
    QString columns;              // e.g. "开户银行 COLLATE NOCASE, 日期"
    QString createSql() const;    // CREATE INDEX IF NOT EXISTS ...
};

// Every table of the program, master tables first.
const QList<TableSchema>& SchemaTables();
// The table of that name (letter case ignored), or nullptr.
const TableSchema* SchemaTable(const QString& name);
// The indexes the printed-record searches use.
const QList<IndexSchema>& SchemaIndexes();

// Creates every table and index in an empty database (one transaction).
void CreateSchema(DbConnection& db);
// Adds the bill-form tables the database lacks and the missing indexes, in the
// caller's transaction. Returns whether anything was added. Throws DbError.
bool UpgradeSchema(DbConnection& db);
// Why a database cannot serve this program, or an empty text when it can:
// it holds only tables and indexes (no trigger, no view), every table it must
// hold is there, every table and index of this program's that it holds is
// defined as this program defines it (blanks aside: a file of an earlier
// version laid its statements out otherwise), and the counters of its
// AUTOINCREMENT tables are far from the end of their range. Tables the
// upgrade adds may be missing, and so may indexes (the upgrade adds them);
// other tables and their indexes are let be. Throws DbError.
QString SchemaProblem(DbConnection& db);

// The administrator "admin" with the given password (stored as a hash), and a
// few purposes and bill kinds to start with. The templates are seeded by the
// bill forms.
void SeedMasterData(DbConnection& db, const QString& adminPassword);
