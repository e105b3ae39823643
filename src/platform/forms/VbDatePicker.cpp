#include "platform/forms/VbDatePicker.h"

#include "platform/forms/NoDragAndDrop.h"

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
const QString kSeparator = QStringLiteral("-");

// Year, month and day of a text in the picker's format while it is typed (a
// section may hold fewer digits); no match for another text.
QRegularExpressionMatch MatchSections(const QString& text)
{
    static const QRegularExpression sections(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    return sections.match(text);
}

std::optional<std::array<int, 3>> SectionNumbers(const QString& text)
{
    const QRegularExpressionMatch parts = MatchSections(text);
    if (!parts.hasMatch())
        return std::nullopt;
    return std::array<int, 3>{parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt()};
}

// A key that types its text: neither Ctrl nor Alt nor Meta held.
bool TypesText(const QKeyEvent* event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsSeparatorKey(const QKeyEvent* event)
{
    return event->text() == kSeparator && TypesText(event);
}

// How many sections a key moves by: the separator and Ctrl+Right one on,
// Ctrl+Left one back; 0 for other keys.
int SectionStep(const QKeyEvent* event)
{
    if (IsSeparatorKey(event))
        return 1;
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Right)
            return 1;
        if (event->key() == Qt::Key_Left)
            return -1;
    }
    return 0;
}

bool IsDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

bool IsDigitKey(const QKeyEvent* event)
{
    return event->text().size() == 1 && IsDigits(event->text()) && TypesText(event);
}

// A key that would type a character other than a digit or the separator,
// or a modifier key pressed alone; the arrow keys and the like are moves.
bool TypesNothing(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return TypesText(event) && !event->text().isEmpty() && event->text().at(0).isPrint();
    }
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
    RefuseDragAndDrop(lineEdit());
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
// after a full section overflows it, a digit typed over a selection goes to
// the section at its end, and Backspace or Delete leave digits nobody typed.
// Here the first digit typed into a section replaces what it shows, as when
// the section is selected, and the next ones follow it. QDateEdit also takes
// the separator and Ctrl+Left / Ctrl+Right as Tab, which leaves the picker
// here; they move between its sections instead.
void VbDatePicker::keyPressEvent(QKeyEvent* event)
{
    const Trace last = standsAsLeft(trace_) ? trace_ : Trace{};
    trace_ = {};
    const Section typedInto = currentSection();
    if (typedInto != NoSection && TakesBackTyping(event)) {
        selectAnew(typedInto);
        event->accept();
        return;
    }
    if (const int step = SectionStep(event)) {
        event->accept();
        // A separator typed after a section typed full: the section has already moved on.
        if (!(IsSeparatorKey(event) && last.kind == Trace::MovedOn))
            stepSection(step, last);
        return;
    }
    if (IsDigitKey(event)) {
        typeDigit(event, last);
        return;
    }
    QDateEdit::keyPressEvent(event);
    // A key that types nothing into the date (a letter QDateEdit refuses, Shift
    // pressed alone) is no move: what the last key left still counts.
    if (TypesNothing(event) && standsAsLeft(last))
        trace_ = last;
}

void VbDatePicker::typeDigit(QKeyEvent* event, const Trace& last)
{
    const Section section = typedSection();
    if (section == NoSection) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (last.kind == Trace::Refused && last.section == section) {
        trace_ = last;
        Beep();
        return;
    }
    if (last.kind != Trace::Typing || last.section != section)
        selectAnew(section);

    refused_ = false;
    QDateEdit::keyPressEvent(event);
    const bool refused = refused_;
    refused_ = false;
    if (refused) {
        selectAnew(section);
        trace_ = traceOf(Trace::Refused, section);
        Beep();
        return;
    }
    // A section typed full moves QDateEdit on to the next one, selected.
    if (currentSection() != section)
        trace_ = traceOf(Trace::MovedOn, currentSection());
    else if (!lineEdit()->hasSelectedText())
        trace_ = traceOf(Trace::Typing, section);
}

// The digits typed into the section left are taken as leaving the picker
// takes them; the section moved to is selected for the digits that replace it.
// Past the first or the last section the key stays where it is, but ends the
// typing of its section as a move away and back would: the next digit starts
// the section anew instead of joining the digits before it.
void VbDatePicker::stepSection(int step, const Trace& last)
{
    const Section from = currentSection();
    if (from == NoSection) {
        trace_ = last;
        return;
    }
    const int index = currentSectionIndex() + step;
    const Section to = index < 0 || index >= sectionCount() ? from : sectionAt(index);
    interpretText();
    setSelectedSection(to);
}

QDateTimeEdit::Section VbDatePicker::typedSection() const
{
    const QLineEdit* edit = lineEdit();
    if (!edit->hasSelectedText())
        return currentSection();
    const QRegularExpressionMatch parts = MatchSections(edit->text());
    if (!parts.hasMatch())
        return currentSection();
    for (int i = 0; i < sectionCount(); ++i) {
        if (parts.capturedEnd(i + 1) > edit->selectionStart())
            return sectionAt(i);
    }
    return currentSection();
}

// Digits an input method commits are typed as keys are. (QAbstractSpinBox
// hands input method events to its line edit itself.)
bool VbDatePicker::event(QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        trace_ = {};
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

VbDatePicker::Trace VbDatePicker::traceOf(Trace::Kind kind, Section section) const
{
    const QLineEdit* edit = lineEdit();
    return {kind, section, edit->text(), edit->cursorPosition(), edit->selectionStart(),
            int(edit->selectedText().size())};
}

bool VbDatePicker::standsAsLeft(const Trace& trace) const
{
    const QLineEdit* edit = lineEdit();
    return trace.kind != Trace::None && edit->text() == trace.text && edit->cursorPosition() == trace.caret
        && edit->selectionStart() == trace.selectionStart && edit->selectedText().size() == trace.selectionLength;
}

// A click in the date enters a section anew, wherever the caret was.
bool VbDatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        trace_ = {};
    return QDateEdit::eventFilter(watched, event);
}

void VbDatePicker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

// QDateEdit steps through its sections on Tab; here Tab goes to the next
// control. (The keys that step through the sections never come here.)
bool VbDatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}
