/*
 * Answers questions about the registry with SELECT statements and turns the rows into units,
 * findings or a CSV export. A Registry method first brings the IDs it is given into their stored
 * form, then takes the connection from database(), wraps it in Sql with the engine's kind, and
 * maps unit rows with unitOf(). A statement's error is worded by failureOf() and passes through
 * forget() on its way out; a refused ID or a failed connection returns before any SQL runs.
 * check() builds on openReservation(), and exportCsv() on exportHeader() and csv(). No transaction
 * is opened here, so a method that runs several queries has to cope with changes between them.
 */
#include "site/registrysql.h"

#include "site/visibletext.h"
#include "write/comparison.h"

#include <QHash>

using namespace registry;
using namespace registry::sql;

namespace registry::sql {

// Looks up one reserved ID, its age, and the operations recorded since it was reserved. No
// reservation is no error: the result is then an empty error with found false. The IDs must
// already be in stored form, as they are compared as text. At most one row can match, because the
// key on (network, claim) is unique.
QSqlError openReservation(const Sql &s, const QString &networkId, const QString &localId,
                          OpenReservation &open, bool &found)
{
    found = false;
    // Stays -1 for a reservation without a time: reserved_at is a nullable column that migration
    // two added.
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
        // The time of reservation and the clock come from one statement, so both are the
        // registry's and a station's wrong clock cannot bend the age.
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
    // Reserved at 1000 with the clock at 1090 gives 90; a clock that went back to 990 gives 0, not
    // -10; no time gives -1, which so keeps its own meaning of unknown.
    open.ageSeconds = reservedAt < 0 ? -1 : qMax<qint64>(0, clock - reservedAt);
    QSqlQuery q(s.db);
    // An operation may have no unit, so the ID pair counts as well; the brackets keep the time
    // limit on both halves of the OR. A missing recorded_at counts as 0: with a limit of 1000 such
    // a row drops out, but for a reservation without a time the limit is 0 and it stays in.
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
    // Set last, so that an error on the way leaves found false even though open may be partly
    // filled.
    found = true;
    return {};
}

} // namespace registry::sql

namespace registry {

// The four registry columns follow those of the record. exportCsv() appends its last four cells by
// position, so a change of order here needs the same change there.
QStringList exportHeader()
{
    return record::header() + QStringList{QStringLiteral("Network ID"), QStringLiteral("Local ID"),
                                          QStringLiteral("Label"),
                                          QStringLiteral("As Left Read Back")};
}

// Spreadsheet programs take a cell that begins with one of these characters for a formula; a
// leading apostrophe makes it text. So =A1 becomes '=A1, and a plain -5 becomes '-5 too. An empty
// cell is returned before its first character is looked at.
QString neutralized(const QString &cell)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && formulaStarts.contains(cell.at(0)))
        return QLatin1Char('\'') + cell;
    return cell;
}

QByteArray csv(const QList<QStringList> &rows)
{
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding; it belongs
    // once at the very start, before the header row.
    QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        QStringList cells;
        // visible() runs first, so that the test for a formula sees the text that is really
        // written.
        for (const QString &cell : row)
            cells.append(neutralized(visibletext::visible(cell)));
        bytes += record::csvLine(cells);
    }
    return bytes;
}

} // namespace registry

// Tells no such unit (an empty optional) from a lookup that failed (a failure). Released units do
// not count, so an ID that only they carried gives an empty optional.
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
    // Several units can carry one local ID, since a found unit has no claim. The unit with the
    // claim comes first, then the lowest row: of unit 4 (found) and unit 9 (holds) this returns 9.
    if (const QSqlError e =
            s.run(q,
                  QStringLiteral("SELECT ") + unitColumns +
                      QStringLiteral(" WHERE n.network_id = ? AND u.local_id = ?"
                                     " AND u.status <> 'released'"
                                     " ORDER BY CASE WHEN u.claim IS NULL THEN 1 ELSE 0 END, u.id"),
                  {ids->network, ids->local});
        failed(e))
        return forget(failureOf(m_location, e, text::phrase("RegistryTask", "look up a unit")));
    if (!q.next())
        return std::optional<Unit>();
    return std::optional<Unit>(unitOf(q));
}

// An empty network ID means all networks, while one that is given must be valid. Any failing query
// ends the check with a failure, so the findings are never returned half filled.
Result<Findings> Registry::check(const QString &networkId)
{
    std::optional<QString> network;
    if (!networkId.isEmpty()) {
        const Result<QString> id = networkIdOf(networkId);
        if (!id.ok())
            return id.failure();
        network = *id;
    }
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const text::Phrase doing = text::phrase("RegistryTask", "check the registry");
    // Begins with AND, so it may follow only a WHERE clause. It and the values are made from the
    // same test of network, which keeps the number of placeholders and bound values equal.
    const QString ofNetwork = network ? QStringLiteral(" AND n.network_id = ?") : QString();
    const QVariantList values = network ? QVariantList{*network} : QVariantList{};
    Findings findings;
    QList<QPair<QString, QString>> twice;
    {
        QSqlQuery q(s.db);
        // Groups with more than one unit that is not released. The unique claim allows one of them
        // to hold or reserve the ID, so at least one unit in such a group has the status found.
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
    // The grouped query yields just the ID pair, so the units themselves are fetched pair by pair,
    // lowest row first.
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
    // Adds one entry to open for each unit in openReservations, in the same order, so the two
    // lists match by index.
    for (const Unit &unit : findings.openReservations) {
        OpenReservation open;
        bool found = false;
        if (const QSqlError e = openReservation(s, unit.networkId, unit.localId, open, found);
            failed(e))
            return forget(failureOf(m_location, e, doing));
        // The reservation may have been settled by another station since the list was read. The
        // unit as listed then stands in, and the entry keeps its place without evidence.
        if (!found)
            open.unit = unit;
        findings.open.append(open);
    }
    return findings;
}

// Lists the units of one network, without the released ones. Unlike check() it has no case for an
// empty ID: the text goes to networkIdOf() as it is.
Result<QList<Unit>> Registry::units(const QString &networkId)
{
    const Result<QString> network = networkIdOf(networkId);
    if (!network.ok())
        return network.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    // The unit with the latest operation comes first: last operations 12, 7 and none give that
    // order, as none counts as 0. An operation names at most one unit, so the second key decides
    // just between units without operations, the newest row first.
    if (const QSqlError e =
            s.run(q,
                  QStringLiteral("SELECT ") + unitColumns +
                      QStringLiteral(" WHERE n.network_id = ? AND u.status <> 'released' ORDER BY"
                                     " COALESCE((SELECT MAX(o.id) FROM operations o"
                                     " WHERE o.unit = u.id), 0) DESC, u.id DESC"),
                  {*network});
        failed(e))
        return forget(failureOf(m_location, e, text::phrase("RegistryTask", "list the units")));
    QList<Unit> list;
    while (q.next())
        list.append(unitOf(q));
    return list;
}

// Also lists networks without units, as the query does not touch the units table. The IDs have a
// fixed width, so sorting them as text sorts them by value.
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
        return forget(failureOf(m_location, e, text::phrase("RegistryTask", "list the networks")));
    QList<Network> list;
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toString()});
    return list;
}

// Writes one row per operation, not per unit. The settings are read first into a map by operation,
// so that joining them cannot multiply the operation rows. An empty network ID exports all
// networks; a network without operations gives just the header row.
Result<QByteArray> Registry::exportCsv(const QString &networkId)
{
    std::optional<QString> network;
    if (!networkId.isEmpty()) {
        const Result<QString> id = networkIdOf(networkId);
        if (!id.ok())
            return id.failure();
        network = *id;
    }
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const text::Phrase doing = text::phrase("RegistryTask", "export the registry");
    const QVariantList values = network ? QVariantList{*network} : QVariantList{};

    // operation -> setting name -> (as found, as left)
    QHash<qint64, QHash<QString, QPair<QString, QString>>> settings;
    {
        QSqlQuery q(s.db);
        // The join to operations is there for the network filter, since a setting row knows only
        // its operation's number.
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
    // The LEFT JOIN keeps operations that have no unit, with an empty label. The label is the one
    // the unit has now, not the one at the time of the operation. The network is filtered by the
    // operation's own column, which is filled even without a unit.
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
        // The list is stored in one column, parted by semicolons. Skipping empty parts makes an
        // empty column an empty list instead of a list with one empty entry.
        row.notTaken = q.value(10).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        row.message = q.value(11).toString();
        // From here to the end of the loop body this name hides the bound values, which both
        // queries have already used. An operation without stored settings gives an empty map.
        const auto values = settings.value(q.value(0).toLongLong());
        // Walks the fixed list of settings, not the stored rows, so the cells keep one order in
        // all rows. A setting that was not stored adds two empty texts and does not shift those
        // after it.
        for (const comparison::Setting setting : comparison::allSettings()) {
            const auto pair = values.value(comparison::settingName(setting));
            row.before.append(pair.first);
            row.after.append(pair.second);
        }
        // The last four cells stand in the order of exportHeader().
        rows.append(
            record::fields(row) +
            QStringList{q.value(12).toString(), q.value(13).toString(), q.value(14).toString(),
                        q.value(15).toInt() ? QStringLiteral("yes") : QStringLiteral("no")});
    }
    return csv(rows);
}
