/*
 * Check box that raises Click for operator clicks and for value changes made by code, and uses a
 * click tracker to decide what a double-click does.
 */
#include "platform/forms/VbCheckBox.h"

#include "platform/forms/ButtonClickTracker.h"

#include <QMouseEvent>

VbCheckBox::VbCheckBox(QWidget* parent) : QCheckBox(parent), VbControl(this)
{
    connect(this, &QCheckBox::clicked, this, &VbCheckBox::Click);
}

void VbCheckBox::setValue(int value)
{
    const bool ticked = value != 0;
    // Setting the current value again raises no Click.
    if (ticked == isChecked())
        return;
    setChecked(ticked);
    emit Click();
}

void VbCheckBox::mousePressEvent(QMouseEvent* event)
{
    clicks_.pressed();
    QCheckBox::mousePressEvent(event);
}

void VbCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The down state is read before the base release clears it.
    const bool wasDown = isDown();
    QCheckBox::mouseReleaseEvent(event);
    clicks_.released(wasDown, event);
}

void VbCheckBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler is not called; only a double-click the tracker accepts toggles the box.
    if (clicks_.isLoneDoubleClick(event))
        click();
}
