/*
 * Keeps the history of units in the registry's SQL tables and reads it back. factsOf turns the
 * outcome of a write into Facts; seenAt finds, moves or creates the unit row for a network and
 * local ID, then has recordOperation append the operation and its settings. Registry::recordSeen
 * runs that chain inside transact, while recordOther stores an operation tied to no unit.
 * Registry::operations joins the stored rows back into a list. The order of
 * comparison::allSettings() ties the parts together: the before, after and sentNotRead lists are
 * indexed by it, and it is stored as the ordinal.
 */
#include "site/registrysql.h"

#include "write/comparison.h"

#include <QHash>

using namespace registry;
using namespace registry::sql;

namespace registry::sql {

// Inserts one operations row, then one operation_settings row per setting that points at it by ID.
// It opens no transaction of its own, so after an error partway the earlier inserts stay unless
// the caller rolls back. A null unitRow stores an operation that belongs to no unit.
QSqlError recordOperation(const Sql &s, const QVariant &unitRow, const QString &networkId,
                          const QString &localId, const Facts &facts, const QString &station,
                          const QString &operatorName)
{
    const RecordRow &row = facts.row;
    // happened_at comes from the record when that has a valid time, otherwise from now().
    // recorded_at is separate: s.clock() is spliced into the SQL as an expression, so it has no
    // placeholder and no entry in the value list.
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
    // RETURNING delivers the new ID as a result row, so next() has to succeed before the value can
    // be read.
    if (!q.next())
        return q.lastError();
    const qint64 operation = q.value(0).toLongLong();
    const QList<comparison::Setting> settings = comparison::allSettings();
    // All settings get a row, even when a list is short: value(i) past the end gives an empty
    // string or false instead of failing. That matters for sentNotRead, which factsOf fills only
    // when a write was not read back.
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

// Decides which unit row a sighting belongs to, brings it up to date and logs the operation
// against it. Without strict, the ID identifies the unit unless two labels disagree. With strict,
// the ID alone is not enough, and self names the row the caller takes the unit to be, 0 for none.
// out.conflict must come in as 0, because only the last branch sets it and the insert below reads
// it.
QSqlError seenAt(const Sql &s, qint64 netRow, const QString &networkId, const QString &local,
                 const Facts &facts, bool strict, qint64 self, const QString &station,
                 const QString &operatorName, SeenAt &out)
{
    const QString time = now();
    qint64 row = 0;
    QString holderLabel;
    {
        // claim holds the local ID for the row that owns it and NULL for a duplicate, so this
        // finds the holder and not the units recorded as found on the same ID.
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
    // Labels object only when both are present and differ: holder "A" against an incoming "B"
    // objects, while "A" against an empty label does not.
    const bool noLabelSays = facts.label.isEmpty() || holderLabel.isEmpty() || sameLabel;
    // A write that left the unit on the pair it was read on did not put it there: by its ID it
    // is the unit that holds it, unless a label says otherwise.
    const bool stayed = facts.networkBefore == networkId && facts.localBefore == local;
    // With strict, a holder labelled "A" and an unlabelled unit that was moved onto this ID are
    // two units, unless the holder is self. Without strict, the same pair counts as one unit,
    // since no label objects.
    const bool sameUnit =
        row != 0 && (strict ? row == self || sameLabel || (stayed && noLabelSays) : noLabelSays);
    if (sameUnit) {
        // What a read shows settles the ID's life: the unit holds it, seen.
        QString set = QStringLiteral("UPDATE units SET last_seen = ?");
        QVariantList values{time};
        // A label only fills a gap. An existing one is kept, even where row == self let a
        // different label through.
        if (holderLabel.isEmpty() && !facts.label.isEmpty()) {
            set += QStringLiteral(", label = ?");
            values << facts.label;
        }
        // Without a sighting of the pair, only last_seen and perhaps the label change, so a
        // reserved row stays reserved until its ID has really been read.
        if (facts.pairSeen)
            set += QStringLiteral(", status = 'holds', seen = 1, reserved_at = NULL");
        values << row;
        if (const QSqlError e = s.run(set + QStringLiteral(" WHERE id = ?"), values); failed(e))
            return e;
    } else if (row == 0 && strict && self != 0) {
        // The unit the write found now holds another, free ID: its row moves there.
        QSqlQuery q(s.db);
        // local_id and claim move together, which frees the old ID for another unit. The WHERE
        // clause refuses a row from another network or one in any other status; then no row is
        // affected, row stays 0 and the insert below makes a new one.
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
        // Two cases arrive here: the ID is free and there is no row to move, or someone else holds
        // it. The holder goes into out.conflict before row is cleared, because from here on row
        // means the unit being recorded, not the holder.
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
    // Still 0 means no existing row fits: a free ID, a move that touched nothing, or a duplicate
    // whose label has not been recorded on this ID before.
    if (row == 0) {
        const bool duplicate = out.conflict != 0;
        QSqlQuery q(s.db);
        // A duplicate is stored as found with a NULL claim, so the holder keeps the ID and later
        // lookups by claim still reach the holder. A unit on a free ID takes the claim at once.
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
    // A strict write that was read back on an ID held by another unit is logged with the conflict
    // verdict in place of its own. The change is made on a copy, as the caller's facts are const;
    // the operation is still logged against the duplicate's row, not the holder's.
    if (strict && out.conflict != 0 && facts.asLeftReadBack) {
        Facts conflict = facts;
        conflict.row.verdict = verification::verdictWord(verification::Verdict::Conflict);
        return recordOperation(s, row, networkId, local, conflict, station, operatorName);
    }
    return recordOperation(s, row, networkId, local, facts, station, operatorName);
}

} // namespace registry::sql

namespace registry {

// Gathers what the registry stores about one write. The ID pairs before and after are kept in
// canonical form, so seenAt can compare them as plain text to tell whether the unit stayed on its
// pair.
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
    // Leaves both strings empty unless the unit is in Rudi mode and has both IDs. A local ID means
    // something only within its network, so it is dropped when the network ID has no canonical
    // form.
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

} // namespace registry

// Records a unit by the IDs it shows, with seenAt in its lenient form: strict is false and there
// is no self row. The IDs are checked before the database is opened, and the canonical forms are
// what gets stored.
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
        // The unit is read back after the updates, so the caller gets the row as stored. For a
        // duplicate that is its own found row, not the holder's.
        if (const QSqlError e = unitAt(s, at.row, unit); failed(e))
            return e;
        return unit;
    };
    return kept(transact<Unit>(s, m_location, text::phrase("RegistryTask", "record a unit"), seen));
}

// Logs an operation without touching the units table. Either ID may be empty and is then stored
// empty, but one that is given must be valid or nothing is recorded.
Result<Done> Registry::recordOther(const QString &networkId, const Facts &facts,
                                   const QString &localId)
{
    QString network;
    if (!networkId.isEmpty()) {
        const Result<QString> id = networkIdOf(networkId);
        if (!id.ok())
            return id.failure();
        network = *id;
    }
    QString local;
    if (!localId.isEmpty()) {
        const auto id = canonical(localId);
        if (!id)
            return badId(text::phrase("Registry", "local ID"), localId);
        local = *id;
    }
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Done>(
        s, m_location, text::phrase("RegistryTask", "record an operation"), [&]() -> Attempt<Done> {
            // The typed null leaves the unit column NULL; operations() later reports it as unit 0.
            if (const QSqlError e = recordOperation(s, QVariant(QVariant::LongLong), network, local,
                                                    facts, m_station, m_operator);
                failed(e))
                return e;
            return Done{};
        }));
}

// Lists one network's operations from since to until, both ends included, in order of ID. An
// invalid until means no upper limit.
Result<QList<Operation>> Registry::operations(const QString &networkId, const QDateTime &since,
                                              const QDateTime &until)
{
    const Result<QString> network = networkIdOf(networkId);
    if (!network.ok())
        return network.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    const text::Phrase doing = text::phrase("RegistryTask", "read the operations");
    // Stored times are local to the station that wrote them, so their text sorts as instants
    // only within a day either side; the text narrows the rows, the instants decide.
    const QString pattern = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
    // For example, with since at 12:00 UTC on the 10th, a station five hours behind stores 13:00
    // UTC as 08:00, which sorts before 12:00. The bound of 12:00 on the 9th still lets it through.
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
        // The LEFT JOIN keeps operations that have no unit, and COALESCE turns their missing
        // columns into 0 or empty text. Status, label and note are the unit's present values, not
        // those at the time of the operation. The value(n) calls below depend on this column
        // order.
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
            // This is the exact test, made on instants. A row whose stored time cannot be parsed
            // is left out as well.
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
            // Maps the operation ID to its position in the list, taken before the append, so the
            // settings can be attached without searching.
            index.insert(op.id, int(list.size()));
            list.append(op);
        }
    }
    if (list.isEmpty())
        return list;
    QSqlQuery q(s.db);
    // The same WHERE clause and values are used again, so this also returns settings of operations
    // that the exact time test dropped; the lookup in index skips those. Sorting by ordinal gives
    // each operation its settings in the order they were recorded.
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
