#pragma once
// What a button remembers between a click and a double-click: the second press
// of a double-click is no new click, while a double-click that arrives alone
// stands for one click.
#include "platform/forms/VbClickFilter.h"

#include <QMouseEvent>

class ButtonClickTracker {
public:
    void pressed() { clicked_ = false; }
    // After the button handled a release; wasDown: the button was pressed.
    void released(bool wasDown, const QMouseEvent* event)
    {
        if (wasDown && event->button() == Qt::LeftButton) {
            clicked_ = true;
            clickTimestamp_ = event->timestamp();
        }
    }
    // True when a double-click stands for a click of its own.
    bool isLoneDoubleClick(QMouseEvent* event)
    {
        event->accept();
        if (event->button() != Qt::LeftButton)
            return false;
        const bool followsClick = VbClickFilter::FollowsClick(clicked_, clickTimestamp_, event);
        clicked_ = false;
        return !followsClick;
    }

private:
    bool clicked_ = false;
    quint64 clickTimestamp_ = 0;
};
