#include "platform/services/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The cursor change is only queued for the window system until the
    // thread next returns to its event loop, which it will not do while it
    // works: sent now.
    QGuiApplication::sync();
}

BusyCursor::~BusyCursor() { release(); }

void BusyCursor::release()
{
    if (!shown_)
        return;
    shown_ = false;
    QGuiApplication::restoreOverrideCursor();
    QGuiApplication::sync();
}
