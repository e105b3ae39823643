#pragma once
// The operator's gestures on a date picker: a double-click on a section of
// the shown date selects that section, and the digits typed then replace it.
#include "platform/forms/VbDatePicker.h"

#include <QApplication>
#include <QDate>
#include <QList>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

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
