#include "platform/print/QueueJobCheck.h"

#include "platform/print/CupsLibrary.h"
#include "platform/print/HandOverAnswer.h"
#include "platform/print/QueueJobRequests.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using Kind = QueueJobOutcome::Kind;

// Why a job waits on a stopped printer: what the server said about the job,
// else what it says about the printer (a printer stopped by hand, or by
// another job's backend, says why; the jobs waiting on it say nothing).
QString StoppedReason(const QueueJob& job, const QueueState& queue)
{
    return job.message.isEmpty() ? queue.message : job.message;
}

// The job as the server holds it now, once it will not change by itself in
// the moment followed: ended, failed, held, or waiting on a stopped queue;
// nullopt while it waits its turn or prints. A job the server stopped is
// told by ServerStopped.
std::optional<QueueJobOutcome> Settled(const QueueJob& job, const QueueState& queue,
                                       const HandOverAnswer& handOver)
{
    switch (job.state) {
    case IPP_JSTATE_COMPLETED:
        return QueueJobOutcome{Kind::Accepted, {}};
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        // A job cancelled as it was handed over (its document refused) is
        // the hand-over's refusal; one that failed afterwards never printed.
        if (handOver.kind == HandOverAnswer::Kind::Refused)
            return QueueJobOutcome{Kind::Refused, handOver.reason};
        return QueueJobOutcome{Kind::Failed, job.message};
    case IPP_JSTATE_HELD:
        return QueueJobOutcome{Kind::Held, {}};
    case IPP_JSTATE_PENDING:
        if (queue.stopped)
            return QueueJobOutcome{Kind::Stopped, StoppedReason(job, queue)};
        return std::nullopt;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_PROCESSING:
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the job `id` is cancelled: the server cancelled it when asked, or
// it has ended without printing or is gone meanwhile.
bool Cancelled(const CupsLibrary& cups, const QByteArray& queue, int id)
{
    if (CancelJob(cups, queue, id) == ServerAnswer::Answered)
        return true;
    const Asked<QueueJob> now = AskJob(cups, queue, id);
    return now.answer == ServerAnswer::NotFound
           || (now.answer == ServerAnswer::Answered
               && (now.value.state == IPP_JSTATE_CANCELED || now.value.state == IPP_JSTATE_ABORTED));
}

// The job the server made for the hand-over, whose document never reached
// it: a print to a server that does not answer. The job is cancelled, so
// that a document that arrives late does not print without its record.
QueueJobOutcome NoDocument(const CupsLibrary& cups, const QByteArray& queue, int id)
{
    QueueJobOutcome unanswered{Kind::Unreachable, {}};
    unanswered.cancelled = Cancelled(cups, queue, id);
    unanswered.mayBeOnQueue = !unanswered.cancelled;
    return unanswered;
}

// A job the server stopped (a filter that failed). On a stopped printer it
// waits with the printer. On a printer that goes on it would wait until
// someone restarted the job itself, and then print without its record: a
// failed print, and the job is cancelled so that it cannot print later.
QueueJobOutcome ServerStopped(const CupsLibrary& cups, const QByteArray& queue, const QueueJob& job,
                              QueueState state)
{
    const QueueState now = AskQueueState(cups, queue);
    if (now.answer == ServerAnswer::Answered)
        state = now;
    if (state.stopped)
        return {Kind::Stopped, StoppedReason(job, state)};
    QueueJobOutcome failed{Kind::Failed, StoppedReason(job, state)};
    failed.leftOnQueue = !Cancelled(cups, queue, job.id);
    return failed;
}

// A job the server took and keeps, as it stands when it is followed no longer.
QueueJobOutcome Taken(const QueueState& queue, const QueueJob& job)
{
    return queue.stopped ? QueueJobOutcome{Kind::Stopped, StoppedReason(job, queue)}
                         : QueueJobOutcome{Kind::Accepted, {}};
}

} // namespace

QueueJobCheck::QueueJobCheck(const QString& queue, const QString& title)
    : queue_(queue.section(QLatin1Char('/'), 0, 0)), title_(title)
{
    const CupsLibrary* cups = Cups();
    if (!cups)
        return;
    const Asked<int> ended = AskRecentlyEndedJobId(*cups, queue_.toUtf8());
    if (ended.answer == ServerAnswer::Answered)
        newestBefore_ = ended.value;
}

QueueJobOutcome QueueJobCheck::outcome() const
{
    const CupsLibrary* cups = Cups();
    if (!cups)
        return {};
    // The server's answer to the hand-over, read before the next request
    // replaces it.
    const HandOverAnswer handOver = ReadHandOverAnswer(cups->lastError(), cups->lastErrorString());
    if (handOver.kind == HandOverAnswer::Kind::Unanswered) {
        // No answer came: the server may have made a job of it, or make one
        // once it goes on, and print what reached it. Nothing it says now
        // tells whether it will, so nothing more is asked (a server that
        // kept the hand-over waiting would keep each question waiting too).
        QueueJobOutcome unanswered{Kind::Unreachable, {}};
        unanswered.mayBeOnQueue = true;
        return unanswered;
    }
    const bool refused = handOver.kind == HandOverAnswer::Kind::Refused;

    const QByteArray queue = queue_.toUtf8();
    QueueState state = AskQueueState(*cups, queue);
    switch (state.answer) {
    case ServerAnswer::NotFound:
        return {Kind::Gone, {}};
    case ServerAnswer::NoAnswer:
        // A job handed over before the server went is the server's: nothing
        // more is known of it.
        return refused ? QueueJobOutcome{Kind::Unreachable, {}} : QueueJobOutcome{};
    case ServerAnswer::Failed:
        // The server cannot be asked now: only the hand-over's answer is known.
        return refused ? QueueJobOutcome{Kind::Refused, handOver.reason} : QueueJobOutcome{};
    case ServerAnswer::Answered:
        break;
    }

    // Ours: the first job of this user with the print's own title among
    // those newer than the one noted before the hand-over. Another job of
    // that title can only be made after ours, by someone who read it.
    const QString user = QString::fromUtf8(cups->user());
    std::optional<QueueJob> ours;
    const Asked<QList<QueueJob>> jobs = AskJobsFrom(*cups, queue, newestBefore_ + 1);
    for (const QueueJob& job : jobs.value) {
        const bool mine = job.id > newestBefore_ && job.user == user && job.title == title_;
        if (mine && (!ours || job.id < ours->id))
            ours = job;
    }
    if (!ours) {
        if (refused)
            return {Kind::Refused, handOver.reason};
        // The server took the job and keeps no record of it now (a server
        // that keeps no job history forgets a job as soon as it has printed).
        return Taken(state, QueueJob{});
    }

    // Followed for a moment, one job and the queue's state asked at a time.
    QElapsedTimer followed;
    followed.start();
    for (;;) {
        // The server still waits for the document: it never got it (a
        // refused one is the hand-over's refusal).
        if (ours->incoming && ours->state < IPP_JSTATE_CANCELED) {
            if (refused)
                return {Kind::Refused, handOver.reason};
            return NoDocument(*cups, queue, ours->id);
        }
        if (ours->state == IPP_JSTATE_STOPPED) {
            // A refused hand-over left no job to wait: a stopped job then is
            // an earlier one (a print whose job could not be cancelled), not
            // to be cancelled for this one.
            if (refused)
                return {Kind::Refused, handOver.reason};
            return ServerStopped(*cups, queue, *ours, state);
        }
        if (const std::optional<QueueJobOutcome> settled = Settled(*ours, state, handOver))
            return *settled;
        if (followed.elapsed() >= kFollowMs)
            return Taken(state, *ours);
        std::this_thread::sleep_for(std::chrono::milliseconds(kAskEveryMs));
        const Asked<QueueJob> now = AskJob(*cups, queue, ours->id);
        if (now.answer != ServerAnswer::Answered)
            return Taken(state, *ours); // forgotten as it ended, or the server went: it took the job
        ours = now.value;
        // A printer the server stops meanwhile leaves the job waiting.
        if (ours->state == IPP_JSTATE_PENDING) {
            const QueueState nowState = AskQueueState(*cups, queue);
            if (nowState.answer == ServerAnswer::Answered)
                state = nowState;
        }
    }
}
