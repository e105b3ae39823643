/*
 * Shows a borderless picture, either at its own size from the top-left corner or stretched over
 * the whole control. A click filter parented to the widget turns mouse input into Click and
 * DblClick. The mouse handlers accept every press, release and double-click, so none of them
 * reaches the parent widget.
 */
#include "platform/forms/VbImage.h"

#include "platform/forms/PictureFile.h"
#include "platform/forms/VbClickFilter.h"

#include <QMouseEvent>
#include <QPainter>

VbImage::VbImage(QWidget* parent) : QWidget(parent), VbControl(this)
{
    auto* clicks = new VbClickFilter(this);
    // The filter is a child of this widget and goes with it; its signals are forwarded unchanged.
    connect(clicks, &VbClickFilter::clicked, this, &VbImage::Click);
    connect(clicks, &VbClickFilter::doubleClicked, this, &VbImage::DblClick);
}

bool VbImage::setPicture(const QString& path)
{
    // A failed load returns false and does not repaint.
    if (!LoadPictureFile(path, &picture_))
        return false;
    update();
    return true;
}

void VbImage::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void VbImage::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void VbImage::paintEvent(QPaintEvent* /*event*/)
{
    // With no picture nothing is drawn, and since the widget does not fill its background, what
    // lies beneath shows through.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

void VbImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void VbImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void VbImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
