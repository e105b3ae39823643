#pragma once
// A date picker: a date box with a calendar that drops down from its arrow.
// Change is raised synchronously whenever the date changes: by typing or the
// arrow keys, by a pick in the calendar, and when code sets another date;
// setting the date it already shows raises nothing. A new picker shows today
// (the Clock service). Dates run from 1601-01-01 to 9999-12-31; a date outside
// that range, or an invalid one, is refused by setValue and changes nothing.
// The mouse wheel does not change the date, nor does text dropped on it
// (NoDragAndDrop.h). Tab and Shift+Tab leave the picker; the separator "-"
// and Ctrl+Right / Ctrl+Left move between year, month and day, and so do the
// arrow keys. Where there is no section to move to ("-" or Ctrl+Right in the
// day, Ctrl+Left in the year) the key stays in its section but ends its
// typing, as a move away and back would: the section is selected and the
// next digit starts it anew ("2-6" in the day gives the 6th, not the 26th).
//
// Typing into a section replaces its value, wherever the caret stands in it:
// the first digit after a click in the section (or after moving into it)
// starts a new value, as when the section is selected, and the digits that
// follow extend it until the section is full; the next section is then
// selected for the digits after them. Digits typed over a selection start at
// the first section it touches and go on section by section in the same way.
// A date is typed with its separators too (2027-03-15, 2027-3-5): a separator
// right after a year or month typed full has nothing left to do (the next
// section is selected already), and one after a lone digit takes it as the
// section's value and moves on. Digits an input method commits are typed the
// same way. Backspace and Delete (and the other keys that would take digits
// out, or put them back) drop the digits typed into the section that are not
// yet a date: the picker shows the date it holds, the section selected for
// the digits that replace it.
//
// Typing never gives a date other than the one typed: a digit that would
// make a date the calendar lacks (the 30th of February, a month 02 typed over
// 2026-12-30, a year 2023 typed over 2024-02-29, a month 13, a year before
// 1601, a third digit in a full day) is refused with a beep (the Beep
// service), and the picker shows the date it holds again, the section typed
// into selected. The digits typed into that section after it are refused
// too, a beep each, until the operator moves (a click, an arrow key, a
// separator, Tab) or deletes; so a date typed on past a refused digit never
// becomes one nobody typed. A lone 3 typed into February's day waits for a
// second digit, as a lone 1, 2 or 3 does in other months; leaving the picker
// then takes it as the 3rd. The arrow keys that step a section are not
// typing: a step that leaves the day beyond the new month's end gives that
// month's last day.
#include "platform/forms/VbControl.h"

#include <QDate>
#include <QDateEdit>

class VbDatePicker : public QDateEdit, public VbControl {
    Q_OBJECT
public:
    explicit VbDatePicker(QWidget* parent);

    QDate value() const { return date(); }
    // False (and nothing changed) for an invalid date or one outside the range.
    bool setValue(const QDate& value);

    int year() const { return date().year(); }
    int month() const { return date().month(); }
    int day() const { return date().day(); }

signals:
    void Change();

protected:
    bool event(QEvent* event) override;
    QValidator::State validate(QString& input, int& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the last key did in the section it was typed into, and how it left
    // the date box.
    struct Trace {
        enum Kind {
            None,
            Typing,  // the section shows the digits typed so far; more follow them
            Refused, // a digit was refused; the next ones in the section are too
            MovedOn, // a digit filled a section and this next one was selected
        };
        Kind kind = None;
        Section section = NoSection;
        QString text;
        int caret = -1;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    Trace traceOf(Trace::Kind kind, Section section) const;
    // Whether the date box still shows the text, caret and selection the trace
    // was taken on: the operator has not clicked, moved or edited since.
    bool standsAsLeft(const Trace& trace) const;
    // The section digits go to: the first one a selection touches, else the
    // one at the caret.
    Section typedSection() const;
    void typeDigit(QKeyEvent* event, const Trace& last);
    // Selects the section `step` places from the current one; where there is
    // none, the current one, its typing ended.
    void stepSection(int step, const Trace& last);
    void selectAnew(Section section);

    mutable bool refused_ = false; // set by validate while a key is handled
    // Left by the last key; dropped by a click and when the focus comes or goes.
    Trace trace_;
};
