/*
 * Drives a VbDatePicker with random gesture sequences and checks the picker after every gesture.
 * Checked are where the focus is, how often Change fires, which values each date section may hold,
 * and when a digit must beep. A Sequence covers one run from one held date. run() draws gestures
 * from the shared generator, and each gesture method resets or extends the Run of digits typed
 * into a section. act() presses the keys while counting beeps and Change signals, then checks
 * every section against the held date and the values typed. TypeRandomlyIntoDate seeds one
 * generator for the whole call, so a seed replays the same gestures, and it reports the trail of
 * gesture names once an expectation fails.
 */
#include "support/RandomDateTyping.h"

#include "platform/services/Beep.h"
#include "support/DateGestures.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

using Section = QDateTimeEdit::Section;

int IndexOf(Section section)
{
    return section == QDateTimeEdit::YearSection ? 0 : section == QDateTimeEdit::MonthSection ? 1 : 2;
}

std::array<int, 3> Parts(const QDate& date) { return {date.year(), date.month(), date.day()}; }

// The date with one section replaced; invalid when the calendar or the picker
// lacks it.
QDate WithPart(const QDate& date, int index, int value)
{
    // The section at `index` is replaced in place, and then the date is rebuilt. Typing "12" into
    // the year gives year 12: QDate accepts it, but it lies below 1601, so an invalid date comes
    // back. Day 31 in April makes no date at all.
    std::array<int, 3> parts = Parts(date);
    parts[size_t(index)] = value;
    const QDate made(parts[0], parts[1], parts[2]);
    return made >= QDate(1601, 1, 1) && made <= QDate(9999, 12, 31) ? made : QDate();
}

// The digits typed into a section since the operator entered it: a click,
// an arrow key, Backspace, a separator or Ctrl+Left / Ctrl+Right (also one
// with no section to move to) leave it to be typed anew. After a beep the
// digits typed on into it beep.
struct Run {
    Section section = QDateTimeEdit::NoSection;
    QString digits;
    // Set once a digit of this run beeps. The digit method then expects each further digit into
    // the same section to beep as well.
    bool refused = false;
};

// The section digits go to: the first one a selection in the shown date
// touches, else the one at the caret.
Section TypedSection(VbDatePicker* picker, QLineEdit* edit)
{
    // With a selection, the "-"-separated parts of the shown text are walked until one reaches
    // past the selection's start. For "2024-02-29" with the selection starting at 5: the year ends
    // at 4, which is not past 5, so end becomes 5 for the separator. The month then ends at 7,
    // which is past 5, so section 1 is returned. A selection starting on the separator at 4 also
    // lands in the month.
    if (!edit->hasSelectedText())
        return picker->currentSection();
    const QStringList parts = edit->text().split(QLatin1Char('-'));
    int end = 0;
    for (int i = 0; i < parts.size() && i < 3; ++i) {
        end += int(parts.at(i).size());
        if (end > edit->selectionStart())
            return picker->sectionAt(i);
        // Steps over the separator between two parts.
        ++end;
    }
    return picker->currentSection();
}

class Sequence {
public:
    // edit_ is the picker's direct QLineEdit child, the one the clicks go to. start_ is the date
    // held before any gesture. act() checks it later, together with typed_, to bound what each
    // section may hold.
    Sequence(VbDatePicker* picker, std::mt19937& rng, const std::function<void(const QDate&)>& shown)
        : picker_(picker), edit_(picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)), rng_(rng),
          shown_(shown)
    {
        start_ = picker_->value();
        QObject::connect(picker_, &VbDatePicker::Change, picker_, [this] { ++changes_; });
    }
    // The connection's context object is the picker, not this Sequence, so it would outlive the
    // lambda's captured this. Removing it here keeps the next Sequence's counter from being bumped
    // through a dead object.
    ~Sequence() { QObject::disconnect(picker_, &VbDatePicker::Change, picker_, nullptr); }

    // The first gesture is always a click, which places the caret and resets the run. Then, out of
    // 100 rolls: 50 digits, 10 clicks, 6 Left, 6 Right, 8 Backspace, 7 separators, 4 Ctrl+Right, 4
    // Ctrl+Left, 3 Shift+End and 2 Shift+Home. The loop stops at the first recorded failure, so
    // the trail ends at the gesture that failed.
    void run(int gestures)
    {
        click();
        for (int i = 1; i < gestures && !::testing::Test::HasFailure(); ++i) {
            const int roll = pick(100);
            if (roll < 50)
                digit();
            else if (roll < 60)
                click();
            else if (roll < 66)
                key(Qt::Key_Left, "Left");
            else if (roll < 72)
                key(Qt::Key_Right, "Right");
            else if (roll < 80)
                backspace();
            else if (roll < 87)
                step(Qt::Key_Minus, Qt::NoModifier, "-");
            else if (roll < 91)
                step(Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right");
            else if (roll < 95)
                step(Qt::Key_Left, Qt::ControlModifier, "Ctrl+Left");
            else if (roll < 98)
                key(Qt::Key_End, "Shift+End", Qt::ShiftModifier);
            else
                key(Qt::Key_Home, "Shift+Home", Qt::ShiftModifier);
        }
        // Set before Tab because Tab moves the focus away on purpose, and act() must not report
        // that.
        leaving_ = true;
        key(Qt::Key_Tab, "Tab");
    }
    QString trail() const { return trail_.join(QStringLiteral(", ")); }

private:
    // Gives a value from 0 to n-1; n must be positive.
    int pick(int n) { return int(rng_() % unsigned(n)); }

    void click()
    {
        // Ranges over 0 to the text's length inclusive, so the caret can land after the last
        // character: "2024-02-29" gives 0 to 10.
        const int position = pick(int(edit_->text().size()) + 1);
        run_ = {};
        act(QStringLiteral("click at %1").arg(position), [&] {
            QTest::mouseClick(edit_, Qt::LeftButton, {}, DateCaretPoint(edit_, position));
        });
        EXPECT_EQ(heard_, 0) << "a click beeped";
    }

    void key(Qt::Key key, const char* name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        run_ = {};
        // Keys go to the application's focus widget, as a real keystroke would, rather than
        // straight to edit_.
        act(QString::fromLatin1(name), [&] { QTest::keyClick(QApplication::focusWidget(), key, modifiers); });
        EXPECT_EQ(heard_, 0) << name << " beeped";
    }

    // A move to the next or the previous section; past the first or the last
    // one it stays in its section. Either way the section it ends in is
    // selected, and the next digit starts it anew.
    void step(Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name)
    {
        run_ = {};
        act(QString::fromLatin1(name), [&] {
            if (key == Qt::Key_Minus)
                QTest::keyClick(QApplication::focusWidget(), '-');
            else
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        });
        EXPECT_EQ(heard_, 0) << name << " beeped";
        // The selection after the move must be exactly the text of the section the picker now
        // reports.
        EXPECT_EQ(edit_->selectedText(), picker_->sectionText(picker_->currentSection())) << name;
    }

    // Backspace drops what was typed into the section: the date shows again,
    // the section selected.
    void backspace()
    {
        const Section section = picker_->currentSection();
        const QDate before = picker_->value();
        run_ = {};
        act(QStringLiteral("Backspace"), [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); });
        EXPECT_EQ(heard_, 0) << "Backspace beeped";
        EXPECT_EQ(picker_->value(), before);
        // The text is compared with the held value in yyyy-MM-dd form, so digits typed but not
        // taken must be gone from the display.
        EXPECT_EQ(edit_->text(), before.toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(picker_->currentSection(), section);
        EXPECT_EQ(edit_->selectedText(), picker_->sectionText(section));
    }

    void digit()
    {
        const QChar d(QLatin1Char(char('0' + pick(10))));
        const Section section = TypedSection(picker_, edit_);
        ASSERT_NE(section, QDateTimeEdit::NoSection);
        const QDate before = picker_->value();
        // Once refused, the section accepts nothing until the operator moves. Exactly one beep and
        // an unchanged date are expected.
        if (run_.section == section && run_.refused) {
            act(QString(d), [&] { QTest::keyClick(QApplication::focusWidget(), d.toLatin1()); });
            EXPECT_EQ(heard_, 1) << "a digit after a refused one in the section was taken";
            EXPECT_EQ(picker_->value(), before);
            return;
        }
        // Entering another section starts a fresh run, with refused false again.
        if (run_.section != section)
            run_ = {section, QString()};
        run_.digits += d;
        const int index = IndexOf(section);
        const int width = index == 0 ? 4 : 2;
        // Every prefix typed is recorded as an allowed value. Typing "2" then "0" into the year
        // records 2 and 20, so a picker showing year 20 partway through passes act()'s check.
        typed_[size_t(index)].insert(run_.digits.toInt());
        // The date the digits so far would make, or invalid once they are longer than the section.
        // If month "1" then "3" gives 13, no valid date results, so that digit must beep.
        const QDate meant = run_.digits.size() <= width ? WithPart(before, index, run_.digits.toInt()) : QDate();
        act(QString(d), [&] { QTest::keyClick(QApplication::focusWidget(), d.toLatin1()); });
        // Each of the three outcomes is checked differently. A beep must leave the date alone and
        // must only come for an impossible date. A full section without a beep must give exactly
        // the meant date. A partial section without a beep is not checked here.
        EXPECT_LE(heard_, 1);
        if (heard_ > 0) {
            EXPECT_EQ(picker_->value(), before) << "a beep changed the date";
            EXPECT_FALSE(meant.isValid()) << "typed " << run_.digits.toStdString() << " beeped, though it makes "
                                          << meant.toString(Qt::ISODate).toStdString();
            run_.refused = true;
        } else if (run_.digits.size() >= width) {
            EXPECT_TRUE(meant.isValid()) << "typed " << run_.digits.toStdString() << " without a beep";
            if (meant.isValid())
                EXPECT_EQ(picker_->value(), meant);
        }
    }

    // Does a gesture, then checks what the picker holds and reported.
    template <typename Gesture>
    void act(const QString& name, Gesture gesture)
    {
        // The name is appended before the gesture, so a failure's trail ends with the gesture that
        // caused it.
        trail_.append(name);
        const QDate before = picker_->value();
        changes_ = 0;
        // Counts only the beeps raised while this object lives, that is, during the gesture.
        CountingBeep beeps;
        gesture();
        heard_ = beeps.count();
        if (!leaving_)
            EXPECT_EQ(QApplication::focusWidget(), picker_) << name.toStdString() << " left the picker";
        const QDate now = picker_->value();
        // One Change per changed value: for example, 2024-02-29 to 2024-03-29 expects 1, and no
        // change expects 0.
        EXPECT_EQ(changes_, now == before ? 0 : 1) << "Change raised " << changes_ << " times";
        const std::array<int, 3> held = Parts(start_);
        const std::array<int, 3> parts = Parts(now);
        // Each section must keep its starting value or hold one that was typed into it.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(parts[size_t(i)] == held[size_t(i)] || typed_[size_t(i)].contains(parts[size_t(i)]))
                << "section " << i << " holds " << parts[size_t(i)] << ", neither held nor typed";
        }
        if (shown_)
            shown_(now);
    }

    VbDatePicker* picker_;
    QLineEdit* edit_;
    std::mt19937& rng_;
    // Holds the caller's function by reference. TypeRandomlyIntoDate's parameter outlives every
    // Sequence it makes.
    const std::function<void(const QDate&)>& shown_;
    QDate start_;
    Run run_;
    std::array<QSet<int>, 3> typed_;
    int changes_ = 0;
    int heard_ = 0;
    bool leaving_ = false;
    QStringList trail_;
};

} // namespace

// heldDates must not be empty, since its size is the divisor. Each sequence picks its held date
// with the same generator that draws the gestures. run(14) makes one click, 13 random gestures and
// a final Tab.
void TypeRandomlyIntoDate(VbDatePicker* picker, unsigned seed, int sequences, const QList<QDate>& heldDates,
                          const std::function<void(const QDate&)>& shown)
{
    std::mt19937 rng(seed);
    for (int i = 0; i < sequences && !::testing::Test::HasFailure(); ++i) {
        const QDate held = heldDates.at(int(rng() % unsigned(heldDates.size())));
        ASSERT_TRUE(picker->setValue(held));
        Sequence sequence(picker, rng, shown);
        sequence.run(14);
        // Appends the held date and the gesture trail to the failures already recorded, so a run
        // can be replayed by hand.
        if (::testing::Test::HasFailure())
            ADD_FAILURE() << "gestures on " << held.toString(Qt::ISODate).toStdString() << ": "
                          << sequence.trail().toStdString();
    }
}

const QList<QDate>& DatesNearTheCalendarsEdges()
{
    static const QList<QDate> dates = {
        QDate(2024, 2, 29), QDate(2026, 2, 6),  QDate(2025, 3, 31), QDate(2026, 12, 30),
        QDate(2023, 2, 28), QDate(2026, 4, 30), QDate(1601, 1, 1),  QDate(9999, 12, 31),
    };
    return dates;
}
