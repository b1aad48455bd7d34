#pragma once

#include "plan/planfile.h"
#include "site/record.h"
#include "site/registrylocation.h"
#include "text/phrase.h"
#include "write/unitwrite.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QSettings;
class QSqlDatabase;
class QThread;

// The unit registry: per network, the units commissioned and every read and write of them, and
// the local IDs given out, never twice, across processes and stations. An SQLite file on this
// computer, or a PostgreSQL server for a site whose stations share one registry.
//
// An Apply under a counter rule:
//   1. r = registry.reserve(network, start, step, port); a failure stops the Apply before
//      anything goes to the unit (the registry cannot be reached or written, IDs used up);
//   2. outcome = unitwrite::write(...) with r->localId as the counter's ID;
//   3. facts = registry::factsOf(outcome, context); settle(*r, facts): the pair the unit holds
//      as left (read back, else as first read plus the commands that went out) decides. The
//      reserved ID is the unit's when it holds it (seen when read back, else not yet seen);
//      otherwise the reservation is released and the unit recorded at the pair it holds.
// A reservation that a crash leaves open stays open until a read shows the unit that holds it
// or a person releases it (releaseOpen), which evidence and the reservation's age can refuse.
namespace registry {

inline constexpr int schemaVersion = 3; // the newest schema this tool makes and reads

enum class Fault {
    CannotOpen,        // the file cannot be made or opened, or the server refused the login
    ServerDown,        // no server answers at the location
    ReadOnly,          // the file, its folder or the database takes no writes
    DiskFull,          // no room left for the database
    NetworkFileSystem, // an SQLite file on a network file system
    BadLocation,       // the location text: a password in it, an unknown keyword...
    Busy,              // another station kept the registry locked too long
    NewerSchema,       // made by a newer version of this tool
    BadInput,          // an ID that is not an ID, a step out of range
    IdsUsedUp,         // no free ID from the start by the step up to FFFF
    Held,              // the local ID is another unit's
    LabelHeld,         // the label is another unit's (one that holds another ID)
    NotOpen,           // the reservation is no longer open, or something went out
    MayBeHeld,         // a release that evidence or the reservation's age says may free a held ID
    Failed,            // another database error, with the database's words
    Missing,           // no registry file at the location, and none is to be made there
    TimedOut,          // the registry did not answer within the time-out
    Stopped,           // a stop request (Ctrl+C, the window closing) ended the call
};

// Faults that may pass: the same call later, on another connection, may succeed. A call that
// records what a unit holds is kept in the journal for them (registryjournal).
bool mayPass(Fault fault);

struct Failure
{
    Fault fault = Fault::Failed;
    text::Phrase message; // for people: the registry, what failed and why
};

// A value or why there is none.
template <typename T> class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_failure(std::move(failure)) {}

    bool ok() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    const Failure &failure() const { return m_failure; }
    Fault fault() const { return m_failure.fault; }
    const text::Phrase &error() const { return m_failure.message; }

private:
    std::optional<T> m_value;
    Failure m_failure;
};

struct Done
{
};

enum class Status {
    Reserved, // given to a write that has not ended (or ended in a crash): open
    Holds,    // the unit holds the ID: written by this tool, imported, or read from the unit
    Found,    // read from a unit while another unit holds the same ID: a duplicate
    Released, // a reservation whose write sent nothing; kept as history
};

// "reserved", "holds", "found", "released": as stored, for exports and JSON.
QString statusWord(Status status);

struct Unit
{
    QString networkId; // four upper-case hex digits
    QString localId;   // four upper-case hex digits
    Status status = Status::Holds;
    QString label; // e.g. the serial number on the unit's sticker; may be empty
    QString note;
    QString firstSeen; // ISO 8601 with the offset from UTC
    QString lastSeen;
    QString station; // the computer that reserved or last saw it
    QString operatorName;
    QString port;
    QString profileName;
    QString verdict; // of the last write or read recorded for it; empty when none
    qint64 row = 0;  // the registry's row
    // Holds: whether a read showed the unit holding the ID, or only the command went out.
    bool seen = true;
};

// A recorded operation that says a unit may hold a reserved ID: one tied to the reservation's
// unit, or one that read or wrote that (network, local ID) since it was reserved.
struct Evidence
{
    qint64 id = 0; // the registry's row, as `release --evidence` takes it
    QString time;
    QString station;
    QString operation; // record::operationApply, ..., operationRead
    QString verdict;
};

// A reservation no write has settled: given to a write still going, or left by one that died.
struct OpenReservation
{
    Unit unit;
    // Seconds since it was reserved, by the registry's clock (the server's, not a station's);
    // -1 where the registry does not know (made by an earlier version).
    qint64 ageSeconds = -1;
    QList<Evidence> evidence;
    // Released safely: no evidence says a unit may hold the ID, and no write can still be going.
    bool releaseAdvised() const;
};

struct Reservation
{
    qint64 unit = 0; // the registry's row
    QString networkId;
    QString localId;
};

// What one read or write of a unit left: the record's row and what the registry adds.
struct Facts
{
    RecordRow row; // time, operation, operator, computer, port, adapter, profile, values...
    QString profileName;
    QString label;
    bool wroteAnything = false; // something went out to the unit
    // row.after was read back from the unit; otherwise it is the unit as first read with what
    // the commands that went out set (sentNotRead marks those).
    bool asLeftReadBack = false;
    QList<bool> sentNotRead; // per setting, in the order of row.after
    // The (network, local ID) pair the unit holds as left; empty when it holds none (Radio
    // mode, or not read).
    QString networkAfter;
    QString localAfter;
    // That pair was read from the unit (the first read, or the read-back), not only sent.
    bool pairSeen = true;
    // The ID the unit held, read at the start (as networkAfter and localAfter).
    QString networkBefore;
    QString localBefore;
};

inline const QString operationRead = QStringLiteral("read");

// The facts of a write: the record's row of it (unitwrite::recordRow), and, where there was no
// read-back, the settings as they were sent in place of "as left".
Facts factsOf(const unitwrite::Outcome &outcome, const unitwrite::RecordContext &context,
              const QString &profileName = {}, const QString &label = {});

struct Duplicate
{
    QString networkId;
    QString localId;
    QList<Unit> units; // two or more
};

struct Findings
{
    // Two units on one pair: one seen holding an ID another holds, or a write that left its
    // unit on a pair another unit holds (a conflict).
    QList<Duplicate> duplicates;
    QList<Unit> openReservations;
    QList<OpenReservation> open; // the same, with age and evidence, in the same order

    bool clean() const { return duplicates.isEmpty() && openReservations.isEmpty(); }
};

// Where a write's unit is now, as the registry recorded it.
struct Settled
{
    Unit unit;                        // the unit's row (holds, or found in a conflict)
    std::optional<Unit> conflictWith; // another unit that holds the pair this unit holds
};

// The longest a write can take, from its first read to its read-back, at the slowest line
// speed: a reservation younger than this may belong to a write still going.
qint64 longestWriteSeconds();

// A network as the registry knows it: its ID and the name of the profile that first used it.
struct Network
{
    QString networkId;
    QString name;
};

struct OperationSetting
{
    QString setting; // comparison::settingName
    QString asFound;
    QString asLeft;
    bool sentNotRead = false; // as left is a value sent and not read back
};

// One recorded read or write, with its unit as the registry holds it now.
struct Operation
{
    qint64 id = 0;   // the registry's row: the order operations were recorded in
    qint64 unit = 0; // 0: no unit
    QString networkId;
    QString localId;
    QString unitStatus; // "reserved", "holds", "found", "released"; empty: no unit
    QString label;
    QString note;
    QString time; // as stored: ISO 8601 with the offset from UTC
    QString station;
    QString operatorName;
    QString operation; // record::operationApply, record::operationForm, operationRead
    QString port;
    QString adapterSerial;
    QString profileName;
    QString profileFile;
    QString profileSha256;
    QString verdict;
    QString notTaken; // the captions, separated by ';'
    QString message;
    bool asLeftReadBack = false;
    QList<OperationSetting> settings; // in the settings table's order
};

struct ImportSummary
{
    int counters = 0;    // counters imported
    int ids = 0;         // IDs marked as given
    QStringList skipped; // profile files that are gone or name no network
};

// A network's site plan as the registry holds it.
struct StoredPlan
{
    QList<plan::Row> rows; // in the file's order
    Profile profile;       // the shared settings: the profile it was imported with
    QString importedAt;
    QString station;
    QString operatorName;
};

// What a copy of one registry into another took.
struct CopySummary
{
    int networks = 0;
    int units = 0;
    int operations = 0;
    int planRows = 0;
};

// Export: the record's columns, then Network ID, Local ID, Label and As Left Read Back.
QStringList exportHeader();
// A cell that a spreadsheet would run as a formula (=, +, -, @, tab, CR first) begins with '.
QString neutralized(const QString &cell);
// UTF-8 with a byte order mark, CRLF line ends, RFC 4180 quoting, formula cells neutralized,
// bidirectional and control characters made visible (visibletext).
QByteArray csv(const QList<QStringList> &rows);

// The network file system a folder lies on, or nothing; registrylocation::networkFileSystem
// in the product, a stand-in in tests.
using FileSystemCheck = std::function<std::optional<QString>(const QString &folder)>;

// Why a registry cannot be at the location, seen without opening it: text that is no location,
// or an SQLite file that is not there and is not to be made. Nothing when it may be.
std::optional<Failure> refusedLocation(const RegistryLocation &location);

// What bounds every call unless set: 10 s, or LORA_CONFIG_REGISTRY_TIMEOUT_MS from the
// environment (tests shorten it).
std::chrono::milliseconds defaultTimeout();

} // namespace registry

class CallWatch;

// One registry location as one thread uses it. The database connection is opened on first use
// (nothing at start-up), is named after the object and the thread, and is closed and removed
// when the object goes. Use an object from one thread only; threads that work at once (the
// command-line tool's ports) each take their own.
class Registry
{
public:
    explicit Registry(const RegistryLocation &location,
                      registry::FileSystemCheck fileSystem = registrylocation::networkFileSystem);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    // Who is at work, stored with every reservation and operation: the computer's name and
    // the login name unless set.
    void setStation(const QString &station) { m_station = station; }
    void setOperatorName(const QString &name) { m_operator = name; }
    QString station() const { return m_station; }
    QString operatorName() const { return m_operator; }
    const RegistryLocation &location() const { return m_location; }

    // For reports and exports, which only read: the registry is opened as it is, without making
    // or migrating its schema and without the check that it takes writes, so that a registry
    // that takes none (a file on read-only media, a database this user may only read) can still
    // be reported on. Set before the first call.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Bounds each call: connecting, every statement, the wait for another station's lock, and
    // a server that stopped answering. TCP keepalives tell a dead server from a slow one.
    void setTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds timeout() const;
    // Set: a call in flight ends within a fraction of a second (Fault::Stopped).
    void setStop(const std::atomic<bool> *stop);

    // The journal of calls kept while the registry could not take them (registryjournal),
    // delivered at the start of the next call: registryjournal::defaultPath() unless set;
    // empty: none.
    void setJournal(const QString &path) { m_journal = path; }
    const QString &journal() const { return m_journal; }
    // This registry's calls that wait in the journal.
    int pendingCalls() const;

    // Opens the registry, makes or migrates its schema and checks that it takes writes. Every
    // call below does this first; a face calls it to report a registry it cannot use early.
    // Returns the schema version.
    registry::Result<int> open();

    // The first local ID from start, by step, that no unit of the network holds or has
    // reserved (whatever station or profile), reserved for this station in one transaction.
    // Never past FFFF.
    registry::Result<registry::Reservation> reserve(const QString &networkId, const QString &start,
                                                    int step, const QString &port,
                                                    const QString &profileName = {});
    // The write went out, in whole or in part: the ID is the unit's. Records the write.
    registry::Result<registry::Done> commit(const registry::Reservation &reservation,
                                            const registry::Facts &facts);
    // The write sent nothing: the ID is free again. Refused when facts say something went out.
    // Records the write when facts are given.
    registry::Result<registry::Done>
    release(const registry::Reservation &reservation,
            const std::optional<registry::Facts> &facts = std::nullopt);
    // A person releases a reservation left open (a crash during a write). Refused (MayBeHeld)
    // where an operation since the reservation says a unit may hold the ID, unless force is
    // given with every such operation in evidence, and where the reservation is younger than
    // longestWriteSeconds() (its write may still be going), unless force is given.
    registry::Result<registry::Done> releaseOpen(const QString &networkId, const QString &localId,
                                                 bool force = false,
                                                 const QList<qint64> &evidence = {});

    // Before the first byte of a write, the (network, local ID) pair it will leave, reserved in
    // one transaction with the label: localId empty takes the first free ID from start by step
    // (a counter); otherwise that ID (fixed, typed, or kept while the network ID changes).
    // shownLocalId is the ID the unit on the line holds in this network now, if any.
    // The label: a live unit with it that a read showed holding another ID refuses the write
    // (LabelHeld); one whose reservation or unseen holding a read never confirmed is the same
    // unit tried again: its row is continued (a counter gives it the same ID). A pair another
    // unit holds or has reserved refuses the write (Held).
    struct Claim
    {
        QString networkId;
        QString localId; // empty: a counter's next free ID
        QString start;
        int step = 1;
        QString end; // a counter's last ID; empty: FFFF
        QString label;
        QString shownLocalId;
        QString port;
        QString profileName;
    };
    registry::Result<registry::Reservation> reserve(const Claim &claim);

    // Refuses (LabelHeld) a label that a live unit of the network holds while the unit on the
    // line shows another ID (shownLocalId, empty: none) and a read showed that unit holding its
    // ID. Nothing for an empty label.
    registry::Result<registry::Done> checkLabel(const QString &networkId, const QString &label,
                                                const QString &shownLocalId);

    // After a write that had a reservation: the unit holds the reserved pair as left
    // (facts.networkAfter, facts.localAfter), and it is the unit's (seen when read back), or it
    // does not, and the reservation is released and the unit recorded at the pair it holds (a
    // conflict where another unit holds that). Records the write.
    registry::Result<registry::Settled> settle(const registry::Reservation &reservation,
                                               const registry::Facts &facts);
    // A write without a reservation: the unit recorded at the pair it holds as left; self is
    // the unit's row as the write found it (0: none). Another unit holding that pair is a
    // conflict, unless its label is this write's. A unit with no pair: recorded for no unit.
    registry::Result<registry::Settled> recordWrite(const registry::Facts &facts, qint64 self);

    // A fixed local ID: refused when another unit of the network holds or has reserved it. A
    // unit with the same (non-empty) label is the same unit; the face skips the check when the
    // unit on the line already reports this ID.
    registry::Result<registry::Done> checkFixed(const QString &networkId, const QString &localId,
                                                const QString &label = {});

    // The unit that holds (or has reserved) the ID, for "already commissioned as 0B03".
    registry::Result<std::optional<registry::Unit>> findUnit(const QString &networkId,
                                                             const QString &localId);

    // A unit seen holding a local ID: a read, or a write of a fixed ID. Recorded as the unit
    // that holds the ID when none does or the labels agree; as a duplicate (Found) when a unit
    // with another label holds it. Records the operation. Returns the unit.
    registry::Result<registry::Unit> recordSeen(const QString &networkId, const QString &localId,
                                                const registry::Facts &facts);

    // A read or write tied to no unit of the registry: a unit in Radio mode (it names no local
    // ID), a read that did not get that far, or a read of an ID no unit holds (a read claims
    // nothing). networkId and localId may be empty.
    registry::Result<registry::Done> recordOther(const QString &networkId,
                                                 const registry::Facts &facts,
                                                 const QString &localId = {});

    // Local IDs held by two units of a network, and reservations left open; networkId empty:
    // every network.
    registry::Result<registry::Findings> check(const QString &networkId = {});

    // The networks, by ID.
    registry::Result<QList<registry::Network>> networks();

    // The operations of a network recorded at or after since and, when until is valid, at or
    // before it, with their settings, in the order recorded. Times are compared as instants,
    // whatever offset a station wrote them with.
    registry::Result<QList<registry::Operation>>
    operations(const QString &networkId, const QDateTime &since, const QDateTime &until = {});

    // The units of a network (not the released), the last seen first.
    registry::Result<QList<registry::Unit>> units(const QString &networkId);

    // Every recorded operation (of one network, or all when empty) as a CSV file's bytes.
    registry::Result<QByteArray> exportCsv(const QString &networkId = {});

    // Once, from the local-ID counters a station kept in its settings (group
    // "localIdCounter/<percent-encoded profile path>", keys start and next): the IDs from start
    // up to next, by the profile's step, are marked as given, so that no batch starts again at
    // its first ID. The network comes from the profile file; a counter whose file is gone or
    // names no network is skipped. IDs already held stay as they are; a second import adds
    // nothing. The settings are left as they are.
    registry::Result<registry::ImportSummary> importCounters(QSettings &store);

    // The site plan (plan/). Stores a network's plan whole, in place of the one it held: the
    // rows and the profile that gives the shared settings; the network is the profile's.
    registry::Result<registry::Done> storePlan(const Profile &profile,
                                               const QList<plan::Row> &rows);
    // The network's plan; nothing when it has none.
    registry::Result<std::optional<registry::StoredPlan>> storedPlan(const QString &networkId);
    // The network's replacements, in the order made.
    registry::Result<QList<plan::Replacement>> replacements(const QString &networkId);
    // A failed unit's replacement takes its row, in one transaction: the row's label becomes
    // newLabel, and the unit with oldLabel is retired (kept in the history, no longer holding
    // its ID, so that the new unit can be given it). Refused: oldLabel is no row of the plan
    // (BadInput), newLabel is another row's or a live unit's (LabelHeld). Made again for the
    // same two labels: the replacement made before, nothing changed.
    registry::Result<plan::Replacement> replace(const QString &networkId, const QString &oldLabel,
                                                const QString &newLabel);

    // Every network, unit, operation, plan and replacement of this registry added to target,
    // in one transaction of target's. Refused (Held), with nothing copied, when target holds
    // or has reserved a (network, local ID) pair this registry's units hold or have reserved,
    // or holds a plan for a network this one has a plan for.
    registry::Result<registry::CopySummary> copyTo(Registry &target);

private:
    registry::Result<QSqlDatabase> database();
    registry::Result<QSqlDatabase> openToRead(QSqlDatabase db);
    registry::Result<QSqlDatabase> connect();
    registry::Result<QSqlDatabase> delivered(const QSqlDatabase &db);
    void deliverJournal();
    bool alreadyRecorded(const QString &networkId, const QString &localId,
                         const registry::Facts &facts);
    registry::Failure forget(registry::Failure failure);
    template <typename T> registry::Result<T> kept(registry::Result<T> result)
    {
        if (!result.ok())
            forget(result.failure());
        return result;
    }

    RegistryLocation m_location;
    registry::FileSystemCheck m_fileSystem;
    QString m_connection; // empty until first used
    QThread *m_thread = nullptr;
    bool m_ready = false;
    bool m_readOnly = false;
    std::unique_ptr<CallWatch> m_watch;
    QString m_journal;
    bool m_delivering = false;
    QString m_station;
    QString m_operator;
};
