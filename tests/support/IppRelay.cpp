#include "support/HandOverDroppingRelay.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A side is read no further while this much of it waits for the other.
constexpr size_t kWaitingLimit = 256 * 1024;

// IPP operations that hand a job over.
constexpr int kPrintJob = 0x0002;
constexpr int kCreateJob = 0x0005;

bool UnixAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// A connection to the socket `path`, not blocking; -1 when there is none.
int ConnectTo(const QString& path)
{
    sockaddr_un address;
    if (!UnixAddress(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool StartsWithNoCase(const std::string& line, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return line.size() >= n && strncasecmp(line.c_str(), prefix, n) == 0;
}

// The requests from a client, read as they come: what may go on to the
// scheduler, and whether a request hands a job over.
class RequestStream {
public:
    // Takes bytes from the client and appends to `out` what may go on;
    // false when a request hands a job over (nothing of its body goes on).
    bool take(const char* data, size_t size, std::string& out)
    {
        held_.append(data, size);
        for (;;) {
            if (part_ == Part::ToTheEnd) {
                out += held_;
                held_.clear();
                return true;
            }
            if (part_ == Part::Head) {
                const size_t end = held_.find("\r\n\r\n");
                if (end == std::string::npos)
                    return true;
                readHead(held_.substr(0, end + 4));
                out.append(held_, 0, end + 4);
                held_.erase(0, end + 4);
                continue;
            }
            // The body: its version and operation are looked at first.
            if (!looked_) {
                const size_t needed = size_t(std::min<long long>(4, bodyLeft_));
                if (held_.size() < needed)
                    return true;
                if (post_ && needed == 4) {
                    const int operation = (static_cast<unsigned char>(held_[2]) << 8)
                                          | static_cast<unsigned char>(held_[3]);
                    if (operation == kPrintJob || operation == kCreateJob)
                        return false;
                }
                looked_ = true;
            }
            const size_t n = size_t(std::min<long long>(bodyLeft_, (long long)held_.size()));
            out.append(held_, 0, n);
            held_.erase(0, n);
            bodyLeft_ -= (long long)n;
            if (bodyLeft_ > 0)
                return true;
            part_ = Part::Head;
        }
    }

private:
    enum class Part { Head, Body, ToTheEnd };

    void readHead(const std::string& head)
    {
        post_ = StartsWithNoCase(head, "POST ");
        bodyLeft_ = 0;
        bool chunked = false;
        size_t at = head.find("\r\n");
        while (at != std::string::npos && at + 2 < head.size()) {
            const size_t next = head.find("\r\n", at + 2);
            const std::string line = head.substr(at + 2, next - at - 2);
            if (StartsWithNoCase(line, "Content-Length:"))
                bodyLeft_ = std::atoll(line.c_str() + std::strlen("Content-Length:"));
            else if (StartsWithNoCase(line, "Transfer-Encoding:") && line.find("chunked") != std::string::npos)
                chunked = true;
            at = next;
        }
        looked_ = false;
        part_ = chunked ? Part::ToTheEnd : bodyLeft_ > 0 ? Part::Body : Part::Head;
    }

    Part part_ = Part::Head;
    std::string held_; // read from the client, not yet gone on
    long long bodyLeft_ = 0;
    bool post_ = false;
    bool looked_ = false;
};

// One client's connection and the scheduler's connection made for it.
struct Link {
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    int client = -1;
    int server = -1;
    RequestStream requests;
    std::string toServer;
    std::string toClient;
    bool clientEnded = false;
    bool serverEnded = false;
    bool broken = false;

    ~Link()
    {
        ::close(client);
        if (server >= 0)
            ::close(server);
    }
    bool done() const
    {
        return broken || (clientEnded && toServer.empty()) || (serverEnded && toClient.empty());
    }
};

// Reads what `fd` has into `into`; `ended` at its end or on an error, and
// false on an error.
bool ReadInto(int fd, std::string& into, bool& ended)
{
    char buffer[16384];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) {
        into.append(buffer, size_t(n));
        return true;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    ended = true;
    return n == 0;
}

// Writes what it can of `from` to `fd`; false on an error.
bool WriteFrom(int fd, std::string& from)
{
    const ssize_t n = ::send(fd, from.data(), from.size(), MSG_NOSIGNAL);
    if (n >= 0) {
        from.erase(0, size_t(n));
        return true;
    }
    return errno == EAGAIN || errno == EINTR;
}

short Events(bool read, const std::string& toWrite)
{
    return short((read ? POLLIN : 0) | (toWrite.empty() ? 0 : POLLOUT));
}

} // namespace

HandOverDroppingRelay::HandOverDroppingRelay(const QString& server) : server_(server)
{
    sockaddr_un address;
    if (!dir_.isValid() || !UnixAddress(socket(), address)) {
        error_ = QStringLiteral("no folder for the relay's socket");
        return;
    }
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener_, 16) != 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        error_ = QStringLiteral("the relay's socket: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    thread_ = std::thread([this] { run(); });
}

HandOverDroppingRelay::~HandOverDroppingRelay()
{
    if (thread_.joinable()) {
        const char stop = 0;
        (void)!::write(wake_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : {listener_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

QString HandOverDroppingRelay::socket() const
{
    return dir_.filePath(QStringLiteral("relay.sock"));
}

void HandOverDroppingRelay::run()
{
    std::list<Link> links;
    std::vector<pollfd> watched;
    for (;;) {
        watched.assign({{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}});
        for (const Link& link : links) {
            watched.push_back({link.client, Events(!link.clientEnded && link.toServer.size() < kWaitingLimit,
                                                   link.toClient),
                               0});
            watched.push_back({link.server, Events(!link.serverEnded && link.toClient.size() < kWaitingLimit,
                                                   link.toServer),
                               0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[0].revents != 0)
            return;
        size_t at = 2;
        for (Link& link : links) {
            const short client = watched[at++].revents;
            const short server = watched[at++].revents;
            const short wantedFromClient = watched[at - 2].events;
            const short wantedFromServer = watched[at - 1].events;
            if ((wantedFromClient & POLLIN) && (client & (POLLIN | POLLHUP | POLLERR))) {
                std::string read;
                link.broken |= !ReadInto(link.client, read, link.clientEnded);
                if (!link.requests.take(read.data(), read.size(), link.toServer)) {
                    // A hand-over: both connections close unanswered.
                    ++dropped_;
                    link.broken = true;
                }
            }
            if ((wantedFromServer & POLLIN) && (server & (POLLIN | POLLHUP | POLLERR)))
                link.broken |= !ReadInto(link.server, link.toClient, link.serverEnded);
            if (!link.broken && (client & POLLOUT))
                link.broken |= !WriteFrom(link.client, link.toClient);
            if (!link.broken && (server & POLLOUT))
                link.broken |= !WriteFrom(link.server, link.toServer);
        }
        links.remove_if([](const Link& link) { return link.done(); });
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client >= 0) {
                Link& link = links.emplace_back();
                link.client = client;
                link.server = ConnectTo(server_);
                link.broken = link.server < 0;
            }
        }
    }
}
