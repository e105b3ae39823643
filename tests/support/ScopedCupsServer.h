#pragma once
// Points this thread's print-server client at another server while the
// object lives, as an operator does with CUPS_SERVER: the variable is set,
// and libcups (the one library that Qt's CUPS support and the program's own
// job check both use) is told to read it again, since it keeps the server it
// found first for the thread. Both are put back when the object goes.
// Commands run meanwhile (lpadmin, lpstat) inherit the variable too.
#include <QByteArray>
#include <QString>

class ScopedCupsServer {
public:
    // `server` as CUPS_SERVER takes it: a host, host:port or a socket's path.
    explicit ScopedCupsServer(const QString& server);
    ~ScopedCupsServer();
    ScopedCupsServer(const ScopedCupsServer&) = delete;
    ScopedCupsServer& operator=(const ScopedCupsServer&) = delete;

    // Whether libcups could be told (it was opened and has cupsSetServer).
    bool switched() const { return switched_; }

private:
    bool hadServer_ = false;
    QByteArray previous_;
    bool switched_ = false;
};
