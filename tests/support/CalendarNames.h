#pragma once
// The names a calendar shows: the month on its navigation bar and the
// weekdays over its day columns, left to right.
#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QLocale>
#include <QStringList>
#include <QTableView>
#include <QToolButton>

struct CalendarNames {
    QString month;
    QStringList weekdays;
};

inline CalendarNames ShownNames(const QCalendarWidget* calendar)
{
    CalendarNames names;
    if (auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")))
        names.month = month->text();
    if (auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        for (int c = 0; c < days->model()->columnCount(); ++c) {
            const QString name = days->model()->index(0, c).data().toString();
            if (!name.isEmpty()) // the week-number column has no name
                names.weekdays << name;
        }
    }
    return names;
}

inline const QStringList& ChineseWeekdays()
{
    static const QStringList names = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    return names;
}

// The tests run with LC_ALL=C.UTF-8, as on a desktop that is not Chinese.
inline bool SystemIsChinese() { return QLocale::system().language() == QLocale::Chinese; }
