// Random, repeatable operator actions on the lunar calendar window: clicks on
// days, the month arrows and menu, typed years (hostile texts too), paging
// keys; started on the first and the last date the window offers.
#include "tools/frmCalender.h"

#include "platform/services/Clock.h"
#include "support/Monkey.h"

#include <QApplication>
#include <QCalendarWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct CalenderMonkeyCase {
    const char* name;
    QDate today;
    unsigned seed;
};

void PrintTo(const CalenderMonkeyCase& c, std::ostream* out) { *out << c.name; }

class CalenderMonkeyTest : public ::testing::TestWithParam<CalenderMonkeyCase> {
protected:
    // The clock is fixed before open() builds the window, so the window starts on the case's date;
    // an invalid QDateTime in TearDown clears the fixed time again.
    void SetUp() override { Clock::SetFixed(QDateTime(GetParam().today, QTime(9, 30))); }
    void TearDown() override { Clock::SetFixed(QDateTime()); }

    // Each call replaces and destroys the previous window; processEvents lets it finish showing
    // before the monkey acts on it.
    QWidget* open()
    {
        window = std::make_unique<frmCalender>();
        window->show();
        QApplication::processEvents();
        return window.get();
    }

    ScriptedMsgBox boxes;
    std::unique_ptr<frmCalender> window;
};

TEST_P(CalenderMonkeyTest, NoClickOrKeyEndsTheWindowAndTheDateStaysOffered)
{
    open();
    Monkey monkey(GetParam().seed, boxes);
    monkey.setClosers({QStringLiteral("Label1")});
    // When the monkey ends the window, it calls open() again and keeps working on the new one.
    monkey.setReopen([this] { return open(); });
    // Runs 300 steps from the seed, so a failing case repeats exactly; the trail printed on
    // failure lists the steps.
    QWidget* last = monkey.run(window.get(), 300);
    ASSERT_NE(last, nullptr) << monkey.trail().toStdString();
    EXPECT_TRUE(last->isVisible()) << monkey.trail().toStdString();
    const QDate shown = window->MonthView1()->selectedDate();
    EXPECT_GE(shown, frmCalender::EarliestDate());
    EXPECT_LE(shown, frmCalender::LatestDate());
    // No message box may appear during the run.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Days, CalenderMonkeyTest,
    ::testing::Values(CalenderMonkeyCase{"Today", QDate(2008, 11, 3), 3101},
                      CalenderMonkeyCase{"FirstDay", frmCalender::EarliestDate(), 3202},
                      CalenderMonkeyCase{"LastDay", frmCalender::LatestDate(), 3303}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
