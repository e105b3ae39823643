#include "platform/print/QueueJobCheck.h"

#include "platform/print/CupsLibrary.h"
#include "platform/print/QueueJobRequests.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using Kind = QueueJobOutcome::Kind;

// What the hand-over's own answer said.
struct HandOver {
    bool failed = false;
    QString reason;
};

// The job as the server holds it now, once it will not change by itself in
// the moment followed: ended, failed, stopped, held, or waiting on a stopped
// queue; nullopt while it waits its turn or prints.
std::optional<QueueJobOutcome> Settled(const QueueJob& job, const QueueState& queue, const HandOver& handOver)
{
    switch (job.state) {
    case IPP_JSTATE_COMPLETED:
        return QueueJobOutcome{Kind::Accepted, {}};
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        // A job cancelled as it was handed over (its document refused) is
        // the hand-over's refusal; one that failed afterwards never printed.
        if (handOver.failed)
            return QueueJobOutcome{Kind::Refused, handOver.reason};
        return QueueJobOutcome{Kind::Failed, job.message};
    case IPP_JSTATE_HELD:
        return QueueJobOutcome{Kind::Held, {}};
    case IPP_JSTATE_STOPPED:
        return QueueJobOutcome{Kind::Stopped, job.message};
    case IPP_JSTATE_PENDING:
        if (queue.stopped)
            return QueueJobOutcome{Kind::Stopped, job.message};
        return std::nullopt;
    case IPP_JSTATE_PROCESSING:
        return std::nullopt;
    }
    return std::nullopt;
}

// A job the server took and keeps, as it stands when it is followed no longer.
QueueJobOutcome Taken(const QueueState& queue, const QString& message)
{
    return queue.stopped ? QueueJobOutcome{Kind::Stopped, message} : QueueJobOutcome{Kind::Accepted, {}};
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
    // The server's answer to the hand-over, copied before the next request
    // replaces it.
    HandOver handOver;
    handOver.failed = cups->lastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE;
    if (handOver.failed)
        handOver.reason = QString::fromUtf8(cups->lastErrorString()).trimmed();

    const QByteArray queue = queue_.toUtf8();
    QueueState state = AskQueueState(*cups, queue);
    switch (state.answer) {
    case ServerAnswer::NotFound:
        return {Kind::Gone, {}};
    case ServerAnswer::NoAnswer:
        // A job handed over before the server went is the server's: nothing
        // more is known of it.
        return handOver.failed ? QueueJobOutcome{Kind::Unreachable, {}} : QueueJobOutcome{};
    case ServerAnswer::Failed:
        // The server cannot be asked now: only the hand-over's answer is known.
        return handOver.failed ? QueueJobOutcome{Kind::Refused, handOver.reason} : QueueJobOutcome{};
    case ServerAnswer::Answered:
        break;
    }

    // Ours: the newest job of this user with this title among those newer
    // than the one noted before the hand-over.
    const QString user = QString::fromUtf8(cups->user());
    std::optional<QueueJob> ours;
    const Asked<QList<QueueJob>> jobs = AskJobsFrom(*cups, queue, newestBefore_ + 1);
    for (const QueueJob& job : jobs.value) {
        const bool mine = job.id > newestBefore_ && job.user == user && (title_.isEmpty() || job.title == title_);
        if (mine && (!ours || job.id > ours->id))
            ours = job;
    }
    if (!ours) {
        if (handOver.failed)
            return {Kind::Refused, handOver.reason};
        // The server took the job and keeps no record of it now (a server
        // that keeps no job history forgets a job as soon as it has printed).
        return Taken(state, {});
    }

    // Followed for a moment, one job and the queue's state asked at a time.
    QElapsedTimer followed;
    followed.start();
    for (;;) {
        if (const std::optional<QueueJobOutcome> settled = Settled(*ours, state, handOver))
            return *settled;
        if (followed.elapsed() >= kFollowMs)
            return Taken(state, ours->message);
        std::this_thread::sleep_for(std::chrono::milliseconds(kAskEveryMs));
        const Asked<QueueJob> now = AskJob(*cups, queue, ours->id);
        if (now.answer != ServerAnswer::Answered)
            return Taken(state, ours->message); // forgotten as it ended, or the server went: it took the job
        ours = now.value;
        // A printer the server stops meanwhile leaves the job waiting.
        if (ours->state == IPP_JSTATE_PENDING) {
            const QueueState nowState = AskQueueState(*cups, queue);
            if (nowState.answer == ServerAnswer::Answered)
                state = nowState;
        }
    }
}
