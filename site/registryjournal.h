#pragma once

#include "site/registry.h"

#include <QList>
#include <QString>

#include <optional>

// What a unit holds, kept on this computer while the registry cannot take it. A call that
// records a write (the reserved ID is the unit's, the unit was seen holding an ID, the write's
// operation) and fails after the unit was written, for a fault that may pass, is appended to the
// journal, one JSON line per call, and flushed. The registry delivers its own calls, oldest
// first, on its next call (Registry::database), so that nothing a unit holds goes unrecorded.
// The journal lies in the data folder beside the default registry.
namespace registryjournal {

// Commit: a reservation settled (Registry::settle); Write: a write without one (recordWrite).
enum class Call { Commit, Seen, Other, Write };

struct Pending
{
    Call call = Call::Other;
    QString registry;                  // key(): the registry it is for
    registry::Reservation reservation; // Commit
    QString networkId;                 // Seen, Other
    QString localId;                   // Seen, Other
    qint64 self = 0;                   // Write: the unit's row as the write found it
    registry::Facts facts;
    QString station;
    QString operatorName;
    QByteArray line; // as the journal holds it (pending() fills it in)
};

// "registry-journal.jsonl" in the data folder.
QString defaultPath();

// The registry a call is for, as the journal names it: its location, without any secret.
QString key(const RegistryLocation &location);

// Appends the call and flushes it; the error, or nothing.
std::optional<text::Phrase> keep(const QString &path, const Pending &call);

// The calls waiting for the registry, oldest first.
QList<Pending> pending(const QString &path, const QString &registryKey);

// The line of a call, and a call from its line (nothing when the line is not one).
QByteArray line(const Pending &call);
std::optional<Pending> fromLine(const QByteArray &line);

// A commit, a unit seen or an operation recorded; on a fault that may pass after the unit was
// written, kept in the journal instead: kept is set, and the failure returned says so.
registry::Result<registry::Settled> settle(Registry &registry,
                                           const registry::Reservation &reservation,
                                           const registry::Facts &facts, bool &kept);
registry::Result<registry::Settled> recordWrite(Registry &registry, const registry::Facts &facts,
                                                qint64 self, bool &kept);
registry::Result<registry::Done> recordSeen(Registry &registry, const QString &networkId,
                                            const QString &localId, const registry::Facts &facts,
                                            bool &kept);
registry::Result<registry::Done> recordOther(Registry &registry, const QString &networkId,
                                             const registry::Facts &facts, const QString &localId,
                                             bool &kept);

} // namespace registryjournal

namespace registryjournal {

// Takes the delivered (or refused for good) call's line out of the journal; the error, or
// nothing.
std::optional<text::Phrase> remove(const QString &path, const QByteArray &line);
// A call the registry refused for good (the reservation released meanwhile, a bad ID), kept
// beside the journal in "<journal>.refused" for a person to look at.
std::optional<text::Phrase> setAside(const QString &path, const QByteArray &line,
                                     const QString &why);

} // namespace registryjournal
