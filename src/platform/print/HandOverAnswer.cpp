#include "platform/print/HandOverAnswer.h"

#include <cerrno>
#include <cstring>

namespace {

// Beyond the highest error number the system has.
constexpr int kErrorNumbers = 256;

// Whether `text` is the system's text for an error number other than
// ENOENT (read in this process's locale, as libcups reads it).
bool ConnectionErrorText(const char* text)
{
    for (int n = 0; n < kErrorNumbers; ++n)
        if (n != ENOENT && std::strcmp(std::strerror(n), text) == 0)
            return true;
    return false;
}

} // namespace

HandOverAnswer ReadHandOverAnswer(ipp_status_t status, const char* text)
{
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return {HandOverAnswer::Kind::Taken, {}};
    const char* said = text ? text : "";
    if (status == IPP_STATUS_ERROR_INTERNAL && ConnectionErrorText(said))
        return {HandOverAnswer::Kind::Unanswered, {}};
    return {HandOverAnswer::Kind::Refused, QString::fromUtf8(said).trimmed()};
}
