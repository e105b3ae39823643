#pragma once
// A date picker: a date box with a calendar that drops down from its arrow.
// Change is raised synchronously whenever the date changes: by typing or the
// arrow keys, by a pick in the calendar, and when code sets another date;
// setting the date it already shows raises nothing. A new picker shows today
// (the Clock service). Dates run from 1601-01-01 to 9999-12-31; a date outside
// that range, or an invalid one, is refused by setValue and changes nothing.
// The mouse wheel does not change the date. Tab leaves the picker (the arrow
// keys move between year, month and day).
//
// Typing into a section replaces its value, wherever the caret stands in it:
// the first digit after a click in the section (or after moving into it)
// starts a new value, as when the section is selected, and the digits that
// follow extend it until the section is full. Digits an input method commits
// are typed the same way. Backspace and Delete (and the other keys that
// would take digits out, or put them back) drop the digits typed into the
// section that are not yet a date: the picker shows the date it holds, the
// section selected for the digits that replace it.
//
// Typing never gives a date other than the one typed: a digit that would
// make a date the calendar lacks (the 30th of February, a month 02 typed over
// 2026-12-30, a year 2023 typed over 2024-02-29, a month 13, a year before
// 1601) is refused with a beep (the Beep service), and the picker shows the
// date it holds again, the section typed into selected for another try. A
// lone 3 typed into February's day waits for a second digit, as a lone 1, 2
// or 3 does in other months; leaving the picker then takes it as the 3rd.
// The arrow keys that step a section are not typing: a step that leaves the
// day beyond the new month's end gives that month's last day.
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
    void selectAnew(Section section);
    // Whether the caret stands where typing into this section left it, the
    // shown text unchanged since: the section then shows the digits typed.
    bool typingOn(Section section) const;

    mutable bool refused_ = false; // set by validate while a key is handled
    // Where typing into a section left the caret and the text; cleared by a
    // click and by any key that is not a digit.
    struct Typing {
        Section section = NoSection;
        int caret = -1;
        QString text;
    };
    Typing typing_;
};
