#pragma once
// What became of a page handed to a CUPS queue. Qt's CUPS output hands the
// job over and reports success whatever the print server answered (a queue
// that refuses jobs, a queue deleted while the printer dialog showed it), so
// the server is asked itself: the answer it gave to the hand-over, the job it
// took (a job of this user with this title and an id above the newest one
// noted before the hand-over) and its state, and the queue's state.
#include <QString>

struct QueueJobOutcome {
    enum class Kind {
        Accepted,  // the queue holds the job (it may have printed already)
        Stopped,   // the queue holds the job but is stopped: it prints when the queue restarts
        Refused,   // the server refused the job, or cancelled it at once
        Gone,      // the queue does not exist
        Unchecked, // libcups or the server could not be asked: nothing is known
    };
    Kind kind = Kind::Unchecked;
    QString reason; // Refused: the server's reason, when it gave one
};

class QueueJobCheck {
public:
    // Notes the newest job of this user on `queue` (QPrinter's printer name:
    // a queue, or a queue and an instance as "queue/instance"), for a job
    // titled `title`. Opens libcups.
    QueueJobCheck(const QString& queue, const QString& title);

    // Asks the server about the job handed over since. To be called right
    // after the hand-over, before anything else on this thread asks libcups:
    // the hand-over's own answer is libcups' last one until then.
    QueueJobOutcome outcome() const;

private:
    QString queue_;
    QString instance_;
    QString title_;
    int newestBefore_ = 0;
};
