#include "platform/forms/VbDatePicker.h"

#include "platform/services/Clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWheelEvent>

namespace {
const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);
const QString kFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

VbDatePicker::VbDatePicker(QWidget* parent) : QDateEdit(parent), VbControl(this)
{
    setDateRange(kFirstDate, kLastDate);
    setDisplayFormat(kFormat);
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

// The text while the day is typed: year and month whole, one or two digits of
// the day. QDateEdit would turn a day the month lacks into its last day, and
// a lone 3 in February into the 3rd at once.
QValidator::State VbDatePicker::validate(QString& input, int& position) const
{
    static const QRegularExpression typing(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{1,2})$"));
    const QRegularExpressionMatch parts = typing.match(input);
    if (currentSection() == DaySection && parts.hasMatch()) {
        const int days = QDate(parts.captured(1).toInt(), parts.captured(2).toInt(), 1).daysInMonth();
        const QString day = parts.captured(3);
        if (days > 0 && day.size() == 2 && day.toInt() > days) {
            refusedDay_ = true;
            return QValidator::Invalid;
        }
        if (days > 0 && day == QLatin1String("3") && days < 30)
            return QValidator::Intermediate;
    }
    return QDateEdit::validate(input, position);
}

void VbDatePicker::keyPressEvent(QKeyEvent* event)
{
    refusedDay_ = false;
    QDateEdit::keyPressEvent(event);
    if (!refusedDay_)
        return;
    refusedDay_ = false;
    // The digits typed so far are dropped: the date held, its day selected
    // for another try.
    setDate(date());
    setSelectedSection(DaySection);
    QApplication::beep();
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
