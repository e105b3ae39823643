#include "bills/common/DateInCapitals.h"

#include "data/Capitals.h"
#include "data/VbNumber.h"

DateCaption DateInCapitals(DatePart part, const QString& boxText)
{
    DateCaption result;
    if (!boxText.isEmpty() && !IsNumeric(boxText)) {
        result.message = kDateNotNumeric;
        return result;
    }
    // The helpers may rewrite their argument; the box keeps what was typed.
    QString copy = boxText;
    result.caption = part == DatePart::Year ? YearToUpper(copy) : MonthDayToUpper(copy);
    return result;
}
