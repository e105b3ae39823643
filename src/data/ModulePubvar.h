#pragma once
// Program-wide state and the shared database helpers.
#include "data/BackgroundStatistics.h"
#include "data/ProgramConnection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <memory>

class DbConnection;
class Recordset;

namespace ModulePubvar {
// None until the program's start opens it (on a worker thread: every use
// waits for that open to end).
extern ProgramConnection DbConnection;
// The planner statistics of the program's file, taken on a worker thread.
extern BackgroundStatistics Statistics;
extern QString CurrentUser;                         // the name as typed at the login
// The unit of each digit place of an amount, the ones digit being place 1:
// 2 拾, 3 佰, 4 仟, 5 万, 6 拾, 7 佰, 8 仟, 9 亿; every other entry empty.
extern std::array<QString, 21> MoneyUnitChars;
void FillMoneyUnitChars();
} // namespace ModulePubvar

// Opens lib/ri2006.mdb of the program folder with the configured key
// (Settings::DatabasePath(), Settings::DatabaseKey()), narrowed to its owner
// first (NarrowDatabaseToOwner), and brings it up to date
// (DatabaseUpgrade::Run); throws DbError. The planner statistics are
// not taken here (a large table takes seconds): see
// RefreshStatisticsInBackground.
std::shared_ptr<DbConnection> OpenDatabaseConnection();
// The same for a file and key read beforehand: touches no settings, so it
// may run on a worker thread.
std::shared_ptr<DbConnection> OpenDatabaseConnection(const QString& path, const QString& key);

// Starts taking the planner statistics the program's file needs
// (PlannerStatistics::Refresh) on ModulePubvar::Statistics's thread, with a
// connection of its own: where nobody waits, once the main window has been
// drawn and once backup or restore have reopened the file. No write, of the
// program or another, waits for their pass (BackgroundStatistics).
void RefreshStatisticsInBackground();

// The box a failed query shows: "查询错误：" + the reason, OK only, no icon,
// titled AppTitle().
void ShowQueryError(const QString& reason);

// Runs one SQL text on the program's connection. A text whose first
// blank-separated word (split at the space character only) is "select" (any
// case) opens a record set on the text without its leading and trailing
// blanks and returns it; any other text is executed unchanged and returns
// nullptr. On error (empty text, refused statement, no open connection): the
// box "查询错误：" + description (OK only, no icon, title AppTitle()), and
// nullptr. Every value from the operator goes in `params`, bound to '?' markers.
// A record set keeps the values of the `keep` columns of every row as it opens.
std::unique_ptr<Recordset> RunSql(const QString& sql, const QVariantList& params = {},
                                  const QStringList& keep = {});

// True when any row from the current position to the end holds `value`
// (exact text; Null never matches) in `column`; leaves the record set at EOF.
// Throws DbError for an unknown column.
bool ValueExistsInRecordset(const QString& value, Recordset& rs, const QString& column);
