#pragma once
// A print server that takes every connection and never answers, as a stuck
// or overloaded one does: a Unix socket in a temporary folder that listens
// and is never accepted. The kernel completes a client's connect, and the
// client then waits for an answer that never comes. The test counts the
// connections made to it afterwards. Point the program at it with
// ScopedCupsServer(socket()).
#include <QString>
#include <QTemporaryDir>

class SilentPrintServer {
public:
    SilentPrintServer(); // listens once this returns
    ~SilentPrintServer();
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool listening() const { return fd_ >= 0; }
    QString error() const { return error_; } // why it does not listen
    // The socket, as CUPS_SERVER takes it.
    QString socket() const;
    // The connections made to it since the last call (or since it began to
    // listen), each taken and closed now without waiting.
    int takeConnections();

private:
    QTemporaryDir dir_;
    int fd_ = -1;
    QString error_;
};
