/*
 * Answers a print path's three questions at one print. number reads a template column through the
 * engine on every call and converts it with TemplateNumber. text looks a control name up in a
 * table over the copied entry texts, and option does the same over the copied print switches. Only
 * the engine is held by reference, so it must outlive the source.
 */
#include "bills/cheque/ChequePrintSource.h"

#include "bills/cheque/ChequePrintPaths.h"
#include "bills/common/TemplateEngine.h"
#include "data/DbConnection.h"
#include "data/VbNumber.h"

#include <cmath>

// Only numeric types and strings can give a number; a bool, a date or any other type gives
// nullopt. A stored infinity or NaN is also dropped, so callers get only finite values.
std::optional<double> TemplateNumber(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    std::optional<double> number;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        number = value.toDouble();
        break;
    case QMetaType::QString:
        // ParseNumber decides which strings count; a string it refuses stays nullopt.
        number = ParseNumber(value.toString());
        break;
    default:
        break;
    }
    if (number && !std::isfinite(*number))
        return std::nullopt;
    return number;
}

ChequePrintSource::ChequePrintSource(const TemplateEngine& templates, ChequeEntryTexts texts,
                                     ChequePrintOptions options)
    : templates_(templates), texts_(std::move(texts)), options_(options)
{
}

std::optional<double> ChequePrintSource::number(const QString& column) const
{
    // A DbError while reading is turned into nullopt, so the print continues with that value
    // missing instead of failing.
    try {
        const std::optional<QVariant> value = templates_.Value(column);
        return value ? TemplateNumber(*value) : std::nullopt;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

QString ChequePrintSource::text(const QString& name) const
{
    namespace S = ChequeSourceNames;
    const ChequeEntryTexts& t = texts_;
    // Names are compared exactly, case included, and an unknown name gives an empty text.
    const std::pair<const QString&, const QString&> table[] = {
        {S::AppendInfo, t.appendInfo[0]},     {S::AppendInfo1, t.appendInfo[1]},
        {S::AppendInfo2, t.appendInfo[2]},    {S::Year, t.year},
        {S::Month, t.month},                  {S::Day, t.day},
        {S::CounterfoilPayee, t.counterfoilPayee}, {S::CounterfoilMoney, t.counterfoilMoney},
        {S::CounterfoilPurpose, t.counterfoilPurpose}, {S::FaceYear, t.faceYear},
        {S::FaceMonth, t.faceMonth},          {S::FaceDay, t.faceDay},
        {S::FacePayee, t.facePayee},          {S::FaceBankName, t.faceBankName},
        {S::FaceRemitter, t.faceRemitter},    {S::MoneyWords, t.moneyWords},
        {S::MoneyText, t.moneyText},          {S::FacePurpose, t.facePurpose},
        {S::Password, t.password},
    };
    for (const auto& [control, value] : table)
        if (control == name)
            return value;
    return {};
}

bool ChequePrintSource::option(const QString& name) const
{
    namespace O = ChequeOptionNames;
    const ChequePrintOptions& o = options_;
    // Only the value 1 counts as ticked; any other value, and any name not in the table, reads as
    // unticked.
    const std::pair<const QString&, int> table[] = {
        {O::Counterfoil, o.counterfoil}, {O::CounterfoilDate, o.counterfoilDate},
        {O::Date, o.date},               {O::BankName, o.bankName},
        {O::Account, o.account},         {O::CapitalMoney, o.capitalMoney},
        {O::LowerMoney, o.lowerMoney},   {O::Sealed, o.sealed},
    };
    for (const auto& [box, value] : table)
        if (box == name)
            return value == 1;
    return false;
}
