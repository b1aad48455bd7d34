#include "site/registry.h"

#include "site/callwatch.h"
#include "site/registryjournal.h"
#include "site/registrysql.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <atomic>

using namespace registry;
using namespace registry::sql;

namespace {

std::atomic<quint64> registrySerial{0};

} // namespace

namespace registry {

bool mayPass(Fault fault)
{
    switch (fault) {
    case Fault::CannotOpen:
    case Fault::ServerDown:
    case Fault::ReadOnly:
    case Fault::DiskFull:
    case Fault::Busy:
    case Fault::Missing:
    case Fault::TimedOut:
    case Fault::Stopped:
        return true;
    // Another database error would be met again by every delivery, and hold up those after it.
    case Fault::Failed:
    case Fault::NetworkFileSystem:
    case Fault::BadLocation:
    case Fault::NewerSchema:
    case Fault::BadInput:
    case Fault::IdsUsedUp:
    case Fault::Held:
    case Fault::LabelHeld:
    case Fault::NotOpen:
    case Fault::MayBeHeld:
        return false;
    }
    return false;
}

std::optional<Failure> refusedLocation(const RegistryLocation &location)
{
    const auto refuse = [&](Fault fault, const text::Phrase &why) {
        return Failure{fault, text::phrase("Registry", "Cannot open the registry %1: %2")
                                  .arg(location.described())
                                  .arg(why)};
    };
    if (!location.refusal.isEmpty())
        return refuse(Fault::BadLocation, location.refusal);
    // A file is made only where a person asked for one: a typo makes no second registry.
    if (location.engine == RegistryLocation::Engine::Sqlite && !location.create &&
        !QFileInfo::exists(location.sqlitePath))
        return refuse(Fault::Missing, text::phrase("Registry", "there is no registry file there (a "
                                                               "new registry is made only when "
                                                               "asked for)"));
    return std::nullopt;
}

std::chrono::milliseconds defaultTimeout()
{
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("LORA_CONFIG_REGISTRY_TIMEOUT_MS", &given);
    return std::chrono::milliseconds(given && ms > 0 ? ms : 10000);
}

} // namespace registry

Registry::Registry(const RegistryLocation &location, FileSystemCheck fileSystem)
    : m_location(location), m_fileSystem(std::move(fileSystem)),
      m_watch(std::make_unique<CallWatch>()), m_station(record::computerName()),
      m_operator(record::operatorName())
{
    m_watch->setTimeout(defaultTimeout());
    m_journal = registryjournal::defaultPath();
}

Registry::~Registry()
{
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

Result<QSqlDatabase> Registry::database()
{
    if (!m_watch)
        m_watch = std::make_unique<CallWatch>();
    m_watch->startCall();
    if (!m_connection.isEmpty()) {
        // A connection belongs to the thread that opened it.
        if (m_thread != QThread::currentThread())
            return Failure{Fault::Failed,
                           text::phrase("Registry", "The registry %1 was used from a second "
                                                    "thread; each thread takes a registry "
                                                    "object of its own")
                               .arg(m_location.described())};
        if (m_ready) {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            // The server ended the session while the station was idle (it restarted): a new
            // connection now, rather than a failed call first.
            if (!pgconnection::closedByServer(db))
                return delivered(db);
            db.close();
            m_ready = false;
        }
    } else {
        m_thread = QThread::currentThread();
        m_connection = QStringLiteral("lora-registry-%1-thread-%2")
                           .arg(registrySerial.fetch_add(1))
                           .arg(quintptr(QThread::currentThreadId()));
    }
    const Result<QSqlDatabase> db = connect();
    if (!db.ok())
        return db;
    return delivered(*db);
}

Result<QSqlDatabase> Registry::delivered(const QSqlDatabase &db)
{
    // What the journal kept for this registry goes first, so that it is in before anything
    // that depends on it.
    if (m_delivering || m_journal.isEmpty() || QFileInfo(m_journal).size() == 0)
        return db;
    deliverJournal();
    m_watch->startCall();
    if (!m_ready)
        return connect();
    return db;
}

int Registry::pendingCalls() const
{
    if (m_journal.isEmpty())
        return 0;
    return int(registryjournal::pending(m_journal, registryjournal::key(m_location)).size());
}

void Registry::deliverJournal()
{
    m_delivering = true;
    const QString station = m_station;
    const QString operatorName = m_operator;
    for (const registryjournal::Pending &call :
         registryjournal::pending(m_journal, registryjournal::key(m_location))) {
        // Recorded as the station that made the call.
        m_station = call.station;
        m_operator = call.operatorName;
        const bool commit = call.call == registryjournal::Call::Commit;
        const QString networkId = commit ? call.reservation.networkId : call.networkId;
        const QString localId = commit ? call.reservation.localId : call.localId;
        std::optional<Failure> failure;
        // A call whose answer was lost may have reached the registry before.
        if (!alreadyRecorded(networkId, localId, call.facts)) {
            if (!m_ready)
                failure = Failure{Fault::ServerDown, {}};
            else if (commit) {
                auto done = settle(call.reservation, call.facts);
                // Released meanwhile: the unit is recorded where the write left it, as a read
                // would find it.
                if (!done.ok() && done.fault() == Fault::NotOpen) {
                    const auto written = recordWrite(call.facts, 0);
                    if (!written.ok())
                        failure = written.failure();
                } else if (!done.ok()) {
                    failure = done.failure();
                }
            } else if (call.call == registryjournal::Call::Write) {
                const auto written = recordWrite(call.facts, call.self);
                if (!written.ok())
                    failure = written.failure();
            } else if (call.call == registryjournal::Call::Seen) {
                const auto seen = recordSeen(networkId, localId, call.facts);
                if (!seen.ok())
                    failure = seen.failure();
            } else {
                const auto done = recordOther(networkId, call.facts, localId);
                if (!done.ok())
                    failure = done.failure();
            }
        }
        if (failure && mayPass(failure->fault))
            break; // the rest waits for the next call
        if (failure)
            registryjournal::setAside(m_journal, call.line, failure->message.english());
        registryjournal::remove(m_journal, call.line);
    }
    m_station = station;
    m_operator = operatorName;
    m_delivering = false;
}

bool Registry::alreadyRecorded(const QString &networkId, const QString &localId, const Facts &facts)
{
    if (!m_ready || !facts.row.time.isValid())
        return false;
    const Sql s{QSqlDatabase::database(m_connection, false),
                m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    if (failed(s.run(q,
                     QStringLiteral("SELECT id FROM operations WHERE happened_at = ? AND station"
                                    " = ? AND port = ? AND operation = ? AND network_id = ? AND"
                                    " local_id = ?"),
                     {record::timeText(facts.row.time), m_station, facts.row.port,
                      facts.row.operation, canonical(networkId).value_or(networkId),
                      canonical(localId).value_or(localId)})))
        return false;
    return q.next();
}

Result<QSqlDatabase> Registry::connect()
{
    const bool postgres = m_location.engine == RegistryLocation::Engine::Postgres;
    const QString driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    const auto refuse = [&](Fault fault, const text::Phrase &why) {
        return Failure{fault, text::phrase("Registry", "Cannot open the registry %1: %2")
                                  .arg(m_location.described())
                                  .arg(why)};
    };
    if (const auto refused = refusedLocation(m_location))
        return *refused;
#ifdef LORA_NO_POSTGRES
    if (postgres)
        return refuse(Fault::CannotOpen,
                      text::phrase("Registry", "this build of lora-config has no PostgreSQL "
                                               "support; give the path of an SQLite file "
                                               "instead"));
#endif
    if (!QSqlDatabase::isDriverAvailable(driver))
        return refuse(Fault::CannotOpen,
                      text::phrase("Registry", "Qt's SQL driver %1 is not installed").arg(driver));
    // A missing file is refused above unless it may be made here (the default location, or a
    // new registry asked for): a reader there finds it made and empty, as any first call would.
    if (!postgres) {
        const QString folder = QFileInfo(m_location.sqlitePath).absolutePath();
        if (!QDir().mkpath(folder))
            return refuse(Fault::CannotOpen,
                          text::phrase("Registry", "the folder %1 cannot be made")
                              .arg(QDir::toNativeSeparators(folder)));
        if (const auto network = m_fileSystem ? m_fileSystem(folder) : std::nullopt)
            return refuse(Fault::NetworkFileSystem,
                          text::phrase("Registry", "it lies on a network file system (%1), where "
                                                   "SQLite's file locks are not safe. Stations "
                                                   "that share a registry share a PostgreSQL "
                                                   "server: give its location "
                                                   "(postgresql://host/database) instead")
                              .arg(*network));
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(driver, m_connection);
    m_watch->attach(db);
    const std::chrono::milliseconds timeout = m_watch->timeout();
    if (postgres) {
        db.setHostName(m_location.host);
        db.setPort(m_location.port);
        db.setDatabaseName(m_location.databaseName);
        db.setUserName(m_location.userName);
        // The time-out bounds the connecting (whole seconds, 2 at least, as the client library
        // takes it), and keepalives tell a server that went away from a slow one. What the
        // location gives itself stands.
        QStringList options;
        if (!m_location.connectOptions.isEmpty())
            options << m_location.connectOptions;
        const auto add = [&](const QString &key, qint64 value) {
            if (!m_location.connectOptions.contains(key + QLatin1Char('=')))
                options << QStringLiteral("%1=%2").arg(key).arg(value);
        };
        const qint64 secondsOf = std::max<qint64>(2, (timeout.count() + 999) / 1000);
        add(QStringLiteral("connect_timeout"), secondsOf);
        add(QStringLiteral("keepalives"), 1);
        add(QStringLiteral("keepalives_idle"), std::max<qint64>(1, secondsOf / 2));
        add(QStringLiteral("keepalives_interval"), 1);
        add(QStringLiteral("keepalives_count"), 3);
        add(QStringLiteral("tcp_user_timeout"), timeout.count());
        db.setConnectOptions(options.join(QLatin1Char(';')));
    } else {
        db.setDatabaseName(m_location.sqlitePath);
        db.setConnectOptions(sqliteOptions);
    }
    // A server that is not there, or frozen, is told before the client library's connecting,
    // which neither a stop request nor anything else ends before its own time-out.
    const bool probed = postgres &&
                        !m_location.connectOptions.contains(QLatin1String("service=")) &&
                        !m_location.connectOptions.contains(QLatin1String("hostaddr="));
    if (probed) {
        const pgconnection::Answer answer = pgconnection::answers(
            m_location.host, m_location.port, m_watch->remaining(), m_watch->stop());
        // failureOf words these codes of this end's own; the driver's text of a time-out carries
        // its seconds.
        const auto fail = [&](const QString &code, const QString &driverText,
                              const QString &words) {
            return failureOf(m_location,
                             QSqlError(driverText, words, QSqlError::ConnectionError, code),
                             opening);
        };
        if (answer == pgconnection::Answer::NoServer)
            return fail(codeUnreachable, QString(),
                        QStringLiteral("nothing takes connections there"));
        if (answer == pgconnection::Answer::Silent)
            return fail(codeTimedOut, seconds(timeout),
                        QStringLiteral("no answer within %1 s").arg(seconds(timeout)));
        if (answer == pgconnection::Answer::Stopped)
            return fail(codeStopped, QString(), QStringLiteral("stopped on request"));
    }
    QElapsedTimer connecting;
    connecting.start();
    if (!db.open()) {
        // The client library gives no code for a connection it could not make: what happened
        // tells the faults apart. A server answered just now (probed), so it refused the
        // login, the database or the user, unless the time ran out.
        QSqlError error = db.lastError();
        if (postgres && error.nativeErrorCode().isEmpty()) {
            const std::chrono::milliseconds spent(connecting.elapsed());
            if (spent + std::chrono::milliseconds(500) >= timeout)
                error = QSqlError(error.driverText(), error.databaseText(),
                                  QSqlError::ConnectionError, codeTimedOut);
        }
        return failureOf(m_location, error, opening);
    }
    const Sql s{db, postgres};
    if (const QSqlError e = prepareSession(s, timeout); failed(e))
        return failureOf(m_location, e, opening);
    if (!postgres) {
        // A write-ahead log: one sync per transaction instead of three, and readers do not
        // wait for the writer. Its shared memory works on a local disk only, which is the only
        // place an SQLite registry is kept. Set once per file; where another station holds the
        // file just then, the next opening sets it.
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    }

    const Result<int> version =
        transact<int>(s, m_location, opening, [&]() { return migrate(s, m_location); });
    if (!version.ok()) {
        db.close();
        if (m_readOnly &&
            (version.fault() == Fault::ReadOnly || version.fault() == Fault::CannotOpen))
            return openToRead(db);
        return version.failure();
    }
    m_ready = true;
    return db;
}

// A registry that takes no writes, opened for reading as it is.
Result<QSqlDatabase> Registry::openToRead(QSqlDatabase db)
{
    const bool postgres = m_location.engine == RegistryLocation::Engine::Postgres;
    if (!postgres)
        db.setConnectOptions(sqliteOptions + QStringLiteral(";QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return failureOf(m_location, db.lastError(), opening);
    const Sql s{db, postgres};
    Result<int> version = readableSchema(s, m_location);
    // A registry in write-ahead-log mode is read through files beside it; in a folder that
    // takes no writes they cannot be made, and the file is read as it lies.
    if (!version.ok() && !postgres &&
        (version.fault() == Fault::CannotOpen || version.fault() == Fault::ReadOnly)) {
        db.close();
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(m_location.sqlitePath).absoluteFilePath()).toString() +
            QStringLiteral("?immutable=1"));
        db.setConnectOptions(sqliteOptions +
                             QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open())
            return failureOf(m_location, db.lastError(), opening);
        version = readableSchema(s, m_location);
    }
    if (!version.ok()) {
        db.close();
        return version.failure();
    }
    m_ready = true;
    return db;
}

Failure Registry::forget(Failure failure)
{
    // A connection the server dropped, or one this end cut, stays "open" in Qt: the next call
    // opens a new one.
    const bool lost = failure.fault == Fault::ServerDown || failure.fault == Fault::TimedOut ||
                      failure.fault == Fault::Stopped;
    if (lost && m_ready) {
        m_ready = false;
        QSqlDatabase::database(m_connection, false).close();
    }
    return failure;
}

void Registry::setTimeout(std::chrono::milliseconds timeout)
{
    if (!m_watch)
        m_watch = std::make_unique<CallWatch>();
    m_watch->setTimeout(timeout);
}

std::chrono::milliseconds Registry::timeout() const
{
    return m_watch ? m_watch->timeout() : defaultTimeout();
}

void Registry::setStop(const std::atomic<bool> *stop)
{
    if (!m_watch)
        m_watch = std::make_unique<CallWatch>();
    m_watch->setStop(stop);
}

Result<int> Registry::open()
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    return schemaVersion;
}
