#include "platform/forms/VbDatePicker.h"

#include "platform/services/Beep.h"
#include "platform/services/Clock.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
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

// Keys with which QLineEdit would take digits out of the shown date
// (Backspace, Delete, cut, the word and line deletions) or put back digits
// it took out (undo, redo).
bool TakesBackTyping(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    for (const QKeySequence::StandardKey edit :
         {QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine}) {
        if (event->matches(edit))
            return true;
    }
    return false;
}

} // namespace

VbDatePicker::VbDatePicker(QWidget* parent) : QDateEdit(parent), VbControl(this)
{
    setDateRange(kFirstDate, kLastDate);
    setDisplayFormat(kFormat);
    setCalendarPopup(true);
    setDate(Clock::Today());
    lineEdit()->installEventFilter(this);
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

// QDateEdit puts a digit in at the caret, so that a digit typed inside or
// after a full section overflows it, and Backspace or Delete leave digits
// nobody typed. Here the first digit typed into a section replaces what it
// shows, as when the section is selected, and the next ones follow it.
void VbDatePicker::keyPressEvent(QKeyEvent* event)
{
    const Section typedInto = currentSection();
    const bool digit = event->text().size() == 1 && IsDigits(event->text())
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool typing = typingOn(typedInto);
    typing_ = {};
    if (typedInto != NoSection && TakesBackTyping(event)) {
        selectAnew(typedInto);
        event->accept();
        return;
    }
    if (digit && !typing)
        selectAnew(typedInto);

    refused_ = false;
    QDateEdit::keyPressEvent(event);
    // Another key QDateEdit refuses (a letter) is left as QDateEdit leaves it.
    const bool refusedDigit = refused_ && digit;
    refused_ = false;
    if (refusedDigit) {
        selectAnew(typedInto);
        Beep();
        return;
    }
    // A section typed full moves QDateEdit on to the next one, selected.
    if (digit && currentSection() == typedInto && !lineEdit()->hasSelectedText())
        typing_ = {typedInto, lineEdit()->cursorPosition(), lineEdit()->text()};
}

// Digits an input method commits are typed as keys are. (QAbstractSpinBox
// hands input method events to its line edit itself.)
bool VbDatePicker::event(QEvent* event)
{
    if (event->type() != QEvent::InputMethod)
        return QDateEdit::event(event);
    auto* commit = static_cast<QInputMethodEvent*>(event);
    const QString digits = commit->commitString();
    if (!IsDigits(digits) || !commit->preeditString().isEmpty() || commit->replacementLength() != 0)
        return QDateEdit::event(event);
    for (const QChar digit : digits) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        keyPressEvent(&key);
    }
    event->accept();
    return true;
}

// The digits typed into the section so far are dropped: the picker shows the
// date it holds, the section selected for the next digit to replace.
void VbDatePicker::selectAnew(Section section)
{
    setDate(date());
    setSelectedSection(section);
}

bool VbDatePicker::typingOn(Section section) const
{
    return section != NoSection && typing_.section == section && !lineEdit()->hasSelectedText()
        && lineEdit()->cursorPosition() == typing_.caret && lineEdit()->text() == typing_.text;
}

// A click in the date enters a section anew, wherever the caret was.
bool VbDatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        typing_ = {};
    return QDateEdit::eventFilter(watched, event);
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
