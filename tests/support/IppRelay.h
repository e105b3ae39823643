#pragma once
// A print server that misbehaves on chosen requests: a Unix socket in a
// folder of its own that relays every request to a CUPS scheduler's socket
// and every answer back, but asks a rule, on its own thread, what to do with
// each IPP request once its operation is read:
// - Pass: the request goes on to the scheduler;
// - Drop: the client's connection closes without a word at once, and the
//   scheduler's with it, so that the scheduler never sees the request (a
//   hand-over left unanswered);
// - Swallow: the request is read to its end (a document and all) and kept
//   from the scheduler, then both connections close unanswered (a document
//   that never reaches the server).
// A rule may also act before its request goes on (make a job of its own on
// the scheduler, say): the relay waits for it. Point the client at socket()
// with ScopedCupsServer.
//
// Each request's HTTP head is relayed at once (a client that sends
// "Expect: 100-continue" gets the scheduler's 100 Continue); its body is
// held until the first four bytes of the IPP message (version and
// operation) are read. A connection carries several requests one after
// another, each body measured by its Content-Length or read chunk by chunk.
// The relay waits in poll() and stops when the object goes.
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <thread>

class IppRelay {
public:
    enum class Verdict { Pass, Drop, Swallow };
    // Given an IPP request's operation (IPP_OP_...); called on the relay's
    // thread, one request at a time.
    using Rule = std::function<Verdict(int operation)>;

    // A rule that drops every hand-over of a job (Create-Job, Print-Job).
    static Rule DropHandOvers();
    // A rule that swallows every document sent to a job made before
    // (Send-Document): the job is made and never gets it.
    static Rule SwallowDocuments();

    // Relays to the scheduler listening on the socket `server` (a path).
    IppRelay(const QString& server, Rule rule);
    ~IppRelay();
    IppRelay(const IppRelay&) = delete;
    IppRelay& operator=(const IppRelay&) = delete;

    bool started() const { return error_.isEmpty(); }
    QString error() const { return error_; } // why it did not start
    // The relay's socket, as CUPS_SERVER takes it.
    QString socket() const;
    // How many requests it has dropped or swallowed so far.
    int dropped() const { return dropped_.load(); }
    int swallowed() const { return swallowed_.load(); }

private:
    void run();

    QTemporaryDir dir_;
    QString server_;
    Rule rule_;
    QString error_;
    int listener_ = -1;
    int wake_[2] = {-1, -1}; // a byte written to wake_[1] stops the thread
    std::atomic<int> dropped_{0};
    std::atomic<int> swallowed_{0};
    std::thread thread_;
};
