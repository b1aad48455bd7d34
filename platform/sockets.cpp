/*
 * Probes a server by taking a non-blocking socket through connect, send and the read of one byte.
 * Each firstReply() makes one Probe, whose deadline runs from its construction, and passes what
 * connect() returned to ask(), which calls wait() once before sending and once before reading.
 * Deadline and stop state live in the Probe, so all addresses of a host share one time budget.
 * firstReply() closes the sockets it makes, while shutDown() and readableNow() leave the caller's
 * descriptor open.
 */
#include "platform/sockets.h"

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace sockets {

void shutDown(int socket)
{
#ifdef Q_OS_UNIX
    ::shutdown(socket, SHUT_RDWR);
#else
    Q_UNUSED(socket);
#endif
}

bool readableNow(int socket)
{
#ifdef Q_OS_UNIX
    // A timeout of 0 makes poll() look once and return without waiting.
    pollfd p{socket, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
#else
    Q_UNUSED(socket);
    return false;
#endif
}

#ifdef Q_OS_UNIX
namespace {

// One probe's time, over every address it tries.
class Probe
{
public:
    Probe(std::chrono::milliseconds within, const std::atomic<bool> *stop,
          std::chrono::milliseconds grace)
        : m_deadline(std::chrono::steady_clock::now() + within), m_stop(stop), m_grace(grace)
    {}

    // Waits for the socket in slices, so that a stop request is seen.
    Reply wait(int fd, short events)
    {
        for (;;) {
            // Done once per probe: the stop request can only bring the deadline nearer. With 500
            // ms left and a grace of 200 ms, 200 ms remain; with 100 ms left, those 100 ms stay.
            if (m_stop && m_stop->load() && !m_stopSeen) {
                m_stopSeen = true;
                m_deadline = std::min(m_deadline, std::chrono::steady_clock::now() + m_grace);
            }
            if (m_stopSeen && std::chrono::steady_clock::now() >= m_deadline)
                return Reply::Stopped;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                m_deadline - std::chrono::steady_clock::now());
            // The cast drops fractions, so less than 1 ms left ends the wait here. poll() below
            // therefore gets at least 1, never a negative timeout, which would wait without end.
            if (left.count() <= 0)
                return m_stopSeen ? Reply::Stopped : Reply::Silent;
            pollfd p{fd, events, 0};
            // Slices of at most 20 ms bound how long a stop request can go unnoticed.
            const int ready = ::poll(&p, 1, int(std::min<qint64>(left.count(), 20)));
            // Errors and hang-ups count as ready too, so Answered means only that the socket can
            // be looked at; ask() finds out what happened.
            if (ready > 0)
                return Reply::Answered;
            // A wait cut short by a signal goes round again, with the time left taken afresh from
            // the deadline.
            if (ready < 0 && errno != EINTR)
                return Reply::NoServer;
        }
    }

    // The connecting begun (started: what connect() returned), the request, the first byte.
    Reply ask(int fd, int started, const QByteArray &request)
    {
        // This reads the errno that connect() set, so no other system call may come before it.
        if (started != 0 && errno != EINPROGRESS)
            return Reply::NoServer;
        if (const Reply connected = wait(fd, POLLOUT); connected != Reply::Answered)
            return connected;
        // A failed connect also makes the socket writable; SO_ERROR tells the two apart.
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return Reply::NoServer;
        // MSG_NOSIGNAL turns a peer that has gone into an error return instead of a SIGPIPE that
        // would end the process. A request sent only in part counts as failed.
        if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) !=
            ssize_t(request.size()))
            return Reply::NoServer;
        if (const Reply answered = wait(fd, POLLIN); answered != Reply::Answered)
            return answered;
        // recv() returns 0 when the peer closed without a byte, which gives NoServer.
        char reply = 0;
        return ::recv(fd, &reply, 1, 0) == 1 ? Reply::Answered : Reply::NoServer;
    }

private:
    std::chrono::steady_clock::time_point m_deadline;
    const std::atomic<bool> *m_stop = nullptr;
    std::chrono::milliseconds m_grace;
    bool m_stopSeen = false;
};

} // namespace
#endif

Reply firstReply(const QByteArray &socketPath, const QByteArray &request,
                 std::chrono::milliseconds within, const std::atomic<bool> *stop,
                 std::chrono::milliseconds grace)
{
#ifdef Q_OS_UNIX
    Probe probe(within, stop, grace);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the closing zero, which the zero-filled address supplies after
    // the copy.
    if (size_t(socketPath.size()) >= sizeof address.sun_path)
        return Reply::Unknown;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Reply::Unknown;
    const Reply reply = probe.ask(
        fd, ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), request);
    ::close(fd);
    return reply;
#else
    Q_UNUSED(socketPath);
    Q_UNUSED(request);
    Q_UNUSED(within);
    Q_UNUSED(stop);
    Q_UNUSED(grace);
    return Reply::Unknown;
#endif
}

Reply firstReply(const QString &host, int port, const QByteArray &request,
                 std::chrono::milliseconds within, const std::atomic<bool> *stop,
                 std::chrono::milliseconds grace)
{
#ifdef Q_OS_UNIX
    Probe probe(within, stop, grace);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints,
                      &found) != 0)
        return Reply::NoServer; // a name that does not resolve: no server there
    Reply reply = Reply::NoServer;
    for (addrinfo *a = found; a && reply == Reply::NoServer; a = a->ai_next) {
        const int fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        reply = probe.ask(fd, ::connect(fd, a->ai_addr, a->ai_addrlen), request);
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return reply;
#else
    Q_UNUSED(host);
    Q_UNUSED(port);
    Q_UNUSED(request);
    Q_UNUSED(within);
    Q_UNUSED(stop);
    Q_UNUSED(grace);
    return Reply::Unknown;
#endif
}

} // namespace sockets
