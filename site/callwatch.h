#pragma once

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Bounds the registry's blocking database calls. Each call has a deadline; a statement still
// in flight past it, or when a stop request comes, has its connection's socket shut, so that
// the driver's blocked read returns at once as a lost connection. A frozen server answers none
// of its own time-outs, and its computer's kernel keeps the connection alive, so only this end
// can give up. One per registry object; its thread runs from the first statement on.
class CallWatch
{
public:
    enum class Cut { None, TimedOut, Stopped };

    CallWatch() = default;
    ~CallWatch();
    CallWatch(const CallWatch &) = delete;
    CallWatch &operator=(const CallWatch &) = delete;

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }
    // A stop request leaves a call stopGrace to end by itself (a commit after a write mostly
    // does), then cuts it.
    static constexpr std::chrono::milliseconds stopGrace{500};
    void setStop(const std::atomic<bool> *stop) { m_stop = stop; }
    const std::atomic<bool> *stop() const { return m_stop; }
    bool stopRequested() const { return m_stop && m_stop->load(); }

    // A registry call begins: its deadline is the time-out from now.
    void startCall();
    // Until the deadline, or the end of the grace a stop request leaves.
    std::chrono::milliseconds remaining() const;
    // The time is up because of a stop request.
    bool stopped() const { return stopRequested() && remaining().count() == 0; }
    // Why the last statement was cut, if it was; startCall clears it.
    Cut cut() const { return m_cut.load(); }

    // A statement goes out on the connection (a socket of -1: none to shut) and comes back.
    void enter(int socket);
    void leave();

    // The watch of a connection a registry made, or null.
    static CallWatch *of(const QSqlDatabase &db);
    void attach(const QSqlDatabase &db);

private:
    void watch();

    std::chrono::milliseconds m_timeout{10000};
    const std::atomic<bool> *m_stop = nullptr;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::now();
    // When a stop request was first seen; the epoch: not yet.
    mutable std::atomic<std::chrono::steady_clock::rep> m_stopSeen{0};
    std::atomic<Cut> m_cut{Cut::None};

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_socket = -1;
    bool m_inFlight = false;
    bool m_quit = false;
    std::thread m_thread;
};

// The PostgreSQL client's view of a connection, from the client library the driver loaded.
namespace pgconnection {

// The connection's socket, or -1 (not PostgreSQL, not open, or no client library found).
int socket(const QSqlDatabase &db);
// The client library says the connection is gone.
bool broken(const QSqlDatabase &db);
// An idle connection the server has closed or written to unasked (it ended the session):
// the next statement would fail.
bool closedByServer(const QSqlDatabase &db);

} // namespace pgconnection

namespace sqliteconnection {

// Has SQLite give its extended result codes (a unique key's 2067, not only a constraint's 19),
// so that faults are told apart by code. False where the library cannot be reached.
bool useExtendedCodes(const QSqlDatabase &db);

} // namespace sqliteconnection

namespace pgconnection {

enum class Answer {
    Answers,  // a server answered
    NoServer, // nothing takes connections there (refused, no such host)
    Silent,   // something took the connection but did not answer in time: a frozen server
    Stopped,  // a stop request came first
    Unknown,  // cannot be told from here (a service file names the server)
};

// Whether a server answers where a location points (host and port, or the socket in a
// folder): its first answer to a client, without logging in. The client library's own
// connecting cannot be stopped and takes a frozen server for a slow one; this can, and it tells
// a server that is not there from one that refused the login by what happened, not by words.
Answer answers(const QString &host, int port, std::chrono::milliseconds within,
               const std::atomic<bool> *stop);

} // namespace pgconnection
