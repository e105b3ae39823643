/*
 * Watches one widget's left-button presses, releases and double-clicks and raises clicked and
 * doubleClicked for them, never consuming the events. A release inside the widget after a press
 * counts as a click and records its timestamp. A double-click raises clicked first only when it
 * does not follow such a click within the system double-click interval, so each double-click has
 * one click before it.
 */
#include "platform/forms/VbClickFilter.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

VbClickFilter::VbClickFilter(QWidget* watched) : QObject(watched), watched_(watched)
{
    watched_->installEventFilter(this);
}

bool VbClickFilter::FollowsClick(bool clicked, quint64 clickTimestamp, const QMouseEvent* doubleClick)
{
    // A double-click stamped before the click cannot follow it, which also keeps the unsigned
    // subtraction below from wrapping.
    if (!clicked || doubleClick->timestamp() < clickTimestamp)
        return false;
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return doubleClick->timestamp() - clickTimestamp <= interval;
}

bool VbClickFilter::eventFilter(QObject* object, QEvent* event)
{
    if (object != watched_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !watched_->isEnabled())
        return false;

    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        clicked_ = false;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        const bool followsClick = FollowsClick(clicked_, clickTimestamp_, mouse);
        pressed_ = false; // the release that ends the double-click is no click
        clicked_ = false;
        if (!followsClick)
            emit clicked();
        emit doubleClicked();
    } else {
        const bool wasPressed = pressed_;
        pressed_ = false;
        // A release outside the widget cancels the click.
        if (wasPressed && watched_->rect().contains(mouse->position().toPoint())) {
            clicked_ = true;
            clickTimestamp_ = mouse->timestamp();
            emit clicked();
        }
    }
    return false;
}
