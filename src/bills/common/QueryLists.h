#pragma once
// Lists and boxes filled from queries of the master tables (payee, purpose,
// BillClass). A query that cannot run is told by RunSql; a read that fails
// after the query opened (a damaged or foreign file) is told the same way
// ("查询错误：" + the reason, titled AppTitle()) and ends the reading, keeping
// what was read.
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class DbError;
class VbComboBox;

// Tells a failed read the way RunSql tells a failed query.
void ReportReadError(const DbError& error);

struct QueryListFill {
    bool showFirst = false; // the first row's value goes into the lists' text before the items are added
    bool skipNull = false;  // a row without a value adds nothing
};

// Adds the column's value of every row the query gives to each list, in row
// order; the lists are not emptied first. False when the query did not open.
bool AddQueryColumn(const QList<VbComboBox*>& lists, const QString& sql, const QString& column,
                    const QVariantList& params = {}, QueryListFill fill = {});

// The column's value in the first row the query gives; nullopt when it gives
// none or cannot be read.
std::optional<QString> FirstQueryText(const QString& sql, const QString& column, const QVariantList& params = {});

// One party's lists: its full names and the accounts of the name shown.
struct PartyLists {
    VbComboBox* names;
    VbComboBox* accounts;
};

// Empties every party's lists, fills each name list with every distinct full
// name of the account book, then each account list with the accounts of the
// name its name list shows.
void FillPartyLists(const QList<PartyLists>& parties);
