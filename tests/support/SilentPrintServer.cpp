/*
 * Listens on a Unix stream socket named cups.sock in its own temporary folder, and lets a test
 * count and drop the connections clients made to it. The constructor either leaves fd_ at a
 * listening descriptor or leaves it at -1 with error_ naming the step that failed.
 * takeConnections() and the destructor do nothing while fd_ is -1.
 */
#include "support/SilentPrintServer.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SilentPrintServer::SilentPrintServer()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder: ") + dir_.errorString();
        return;
    }
    const QByteArray path = QFile::encodeName(socket());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL that the zeroed address supplies after memcpy,
    // so a path of exactly its size is refused too.
    if (size_t(path.size()) >= sizeof(address.sun_path)) {
        error_ = QStringLiteral("socket path too long: ") + socket();
        return;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // Non-blocking, so that takeConnections() never waits.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error_ = QStringLiteral("socket: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // A backlog long enough that no client's connect waits for room.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(fd, SOMAXCONN) != 0) {
        error_ = QStringLiteral("bind/listen: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return;
    }
    // Set only once bind and listen have succeeded, so listening() is never true for a socket that
    // was only half set up.
    fd_ = fd;
}

SilentPrintServer::~SilentPrintServer()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString SilentPrintServer::socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }

int SilentPrintServer::takeConnections()
{
    int taken = 0;
    if (fd_ < 0)
        return taken;
    for (;;) {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            break; // EAGAIN: none left waiting
        }
        ::close(client);
        ++taken;
    }
    return taken;
}
