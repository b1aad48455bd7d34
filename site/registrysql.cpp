/*
 * Holds what the registry's methods share: the stored form of IDs, times and statuses, the mapping
 * of rows to units, the set-up of a connection, and the sorting of database errors. Inside the SQL
 * layer an error travels up as a QSqlError tested with failed(); failureOf() turns it into a fault
 * and a sentence for the user. A session's settings are lost when its connection closes, so
 * prepareSession() has to follow each opening, as it does in reopen(). The helpers that write or
 * lock, such as networkRow(), rely on the caller for the transaction around them.
 */
#include "site/registrysql.h"

#include "plan/planfile.h"

#include <QDateTime>

using namespace registry::sql;

namespace registry::sql {

// Pads with zeros and uses upper case: 0x1a gives 001A. Four is the least width, not a limit:
// 0x12345 would give five digits, so the caller must stay within 0xFFFF.
QString fourDigits(quint32 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// Uses the plan file's own rule, so plan and registry agree on what an ID is. Text that the rule
// refuses gives an empty optional.
std::optional<QString> canonical(const QString &id)
{
    return plan::fourDigits(id);
}

// The station's clock, not the registry's: fit for a time that is shown, but not for comparison
// with reserved_at or recorded_at.
QString now()
{
    return record::timeText(QDateTime::currentDateTime());
}

// The reverse of statusWord(). A word that is none of the three reads as Holds, so a unit in doubt
// counts as having its ID.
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

// Reads by position, so the order here must match the column list in unitColumns; a column put in
// the middle there shifts all that follow. The query must stand on a row, after a next() that
// returned true.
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

// Gives text like 001A (day, station, label), leaving out an empty station or label. The first ten
// characters of an ISO 8601 time are its day.
QString unitText(const Unit &unit)
{
    QStringList facts = {unit.firstSeen.left(10)};
    if (!unit.station.isEmpty())
        facts << unit.station;
    if (!unit.label.isEmpty())
        facts << unit.label;
    return QStringLiteral("%1 (%2)").arg(unit.localId, facts.join(QStringLiteral(", ")));
}

// A default QSqlError has the type NoError, so functions here return an empty one for success.
bool failed(const QSqlError &error)
{
    return error.type() != QSqlError::NoError;
}

// Three significant digits: 1500 ms gives 1.5 and 250 ms gives 0.25. From 1000 s on the format
// turns to an exponent, as in 1e+03.
QString seconds(std::chrono::milliseconds time)
{
    return QString::number(double(time.count()) / 1000.0, 'g', 3);
}

text::Phrase stoppedWords()
{
    return text::phrase("Registry", "stopped on request");
}

// The watch spans the whole call. If it is already over, its error is returned and the statement
// is not sent; the error of a statement that failed goes through checked(), which has the last
// word on it.
QSqlError exec(QSqlQuery &q, const QSqlDatabase &db, const QString &sql)
{
    const Watched watched(db);
    if (const auto over = watched.over())
        return *over;
    return q.exec(sql) ? QSqlError() : watched.checked(q.lastError());
}

// For example 517 (a busy snapshot) gives 5, and 2067 (a unique key) gives 19. A code that is not
// a number gives 0, which matches no case in failureOf().
int sqliteCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xFF; // the primary code of an extended one
}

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
    // SET takes no bound values, so the numbers are put into the text. Both limits are in
    // milliseconds: a time-out of 5000 ends a statement after 5 s and an idle transaction after 15
    // s. PostgreSQL reads 0 as no limit.
    for (const QString &statement : {QStringLiteral("SET client_min_messages TO WARNING"),
                                     QStringLiteral("SET statement_timeout = ") + ms,
                                     QStringLiteral("SET idle_in_transaction_session_timeout = ") +
                                         QString::number(3 * timeout.count())}) {
        if (const QSqlError e = s.run(statement); failed(e))
            return e;
    }
    return {};
}

// Class 08 holds the connection errors; the three others are a shutdown by the administrator, one
// after a crash, and a server not yet ready. 57014 is left out: it cancels a statement, and the
// connection lives on.
bool lostConnection(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
           code == QLatin1String("57P02") || code == QLatin1String("57P03");
}

// Closing ends any transaction that was open, so work not yet committed is gone and has to be done
// again from its start.
QSqlError reopen(const Sql &s)
{
    // Copies of a QSqlDatabase share one connection, so closing and opening this copy does it for
    // the caller's as well.
    QSqlDatabase db = s.db;
    db.close();
    const CallWatch *watch = CallWatch::of(db);
    // The error is built anew with a type and code of its own, because the driver may give no code
    // for a failed opening, and the code is what later tests go by.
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
    // The whole code is compared, not the primary one: with extended codes a broken reference is
    // 787 and a failed CHECK 275, and neither may pass for a unique key.
    return code == 2067 || code == 1555 || code == 19;
}

// True for errors that come from two transactions meeting: a key that another station took first
// and, on PostgreSQL, a serialization failure (40001) or a deadlock (40P01). PostgreSQL has then
// given up the whole transaction, so repeating just the statement would fail.
bool passing(const Sql &s, const QSqlError &error)
{
    if (uniqueViolation(s, error))
        return true;
    const QString code = error.nativeErrorCode();
    return s.postgres && (code == QLatin1String("40001") || code == QLatin1String("40P01"));
}

// Builds two texts: words, what the database or the watch said, and reason, what it means at a
// station. The codes are tested from the particular to the general and the first match decides. An
// error that matches nothing stays Fault::Failed and shows its words alone.
Failure failureOf(const RegistryLocation &location, const QSqlError &error,
                  const text::Phrase &doing)
{
    const bool postgres = location.engine == RegistryLocation::Engine::Postgres;
    const QString code = error.nativeErrorCode();
    // The database's own words are a fact; a cut of this end's own is worded here.
    text::Phrase words = text::Phrase::fact(
        (error.databaseText().isEmpty() ? error.text() : error.databaseText()).trimmed());
    bool cutHere = false; // a time-out of this end's own carries its seconds as the driver's text
    // Only the flag matters: 2.5 sets it, while a driver's sentence clears it and leaves the
    // database's own words in place.
    error.driverText().toDouble(&cutHere);
    if (code == codeTimedOut && cutHere)
        words = text::phrase("Registry", "no answer within %1 s").arg(error.driverText());
    else if (code == codeStopped)
        words = stoppedWords();
    else if (code == codeUnreachable)
        words = text::phrase("Registry", "nothing takes connections there");
    Fault fault = Fault::Failed;
    text::Phrase reason;
    // These codes are set for both engines, so they are tested before the engines part.
    if (code == codeTimedOut) {
        fault = Fault::TimedOut;
        reason = text::phrase("Registry",
                              "the registry did not answer in time; nothing was changed there");
    } else if (code == codeStopped) {
        fault = Fault::Stopped;
        reason = text::phrase("Registry", "stopped on request; nothing was changed there");
    } else if (!postgres) {
        // SQLite busy with code 5 or 517 ends in the same case, since the primary code is
        // compared.
        switch (sqliteCode(error)) {
        case 5: // SQLITE_BUSY
        case 6: // SQLITE_LOCKED
            fault = Fault::Busy;
            reason = text::phrase("Registry", "another station kept it locked");
            break;
        case 8: // SQLITE_READONLY
            fault = Fault::ReadOnly;
            reason = text::phrase("Registry", "the file or its folder takes no writes");
            break;
        case 13: // SQLITE_FULL
            fault = Fault::DiskFull;
            reason = text::phrase("Registry", "the disk is full");
            break;
        case 14: // SQLITE_CANTOPEN
            fault = Fault::CannotOpen;
            reason = text::phrase("Registry", "the file cannot be opened");
            break;
        case 26: // SQLITE_NOTADB
            fault = Fault::CannotOpen;
            reason = text::phrase("Registry", "the file is not a registry");
            break;
        default:
            break;
        }
    } else if (code == QLatin1String("53100")) {
        fault = Fault::DiskFull;
        reason = text::phrase("Registry", "the server's disk is full");
    } else if (code == QLatin1String("25006") || code == QLatin1String("42501")) {
        fault = Fault::ReadOnly;
        reason = text::phrase("Registry", "the database takes no writes from this user");
    } else if (code.startsWith(QLatin1String("28"))) {
        fault = Fault::CannotOpen;
        reason = text::phrase("Registry", "the server refused the login (the password comes from "
                                          "~/.pgpass or a service file)");
    } else if (code == QLatin1String("3D000")) {
        fault = Fault::CannotOpen;
        reason = text::phrase("Registry", "the database does not exist");
    } else if (code == QLatin1String("57014")) {
        // 57014 is a cancelled statement, which is how the server reports the statement_timeout
        // that prepareSession() sets.
        fault = Fault::TimedOut;
        reason = text::phrase("Registry",
                              "the registry did not answer in time; nothing was changed there");
    } else if (code == QLatin1String("55P03")) {
        fault = Fault::Busy;
        reason = text::phrase("Registry", "another station kept it locked");
    } else if (code == codeUnreachable) {
        fault = Fault::ServerDown;
        reason = text::phrase("Registry", "no server answers");
    } else if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"))) {
        // Wider than lostConnection(), which names three of the 57P codes. The prefix does not
        // catch 57014, handled above.
        fault = Fault::ServerDown;
        reason = text::phrase("Registry", "the connection to the server failed");
    } else if (error.type() == QSqlError::ConnectionError) {
        // The client library gives no code for a refused connection: a server answers there
        // (connect() looked), so it refused this login, database or user.
        fault = Fault::CannotOpen;
        reason =
            text::phrase("Registry", "the server refused the connection: the database, the user or "
                                     "the login (the password comes from ~/.pgpass or a service "
                                     "file)");
    }
    const text::Phrase why =
        reason.isEmpty() ? words : text::phrase("Registry", "%1 (%2)").arg(reason).arg(words);
    // An empty doing means that the opening itself failed. Otherwise it must be a verb phrase that
    // fits the sentence, such as look up a unit.
    if (doing.isEmpty())
        return {fault, text::phrase("Registry", "Cannot open the registry %1: %2")
                           .arg(location.described())
                           .arg(why)};
    return {fault, text::phrase("Registry", "Cannot %1 in the registry %2: %3")
                       .arg(doing)
                       .arg(location.described())
                       .arg(why)};
}

// Finds the network's row or makes it, and sets row only on success. A network that exists keeps
// its name; the one passed in is then dropped.
QSqlError networkRow(const Sql &s, const QString &networkId, const QString &name, qint64 &row)
{
    // A plain INSERT of a known network would break the unique key, and on PostgreSQL that would
    // spoil the caller's transaction. On a conflict this adds nothing, so the ID is read by a
    // query of its own.
    if (const QSqlError e =
            s.run(QStringLiteral("INSERT INTO networks (network_id, name) "
                                 "VALUES (?, ?) ON CONFLICT (network_id) DO NOTHING"),
                  {networkId, name});
        failed(e))
        return e;
    QSqlQuery q(s.db);
    const QString select = QStringLiteral("SELECT id FROM networks WHERE network_id = ?");
    // FOR UPDATE holds the network's row until the transaction ends, so that stations working on
    // the same network take turns. SQLite has no such clause, but lets one writer at a time into
    // the file.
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

// The row number comes from an earlier read, so a missing row is an error here and not an empty
// answer. Released units are found too, as the status is not tested.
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

Failure badId(const text::Phrase &what, const QString &text)
{
    return {Fault::BadInput,
            text::phrase("Registry", "The %1 \"%2\" is not 1 to 4 hex digits").arg(what).arg(text)};
}

Result<QString> networkIdOf(const QString &networkId)
{
    if (const auto network = canonical(networkId))
        return *network;
    return badId(text::phrase("Registry", "network ID"), networkId);
}

// The network ID is checked first, so when both are wrong the message names that one. The result
// carries the stored forms, which queries must use instead of the text passed in.
Result<Ids> idsOf(const QString &networkId, const QString &localId)
{
    const Result<QString> network = networkIdOf(networkId);
    if (!network.ok())
        return network.failure();
    const auto local = canonical(localId);
    if (!local)
        return badId(text::phrase("Registry", "local ID"), localId);
    return Ids{*network, *local};
}

} // namespace registry::sql

namespace registry {

// Gives the words stored in units.status, which the table's CHECK compares. With no default label
// a compiler can warn of a status added later; the last line serves a value outside the
// enumeration and agrees with statusOf().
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

} // namespace registry
