#include "platform/print/QueueJobCheck.h"

#include "platform/print/CupsLibrary.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <optional>

namespace {

struct QueueJob {
    int id;
    QString title;
    QString user;
    ipp_jstate_t state;
};

// This user's jobs on the queue, whatever their state (finished ones as far
// as the server keeps them); nullopt when the server cannot list them.
std::optional<QList<QueueJob>> UserJobs(const CupsLibrary& cups, const QByteArray& queue)
{
    cups_job_t* jobs = nullptr;
    const int count = cups.getJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return std::nullopt;
    QList<QueueJob> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append({jobs[i].id, QString::fromUtf8(jobs[i].title), QString::fromUtf8(jobs[i].user), jobs[i].state});
    cups.freeJobs(count, jobs);
    return out;
}

} // namespace

QueueJobCheck::QueueJobCheck(const QString& queue, const QString& title)
    : queue_(queue.section(QLatin1Char('/'), 0, 0)), instance_(queue.section(QLatin1Char('/'), 1)), title_(title)
{
    const CupsLibrary* cups = Cups();
    if (!cups)
        return;
    if (const std::optional<QList<QueueJob>> jobs = UserJobs(*cups, queue_.toUtf8()))
        for (const QueueJob& job : *jobs)
            newestBefore_ = std::max(newestBefore_, job.id);
}

QueueJobOutcome QueueJobCheck::outcome() const
{
    using Kind = QueueJobOutcome::Kind;
    const CupsLibrary* cups = Cups();
    if (!cups)
        return {};
    // The server's answer to the hand-over, copied before the next request
    // replaces it.
    const ipp_status_t handOver = cups->lastError();
    const bool handOverFailed = handOver >= IPP_STATUS_REDIRECTION_OTHER_SITE;
    const QString reason = handOverFailed ? QString::fromUtf8(cups->lastErrorString()).trimmed() : QString();

    const QByteArray queue = queue_.toUtf8();
    const QByteArray instance = instance_.toUtf8();
    cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                           instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        if (cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return {Kind::Gone, {}};
        // The server cannot be asked now: only the hand-over's answer is known.
        return handOverFailed ? QueueJobOutcome{Kind::Refused, reason} : QueueJobOutcome{};
    }
    const QByteArray state = cups->getOption("printer-state", dest->num_options, dest->options);
    cups->freeDests(1, dest);
    const Kind held = state.toInt() == IPP_PSTATE_STOPPED ? Kind::Stopped : Kind::Accepted;

    // Ours: the newest job of this user with this title that is newer than
    // every job the queue had before.
    const QString user = QString::fromUtf8(cups->user());
    std::optional<QueueJob> ours;
    if (const std::optional<QList<QueueJob>> jobs = UserJobs(*cups, queue)) {
        for (const QueueJob& job : *jobs) {
            const bool mine = job.id > newestBefore_ && job.user == user && (title_.isEmpty() || job.title == title_);
            if (mine && (!ours || job.id > ours->id))
                ours = job;
        }
    }
    if (ours) {
        // A job cancelled as it was handed over (its document refused) never prints.
        if (ours->state == IPP_JSTATE_CANCELED || ours->state == IPP_JSTATE_ABORTED)
            return {Kind::Refused, reason};
        return {held, {}};
    }
    if (handOverFailed)
        return {Kind::Refused, reason};
    // The server took the job and keeps no record of it now (a server that
    // keeps no job history forgets a job as soon as it has printed).
    return {held, {}};
}
