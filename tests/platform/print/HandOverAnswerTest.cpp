// The hand-over's answer as libcups leaves it: a status the server sent is
// an answer (a refusal when it is an error), a request that got no response
// is no answer at all.
#include "platform/print/HandOverAnswer.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(HandOverAnswer, OnlyAFailureWithNoResponseIsUnanswered)
{
    using Kind = HandOverAnswer::Kind;
    struct Case {
        ipp_status_t status;
        const char* text;
        Kind kind;
        QString reason;
    };
    const QString noReason;
    const Case cases[] = {
        {IPP_STATUS_OK, "successful-ok", Kind::Taken, noReason},
        {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, "successful-ok-ignored-or-substituted-attributes", Kind::Taken,
         noReason},
        // A queue that refuses jobs, with the server's message or without one.
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "not-accepting-jobs", Kind::Refused,
         QStringLiteral("not-accepting-jobs")},
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, " Rejecting Jobs \n", Kind::Refused, QStringLiteral("Rejecting Jobs")},
        // The server's own internal error is its answer.
        {IPP_STATUS_ERROR_INTERNAL, "server-error-internal-error", Kind::Refused,
         QStringLiteral("server-error-internal-error")},
        {IPP_STATUS_ERROR_INTERNAL, "Unable to write print file", Kind::Refused,
         QStringLiteral("Unable to write print file")},
        // No response: libcups' wait ran out ("Success"), or the connection broke.
        {IPP_STATUS_ERROR_INTERNAL, std::strerror(0), Kind::Unanswered, noReason},
        {IPP_STATUS_ERROR_INTERNAL, std::strerror(EPIPE), Kind::Unanswered, noReason},
        {IPP_STATUS_ERROR_INTERNAL, std::strerror(ECONNRESET), Kind::Unanswered, noReason},
        {IPP_STATUS_ERROR_INTERNAL, std::strerror(ETIMEDOUT), Kind::Unanswered, noReason},
        // libcups found no such queue before the job went (or no server to
        // ask): nothing was handed over.
        {IPP_STATUS_ERROR_INTERNAL, std::strerror(ENOENT), Kind::Refused,
         QString::fromLocal8Bit(std::strerror(ENOENT))},
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, std::strerror(ECONNREFUSED), Kind::Refused,
         QString::fromLocal8Bit(std::strerror(ECONNREFUSED))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HandOverAnswer answer = ReadHandOverAnswer(c.status, c.text);
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.reason, c.reason);
    }
}

} // namespace
