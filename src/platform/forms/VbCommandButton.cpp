/*
 * A QPushButton that is never a default button; it raises Click from clicked and MouseMove on each
 * move, with tracking on so that no button needs to be held.
 */
#include "platform/forms/VbCommandButton.h"

#include "platform/forms/ButtonClickTracker.h"

#include <QMouseEvent>

VbCommandButton::VbCommandButton(QWidget* parent) : QPushButton(parent), VbControl(this)
{
    setAutoDefault(false);
    setDefault(false);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, &VbCommandButton::Click);
}

void VbCommandButton::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    QPushButton::mouseMoveEvent(event);
}

void VbCommandButton::mousePressEvent(QMouseEvent* event)
{
    clicks_.pressed();
    QPushButton::mousePressEvent(event);
}

void VbCommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the base handler runs, since that handler lifts the button.
    const bool wasDown = isDown();
    QPushButton::mouseReleaseEvent(event);
    clicks_.released(wasDown, event);
}

void VbCommandButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler is skipped, so the second press does not press the button again.
    if (clicks_.isLoneDoubleClick(event))
        emit Click();
}
