#pragma once
// The operator's gestures on a date picker: a double-click on a section of
// the shown date selects that section, and the digits typed then replace it;
// a click at a place inside a section puts the caret there; a drag selects
// what lies between two places; keys go to whatever has the focus.
#include "platform/forms/VbDatePicker.h"
#include "platform/services/Beep.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <utility>

// Readable dates in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QDate& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }
QT_END_NAMESPACE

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

// Keys sent one by one to whatever has the focus, as a keyboard sends them:
// each character typed as its key, a key named in braces ("{Ctrl+Right}",
// "{Shift+End}", "{Backspace}", "{Shift+Backtab}") pressed as that key.
inline void PressKeys(const QString& keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the focus";
        if (keys.at(i) != QLatin1Char('{')) {
            QTest::keyClick(focus, keys.at(i).toLatin1());
            continue;
        }
        const int close = int(keys.indexOf(QLatin1Char('}'), i));
        ASSERT_GT(close, i) << "unclosed key name in " << keys.toStdString();
        const QKeySequence named(keys.mid(i + 1, close - i - 1));
        ASSERT_EQ(named.count(), 1) << keys.mid(i, close - i + 1).toStdString();
        QTest::keyClick(focus, named[0].key(), named[0].keyboardModifiers());
        i = close;
    }
}

// The operator's way into a date and what they type there: the mouse pressed
// before the character at `from` of the shown date and let go before the one
// at `to` (a click when they are the same, a drag over what lies between
// otherwise), then the keys (as PressKeys reads them). Then the date the
// picker holds and the beeps heard; the focus stays in the picker.
struct DateEntry {
    const char* name;
    QDate held;
    int from;
    int to;
    const char* keys;
    QDate after;
    int beeps;
};

// Dates typed with their separators, the moves between sections (also the
// keys that have none to move to), and digits typed over a selection, after a
// refused digit or past a section's end, each into 2026-12-13.
inline const QList<DateEntry>& DateEntries()
{
    static const QDate held(2026, 12, 13);
    static const QList<DateEntry> entries = {
        {"2027-03-15 after Tab in", held, 2, 2, "{Shift+Backtab}{Tab}2027-03-15", QDate(2027, 3, 15), 0},
        {"2027-03-15 after a click in the year", held, 2, 2, "2027-03-15", QDate(2027, 3, 15), 0},
        {"2027-3-5: the month and day need no second digit", held, 0, 0, "2027-3-5", QDate(2027, 3, 5), 0},
        {"2027-1-5: the separator takes a lone month digit", held, 4, 4, "2027-1-5", QDate(2027, 1, 5), 0},
        {"2027-02-30: the day February lacks", held, 1, 1, "2027-02-30", QDate(2027, 2, 13), 1},
        {"a separator after the full day: the next digit starts it anew", held, 3, 3, "2027-03-15-4",
         QDate(2027, 3, 4), 0},
        {"Ctrl+Right then 03", held, 2, 2, "{Shift+Backtab}{Tab}{Ctrl+Right}03", QDate(2026, 3, 13), 0},
        {"Ctrl+Right past the day", held, 0, 0, "{Ctrl+Right}{Ctrl+Right}{Ctrl+Right}15", QDate(2026, 12, 15), 0},
        {"Ctrl+Left past the year", held, 9, 9, "{Ctrl+Left}{Ctrl+Left}{Ctrl+Left}2027", QDate(2027, 12, 13), 0},
        {"Shift+End over 12-13 then 0315", held, 5, 5, "{Shift+End}0315", QDate(2026, 3, 15), 0},
        {"a drag over 2026-12 then 202703", held, 0, 7, "202703", QDate(2027, 3, 13), 0},
        {"a drag over -12- then 05", held, 4, 8, "05", QDate(2026, 5, 13), 0},
        {"Ctrl+A then 20270315", held, 6, 6, "{Ctrl+A}20270315", QDate(2027, 3, 15), 0},
        {"Shift+Tab back into the day then 20270315", held, 2, 2, "{Tab}{Shift+Backtab}20270315", QDate(2026, 12, 20),
         6},
        {"1599 between the day's digits", held, 9, 9, "1599", QDate(2026, 12, 15), 2},
        {"month 13, then digits", held, 6, 6, "1305", held, 3},
        {"month 13, Backspace, then 05", held, 6, 6, "13{Backspace}05", QDate(2026, 5, 13), 1},
        {"month 13, a separator, then the day", held, 6, 6, "13-05", QDate(2026, 12, 5), 1},
        // Keys with no section to move to end the typing of their section.
        {"the day's 2, a separator, then 6", held, 9, 9, "2-6", QDate(2026, 12, 6), 0},
        {"the day's 2, Ctrl+Right, then 6", held, 9, 9, "2{Ctrl+Right}6", QDate(2026, 12, 6), 0},
        {"2027-1-2-6: a separator after the day's lone 2", held, 0, 0, "2027-1-2-6", QDate(2027, 1, 6), 0},
        {"the year's 730, Ctrl+Left, then 1999", held, 2, 2, "730{Ctrl+Left}1999", QDate(1999, 12, 13), 0},
        {"day 32, a separator, then 5", held, 9, 9, "32-5", QDate(2026, 12, 5), 1},
    };
    return entries;
}

// What an entry did: the picker's date and text and where the focus was once
// the keys were typed, the beeps heard, the dates Change reported, and the
// date once the picker was left with Tab.
struct DateEntryOutcome {
    QDate date;
    QString text;
    bool focusKept = false;
    int beeps = 0;
    QList<QDate> changes;
    QDate left;
};

inline DateEntryOutcome EnterDate(VbDatePicker* picker, const DateEntry& entry)
{
    DateEntryOutcome outcome;
    EXPECT_TRUE(picker->setValue(entry.held));
    auto* edit = picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_NE(edit, nullptr);
    if (!edit)
        return outcome;
    CountingBeep beeps;
    const QMetaObject::Connection heard =
        QObject::connect(picker, &VbDatePicker::Change, [&] { outcome.changes.append(picker->value()); });
    if (entry.from == entry.to) {
        ClickDateCaret(picker, entry.from);
    } else {
        QTest::mousePress(edit, Qt::LeftButton, {}, DateCaretPoint(edit, entry.from));
        QTest::mouseMove(edit, DateCaretPoint(edit, entry.to));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, DateCaretPoint(edit, entry.to));
        EXPECT_EQ(edit->selectedText(),
                  edit->text().mid(std::min(entry.from, entry.to), std::abs(entry.to - entry.from)));
    }
    if (!::testing::Test::HasFatalFailure())
        PressKeys(QString::fromLatin1(entry.keys));
    outcome.date = picker->value();
    outcome.text = picker->text();
    outcome.focusKept = QApplication::focusWidget() == picker;
    outcome.beeps = beeps.count();
    if (outcome.focusKept)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QObject::disconnect(heard);
    outcome.left = picker->value();
    return outcome;
}

// Checks an entry's outcome: the date typed, or the date held with no Change.
inline void ExpectEntered(const DateEntry& entry, const DateEntryOutcome& outcome)
{
    EXPECT_TRUE(outcome.focusKept) << "the keys left the picker";
    EXPECT_EQ(outcome.date, entry.after);
    EXPECT_EQ(outcome.text, entry.after.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(outcome.beeps, entry.beeps);
    EXPECT_EQ(outcome.left, entry.after);
    if (entry.after == entry.held)
        EXPECT_TRUE(outcome.changes.isEmpty());
    else
        EXPECT_EQ(outcome.changes.isEmpty() ? QDate() : outcome.changes.last(), entry.after);
}
