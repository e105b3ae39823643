#pragma once
// A queue's job history, made and cleared for the benchmarks through libcups
// opened as the program opens it (the same library, talking to the server
// this thread is pointed at): tiny jobs handed over in the process, many
// times faster than one lp command per job.
#include <cups/cups.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <dlfcn.h>

class QueueHistory {
public:
    QueueHistory()
    {
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        printFile_ = reinterpret_cast<decltype(printFile_)>(dlsym(library, "cupsPrintFile"));
        cancelJob_ = reinterpret_cast<decltype(cancelJob_)>(dlsym(library, "cupsCancelJob2"));
        getJobs_ = reinterpret_cast<decltype(getJobs_)>(dlsym(library, "cupsGetJobs2"));
        freeJobs_ = reinterpret_cast<decltype(freeJobs_)>(dlsym(library, "cupsFreeJobs"));
    }

    bool usable() const { return printFile_ && cancelJob_ && getJobs_ && freeJobs_; }

    // Hands `count` jobs of `file` titled `title` to the queue; how many it took.
    int handOver(const QString& queue, const QString& file, const QString& title, int count) const
    {
        const QByteArray name = queue.toUtf8();
        const QByteArray path = file.toLocal8Bit();
        const QByteArray jobTitle = title.toUtf8();
        int taken = 0;
        for (int i = 0; i < count; ++i)
            if (printFile_(name.constData(), path.constData(), jobTitle.constData(), 0, nullptr) > 0)
                ++taken;
        return taken;
    }

    // This user's jobs on the queue: still to print (`active`), or all the
    // server keeps; -1 when it cannot say.
    int jobs(const QString& queue, bool active) const
    {
        cups_job_t* list = nullptr;
        const int count = getJobs_(CUPS_HTTP_DEFAULT, &list, queue.toUtf8().constData(), 1,
                                   active ? CUPS_WHICHJOBS_ACTIVE : CUPS_WHICHJOBS_ALL);
        if (count > 0)
            freeJobs_(count, list);
        return count;
    }

    // Waits until the queue has printed every job, up to `ms`.
    bool awaitPrinted(const QString& queue, int ms) const
    {
        QElapsedTimer waited;
        waited.start();
        while (jobs(queue, true) != 0) {
            if (waited.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    // Removes every job of the queue, with the history of those printed.
    bool purge(const QString& queue) const
    {
        return cancelJob_(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), CUPS_JOBID_ALL, 1) == IPP_STATUS_OK;
    }

private:
    decltype(&::cupsPrintFile) printFile_ = nullptr;
    decltype(&::cupsCancelJob2) cancelJob_ = nullptr;
    decltype(&::cupsGetJobs2) getJobs_ = nullptr;
    decltype(&::cupsFreeJobs) freeJobs_ = nullptr;
};
