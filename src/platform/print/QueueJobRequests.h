#pragma once
// The questions the job check asks the print server about a queue and this
// user's jobs on it, and the one thing it asks the server to do (cancel a
// job), one IPP request each. Each asks only for what it needs (the queue's
// state, the jobs from an id on, one job by its id), so that what it costs
// does not grow with the jobs the server keeps from earlier prints.
#include "platform/print/CupsLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// How the server answered a request.
enum class ServerAnswer {
    Answered,
    NotFound, // the queue or the job does not exist
    NoAnswer, // no print server could be reached
    Failed,   // the server answered with another error
};

struct QueueState {
    ServerAnswer answer = ServerAnswer::Failed;
    bool stopped = false; // the queue takes jobs but prints none
    QString message;      // what the print system last said about the printer, often empty
};

struct QueueJob {
    int id = 0;
    QString title;
    QString user;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    QString message; // what the print system last said about the job, often empty
    // The server still waits for the job's document (job-state-reasons
    // job-incoming): a job made by Create-Job holds it until its last
    // document has arrived.
    bool incoming = false;
};

template <typename Value>
struct Asked {
    ServerAnswer answer = ServerAnswer::Failed;
    Value value{};
};

// `queue` is a queue's name (without an instance).
QueueState AskQueueState(const CupsLibrary& cups, const QByteArray& queue);

// The highest id among this user's jobs on the queue that ended last: a job
// handed over afterwards has a higher id, and few lie between. The server
// lists ended jobs by the second they ended in, newest first, and within a
// second the lowest id first, so the newest kEndedJobsAsked are asked for
// (their ids alone) and the highest taken; several jobs end in one second
// when they are cancelled together or print at once. 0 when the server keeps
// no ended job of this user there.
constexpr int kEndedJobsAsked = 50;
Asked<int> AskRecentlyEndedJobId(const CupsLibrary& cups, const QByteArray& queue);

// This user's jobs on the queue whose id is `firstId` or above, in any state.
Asked<QList<QueueJob>> AskJobsFrom(const CupsLibrary& cups, const QByteArray& queue, int firstId);

// The job `id` on the queue.
Asked<QueueJob> AskJob(const CupsLibrary& cups, const QByteArray& queue, int id);

// Cancels the job `id` on the queue in this user's name; Answered when the
// server cancelled it.
ServerAnswer CancelJob(const CupsLibrary& cups, const QByteArray& queue, int id);
