#include "site/callwatch.h"

#include <QSqlDriver>
#include <QVariant>

#include <QFile>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

const char watchProperty[] = "loraCallWatch";
// How soon a stop request is seen.
constexpr std::chrono::milliseconds stopPoll{20};

} // namespace

CallWatch::~CallWatch()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CallWatch::startCall()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deadline = std::chrono::steady_clock::now() + m_timeout;
    m_cut = Cut::None;
}

std::chrono::milliseconds CallWatch::remaining() const
{
    const auto now = std::chrono::steady_clock::now();
    auto deadline = m_deadline;
    if (stopRequested()) {
        auto seen = m_stopSeen.load();
        if (seen == 0) {
            m_stopSeen.compare_exchange_strong(seen, now.time_since_epoch().count());
            seen = m_stopSeen.load();
        }
        const std::chrono::steady_clock::time_point since{
            std::chrono::steady_clock::duration(seen)};
        deadline = std::min(deadline, since + stopGrace);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    return std::max(left, std::chrono::milliseconds(0));
}

void CallWatch::enter(int socket)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_socket = socket;
        m_inFlight = true;
        if (!m_thread.joinable() && socket >= 0)
            m_thread = std::thread([this] { watch(); });
    }
    m_changed.notify_all();
}

void CallWatch::leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inFlight = false;
    m_socket = -1;
}

void CallWatch::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        if (!m_inFlight || m_socket < 0) {
            m_changed.wait(lock);
            continue;
        }
        m_changed.wait_for(lock, stopPoll);
        if (!m_inFlight || m_socket < 0 || m_quit)
            continue;
        if (remaining().count() > 0)
            continue;
        m_cut = stopRequested() ? Cut::Stopped : Cut::TimedOut;
#ifdef Q_OS_UNIX
        // The driver's read returns at once; the connection is lost and opened again later.
        ::shutdown(m_socket, SHUT_RDWR);
#endif
        m_socket = -1;
    }
}

CallWatch *CallWatch::of(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver)
        return nullptr;
    return reinterpret_cast<CallWatch *>(driver->property(watchProperty).value<quintptr>());
}

void CallWatch::attach(const QSqlDatabase &db)
{
    if (QSqlDriver *driver = db.driver())
        driver->setProperty(watchProperty, QVariant::fromValue(quintptr(this)));
}

namespace pgconnection {

namespace {

// The functions of the client library that Qt's PostgreSQL driver has loaded already; nothing
// is linked or loaded for them.
struct Client
{
    int (*socket)(const void *) = nullptr;
    int (*status)(const void *) = nullptr;
};

const Client &client()
{
    static const Client found = [] {
        Client c;
#ifdef Q_OS_UNIX
        for (const char *name : {"libpq.so.5", "libpq.so", "libpq.5.dylib"}) {
            void *library = ::dlopen(name, RTLD_NOW | RTLD_NOLOAD);
            if (!library)
                continue;
            c.socket = reinterpret_cast<int (*)(const void *)>(::dlsym(library, "PQsocket"));
            c.status = reinterpret_cast<int (*)(const void *)>(::dlsym(library, "PQstatus"));
            if (c.socket && c.status)
                break;
        }
#endif
        return c;
    }();
    return found;
}

const void *handleOf(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver || !db.isOpen())
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<const void *const *>(handle.data());
}

constexpr int connectionBad = 1; // CONNECTION_BAD

} // namespace

int socket(const QSqlDatabase &db)
{
    const void *connection = handleOf(db);
    if (!connection || !client().socket)
        return -1;
    return client().socket(connection);
}

bool broken(const QSqlDatabase &db)
{
    const void *connection = handleOf(db);
    if (!connection || !client().status)
        return false;
    return client().status(connection) == connectionBad;
}

bool closedByServer(const QSqlDatabase &db)
{
    if (broken(db))
        return true;
#ifdef Q_OS_UNIX
    const int fd = socket(db);
    if (fd < 0)
        return false;
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
#else
    return false;
#endif
}

} // namespace pgconnection

namespace sqliteconnection {

bool useExtendedCodes(const QSqlDatabase &db)
{
#ifdef Q_OS_UNIX
    static const auto extendedCodes = []() -> int (*)(void *, int) {
        for (const char *name : {"libsqlite3.so.0", "libsqlite3.so", "libsqlite3.dylib"}) {
            if (void *library = ::dlopen(name, RTLD_NOW | RTLD_NOLOAD))
                return reinterpret_cast<int (*)(void *, int)>(
                    ::dlsym(library, "sqlite3_extended_result_codes"));
        }
        return nullptr;
    }();
    const QSqlDriver *driver = db.driver();
    if (!extendedCodes || !driver || !db.isOpen())
        return false;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    return extendedCodes(*static_cast<void *const *>(handle.data()), 1) == 0;
#else
    Q_UNUSED(db);
    return false;
#endif
}

} // namespace sqliteconnection

namespace pgconnection {

Answer answers(const QString &givenHost, int givenPort, std::chrono::milliseconds within,
               const std::atomic<bool> *stop)
{
#ifdef Q_OS_UNIX
    // As the client library fills in what the location leaves out.
    QString host = givenHost.isEmpty() ? qEnvironmentVariable("PGHOST") : givenHost;
    int port = givenPort > 0 ? givenPort : qEnvironmentVariableIntValue("PGPORT");
    if (port <= 0)
        port = 5432;
    if (host.isEmpty())
        host = QStringLiteral("/var/run/postgresql");
    auto deadline = std::chrono::steady_clock::now() + within;
    bool stopSeen = false;
    // Waits for the socket in slices, so that a stop request is seen; it leaves the same grace
    // as a call's.
    const auto wait = [&](int fd, short events) -> Answer {
        for (;;) {
            if (stop && stop->load() && !stopSeen) {
                stopSeen = true;
                deadline =
                    std::min(deadline, std::chrono::steady_clock::now() + CallWatch::stopGrace);
            }
            if (stopSeen && std::chrono::steady_clock::now() >= deadline)
                return Answer::Stopped;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return stopSeen ? Answer::Stopped : Answer::Silent;
            pollfd p{fd, events, 0};
            const int ready = ::poll(&p, 1, int(std::min<qint64>(left.count(), 20)));
            if (ready > 0)
                return Answer::Answers;
            if (ready < 0 && errno != EINTR)
                return Answer::NoServer;
        }
    };
    // The request to talk over TLS: any server answers it at once, with one byte.
    const auto ask = [&](int fd, int started) -> Answer {
        if (started != 0 && errno != EINPROGRESS)
            return Answer::NoServer;
        if (const Answer connected = wait(fd, POLLOUT); connected != Answer::Answers)
            return connected;
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return Answer::NoServer;
        const unsigned char request[8] = {0, 0, 0, 8, 0x04, 0xD2, 0x16, 0x2F};
        if (::send(fd, request, sizeof request, MSG_NOSIGNAL) != sizeof request)
            return Answer::NoServer;
        if (const Answer answered = wait(fd, POLLIN); answered != Answer::Answers)
            return answered;
        char reply = 0;
        return ::recv(fd, &reply, 1, 0) == 1 ? Answer::Answers : Answer::NoServer;
    };
    if (host.startsWith(QLatin1Char('/'))) {
        const QByteArray path =
            QFile::encodeName(host + QStringLiteral("/.s.PGSQL.") + QString::number(port));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof address.sun_path)
            return Answer::Unknown;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return Answer::Unknown;
        const Answer answer =
            ask(fd, ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address));
        ::close(fd);
        return answer;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints,
                      &found) != 0)
        return Answer::NoServer; // a name that does not resolve: no server there
    Answer answer = Answer::NoServer;
    // The client library tries the addresses in turn; so does this.
    for (addrinfo *a = found; a && answer == Answer::NoServer; a = a->ai_next) {
        const int fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        answer = ask(fd, ::connect(fd, a->ai_addr, a->ai_addrlen));
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return answer;
#else
    Q_UNUSED(givenHost);
    Q_UNUSED(givenPort);
    Q_UNUSED(within);
    Q_UNUSED(stop);
    return Answer::Unknown;
#endif
}

} // namespace pgconnection
