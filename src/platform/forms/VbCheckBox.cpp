#include "platform/forms/VbCheckBox.h"

#include "platform/forms/VbClickFilter.h"

#include <QMouseEvent>

VbCheckBox::VbCheckBox(QWidget* parent) : QCheckBox(parent), VbControl(this)
{
    connect(this, &QCheckBox::clicked, this, &VbCheckBox::Click);
}

void VbCheckBox::setValue(int value)
{
    const bool ticked = value != 0;
    if (ticked == isChecked())
        return;
    setChecked(ticked);
    emit Click();
}

void VbCheckBox::mousePressEvent(QMouseEvent* event)
{
    clicked_ = false;
    QCheckBox::mousePressEvent(event);
}

void VbCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDown = isDown();
    QCheckBox::mouseReleaseEvent(event);
    if (wasDown && event->button() == Qt::LeftButton) {
        clicked_ = true;
        clickTimestamp_ = event->timestamp();
    }
}

// The second press of a double-click is no new click; a double-click that
// arrives alone stands for one click.
void VbCheckBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool followsClick = VbClickFilter::FollowsClick(clicked_, clickTimestamp_, event);
    clicked_ = false;
    if (!followsClick)
        click();
}
