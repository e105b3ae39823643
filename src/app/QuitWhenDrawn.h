#pragma once
// For measuring start-up from outside (BILLPRINT_QUIT_WHEN_SHOWN): once the
// window has been drawn for the first time, the process writes "drawn" on its
// standard output and ends at once. The end skips every clean-up, so work
// still running on another thread (the database being opened) neither delays
// it nor shows in what the measurement sees. Header only: the bare one-dialog
// program of the benchmarks ends the same way.
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

class QuitWhenDrawn : public QObject {
public:
    explicit QuitWhenDrawn(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs once the paint in progress has reached the window.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("drawn\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};
