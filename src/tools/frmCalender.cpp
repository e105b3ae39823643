#include "tools/frmCalender.h"

#include "platform/forms/Twips.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "tools/LunarCalendar.h"

#include <QCalendarWidget>
#include <QFont>
#include <QPainter>

namespace {
const QList<ControlSpec> kControls = {
    {"Lbl_Calender", ControlKind::Label, 600, 3000, 2415, 375, "转换后所得的农历："},
    {"Txt_Calender", ControlKind::TextBox, 480, 3720, 4095, 495, ""},
    // The close area in the top right corner: a click closes the window.
    {"Label1", ControlKind::Label, 4800, 0, 495, 495, ""},
};
// The calendar keeps its design size. Where the desktop's font is larger than
// the design's, the weekday columns and week rows would no longer fit and the
// grid would scroll Sunday and the last week out of sight: its font shrinks
// until the calendar's least size fits the designed rectangle.
void FitFontToSize(QCalendarWidget* calendar)
{
    QFont font = calendar->font();
    const bool inPoints = font.pointSizeF() > 0;
    qreal size = inPoints ? font.pointSizeF() : font.pixelSize();
    const qreal smallest = inPoints ? 5.0 : 7.0;
    const qreal step = inPoints ? 0.5 : 1.0;
    const auto fits = [calendar] {
        const QSize least = calendar->minimumSizeHint();
        return least.width() <= calendar->width() && least.height() <= calendar->height();
    };
    while (!fits() && size - step >= smallest) {
        size -= step;
        if (inPoints)
            font.setPointSizeF(size);
        else
            font.setPixelSize(int(size));
        calendar->setFont(font);
    }
}

} // namespace

frmCalender::frmCalender(QWidget* parent)
    : VbForm(parent)
{
    setObjectName(QStringLiteral("frmCalender"));
    setWindowTitle(QStringLiteral("农历工具"));
    setClientSizeTwips(4995, 4725);

    m_monthView = new QCalendarWidget(this);
    m_monthView->setObjectName(QStringLiteral("MonthView1"));
    m_monthView->setGeometry(TwipsRect(480, 360, 4065, 2370));
    m_monthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_monthView->setDateRange(EarliestDate(), LatestDate());
    FitFontToSize(m_monthView);

    buildControls(kControls);
    auto* caption = control<VbLabel>("Lbl_Calender");
    caption->setFontSize(12);
    caption->setFontBold(true);
    auto* text = control<VbTextBox>("Txt_Calender");
    text->setFontSize(9.75f);
    text->setFontBold(true);
    auto* closeLabel = control<VbLabel>("Label1");
    closeLabel->setTransparent(true);

    // Only a click on a date converts; paging to another month does not.
    connect(m_monthView, &QCalendarWidget::clicked, this, &frmCalender::MonthView1_DateClick);
    connect(closeLabel, &VbLabel::Click, this, &frmCalender::Label1_Click);

    Form_Load();
}

QDate frmCalender::EarliestDate() { return LunarCalendar::FirstDate(); }

QDate frmCalender::LatestDate() { return QDate(2100, 12, 31); }

void frmCalender::Form_Load()
{
    // A today outside the offered dates opens on the nearest one the calendar offers.
    const QDate today = Clock::Today();
    m_monthView->setSelectedDate(qBound(EarliestDate(), today, LatestDate()));
    ShowLunarDate();
}

// The close label is transparent: the window draws the close mark beneath
// the part of it that lies inside the window.
void frmCalender::paintEvent(QPaintEvent* event)
{
    VbForm::paintEvent(event);
    const QRect area = control<VbLabel>("Label1")->geometry() & rect();
    const int side = qMin(area.width(), area.height()) - 4;
    if (side < 3)
        return;
    QRect mark(0, 0, side, side);
    mark.moveCenter(area.center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().windowText().color(), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(mark.topLeft(), mark.bottomRight());
    painter.drawLine(mark.topRight(), mark.bottomLeft());
}

void frmCalender::MonthView1_DateClick() { ShowLunarDate(); }

void frmCalender::Label1_Click() { Unload(); }

void frmCalender::ShowLunarDate()
{
    // Always the calendar's own date; a date without a lunar date leaves an empty text.
    control<VbTextBox>("Txt_Calender")->setText(LunarCalendar::LunarDateText(m_monthView->selectedDate()));
}
