/*
 * Keeps one plan per network in the registry, swaps a unit's label in that plan for a new one, and
 * copies one registry's tables into another. The public methods check their input first, then open
 * the connection, then run SQL through an Sql that knows whether the engine is PostgreSQL. Writes
 * run in a lambda given to transact, and the first failed statement or broken rule returned from
 * it ends the work. Readers give an empty answer, not a failure, where no plan is held. The text
 * forms written by storePlan are the ones storedPlan takes apart, so the two must change together.
 */
#include "site/registrysql.h"

#include <QHash>
#include <QSqlRecord>

using namespace registry;
using namespace registry::sql;

namespace {

// An absent mode becomes a null string. castOf turns that, and the empty text a NULL reads back
// as, into no mode again, so a row without a mode survives storing and reading.
QString castText(const std::optional<commands::CastMode> &mode)
{
    return mode ? plan::castModeWord(*mode) : QString();
}

// Compares with the words castText writes, so both directions share one spelling. A word that
// matches neither mode is read as no mode, without an error; a mode added to the enum needs its
// case here or it is lost on reading.
std::optional<commands::CastMode> castOf(const QString &word)
{
    if (word == plan::castModeWord(commands::CastMode::Unicast))
        return commands::CastMode::Unicast;
    if (word == plan::castModeWord(commands::CastMode::Multicast))
        return commands::CastMode::Multicast;
    return std::nullopt;
}

// A registry opened only to read may be of an earlier schema, made before plans were: it
// holds none.
bool holdsPlans(const Sql &s)
{
    // Callers ask this before they name the plan tables in a query, since a SELECT from a table
    // that is not there would be an error where the right answer is an empty one.
    const Watched watched(s.db);
    return s.db.tables().contains(QStringLiteral("plans"));
}

// Looks the network up by its ID text and adds nothing. An unknown network is an answer here, not
// an error: found is false and row is 0, and the returned error speaks only of the query itself.
QSqlError planNetwork(const Sql &s, const QString &networkId, qint64 &row, bool &found)
{
    QSqlQuery q(s.db);
    if (const QSqlError e =
            s.run(q, QStringLiteral("SELECT id FROM networks WHERE network_id = ?"), {networkId});
        failed(e))
        return e;
    found = q.next();
    row = found ? q.value(0).toLongLong() : 0;
    return {};
}

// Reads by position, so the query must select replacementColumns in the order given there, which
// is also the member order of plan::Replacement. A column added in one place has to be added in
// the others.
plan::Replacement replacementOf(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
            q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
}

// Ends with the FROM clause: callers put SELECT in front and their own WHERE behind. The order of
// the columns is what replacementOf counts on.
const QString replacementColumns = QStringLiteral(
    "old_label, new_label, local_id, replaced_at, station, operator_name FROM replacements");

// A table's rows as read, NULL kept as an invalid value (bound as NULL again).
struct Table
{
    // In the order of the values in each row. The copy addresses columns by their position here,
    // so a reordered list changes which column is taken for a reference.
    QStringList columns;
    QList<QVariantList> rows;
};

// Builds the statement from the names as they are, unquoted, so table and columns must be fixed
// names from the code. ORDER BY 1 sorts by the first column listed: the row's ID where there is
// one, else the operation or the network. Rows are thus copied in ascending ID order and keep
// their relative order in the target.
QSqlError readTable(const Sql &s, const QString &table, const QStringList &columns, Table &out)
{
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(q, QStringLiteral("SELECT %1 FROM %2 ORDER BY 1")
                                         .arg(columns.join(QStringLiteral(", ")), table));
        failed(e))
        return e;
    out.columns = columns;
    while (q.next()) {
        QVariantList row;
        // A NULL from the driver can be a typed null, which still counts as valid in a QVariant.
        // The copy tests isValid() to tell a missing claim or reference, so NULL is replaced by a
        // plain invalid value; otherwise it would be converted to row 0 and mapped.
        for (int i = 0; i < columns.size(); ++i)
            row.append(q.isNull(i) ? QVariant() : q.value(i));
        out.rows.append(row);
    }
    return {};
}

} // namespace

// Replaces the network's plan as a whole: old rows and old plan are deleted, then the new ones
// inserted, in one transact call. Storing a plan of 30 rows over one of 40 leaves 30, and an empty
// list leaves a plan with a profile and no rows. The record of earlier replacements is not
// touched.
Result<Done> Registry::storePlan(const Profile &profile, const QList<plan::Row> &rows)
{
    // The profile names the network. One without an ID is passed on as an empty string, and a
    // failure from networkIdOf is returned before the database is opened.
    const Result<QString> network = networkIdOf(profile.networkId.value_or(QString()));
    if (!network.ok())
        return network.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    // The whole profile is kept as JSON text in one column; storedPlan parses it back.
    const QString profileText = QString::fromUtf8(profile::toJson(profile));
    return kept(transact<Done>(
        s, m_location, text::phrase("RegistryTask", "store the plan"), [&]() -> Attempt<Done> {
            // The deletes and inserts below all key on this row number, not on the ID text, so it
            // has to be had first.
            qint64 net = 0;
            if (const QSqlError e = networkRow(s, *network, profile.name, net); failed(e))
                return e;
            // The rows go before the plan they belong to. Both deletes match nothing when the
            // network had no plan, which is no error.
            for (const QString &table : {QStringLiteral("plan_rows"), QStringLiteral("plans")}) {
                if (const QSqlError e =
                        s.run(QStringLiteral("DELETE FROM %1 WHERE network = ?").arg(table), {net});
                    failed(e))
                    return e;
            }
            if (const QSqlError e = s.run(QStringLiteral("INSERT INTO plans (network, profile,"
                                                         " imported_at, station, operator_name)"
                                                         " VALUES (?, ?, ?, ?, ?)"),
                                          {net, profileText, now(), m_station, m_operator});
                failed(e))
                return e;
            // The multicast IDs share one column, joined by single spaces, so an ID must not hold
            // a space itself: "A1" and "B2" are stored as "A1 B2". The outside flag is stored as 1
            // or 0, and row_number keeps the row's own number, by which storedPlan sorts.
            for (const plan::Row &row : rows) {
                if (const QSqlError e =
                        s.run(QStringLiteral("INSERT INTO plan_rows (network, row_number,"
                                             " label, position, local_id, destination_id,"
                                             " cast_mode, multicast_ids, outside)"
                                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              {net, row.row, row.label, row.position, row.localId,
                               row.destinationId, castText(row.castMode),
                               row.multicastIds.join(QLatin1Char(' ')), row.outside ? 1 : 0});
                    failed(e))
                    return e;
            }
            return Done{};
        }));
}

// Reads the plan and its profile first, then its rows. The result has three outcomes: a failure,
// an empty optional when the network has no plan, and a plan, whose list of rows may be empty.
Result<std::optional<StoredPlan>> Registry::storedPlan(const QString &networkId)
{
    const Result<QString> network = networkIdOf(networkId);
    if (!network.ok())
        return network.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    // Both queries report their errors through this, under the same task.
    const auto refused = [&](const QSqlError &e) {
        return forget(failureOf(m_location, e, text::phrase("RegistryTask", "read the plan")));
    };
    // Has to come before the queries below, which name the plan tables.
    if (!holdsPlans(s))
        return std::optional<StoredPlan>();
    StoredPlan stored;
    {
        // The block ends this query before the next one runs on the same connection.
        QSqlQuery q(s.db);
        if (const QSqlError e =
                s.run(q,
                      QStringLiteral("SELECT p.profile, p.imported_at, p.station, p.operator_name"
                                     " FROM plans p JOIN networks n ON n.id = p.network"
                                     " WHERE n.network_id = ?"),
                      {*network});
            failed(e))
            return refused(e);
        // No row means either an unknown network or one without a plan; the join does not tell
        // them apart, and the caller gets the same empty answer for both.
        if (!q.next())
            return std::optional<StoredPlan>();
        // A profile that does not parse makes the whole call fail, so a caller never gets rows
        // without the profile they were planned with. No query failed here, so the failure is
        // built directly and carries the parser's own message.
        const ProfileResult profile = profile::parse(q.value(0).toString().toUtf8());
        if (!profile.ok())
            return Failure{Fault::Failed,
                           text::phrase("Registry",
                                        "The plan of network %1 in the registry %2 holds a "
                                        "profile this version cannot read: %3")
                               .arg(*network)
                               .arg(m_location.described())
                               .arg(profile.error)};
        stored.profile = *profile.profile;
        stored.importedAt = q.value(1).toString();
        stored.station = q.value(2).toString();
        stored.operatorName = q.value(3).toString();
    }
    QSqlQuery q(s.db);
    // The row's ID settles the order between rows with equal row numbers, so that repeated reads
    // list them alike.
    if (const QSqlError e =
            s.run(q,
                  QStringLiteral("SELECT r.row_number, r.label, r.position, r.local_id,"
                                 " r.destination_id, r.cast_mode, r.multicast_ids, r.outside"
                                 " FROM plan_rows r JOIN networks n ON n.id = r.network"
                                 " WHERE n.network_id = ? ORDER BY r.row_number, r.id"),
                  {*network});
        failed(e))
        return refused(e);
    while (q.next()) {
        plan::Row row;
        row.row = q.value(0).toInt();
        row.label = q.value(1).toString();
        row.position = q.value(2).toString();
        row.localId = q.value(3).toString();
        row.destinationId = q.value(4).toString();
        // A NULL reads as an empty string, which castOf takes for no mode.
        row.castMode = castOf(q.value(5).toString());
        // Without SkipEmptyParts, the empty text of a row that has no multicast IDs would split
        // into a list holding one empty ID instead of an empty list.
        row.multicastIds = q.value(6).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        row.outside = q.value(7).toInt() != 0;
        stored.rows.append(row);
    }
    return std::optional<StoredPlan>(stored);
}

// Lists the network's replacements in the order of their row IDs. An unknown network gives an
// empty list: the inner SELECT then yields NULL, and a comparison with NULL matches no row.
Result<QList<plan::Replacement>> Registry::replacements(const QString &networkId)
{
    const Result<QString> network = networkIdOf(networkId);
    if (!network.ok())
        return network.failure();
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    // The plans table also stands for the replacements table here: without the one, the other is
    // not asked for.
    if (!holdsPlans(s))
        return QList<plan::Replacement>();
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(q,
                                  QStringLiteral("SELECT ") + replacementColumns +
                                      QStringLiteral(" WHERE network = (SELECT id FROM networks"
                                                     " WHERE network_id = ?) ORDER BY id"),
                                  {*network});
        failed(e))
        return forget(
            failureOf(m_location, e, text::phrase("RegistryTask", "list the replacements")));
    QList<plan::Replacement> list;
    while (q.next())
        list.append(replacementOf(q));
    return list;
}

// Gives the old unit's place in the plan, with its local ID, to a new label. The plan row is
// relabelled, the units that held the place are released, and the change is recorded. No unit is
// made for the new label here. The call can be repeated: once "A7" has become "B2", asking for the
// same again finds no row "A7", finds the record, and returns it without writing another.
Result<plan::Replacement> Registry::replace(const QString &networkId, const QString &oldLabel,
                                            const QString &newLabel)
{
    const Result<QString> network = networkIdOf(networkId);
    if (!network.ok())
        return network.failure();
    // The trimmed labels are used from here on, for comparing, storing and messages, so " A7 " and
    // "A7" are one label. Case still counts: "a7" and "A7" differ and pass the check below.
    const QString oldOne = oldLabel.trimmed();
    const QString newOne = newLabel.trimmed();
    if (oldOne.isEmpty() || newOne.isEmpty() || oldOne == newOne)
        return Failure{Fault::BadInput,
                       text::phrase("Registry",
                                    "A replacement needs the old unit's label and another, "
                                    "new one")};
    const Result<QSqlDatabase> db = database();
    if (!db.ok())
        return db.failure();
    const Sql s{*db, m_location.engine == RegistryLocation::Engine::Postgres};
    return kept(transact<plan::Replacement>(
        s, m_location, text::phrase("RegistryTask", "replace a unit"),
        [&]() -> Attempt<plan::Replacement> {
            // For an unknown network this stays 0 and known stays false; the lookups below then
            // run with network 0 and the call ends in the message that the label is no row of the
            // plan.
            qint64 net = 0;
            bool known = false;
            if (const QSqlError e = planNetwork(s, *network, net, known); failed(e))
                return e;
            // This comes before the plan and the units are read, so that what the checks find
            // still holds when the updates run. With SQLite the step is skipped.
            if (s.postgres && known) {
                // One station at a time changes the network's units, as allocation does.
                if (const QSqlError e = networkRow(s, *network, {}, net); failed(e))
                    return e;
            }
            // 0 means that no plan row has the old label. The local ID is taken from the plan row,
            // not from a unit, so a place can be given a new label before any unit was registered
            // for it.
            qint64 planRow = 0;
            QString localId;
            {
                QSqlQuery q(s.db);
                if (const QSqlError e = s.run(q,
                                              QStringLiteral("SELECT id, local_id FROM plan_rows"
                                                             " WHERE network = ? AND label = ?"),
                                              {net, oldOne});
                    failed(e))
                    return e;
                if (q.next()) {
                    planRow = q.value(0).toLongLong();
                    localId = q.value(1).toString();
                }
            }
            if (planRow == 0) {
                // Made before: the same answer again.
                QSqlQuery q(s.db);
                // Both labels must match the record. If "A7" was replaced by "B2", asking for "A7"
                // to "C3" is refused, since "A7" is no longer in the plan. If "A7" has since come
                // back into the plan, its row was found above and a new replacement is made.
                if (const QSqlError e =
                        s.run(q,
                              QStringLiteral("SELECT ") + replacementColumns +
                                  QStringLiteral(" WHERE network = ? AND"
                                                 " old_label = ? AND new_label = ?"),
                              {net, oldOne, newOne});
                    failed(e))
                    return e;
                if (q.next())
                    return replacementOf(q);
                return Failure{
                    Fault::BadInput,
                    text::phrase("Registry", "The label %1 is no row of the plan of network %2")
                        .arg(oldOne)
                        .arg(*network)};
            }
            {
                // The labels differ, so any row found here is a different one from the row to be
                // relabelled. Without this check two rows of the plan would carry one label, and a
                // later replacement could not tell which was meant.
                QSqlQuery q(s.db);
                if (const QSqlError e = s.run(q,
                                              QStringLiteral("SELECT row_number FROM plan_rows"
                                                             " WHERE network = ? AND label = ?"),
                                              {net, newOne});
                    failed(e))
                    return e;
                if (q.next())
                    return Failure{Fault::LabelHeld,
                                   text::phrase("Registry",
                                                "The label %1 is another row's of the plan of "
                                                "network %2 (row %3)")
                                       .arg(newOne)
                                       .arg(*network)
                                       .arg(q.value(0).toInt())};
            }
            // The units to retire: the old label's, and an unlabelled holder of the row's ID.
            // A unit with the new label elsewhere, or a third unit on the ID, is another unit.
            QList<qint64> retired;
            {
                // Fetches the units in use that matter: those with either label, wherever they
                // are, and whoever claims the row's local ID. Released units are left out, so a
                // label or an ID that was given up does not stand in the way.
                QSqlQuery q(s.db);
                if (const QSqlError e = s.run(
                        q,
                        QStringLiteral("SELECT ") + unitColumns +
                            QStringLiteral(" WHERE u.network = ? AND u.status IN ('reserved',"
                                           " 'holds') AND (u.label IN (?, ?) OR u.claim = ?)"),
                        {net, oldOne, newOne, localId});
                    failed(e))
                    return e;
                while (q.next()) {
                    const Unit unit = unitOf(q);
                    // With old label "A7", new label "B2" and local ID 12: a unit "A7" is retired
                    // whatever its ID, and so is an unlabelled unit on 12. "B2" on 15 stops the
                    // call as a held label, and "C1" on 12 stops it as a held ID. "B2" on 12 fits
                    // no branch and is left as it is, because the new unit is in its place
                    // already.
                    if (unit.label == oldOne || (unit.label.isEmpty() && unit.localId == localId)) {
                        retired.append(unit.row);
                    } else if (unit.label == newOne && unit.localId != localId) {
                        return Failure{Fault::LabelHeld,
                                       text::phrase("Registry",
                                                    "The label %1 is another unit's: network "
                                                    "%2, local ID %3")
                                           .arg(newOne)
                                           .arg(*network)
                                           .arg(unitText(unit))};
                    } else if (unit.label != newOne) {
                        return Failure{Fault::Held,
                                       text::phrase("Registry",
                                                    "Local ID %1 of network %2 is another "
                                                    "unit's: %3")
                                           .arg(localId)
                                           .arg(*network)
                                           .arg(unitText(unit))};
                    }
                }
            }
            // Taken once, so the retired units, the record and the returned value all carry the
            // same time. The checks are all done by now; the plan and the units are changed only
            // from here on.
            const QString time = now();
            if (const QSqlError e =
                    s.run(QStringLiteral("UPDATE plan_rows SET label = ? WHERE id = ?"),
                          {newOne, planRow});
                failed(e))
                return e;
            for (const qint64 unit : retired) {
                // Clearing the claim together with the status is what frees the local ID for the
                // new unit. The unit's row stays, with its label and local ID, so records that
                // refer to it still find it.
                if (const QSqlError e =
                        s.run(QStringLiteral("UPDATE units SET status = 'released', claim = NULL,"
                                             " retired_at = ? WHERE id = ?"),
                              {time, unit});
                    failed(e))
                    return e;
            }
            // old_unit names the first retired unit, or is NULL when the place had none. Any
            // further units retired in this call share the record's time in retired_at.
            if (const QSqlError e = s.run(
                    QStringLiteral("INSERT INTO replacements (network, local_id, old_label,"
                                   " new_label, old_unit, replaced_at, station, operator_name)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {net, localId, oldOne, newOne,
                     retired.isEmpty() ? QVariant() : QVariant(retired.first()), time, m_station,
                     m_operator});
                failed(e))
                return e;
            // Built from the values just stored, field for field as replacementOf would read them,
            // so the first answer and a repeated one agree.
            return plan::Replacement{oldOne, newOne, localId, time, m_station, m_operator};
        }));
}

// Reads every table into memory first and opens the target only then. Inside the target's transact
// call it finds or makes the networks, looks for conflicts, and inserts parents before the rows
// that refer to them. Row numbers differ between registries, so each reference is translated
// through a map from source row to target row. This registry is only read.
Result<CopySummary> Registry::copyTo(Registry &target)
{
    const Result<QSqlDatabase> from = database();
    if (!from.ok())
        return from.failure();
    const Sql source{*from, m_location.engine == RegistryLocation::Engine::Postgres};
    // Every column but the row's own ID; the references are mapped to the rows target gives.
    const QStringList unitCols{QStringLiteral("id"),
                               QStringLiteral("network"),
                               QStringLiteral("local_id"),
                               QStringLiteral("status"),
                               QStringLiteral("claim"),
                               QStringLiteral("label"),
                               QStringLiteral("note"),
                               QStringLiteral("first_seen"),
                               QStringLiteral("last_seen"),
                               QStringLiteral("station"),
                               QStringLiteral("operator_name"),
                               QStringLiteral("port"),
                               QStringLiteral("profile_name"),
                               QStringLiteral("seen"),
                               QStringLiteral("reserved_at"),
                               QStringLiteral("retired_at")};
    // Only unit, at position 1, refers to another table's row and is mapped. The network_id here
    // is the network's ID text, not a row number, and is copied unchanged.
    const QStringList operationCols{QStringLiteral("id"),
                                    QStringLiteral("unit"),
                                    QStringLiteral("network_id"),
                                    QStringLiteral("local_id"),
                                    QStringLiteral("happened_at"),
                                    QStringLiteral("station"),
                                    QStringLiteral("operator_name"),
                                    QStringLiteral("operation"),
                                    QStringLiteral("port"),
                                    QStringLiteral("adapter_serial"),
                                    QStringLiteral("profile_name"),
                                    QStringLiteral("profile_file"),
                                    QStringLiteral("profile_sha256"),
                                    QStringLiteral("verdict"),
                                    QStringLiteral("not_taken"),
                                    QStringLiteral("message"),
                                    QStringLiteral("as_left_read_back"),
                                    QStringLiteral("recorded_at")};
    // These rows have no ID of their own: the first column is already the reference to the
    // operation, so it must be copied, not dropped.
    const QStringList settingCols{QStringLiteral("operation"), QStringLiteral("ordinal"),
                                  QStringLiteral("setting"),   QStringLiteral("as_found"),
                                  QStringLiteral("as_left"),   QStringLiteral("sent_not_read")};
    // Here too the first column is a reference, the network, and not an ID of the row.
    const QStringList planCols{QStringLiteral("network"), QStringLiteral("profile"),
                               QStringLiteral("imported_at"), QStringLiteral("station"),
                               QStringLiteral("operator_name")};
    const QStringList rowCols{QStringLiteral("id"),
                              QStringLiteral("network"),
                              QStringLiteral("row_number"),
                              QStringLiteral("label"),
                              QStringLiteral("position"),
                              QStringLiteral("local_id"),
                              QStringLiteral("destination_id"),
                              QStringLiteral("cast_mode"),
                              QStringLiteral("multicast_ids"),
                              QStringLiteral("outside")};
    // Two references: network at position 1 and old_unit at position 5, the second of which may be
    // NULL. The insert at the end names these positions.
    const QStringList replacementCols{QStringLiteral("id"),           QStringLiteral("network"),
                                      QStringLiteral("local_id"),     QStringLiteral("old_label"),
                                      QStringLiteral("new_label"),    QStringLiteral("old_unit"),
                                      QStringLiteral("replaced_at"),  QStringLiteral("station"),
                                      QStringLiteral("operator_name")};
    Table networks, units, operations, settings, plans, planRows, replaced;
    // Ties each table to its columns and to the variable that takes its rows. A table that cannot
    // be read ends the copy before the target is opened.
    for (const auto &[table, columns, out] :
         {std::tuple<QString, QStringList, Table *>{
              QStringLiteral("networks"),
              {QStringLiteral("id"), QStringLiteral("network_id"), QStringLiteral("name")},
              &networks},
          {QStringLiteral("units"), unitCols, &units},
          {QStringLiteral("operations"), operationCols, &operations},
          {QStringLiteral("operation_settings"), settingCols, &settings},
          {QStringLiteral("plans"), planCols, &plans},
          {QStringLiteral("plan_rows"), rowCols, &planRows},
          {QStringLiteral("replacements"), replacementCols, &replaced}}) {
        if (const QSqlError e = readTable(source, table, columns, *out); failed(e))
            return forget(
                failureOf(m_location, e, text::phrase("RegistryTask", "read for the copy")));
    }

    const Result<QSqlDatabase> to = target.database();
    if (!to.ok())
        return to.failure();
    const Sql s{*to, target.m_location.engine == RegistryLocation::Engine::Postgres};
    // The result goes through the target's kept, not this registry's, because the connection in
    // use from here on is the target's.
    return target.kept(transact<CopySummary>(
        s, target.m_location, text::phrase("RegistryTask", "copy into"),
        [&]() -> Attempt<CopySummary> {
            CopySummary summary;
            // From the source's row of a network to the target's. If network "N1" is row 3 in the
            // source and row 8 in the target, this holds 3 to 8, and every reference to 3 is
            // written as 8. networkIds keeps the ID text for messages.
            QHash<qint64, qint64> networkRows;
            QHash<qint64, QString> networkIds;
            for (const QVariantList &row : networks.rows) {
                qint64 made = 0;
                if (const QSqlError e =
                        networkRow(s, row.at(1).toString(), row.at(2).toString(), made);
                    failed(e))
                    return e;
                networkRows.insert(row.at(0).toLongLong(), made);
                networkIds.insert(row.at(0).toLongLong(), row.at(1).toString());
                // Counts the source's networks, including those the target had before.
                ++summary.networks;
            }
            // A pair target gives to a unit already, or a plan it holds already: no copy.
            for (const QVariantList &row : units.rows) {
                // A unit without a claim, such as a released one, holds no local ID and cannot
                // collide. It is still copied below, with its history.
                if (!row.at(4).isValid())
                    continue;
                QSqlQuery q(s.db);
                // The claim is compared, not the local ID column, so a released unit of the target
                // with the same ID is no obstacle. The message's promise that nothing was copied
                // relies on transact undoing the network rows made above when a Failure is
                // returned.
                if (const QSqlError e =
                        s.run(q,
                              QStringLiteral("SELECT ") + unitColumns +
                                  QStringLiteral(" WHERE u.network = ? AND u.claim = ?"),
                              {networkRows.value(row.at(1).toLongLong()), row.at(4)});
                    failed(e))
                    return e;
                if (q.next())
                    return Failure{Fault::Held,
                                   text::phrase("Registry",
                                                "Nothing was copied: local ID %1 of network "
                                                "%2 is a unit's in the registry %3 already: %4")
                                       .arg(row.at(4).toString())
                                       .arg(networkIds.value(row.at(1).toLongLong()))
                                       .arg(target.m_location.described())
                                       .arg(unitText(unitOf(q)))};
            }
            // A network has one plan, as storePlan keeps it, so two plans are not merged. This
            // check too is finished for all networks before the first unit is inserted.
            for (const QVariantList &row : plans.rows) {
                QSqlQuery q(s.db);
                if (const QSqlError e =
                        s.run(q, QStringLiteral("SELECT 1 FROM plans WHERE network = ?"),
                              {networkRows.value(row.at(0).toLongLong())});
                    failed(e))
                    return e;
                if (q.next())
                    return Failure{Fault::Held,
                                   text::phrase("Registry",
                                                "Nothing was copied: the registry %1 holds a "
                                                "plan of network %2 already")
                                       .arg(target.m_location.described())
                                       .arg(networkIds.value(row.at(0).toLongLong()))};
            }
            // Rows in the source's order, each reference mapped to target's row.
            const auto insert = [&](const QString &table, const Table &from,
                                    const QHash<int, const QHash<qint64, qint64> *> &mapped,
                                    bool ownId, QHash<qint64, qint64> *made) -> QSqlError {
                // With ownId the first column is dropped and the target numbers the row itself;
                // the source's number could be taken there.
                const QStringList columns = ownId ? QStringList(from.columns.mid(1)) : from.columns;
                QStringList marks;
                for (int i = 0; i < columns.size(); ++i)
                    marks << QStringLiteral("?");
                // The new ID is asked for only when the caller passes a map to fill, that is, for
                // tables that other copied rows refer to.
                const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)%4")
                                        .arg(table, columns.join(QStringLiteral(", ")),
                                             marks.join(QStringLiteral(", ")),
                                             made ? QStringLiteral(" RETURNING id") : QString());
                for (const QVariantList &row : from.rows) {
                    QVariantList values;
                    // i counts along the source's row, its ID at 0 included, even when the ID is
                    // skipped. The positions in mapped are therefore those of the full column
                    // lists: 1 is the network of a unit.
                    for (int i = ownId ? 1 : 0; i < row.size(); ++i) {
                        // A null pointer for a column that is no reference; its value is passed on
                        // as read.
                        const auto map = mapped.value(i);
                        // A NULL reference stays NULL. Looked up in the map instead, it would come
                        // out as row 0.
                        values << (map && row.at(i).isValid()
                                       ? QVariant(map->value(row.at(i).toLongLong()))
                                       : row.at(i));
                    }
                    QSqlQuery q(s.db);
                    if (const QSqlError e = s.run(q, sql, values); failed(e))
                        return e;
                    // The key is the source's ID, which was read but not inserted; the value is
                    // the one the target has just given.
                    if (made && q.next())
                        made->insert(row.at(0).toLongLong(), q.value(0).toLongLong());
                }
                return {};
            };
            // Filled by the inserts of units and operations and read by the later ones, which
            // fixes the order: units, then operations, then their settings, and replacements after
            // units. Read too early, a map would be empty and turn each reference into 0.
            QHash<qint64, qint64> unitRows, operationRows;
            if (const QSqlError e =
                    insert(QStringLiteral("units"), units, {{1, &networkRows}}, true, &unitRows);
                failed(e))
                return e;
            if (const QSqlError e = insert(QStringLiteral("operations"), operations,
                                           {{1, &unitRows}}, true, &operationRows);
                failed(e))
                return e;
            if (const QSqlError e = insert(QStringLiteral("operation_settings"), settings,
                                           {{0, &operationRows}}, false, nullptr);
                failed(e))
                return e;
            if (const QSqlError e =
                    insert(QStringLiteral("plans"), plans, {{0, &networkRows}}, false, nullptr);
                failed(e))
                return e;
            // Nothing copied refers to a plan row's ID, so the new IDs are not collected.
            if (const QSqlError e = insert(QStringLiteral("plan_rows"), planRows,
                                           {{1, &networkRows}}, true, nullptr);
                failed(e))
                return e;
            // Released units were inserted too, so an old_unit that names one finds its new row in
            // unitRows.
            if (const QSqlError e = insert(QStringLiteral("replacements"), replaced,
                                           {{1, &networkRows}, {5, &unitRows}}, true, nullptr);
                failed(e))
                return e;
            // The source's counts are also the inserted ones, since a single failed insert would
            // have ended the copy before this point.
            summary.units = units.rows.size();
            summary.operations = operations.rows.size();
            summary.planRows = planRows.rows.size();
            return summary;
        }));
}
