#pragma once
// A CUPS scheduler of the test's own: a temporary folder holds its
// configuration, spool and state, and it listens on a socket there only, so
// that nothing on the machine's own print server changes. It keeps every
// job's history (no job limit) and has backends of its own beside the file
// device: one that fails every job, one that cancels every job and one that
// stops the printer, each saying why, and one still printing a job minutes
// later; and a policy for queues whose jobs nobody may cancel. The scheduler is stopped when the object goes (and with it any job
// still printing).
// Talk to it with CupsTestQueue's server argument and ScopedCupsServer.
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

class PrivateCupsServer {
public:
    // Device URIs of the backends: the job fails (the backend's exit status
    // 1, so that the queue's error policy decides), is cancelled (5), or
    // the printer is stopped (4) and the job waits; or the job prints on.
    static constexpr const char* kFailingDevice = "billprint-fails:/";
    static constexpr const char* kCancellingDevice = "billprint-cancels:/";
    static constexpr const char* kStoppingDevice = "billprint-stops:/";
    static constexpr const char* kSlowDevice = "billprint-slow:/";
    // What each of the first three says as it fails.
    static constexpr const char* kFailingReason = "the test device cannot print";
    static constexpr const char* kCancellingReason = "the test device cancelled the job";
    static constexpr const char* kStoppingReason = "the test device stopped the printer";
    // A policy (CupsTestQueue::usePolicy) under which the server refuses to
    // cancel a job of the queue, whoever asks; everything else is allowed.
    static constexpr const char* kNoCancelPolicy = "billprint-no-cancel";
    // A policy under which the server also refuses every document sent to a
    // job made before (Send-Document): such a job keeps waiting for one.
    static constexpr const char* kNoDocumentPolicy = "billprint-no-document";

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
