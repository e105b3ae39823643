/*
 * A picture box that fills its back colour, then paints its picture at its own size from the
 * top-left corner, then its lines at the chosen width, then an optional border over everything.
 * Any setter that changes what is drawn schedules a repaint. A click filter raises Click and
 * DblClick, and the mouse handlers accept their events so clicks stay with the box.
 */
#include "platform/forms/VbPictureBox.h"

#include "platform/forms/PictureFile.h"
#include "platform/forms/GuideLines.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbClickFilter.h"

#include <QMouseEvent>
#include <QPainter>

VbPictureBox::VbPictureBox(QWidget* parent) : QWidget(parent), VbControl(this)
{
    // The background is filled so the back colour shows behind the picture and lines.
    setAutoFillBackground(true);
    auto* clicks = new VbClickFilter(this);
    connect(clicks, &VbClickFilter::clicked, this, &VbPictureBox::Click);
    connect(clicks, &VbClickFilter::doubleClicked, this, &VbPictureBox::DblClick);
}

bool VbPictureBox::setPicture(const QString& path)
{
    if (!LoadPictureFile(path, &picture_))
        return false;
    update();
    return true;
}

void VbPictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void VbPictureBox::addLine(double x1, double y1, double x2, double y2)
{
    lines_.append(QLineF(x1, y1, x2, y2));
    update();
}

void VbPictureBox::clearLines()
{
    lines_.clear();
    update();
}

void VbPictureBox::setDrawWidth(int pixels)
{
    // Widths below 1 pixel are raised to 1.
    drawWidth_ = qMax(1, pixels);
    update();
}

void VbPictureBox::setBorder(bool border)
{
    border_ = border;
    update();
}

void VbPictureBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
    // The lines are drawn after the picture, so they lie on top of it.
    DrawGuideLines(painter, lines_, drawWidth_);
    if (border_) {
        painter.setPen(palette().color(QPalette::Dark));
        // Shrunk by one pixel, so the right and bottom edges of the border fall inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VbPictureBox::mousePressEvent(QMouseEvent* event)
{
    // Accepted so the click does not fall through to the window beneath.
    event->accept();
}

void VbPictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void VbPictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
