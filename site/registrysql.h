#pragma once

#include "site/callwatch.h"
#include "site/registry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

// What the files of Registry share: one connection's statements and transactions, faults told
// apart by code, the call's watch on each statement, and the rows every part reads and writes.
namespace registry::sql {

// SQLite waits this long for another station's lock at a time; a write transaction asks again
// until its call's time-out, so that a stop request is seen in between.
constexpr int sqliteBusySlice = 100;
inline const QString sqliteOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(sqliteBusySlice);
// A transaction that meets another station's (a unique key, a serialization failure) runs
// again, this often at most.
constexpr int maxAttempts = 50;

inline const QString statusReserved = QStringLiteral("reserved");
inline const QString statusHolds = QStringLiteral("holds");
inline const QString statusFound = QStringLiteral("found");
inline const QString statusReleased = QStringLiteral("released");

inline const QString unitColumns = QStringLiteral(
    "n.network_id, u.local_id, u.status, u.label, u.note, u.first_seen, u.last_seen, u.station,"
    " u.operator_name, u.port, u.profile_name,"
    " COALESCE((SELECT o.verdict FROM operations o WHERE o.unit = u.id"
    " ORDER BY o.id DESC LIMIT 1), ''), u.id, u.seen"
    " FROM units u JOIN networks n ON n.id = u.network");

// Four upper-case hex digits, the way the tables hold an ID.
QString fourDigits(quint32 value);
// IDs by value: "a", "0x000A" and "000A" are one ID in the registry.
std::optional<QString> canonical(const QString &id);
QString now();
Status statusOf(const QString &word);
// A row selected with unitColumns.
Unit unitOf(const QSqlQuery &q);
QString unitText(const Unit &unit);
bool failed(const QSqlError &error);

// Codes of this end's own beside the databases' (SQLSTATE, SQLite's result codes): the call ran
// out of time, a stop request ended it, nothing listens where the location points.
inline const QString codeTimedOut = QStringLiteral("lora:timed-out");
inline const QString codeStopped = QStringLiteral("lora:stopped");
inline const QString codeUnreachable = QStringLiteral("lora:unreachable");
// SQLSTATE connection_failure, for a connection the client library lost without a code.
inline const QString codeConnectionFailure = QStringLiteral("08006");

QString seconds(std::chrono::milliseconds time);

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
        // The driver's text carries the seconds, so that a failure words the time-out itself.
        const QString time = seconds(m_watch->timeout());
        return QSqlError(time, QStringLiteral("no answer within %1 s").arg(time),
                         QSqlError::ConnectionError, codeTimedOut);
    }

    QSqlDatabase m_db;
    CallWatch *m_watch = nullptr;
};

QSqlError exec(QSqlQuery &q, const QSqlDatabase &db, const QString &sql);
int sqliteCode(const QSqlError &error);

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
QSqlError prepareSession(const Sql &s, std::chrono::milliseconds timeout);
// The connection is gone (the server restarted, or dropped it); a new one may do.
bool lostConnection(const QSqlError &error);
// The same connection, closed and opened again: every handle to it stays good.
QSqlError reopen(const Sql &s);
bool uniqueViolation(const Sql &s, const QSqlError &error);
// Another station's transaction got in the way; the same transaction again will do.
bool passing(const Sql &s, const QSqlError &error);
// What failed, for doing (a verb phrase: "reserve a local ID"); an empty doing is opening the
// registry.
Failure failureOf(const RegistryLocation &location, const QSqlError &error,
                  const text::Phrase &doing);
// The doing of failureOf and transact for opening the registry.
inline const text::Phrase opening;
// The words of a call that a stop request ended.
text::Phrase stoppedWords();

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
Result<T> transact(const Sql &s, const RegistryLocation &location, const text::Phrase &doing,
                   Body body)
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
    return Failure{Fault::Busy, text::phrase("Registry", "Cannot %1 in the registry %2: other "
                                                         "stations kept getting in the way (%3)")
                                    .arg(doing)
                                    .arg(location.described())
                                    .arg(last.text())};
}

// The network's row, made when missing. On PostgreSQL the row stays locked to the end of the
// transaction, so that the stations allocating in one network take turns; SQLite's write lock
// already lets one writer in at a time.
QSqlError networkRow(const Sql &s, const QString &networkId, const QString &name, qint64 &row);
QSqlError unitAt(const Sql &s, qint64 row, Unit &unit);

Failure badId(const text::Phrase &what, const QString &text);
// A network ID as the tables hold it, or why it is not one.
Result<QString> networkIdOf(const QString &networkId);
// A network ID and a local ID as the tables hold them, or which of them is not an ID.
struct Ids
{
    QString network;
    QString local;
};
Result<Ids> idsOf(const QString &networkId, const QString &localId);

// The schema (registryschema.cpp).
// Makes or migrates the schema, one station at a time, and sees that the registry takes
// writes: a registry that cannot be written is reported before anything goes to a unit. One
// pass of the transaction that opens a registry.
Attempt<int> migrate(const Sql &s, const RegistryLocation &location);
// The schema of a registry opened only to read it: there must be one, and not a newer one.
Result<int> readableSchema(const Sql &s, const RegistryLocation &location);

// The history (registryhistory.cpp).
QSqlError recordOperation(const Sql &s, const QVariant &unitRow, const QString &networkId,
                          const QString &localId, const Facts &facts, const QString &station,
                          const QString &operatorName);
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
                 const QString &operatorName, SeenAt &out);

// The queries (registryqueries.cpp).
// The open reservation of a pair, with its age by the registry's clock and the operations
// since it was made that tie a unit to it.
QSqlError openReservation(const Sql &s, const QString &networkId, const QString &localId,
                          OpenReservation &open, bool &found);

} // namespace registry::sql
