#pragma once
// The operator's gestures on a date picker: a double-click on a section of
// the shown date selects that section, and the digits typed then replace it;
// a click at a place inside a section puts the caret there.
#include "platform/forms/VbDatePicker.h"
#include "platform/services/Beep.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <utility>

// Where a section stands in the picker's text (yyyy-MM-dd): first character and length.
inline std::pair<int, int> DateSectionSpan(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::MonthSection: return {5, 2};
    case QDateTimeEdit::DaySection: return {8, 2};
    default: return {0, 4};
    }
}

// Double-clicks the middle of a section of the picker's shown date.
inline void SelectDateSection(VbDatePicker* picker, QDateTimeEdit::Section section)
{
    auto* edit = picker->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const auto [first, length] = DateSectionSpan(section);
    const QString shown = edit->text();
    const QFontMetrics metrics(edit->font());
    const int x = edit->contentsRect().left() + edit->textMargins().left() + metrics.horizontalAdvance(shown.left(first))
        + metrics.horizontalAdvance(shown.mid(first, length)) / 2;
    const QPoint at(x + 1, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, at);
    ASSERT_EQ(picker->currentSection(), section);
    ASSERT_EQ(edit->selectedText(), shown.mid(first, length));
}

// Types digits into a section as the operator would: the section selected by
// a double-click, then key by key.
inline void TypeIntoDateSection(VbDatePicker* picker, QDateTimeEdit::Section section, const QString& digits)
{
    SelectDateSection(picker, section);
    if (::testing::Test::HasFatalFailure())
        return;
    QTest::keyClicks(QApplication::focusWidget(), digits);
}

// Digits typed into a section of a held date.
struct SectionTyping {
    QDate held;
    QDateTimeEdit::Section section;
    const char* typed;
};

// The held date set, the digits typed into its section, and the picker left
// with Tab.
inline void TypeIntoDateAndLeave(VbDatePicker* picker, const SectionTyping& typing)
{
    ASSERT_TRUE(picker->setValue(typing.held));
    TypeIntoDateSection(picker, typing.section, QString::fromLatin1(typing.typed));
    if (::testing::Test::HasFatalFailure())
        return;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// Typings that would make a date the calendar lacks, one per section.
inline const QList<SectionTyping>& ImpossibleDateTypings()
{
    static const QList<SectionTyping> typings = {
        {QDate(2026, 12, 30), QDateTimeEdit::MonthSection, "02"},
        {QDate(2024, 2, 29), QDateTimeEdit::YearSection, "2023"},
        {QDate(2026, 4, 30), QDateTimeEdit::DaySection, "31"},
    };
    return typings;
}

// The point of the picker's date box where a click puts the caret before the
// character at `position` of the shown date, measured with the box's font.
inline QPoint DateCaretPoint(QLineEdit* edit, int position)
{
    const QFontMetrics metrics(edit->font());
    // QLineEdit keeps two pixels between the edge of its contents and the text.
    const int x = edit->contentsRect().left() + edit->textMargins().left() + 2
        + metrics.horizontalAdvance(edit->text().left(position));
    return {x, edit->height() / 2};
}

// Clicks the picker's shown date so that the caret stands at `position`.
inline void ClickDateCaret(VbDatePicker* picker, int position)
{
    auto* edit = picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(edit, nullptr);
    const QPoint at = DateCaretPoint(edit, position);
    ASSERT_EQ(edit->cursorPositionAt(at), position) << "the point is measured off the shown text";
    QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    ASSERT_EQ(QApplication::focusWidget(), picker) << "the keys would go elsewhere";
    ASSERT_EQ(edit->cursorPosition(), position);
    ASSERT_FALSE(edit->hasSelectedText());
}

// Where in a section a click puts the caret.
enum class CaretPlace { BeforeDigits, BetweenDigits, AfterDigits };
inline constexpr std::array<CaretPlace, 3> kCaretPlaces = {CaretPlace::BeforeDigits, CaretPlace::BetweenDigits,
                                                           CaretPlace::AfterDigits};
inline const char* CaretPlaceName(CaretPlace place)
{
    switch (place) {
    case CaretPlace::BeforeDigits: return "before the digits";
    case CaretPlace::BetweenDigits: return "between the digits";
    default: return "after the digits";
    }
}

// The caret's position in the shown date (yyyy-MM-dd) at a place of a section.
inline int DateCaretPosition(QDateTimeEdit::Section section, CaretPlace place)
{
    const auto [first, length] = DateSectionSpan(section);
    switch (place) {
    case CaretPlace::BeforeDigits: return first;
    case CaretPlace::BetweenDigits: return first + length / 2;
    default: return first + length;
    }
}

// Digits typed after a click in a section of a held date, then Tab: the date
// the picker holds then, and the beeps heard.
struct CaretTyping {
    const char* name;
    QDate held;
    QDateTimeEdit::Section section;
    const char* typed;
    QDate after;
    int beeps;
};

// Valid full values of each section, values that would make a date the
// calendar lacks, and a lone digit before leaving the picker.
inline const QList<CaretTyping>& CaretTypings()
{
    using S = QDateTimeEdit::Section;
    static const QList<CaretTyping> typings = {
        {"year 2031", QDate(2026, 2, 6), S::YearSection, "2031", QDate(2031, 2, 6), 0},
        {"year 2031 over 29 February", QDate(2024, 2, 29), S::YearSection, "2031", QDate(2024, 2, 29), 1},
        {"year 1600, before the first date", QDate(2026, 2, 6), S::YearSection, "1600", QDate(2026, 2, 6), 1},
        {"a lone year digit", QDate(2026, 2, 6), S::YearSection, "2", QDate(2026, 2, 6), 0},
        {"month 11 over the 30th", QDate(2026, 12, 30), S::MonthSection, "11", QDate(2026, 11, 30), 0},
        {"month 11 over the 31st", QDate(2025, 3, 31), S::MonthSection, "11", QDate(2025, 3, 31), 1},
        {"month 02 over the 30th", QDate(2026, 12, 30), S::MonthSection, "02", QDate(2026, 12, 30), 1},
        {"month 13", QDate(2026, 12, 30), S::MonthSection, "13", QDate(2026, 12, 30), 1},
        {"a lone month 1", QDate(2026, 12, 31), S::MonthSection, "1", QDate(2026, 1, 31), 0},
        {"day 15", QDate(2026, 2, 6), S::DaySection, "15", QDate(2026, 2, 15), 0},
        {"day 15 over 29 February", QDate(2024, 2, 29), S::DaySection, "15", QDate(2024, 2, 15), 0},
        {"day 31 in February", QDate(2026, 2, 6), S::DaySection, "31", QDate(2026, 2, 6), 1},
        {"day 00", QDate(2026, 4, 6), S::DaySection, "00", QDate(2026, 4, 6), 1},
        {"a lone day 1", QDate(2026, 2, 6), S::DaySection, "1", QDate(2026, 2, 1), 0},
        {"a lone day 3 in February", QDate(2024, 2, 6), S::DaySection, "3", QDate(2024, 2, 3), 0},
    };
    return typings;
}

// What a typing did: the picker's date and text once left, the beeps heard,
// and the dates Change reported, in order.
struct CaretTypingOutcome {
    QDate date;
    QString text;
    int beeps = 0;
    QList<QDate> changes;
};

// The held date set, a click at the place in the section, the digits typed
// key by key, and the picker left with Tab.
inline CaretTypingOutcome TypeAtCaretAndLeave(VbDatePicker* picker, const CaretTyping& typing, CaretPlace place)
{
    CaretTypingOutcome outcome;
    EXPECT_TRUE(picker->setValue(typing.held));
    CountingBeep beeps;
    const QMetaObject::Connection heard =
        QObject::connect(picker, &VbDatePicker::Change, [&] { outcome.changes.append(picker->value()); });
    ClickDateCaret(picker, DateCaretPosition(typing.section, place));
    if (!::testing::Test::HasFatalFailure()) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typing.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QObject::disconnect(heard);
    outcome.date = picker->value();
    outcome.text = picker->text();
    outcome.beeps = beeps.count();
    return outcome;
}
