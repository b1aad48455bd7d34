/*
 * Gives out local IDs within a network and keeps the database row of a unit in step with what was
 * written to it. reserve picks an ID and marks a row 'reserved'; after the write, settle or commit
 * turns that row to 'holds', and release gives the ID back. The claim column carries the ID while
 * it is reserved and is set to NULL on release, which frees it. Updates that close a reservation
 * ask for its row and for status 'reserved', so one closed already is not closed twice. The
 * methods that write do so inside transact; checkLabel and checkFixed are plain queries that
 * reserve nothing.
 */
#include "site/registrysql.h"

#include "link/hexid.h"
#include "profiles/earliercounters.h"
#include "profiles/profile.h"

#include <QSet>

using namespace registry;
using namespace registry::sql;

namespace registry {

// Adding 999 before the division rounds up to a whole second: a count of 12001 gives 13, and 12000
// gives 12. Rounding down would let a reservation pass as old enough while the slowest write could
// still be running.
qint64 longestWriteSeconds()
{
    // At the slowest line speed the tool offers, rounded up.
    const auto longest = unitwrite::longestWrite(1200);
    return (longest.count() + 999) / 1000;
}

// Agrees with what releaseOpen lets through without force: no operation suggests that a unit holds
// the ID, and the longest write has had time to end. A negative age does not hold the release
// back, here or there.
bool OpenReservation::releaseAdvised() const
{
    return evidence.isEmpty() && (ageSeconds < 0 || ageSeconds >= longestWriteSeconds());
}

} // namespace registry

namespace {

// The refusal of a pair another unit holds, or has reserved.
text::Phrase heldBy(const QString &localId, const QString &networkId, const Unit &unit)
{
    // Any status but Reserved gets the second wording, so callers pass rows that are not released:
    // reserve finds its row by claim, and checkFixed leaves released rows out of its query.
    if (unit.status == Status::Reserved)
        return text::phrase("Registry", "Local ID %1 of network %2 is another unit's: reserved %3")
            .arg(localId)
            .arg(networkId)
            .arg(unitText(unit));
    return text::phrase("Registry", "Local ID %1 of network %2 is another unit's: commissioned %3")
        .arg(localId)
        .arg(networkId)
        .arg(unitText(unit));
}

} // namespace

// Shorthand for a search by start and step. The Claim fields not set here keep their defaults, and
// all checking is left to the other overload.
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

// Settles on an ID in this order: the fixed one asked for, the one on an earlier row of the same
// label, or the first free one from start by step. Whichever it is, the pair is then checked
// against other rows before anything is written. Input is checked before the database is opened,
// so a bad ID or step costs no connection.
Result<Reservation> Registry::reserve(const Claim &claim)
{
    const Result<QString> network = networkIdOf(claim.networkId);
    if (!network.ok())
        return network.failure();
    std::optional<QString> fixed;
    if (!claim.localId.isEmpty()) {
        // The canonical form is what gets stored and compared below, so another spelling of the
        // same ID must not get past this point.
        fixed = canonical(claim.localId);
        if (!fixed)
            return badId(text::phrase("Registry", "local ID"), claim.localId);
    }
    // With a fixed ID the start is not read at all, so it may be empty or unreadable. Without one
    // it has to parse.
    const auto first = fixed ? hexid::value(*fixed) : hexid::value(claim.start);
    if (!first)
        return badId(text::phrase("Registry", "first local ID"), claim.start);
    const int step = claim.step;
    // An empty end lets the search run to FFFF. An end that is given has to parse even when a
    // fixed ID makes the search unnecessary.
    const auto last =
        claim.end.isEmpty() ? std::optional<quint16>(0xFFFF) : hexid::value(claim.end);
    if (!last)
        return badId(text::phrase("Registry", "last local ID"), claim.end);
    // The search adds the step until it passes the end, so a step of 0 would keep it on the same
    // taken ID for ever. With a fixed ID there is no search, and the step is not looked at.
    if (!fixed && (step < 1 || step > 0xFFFF))
        return Failure{Fault::BadInput,
                       text::phrase("Registry", "The step %1 is not 1 to 65535").arg(step)};
    // What the unit on the line shows now. A missing or unreadable ID becomes empty text, which
    // equals no four-digit ID, so no row of the label is then passed over below.
    const QString shown = canonical(claim.shownLocalId).value_or(QString());
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    // Looking for a free ID and writing the row belong in the same transact call. Split apart, two
    // stations could both find the same ID free before either had written it.
    return kept(transact<Reservation>(
        s, m_location, text::phrase("RegistryTask", "reserve a local ID"),
        [&]() -> Attempt<Reservation> {
            qint64 row = 0;
            if (const QSqlError e = networkRow(s, *network, claim.profileName, row); failed(e))
                return e;
            // The label is the unit: a row of it that no read confirmed is this unit tried
            // again, and is continued; one a read showed on another ID is another unit.
            qint64 continued = 0;
            // Zero in continued means that there is no row to take up again. The ID is kept beside
            // it because the retry goes on with the same ID unless a fixed one was asked for.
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
                    // A row on the ID the unit shows now describes its present place. It neither
                    // refuses the label nor is taken over for the new ID.
                    if (unit.localId == shown)
                        continue;
                    // Both conditions count: a reserved row, or a held one that no read confirmed,
                    // may stem from an attempt by this same unit that was cut short.
                    if (unit.status == Status::Holds && unit.seen)
                        return Failure{Fault::LabelHeld,
                                       text::phrase("Registry",
                                                    "The label %1 is another unit's: network %2, "
                                                    "local ID %3, which the unit on the line "
                                                    "does not hold")
                                           .arg(claim.label)
                                           .arg(*network)
                                           .arg(unitText(unit))};
                    // The lowest row ID wins, through the ORDER BY. The loop goes on after the
                    // match because a later row of the label may still be a confirmed one that
                    // refuses the claim.
                    if (continued == 0) {
                        continued = unit.row;
                        continuedId = unit.localId;
                    }
                }
            }
            std::optional<QString> id = fixed;
            // A retry gets its earlier ID back instead of using up another one. A fixed ID takes
            // precedence, and the continued row is then moved to it.
            if (!id && continued != 0)
                id = continuedId;
            if (!id) {
                // The taken IDs are fetched in one query and tested in memory, not with a query
                // for each candidate. The SQL compares text, which follows the order of the
                // numbers because fourDigits gives both sides the same width.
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
                // With 0010 and 0012 taken, start 0010 and step 2, this stops at 0014. The counter
                // is 32 bits wide so that it can pass the end: FFF0 plus a step of 0x20 is 0x10010
                // and ends the loop, where 16 bits would wrap to 0010 and go round again.
                for (quint32 next = *first; next <= *last; next += quint32(step)) {
                    if (!taken.contains(fourDigits(next))) {
                        id = fourDigits(next);
                        break;
                    }
                }
                // Also reached when the start lies beyond the end, since the loop then does not
                // run once.
                if (!id)
                    return Failure{Fault::IdsUsedUp,
                                   text::phrase("Registry",
                                                "No local ID of network %1 is free from %2 by "
                                                "%3 up to %4")
                                       .arg(*network)
                                       .arg(fourDigits(*first))
                                       .arg(step)
                                       .arg(fourDigits(*last))};
            }
            {
                // The pair the write leaves: another unit's, held or reserved, refuses it.
                QSqlQuery q(s.db);
                // This covers fixed and continued IDs too, which have not been through the search.
                // Released rows have a NULL claim and cannot match.
                if (const QSqlError e =
                        s.run(q,
                              QStringLiteral("SELECT ") + unitColumns +
                                  QStringLiteral(" WHERE u.network = ? AND u.claim = ?"),
                              {row, *id});
                    failed(e))
                    return e;
                if (q.next()) {
                    const Unit holder = unitOf(q);
                    // The row being continued may hold the claim itself. If row 7 reserved 0012
                    // and its unit is tried again, the holder found is row 7, which is no
                    // conflict; any other row refuses the pair.
                    if (holder.row != continued)
                        return Failure{Fault::Held, heldBy(*id, *network, holder)};
                }
            }
            const QString time = now();
            QSqlQuery q(s.db);
            // The row is reused, so its first_seen and label stay, and an ID it held before is
            // given up when local_id and claim are overwritten. The label checks look at seen on
            // rows with status 'holds', so the 1 set here does not block a further retry while the
            // row is reserved.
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
            // The ID is bound twice, as local_id and as claim, and the two must be the same on a
            // new reservation. reserved_at is an SQL expression from s.clock(), so it is joined
            // into the statement and not bound as a value. RETURNING hands back the key of the new
            // row, which later calls use to find this reservation.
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

// An early form of the label refusal in reserve, for use before anything is reserved. It writes
// nothing, so its answer can be out of date by the time reserve runs, and reserve tests the label
// again. Reserved and unconfirmed rows are left out here because reserve would continue them.
Result<Done> Registry::checkLabel(const QString &networkId, const QString &label,
                                  const QString &shownLocalId)
{
    if (label.isEmpty())
        return Done{};
    const Result<QString> network = networkIdOf(networkId);
    if (!network.ok())
        return network.failure();
    const QString shown = canonical(shownLocalId).value_or(QString());
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    QSqlQuery q(s.db);
    // The network is matched by its ID through the joined table, without calling networkRow. A
    // network with no rows gives an empty result, and the label passes.
    if (const QSqlError e = s.run(q,
                                  QStringLiteral("SELECT ") + unitColumns +
                                      QStringLiteral(" WHERE n.network_id = ? AND u.label = ?"
                                                     " AND u.status = 'holds' AND u.seen = 1"
                                                     " ORDER BY u.id"),
                                  {*network, label});
        failed(e))
        return forget(failureOf(m_location, e, text::phrase("RegistryTask", "look up a label")));
    while (q.next()) {
        const Unit unit = unitOf(q);
        // A single confirmed row away from the shown ID is enough to refuse. If the shown ID was
        // empty or unreadable, each row found counts as being elsewhere.
        if (unit.localId != shown)
            return Failure{Fault::LabelHeld,
                           text::phrase("Registry",
                                        "The label %1 is another unit's: network %2, local ID "
                                        "%3, which the unit on the line does not hold")
                               .arg(label)
                               .arg(*network)
                               .arg(unitText(unit))};
    }
    return Done{};
}

namespace {

// The unit a write left where it was found, and the unit it conflicts with, if any.
QSqlError settledAt(const Sql &s, const SeenAt &at, Settled &settled)
{
    if (const QSqlError e = unitAt(s, at.row, settled.unit); failed(e))
        return e;
    // A conflict of 0 stands for none, and conflictWith then stays unset, which is how the caller
    // tells the two cases apart.
    if (at.conflict != 0) {
        Unit other;
        if (const QSqlError e = unitAt(s, at.conflict, other); failed(e))
            return e;
        settled.conflictWith = other;
    }
    return {};
}

} // namespace

// Closes a reservation by where the unit was found after the write. If that is the reserved pair,
// the row becomes 'holds'. If not, the reservation is released and the unit is recorded at the
// pair it shows, or just the operation is recorded when that pair is not fully known.
Result<Settled> Registry::settle(const Reservation &reservation, const Facts &facts)
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    // This is a plain text comparison, so the facts must spell both IDs as the reservation does.
    // An empty ID after the write counts as not holding the pair.
    const bool holdsIt =
        facts.networkAfter == reservation.networkId && facts.localAfter == reservation.localId;
    return kept(transact<Settled>(
        s, m_location, text::phrase("RegistryTask", "settle a local ID"),
        [&]() -> Attempt<Settled> {
            const QString time = now();
            Settled settled;
            if (holdsIt) {
                QSqlQuery q(s.db);
                // The statement and its values grow together: the label goes in before the row ID
                // because the placeholders are bound by position. An empty label leaves the one on
                // the row as it is. seen records whether the pair was really read back, and later
                // label checks depend on it.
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
                // No row changed means that the reservation was closed in the meantime. The unit
                // does carry the ID by now, so another unit may have been given the same one,
                // hence the advice to check for duplicates.
                if (q.numRowsAffected() != 1)
                    return Failure{
                        Fault::NotOpen,
                        text::phrase("Registry",
                                     "The reservation of local ID %1 in network %2 is no "
                                     "longer open: someone released it while the unit was "
                                     "written. Check the network for duplicates")
                            .arg(reservation.localId)
                            .arg(reservation.networkId)};
                // Both are needed: without a read the unit's place is not proven, and with an
                // empty label the update would release every other unlabelled unit of the network.
                // The subquery keeps it to the network of this row, as the same label may be in
                // use in another.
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
                // Read again after the updates, so the caller gets the row as it now stands.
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
            // With half of the pair missing there is no place to put the unit. The operation is
            // still recorded, with a null unit, and the result carries a default unit and no
            // conflict.
            if (facts.networkAfter.isEmpty() || facts.localAfter.isEmpty()) {
                if (const QSqlError e =
                        recordOperation(s, QVariant(QVariant::LongLong), facts.networkAfter,
                                        QString(), facts, m_station, m_operator);
                    failed(e))
                    return e;
                return settled;
            }
            // This is the network the unit was found in, which need not be the one of the
            // reservation.
            qint64 netRow = 0;
            if (const QSqlError e = networkRow(s, facts.networkAfter, facts.profileName, netRow);
                failed(e))
                return e;
            // Zero tells seenAt that no row is known to be this unit.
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
                // Labels rule a row out when both are present and differ. If the unit stayed on
                // 0012 and the row there is labelled A, facts with label B leave self at 0, while
                // facts with no label, or a row with none, accept the row as this unit.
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

// Records a write made without a reservation, in the way settle treats a unit found away from its
// reserved pair. Here the caller says through self which row is the unit, where settle works it
// out from the pair before the write.
Result<Settled> Registry::recordWrite(const Facts &facts, qint64 self)
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Settled>(
        s, m_location, text::phrase("RegistryTask", "record a unit"), [&]() -> Attempt<Settled> {
            Settled settled;
            // A unit without a complete pair gets no row. The operation is recorded with a null
            // unit and with whatever part of the pair is known.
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
            if (const QSqlError e = settledAt(s, at, settled); failed(e))
                return e;
            return settled;
        }));
}

// Turns the reservation into 'holds' on the caller's word. Unlike settle, it does not compare the
// pair in the facts with the reserved one, does not touch seen, and releases no other rows of the
// label. The facts supply the label and the operation record.
Result<Done> Registry::commit(const Reservation &reservation, const Facts &facts)
{
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Done>(
        s, m_location, text::phrase("RegistryTask", "commit a local ID"), [&]() -> Attempt<Done> {
            QSqlQuery q(s.db);
            const QString set = QStringLiteral("UPDATE units SET status = 'holds', last_seen = ?");
            const QString where = QStringLiteral(" WHERE id = ? AND status = 'reserved'");
            // The two calls differ by one placeholder, so each has its own list of values: time
            // and row, or time, label and row. An empty label must not overwrite the one given at
            // reservation.
            const QSqlError e = facts.label.isEmpty()
                                    ? s.run(q, set + where, {now(), reservation.unit})
                                    : s.run(q, set + QStringLiteral(", label = ?") + where,
                                            {now(), facts.label, reservation.unit});
            if (failed(e))
                return e;
            // The status test in the WHERE clause makes this count the proof that the reservation
            // was still open. A second commit of the same reservation ends here as well.
            if (q.numRowsAffected() != 1)
                return Failure{Fault::NotOpen,
                               text::phrase("Registry",
                                            "The reservation of local ID %1 in network %2 is no "
                                            "longer open: someone released it while the unit was "
                                            "written. Check the network for duplicates")
                                   .arg(reservation.localId)
                                   .arg(reservation.networkId)};
            if (const QSqlError e =
                    recordOperation(s, reservation.unit, reservation.networkId, reservation.localId,
                                    facts, m_station, m_operator);
                failed(e))
                return e;
            return Done{};
        }));
}

// Gives back an ID that was reserved but not written. Facts are optional: with them the attempt is
// recorded as an operation, without them just the row changes.
Result<Done> Registry::release(const Reservation &reservation, const std::optional<Facts> &facts)
{
    // Tested before the database is opened. Once anything has gone out, the unit may have taken
    // the ID even if no answer came, and freeing it could lead to two units with the same one.
    if (facts && facts->wroteAnything)
        return Failure{Fault::NotOpen,
                       text::phrase("Registry",
                                    "Local ID %1 of network %2 is not released: something went "
                                    "out to the unit, which may hold the ID now")
                           .arg(reservation.localId)
                           .arg(reservation.networkId)};
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<Done>(
        s, m_location, text::phrase("RegistryTask", "release a local ID"), [&]() -> Attempt<Done> {
            QSqlQuery q(s.db);
            if (const QSqlError e =
                    s.run(q,
                          QStringLiteral("UPDATE units SET status = 'released', claim "
                                         "= NULL, last_seen = ? WHERE id = ? AND "
                                         "status = 'reserved'"),
                          {now(), reservation.unit});
                failed(e))
                return e;
            // Zero rows means that the reservation was already released or has become 'holds';
            // neither may be changed from here.
            if (q.numRowsAffected() != 1)
                return Failure{Fault::NotOpen,
                               text::phrase("Registry",
                                            "The reservation of local ID %1 in network %2 is no "
                                            "longer open")
                                   .arg(reservation.localId)
                                   .arg(reservation.networkId)};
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

// Releases a reservation that its own run left open, found by network and local ID because the
// caller has no Reservation. Operations that suggest a unit holds the ID are tested first, then
// the age. Force sets the age aside, but the operations only as far as the caller names them.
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
        s, m_location, text::phrase("RegistryTask", "release an open reservation"),
        [&]() -> Attempt<Done> {
            OpenReservation open;
            bool found = false;
            if (const QSqlError e = openReservation(s, ids->network, ids->local, open, found);
                failed(e))
                return e;
            if (!found)
                return Failure{Fault::NotOpen,
                               text::phrase("Registry",
                                            "No reservation of local ID %1 in network %2 is "
                                            "open")
                                   .arg(ids->local)
                                   .arg(ids->network)};
            // Without force each operation found stands in the way. With force, those whose IDs
            // the caller passed count as answered: if 4 and 9 were found and the caller names 4,
            // the release is refused over 9. An operation recorded after the caller last looked
            // therefore still blocks.
            QStringList unanswered;
            for (const Evidence &seen : open.evidence) {
                if (!force || !evidence.contains(seen.id))
                    unanswered << QString::number(seen.id);
            }
            if (!unanswered.isEmpty())
                return Failure{Fault::MayBeHeld,
                               text::phrase("Registry",
                                            "Local ID %1 of network %2 is not released: "
                                            "operation %3 since it was reserved says a unit "
                                            "may hold it")
                                   .arg(ids->local)
                                   .arg(ids->network)
                                   .arg(unanswered.join(QStringLiteral(", ")))};
            // If the longest write came to 40 s, an age of 12 would be refused and an age of 40
            // let through. A negative age skips the test, as it cannot show that a write is still
            // going.
            if (!force && open.ageSeconds >= 0 && open.ageSeconds < longestWriteSeconds())
                return Failure{Fault::MayBeHeld,
                               text::phrase("Registry",
                                            "Local ID %1 of network %2 is not released: it was "
                                            "reserved %3 s ago at %4, and a write may take up "
                                            "to %5 s; it may still be going")
                                   .arg(ids->local)
                                   .arg(ids->network)
                                   .arg(open.ageSeconds)
                                   .arg(open.unit.station)
                                   .arg(longestWriteSeconds())};
            const QString time = now();
            QSqlQuery q(s.db);
            // The note keeps who released the row, where and when. Its three values go into a
            // single arg call, which replaces them in one pass, so a percent sign with a digit in
            // an operator or station name is not taken for a placeholder.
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
                               text::phrase("Registry",
                                            "No reservation of local ID %1 in network %2 is "
                                            "open")
                                   .arg(ids->local)
                                   .arg(ids->network)};
            return Done{};
        }));
}

// Tells beforehand whether a fixed ID is open to the unit with this label. It matches local_id on
// every row not released, where reserve tests the claim column, and it reserves nothing, so
// reserve must still make its own check.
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
        return forget(
            failureOf(m_location, e, text::phrase("RegistryTask", "check a fixed local ID")));
    while (q.next()) {
        const Unit unit = unitOf(q);
        // A row with the same label is taken for this very unit. The test for an empty label
        // matters: without it, an unlabelled unit would match any unlabelled row and be told that
        // the ID is its own.
        if (!label.isEmpty() && unit.label == label)
            continue;
        return Failure{Fault::Held, heldBy(ids->local, ids->network, unit)};
    }
    return Done{};
}

// Turns the IDs that earlier counters gave out into 'holds' rows, so that reserve does not give
// them again. Settings and profiles are read first, and the inserts for all counters then share
// one transact call.
Result<ImportSummary> Registry::importCounters(QSettings &store)
{
    struct Counter
    {
        QString path;
        QString networkId;
        // Wider than an ID because the exclusive end can be 0x10000, one past FFFF.
        quint32 start = 0;
        quint32 end = 0; // exclusive
        int step = 1;
    };
    ImportSummary summary;
    QList<Counter> counters;
    for (const earliercounters::Counter &earlier : earliercounters::read(store)) {
        const QString &path = earlier.profilePath;
        const auto start = hexid::value(earlier.start);
        const QString &next = earlier.next;
        const ProfileResult loaded = profile::load(path);
        // The order matters: the profile is looked into only after loading succeeded, and its
        // network ID only after it is known to be there. A counter that fails any of these is
        // reported by its path and does not stop the others.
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
        // Start 0010, next 0016 and step 2 give 0010, 0012 and 0014. An empty next sets the end to
        // 0x10000, so that FFFF itself can be included. An unreadable next sets the end to the
        // start, and no ID is imported.
        counter.end = next.isEmpty() ? 0x10000 : nextValue ? *nextValue : *start;
        // The step comes from the profile as it is now; a profile with another kind of rule keeps
        // a step of 1. The lower bound of 1 keeps the insert loop moving when the profile says 0
        // or less.
        if (loaded.profile->localId.kind == LocalIdRule::Kind::Counter)
            counter.step = qMax(1, loaded.profile->localId.step);
        counters.append(counter);
    }
    // With nothing to import the database is not opened, and the skipped paths are still returned.
    if (counters.isEmpty())
        return summary;

    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<ImportSummary>(
        s, m_location, text::phrase("RegistryTask", "import the local-ID counters"),
        [&]() -> Attempt<ImportSummary> {
            // The counts go into a copy that starts with the skipped paths, so the summary outside
            // is not changed by the transaction body.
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
                    // A row that would break a uniqueness rule of the table is passed over without
                    // an error, which leaves a unit already registered there untouched. The
                    // inserted rows carry no label, as a counter knows which IDs it gave but not
                    // to which unit.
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
                    // Counts the rows really inserted, so IDs already present are left out. The
                    // counter total below goes up for each counter worked through, even one that
                    // added nothing.
                    done.ids += q.numRowsAffected() > 0 ? 1 : 0;
                }
                ++done.counters;
            }
            return done;
        }));
}
