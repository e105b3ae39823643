#pragma once
// Saving a name typed on a bill form into the master data: a payee (with
// the account and bank the form shows) or a purpose.
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

struct MasterEntry {
    QString table;                              // "payee" or "purpose"
    QString nameColumn;                         // "收款人全称" or "用途"
    QString typedName;                          // as the form holds it
    QList<QPair<QString, QString>> otherColumns; // written with the name
    QString emptyMessage;                       // for a name that is empty once cleaned
};

// A payee row: the name with its account and bank, every other column empty.
MasterEntry PayeeEntry(const QString& typedName, const QString& account, const QString& bank,
                       const QString& emptyMessage);
// A purpose row.
MasterEntry PurposeEntry(const QString& typedPurpose, const QString& emptyMessage);

// The name as it is stored: without line breaks and the blanks around it.
QString CleanMasterName(QString text);

// Stores the cleaned name (one INSERT with bound values) unless it is empty
// (emptyMessage) or a row holds exactly that name already
// ("数据已存在，不能再保存！"). Tells "数据保存成功！" or "数据保存失败：" +
// the reason; a failed look-up is told as "查询错误：" + the reason. Every box
// is OK-only, titled boxTitle (the look-up's with the application title).
// Returns the stored name, nullopt when nothing was stored.
std::optional<QString> SaveMasterEntry(const MasterEntry& entry, const QString& boxTitle);
