#include "platform/forms/VbCommandButton.h"

#include "platform/forms/VbClickFilter.h"

#include <QMouseEvent>

VbCommandButton::VbCommandButton(QWidget* parent) : QPushButton(parent), VbControl(this)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, &VbCommandButton::Click);
}

void VbCommandButton::mousePressEvent(QMouseEvent* event)
{
    clicked_ = false;
    QPushButton::mousePressEvent(event);
}

void VbCommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDown = isDown();
    QPushButton::mouseReleaseEvent(event);
    if (wasDown && event->button() == Qt::LeftButton) {
        clicked_ = true;
        clickTimestamp_ = event->timestamp();
    }
}

// The second press of a double-click is no new click; a double-click that
// arrives alone stands for one click.
void VbCommandButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool followsClick = VbClickFilter::FollowsClick(clicked_, clickTimestamp_, event);
    clicked_ = false;
    if (!followsClick)
        emit Click();
}
