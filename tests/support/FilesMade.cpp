/*
 * Watches the folder through a non-blocking inotify descriptor for creations and moves-in, and
 * each names() call drains every queued event into a list kept across calls.
 */
#include "support/FilesMade.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

FilesMade::FilesMade(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (fd_ < 0 || ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0)
        ADD_FAILURE() << "cannot watch " << folder.toStdString();
}

FilesMade::~FilesMade()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QStringList FilesMade::names()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        // With nothing queued, the non-blocking read fails instead of waiting, which ends the
        // drain.
        if (n <= 0)
            return names_;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0)
                names_ << QFile::decodeName(event->name);
            // Records vary in size: each is the fixed header plus its name's padded length.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
