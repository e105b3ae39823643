#include "platform/forms/VbDatePicker.h"

#include "platform/services/Beep.h"
#include "platform/services/Clock.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include <array>
#include <optional>

namespace {
const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);
const QString kFormat = QStringLiteral("yyyy-MM-dd");

// Year, month and day of a text in the picker's format while it is typed
// (a section may hold fewer digits); nothing for another text.
std::optional<std::array<int, 3>> SectionNumbers(const QString& text)
{
    static const QRegularExpression sections(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch parts = sections.match(text);
    if (!parts.hasMatch())
        return std::nullopt;
    return std::array<int, 3>{parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt()};
}

bool IsDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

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

// QDateEdit would turn a typed date the calendar lacks into another one (the
// day beyond the month's end into its last day, whichever section was typed),
// and a lone 3 in February's day into the 3rd at once. Such a text is refused
// here; the key that typed it restores the held date.
QValidator::State VbDatePicker::validate(QString& input, int& position) const
{
    static const QRegularExpression typingDay(QStringLiteral("^(\\d{4})-(\\d{2})-3$"));
    const QRegularExpressionMatch loneThree = typingDay.match(input);
    if (currentSection() == DaySection && loneThree.hasMatch()) {
        const int days = QDate(loneThree.captured(1).toInt(), loneThree.captured(2).toInt(), 1).daysInMonth();
        if (days > 0 && days < 30)
            return QValidator::Intermediate;
    }
    const QString typed = input;
    const QValidator::State state = QDateEdit::validate(input, position);
    if (state == QValidator::Acceptable && SectionNumbers(input) != SectionNumbers(typed)) {
        input = typed;
        refused_ = true;
        return QValidator::Invalid;
    }
    if (state == QValidator::Invalid)
        refused_ = true;
    return state;
}

void VbDatePicker::keyPressEvent(QKeyEvent* event)
{
    const Section typedInto = currentSection();
    refused_ = false;
    QDateEdit::keyPressEvent(event);
    // Another key QDateEdit refuses (a letter) is left as QDateEdit leaves it.
    const bool refusedDigit = refused_ && IsDigits(event->text());
    refused_ = false;
    if (!refusedDigit)
        return;
    // The digits typed so far are dropped: the date held, the section typed
    // into selected for another try.
    setDate(date());
    setSelectedSection(typedInto);
    Beep();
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
