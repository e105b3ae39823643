/*
 * Tests VbDatePicker against a clock fixed by Clock::SetFixed, recording in seen the date the
 * picker holds each time Change fires. Code sets the date through setValue, which returns false
 * and keeps the date for an invalid date or one outside 1601-01-01 to 9999-12-31; Change fires
 * during the call and only for a new date. Typing is driven through helpers from FormsTestUtil and
 * DateGestures. A section typed into a date the calendar lacks keeps the held date and beeps once,
 * as counted by CountingBeep, whereas an arrow step clamps to the month's last day without a beep.
 * The text always shows as yyyy-MM-dd.
 */
#include "FormsTestUtil.h"
#include "support/CalendarNames.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbForm.h"
#include "platform/services/Beep.h"
#include "platform/services/Clock.h"
#include "support/DateGestures.h"

#include <QCalendarWidget>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is fixed before the picker is built, because the picker starts on the clock's
        // today, 2024-03-05; TearDown passes an empty QDateTime back after each test.
        Clock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        window.resize(400, 300);
        picker = new VbDatePicker(&window);
        picker->setTwipsGeometry(150, 150, 1455, 375);
        // Connected before the window is shown, so a Change raised while the picker is built or
        // shown would land in seen; StartsOnTodayOfTheClock checks that none does.
        QObject::connect(picker, &VbDatePicker::Change, [this] { seen.append(picker->value()); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { Clock::SetFixed(QDateTime()); }

    QWidget window;
    VbDatePicker* picker = nullptr;
    QList<QDate> seen;
};

} // namespace

TEST_F(DatePickerTest, StartsOnTodayOfTheClock)
{
    EXPECT_EQ(picker->value(), QDate(2024, 3, 5));
    EXPECT_EQ(picker->year(), 2024);
    EXPECT_EQ(picker->month(), 3);
    EXPECT_EQ(picker->day(), 5);
    EXPECT_TRUE(picker->calendarPopup());
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(DatePickerTest, CodeRaisesChangeAtOnceAndOnlyForAnotherDate)
{
    QList<QDate> duringSet;
    QObject::connect(picker, &VbDatePicker::Change, [&] { duringSet.append(picker->value()); });

    EXPECT_TRUE(picker->setValue(QDate(2023, 12, 31)));
    // The lambda reads the value inside the signal, so a match here proves Change was raised
    // synchronously, with the new date already held.
    ASSERT_EQ(duringSet, QList<QDate>{QDate(2023, 12, 31)}); // raised before setValue returned
    EXPECT_TRUE(picker->setValue(QDate(2023, 12, 31)));     // the same date: nothing
    EXPECT_TRUE(picker->setValue(QDate(1601, 1, 1)));
    EXPECT_TRUE(picker->setValue(QDate(9999, 12, 31)));
    // The repeated 2023-12-31 returns true yet adds nothing to seen; both ends of the range are
    // accepted.
    EXPECT_EQ(seen, (QList<QDate>{QDate(2023, 12, 31), QDate(1601, 1, 1), QDate(9999, 12, 31)}));
}

TEST_F(DatePickerTest, RefusesInvalidDatesAndDatesOutsideTheRange)
{
    // QDate(2023, 2, 29) is already invalid because 2023 is not a leap year; 1600-12-31 and
    // 10000-01-01 lie just outside the range.
    for (const QDate& date : {QDate(), QDate(1600, 12, 31), QDate(10000, 1, 1), QDate(2023, 2, 29)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_FALSE(picker->setValue(date));
        EXPECT_EQ(picker->value(), QDate(2024, 3, 5));
    }
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(DatePickerTest, TypingAndArrowKeysRaiseChangePerNewDate)
{
    picker->setFocus();
    // Typing "1" may raise a Change of its own on the way to 17, so only the last two entries are
    // pinned, and the loop below checks that no two neighbours are equal.
    picker->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(picker, QStringLiteral("17"));
    EXPECT_EQ(picker->value(), QDate(2024, 3, 17));
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->value(), QDate(2024, 3, 18));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), QDate(2024, 3, 18));
    EXPECT_EQ(seen.value(seen.size() - 2), QDate(2024, 3, 17));
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen.at(i), seen.at(i - 1)) << "Change without a new date";
}

// A section typed into a date the calendar lacks never makes another date:
// the picker keeps the date it holds, also once the operator leaves it, and
// beeps. Dates the calendar has are taken without a beep.
TEST_F(DatePickerTest, ATypedSectionThatWouldMakeAnImpossibleDateKeepsTheDateAndBeeps)
{
    // The line edit comes after the picker in the tab order, so the typing helper can leave by
    // Tab, and the test can see where focus went.
    auto* next = new QLineEdit(&window);
    next->move(0, 100);
    next->show();
    QWidget::setTabOrder(picker, next);
    using S = QDateTimeEdit::Section;
    // The name labels the trace; typing holds the date set first, the section and the digits
    // typed; after is the date expected once the operator has left.
    struct Case {
        const char* name;
        SectionTyping typing;
        QDate after;
    };
    // For example, month 02 over 2026-12-30 would make 30 February, so 12-30 stays with a beep,
    // while month 02 over the 28th gives 2026-02-28. A lone digit 1 in the month over the 31st is
    // taken when Tab leaves, giving 2026-01-31.
    const Case cases[] = {
        {"month 02 over the 30th", {QDate(2026, 12, 30), S::MonthSection, "02"}, QDate(2026, 12, 30)},
        {"month 2 over the 30th", {QDate(2026, 12, 30), S::MonthSection, "2"}, QDate(2026, 12, 30)},
        {"month 04 over the 31st", {QDate(2026, 3, 31), S::MonthSection, "04"}, QDate(2026, 3, 31)},
        {"month 13", {QDate(2026, 12, 30), S::MonthSection, "13"}, QDate(2026, 12, 30)},
        {"month 00", {QDate(2026, 12, 30), S::MonthSection, "00"}, QDate(2026, 12, 30)},
        {"year 2023 over 29 February", {QDate(2024, 2, 29), S::YearSection, "2023"}, QDate(2024, 2, 29)},
        {"year 1600, before the first date", {QDate(2026, 12, 30), S::YearSection, "1600"}, QDate(2026, 12, 30)},
        {"day 31 in April", {QDate(2026, 4, 30), S::DaySection, "31"}, QDate(2026, 4, 30)},
        {"day 30 in February", {QDate(2024, 2, 15), S::DaySection, "30"}, QDate(2024, 2, 15)},
        {"day 29 in February of a common year", {QDate(2023, 2, 15), S::DaySection, "29"}, QDate(2023, 2, 15)},
        {"day 32", {QDate(2026, 12, 30), S::DaySection, "32"}, QDate(2026, 12, 30)},
        {"day 00", {QDate(2026, 12, 30), S::DaySection, "00"}, QDate(2026, 12, 30)},
        // Dates the calendar has.
        {"month 02 over the 28th", {QDate(2026, 12, 28), S::MonthSection, "02"}, QDate(2026, 2, 28)},
        {"month 2 over the 28th", {QDate(2026, 12, 28), S::MonthSection, "2"}, QDate(2026, 2, 28)},
        {"month 11 over the 30th", {QDate(2026, 12, 30), S::MonthSection, "11"}, QDate(2026, 11, 30)},
        {"a lone month 1, then Tab", {QDate(2026, 12, 31), S::MonthSection, "1"}, QDate(2026, 1, 31)},
        {"year 2028 over 29 February", {QDate(2024, 2, 29), S::YearSection, "2028"}, QDate(2028, 2, 29)},
        {"year 2023 over 28 February", {QDate(2024, 2, 28), S::YearSection, "2023"}, QDate(2023, 2, 28)},
        {"day 29 in February of a leap year", {QDate(2024, 2, 15), S::DaySection, "29"}, QDate(2024, 2, 29)},
        {"day 30 in April", {QDate(2026, 4, 15), S::DaySection, "30"}, QDate(2026, 4, 30)},
        {"day 31 in March", {QDate(2024, 3, 15), S::DaySection, "31"}, QDate(2024, 3, 31)},
        {"a lone day 3 in February, then Tab", {QDate(2024, 2, 15), S::DaySection, "3"}, QDate(2024, 2, 3)},
        {"day 03 in February", {QDate(2024, 2, 15), S::DaySection, "03"}, QDate(2024, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The held date is set, and seen cleared, before the beep counter exists, so that setup
        // raises neither a counted Change nor a counted beep.
        ASSERT_TRUE(picker->setValue(c.typing.held));
        seen.clear();
        CountingBeep beeps;
        TypeIntoDateAndLeave(picker, c.typing);
        // An ASSERT inside the helper only returns from the helper, so its failure has to be
        // checked here before the results are trusted.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(picker->value(), c.after);
        EXPECT_EQ(picker->text(), c.after.toString(QStringLiteral("yyyy-MM-dd")));
        // The branch follows the case: a refused case means one beep and no Change. An accepted
        // one means no beep and exactly one Change, so typing "0" and then "2" raises nothing for
        // the "0" on its own.
        if (c.after == c.typing.held) {
            EXPECT_EQ(beeps.count(), 1);
            EXPECT_TRUE(seen.isEmpty()) << "Change raised for " << seen.value(0).toString(Qt::ISODate).toStdString();
        } else {
            EXPECT_EQ(beeps.count(), 0);
            EXPECT_EQ(seen, QList<QDate>{c.after});
        }
    }
}

// After a refused section the picker shows the date it holds at once, with
// that section selected. The digits typed on into it are refused too, a beep
// each; once the operator enters the section again, typing replaces it.
TEST_F(DatePickerTest, ARefusedSectionIsSelectedForAnotherTry)
{
    using S = QDateTimeEdit::Section;
    // Each case has the held date, the section, digits refused in it, the digits typed next, and
    // the date those give once the section is entered again.
    const struct {
        QDate held;
        S section;
        const char* refused;
        const char* again;
        QDate after;
    } cases[] = {
        {QDate(2024, 2, 29), S::YearSection, "2023", "2028", QDate(2028, 2, 29)},
        {QDate(2024, 12, 30), S::MonthSection, "02", "03", QDate(2024, 3, 30)},
        {QDate(2024, 2, 15), S::DaySection, "30", "28", QDate(2024, 2, 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        ASSERT_TRUE(picker->setValue(c.held));
        CountingBeep beeps;
        // Unlike TypeIntoDateAndLeave, this helper leaves focus in the picker, so the state right
        // after the refusal can be read.
        TypeIntoDateSection(picker, c.section, QString::fromLatin1(c.refused));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(picker->value(), c.held);
        EXPECT_EQ(picker->text(), c.held.toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(picker->currentSection(), c.section);
        // The selection equals the section's own text, so the whole section is highlighted for
        // another try.
        EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), picker->sectionText(c.section));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.again));
        EXPECT_EQ(picker->value(), c.held);
        // Typed on without entering the section again, each digit is refused with a beep: "2028"
        // adds 4 to the first beep, making 5.
        const int refusedAgain = 1 + int(qstrlen(c.again));
        EXPECT_EQ(beeps.count(), refusedAgain);
        // Entering the section again lets the same digits through, and the beep count stays where
        // it was.
        TypeIntoDateSection(picker, c.section, QString::fromLatin1(c.again));
        EXPECT_EQ(picker->value(), c.after);
        EXPECT_EQ(beeps.count(), refusedAgain);
    }
}

// "-" and Ctrl+Right in the day, and Ctrl+Left in the year, have no section
// to move to: each does what a move away and back does, so that the digit
// after it starts the section anew. The picker shows, holds, selects,
// reports and beeps the same after either, and after the digit typed next.
TEST_F(DatePickerTest, AKeyWithNoSectionToMoveToEndsTheTypingAsAMoveAwayAndBack)
{
    // The caret is the text position clicked into; typed is the digits; nowhere is the key with no
    // section to move to; awayAndBack is the move it must equal; next is the digit typed after.
    const struct {
        const char* name;
        int caret;
        const char* typed;
        const char* nowhere;
        const char* awayAndBack;
        const char* next;
    } cases[] = {
        {"730 in the year, Ctrl+Left", 2, "730", "{Ctrl+Left}", "{Ctrl+Right}{Ctrl+Left}", "1"},
        {"2 in the day, -", 9, "2", "-", "{Ctrl+Left}{Ctrl+Right}", "6"},
        {"2 in the day, Ctrl+Right", 9, "2", "{Ctrl+Right}", "{Ctrl+Left}{Ctrl+Right}", "6"},
        {"15 in the day, -", 9, "15", "-", "{Ctrl+Left}{Ctrl+Right}", "4"},
        {"32 refused in the day, -", 9, "32", "-", "{Ctrl+Left}{Ctrl+Right}", "5"},
    };
    // A snapshot of what the operator sees and what was reported; operator== lets two whole
    // snapshots be compared at once.
    struct Shown {
        QDate date;
        QString text;
        QString selected;
        QList<QDate> changes;
        int beeps = 0;
        bool operator==(const Shown& other) const
        {
            return date == other.date && text == other.text && selected == other.selected
                && changes == other.changes && beeps == other.beeps;
        }
    };
    // Starts every run from 2026-12-13, where caret 2 falls inside "2026" and caret 9 inside "13",
    // then takes a snapshot after the digits, after the keys and after the next digit.
    const auto shownAfter = [this](const auto& c, const char* keys) {
        QList<Shown> shown;
        EXPECT_TRUE(picker->setValue(QDate(2026, 12, 13)));
        seen.clear();
        CountingBeep beeps;
        ClickDateCaret(picker, c.caret);
        // An empty list is returned on a fatal failure; the ASSERT after the call then stops the
        // case.
        if (::testing::Test::HasFatalFailure())
            return shown;
        for (const char* step : {c.typed, keys, c.next}) {
            PressKeys(QString::fromLatin1(step));
            shown.append({picker->value(), picker->text(), picker->findChild<QLineEdit*>()->selectedText(), seen,
                          beeps.count()});
        }
        return shown;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Shown> nowhere = shownAfter(c, c.nowhere);
        ASSERT_FALSE(HasFatalFailure());
        const QList<Shown> awayAndBack = shownAfter(c, c.awayAndBack);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(nowhere.size(), 3);
        ASSERT_EQ(awayAndBack.size(), 3);
        // Index 0 follows identical input in both runs, so only the snapshots after the keys and
        // after the next digit are compared.
        for (int i = 1; i < 3; ++i) {
            SCOPED_TRACE(i == 1 ? "after the key" : "after the next digit");
            // EXPECT_TRUE with a message of its own, because gtest cannot print a Shown.
            EXPECT_TRUE(nowhere.at(i) == awayAndBack.at(i))
                << "shown " << nowhere.at(i).text.toStdString() << " (selected \""
                << nowhere.at(i).selected.toStdString() << "\", " << nowhere.at(i).beeps << " beeps), not "
                << awayAndBack.at(i).text.toStdString() << " (selected \""
                << awayAndBack.at(i).selected.toStdString() << "\", " << awayAndBack.at(i).beeps << " beeps)";
        }
    }
}

// Keys that would take digits out of the date, or put back digits an edit
// took out, drop what was typed into the section: the picker shows the date
// it holds, the section selected, and the digits typed next replace it.
TEST_F(DatePickerTest, KeysThatWouldTakeDigitsOutShowTheDateHeldForTypingAnew)
{
    using S = QDateTimeEdit::Section;
    // Each key would either remove digits or, with Ctrl+Z, undo an edit.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    };
    // Digits typed before the key, and after it: kept, the first ones would
    // make the section another value.
    const struct {
        // Month "1" then the key, then "3", must give 2026-03-16: the section starts anew rather
        // than going on from "1" to 13, which would be refused.
        S section;
        const char* before;
        const char* after;
        QDate date;
    } typings[] = {
        {S::YearSection, "20", "2031", QDate(2031, 2, 16)},
        {S::MonthSection, "1", "3", QDate(2026, 3, 16)},
        {S::DaySection, "2", "8", QDate(2026, 2, 8)},
    };
    const QDate held(2026, 2, 16);
    for (const auto& key : keys) {
        for (const auto& typing : typings) {
            // Every key is tried after every typing at every caret place inside the section.
            for (CaretPlace place : kCaretPlaces) {
                SCOPED_TRACE(std::string(key.name) + " after " + typing.before + ", " + CaretPlaceName(place));
                ASSERT_TRUE(picker->setValue(held));
                seen.clear();
                CountingBeep beeps;
                ClickDateCaret(picker, DateCaretPosition(typing.section, place));
                ASSERT_FALSE(HasFatalFailure());
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typing.before));
                QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
                // The held date and its text come back untouched, so the digits typed before the
                // key are dropped.
                EXPECT_EQ(picker->value(), held);
                EXPECT_EQ(picker->text(), QStringLiteral("2026-02-16"));
                EXPECT_EQ(picker->currentSection(), typing.section);
                EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), picker->sectionText(typing.section));
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typing.after));
                EXPECT_EQ(picker->value(), typing.date);
                // A single Change, for the final date, shows that the key raised none of its own.
                EXPECT_EQ(seen, QList<QDate>{typing.date});
                EXPECT_EQ(beeps.count(), 0);
            }
        }
    }
}

// Digits an input method commits are typed as keys are: after a click in a
// section they replace its value, or keep the date with a beep.
TEST_F(DatePickerTest, DigitsAnInputMethodCommitsAreTypedAsKeys)
{
    using S = QDateTimeEdit::Section;
    // Each string in commits goes out as one input-method commit. "203111" fills the year and runs
    // on into the month, giving 2031-11-06; month 11 over 2025-03-31 would make 31 November and is
    // refused with a beep.
    const struct {
        const char* name;
        QDate held;
        S section;
        QStringList commits;
        QDate after;
        int beeps;
    } cases[] = {
        {"day 1, then 5", QDate(2026, 2, 6), S::DaySection, {"1", "5"}, QDate(2026, 2, 15), 0},
        {"day 15 at once", QDate(2026, 2, 6), S::DaySection, {"15"}, QDate(2026, 2, 15), 0},
        {"day 31 in February", QDate(2026, 2, 6), S::DaySection, {"31"}, QDate(2026, 2, 6), 1},
        {"month 11 over the 31st", QDate(2025, 3, 31), S::MonthSection, {"1", "1"}, QDate(2025, 3, 31), 1},
        {"year and month at once", QDate(2026, 2, 6), S::YearSection, {"203111"}, QDate(2031, 11, 6), 0},
    };
    for (const auto& c : cases) {
        for (CaretPlace place : kCaretPlaces) {
            SCOPED_TRACE(std::string(c.name) + ", " + CaretPlaceName(place));
            ASSERT_TRUE(picker->setValue(c.held));
            CountingBeep beeps;
            ClickDateCaret(picker, DateCaretPosition(c.section, place));
            ASSERT_FALSE(HasFatalFailure());
            for (const QString& text : c.commits) {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                // After the click, focus sits inside the picker, so the commit is sent to whatever
                // widget has it.
                QApplication::sendEvent(QApplication::focusWidget(), &commit);
            }
            EXPECT_EQ(picker->value(), c.after);
            EXPECT_EQ(beeps.count(), c.beeps);
        }
    }
}

// The arrow keys step a section; a step is not typing: a day beyond the new
// month's end gives that month's last day, without a beep.
TEST_F(DatePickerTest, TheArrowKeysStepASectionToTheMonthsLastDay)
{
    using S = QDateTimeEdit::Section;
    // 2026-01-31 stepped up a month gives 2026-02-28 because 2026 is not a leap year; 2024-02-29
    // stepped down a year gives 2023-02-28.
    const struct {
        QDate before;
        S section;
        Qt::Key key;
        QDate after;
    } cases[] = {
        {QDate(2026, 1, 31), S::MonthSection, Qt::Key_Up, QDate(2026, 2, 28)},
        {QDate(2026, 3, 31), S::MonthSection, Qt::Key_Down, QDate(2026, 2, 28)},
        {QDate(2024, 2, 29), S::YearSection, Qt::Key_Down, QDate(2023, 2, 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(picker->setValue(c.before));
        CountingBeep beeps;
        SelectDateSection(picker, c.section);
        ASSERT_FALSE(HasFatalFailure());
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(picker->value(), c.after);
        EXPECT_EQ(beeps.count(), 0);
    }
}

TEST_F(DatePickerTest, MovingThroughTheDropDownCalendarRaisesChangePerDate)
{
    // A click on the arrow at the right end drops the calendar down.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
    QCalendarWidget* calendar = picker->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    // From 2024-03-05, Right gives the 6th and Down a week later, the 13th. Each move raises a
    // Change, and Return adds none of its own but closes the calendar.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Down);
    QTest::keyClick(days, Qt::Key_Return);

    // Each step through the calendar is a new date of the picker.
    EXPECT_EQ(picker->value(), QDate(2024, 3, 13));
    EXPECT_EQ(seen, (QList<QDate>{QDate(2024, 3, 6), QDate(2024, 3, 13)}));
    EXPECT_FALSE(calendar->window()->isVisible());
}

// The calendar that drops down names months and weekdays in Chinese on a
// desktop of another language, the week starting on Sunday.
TEST_F(DatePickerTest, TheDropDownCalendarSpeaksChineseOnAnyDesktop)
{
    // The test has no point on a Chinese desktop, where Chinese names would show anyway.
    ASSERT_FALSE(SystemIsChinese()) << "meant for a desktop that is not Chinese (ctest sets LC_ALL=C.UTF-8)";
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
    QCalendarWidget* calendar = picker->calendarWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
    const CalendarNames shown = ShownNames(calendar);
    EXPECT_EQ(shown.month, QStringLiteral("三月"));
    EXPECT_EQ(shown.weekdays, ChineseWeekdays());
    // The open calendar follows a date set by code to December, while the picker's text keeps the
    // yyyy-MM-dd form.
    picker->setValue(QDate(2024, 12, 24));
    EXPECT_EQ(ShownNames(calendar).month, QStringLiteral("十二月"));
    EXPECT_EQ(picker->text(), QStringLiteral("2024-12-24"));
}

TEST_F(DatePickerTest, TabLeavesThePickerFromAnySection)
{
    auto* next = new QLineEdit(&window);
    next->move(0, 100);
    next->show();
    QWidget::setTabOrder(picker, next);
    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::YearSection);
    // The year is the first section, so Tab must leave the picker rather than move on to the
    // month.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Backtab);
    // Focus may come back to a child of the picker, such as its line edit, so either one is
    // accepted.
    EXPECT_TRUE(picker->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == picker);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(DatePickerTest, TheMouseWheelLeavesTheDate)
{
    // Three steps up and two down would leave a net change if the wheel were taken; the date and
    // seen must stay as they were.
    TurnWheel(picker, 3);
    TurnWheel(picker, -2);
    EXPECT_EQ(picker->value(), QDate(2024, 3, 5));
    EXPECT_TRUE(seen.isEmpty());
}

TEST(DatePickerForm, IsBuiltFromAControlTableRow)
{
    // The clock is fixed only around building the form; the picker must take the clock's date,
    // 2025-11-05, when it is built.
    Clock::SetFixed(QDateTime(QDate(2025, 11, 5), QTime(8, 0)));
    VbForm form;
    form.setClientSizeTwips(6000, 3000);
    // The row gives the name, the kind, and left, top, width and height in twips.
    form.buildControls({{QStringLiteral("DTPicker1"), ControlKind::DatePicker, 8280, 360, 1455, 375, QString()}});
    auto* picker = form.control<VbDatePicker>(QStringLiteral("DTPicker1"));
    Clock::SetFixed(QDateTime());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->value(), QDate(2025, 11, 5));
    // The twips from the row are kept as given, the same way setTwipsGeometry keeps them.
    EXPECT_EQ(picker->leftTwips(), 8280);
    EXPECT_EQ(picker->widthTwips(), 1455);
}
