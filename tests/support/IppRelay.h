#pragma once
// A print server that does not answer the hand-over of a job: a Unix socket
// in a folder of its own that relays every request to a CUPS scheduler's
// socket and every answer back, but closes the client's connection without
// a word when a request hands a job over (IPP Create-Job or Print-Job), and
// the scheduler's connection with it, so that the scheduler never sees the
// job. Point the client at socket() with ScopedCupsServer.
//
// Each request's HTTP head is relayed at once (a client that sends
// "Expect: 100-continue" gets the scheduler's 100 Continue); the first four
// bytes of an IPP body (version and operation) are read before they go on.
// A connection carries several requests one after another, each body
// measured by its Content-Length; a chunked body is relayed as it comes to
// the end of the connection. The relay runs on a thread of its own, waiting
// in poll(), and stops when the object goes.
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

class HandOverDroppingRelay {
public:
    // Relays to the scheduler listening on the socket `server` (a path).
    explicit HandOverDroppingRelay(const QString& server);
    ~HandOverDroppingRelay();
    HandOverDroppingRelay(const HandOverDroppingRelay&) = delete;
    HandOverDroppingRelay& operator=(const HandOverDroppingRelay&) = delete;

    bool started() const { return error_.isEmpty(); }
    QString error() const { return error_; } // why it did not start
    // The relay's socket, as CUPS_SERVER takes it.
    QString socket() const;
    // How many hand-overs it has dropped so far.
    int dropped() const { return dropped_.load(); }

private:
    void run();

    QTemporaryDir dir_;
    QString server_;
    QString error_;
    int listener_ = -1;
    int wake_[2] = {-1, -1}; // a byte written to wake_[1] stops the thread
    std::atomic<int> dropped_{0};
    std::thread thread_;
};
