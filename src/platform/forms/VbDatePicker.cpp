#include "platform/forms/VbDatePicker.h"

#include "platform/services/Clock.h"

#include <QWheelEvent>

namespace {
const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);
} // namespace

VbDatePicker::VbDatePicker(QWidget* parent) : QDateEdit(parent), VbControl(this)
{
    setDateRange(kFirstDate, kLastDate);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    setDate(Clock::Today());
    // QDateEdit reports each change of the date once, at once, whoever made it.
    connect(this, &QDateEdit::dateChanged, this, &VbDatePicker::Change);
}

bool VbDatePicker::setValue(const QDate& value)
{
    if (!value.isValid() || value < kFirstDate || value > kLastDate)
        return false;
    setDate(value);
    return true;
}

void VbDatePicker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

// QDateEdit steps through its sections on Tab; here Tab goes to the next control.
bool VbDatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}
