#include "site/registry.h"

#include "site/callwatch.h"
#include "write/comparison.h"
#include "profiles/profile.h"
#include "report/visibletext.h"
#include "site/registryjournal.h"
#include "link/hexid.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>

using namespace registry;

namespace {

// The schema, the same SQL on both engines but for the kind of the row IDs: SQLite numbers an
// INTEGER PRIMARY KEY itself, PostgreSQL needs an identity column. Times are ISO 8601 text with
// the offset from UTC; IDs four upper-case hex digits.
//
// A unit holds its local ID in claim while it holds or has reserved it; the unique key on
// (network, claim) is what keeps two units of a network from that, whatever the code does. A
// unit read on site with an ID that another unit holds is recorded with no claim (found): a
// duplicate that check() lists.
const QStringList migrationOne = {
    QStringLiteral("CREATE TABLE networks ("
                   " id %ID%,"
                   " network_id TEXT NOT NULL UNIQUE,"
                   " name TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE units ("
                   " id %ID%,"
                   " network INTEGER NOT NULL REFERENCES networks (id),"
                   " local_id TEXT NOT NULL,"
                   " status TEXT NOT NULL,"
                   " claim TEXT,"
                   " label TEXT NOT NULL DEFAULT '',"
                   " note TEXT NOT NULL DEFAULT '',"
                   " first_seen TEXT NOT NULL,"
                   " last_seen TEXT NOT NULL,"
                   " station TEXT NOT NULL DEFAULT '',"
                   " operator_name TEXT NOT NULL DEFAULT '',"
                   " port TEXT NOT NULL DEFAULT '',"
                   " profile_name TEXT NOT NULL DEFAULT '',"
                   " CONSTRAINT one_unit_per_local_id UNIQUE (network, claim),"
                   " CONSTRAINT claim_while_given CHECK ("
                   "  (status IN ('reserved', 'holds') AND claim = local_id)"
                   "  OR (status IN ('found', 'released') AND claim IS NULL)))"),
    QStringLiteral("CREATE INDEX units_by_local_id ON units (network, local_id)"),
    QStringLiteral("CREATE TABLE operations ("
                   " id %ID%,"
                   " unit INTEGER REFERENCES units (id),"
                   " network_id TEXT NOT NULL DEFAULT '',"
                   " local_id TEXT NOT NULL DEFAULT '',"
                   " happened_at TEXT NOT NULL,"
                   " station TEXT NOT NULL DEFAULT '',"
                   " operator_name TEXT NOT NULL DEFAULT '',"
                   " operation TEXT NOT NULL,"
                   " port TEXT NOT NULL DEFAULT '',"
                   " adapter_serial TEXT NOT NULL DEFAULT '',"
                   " profile_name TEXT NOT NULL DEFAULT '',"
                   " profile_file TEXT NOT NULL DEFAULT '',"
                   " profile_sha256 TEXT NOT NULL DEFAULT '',"
                   " verdict TEXT NOT NULL DEFAULT '',"
                   " not_taken TEXT NOT NULL DEFAULT '',"
                   " message TEXT NOT NULL DEFAULT '',"
                   " as_left_read_back INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE INDEX operations_by_unit ON operations (unit)"),
    QStringLiteral("CREATE INDEX operations_by_network ON operations (network_id)"),
    QStringLiteral("CREATE TABLE operation_settings ("
                   " operation INTEGER NOT NULL REFERENCES operations (id),"
                   " ordinal INTEGER NOT NULL,"
                   " setting TEXT NOT NULL,"
                   " as_found TEXT NOT NULL,"
                   " as_left TEXT NOT NULL,"
                   " PRIMARY KEY (operation, ordinal))"),
};
// An ID's life from evidence: a unit that holds its ID only because the command went out
// (seen = 0) until a read shows it; a reservation's time and every operation's by the
// registry's clock, so that a reservation's age does not depend on a station's clock; a setting
// as left that was sent and not read back.
const QStringList migrationTwo = {
    QStringLiteral("ALTER TABLE units ADD COLUMN seen INTEGER NOT NULL DEFAULT 1"),
    QStringLiteral("ALTER TABLE units ADD COLUMN reserved_at BIGINT"),
    QStringLiteral("ALTER TABLE operations ADD COLUMN recorded_at BIGINT"),
    QStringLiteral(
        "ALTER TABLE operation_settings ADD COLUMN sent_not_read INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("CREATE INDEX units_by_label ON units (network, label)"),
    QStringLiteral("CREATE INDEX operations_by_pair ON operations (network_id, local_id)"),
};
const QList<QStringList> migrations = {migrationOne, migrationTwo};
static_assert(schemaVersion == 2, "one migration per schema version");

const QString sqliteId = QStringLiteral("INTEGER PRIMARY KEY");
const QString postgresId = QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");

// SQLite waits this long for another station's lock at a time; a write transaction asks again
// until its call's time-out, so that a stop request is seen in between.
constexpr int sqliteBusySlice = 100;
const QString sqliteOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(sqliteBusySlice);
// A transaction that meets another station's (a unique key, a serialization failure) runs
// again, this often at most.
constexpr int maxAttempts = 50;
// Any constant, the same on every station: the lock that lets one station migrate at a time.
constexpr int migrationLock = 7402913;

const QString statusReserved = QStringLiteral("reserved");
const QString statusHolds = QStringLiteral("holds");
const QString statusFound = QStringLiteral("found");
const QString statusReleased = QStringLiteral("released");

const QString unitColumns = QStringLiteral(
    "n.network_id, u.local_id, u.status, u.label, u.note, u.first_seen, u.last_seen, u.station,"
    " u.operator_name, u.port, u.profile_name,"
    " COALESCE((SELECT o.verdict FROM operations o WHERE o.unit = u.id"
    " ORDER BY o.id DESC LIMIT 1), ''), u.id, u.seen"
    " FROM units u JOIN networks n ON n.id = u.network");

std::atomic<quint64> registrySerial{0};

QString fourDigits(quint32 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// IDs by value: "a", "0x000A" and "000A" are one ID in the registry.
std::optional<QString> canonical(const QString &id)
{
    const auto value = hexid::value(id);
    if (!value)
        return std::nullopt;
    return fourDigits(*value);
}

QString now()
{
    return record::timeText(QDateTime::currentDateTime());
}

Status statusOf(const QString &word)
{
    if (word == statusReserved)
        return Status::Reserved;
    if (word == statusFound)
        return Status::Found;
    if (word == statusReleased)
        return Status::Released;
    return Status::Holds;
}

Unit unitOf(const QSqlQuery &q)
{
    Unit unit;
    unit.networkId = q.value(0).toString();
    unit.localId = q.value(1).toString();
    unit.status = statusOf(q.value(2).toString());
    unit.label = q.value(3).toString();
    unit.note = q.value(4).toString();
    unit.firstSeen = q.value(5).toString();
    unit.lastSeen = q.value(6).toString();
    unit.station = q.value(7).toString();
    unit.operatorName = q.value(8).toString();
    unit.port = q.value(9).toString();
    unit.profileName = q.value(10).toString();
    unit.verdict = q.value(11).toString();
    unit.row = q.value(12).toLongLong();
    unit.seen = q.value(13).toInt() != 0;
    return unit;
}

QString unitText(const Unit &unit)
{
    QStringList facts = {unit.firstSeen.left(10)};
    if (!unit.station.isEmpty())
        facts << unit.station;
    if (!unit.label.isEmpty())
        facts << unit.label;
    return QStringLiteral("%1 (%2)").arg(unit.localId, facts.join(QStringLiteral(", ")));
}

bool failed(const QSqlError &error)
{
    return error.type() != QSqlError::NoError;
}

// Codes of this end's own beside the databases' (SQLSTATE, SQLite's result codes): the call ran
// out of time, a stop request ended it, nothing listens where the location points.
const QString codeTimedOut = QStringLiteral("lora:timed-out");
const QString codeStopped = QStringLiteral("lora:stopped");
const QString codeUnreachable = QStringLiteral("lora:unreachable");
// SQLSTATE connection_failure, for a connection the client library lost without a code.
const QString codeConnectionFailure = QStringLiteral("08006");

QString seconds(std::chrono::milliseconds time)
{
    return QString::number(double(time.count()) / 1000.0, 'g', 3);
}

// A statement on its way: the call's watch may cut it, and what it failed with is told by code.
class Watched
{
public:
    explicit Watched(const QSqlDatabase &db) : m_db(db), m_watch(CallWatch::of(db))
    {
        if (m_watch)
            m_watch->enter(pgconnection::socket(db));
    }
    ~Watched()
    {
        if (m_watch)
            m_watch->leave();
    }
    Watched(const Watched &) = delete;
    Watched &operator=(const Watched &) = delete;

    // The call is over before the statement goes out: its time is up, or a stop came.
    std::optional<QSqlError> over() const
    {
        if (!m_watch)
            return std::nullopt;
        if (m_watch->remaining().count() == 0)
            return cutError(m_watch->stopRequested() ? CallWatch::Cut::Stopped
                                                     : CallWatch::Cut::TimedOut);
        return std::nullopt;
    }
    QSqlError checked(const QSqlError &error) const
    {
        if (!failed(error))
            return error;
        if (m_watch && m_watch->cut() != CallWatch::Cut::None)
            return cutError(m_watch->cut());
        if (error.nativeErrorCode().isEmpty() && pgconnection::broken(m_db))
            return QSqlError(error.driverText(), error.databaseText(), QSqlError::ConnectionError,
                             codeConnectionFailure);
        return error;
    }

private:
    QSqlError cutError(CallWatch::Cut cut) const
    {
        if (cut == CallWatch::Cut::Stopped)
            return QSqlError(QString(), QStringLiteral("stopped on request"),
                             QSqlError::ConnectionError, codeStopped);
        return QSqlError(QString(),
                         QStringLiteral("no answer within %1 s").arg(seconds(m_watch->timeout())),
                         QSqlError::ConnectionError, codeTimedOut);
    }

    QSqlDatabase m_db;
    CallWatch *m_watch = nullptr;
};

QSqlError exec(QSqlQuery &q, const QSqlDatabase &db, const QString &sql)
{
    const Watched watched(db);
    if (const auto over = watched.over())
        return *over;
    return q.exec(sql) ? QSqlError() : watched.checked(q.lastError());
}

int sqliteCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xFF; // the primary code of an extended one
}

constexpr int sqliteBusy = 5;

// One connection's statements. Values are always bound, never written into the text.
struct Sql
{
    QSqlDatabase db;
    bool postgres = false;

    // A null QString binds as an empty text (the columns are NOT NULL); an invalid QVariant
    // binds as NULL. A statement without values runs as it is: PostgreSQL prepares no DDL.
    QSqlError run(QSqlQuery &q, const QString &sql, const QVariantList &values = {}) const
    {
        q.setForwardOnly(true);
        if (values.isEmpty())
            return exec(q, db, sql);
        const Watched watched(db);
        if (const auto over = watched.over())
            return *over;
        if (!q.prepare(sql))
            return watched.checked(q.lastError());
        for (const QVariant &value : values) {
            const bool nullText = value.userType() == QMetaType::QString && value.isNull();
            q.addBindValue(nullText ? QVariant(QStringLiteral("")) : value);
        }
        if (!q.exec())
            return watched.checked(q.lastError());
        return {};
    }
    QSqlError run(const QString &sql, const QVariantList &values = {}) const
    {
        QSqlQuery q(db);
        return run(q, sql, values);
    }
    // Write transactions take SQLite's write lock at once, so that two stations never both
    // read a free ID and then both wait to write it. Another station's lock is waited for in
    // slices, to the call's time-out, so that a stop request ends the wait.
    QSqlError begin() const
    {
        for (;;) {
            QSqlQuery q(db);
            const QSqlError error =
                exec(q, db, postgres ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
            if (postgres || sqliteCode(error) != sqliteBusy)
                return error;
            const CallWatch *watch = CallWatch::of(db);
            if (watch && watch->stopped())
                return QSqlError(QString(), QStringLiteral("stopped on request"),
                                 QSqlError::ConnectionError, codeStopped);
            if (!watch || watch->remaining().count() == 0)
                return error;
        }
    }
    QSqlError commit() const
    {
        QSqlQuery q(db);
        return exec(q, db, QStringLiteral("COMMIT"));
    }
    void rollback() const
    {
        // Not watched: it ends what a cut or a refusal left, and must not be refused itself.
        QSqlQuery q(db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
    // The registry's clock in seconds since 1970: the server's, whatever a station's says.
    QString clock() const
    {
        return postgres ? QStringLiteral("CAST(EXTRACT(EPOCH FROM CURRENT_TIMESTAMP) AS BIGINT)")
                        : QStringLiteral("CAST(strftime('%s', 'now') AS INTEGER)");
    }
};

// The session as every call expects it; after each connect.
QSqlError prepareSession(const Sql &s, std::chrono::milliseconds timeout)
{
    if (!s.postgres) {
        // SQLite checks references only when asked; its extended codes tell a unique key apart.
        sqliteconnection::useExtendedCodes(s.db);
        return s.run(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    // PostgreSQL's notices ("already exists, skipping") are not for the people at a station. A
    // statement, or the wait for another station's lock, ends at the time-out; a station that
    // froze inside a transaction holds its locks no longer than a few of them.
    const QString ms = QString::number(timeout.count());
    for (const QString &statement : {QStringLiteral("SET client_min_messages TO WARNING"),
                                     QStringLiteral("SET statement_timeout = ") + ms,
                                     QStringLiteral("SET idle_in_transaction_session_timeout = ") +
                                         QString::number(3 * timeout.count())}) {
        if (const QSqlError e = s.run(statement); failed(e))
            return e;
    }
    return {};
}

// The connection is gone (the server restarted, or dropped it); a new one may do.
bool lostConnection(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
           code == QLatin1String("57P02") || code == QLatin1String("57P03");
}

// The same connection, closed and opened again: every handle to it stays good.
QSqlError reopen(const Sql &s)
{
    QSqlDatabase db = s.db;
    db.close();
    const CallWatch *watch = CallWatch::of(db);
    if (!db.open())
        return QSqlError(db.lastError().driverText(), db.lastError().databaseText(),
                         QSqlError::ConnectionError, codeConnectionFailure);
    return prepareSession(s, watch ? watch->timeout() : registry::defaultTimeout());
}

bool uniqueViolation(const Sql &s, const QSqlError &error)
{
    if (s.postgres)
        return error.nativeErrorCode() == QLatin1String("23505");
    // SQLITE_CONSTRAINT_UNIQUE and _PRIMARYKEY; a library without extended codes gives only
    // SQLITE_CONSTRAINT, and the unique keys are the constraints a transaction meets.
    const int code = error.nativeErrorCode().toInt();
    return code == 2067 || code == 1555 || code == 19;
}

// Another station's transaction got in the way; the same transaction again will do.
bool passing(const Sql &s, const QSqlError &error)
{
    if (uniqueViolation(s, error))
        return true;
    const QString code = error.nativeErrorCode();
    return s.postgres && (code == QLatin1String("40001") || code == QLatin1String("40P01"));
}

Failure failureOf(const RegistryLocation &location, const QSqlError &error, const QString &doing)
{
    const bool postgres = location.engine == RegistryLocation::Engine::Postgres;
    const QString code = error.nativeErrorCode();
    const QString words = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    Fault fault = Fault::Failed;
    QString reason;
    if (code == codeTimedOut) {
        fault = Fault::TimedOut;
        reason = QStringLiteral("the registry did not answer in time; nothing was changed there");
    } else if (code == codeStopped) {
        fault = Fault::Stopped;
        reason = QStringLiteral("stopped on request; nothing was changed there");
    } else if (!postgres) {
        switch (sqliteCode(error)) {
        case 5: // SQLITE_BUSY
        case 6: // SQLITE_LOCKED
            fault = Fault::Busy;
            reason = QStringLiteral("another station kept it locked");
            break;
        case 8: // SQLITE_READONLY
            fault = Fault::ReadOnly;
            reason = QStringLiteral("the file or its folder takes no writes");
            break;
        case 13: // SQLITE_FULL
            fault = Fault::DiskFull;
            reason = QStringLiteral("the disk is full");
            break;
        case 14: // SQLITE_CANTOPEN
            fault = Fault::CannotOpen;
            reason = QStringLiteral("the file cannot be opened");
            break;
        case 26: // SQLITE_NOTADB
            fault = Fault::CannotOpen;
            reason = QStringLiteral("the file is not a registry");
            break;
        default:
            break;
        }
    } else if (code == QLatin1String("53100")) {
        fault = Fault::DiskFull;
        reason = QStringLiteral("the server's disk is full");
    } else if (code == QLatin1String("25006") || code == QLatin1String("42501")) {
        fault = Fault::ReadOnly;
        reason = QStringLiteral("the database takes no writes from this user");
    } else if (code.startsWith(QLatin1String("28"))) {
        fault = Fault::CannotOpen;
        reason = QStringLiteral("the server refused the login (the password comes from "
                                "~/.pgpass or a service file)");
    } else if (code == QLatin1String("3D000")) {
        fault = Fault::CannotOpen;
        reason = QStringLiteral("the database does not exist");
    } else if (code == QLatin1String("57014")) {
        fault = Fault::TimedOut;
        reason = QStringLiteral("the registry did not answer in time; nothing was changed there");
    } else if (code == QLatin1String("55P03")) {
        fault = Fault::Busy;
        reason = QStringLiteral("another station kept it locked");
    } else if (code == codeUnreachable) {
        fault = Fault::ServerDown;
        reason = QStringLiteral("no server answers");
    } else if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"))) {
        fault = Fault::ServerDown;
        reason = QStringLiteral("the connection to the server failed");
    } else if (error.type() == QSqlError::ConnectionError) {
        // The client library gives no code for a refused connection: a server answers there
        // (connect() looked), so it refused this login, database or user.
        fault = Fault::CannotOpen;
        reason = QStringLiteral("the server refused the connection: the database, the user or "
                                "the login (the password comes from ~/.pgpass or a service "
                                "file)");
    }
    QString message =
        doing == QLatin1String("open")
            ? QStringLiteral("Cannot open the registry %1: ").arg(location.describe())
            : QStringLiteral("Cannot %1 in the registry %2: ").arg(doing, location.describe());
    message +=
        reason.isEmpty() ? words.trimmed() : QStringLiteral("%1 (%2)").arg(reason, words.trimmed());
    return {fault, message};
}

// What one pass of a transaction came to: a value (committed), a refusal (rolled back and
// returned), or a database error (rolled back; run again when it was another station's doing).
template <typename T> struct Attempt
{
    std::optional<T> value;
    std::optional<Failure> refused;
    QSqlError error;

    Attempt(T v) : value(std::move(v)) {}
    Attempt(Failure f) : refused(std::move(f)) {}
    Attempt(QSqlError e) : error(std::move(e)) {}
};

// A connection found lost before the COMMIT went out (the server restarted, or dropped it) is
// opened again and the transaction run once more. One lost during the COMMIT is not: whether
// the server took it cannot be told, and the failure says so to the caller.
template <typename T, typename Body>
Result<T> transact(const Sql &s, const RegistryLocation &location, const QString &doing, Body body)
{
    QSqlError last;
    bool reopened = false;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        QSqlError error = s.begin();
        bool committing = false;
        if (!failed(error)) {
            Attempt<T> pass = body();
            if (pass.value) {
                committing = true;
                error = s.commit();
                if (!failed(error))
                    return std::move(*pass.value);
            } else {
                error = pass.error;
            }
            s.rollback();
            if (pass.refused)
                return *pass.refused;
        }
        if (lostConnection(error) && !committing && !reopened) {
            reopened = true;
            if (const QSqlError e = reopen(s); failed(e))
                return failureOf(location, e, doing);
            continue;
        }
        if (!passing(s, error))
            return failureOf(location, error, doing);
        last = error;
    }
    return Failure{Fault::Busy, QStringLiteral("Cannot %1 in the registry %2: other stations "
                                               "kept getting in the way (%3)")
                                    .arg(doing, location.describe(), last.text())};
}

// The network's row, made when missing. On PostgreSQL the row stays locked to the end of the
// transaction, so that the stations allocating in one network take turns; SQLite's write lock
// already lets one writer in at a time.
QSqlError networkRow(const Sql &s, const QString &networkId, const QString &name, qint64 &row)
{
    if (const QSqlError e =
            s.run(QStringLiteral("INSERT INTO networks (network_id, name) "
                                 "VALUES (?, ?) ON CONFLICT (network_id) DO NOTHING"),
                  {networkId, name});
        failed(e))
        return e;
    QSqlQuery q(s.db);
    const QString select = QStringLiteral("SELECT id FROM networks WHERE network_id = ?");
    if (const QSqlError e =
            s.run(q, s.postgres ? select + QStringLiteral(" FOR UPDATE") : select, {networkId});
        failed(e))
        return e;
    if (!q.next())
        return QSqlError(QStringLiteral("The network's row is missing"), {},
                         QSqlError::UnknownError);
    row = q.value(0).toLongLong();
    return {};
}

QSqlError recordOperation(const Sql &s, const QVariant &unitRow, const QString &networkId,
                          const QString &localId, const Facts &facts, const QString &station,
                          const QString &operatorName)
{
    const RecordRow &row = facts.row;
    const QString time = row.time.isValid() ? record::timeText(row.time) : now();
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(
            q,
            QStringLiteral(
                "INSERT INTO operations (unit, network_id, local_id, happened_at, station,"
                " operator_name, operation, port, adapter_serial, profile_name, profile_file,"
                " profile_sha256, verdict, not_taken, message, as_left_read_back, recorded_at)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ") +
                s.clock() + QStringLiteral(") RETURNING id"),
            {unitRow, networkId, localId, time, station, operatorName, row.operation, row.port,
             row.adapterSerial, facts.profileName, row.profileFile, row.profileSha256, row.verdict,
             row.notTaken.join(QLatin1Char(';')), row.message, facts.asLeftReadBack ? 1 : 0});
        failed(e))
        return e;
    if (!q.next())
        return q.lastError();
    const qint64 operation = q.value(0).toLongLong();
    const QList<comparison::Setting> settings = comparison::allSettings();
    for (int i = 0; i < settings.size(); ++i) {
        if (const QSqlError e = s.run(
                QStringLiteral("INSERT INTO operation_settings (operation, ordinal, setting,"
                               " as_found, as_left, sent_not_read) VALUES (?, ?, ?, ?, ?, ?)"),
                {operation, i, comparison::settingName(settings.at(i)), row.before.value(i),
                 row.after.value(i), facts.sentNotRead.value(i) ? 1 : 0});
            failed(e))
            return e;
    }
    return {};
}

QSqlError unitAt(const Sql &s, qint64 row, Unit &unit)
{
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(
            q, QStringLiteral("SELECT ") + unitColumns + QStringLiteral(" WHERE u.id = ?"), {row});
        failed(e))
        return e;
    if (!q.next())
        return QSqlError(QStringLiteral("The unit's row is missing"), {}, QSqlError::UnknownError);
    unit = unitOf(q);
    return {};
}

// The open reservation of a pair, with its age by the registry's clock and the operations
// since it was made that tie a unit to it.
QSqlError openReservation(const Sql &s, const QString &networkId, const QString &localId,
                          OpenReservation &open, bool &found)
{
    found = false;
    qint64 reservedAt = -1;
    qint64 clock = 0;
    {
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(q,
                                      QStringLiteral("SELECT ") + unitColumns +
                                          QStringLiteral(" WHERE n.network_id = ? AND u.claim = ?"
                                                         " AND u.status = 'reserved'"),
                                      {networkId, localId});
            failed(e))
            return e;
        if (!q.next())
            return {};
        open.unit = unitOf(q);
    }
    {
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(q,
                                      QStringLiteral("SELECT COALESCE(reserved_at, -1), ") +
                                          s.clock() + QStringLiteral(" FROM units WHERE id = ?"),
                                      {open.unit.row});
            failed(e))
            return e;
        if (q.next()) {
            reservedAt = q.value(0).toLongLong();
            clock = q.value(1).toLongLong();
        }
    }
    open.ageSeconds = reservedAt < 0 ? -1 : qMax<qint64>(0, clock - reservedAt);
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(
            q,
            QStringLiteral("SELECT id, happened_at, station, operation, verdict FROM operations"
                           " WHERE (unit = ? OR (network_id = ? AND local_id = ?))"
                           " AND COALESCE(recorded_at, 0) >= ? ORDER BY id"),
            {open.unit.row, networkId, localId, qMax<qint64>(0, reservedAt)});
        failed(e))
        return e;
    while (q.next())
        open.evidence.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString()});
    found = true;
    return {};
}

// A unit seen on a pair: the rows it leaves and whom it conflicts with.
struct SeenAt
{
    qint64 row = 0;
    qint64 conflict = 0; // another unit that holds the pair
};

// Records a unit seen holding local (its network's row netRow) and ties the facts' operation
// to it. Who the unit is: for a read (strict false), the unit that holds the ID unless the
// labels differ; for a write (strict), only the unit the write found (self), one with the
// write's label, or the holder of a pair the write did not change: a write that moved its unit
// onto another unit's pair is a conflict, recorded as a duplicate (found). A read that shows a
// reservation or an unseen holding settles it.
QSqlError seenAt(const Sql &s, qint64 netRow, const QString &networkId, const QString &local,
                 const Facts &facts, bool strict, qint64 self, const QString &station,
                 const QString &operatorName, SeenAt &out)
{
    const QString time = now();
    qint64 row = 0;
    QString holderLabel;
    {
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(q,
                                      QStringLiteral("SELECT id, label FROM units WHERE "
                                                     "network = ? AND claim = ?"),
                                      {netRow, local});
            failed(e))
            return e;
        if (q.next()) {
            row = q.value(0).toLongLong();
            holderLabel = q.value(1).toString();
        }
    }
    const bool sameLabel = !facts.label.isEmpty() && holderLabel == facts.label;
    const bool noLabelSays = facts.label.isEmpty() || holderLabel.isEmpty() || sameLabel;
    // A write that left the unit on the pair it was read on did not put it there: by its ID it
    // is the unit that holds it, unless a label says otherwise.
    const bool stayed = facts.networkBefore == networkId && facts.localBefore == local;
    const bool sameUnit =
        row != 0 && (strict ? row == self || sameLabel || (stayed && noLabelSays) : noLabelSays);
    if (sameUnit) {
        // What a read shows settles the ID's life: the unit holds it, seen.
        QString set = QStringLiteral("UPDATE units SET last_seen = ?");
        QVariantList values{time};
        if (holderLabel.isEmpty() && !facts.label.isEmpty()) {
            set += QStringLiteral(", label = ?");
            values << facts.label;
        }
        if (facts.pairSeen)
            set += QStringLiteral(", status = 'holds', seen = 1, reserved_at = NULL");
        values << row;
        if (const QSqlError e = s.run(set + QStringLiteral(" WHERE id = ?"), values); failed(e))
            return e;
    } else if (row == 0 && strict && self != 0) {
        // The unit the write found now holds another, free ID: its row moves there.
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(
                q,
                QStringLiteral("UPDATE units SET local_id = ?, claim = ?, last_seen = ?, seen = ?,"
                               " reserved_at = NULL WHERE id = ? AND network = ? AND status IN"
                               " ('reserved', 'holds')"),
                {local, local, time, facts.pairSeen ? 1 : 0, self, netRow});
            failed(e))
            return e;
        if (q.numRowsAffected() == 1)
            row = self;
    } else {
        // Another unit holds the ID: this one is a duplicate, recorded once per label.
        const bool duplicate = row != 0;
        out.conflict = duplicate ? row : 0;
        row = 0;
        if (duplicate) {
            QSqlQuery q(s.db);
            if (const QSqlError e =
                    s.run(q,
                          QStringLiteral("SELECT id FROM units WHERE network = ? AND "
                                         "local_id = ? AND status = 'found' AND label = ?"),
                          {netRow, local, facts.label});
                failed(e))
                return e;
            if (q.next())
                row = q.value(0).toLongLong();
        }
        if (row != 0) {
            if (const QSqlError e = s.run(
                    QStringLiteral("UPDATE units SET last_seen = ? WHERE id = ?"), {time, row});
                failed(e))
                return e;
        }
    }
    if (row == 0) {
        const bool duplicate = out.conflict != 0;
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(
                q,
                QStringLiteral("INSERT INTO units (network, local_id, status, claim, label,"
                               " first_seen, last_seen, station, operator_name, port, profile_name,"
                               " seen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"),
                {netRow, local, duplicate ? statusFound : statusHolds,
                 duplicate ? QVariant() : QVariant(local), facts.label, time, time, station,
                 operatorName, facts.row.port, facts.profileName, facts.pairSeen ? 1 : 0});
            failed(e))
            return e;
        if (!q.next())
            return q.lastError();
        row = q.value(0).toLongLong();
    }
    out.row = row;
    if (strict && out.conflict != 0 && facts.asLeftReadBack) {
        Facts conflict = facts;
        conflict.row.verdict = verification::verdictWord(verification::Verdict::Conflict);
        return recordOperation(s, row, networkId, local, conflict, station, operatorName);
    }
    return recordOperation(s, row, networkId, local, facts, station, operatorName);
}

Failure badId(const QString &what, const QString &text)
{
    return {Fault::BadInput,
            QStringLiteral("The %1 \"%2\" is not 1 to 4 hex digits").arg(what, text)};
}

// A network ID and a local ID as the tables hold them, or which of them is not an ID.
struct Ids
{
    QString network;
    QString local;
};

Result<Ids> idsOf(const QString &networkId, const QString &localId)
{
    const auto network = canonical(networkId);
    if (!network)
        return badId(QStringLiteral("network ID"), networkId);
    const auto local = canonical(localId);
    if (!local)
        return badId(QStringLiteral("local ID"), localId);
    return Ids{*network, *local};
}

// The schema of a registry opened only to read it: there must be one, and not a newer one.
Result<int> readableSchema(const Sql &s, const RegistryLocation &location)
{
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(q, QStringLiteral("SELECT MAX(version) FROM schema_version"));
        failed(e)) {
        Failure failure = failureOf(location, e, QStringLiteral("open"));
        if (failure.fault == Fault::Failed)
            failure = {Fault::CannotOpen, QStringLiteral("Cannot open the registry %1: it holds "
                                                         "no registry (%2)")
                                              .arg(location.describe(), e.text())};
        return failure;
    }
    const int found = q.next() ? q.value(0).toInt() : 0;
    if (found > schemaVersion)
        return Failure{Fault::NewerSchema,
                       QStringLiteral("Cannot open the registry %1: a newer version of this tool "
                                      "made it (schema %2; this one knows %3)")
                           .arg(location.describe())
                           .arg(found)
                           .arg(schemaVersion)};
    if (found < 1)
        return Failure{Fault::CannotOpen,
                       QStringLiteral("Cannot open the registry %1: it holds no registry yet")
                           .arg(location.describe())};
    return found;
}

} // namespace

namespace registry {

QString statusWord(Status status)
{
    switch (status) {
    case Status::Reserved:
        return statusReserved;
    case Status::Holds:
        return statusHolds;
    case Status::Found:
        return statusFound;
    case Status::Released:
        return statusReleased;
    }
    return statusHolds;
}

Facts factsOf(const unitwrite::Outcome &outcome, const unitwrite::RecordContext &context,
              const QString &profileName, const QString &label)
{
    Facts facts;
    facts.row = unitwrite::recordRow(outcome, context);
    facts.profileName = profileName;
    facts.label = label;
    facts.wroteAnything = outcome.wroteAnything();
    const unitwrite::AsLeft left = unitwrite::asLeft(outcome);
    facts.asLeftReadBack = left.readBack;
    facts.pairSeen = left.identitySeen();
    // Without a read-back, as left is the unit as read with only what went out laid over it.
    if (!facts.asLeftReadBack && facts.wroteAnything) {
        facts.row.after.clear();
        for (const comparison::Setting setting : comparison::allSettings()) {
            facts.row.after.append(comparison::valueText(left.reading, setting));
            facts.sentNotRead.append(left.sentNotRead.contains(setting));
        }
    }
    const auto pairOf = [](const UnitReading &unit, QString &network, QString &local) {
        if (unit.mode != commands::TxMode::Rudi || !unit.networkId || !unit.localId)
            return;
        network = canonical(*unit.networkId).value_or(QString());
        local = canonical(*unit.localId).value_or(QString());
        if (network.isEmpty())
            local.clear();
    };
    pairOf(left.reading, facts.networkAfter, facts.localAfter);
    pairOf(outcome.before, facts.networkBefore, facts.localBefore);
    return facts;
}

qint64 longestWriteSeconds()
{
    // At the slowest line speed the tool offers, rounded up.
    const auto longest = unitwrite::longestWrite(1200);
    return (longest.count() + 999) / 1000;
}

bool OpenReservation::releaseAdvised() const
{
    return evidence.isEmpty() && (ageSeconds < 0 || ageSeconds >= longestWriteSeconds());
}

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
    const auto refuse = [&](Fault fault, const QString &why) {
        return Failure{
            fault, QStringLiteral("Cannot open the registry %1: %2").arg(location.describe(), why)};
    };
    if (!location.refusal.isEmpty())
        return refuse(Fault::BadLocation, location.refusal);
    // A file is made only where a person asked for one: a typo makes no second registry.
    if (location.engine == RegistryLocation::Engine::Sqlite && !location.create &&
        !QFileInfo::exists(location.sqlitePath))
        return refuse(Fault::Missing, QStringLiteral("there is no registry file there (a new "
                                                     "registry is made only when asked for)"));
    return std::nullopt;
}

std::chrono::milliseconds defaultTimeout()
{
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("LORA_CONFIG_REGISTRY_TIMEOUT_MS", &given);
    return std::chrono::milliseconds(given && ms > 0 ? ms : 10'000);
}

QStringList exportHeader()
{
    return record::header() + QStringList{QStringLiteral("Network ID"), QStringLiteral("Local ID"),
                                          QStringLiteral("Label"),
                                          QStringLiteral("As Left Read Back")};
}

QString neutralized(const QString &cell)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && formulaStarts.contains(cell.at(0)))
        return QLatin1Char('\'') + cell;
    return cell;
}

QByteArray csv(const QList<QStringList> &rows)
{
    QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells.append(neutralized(visibletext::visible(cell)));
        bytes += record::csvLine(cells);
    }
    return bytes;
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
                           QStringLiteral("The registry %1 was used from a second thread; each "
                                          "thread takes a registry object of its own")
                               .arg(m_location.describe())};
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
                failure = Failure{Fault::ServerDown, QString()};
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
            registryjournal::setAside(m_journal, call.line, failure->message);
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
    const auto refuse = [&](Fault fault, const QString &why) {
        return Failure{
            fault,
            QStringLiteral("Cannot open the registry %1: %2").arg(m_location.describe(), why)};
    };
    if (const auto refused = refusedLocation(m_location))
        return *refused;
#ifdef LORA_NO_POSTGRES
    if (postgres)
        return refuse(Fault::CannotOpen,
                      QStringLiteral("this build of lora-config has no PostgreSQL support; "
                                     "give the path of an SQLite file instead"));
#endif
    if (!QSqlDatabase::isDriverAvailable(driver))
        return refuse(Fault::CannotOpen,
                      QStringLiteral("Qt's SQL driver %1 is not installed").arg(driver));
    // A missing file is refused above unless it may be made here (the default location, or a
    // new registry asked for): a reader there finds it made and empty, as any first call would.
    if (!postgres) {
        const QString folder = QFileInfo(m_location.sqlitePath).absolutePath();
        if (!QDir().mkpath(folder))
            return refuse(Fault::CannotOpen, QStringLiteral("the folder %1 cannot be made")
                                                 .arg(QDir::toNativeSeparators(folder)));
        if (const auto network = m_fileSystem ? m_fileSystem(folder) : std::nullopt)
            return refuse(Fault::NetworkFileSystem,
                          QStringLiteral("it lies on a network file system (%1), where SQLite's "
                                         "file locks are not safe. Stations that share a "
                                         "registry share a PostgreSQL server: give its location "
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
        const auto fail = [&](const QString &code, const QString &words) {
            return failureOf(m_location,
                             QSqlError(QString(), words, QSqlError::ConnectionError, code),
                             QStringLiteral("open"));
        };
        if (answer == pgconnection::Answer::NoServer)
            return fail(codeUnreachable, QStringLiteral("nothing takes connections there"));
        if (answer == pgconnection::Answer::Silent)
            return fail(codeTimedOut,
                        QStringLiteral("no answer within %1 s").arg(seconds(timeout)));
        if (answer == pgconnection::Answer::Stopped)
            return fail(codeStopped, QStringLiteral("stopped on request"));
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
        return failureOf(m_location, error, QStringLiteral("open"));
    }
    const Sql s{db, postgres};
    if (const QSqlError e = prepareSession(s, timeout); failed(e))
        return failureOf(m_location, e, QStringLiteral("open"));
    if (!postgres) {
        // A write-ahead log: one sync per transaction instead of three, and readers do not
        // wait for the writer. Its shared memory works on a local disk only, which is the only
        // place an SQLite registry is kept. Set once per file; where another station holds the
        // file just then, the next opening sets it.
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    }

    // Make or migrate the schema, one station at a time, and see that the registry takes
    // writes: a registry that cannot be written is reported before anything goes to a unit.
    const Result<int> version =
        transact<int>(s, m_location, QStringLiteral("open"), [&]() -> Attempt<int> {
            if (postgres) {
                if (const QSqlError e =
                        s.run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {migrationLock});
                    failed(e))
                    return e;
            }
            // Stations may use a registry without the right to make tables in it, once it is
            // made: the table is made only where it is missing.
            bool made = false;
            {
                const Watched watched(db);
                made = db.tables().contains(QStringLiteral("schema_version"));
            }
            if (!made) {
                if (const QSqlError e =
                        s.run(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                                             " version INTEGER PRIMARY KEY,"
                                             " applied TEXT NOT NULL)"));
                    failed(e))
                    return e;
            }
            int found = 0;
            {
                QSqlQuery q(db);
                if (const QSqlError e = s.run(q, QStringLiteral("SELECT MAX(version) FROM "
                                                                "schema_version"));
                    failed(e))
                    return e;
                if (q.next())
                    found = q.value(0).toInt();
            }
            if (found > schemaVersion)
                return Failure{
                    Fault::NewerSchema,
                    QStringLiteral("Cannot open the registry %1: a newer version of this "
                                   "tool made it (schema %2; this one knows %3)")
                        .arg(m_location.describe())
                        .arg(found)
                        .arg(schemaVersion)};
            for (int version = found + 1; version <= schemaVersion; ++version) {
                for (QString statement : migrations.at(version - 1)) {
                    statement.replace(QStringLiteral("%ID%"), postgres ? postgresId : sqliteId);
                    if (const QSqlError e = s.run(statement); failed(e))
                        return e;
                }
                if (const QSqlError e = s.run(QStringLiteral("INSERT INTO schema_version (version, "
                                                             "applied) VALUES (?, ?)"),
                                              {version, now()});
                    failed(e))
                    return e;
            }
            // A row written and taken away again: SQLite leaves a row updated to itself unwritten.
            QSqlError e = s.run(QStringLiteral("INSERT INTO schema_version (version, applied)"
                                               " VALUES (?, ?)"),
                                {0, QStringLiteral("write check")});
            if (!failed(e))
                e = s.run(QStringLiteral("DELETE FROM schema_version WHERE version = ?"), {0});
            if (failed(e)) {
                Failure failure = failureOf(m_location, e, QStringLiteral("write"));
                if (failure.fault == Fault::CannotOpen || failure.fault == Fault::Failed)
                    failure.fault = Fault::ReadOnly;
                return failure;
            }
            return schemaVersion;
        });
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
        return failureOf(m_location, db.lastError(), QStringLiteral("open"));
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
            return failureOf(m_location, db.lastError(), QStringLiteral("open"));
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

Result<Reservation> Registry::reserve(const QString &networkId, const QString &start, int step,
                                      const QString &port, const QString &profileName)
{
    Claim claim;
    claim.networkId = networkId;
    claim.start = start;
    claim.step = step;
    claim.port = port;
    claim.profileName = profileName;
    return reserve(claim);
}

Result<Reservation> Registry::reserve(const Claim &claim)
{
    const auto network = canonical(claim.networkId);
    if (!network)
        return badId(QStringLiteral("network ID"), claim.networkId);
    std::optional<QString> fixed;
    if (!claim.localId.isEmpty()) {
        fixed = canonical(claim.localId);
        if (!fixed)
            return badId(QStringLiteral("local ID"), claim.localId);
    }
    const auto first = fixed ? hexid::value(*fixed) : hexid::value(claim.start);
    if (!first)
        return badId(QStringLiteral("first local ID"), claim.start);
    const int step = claim.step;
    if (!fixed && (step < 1 || step > 0xFFFF))
        return Failure{Fault::BadInput, QStringLiteral("The step %1 is not 1 to 65535").arg(step)};
    const QString shown = canonical(claim.shownLocalId).value_or(QString());
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Reservation>(
        s, m_location, QStringLiteral("reserve a local ID"), [&]() -> Attempt<Reservation> {
            qint64 row = 0;
            if (const QSqlError e = networkRow(s, *network, claim.profileName, row); failed(e))
                return e;
            // The label is the unit: a row of it that no read confirmed is this unit tried
            // again, and is continued; one a read showed on another ID is another unit.
            qint64 continued = 0;
            QString continuedId;
            if (!claim.label.isEmpty()) {
                QSqlQuery q(s.db);
                if (const QSqlError e = s.run(
                        q,
                        QStringLiteral("SELECT ") + unitColumns +
                            QStringLiteral(" WHERE u.network = ? AND u.label = ? AND u.status IN"
                                           " ('reserved', 'holds') ORDER BY u.id"),
                        {row, claim.label});
                    failed(e))
                    return e;
                while (q.next()) {
                    const Unit unit = unitOf(q);
                    if (unit.localId == shown)
                        continue;
                    if (unit.status == Status::Holds && unit.seen)
                        return Failure{Fault::LabelHeld,
                                       QStringLiteral("The label %1 is another unit's: network %2, "
                                                      "local ID %3, which the unit on the line "
                                                      "does not hold")
                                           .arg(claim.label, *network, unitText(unit))};
                    if (continued == 0) {
                        continued = unit.row;
                        continuedId = unit.localId;
                    }
                }
            }
            std::optional<QString> id = fixed;
            if (!id && continued != 0)
                id = continuedId;
            if (!id) {
                QSet<QString> taken;
                QSqlQuery q(s.db);
                if (const QSqlError e =
                        s.run(q,
                              QStringLiteral("SELECT local_id FROM units WHERE network = ?"
                                             " AND status <> 'released' AND local_id >= ?"),
                              {row, fourDigits(*first)});
                    failed(e))
                    return e;
                while (q.next())
                    taken.insert(q.value(0).toString());
                for (quint32 next = *first; next <= 0xFFFF; next += quint32(step)) {
                    if (!taken.contains(fourDigits(next))) {
                        id = fourDigits(next);
                        break;
                    }
                }
                if (!id)
                    return Failure{Fault::IdsUsedUp,
                                   QStringLiteral("No local ID of network %1 is free from %2 by "
                                                  "%3 up to FFFF")
                                       .arg(*network, fourDigits(*first))
                                       .arg(step)};
            }
            {
                // The pair the write leaves: another unit's, held or reserved, refuses it.
                QSqlQuery q(s.db);
                if (const QSqlError e =
                        s.run(q,
                              QStringLiteral("SELECT ") + unitColumns +
                                  QStringLiteral(" WHERE u.network = ? AND u.claim = ?"),
                              {row, *id});
                    failed(e))
                    return e;
                if (q.next()) {
                    const Unit holder = unitOf(q);
                    if (holder.row != continued)
                        return Failure{
                            Fault::Held,
                            QStringLiteral("Local ID %1 of network %2 is another unit's: %3 %4")
                                .arg(*id, *network,
                                     holder.status == Status::Reserved
                                         ? QStringLiteral("reserved")
                                         : QStringLiteral("commissioned"),
                                     unitText(holder))};
                }
            }
            const QString time = now();
            QSqlQuery q(s.db);
            if (continued != 0) {
                if (const QSqlError e =
                        s.run(QStringLiteral("UPDATE units SET status = 'reserved', local_id = ?,"
                                             " claim = ?, seen = 1, last_seen = ?, station = ?,"
                                             " operator_name = ?, port = ?, profile_name = ?,"
                                             " reserved_at = ") +
                                  s.clock() + QStringLiteral(" WHERE id = ?"),
                              {*id, *id, time, m_station, m_operator, claim.port, claim.profileName,
                               continued});
                    failed(e))
                    return e;
                return Reservation{continued, *network, *id};
            }
            if (const QSqlError e = s.run(
                    q,
                    QStringLiteral("INSERT INTO units (network, local_id, status, claim, label,"
                                   " first_seen, last_seen, station, operator_name, port,"
                                   " profile_name, reserved_at)"
                                   " VALUES (?, ?, 'reserved', ?, ?, ?, ?, ?, ?, ?, ?, ") +
                        s.clock() + QStringLiteral(") RETURNING id"),
                    {row, *id, *id, claim.label, time, time, m_station, m_operator, claim.port,
                     claim.profileName});
                failed(e))
                return e;
            if (!q.next())
                return q.lastError();
            return Reservation{q.value(0).toLongLong(), *network, *id};
        }));
}

Result<Done> Registry::checkLabel(const QString &networkId, const QString &label,
                                  const QString &shownLocalId)
{
    if (label.isEmpty())
        return Done{};
    const auto network = canonical(networkId);
    if (!network)
        return badId(QStringLiteral("network ID"), networkId);
    const QString shown = canonical(shownLocalId).value_or(QString());
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(q,
                                  QStringLiteral("SELECT ") + unitColumns +
                                      QStringLiteral(" WHERE n.network_id = ? AND u.label = ?"
                                                     " AND u.status = 'holds' AND u.seen = 1"
                                                     " ORDER BY u.id"),
                                  {*network, label});
        failed(e))
        return forget(failureOf(m_location, e, QStringLiteral("look up a label")));
    while (q.next()) {
        const Unit unit = unitOf(q);
        if (unit.localId != shown)
            return Failure{Fault::LabelHeld,
                           QStringLiteral("The label %1 is another unit's: network %2, local ID "
                                          "%3, which the unit on the line does not hold")
                               .arg(label, *network, unitText(unit))};
    }
    return Done{};
}

namespace {

// The unit a write left where it was found, and the unit it conflicts with, if any.
QSqlError settledAt(const Sql &s, const SeenAt &at, Settled &settled)
{
    if (const QSqlError e = unitAt(s, at.row, settled.unit); failed(e))
        return e;
    if (at.conflict != 0) {
        Unit other;
        if (const QSqlError e = unitAt(s, at.conflict, other); failed(e))
            return e;
        settled.conflictWith = other;
    }
    return {};
}

} // namespace

Result<Settled> Registry::settle(const Reservation &reservation, const Facts &facts)
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const bool holdsIt =
        facts.networkAfter == reservation.networkId && facts.localAfter == reservation.localId;
    return kept(transact<Settled>(
        s, m_location, QStringLiteral("settle a local ID"), [&]() -> Attempt<Settled> {
            const QString time = now();
            Settled settled;
            settled.tied = true;
            if (holdsIt) {
                QSqlQuery q(s.db);
                QString set = QStringLiteral("UPDATE units SET status = 'holds', seen = ?,"
                                             " reserved_at = NULL, last_seen = ?");
                QVariantList values{facts.pairSeen ? 1 : 0, time};
                if (!facts.label.isEmpty()) {
                    set += QStringLiteral(", label = ?");
                    values << facts.label;
                }
                values << reservation.unit;
                if (const QSqlError e = s.run(
                        q, set + QStringLiteral(" WHERE id = ? AND status = 'reserved'"), values);
                    failed(e))
                    return e;
                if (q.numRowsAffected() != 1)
                    return Failure{
                        Fault::NotOpen,
                        QStringLiteral("The reservation of local ID %1 in network %2 is no "
                                       "longer open: someone released it while the unit was "
                                       "written. Check the network for duplicates")
                            .arg(reservation.localId, reservation.networkId)};
                if (facts.pairSeen && !facts.label.isEmpty()) {
                    // The unit shows this ID: rows of its label on other IDs are history.
                    if (const QSqlError e = s.run(
                            QStringLiteral("UPDATE units SET status = 'released', claim = NULL,"
                                           " reserved_at = NULL WHERE label = ? AND id <> ? AND"
                                           " status IN ('reserved', 'holds') AND network ="
                                           " (SELECT network FROM units WHERE id = ?)"),
                            {facts.label, reservation.unit, reservation.unit});
                        failed(e))
                        return e;
                }
                if (const QSqlError e =
                        recordOperation(s, reservation.unit, reservation.networkId,
                                        reservation.localId, facts, m_station, m_operator);
                    failed(e))
                    return e;
                if (const QSqlError e = unitAt(s, reservation.unit, settled.unit); failed(e))
                    return e;
                return settled;
            }
            // The unit does not hold the reserved pair (the command never went out, or a read
            // shows another): the ID is free again, and the unit is where it is.
            if (const QSqlError e =
                    s.run(QStringLiteral("UPDATE units SET status = 'released', claim = NULL,"
                                         " reserved_at = NULL, last_seen = ? WHERE id = ? AND"
                                         " status = 'reserved'"),
                          {time, reservation.unit});
                failed(e))
                return e;
            if (facts.networkAfter.isEmpty() || facts.localAfter.isEmpty()) {
                if (const QSqlError e =
                        recordOperation(s, QVariant(QVariant::LongLong), facts.networkAfter,
                                        QString(), facts, m_station, m_operator);
                    failed(e))
                    return e;
                settled.tied = false;
                return settled;
            }
            qint64 netRow = 0;
            if (const QSqlError e = networkRow(s, facts.networkAfter, facts.profileName, netRow);
                failed(e))
                return e;
            qint64 self = 0;
            if (!facts.localBefore.isEmpty() && facts.localBefore == facts.localAfter &&
                facts.networkBefore == facts.networkAfter) {
                // Where the write left it as it was, the unit is the one on that pair before.
                QSqlQuery q(s.db);
                if (const QSqlError e = s.run(q,
                                              QStringLiteral("SELECT id, label FROM units WHERE"
                                                             " network = ? AND claim = ?"),
                                              {netRow, facts.localAfter});
                    failed(e))
                    return e;
                if (q.next() && (facts.label.isEmpty() || q.value(1).toString().isEmpty() ||
                                 q.value(1).toString() == facts.label))
                    self = q.value(0).toLongLong();
            }
            SeenAt at;
            if (const QSqlError e = seenAt(s, netRow, facts.networkAfter, facts.localAfter, facts,
                                           true, self, m_station, m_operator, at);
                failed(e))
                return e;
            if (const QSqlError e = settledAt(s, at, settled); failed(e))
                return e;
            return settled;
        }));
}

Result<Settled> Registry::recordWrite(const Facts &facts, qint64 self)
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Settled>(
        s, m_location, QStringLiteral("record a unit"), [&]() -> Attempt<Settled> {
            Settled settled;
            if (facts.networkAfter.isEmpty() || facts.localAfter.isEmpty()) {
                if (const QSqlError e =
                        recordOperation(s, QVariant(QVariant::LongLong), facts.networkAfter,
                                        facts.localAfter, facts, m_station, m_operator);
                    failed(e))
                    return e;
                return settled;
            }
            qint64 netRow = 0;
            if (const QSqlError e = networkRow(s, facts.networkAfter, facts.profileName, netRow);
                failed(e))
                return e;
            SeenAt at;
            if (const QSqlError e = seenAt(s, netRow, facts.networkAfter, facts.localAfter, facts,
                                           true, self, m_station, m_operator, at);
                failed(e))
                return e;
            settled.tied = true;
            if (const QSqlError e = settledAt(s, at, settled); failed(e))
                return e;
            return settled;
        }));
}

Result<Done> Registry::commit(const Reservation &reservation, const Facts &facts)
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(
        transact<Done>(s, m_location, QStringLiteral("commit a local ID"), [&]() -> Attempt<Done> {
            QSqlQuery q(s.db);
            const QString set = QStringLiteral("UPDATE units SET status = 'holds', last_seen = ?");
            const QString where = QStringLiteral(" WHERE id = ? AND status = 'reserved'");
            const QSqlError e = facts.label.isEmpty()
                                    ? s.run(q, set + where, {now(), reservation.unit})
                                    : s.run(q, set + QStringLiteral(", label = ?") + where,
                                            {now(), facts.label, reservation.unit});
            if (failed(e))
                return e;
            if (q.numRowsAffected() != 1)
                return Failure{Fault::NotOpen,
                               QStringLiteral("The reservation of local ID %1 in network %2 is no "
                                              "longer open: someone released it while the unit was "
                                              "written. Check the network for duplicates")
                                   .arg(reservation.localId, reservation.networkId)};
            if (const QSqlError e =
                    recordOperation(s, reservation.unit, reservation.networkId, reservation.localId,
                                    facts, m_station, m_operator);
                failed(e))
                return e;
            return Done{};
        }));
}

Result<Done> Registry::release(const Reservation &reservation, const std::optional<Facts> &facts)
{
    if (facts && facts->wroteAnything)
        return Failure{Fault::NotOpen,
                       QStringLiteral("Local ID %1 of network %2 is not released: something went "
                                      "out to the unit, which may hold the ID now")
                           .arg(reservation.localId, reservation.networkId)};
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(
        transact<Done>(s, m_location, QStringLiteral("release a local ID"), [&]() -> Attempt<Done> {
            QSqlQuery q(s.db);
            if (const QSqlError e =
                    s.run(q,
                          QStringLiteral("UPDATE units SET status = 'released', claim "
                                         "= NULL, last_seen = ? WHERE id = ? AND "
                                         "status = 'reserved'"),
                          {now(), reservation.unit});
                failed(e))
                return e;
            if (q.numRowsAffected() != 1)
                return Failure{Fault::NotOpen,
                               QStringLiteral("The reservation of local ID %1 in network %2 is no "
                                              "longer open")
                                   .arg(reservation.localId, reservation.networkId)};
            if (facts) {
                if (const QSqlError e =
                        recordOperation(s, reservation.unit, reservation.networkId,
                                        reservation.localId, *facts, m_station, m_operator);
                    failed(e))
                    return e;
            }
            return Done{};
        }));
}

Result<Done> Registry::releaseOpen(const QString &networkId, const QString &localId, bool force,
                                   const QList<qint64> &evidence)
{
    const Result<Ids> ids = idsOf(networkId, localId);
    if (!ids.ok())
        return ids.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Done>(
        s, m_location, QStringLiteral("release an open reservation"), [&]() -> Attempt<Done> {
            OpenReservation open;
            bool found = false;
            if (const QSqlError e = openReservation(s, ids->network, ids->local, open, found);
                failed(e))
                return e;
            if (!found)
                return Failure{Fault::NotOpen,
                               QStringLiteral("No reservation of local ID %1 in network %2 is "
                                              "open")
                                   .arg(ids->local, ids->network)};
            QStringList unanswered;
            for (const Evidence &seen : open.evidence) {
                if (!force || !evidence.contains(seen.id))
                    unanswered << QString::number(seen.id);
            }
            if (!unanswered.isEmpty())
                return Failure{
                    Fault::MayBeHeld,
                    QStringLiteral("Local ID %1 of network %2 is not released: "
                                   "operation %3 since it was reserved says a unit "
                                   "may hold it")
                        .arg(ids->local, ids->network, unanswered.join(QStringLiteral(", ")))};
            if (!force && open.ageSeconds >= 0 && open.ageSeconds < longestWriteSeconds())
                return Failure{Fault::MayBeHeld,
                               QStringLiteral("Local ID %1 of network %2 is not released: it was "
                                              "reserved %3 s ago at %4, and a write may take up "
                                              "to %5 s; it may still be going")
                                   .arg(ids->local, ids->network)
                                   .arg(open.ageSeconds)
                                   .arg(open.unit.station)
                                   .arg(longestWriteSeconds())};
            const QString time = now();
            QSqlQuery q(s.db);
            if (const QSqlError e =
                    s.run(q,
                          QStringLiteral("UPDATE units SET status = 'released', claim = NULL,"
                                         " reserved_at = NULL, last_seen = ?, note = ?"
                                         " WHERE id = ? AND status = 'reserved'"),
                          {time,
                           QStringLiteral("Open reservation released by %1 at %2 on %3")
                               .arg(m_operator, m_station, time),
                           open.unit.row});
                failed(e))
                return e;
            if (q.numRowsAffected() < 1)
                return Failure{Fault::NotOpen,
                               QStringLiteral("No reservation of local ID %1 in network %2 is "
                                              "open")
                                   .arg(ids->local, ids->network)};
            return Done{};
        }));
}

Result<Done> Registry::checkFixed(const QString &networkId, const QString &localId,
                                  const QString &label)
{
    const Result<Ids> ids = idsOf(networkId, localId);
    if (!ids.ok())
        return ids.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(q,
                                  QStringLiteral("SELECT ") + unitColumns +
                                      QStringLiteral(" WHERE n.network_id = ? AND u.local_id = ?"
                                                     " AND u.status <> 'released' ORDER BY u.id"),
                                  {ids->network, ids->local});
        failed(e))
        return forget(failureOf(m_location, e, QStringLiteral("check a fixed local ID")));
    while (q.next()) {
        const Unit unit = unitOf(q);
        if (!label.isEmpty() && unit.label == label)
            continue;
        return Failure{Fault::Held,
                       QStringLiteral("Local ID %1 of network %2 is another unit's: %3 %4")
                           .arg(ids->local, ids->network,
                                unit.status == Status::Reserved ? QStringLiteral("reserved")
                                                                : QStringLiteral("commissioned"),
                                unitText(unit))};
    }
    return Done{};
}

Result<std::optional<Unit>> Registry::findUnit(const QString &networkId, const QString &localId)
{
    const Result<Ids> ids = idsOf(networkId, localId);
    if (!ids.ok())
        return ids.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    if (const QSqlError e =
            s.run(q,
                  QStringLiteral("SELECT ") + unitColumns +
                      QStringLiteral(" WHERE n.network_id = ? AND u.local_id = ?"
                                     " AND u.status <> 'released'"
                                     " ORDER BY CASE WHEN u.claim IS NULL THEN 1 ELSE 0 END, u.id"),
                  {ids->network, ids->local});
        failed(e))
        return forget(failureOf(m_location, e, QStringLiteral("look up a unit")));
    if (!q.next())
        return std::optional<Unit>();
    return std::optional<Unit>(unitOf(q));
}

Result<Unit> Registry::recordSeen(const QString &networkId, const QString &localId,
                                  const Facts &facts)
{
    const Result<Ids> ids = idsOf(networkId, localId);
    if (!ids.ok())
        return ids.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const auto seen = [&]() -> Attempt<Unit> {
        qint64 netRow = 0;
        if (const QSqlError e = networkRow(s, ids->network, facts.profileName, netRow); failed(e))
            return e;
        SeenAt at;
        if (const QSqlError e = seenAt(s, netRow, ids->network, ids->local, facts, false, 0,
                                       m_station, m_operator, at);
            failed(e))
            return e;
        Unit unit;
        if (const QSqlError e = unitAt(s, at.row, unit); failed(e))
            return e;
        return unit;
    };
    return kept(transact<Unit>(s, m_location, QStringLiteral("record a unit"), seen));
}

Result<Done> Registry::recordOther(const QString &networkId, const Facts &facts,
                                   const QString &localId)
{
    QString network;
    if (!networkId.isEmpty()) {
        const auto id = canonical(networkId);
        if (!id)
            return badId(QStringLiteral("network ID"), networkId);
        network = *id;
    }
    QString local;
    if (!localId.isEmpty()) {
        const auto id = canonical(localId);
        if (!id)
            return badId(QStringLiteral("local ID"), localId);
        local = *id;
    }
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Done>(
        s, m_location, QStringLiteral("record an operation"), [&]() -> Attempt<Done> {
            if (const QSqlError e = recordOperation(s, QVariant(QVariant::LongLong), network, local,
                                                    facts, m_station, m_operator);
                failed(e))
                return e;
            return Done{};
        }));
}

Result<Findings> Registry::check(const QString &networkId)
{
    std::optional<QString> network;
    if (!networkId.isEmpty()) {
        network = canonical(networkId);
        if (!network)
            return badId(QStringLiteral("network ID"), networkId);
    }
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const QString doing = QStringLiteral("check the registry");
    const QString ofNetwork = network ? QStringLiteral(" AND n.network_id = ?") : QString();
    const QVariantList values = network ? QVariantList{*network} : QVariantList{};
    Findings findings;
    QList<QPair<QString, QString>> twice;
    {
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(
                q,
                QStringLiteral("SELECT n.network_id, u.local_id FROM units u JOIN networks n ON "
                               "n.id = u.network WHERE u.status <> 'released'") +
                    ofNetwork +
                    QStringLiteral(" GROUP BY n.network_id, u.local_id HAVING COUNT(*) > 1"
                                   " ORDER BY n.network_id, u.local_id"),
                values);
            failed(e))
            return forget(failureOf(m_location, e, doing));
        while (q.next())
            twice.append({q.value(0).toString(), q.value(1).toString()});
    }
    for (const auto &[net, local] : twice) {
        Duplicate duplicate{net, local, {}};
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(q,
                                      QStringLiteral("SELECT ") + unitColumns +
                                          QStringLiteral(" WHERE n.network_id = ? AND u.local_id "
                                                         "= ? AND u.status <> 'released'"
                                                         " ORDER BY u.id"),
                                      {net, local});
            failed(e))
            return forget(failureOf(m_location, e, doing));
        while (q.next())
            duplicate.units.append(unitOf(q));
        findings.duplicates.append(duplicate);
    }
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(q,
                                  QStringLiteral("SELECT ") + unitColumns +
                                      QStringLiteral(" WHERE u.status = 'reserved'") + ofNetwork +
                                      QStringLiteral(" ORDER BY n.network_id, u.local_id"),
                                  values);
        failed(e))
        return forget(failureOf(m_location, e, doing));
    while (q.next())
        findings.openReservations.append(unitOf(q));
    for (const Unit &unit : findings.openReservations) {
        OpenReservation open;
        bool found = false;
        if (const QSqlError e = openReservation(s, unit.networkId, unit.localId, open, found);
            failed(e))
            return forget(failureOf(m_location, e, doing));
        if (!found)
            open.unit = unit;
        findings.open.append(open);
    }
    return findings;
}

Result<QList<Unit>> Registry::units(const QString &networkId)
{
    const auto network = canonical(networkId);
    if (!network)
        return badId(QStringLiteral("network ID"), networkId);
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    if (const QSqlError e =
            s.run(q,
                  QStringLiteral("SELECT ") + unitColumns +
                      QStringLiteral(" WHERE n.network_id = ? AND u.status <> 'released' ORDER BY"
                                     " COALESCE((SELECT MAX(o.id) FROM operations o"
                                     " WHERE o.unit = u.id), 0) DESC, u.id DESC"),
                  {*network});
        failed(e))
        return forget(failureOf(m_location, e, QStringLiteral("list the units")));
    QList<Unit> list;
    while (q.next())
        list.append(unitOf(q));
    return list;
}

Result<QList<Network>> Registry::networks()
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    if (const QSqlError e =
            s.run(q, QStringLiteral("SELECT network_id, name FROM networks ORDER BY network_id"));
        failed(e))
        return forget(failureOf(m_location, e, QStringLiteral("list the networks")));
    QList<Network> list;
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toString()});
    return list;
}

Result<QList<Operation>> Registry::operations(const QString &networkId, const QDateTime &since,
                                              const QDateTime &until)
{
    const auto network = canonical(networkId);
    if (!network)
        return badId(QStringLiteral("network ID"), networkId);
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const QString doing = QStringLiteral("read the operations");
    // Stored times are local to the station that wrote them, so their text sorts as instants
    // only within a day either side; the text narrows the rows, the instants decide.
    const QString pattern = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
    QString where = QStringLiteral(" WHERE o.network_id = ? AND o.happened_at >= ?");
    QVariantList values{*network, since.toUTC().addDays(-1).toString(pattern)};
    if (until.isValid()) {
        where += QStringLiteral(" AND o.happened_at <= ?");
        values.append(until.toUTC().addDays(1).toString(pattern));
    }
    QList<Operation> list;
    QHash<qint64, int> index;
    {
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(
                q,
                QStringLiteral("SELECT o.id, COALESCE(o.unit, 0), o.network_id, o.local_id,"
                               " COALESCE(u.status, ''), COALESCE(u.label, ''),"
                               " COALESCE(u.note, ''), o.happened_at, o.station, o.operator_name,"
                               " o.operation, o.port, o.adapter_serial, o.profile_name,"
                               " o.profile_file, o.profile_sha256, o.verdict, o.not_taken,"
                               " o.message, o.as_left_read_back"
                               " FROM operations o LEFT JOIN units u ON u.id = o.unit") +
                    where + QStringLiteral(" ORDER BY o.id"),
                values);
            failed(e))
            return forget(failureOf(m_location, e, doing));
        while (q.next()) {
            const QDateTime time = QDateTime::fromString(q.value(7).toString(), Qt::ISODate);
            if (!time.isValid() || time < since || (until.isValid() && time > until))
                continue;
            Operation op;
            op.id = q.value(0).toLongLong();
            op.unit = q.value(1).toLongLong();
            op.networkId = q.value(2).toString();
            op.localId = q.value(3).toString();
            op.unitStatus = q.value(4).toString();
            op.label = q.value(5).toString();
            op.note = q.value(6).toString();
            op.time = q.value(7).toString();
            op.station = q.value(8).toString();
            op.operatorName = q.value(9).toString();
            op.operation = q.value(10).toString();
            op.port = q.value(11).toString();
            op.adapterSerial = q.value(12).toString();
            op.profileName = q.value(13).toString();
            op.profileFile = q.value(14).toString();
            op.profileSha256 = q.value(15).toString();
            op.verdict = q.value(16).toString();
            op.notTaken = q.value(17).toString();
            op.message = q.value(18).toString();
            op.asLeftReadBack = q.value(19).toInt() != 0;
            index.insert(op.id, int(list.size()));
            list.append(op);
        }
    }
    if (list.isEmpty())
        return list;
    QSqlQuery q(s.db);
    if (const QSqlError e =
            s.run(q,
                  QStringLiteral("SELECT s.operation, s.setting, s.as_found, s.as_left,"
                                 " s.sent_not_read FROM"
                                 " operation_settings s JOIN operations o ON o.id = s.operation") +
                      where + QStringLiteral(" ORDER BY s.operation, s.ordinal"),
                  values);
        failed(e))
        return forget(failureOf(m_location, e, doing));
    while (q.next()) {
        const auto at = index.find(q.value(0).toLongLong());
        if (at != index.end())
            list[*at].settings.append({q.value(1).toString(), q.value(2).toString(),
                                       q.value(3).toString(), q.value(4).toInt() != 0});
    }
    return list;
}

Result<QByteArray> Registry::exportCsv(const QString &networkId)
{
    std::optional<QString> network;
    if (!networkId.isEmpty()) {
        network = canonical(networkId);
        if (!network)
            return badId(QStringLiteral("network ID"), networkId);
    }
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const QString doing = QStringLiteral("export the registry");
    const QVariantList values = network ? QVariantList{*network} : QVariantList{};

    // operation -> setting name -> (as found, as left)
    QHash<qint64, QHash<QString, QPair<QString, QString>>> settings;
    {
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(
                q,
                QStringLiteral("SELECT s.operation, s.setting, s.as_found, s.as_left FROM "
                               "operation_settings s JOIN operations o ON o.id = s.operation") +
                    (network ? QStringLiteral(" WHERE o.network_id = ?") : QString()),
                values);
            failed(e))
            return forget(failureOf(m_location, e, doing));
        while (q.next())
            settings[q.value(0).toLongLong()].insert(
                q.value(1).toString(), {q.value(2).toString(), q.value(3).toString()});
    }
    QList<QStringList> rows = {exportHeader()};
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(
            q,
            QStringLiteral("SELECT o.id, o.happened_at, o.operation, o.operator_name, o.station,"
                           " o.port, o.adapter_serial, o.profile_file, o.profile_sha256,"
                           " o.verdict, o.not_taken, o.message, o.network_id, o.local_id,"
                           " COALESCE(u.label, ''), o.as_left_read_back"
                           " FROM operations o LEFT JOIN units u ON u.id = o.unit") +
                (network ? QStringLiteral(" WHERE o.network_id = ?") : QString()) +
                QStringLiteral(" ORDER BY o.id"),
            values);
        failed(e))
        return forget(failureOf(m_location, e, doing));
    while (q.next()) {
        RecordRow row;
        row.time = QDateTime::fromString(q.value(1).toString(), Qt::ISODate);
        row.operation = q.value(2).toString();
        row.operatorName = q.value(3).toString();
        row.computer = q.value(4).toString();
        row.port = q.value(5).toString();
        row.adapterSerial = q.value(6).toString();
        row.profileFile = q.value(7).toString();
        row.profileSha256 = q.value(8).toString();
        row.verdict = q.value(9).toString();
        row.notTaken = q.value(10).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        row.message = q.value(11).toString();
        const auto values = settings.value(q.value(0).toLongLong());
        for (const comparison::Setting setting : comparison::allSettings()) {
            const auto pair = values.value(comparison::settingName(setting));
            row.before.append(pair.first);
            row.after.append(pair.second);
        }
        rows.append(
            record::fields(row) +
            QStringList{q.value(12).toString(), q.value(13).toString(), q.value(14).toString(),
                        q.value(15).toInt() ? QStringLiteral("yes") : QStringLiteral("no")});
    }
    return csv(rows);
}

Result<ImportSummary> Registry::importCounters(QSettings &store)
{
    struct Counter
    {
        QString path;
        QString networkId;
        quint32 start = 0;
        quint32 end = 0; // exclusive
        int step = 1;
    };
    ImportSummary summary;
    QList<Counter> counters;
    store.beginGroup(QStringLiteral("localIdCounter"));
    const QStringList groups = store.childGroups();
    for (const QString &group : groups) {
        const QString path = QUrl::fromPercentEncoding(group.toLatin1());
        const auto start = hexid::value(store.value(group + QStringLiteral("/start")).toString());
        const QString next = store.value(group + QStringLiteral("/next")).toString();
        const ProfileResult loaded = profile::load(path);
        if (!start || !loaded.ok() || !loaded.profile->networkId ||
            !canonical(*loaded.profile->networkId)) {
            summary.skipped.append(path);
            continue;
        }
        Counter counter;
        counter.path = path;
        counter.networkId = *canonical(*loaded.profile->networkId);
        counter.start = *start;
        // An empty next: the counter gave its last ID.
        const auto nextValue = hexid::value(next);
        counter.end = next.isEmpty() ? 0x10000 : nextValue ? *nextValue : *start;
        if (loaded.profile->localId.kind == LocalIdRule::Kind::Counter)
            counter.step = qMax(1, loaded.profile->localId.step);
        counters.append(counter);
    }
    store.endGroup();
    if (counters.isEmpty())
        return summary;

    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<ImportSummary>(
        s, m_location, QStringLiteral("import the local-ID counters"),
        [&]() -> Attempt<ImportSummary> {
            ImportSummary done = summary;
            const QString time = now();
            for (const Counter &counter : counters) {
                qint64 network = 0;
                if (const QSqlError e = networkRow(s, counter.networkId, {}, network); failed(e))
                    return e;
                const QString note =
                    QStringLiteral("Given by the local-ID counter of %1").arg(counter.path);
                for (quint32 id = counter.start; id < counter.end; id += quint32(counter.step)) {
                    QSqlQuery q(s.db);
                    if (const QSqlError e = s.run(
                            q,
                            QStringLiteral("INSERT INTO units (network, local_id, status, claim,"
                                           " note, first_seen, last_seen, station,"
                                           " operator_name) VALUES (?, ?, 'holds', ?, ?, ?, ?,"
                                           " ?, ?) ON CONFLICT DO NOTHING"),
                            {network, fourDigits(id), fourDigits(id), note, time, time, m_station,
                             m_operator});
                        failed(e))
                        return e;
                    done.ids += q.numRowsAffected() > 0 ? 1 : 0;
                }
                ++done.counters;
            }
            return done;
        }));
}
