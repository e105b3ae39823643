/*
 * Builds IPP requests to the CUPS server on localhost through the CupsLibrary wrapper, sends them,
 * and reads the printer's state and this user's jobs from the answers. NewRequest addresses every
 * request to the queue's URI in the user's name, and Send runs it and sorts the status into a
 * ServerAnswer. Jobs turns a response's job groups into QueueJob records. Each public Ask or
 * Cancel function builds, sends and then deletes its own response, so no response outlives the
 * call.
 */
#include "platform/print/QueueJobRequests.h"

#include <algorithm>
#include <cstring>

namespace {

// The job's id first: it is asked for alone where only ids are wanted.
const char* const kJobAttributes[] = {"job-id", "job-name", "job-originating-user-name", "job-state",
                                      "job-printer-state-message", "job-state-reasons"};
// Six names here; UserJobs with idsOnly passes a count of 1, which sends only the first name, so
// "job-id" must stay first.
constexpr int kJobAttributeCount = int(sizeof kJobAttributes / sizeof kJobAttributes[0]);

// A request about the queue, in this user's name.
ipp_t* NewRequest(const CupsLibrary& cups, ipp_op_t operation, const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    const QByteArray resource = QByteArrayLiteral("/printers/") + queue;
    cups.httpAssembleURI(HTTP_URI_CODING_ALL, uri, int(sizeof uri), "ipp", nullptr, "localhost", cups.ippPort(),
                         resource.constData());
    ipp_t* request = cups.ippNewRequest(operation);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.user());
    return request;
}

// Sends the request (which goes with it) and says how the server answered;
// the response, when there is one, is the caller's to delete.
ServerAnswer Send(const CupsLibrary& cups, ipp_t* request, ipp_t*& response)
{
    // The status is read at once, before any other libcups call can replace it.
    response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    const ipp_status_t status = cups.lastError();
    // Statuses below the redirection range are IPP's successes, but only one that came with a
    // response counts as answered; a success without a response falls through to Failed.
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE && response)
        return ServerAnswer::Answered;
    // A deleted or unknown queue answers not-found, which the check reports as Gone; an
    // unavailable service is told apart as NoAnswer, and every other status is Failed.
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return ServerAnswer::NotFound;
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return ServerAnswer::NoAnswer;
    return ServerAnswer::Failed;
}

// An attribute without a name, such as a group separator, never matches.
bool Named(const CupsLibrary& cups, ipp_attribute_t* attribute, const char* name)
{
    const char* own = cups.ippGetName(attribute);
    return own && std::strcmp(own, name) == 0;
}

// Only the first value is read, trimmed of surrounding blanks.
QString Text(const CupsLibrary& cups, ipp_attribute_t* attribute)
{
    return QString::fromUtf8(cups.ippGetString(attribute, 0, nullptr)).trimmed();
}

// Whether one of the attribute's values is the keyword `value`.
bool HasValue(const CupsLibrary& cups, ipp_attribute_t* attribute, const char* value)
{
    // Every value is checked, since job-state-reasons can hold several keywords at once.
    for (int i = 0; i < cups.ippGetCount(attribute); ++i) {
        const char* own = cups.ippGetString(attribute, i, nullptr);
        if (own && std::strcmp(own, value) == 0)
            return true;
    }
    return false;
}

// The jobs in a response, in the order the server gave them: each job's
// attributes form a group of their own.
QList<QueueJob> Jobs(const CupsLibrary& cups, ipp_t* response)
{
    QList<QueueJob> jobs;
    std::optional<QueueJob> job;
    // The loop goes one step past the last attribute, where a is null, so the last job is closed
    // and appended like the others. An unnamed separator or an attribute outside the job group
    // also ends the current job, and a job that never got an id above 0 is dropped. Two job groups
    // split by a separator yield two entries.
    for (ipp_attribute_t* a = cups.ippFirstAttribute(response);; a = cups.ippNextAttribute(response)) {
        const bool inJob = a && cups.ippGetName(a) && cups.ippGetGroupTag(a) == IPP_TAG_JOB;
        if (!inJob) {
            if (job && job->id > 0)
                jobs.append(*job);
            job.reset();
            if (!a)
                break;
            continue;
        }
        if (!job)
            job.emplace();
        if (Named(cups, a, "job-id"))
            job->id = cups.ippGetInteger(a, 0);
        else if (Named(cups, a, "job-name"))
            job->title = Text(cups, a);
        else if (Named(cups, a, "job-originating-user-name"))
            job->user = Text(cups, a);
        else if (Named(cups, a, "job-state"))
            job->state = ipp_jstate_t(cups.ippGetInteger(a, 0));
        else if (Named(cups, a, "job-printer-state-message"))
            job->message = Text(cups, a);
        else if (Named(cups, a, "job-state-reasons"))
            job->incoming = HasValue(cups, a, "job-incoming");
    }
    return jobs;
}

// Get-Jobs for this user's jobs on the queue, with the job attributes the
// check reads (`idsOnly`: their ids alone).
Asked<QList<QueueJob>> UserJobs(const CupsLibrary& cups, const QByteArray& queue, const char* which, int limit,
                                int firstId, bool idsOnly = false)
{
    ipp_t* request = NewRequest(cups, IPP_OP_GET_JOBS, queue);
    // my-jobs limits the answer to the requesting user's jobs.
    cups.ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, which);
    // A limit or firstId of 0 or less leaves the attribute out, so the server applies no limit or
    // starting id.
    if (limit > 0)
        cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", limit);
    if (firstId > 0)
        cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "first-job-id", firstId);
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       idsOnly ? 1 : kJobAttributeCount, nullptr, kJobAttributes);
    ipp_t* response = nullptr;
    Asked<QList<QueueJob>> asked;
    // On any answer but Answered the list stays empty.
    asked.answer = Send(cups, request, response);
    if (asked.answer == ServerAnswer::Answered)
        asked.value = Jobs(cups, response);
    if (response)
        cups.ippDelete(response);
    return asked;
}

} // namespace

QueueState AskQueueState(const CupsLibrary& cups, const QByteArray& queue)
{
    ipp_t* request = NewRequest(cups, IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    const char* const attributes[] = {"printer-state", "printer-state-message"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, attributes);
    ipp_t* response = nullptr;
    QueueState state;
    state.answer = Send(cups, request, response);
    // stopped and message keep their defaults unless the response carries printer-state or
    // printer-state-message.
    if (state.answer == ServerAnswer::Answered) {
        for (ipp_attribute_t* a = cups.ippFirstAttribute(response); a; a = cups.ippNextAttribute(response)) {
            if (Named(cups, a, "printer-state"))
                state.stopped = cups.ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
            else if (Named(cups, a, "printer-state-message"))
                state.message = Text(cups, a);
        }
    }
    if (response)
        cups.ippDelete(response);
    return state;
}

Asked<int> AskRecentlyEndedJobId(const CupsLibrary& cups, const QByteArray& queue)
{
    // Up to kEndedJobsAsked completed jobs, ids only; the highest id is 0 when none came back, and
    // the answer is passed on so the caller can tell a real 0 from a failure.
    const Asked<QList<QueueJob>> ended = UserJobs(cups, queue, "completed", kEndedJobsAsked, 0, true);
    int highest = 0;
    for (const QueueJob& job : ended.value)
        highest = std::max(highest, job.id);
    return {ended.answer, highest};
}

Asked<QList<QueueJob>> AskJobsFrom(const CupsLibrary& cups, const QByteArray& queue, int firstId)
{
    // All states, from firstId upward, with the full set of job attributes.
    return UserJobs(cups, queue, "all", 0, firstId);
}

Asked<QueueJob> AskJob(const CupsLibrary& cups, const QByteArray& queue, int id)
{
    ipp_t* request = NewRequest(cups, IPP_OP_GET_JOB_ATTRIBUTES, queue);
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", kJobAttributeCount,
                       nullptr, kJobAttributes);
    ipp_t* response = nullptr;
    Asked<QueueJob> asked;
    asked.answer = Send(cups, request, response);
    if (asked.answer == ServerAnswer::Answered) {
        const QList<QueueJob> jobs = Jobs(cups, response);
        // An answered request with no job group carries nothing to read, so it is reported as
        // Failed.
        if (jobs.isEmpty())
            asked.answer = ServerAnswer::Failed;
        else
            asked.value = jobs.first();
    }
    if (response)
        cups.ippDelete(response);
    return asked;
}

ServerAnswer CancelJob(const CupsLibrary& cups, const QByteArray& queue, int id)
{
    ipp_t* request = NewRequest(cups, IPP_OP_CANCEL_JOB, queue);
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    ipp_t* response = nullptr;
    // Only the answer is returned; whether the job really ended is for the caller to ask.
    const ServerAnswer answer = Send(cups, request, response);
    if (response)
        cups.ippDelete(response);
    return answer;
}
