/*
 * Runs the registry calls made after a unit was written and keeps the ones that fail for a passing
 * fault, as lines of a text file. Each of the four calls at the end fills a Pending and hands it
 * to orKept(), which tries the registry first and turns to keep() only on such a failure. For
 * delivery, pending() reads the calls of one registry back in file order, and the bytes it stores
 * in Pending::line are what remove() and setAside() expect. Writers take turns through a lock file
 * beside the journal, and line() and fromLine() must agree on every key they share.
 */
#include "site/registryjournal.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace registryjournal {

namespace {

// Stations of one computer (the window, the tool's ports) take turns with the file.
constexpr int lockWaitMs = 30000;

// The words are part of the file format: callOf() must know each one, or fromLine() gives up the
// line and pending() passes over it. Renaming a word would therefore orphan calls already kept.
// The switch has no default, so a compiler can warn when a new Call lacks its word.
QString callWord(Call call)
{
    switch (call) {
    case Call::Commit:
        return QStringLiteral("commit");
    case Call::Seen:
        return QStringLiteral("seen");
    case Call::Other:
        return QStringLiteral("other");
    case Call::Write:
        return QStringLiteral("write");
    }
    return QString();
}

// The way back from callWord(). An unknown word gives nothing rather than Call::Other, so that a
// line this code does not understand is not delivered as a different call.
std::optional<Call> callOf(const QString &word)
{
    if (word == QLatin1String("commit"))
        return Call::Commit;
    if (word == QLatin1String("seen"))
        return Call::Seen;
    if (word == QLatin1String("other"))
        return Call::Other;
    if (word == QLatin1String("write"))
        return Call::Write;
    return std::nullopt;
}

// A missing or non-array value gives an empty list. An item that is not a string becomes an empty
// one, so the items after it keep their positions.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

// Adds bytes at the end of the file, creating it if need be. It takes no lock itself: keep() and
// setAside() hold the journal's lock while they call it.
std::optional<text::Phrase> append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, and flush() hands Qt's own buffer to the system, so a
    // full disk can show here rather than when the file is closed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
        !file.flush())
        return text::phrase("Registry", "Cannot keep the call in the registry journal %1: %2")
            .arg(QDir::toNativeSeparators(path))
            .arg(file.errorString());
    // On the disk before the face says the call is kept.
    files::syncToDisk(file);
    return std::nullopt;
}

} // namespace

// This only names the path. The folder may not exist yet, and keep() makes it before the first
// line is written.
QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/registry-journal.jsonl");
}

// pending() compares this text exactly. If describe() came to word the same location differently,
// calls kept under the old wording would no longer match their registry.
QString key(const RegistryLocation &location)
{
    return location.describe();
}

// Compact JSON escapes line breaks inside strings, so a message of several lines still fills one
// line of the file. pending() and remove() rely on that, since both read line by line.
QByteArray line(const Pending &call)
{
    const RecordRow &row = call.facts.row;
    QJsonArray sentNotRead;
    for (const bool sent : call.facts.sentNotRead)
        sentNotRead.append(sent);
    const QJsonObject facts{
        {QStringLiteral("time"), row.time.toString(Qt::ISODateWithMs)},
        {QStringLiteral("operation"), row.operation},
        {QStringLiteral("operator"), row.operatorName},
        {QStringLiteral("computer"), row.computer},
        {QStringLiteral("port"), row.port},
        {QStringLiteral("adapterSerial"), row.adapterSerial},
        {QStringLiteral("profileFile"), row.profileFile},
        {QStringLiteral("profileSha256"), row.profileSha256},
        {QStringLiteral("before"), QJsonArray::fromStringList(row.before)},
        {QStringLiteral("after"), QJsonArray::fromStringList(row.after)},
        {QStringLiteral("verdict"), row.verdict},
        {QStringLiteral("notTaken"), QJsonArray::fromStringList(row.notTaken)},
        {QStringLiteral("message"), row.message},
        {QStringLiteral("profileName"), call.facts.profileName},
        {QStringLiteral("label"), call.facts.label},
        {QStringLiteral("wroteAnything"), call.facts.wroteAnything},
        {QStringLiteral("asLeftReadBack"), call.facts.asLeftReadBack},
        {QStringLiteral("sentNotRead"), sentNotRead},
        {QStringLiteral("networkAfter"), call.facts.networkAfter},
        {QStringLiteral("localAfter"), call.facts.localAfter},
        {QStringLiteral("pairSeen"), call.facts.pairSeen},
        {QStringLiteral("networkBefore"), call.facts.networkBefore},
        {QStringLiteral("localBefore"), call.facts.localBefore},
    };
    // The row numbers "unit" and "self" go as decimal text: a JSON reader that holds numbers as
    // doubles is exact only up to 2^53, so 9007199254740993 would come back as 9007199254740992.
    // For a Commit the pair of IDs comes from the reservation, because settle() fills in only
    // that; the other calls carry it in networkId and localId.
    const QJsonObject object{
        {QStringLiteral("format"), QStringLiteral("lora-config-registry-journal")},
        {QStringLiteral("version"), 1},
        {QStringLiteral("registry"), call.registry},
        {QStringLiteral("call"), callWord(call.call)},
        {QStringLiteral("unit"), QString::number(call.reservation.unit)},
        {QStringLiteral("networkId"),
         call.call == Call::Commit ? call.reservation.networkId : call.networkId},
        {QStringLiteral("localId"),
         call.call == Call::Commit ? call.reservation.localId : call.localId},
        {QStringLiteral("self"), QString::number(call.self)},
        {QStringLiteral("station"), call.station},
        {QStringLiteral("operatorName"), call.operatorName},
        {QStringLiteral("facts"), facts},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<Pending> fromLine(const QByteArray &text)
{
    // Text that does not parse gives an empty object, whose "format" is an empty string, so broken
    // lines leave by the same check as lines of another format or version.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    if (object.value(QStringLiteral("format")).toString() !=
            QLatin1String("lora-config-registry-journal") ||
        object.value(QStringLiteral("version")).toInt() != 1)
        return std::nullopt;
    const auto call = callOf(object.value(QStringLiteral("call")).toString());
    if (!call)
        return std::nullopt;
    // From here on a missing key is no error: strings come out empty, flags false and numbers 0.
    Pending pending;
    pending.call = *call;
    pending.registry = object.value(QStringLiteral("registry")).toString();
    pending.networkId = object.value(QStringLiteral("networkId")).toString();
    pending.localId = object.value(QStringLiteral("localId")).toString();
    // The pair goes into the reservation as well as into networkId and localId, whatever the kind
    // of call, so after a round trip a Commit has it in both places.
    pending.reservation = {object.value(QStringLiteral("unit")).toString().toLongLong(),
                           pending.networkId, pending.localId};
    pending.station = object.value(QStringLiteral("station")).toString();
    pending.operatorName = object.value(QStringLiteral("operatorName")).toString();
    const QJsonObject facts = object.value(QStringLiteral("facts")).toObject();
    RecordRow &row = pending.facts.row;
    row.time =
        QDateTime::fromString(facts.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    row.operation = facts.value(QStringLiteral("operation")).toString();
    row.operatorName = facts.value(QStringLiteral("operator")).toString();
    row.computer = facts.value(QStringLiteral("computer")).toString();
    row.port = facts.value(QStringLiteral("port")).toString();
    row.adapterSerial = facts.value(QStringLiteral("adapterSerial")).toString();
    row.profileFile = facts.value(QStringLiteral("profileFile")).toString();
    row.profileSha256 = facts.value(QStringLiteral("profileSha256")).toString();
    row.before = strings(facts.value(QStringLiteral("before")));
    row.after = strings(facts.value(QStringLiteral("after")));
    row.verdict = facts.value(QStringLiteral("verdict")).toString();
    row.notTaken = strings(facts.value(QStringLiteral("notTaken")));
    row.message = facts.value(QStringLiteral("message")).toString();
    pending.facts.profileName = facts.value(QStringLiteral("profileName")).toString();
    pending.facts.label = facts.value(QStringLiteral("label")).toString();
    pending.facts.wroteAnything = facts.value(QStringLiteral("wroteAnything")).toBool();
    pending.facts.asLeftReadBack = facts.value(QStringLiteral("asLeftReadBack")).toBool();
    for (const QJsonValue sent : facts.value(QStringLiteral("sentNotRead")).toArray())
        pending.facts.sentNotRead.append(sent.toBool());
    pending.facts.networkAfter = facts.value(QStringLiteral("networkAfter")).toString();
    pending.facts.localAfter = facts.value(QStringLiteral("localAfter")).toString();
    // The one flag that defaults to true: a line without "pairSeen" is read as if the pair had
    // been seen.
    pending.facts.pairSeen = facts.value(QStringLiteral("pairSeen")).toBool(true);
    pending.facts.networkBefore = facts.value(QStringLiteral("networkBefore")).toString();
    pending.facts.localBefore = facts.value(QStringLiteral("localBefore")).toString();
    pending.self = object.value(QStringLiteral("self")).toString().toLongLong();
    return pending;
}

std::optional<text::Phrase> keep(const QString &path, const Pending &call)
{
    // This must come before the lock, whose file lies in the same folder. mkpath() also succeeds
    // when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return text::phrase("Registry", "Cannot keep the call in the registry journal %1: its "
                                        "folder cannot be made")
            .arg(QDir::toNativeSeparators(path));
    // The lock is a file of its own because remove() replaces the journal file. It is released
    // when the function returns, on every path.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs))
        return text::phrase("Registry", "Cannot keep the call in the registry journal %1: another "
                                        "program holds it")
            .arg(QDir::toNativeSeparators(path));
    return append(path, line(call));
}

// Lines that cannot be read and lines for other registries are passed over but stay in the file. A
// journal that cannot be opened, as before the first call is kept, gives an empty list and not an
// error.
QList<Pending> pending(const QString &path, const QString &registryKey)
{
    QList<Pending> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    while (!file.atEnd()) {
        const QByteArray text = file.readLine();
        auto call = fromLine(text);
        if (!call || call->registry != registryKey)
            continue;
        // The raw bytes with their line end, since remove() finds the line by comparing them.
        // Writing the call out again through line() need not give the same bytes.
        call->line = text;
        list.append(*call);
    }
    return list;
}

std::optional<text::Phrase> remove(const QString &path, const QByteArray &text)
{
    // Held from the read to the commit: a call appended by another program in between would be
    // missing from the rewritten file.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs))
        return text::phrase("Registry", "another program holds the registry journal");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return text::Phrase::fact(file.errorString());
    QByteArray kept;
    bool removed = false;
    while (!file.atEnd()) {
        const QByteArray next = file.readLine();
        // Only the first match goes. Two equal calls make two equal lines, and each needs its own
        // remove(). If nothing matches, the content is written back unchanged and the result is
        // still success.
        if (!removed && next == text) {
            removed = true;
            continue;
        }
        kept += next;
    }
    // Closed before the replacement, since Windows does not let a file be replaced while it is
    // open here.
    file.close();
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure before
    // that leaves the old journal with all its calls.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(kept) != kept.size() || !out.commit())
        return text::Phrase::fact(out.errorString());
    return std::nullopt;
}

std::optional<text::Phrase> setAside(const QString &path, const QByteArray &text,
                                     const QString &why)
{
    // The call is stored with the reason as one more key, "refused". The journal itself is not
    // touched here; taking the line out is left to remove().
    QJsonObject object = QJsonDocument::fromJson(text).object();
    object.insert(QStringLiteral("refused"), why);
    // The journal's lock also covers the ".refused" file, so there is no second lock to take in
    // the right order.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs))
        return text::phrase("Registry", "another program holds the registry journal");
    return append(path + QStringLiteral(".refused"),
                  QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
}

namespace {

// Makes the registry call and, if it fails, decides whether to keep it. Here Call is the type of
// the callable and hides the enum of that name. The result handed back is the registry's own in
// every case; only kept tells whether the journal now holds the call.
template <typename T, typename Call>
registry::Result<T> orKept(Registry &registry, Pending pending, bool &kept, Call call)
{
    kept = false;
    registry::Result<T> done = call();
    // Three ways out without keeping: the call succeeded, the fault is one that trying again would
    // not cure, or the registry has no journal path.
    if (done.ok() || !registry::mayPass(done.fault()) || registry.journal().isEmpty())
        return done;
    // Key, station and operator are stored as they are now, because the call may be delivered
    // later, when the registry object has other values.
    pending.registry = key(registry.location());
    pending.station = registry.station();
    pending.operatorName = registry.operatorName();
    // keep() returns an error or nothing, so a true value means the journal failed too. kept then
    // stays false, and the caller must not say the call is held.
    if (keep(registry.journal(), pending))
        return done;
    kept = true;
    return done;
}

} // namespace

registry::Result<registry::Settled> settle(Registry &registry,
                                           const registry::Reservation &reservation,
                                           const registry::Facts &facts, bool &kept)
{
    // networkId and localId stay empty here; line() takes the pair from the reservation for a
    // Commit.
    Pending pending;
    pending.call = Call::Commit;
    pending.reservation = reservation;
    pending.facts = facts;
    return orKept<registry::Settled>(registry, pending, kept,
                                     [&] { return registry.settle(reservation, facts); });
}

registry::Result<registry::Settled> recordWrite(Registry &registry, const registry::Facts &facts,
                                                qint64 self, bool &kept)
{
    Pending pending;
    pending.call = Call::Write;
    // A write without a reservation is filed under the IDs the unit holds after it, not those from
    // before.
    pending.networkId = facts.networkAfter;
    pending.localId = facts.localAfter;
    pending.self = self;
    pending.facts = facts;
    return orKept<registry::Settled>(registry, pending, kept,
                                     [&] { return registry.recordWrite(facts, self); });
}

registry::Result<registry::Done> recordSeen(Registry &registry, const QString &networkId,
                                            const QString &localId, const registry::Facts &facts,
                                            bool &kept)
{
    Pending pending;
    pending.call = Call::Seen;
    pending.networkId = networkId;
    pending.localId = localId;
    pending.facts = facts;
    // The registry answers with a result of another type, so success is turned into Done and a
    // failure is passed on. The two returns differ in type, hence the lambda's explicit return
    // type.
    return orKept<registry::Done>(
        registry, pending, kept, [&]() -> registry::Result<registry::Done> {
            const auto seen = registry.recordSeen(networkId, localId, facts);
            if (!seen.ok())
                return seen.failure();
            return registry::Done{};
        });
}

registry::Result<registry::Done> recordOther(Registry &registry, const QString &networkId,
                                             const registry::Facts &facts, const QString &localId,
                                             bool &kept)
{
    Pending pending;
    pending.call = Call::Other;
    pending.networkId = networkId;
    pending.localId = localId;
    pending.facts = facts;
    return orKept<registry::Done>(registry, pending, kept,
                                  [&] { return registry.recordOther(networkId, facts, localId); });
}

} // namespace registryjournal
