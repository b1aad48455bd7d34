#include "site/registrysql.h"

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
// The site plan: per network the rows as designed and the profile that gives the shared
// settings; a failed unit's replacement, and the unit it retired (released, with the time it
// was retired: kept in the history, no longer holding its ID).
const QStringList migrationThree = {
    QStringLiteral("CREATE TABLE plans ("
                   " network INTEGER PRIMARY KEY REFERENCES networks (id),"
                   " profile TEXT NOT NULL,"
                   " imported_at TEXT NOT NULL,"
                   " station TEXT NOT NULL DEFAULT '',"
                   " operator_name TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE plan_rows ("
                   " id %ID%,"
                   " network INTEGER NOT NULL REFERENCES networks (id),"
                   " row_number INTEGER NOT NULL,"
                   " label TEXT NOT NULL,"
                   " position TEXT NOT NULL DEFAULT '',"
                   " local_id TEXT NOT NULL,"
                   " destination_id TEXT NOT NULL DEFAULT '',"
                   " cast_mode TEXT NOT NULL DEFAULT '',"
                   " multicast_ids TEXT NOT NULL DEFAULT '',"
                   " outside INTEGER NOT NULL DEFAULT 0,"
                   " CONSTRAINT one_row_per_label UNIQUE (network, label))"),
    QStringLiteral("CREATE TABLE replacements ("
                   " id %ID%,"
                   " network INTEGER NOT NULL REFERENCES networks (id),"
                   " local_id TEXT NOT NULL,"
                   " old_label TEXT NOT NULL,"
                   " new_label TEXT NOT NULL,"
                   " old_unit INTEGER REFERENCES units (id),"
                   " replaced_at TEXT NOT NULL,"
                   " station TEXT NOT NULL DEFAULT '',"
                   " operator_name TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("ALTER TABLE units ADD COLUMN retired_at TEXT"),
};
const QList<QStringList> migrations = {migrationOne, migrationTwo, migrationThree};
static_assert(schemaVersion == 3, "one migration per schema version");

const QString sqliteId = QStringLiteral("INTEGER PRIMARY KEY");
const QString postgresId = QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");

// Any constant, the same on every station: the lock that lets one station migrate at a time.
constexpr int migrationLock = 7402913;

} // namespace

namespace registry::sql {

Attempt<int> migrate(const Sql &s, const RegistryLocation &location)
{
    if (s.postgres) {
        if (const QSqlError e =
                s.run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {migrationLock});
            failed(e))
            return e;
    }
    // Stations may use a registry without the right to make tables in it, once it is
    // made: the table is made only where it is missing.
    bool made = false;
    {
        const Watched watched(s.db);
        made = s.db.tables().contains(QStringLiteral("schema_version"));
    }
    if (!made) {
        if (const QSqlError e = s.run(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                                                     " version INTEGER PRIMARY KEY,"
                                                     " applied TEXT NOT NULL)"));
            failed(e))
            return e;
    }
    int found = 0;
    {
        QSqlQuery q(s.db);
        if (const QSqlError e = s.run(q, QStringLiteral("SELECT MAX(version) FROM "
                                                        "schema_version"));
            failed(e))
            return e;
        if (q.next())
            found = q.value(0).toInt();
    }
    if (found > schemaVersion)
        return Failure{Fault::NewerSchema,
                       text::phrase("Registry",
                                    "Cannot open the registry %1: a newer version of this "
                                    "tool made it (schema %2; this one knows %3)")
                           .arg(location.described())
                           .arg(found)
                           .arg(schemaVersion)};
    for (int version = found + 1; version <= schemaVersion; ++version) {
        for (QString statement : migrations.at(version - 1)) {
            statement.replace(QStringLiteral("%ID%"), s.postgres ? postgresId : sqliteId);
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
        Failure failure = failureOf(location, e, text::phrase("RegistryTask", "write"));
        if (failure.fault == Fault::CannotOpen || failure.fault == Fault::Failed)
            failure.fault = Fault::ReadOnly;
        return failure;
    }
    return schemaVersion;
}

Result<int> readableSchema(const Sql &s, const RegistryLocation &location)
{
    QSqlQuery q(s.db);
    if (const QSqlError e = s.run(q, QStringLiteral("SELECT MAX(version) FROM schema_version"));
        failed(e)) {
        Failure failure = failureOf(location, e, opening);
        if (failure.fault == Fault::Failed)
            failure = {Fault::CannotOpen,
                       text::phrase("Registry", "Cannot open the registry %1: it holds "
                                                "no registry (%2)")
                           .arg(location.described())
                           .arg(e.text())};
        return failure;
    }
    const int found = q.next() ? q.value(0).toInt() : 0;
    if (found > schemaVersion)
        return Failure{Fault::NewerSchema,
                       text::phrase("Registry",
                                    "Cannot open the registry %1: a newer version of this tool "
                                    "made it (schema %2; this one knows %3)")
                           .arg(location.described())
                           .arg(found)
                           .arg(schemaVersion)};
    if (found < 1)
        return Failure{
            Fault::CannotOpen,
            text::phrase("Registry", "Cannot open the registry %1: it holds no registry yet")
                .arg(location.described())};
    return found;
}

} // namespace registry::sql
