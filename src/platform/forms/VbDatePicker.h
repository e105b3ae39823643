#pragma once
// A date picker: a date box with a calendar that drops down from its arrow.
// Change is raised synchronously whenever the date changes: by typing or the
// arrow keys, by a pick in the calendar, and when code sets another date;
// setting the date it already shows raises nothing. A new picker shows today
// (the Clock service). Dates run from 1601-01-01 to 9999-12-31; a date outside
// that range, or an invalid one, is refused by setValue and changes nothing.
// The mouse wheel does not change the date. Tab leaves the picker (the arrow
// keys move between year, month and day).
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
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
