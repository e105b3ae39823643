#pragma once
// A CUPS scheduler of the test's own: a temporary folder holds its
// configuration, spool and state, and it listens on a socket there only, so
// that nothing on the machine's own print server changes. It keeps every
// job's history (no job limit) and has two backends of its own beside the
// file device: one whose device fails every job and one that cancels every
// job, each saying why. The scheduler is stopped when the object goes.
// Talk to it with CupsTestQueue's server argument and ScopedCupsServer.
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

class PrivateCupsServer {
public:
    // Device URIs of the backends: the job fails (the backend's exit status
    // 1, so that the queue's error policy decides), or is cancelled (5).
    static constexpr const char* kFailingDevice = "billprint-fails:/";
    static constexpr const char* kCancellingDevice = "billprint-cancels:/";
    // What each says as it fails.
    static constexpr const char* kFailingReason = "the test device cannot print";
    static constexpr const char* kCancellingReason = "the test device cancelled the job";

    PrivateCupsServer(); // starts the scheduler; it answers once this returns
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    bool started() const { return pid_ > 0; }
    QString error() const { return error_; } // why it did not start
    // The scheduler's socket, as CUPS_SERVER takes it.
    QString socket() const;

private:
    bool writeFiles();

    QTemporaryDir dir_;
    pid_t pid_ = 0;
    QString error_;
};
