#pragma once
// "农历工具": the lunar date of a date picked in a month calendar.
#include "platform/forms/VbForm.h"

#include <QDate>

class QCalendarWidget;

class frmCalender : public VbForm {
    Q_OBJECT
public:
    explicit frmCalender(QWidget* parent = nullptr);

    // The dates the calendar offers: the first day of the lunar table to the
    // last day of 2100.
    static QDate EarliestDate();
    static QDate LatestDate();

    QCalendarWidget* MonthView1() const { return m_monthView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void MonthView1_DateClick();
    void Label1_Click();
    void ShowLunarDate();

    QCalendarWidget* m_monthView = nullptr;
};
