/*
 * Holds the program-wide connection, statistics runner, login name and money unit table, with the
 * helpers around them. Opening narrows the file's mode, opens it and upgrades it, in that order.
 * RunSql sends a text to a new record set or to execute() by its first word, and shows any failure
 * in the query error box instead of throwing.
 */
#include "data/ModulePubvar.h"

#include "data/DatabaseUpgrade.h"
#include "data/DbConnection.h"
#include "data/OwnerOnlyDatabase.h"
#include "data/Recordset.h"
#include "data/VbText.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"

namespace ModulePubvar {

ProgramConnection DbConnection;
BackgroundStatistics Statistics;
QString CurrentUser;
std::array<QString, 21> MoneyUnitChars;

void FillMoneyUnitChars()
{
    // Clearing first keeps places 1 and 10 to 20 empty, even when this runs a second time.
    MoneyUnitChars.fill(QString());
    MoneyUnitChars[2] = QStringLiteral("拾");
    MoneyUnitChars[3] = QStringLiteral("佰");
    MoneyUnitChars[4] = QStringLiteral("仟");
    MoneyUnitChars[5] = QStringLiteral("万");
    MoneyUnitChars[6] = QStringLiteral("拾");
    MoneyUnitChars[7] = QStringLiteral("佰");
    MoneyUnitChars[8] = QStringLiteral("仟");
    MoneyUnitChars[9] = QStringLiteral("亿");
}

} // namespace ModulePubvar

std::shared_ptr<DbConnection> OpenDatabaseConnection()
{
    return OpenDatabaseConnection(Settings::DatabasePath(), Settings::DatabaseKey());
}

std::shared_ptr<DbConnection> OpenDatabaseConnection(const QString& path, const QString& key)
{
    // A file an earlier version made, or one copied in by hand, may be
    // readable by others: narrowed before the engine opens it, it gives its
    // mode to the log and the journals the engine makes beside it.
    NarrowDatabaseToOwner(path);
    // The upgrade runs before the connection is returned, so no caller ever holds a file that has
    // not been upgraded.
    auto db = DbConnection::open(path, key);
    DatabaseUpgrade::Run(*db);
    return db;
}

void RefreshStatisticsInBackground()
{
    ModulePubvar::Statistics.start(Settings::DatabasePath(), Settings::DatabaseKey());
}

namespace {

bool IsSelectWord(const QString& word)
{
    static const QString select = QStringLiteral("select");
    if (word.size() != select.size())
        return false;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        // Any character above 127 rejects the word outright, so only the six ASCII letters, in any
        // case, can match.
        if (c.unicode() > 127 || c.toLower() != select.at(i))
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Recordset> RunSql(const QString& sql, const QVariantList& params, const QStringList& keep)
{
    try {
        const std::shared_ptr<DbConnection>& db = ModulePubvar::DbConnection;
        if (!db || !db->isOpen())
            throw DbError(QStringLiteral("数据库连接未打开"));
        // Splitting at the space alone means a leading blank or a newline hides the word: " select
        // x" gives an empty first word, so it is executed, not opened as a record set.
        const QString firstWord = sql.section(QLatin1Char(' '), 0, 0);
        if (IsSelectWord(firstWord))
            return std::make_unique<Recordset>(db, TrimBlanks(sql), params, keep);
        db->execute(sql, params);
        return nullptr;
    } catch (const DbError& e) {
        // Errors stop here: the caller gets only nullptr, which is also what a successful
        // non-select statement returns.
        ShowQueryError(e.description());
    } catch (const std::exception& e) {
        ShowQueryError(QString::fromUtf8(e.what()));
    }
    return nullptr;
}

void ShowQueryError(const QString& reason)
{
    MsgBox(QStringLiteral("查询错误：") + reason, MsgButtons::OkOnly, MsgIcon::None, AppTitle());
}

bool ValueExistsInRecordset(const QString& value, Recordset& rs, const QString& column)
{
    bool found = false;
    // The loop goes on after a match, which is what leaves the record set at EOF.
    while (!rs.eof()) {
        const QVariant v = rs.field(column);
        if (v.isValid() && !v.isNull() && rs.text(column) == value)
            found = true;
        rs.moveNext();
    }
    return found;
}
