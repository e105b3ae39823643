#pragma once
// What the print server answered when a job was handed over to it, read
// from what libcups holds after the hand-over: its last IPP status and that
// status's text.
#include "platform/print/CupsLibrary.h"

#include <QString>

struct HandOverAnswer {
    enum class Kind {
        Taken,      // the server took the job
        Refused,    // the job was refused: the server's error status, or libcups' own
        Unanswered, // the job went and no answer came: the server may still have made a job of it
    };
    Kind kind = Kind::Taken;
    QString reason; // Refused: the text given, when there is one
};

// A status the server sent is an answer: an IPP response, or an HTTP status
// (libcups turns "404 Not Found", "403 Forbidden" ... into IPP statuses of
// their own). A request that got no response at all (the connection closed
// or libcups' wait for it ran out) libcups reports as
// server-error-internal-error with the system's error text, strerror(n), as
// its text ("Success" when the wait ran out): that alone is Unanswered.
// Two look alike and are refusals: the server's own
// server-error-internal-error, which carries its status message, or
// "server-error-internal-error" when it gave none; and libcups' refusal of a
// queue it could not find before it sent the job (server-error-internal-error
// with strerror(ENOENT), whether the server said there is no such queue or
// no server could be reached).
HandOverAnswer ReadHandOverAnswer(ipp_status_t status, const char* text);
