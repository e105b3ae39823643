#include "support/IppRelay.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A side is read no further while this much of it waits for the other.
constexpr size_t kWaitingLimit = 256 * 1024;

// IPP operations the ready-made rules look for.
constexpr int kPrintJob = 0x0002;
constexpr int kCreateJob = 0x0005;
constexpr int kSendDocument = 0x0006;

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

using Verdict = IppRelay::Verdict;

// The requests from a client, read as they come: what goes on to the
// scheduler, and whether the connection is to close.
class RequestStream {
public:
    RequestStream(const IppRelay::Rule& rule, std::atomic<int>& dropped, std::atomic<int>& swallowed)
        : rule_(rule), dropped_(dropped), swallowed_(swallowed)
    {
    }

    // Takes bytes from the client and appends to `out` what goes on; false
    // when the connection is to close, unanswered.
    bool take(const char* data, size_t size, std::string& out)
    {
        held_.append(data, size);
        for (;;) {
            switch (part_) {
            case Part::Head: {
                const size_t end = held_.find("\r\n\r\n");
                if (end == std::string::npos)
                    return true;
                const std::string head = held_.substr(0, end + 4);
                held_.erase(0, end + 4);
                readHead(head);
                out += head; // at once: a client may wait for 100 Continue
                if (part_ == Part::Head && !endRequest(out))
                    return false;
                continue;
            }
            case Part::Body:
                if (held_.empty())
                    return true;
                if (!passBody(bodyLeft_, out) || (bodyLeft_ == 0 && !endRequest(out)))
                    return false;
                continue;
            case Part::ChunkSize:
            case Part::Trailer: {
                const size_t end = held_.find("\r\n");
                if (end == std::string::npos)
                    return true;
                const std::string line = held_.substr(0, end);
                held_.erase(0, end + 2);
                if (!pass(line + "\r\n", {}, out))
                    return false;
                if (part_ == Part::Trailer) {
                    if (line.empty() && !endRequest(out))
                        return false;
                    continue;
                }
                chunkLeft_ = std::strtoll(line.c_str(), nullptr, 16);
                part_ = chunkLeft_ > 0 ? Part::ChunkData : Part::Trailer;
                continue;
            }
            case Part::ChunkData:
                if (held_.empty())
                    return true;
                if (!passBody(chunkLeft_, out))
                    return false;
                if (chunkLeft_ == 0)
                    part_ = Part::ChunkEnd;
                continue;
            case Part::ChunkEnd: {
                if (held_.size() < 2)
                    return true;
                const std::string raw = held_.substr(0, 2);
                held_.erase(0, 2);
                if (!pass(raw, {}, out))
                    return false;
                part_ = Part::ChunkSize;
                continue;
            }
            }
        }
    }

private:
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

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
        decided_ = false;
        start_.clear();
        pending_.clear();
        part_ = chunked ? Part::ChunkSize : bodyLeft_ > 0 ? Part::Body : Part::Head;
    }

    // The raw bytes `raw` of the request, carrying the body bytes `body`:
    // held until the operation is known, then gone on or kept back as the
    // rule says. False when the connection is to close at once.
    bool pass(const std::string& raw, const std::string& body, std::string& out)
    {
        if (!decided_) {
            pending_ += raw;
            start_.append(body, 0, std::min(body.size(), size_t(4) - std::min(start_.size(), size_t(4))));
            if (start_.size() < 4)
                return true;
            if (!decide(out))
                return false;
            return true;
        }
        if (verdict_ == Verdict::Pass)
            out += raw;
        return true;
    }

    // Passes on what is held of the body, up to `left` bytes, and counts
    // them off `left`. False when the connection is to close at once.
    bool passBody(long long& left, std::string& out)
    {
        const size_t n = size_t(std::min<long long>(left, (long long)held_.size()));
        const std::string raw = held_.substr(0, n);
        held_.erase(0, n);
        left -= (long long)n;
        return pass(raw, raw, out);
    }

    // Asks the rule once the operation is read (or the body ended short).
    bool decide(std::string& out)
    {
        decided_ = true;
        verdict_ = Verdict::Pass;
        if (post_ && start_.size() >= 4)
            verdict_ = rule_((static_cast<unsigned char>(start_[2]) << 8) | static_cast<unsigned char>(start_[3]));
        if (verdict_ == Verdict::Pass)
            out += pending_;
        pending_.clear();
        if (verdict_ == Verdict::Drop) {
            ++dropped_;
            return false;
        }
        return true;
    }

    // The request has been read to its end; false when the connection is to
    // close (a swallowed request).
    bool endRequest(std::string& out)
    {
        part_ = Part::Head;
        if (!decided_ && !decide(out))
            return false;
        if (verdict_ == Verdict::Swallow) {
            ++swallowed_;
            return false;
        }
        return true;
    }

    const IppRelay::Rule& rule_;
    std::atomic<int>& dropped_;
    std::atomic<int>& swallowed_;
    Part part_ = Part::Head;
    std::string held_;    // read from the client, not yet looked at
    std::string pending_; // looked at, held until the operation is known
    std::string start_;   // the body's first bytes
    long long bodyLeft_ = 0;
    long long chunkLeft_ = 0;
    bool post_ = false;
    bool decided_ = true;
    Verdict verdict_ = Verdict::Pass;
};

// One client's connection and the scheduler's connection made for it.
struct Link {
    explicit Link(RequestStream stream) : requests(std::move(stream)) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    RequestStream requests;
    int client = -1;
    int server = -1;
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

IppRelay::Rule IppRelay::DropHandOvers()
{
    return [](int operation) {
        return operation == kPrintJob || operation == kCreateJob ? Verdict::Drop : Verdict::Pass;
    };
}

IppRelay::Rule IppRelay::SwallowDocuments()
{
    return [](int operation) { return operation == kSendDocument ? Verdict::Swallow : Verdict::Pass; };
}

IppRelay::IppRelay(const QString& server, Rule rule) : server_(server), rule_(std::move(rule))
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

IppRelay::~IppRelay()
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

QString IppRelay::socket() const
{
    return dir_.filePath(QStringLiteral("relay.sock"));
}

void IppRelay::run()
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
                // A request dropped or swallowed: both connections close unanswered.
                if (!link.requests.take(read.data(), read.size(), link.toServer))
                    link.broken = true;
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
                Link& link = links.emplace_back(RequestStream(rule_, dropped_, swallowed_));
                link.client = client;
                link.server = ConnectTo(server_);
                link.broken = link.server < 0;
            }
        }
    }
}
