/*
 * Cuts a blocking database call short by shutting its socket from a second thread, and asks client
 * libraries already in the process about a connection. startCall() sets the deadline, then enter()
 * and leave() bracket each statement, and in between watch() compares remaining() with zero. The
 * socket, the in-flight flag and the quit flag are shared under m_mutex. The free functions supply
 * the socket to watch, tell whether a connection is lost, and probe a server before any login.
 */
#include "site/callwatch.h"

#include "platform/libraries.h"
#include "platform/sockets.h"

#include <QFile>
#include <QSqlDriver>
#include <QVariant>

#include <algorithm>

namespace {

const char watchProperty[] = "loraCallWatch";
// How soon a stop request is seen.
constexpr std::chrono::milliseconds stopPoll{20};

} // namespace

// m_quit changes under the mutex so that the watcher cannot test it, miss the notification and
// then sleep for good. The thread exists only if enter() was once given a real socket, hence the
// joinable() test.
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

// The earlier of the call's deadline and the end of the grace. With a 10 s time-out and a stop
// first seen 2 s in, the limit becomes 2.5 s. The cast drops fractions, so less than 1 ms left
// already counts as 0.
std::chrono::milliseconds CallWatch::remaining() const
{
    const auto now = std::chrono::steady_clock::now();
    auto deadline = m_deadline;
    if (stopRequested()) {
        auto seen = m_stopSeen.load();
        // The caller and the watcher may both get here first. The exchange lets one time win, and
        // the reload makes both count the grace from it.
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
        // The new thread blocks on the mutex until enter() releases it, so it starts with the
        // socket and flag already set.
        if (!m_thread.joinable() && socket >= 0)
            m_thread = std::thread([this] { watch(); });
    }
    m_changed.notify_all();
}

// The watcher shuts a socket only while holding this mutex, so once leave() returns it cannot hit
// a descriptor that has since been closed and reused. m_cut stays for the caller to read.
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
        // Nothing to cut: sleeps without polling until enter() or the destructor notifies.
        if (!m_inFlight || m_socket < 0) {
            m_changed.wait(lock);
            continue;
        }
        m_changed.wait_for(lock, stopPoll);
        // The wait released the mutex, so the statement may have ended meanwhile; everything is
        // tested again before the deadline.
        if (!m_inFlight || m_socket < 0 || m_quit)
            continue;
        if (remaining().count() > 0)
            continue;
        // Set before the socket is shut, so that a caller whose read then fails already finds the
        // reason.
        m_cut = stopRequested() ? Cut::Stopped : Cut::TimedOut;
        // The driver's read returns at once; the connection is lost and opened again later.
        sockets::shutDown(m_socket);
        // One cut per statement: the loop goes back to the untimed wait until the next enter().
        m_socket = -1;
    }
}

CallWatch *CallWatch::of(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver)
        return nullptr;
    // A driver without the property yields 0, hence null. The property is a bare address, so the
    // watch must outlive its use through the connection.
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

// Looked up once and kept, even if nothing was found. Callers test handleOf() first, so the search
// runs only when an open PostgreSQL connection has its library loaded.
const Client &client()
{
    static const Client found = [] {
        Client c;
        for (const char *name : {"libpq.so.5", "libpq.so", "libpq.5.dylib"}) {
            void *library = libraries::loaded({name});
            if (!library)
                continue;
            c.socket =
                reinterpret_cast<int (*)(const void *)>(libraries::function(library, "PQsocket"));
            c.status =
                reinterpret_cast<int (*)(const void *)>(libraries::function(library, "PQstatus"));
            if (c.socket && c.status)
                break;
        }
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
    // The variant stores the pointer itself, so data() is the address of a pointer. The type name
    // check above keeps another driver's handle from being read as this one.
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
    const int fd = socket(db);
    if (fd < 0)
        return false;
    // An idle connection expects no bytes, so readable means a message or an end of stream. During
    // a statement a normal reply would look the same.
    return sockets::readableNow(fd);
}

} // namespace pgconnection

namespace sqliteconnection {

bool useExtendedCodes(const QSqlDatabase &db)
{
    static const auto extendedCodes = reinterpret_cast<int (*)(void *, int)>(libraries::function(
        libraries::loaded({"libsqlite3.so.0", "libsqlite3.so", "libsqlite3.dylib"}),
        "sqlite3_extended_result_codes"));
    const QSqlDriver *driver = db.driver();
    if (!extendedCodes || !driver || !db.isOpen())
        return false;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    return extendedCodes(*static_cast<void *const *>(handle.data()), 1) == 0;
}

} // namespace sqliteconnection

namespace pgconnection {

Answer answers(const QString &givenHost, int givenPort, std::chrono::milliseconds within,
               const std::atomic<bool> *stop)
{
    // As the client library fills in what the location leaves out.
    QString host = givenHost.isEmpty() ? qEnvironmentVariable("PGHOST") : givenHost;
    // An unset or non-numeric PGPORT reads as 0 and falls through to the default below.
    int port = givenPort > 0 ? givenPort : qEnvironmentVariableIntValue("PGPORT");
    if (port <= 0)
        port = 5432;
    if (host.isEmpty())
        host = QStringLiteral("/var/run/postgresql");
    // The request to talk over TLS: any server answers it at once, with one byte. A stop
    // request leaves the same grace as a call's.
    static const QByteArray request("\x00\x00\x00\x08\x04\xD2\x16\x2F", 8);
    // A leading slash means a folder holding a local socket: /var/run/postgresql with port 5432
    // gives /var/run/postgresql/.s.PGSQL.5432. Any other host goes over the network.
    const sockets::Reply reply =
        host.startsWith(QLatin1Char('/'))
            ? sockets::firstReply(
                  QFile::encodeName(host + QStringLiteral("/.s.PGSQL.") + QString::number(port)),
                  request, within, stop, CallWatch::stopGrace)
            : sockets::firstReply(host, port, request, within, stop, CallWatch::stopGrace);
    switch (reply) {
    case sockets::Reply::Answered:
        return Answer::Answers;
    case sockets::Reply::NoServer:
        return Answer::NoServer;
    case sockets::Reply::Silent:
        return Answer::Silent;
    case sockets::Reply::Stopped:
        return Answer::Stopped;
    case sockets::Reply::Unknown:
        break;
    }
    return Answer::Unknown;
}

} // namespace pgconnection
