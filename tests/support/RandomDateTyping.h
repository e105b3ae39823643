#pragma once
// Random gestures on a shown date picker, checked gesture by gesture: clicks
// at any place of the date, digits, Left and Right, Backspace, the separator,
// Ctrl+Left and Ctrl+Right, Shift+Home and Shift+End, and Tab to leave.
// Whatever they are, the focus stays in the picker until Tab, and the picker
// holds either the date it held or a date whose changed sections are values
// typed into them; a digit beeps when the value typed into its section would
// make a date the calendar lacks, or when one typed before it into the section
// beeped and the operator has not moved since, and then leaves the date as it
// was; a section typed full with a value that makes a date gives that date;
// Backspace shows the date held again.
#include "platform/forms/VbDatePicker.h"

#include <QDate>
#include <QList>

#include <functional>

// Runs `sequences` gesture sequences drawn from `seed`, each starting from
// one of `heldDates`. `shown` is asked after each gesture to check what the
// window shows of the picker's date.
void TypeRandomlyIntoDate(VbDatePicker* picker, unsigned seed, int sequences, const QList<QDate>& heldDates,
                          const std::function<void(const QDate&)>& shown = {});

// Dates whose neighbours in the calendar differ: month ends, 29 February,
// the first and last dates of the picker.
const QList<QDate>& DatesNearTheCalendarsEdges();
