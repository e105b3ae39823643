// The lunar calendar window: opens on today, converts a clicked date, leaves
// the text alone when the month is paged, offers only the table's dates and
// closes by its corner label.
#include "tools/frmCalender.h"

#include "platform/forms/Twips.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "support/CalendarNames.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class CalenderWindow : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetFixed(QDateTime(QDate(2008, 11, 3), QTime(9, 30))); }
    void TearDown() override { Clock::SetFixed(QDateTime()); }

    static QString LunarText(frmCalender& window) { return window.control<VbTextBox>("Txt_Calender")->text(); }

    static QTableView* GridOf(frmCalender& window)
    {
        return window.MonthView1()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    }

    // Clicks the cell showing `day` of the shown month. Days 14 to 21 appear
    // once in the six-week grid, so the cell is found by its number alone.
    static void ClickDay(frmCalender& window, int day)
    {
        ASSERT_GE(day, 14);
        ASSERT_LE(day, 21);
        QTableView* grid = GridOf(window);
        ASSERT_NE(grid, nullptr);
        const QAbstractItemModel* model = grid->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (index.data().toString() == QString::number(day)) {
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
                    return;
                }
            }
        }
        FAIL() << "no cell shows day " << day;
    }

    // Clicks the first cell of the first week row: always a day of the month before the shown one.
    static void ClickFirstCell(frmCalender& window)
    {
        QTableView* grid = GridOf(window);
        ASSERT_NE(grid, nullptr);
        const QModelIndex index = grid->model()->index(1, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
};

TEST_F(CalenderWindow, ShowsItsControlsAsDesigned)
{
    frmCalender window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("农历工具"));

    auto* caption = window.control<VbLabel>("Lbl_Calender");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->caption(), QStringLiteral("转换后所得的农历："));
    EXPECT_TRUE(caption->font().bold());
    EXPECT_FLOAT_EQ(caption->fontSize(), 12.0f);

    auto* text = window.control<VbTextBox>("Txt_Calender");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->font().bold());
    EXPECT_FLOAT_EQ(text->fontSize(), 9.75f);

    auto* closeLabel = window.control<VbLabel>("Label1");
    ASSERT_NE(closeLabel, nullptr);
    EXPECT_TRUE(closeLabel->caption().isEmpty());

    struct Placement {
        QWidget* widget;
        QRect twips;
    };
    const Placement placements[] = {
        {window.MonthView1(), TwipsRect(480, 360, 4065, 2370)},
        {caption, TwipsRect(600, 3000, 2415, 375)},
        {text, TwipsRect(480, 3720, 4095, 495)},
        {closeLabel, TwipsRect(4800, 0, 495, 495)},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.widget->objectName().toStdString());
        EXPECT_EQ(p.widget->geometry(), p.twips);
    }
    EXPECT_EQ(window.MonthView1()->objectName(), QStringLiteral("MonthView1"));
}

// At its design size the calendar shows the weekday row, all six week rows
// and all seven weekday columns, also on a desktop whose font is larger than
// the design's: every cell lies inside the grid's visible area and the
// window, and the window's picture shows a day number in each week cell.
TEST_F(CalenderWindow, EveryWeekdayAndWeekIsInsideTheWindowAtItsDesignSize)
{
    struct AppFont {
        const char* name;
        QFont font;
    };
    QFont pixels(QStringLiteral("Noto Sans CJK SC"));
    pixels.setPixelSize(22);
    const AppFont fonts[] = {
        {"platform default", QApplication::font()},
        {"desktop 11 pt", QFont(QStringLiteral("Noto Sans CJK SC"), 11)},
        {"desktop 14 pt", QFont(QStringLiteral("Noto Sans CJK SC"), 14)},
        {"22 pixels", pixels},
    };
    struct FontRestored {
        QFont saved = QApplication::font();
        ~FontRestored() { QApplication::setFont(saved); }
    } restored;
    for (const AppFont& f : fonts) {
        SCOPED_TRACE(f.name);
        QApplication::setFont(f.font);
        {
            frmCalender window;
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            EXPECT_EQ(window.MonthView1()->geometry(), TwipsRect(480, 360, 4065, 2370));
            QTableView* grid = GridOf(window);
            ASSERT_NE(grid, nullptr);
            const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect visible = grid->viewport()->rect();
            ASSERT_EQ(grid->model()->rowCount(), 7);
            ASSERT_EQ(grid->model()->columnCount(), 7);
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 7; ++column) {
                    SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
                    const QRect cell = grid->visualRect(grid->model()->index(row, column));
                    ASSERT_TRUE(visible.contains(cell)) << "cut off by the grid";
                    const QRect inWindow(grid->viewport()->mapTo(&window, cell.topLeft()), cell.size());
                    ASSERT_TRUE(window.rect().contains(inWindow)) << "cut off by the window";
                    // Some ink besides the cell's background: its number or weekday.
                    const QRgb background = picture.pixel(inWindow.topLeft() + QPoint(1, 1));
                    bool inked = false;
                    for (int y = inWindow.top(); y <= inWindow.bottom() && !inked; ++y)
                        for (int x = inWindow.left(); x <= inWindow.right() && !inked; ++x)
                            inked = picture.pixel(x, y) != background;
                    EXPECT_TRUE(inked) << "nothing drawn in the cell";
                }
            }
        }
    }
}

TEST_F(CalenderWindow, NamesMonthsAndWeekdaysInChineseOnAnyDesktop)
{
    ASSERT_FALSE(SystemIsChinese()) << "meant for a desktop that is not Chinese (ctest sets LC_ALL=C.UTF-8)";
    frmCalender window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const CalendarNames shown = ShownNames(window.MonthView1());
    EXPECT_EQ(shown.month, QStringLiteral("十一月"));
    EXPECT_EQ(shown.weekdays, ChineseWeekdays());
}

TEST_F(CalenderWindow, OpensOnTodayWithItsLunarDate)
{
    Clock::SetFixed(QDateTime(QDate(2026, 2, 17), QTime(8, 0)));
    frmCalender window;
    EXPECT_EQ(window.MonthView1()->selectedDate(), QDate(2026, 2, 17));
    EXPECT_EQ(window.MonthView1()->monthShown(), 2);
    EXPECT_EQ(window.MonthView1()->yearShown(), 2026);
    EXPECT_EQ(LunarText(window), QStringLiteral("农历丙午年(马)正月初一"));
}

TEST_F(CalenderWindow, OffersTheTablesDatesOnly)
{
    frmCalender window;
    EXPECT_EQ(window.MonthView1()->minimumDate(), QDate(1921, 2, 8));
    EXPECT_EQ(window.MonthView1()->maximumDate(), QDate(2100, 12, 31));
}

// A today outside the offered dates opens on the nearest offered date.
TEST_F(CalenderWindow, TodayOutsideTheRangeOpensOnTheNearestEnd)
{
    struct Case {
        QDate today;
        QDate shown;
        const char* text;
    };
    const Case cases[] = {
        {QDate(2101, 6, 1), QDate(2100, 12, 31), "农历庚申年(猴)腊月初一"},
        {QDate(1900, 1, 1), QDate(1921, 2, 8), "农历辛酉年(鸡)正月初一"},
        {QDate(2100, 12, 31), QDate(2100, 12, 31), "农历庚申年(猴)腊月初一"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        Clock::SetFixed(QDateTime(c.today, QTime(12, 0)));
        frmCalender window;
        EXPECT_EQ(window.MonthView1()->selectedDate(), c.shown);
        EXPECT_EQ(LunarText(window), QString::fromUtf8(c.text));
    }
}

TEST_F(CalenderWindow, ClickOnADateShowsItsLunarDate)
{
    frmCalender window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(LunarText(window), QStringLiteral("农历戊子年(鼠)十月初六"));

    ClickDay(window, 20);
    EXPECT_EQ(window.MonthView1()->selectedDate(), QDate(2008, 11, 20));
    EXPECT_EQ(LunarText(window), QStringLiteral("农历戊子年(鼠)十月廿三"));
}

// Paging to another month or moving the selection with the keyboard is no
// click on a date: the text stays; a click in the new month converts again.
TEST_F(CalenderWindow, OnlyAClickOnADateConverts)
{
    frmCalender window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString before = LunarText(window);

    auto* next = window.MonthView1()->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(window.MonthView1()->monthShown(), 12);
    EXPECT_EQ(LunarText(window), before);

    QTest::keyClick(GridOf(window), Qt::Key_Right);
    EXPECT_EQ(LunarText(window), before);

    ClickDay(window, 21);
    EXPECT_EQ(window.MonthView1()->selectedDate(), QDate(2008, 12, 21));
    EXPECT_EQ(LunarText(window), QStringLiteral("农历戊子年(鼠)十一月廿四"));
}

// Days before 1921-02-08 show in the grid but cannot be picked: nothing changes.
TEST_F(CalenderWindow, DateBeforeTheTableIsRefused)
{
    Clock::SetFixed(QDateTime(QDate(1921, 2, 16), QTime(12, 0)));
    frmCalender window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(LunarText(window), QStringLiteral("农历辛酉年(鸡)正月初九"));

    ClickFirstCell(window);
    EXPECT_EQ(window.MonthView1()->selectedDate(), QDate(1921, 2, 16));
    EXPECT_EQ(LunarText(window), QStringLiteral("农历辛酉年(鸡)正月初九"));

    window.MonthView1()->setSelectedDate(QDate(1900, 1, 1));
    EXPECT_EQ(window.MonthView1()->selectedDate(), QDate(1921, 2, 8));
    ClickDay(window, 14);
    EXPECT_EQ(LunarText(window), QStringLiteral("农历辛酉年(鸡)正月初七"));
}

TEST_F(CalenderWindow, CornerLabelClosesTheModalWindow)
{
    frmCalender window;
    bool clicked = false;
    bool stillOpen = false;
    QTimer::singleShot(0, &window, [&] {
        clicked = true;
        QTest::mouseClick(window.control<VbLabel>("Label1"), Qt::LeftButton);
        // Should the click not close it, end the modal loop here rather than hang.
        stillOpen = window.isVisible();
        if (stillOpen)
            window.reject();
    });
    const int result = window.showModal();
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
