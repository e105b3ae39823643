#pragma once
// Program-wide state and the shared database helpers.
#include <QString>
#include <QVariantList>

#include <array>
#include <memory>

class DbConnection;
class Recordset;

namespace ModulePubvar {
extern std::shared_ptr<DbConnection> DbConnection; // none until the login window opens it
extern QString CurrentUser;
extern std::array<QString, 21> MoneyUnitChars;
void FillMoneyUnitChars();
} // namespace ModulePubvar

// Opens lib/ri2006.mdb with the configured key; throws DbError.
std::shared_ptr<DbConnection> OpenDatabaseConnection();

// Runs one SQL text on the program's connection. A text whose first
// blank-separated word is "select" (any case) returns an open record set;
// any other text is executed and returns nullptr. On error: the box
// "查询错误：" + description (title AppTitle()), and nullptr.
// Every value from the operator goes in `params`, bound to '?' markers.
std::unique_ptr<Recordset> RunSql(const QString& sql, const QVariantList& params = {});

// True when any row from the current position to the end holds `value`
// (exact text) in `column`; leaves the record set at EOF.
bool ValueExistsInRecordset(const QString& value, Recordset& rs, const QString& column);
