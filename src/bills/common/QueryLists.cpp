/*
 * Fills combo boxes, or returns one value, from parameterised queries run through RunSql, reading
 * one column row by row. A read that fails part-way is reported through ReportReadError and stops
 * the reading; the items already added stay. FillPartyLists runs AddQueryColumn first for all name
 * lists together, then once for each account list, using the text its name list shows.
 */
#include "bills/common/QueryLists.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "platform/forms/VbComboBox.h"
#include "platform/services/MsgBox.h"

void ReportReadError(const DbError& error)
{
    ShowQueryError(error.description());
}

bool AddQueryColumn(const QList<VbComboBox*>& lists, const QString& sql, const QString& column,
                    const QVariantList& params, QueryListFill fill)
{
    std::unique_ptr<Recordset> rs = RunSql(sql, params);
    if (!rs)
        return false;
    try {
        // The text is set before any items are added, so it holds the first row's value even when
        // skipNull later skips that row.
        if (fill.showFirst && !rs->eof()) {
            const QString first = rs->text(column);
            for (VbComboBox* list : lists)
                list->setText(first);
        }
        for (; !rs->eof(); rs->moveNext()) {
            if (fill.skipNull && rs->field(column).isNull())
                continue;
            const QString value = rs->text(column);
            for (VbComboBox* list : lists)
                list->addItem(value);
        }
    } catch (const DbError& error) {
        ReportReadError(error);
    }
    // The recordset is closed even after a read error; true only means that the query opened.
    rs->close();
    return true;
}

std::optional<QString> FirstQueryText(const QString& sql, const QString& column, const QVariantList& params)
{
    std::unique_ptr<Recordset> rs = RunSql(sql, params);
    if (!rs)
        return std::nullopt;
    std::optional<QString> first;
    try {
        if (!rs->eof())
            first = rs->text(column);
    } catch (const DbError& error) {
        ReportReadError(error);
    }
    rs->close();
    return first;
}

void FillPartyLists(const QList<PartyLists>& parties)
{
    QList<VbComboBox*> names;
    for (const PartyLists& party : parties) {
        party.names->clear();
        party.accounts->clear();
        names << party.names;
    }
    // Names must be filled first: each account query below takes the text its name list shows
    // after this fill.
    AddQueryColumn(names, QStringLiteral("select distinct 收款人全称 from payee"), QStringLiteral("收款人全称"));
    for (const PartyLists& party : parties)
        AddQueryColumn({party.accounts}, QStringLiteral("select * from payee where 收款人全称 = ?"),
                       QStringLiteral("收款人帐号"), {party.names->text()});
}
