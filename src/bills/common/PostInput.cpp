/*
 * Draws an amount as a row of boxed digits under the eleven unit headings and turns left-button
 * presses into Click and DblClick signals. setAmount and clear store the amount and schedule a
 * repaint. paintEvent draws the grid and headings and asks boxTexts for each box's digit, so the
 * digits are always derived from the stored amount at paint time. The mouse handlers share
 * pressed_ and doublePress_ so that the release ending a double-click raises no second Click.
 */
#include "bills/common/PostInput.h"

#include "data/VbNumber.h"
#include "platform/forms/Twips.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
const QColor kGrid(150, 32, 42);
const QColor kHeading(150, 32, 42);
const QColor kDigit(20, 30, 90);
} // namespace

PostInput::PostInput(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle white first, so Qt need not clear the background before
    // each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

QString PostInput::unitHeadings()
{
    return QStringLiteral("亿千百十万千百十元角分");
}

int PostInput::boxCount()
{
    return unitHeadings().size();
}

void PostInput::setAmount(double amount)
{
    // NaN and infinities clear the boxes instead of being stored.
    if (!std::isfinite(amount)) {
        clear();
        return;
    }
    amount_ = amount;
    hasAmount_ = true;
    update();
}

void PostInput::setAmount(const QString& text)
{
    const std::optional<double> value = ParseNumber(text);
    if (value)
        setAmount(*value);
    else
        clear();
}

void PostInput::clear()
{
    amount_ = 0;
    hasAmount_ = false;
    update();
}

QStringList PostInput::boxTexts() const
{
    const int n = boxCount();
    QStringList boxes;
    for (int i = 0; i < n; ++i)
        boxes << QString();
    if (!hasAmount_ || amount_ < 0)
        return boxes;
    // Whole cents, halves to even; the integer part keeps at least its 0.
    const double cents = std::nearbyint(amount_ * 100.0);
    // This keeps the cast below within qint64's range; any such amount has far more digits than
    // the eleven boxes hold anyway.
    if (cents >= 1e17)
        return boxes;
    const qint64 whole = static_cast<qint64>(cents);
    // For 1250.5 the cents are 125050, so whole/100 gives "1250" and whole%100 padded to two gives
    // "50". For 0.07 they are "0" and "07", so "￥007" fills the 十, 元, 角 and 分 boxes.
    QString digits = QString::number(whole / 100) + QStringLiteral("%1").arg(whole % 100, 2, 10, QLatin1Char('0'));
    digits.prepend(QStringLiteral("￥"));
    if (digits.size() > n)
        return boxes;
    // The digits are right-aligned, so the last one always lands in the 分 box.
    for (int i = 0; i < digits.size(); ++i)
        boxes[n - digits.size() + i] = digits.mid(i, 1);
    return boxes;
}

void PostInput::setTwipsGeometry(double left, double top, double width, double height)
{
    leftTwips_ = left;
    topTwips_ = top;
    widthTwips_ = width;
    heightTwips_ = height;
    setGeometry(TwipsRect(left, top, width, height));
}

QSize PostInput::sizeHint() const
{
    return {168, 27};
}

void PostInput::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), Qt::white);

    const QString units = unitHeadings();
    const int n = units.size();
    const double cell = area.width() / n;
    // At the size hint of 168 by 27 the inset area is 167 by 26. That gives cells of about 15.2
    // pixels, a heading row of 10.4 (the 40 percent share, with a floor of 8), an 8-pixel heading
    // font and a 13-pixel digit font.
    const double headingHeight = qMax(8.0, area.height() * 0.4);

    QFont headingFont(QStringLiteral("Noto Sans CJK SC"));
    headingFont.setPixelSize(qMax(6, int(headingHeight - 1.5)));
    QFont digitFont(QStringLiteral("Noto Sans Mono CJK SC"));
    digitFont.setPixelSize(qMax(7, int(area.height() - headingHeight - 2)));
    digitFont.setBold(true);

    p.setPen(QPen(kGrid, 0.7));
    p.drawRect(area);
    p.drawLine(QPointF(area.left(), area.top() + headingHeight), QPointF(area.right(), area.top() + headingHeight));
    for (int i = 1; i < n; ++i) {
        const double x = area.left() + i * cell;
        // The 元 box stands apart from 角 and 分 with a heavier line; so do the 万 and 亿 groups.
        p.setPen(QPen(kGrid, (i == 1 || i == 5 || i == 9) ? 1.2 : 0.6));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }

    p.setPen(kHeading);
    p.setFont(headingFont);
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(area.left() + i * cell, area.top(), cell, headingHeight), Qt::AlignCenter, units.mid(i, 1));

    p.setPen(kDigit);
    p.setFont(digitFont);
    const QStringList boxes = boxTexts();
    const QRectF digitsRow(area.left(), area.top() + headingHeight, area.width(), area.height() - headingHeight);
    for (int i = 0; i < n; ++i) {
        if (!boxes[i].isEmpty())
            p.drawText(QRectF(digitsRow.left() + i * cell, digitsRow.top(), cell, digitsRow.height()),
                       Qt::AlignCenter, boxes[i]);
    }
}

void PostInput::mousePressEvent(QMouseEvent* event)
{
    // Every button's press is accepted, so none reaches the parent widget; only the left button
    // arms a click.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    doublePress_ = false;
}

void PostInput::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // The release that ends a double-click raises nothing: its Click came
    // with the first half of the double-click.
    if (doublePress_) {
        doublePress_ = false;
        return;
    }
    // A release dragged outside the control raises no Click.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void PostInput::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers press, release, double-click, release. The first pair has already raised Click,
    // and doublePress_ marks the last release to be swallowed.
    pressed_ = true;
    doublePress_ = true;
    emit DblClick();
}
