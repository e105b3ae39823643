#pragma once
// What became of a page handed to a CUPS queue. Qt's CUPS output hands the
// job over and reports success whatever the print server answered (a queue
// that refuses jobs, a queue deleted while the printer dialog showed it, a
// server that does not answer), so the server is asked itself: the answer it
// gave to the hand-over, the queue's state, and the job it took. That job is
// known by its title, which is the print's own (QtPrintDevice gives every
// job to a queue a mark no other print shares): the first job of this user
// with that title and an id above one noted before the hand-over. A job
// someone made afterwards with the same title, read off the queue, comes
// later and is never taken for it.
// A hand-over that got no answer at all (HandOverAnswer) is told as a server
// that does not answer, and nothing more is asked: the server may still make
// a job of it. So is a job whose document never reached the server (libcups
// takes a document request left unanswered for a success): the server
// still waits for it, and the job is cancelled so that a document arriving
// late cannot print without the print's record.
// A job can still fail in the moment after the hand-over (a filter or the
// printer's backend failing at once), so the job is followed for that moment
// until it has ended, failed, stopped or is held; a job still printing then
// counts as taken. What becomes of it later is not followed.
// A job the server stops while its printer goes on (a filter that failed)
// would print only if someone restarted the job itself, and then without the
// print's record: it is a failed print, and the check cancels it.
#include <QString>

struct QueueJobOutcome {
    enum class Kind {
        Accepted,    // the queue holds the job (it may have printed already)
        Stopped,     // the job waits on a stopped printer: it prints once the printer is started again
        Held,        // the queue holds the job until someone releases it
        Refused,     // the server refused the job, or cancelled it as it was handed over
        Failed,      // the server took the job, then cancelled or aborted it, or stopped it on a
                     // printer that goes on (then the job is cancelled here)
        Gone,        // the queue does not exist
        Unreachable, // no print server answered the hand-over or the check
        Unchecked,   // libcups or the server could not be asked: nothing is known
    };
    Kind kind = Kind::Unchecked;
    QString reason; // Refused, Failed, Stopped: what the server said, when it said anything
    // Failed: the server stopped the job and would not cancel it; it stays
    // on the queue, stopped, and prints if someone restarts it.
    bool leftOnQueue = false;
    // Unreachable: the job was handed over and no answer came; the server
    // may have made a job of it that stays on the queue.
    bool mayBeOnQueue = false;
    // Unreachable: the server made the job and its document never came; the
    // server cancelled the job when asked.
    bool cancelled = false;
};

class QueueJobCheck {
public:
    // How long the job is followed after the hand-over, at most, and how
    // often it is asked about meanwhile.
    static constexpr int kFollowMs = 1000;
    static constexpr int kAskEveryMs = 15;

    // Notes where this user's jobs on `queue` (QPrinter's printer name: a
    // queue, or a queue and an instance as "queue/instance") stand, for the
    // job titled `title`, a title no other print shares. Opens libcups.
    QueueJobCheck(const QString& queue, const QString& title);

    // Asks the server about the job handed over since, and follows it for up
    // to kFollowMs. To be called right after the hand-over, before anything
    // else on this thread asks libcups: the hand-over's own answer is
    // libcups' last one until then.
    QueueJobOutcome outcome() const;

private:
    QString queue_;
    QString title_;
    int newestBefore_ = 0; // every job handed over afterwards has a higher id
};
