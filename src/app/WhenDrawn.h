#pragma once
// Runs an action once a window has been drawn for the first time: queued
// behind its first paint, so the paint in progress reaches the screen before
// the action starts. Header only: the bare one-dialog program of the
// benchmarks uses it too. It belongs to the window, or to `owner` when one is
// given: the action never runs once its owner is gone.
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

class WhenDrawn : public QObject {
public:
    WhenDrawn(QWidget* window, std::function<void()> action, QObject* owner = nullptr)
        : QObject(owner ? owner : window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && action_) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, std::exchange(action_, {}), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};
