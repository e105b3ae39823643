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
    QValidator::State validate(QString& input, int& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    mutable bool refused_ = false; // set by validate while a key is handled
};
