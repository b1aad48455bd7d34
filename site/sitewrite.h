#pragma once

#include "site/registry.h"
#include "write/unitwrite.h"

#include <QString>

#include <optional>

class QSettings;

// The one write with the unit registry around it, for both faces. The local ID a write gives is
// settled in the registry before the first byte goes out: a counter rule takes the network's
// next free ID (reserved, then the unit's as soon as anything went out, released only when
// nothing did); a fixed ID or an ID typed into the form is refused when another unit of the
// network holds it. A unit that already holds an ID its network gave is recognised instead of
// renumbered. Every write is recorded in the registry, whatever came of it.
namespace sitewrite {

// A unit that holds a local ID its network gave before, when it cannot be told whether it is
// the unit the registry knows (another label, or other settings than the profile's).
enum class IfDone {
    Ask,      // stop before anything is sent; the window asks, the command-line tool reports
    Keep,     // it is that unit: it keeps its local ID, the rest is written
    Renumber, // it is a second unit with the same ID: it gets the network's next free ID
};

// Asked before anything is sent, when the unit holds a local ID its network gave before and
// may not be that unit: the face asks the technician (Keep: it is that unit; Renumber: a second
// unit with the same ID) and writes again with the answer in Job::ifDone.
struct DoneQuestion
{
    registry::Unit known; // the unit the registry knows on that pair
    QString networkId;
    QString localId;
    QString label;             // the label given for this write; empty: none
    bool labelDiffers = false; // the labels differ; otherwise the settings differ from the profile
};

struct Job
{
    unitwrite::Request request; // its counterId comes from the registry
    unitwrite::RecordContext context;
    QString profileName;
    QString label; // typed or scanned: ties the unit's row to the physical unit
    IfDone ifDone = IfDone::Ask;
    // The window's form writes what the technician typed: the registry records it (a registry
    // that cannot be used is reported afterwards, not a refusal), unless the form changes the
    // local or network ID: then the pair it leaves is reserved first like any other write's.
    bool recordOnly = false;
};

struct Result
{
    unitwrite::Outcome outcome;
    // The unit held an ID its network gave before: the registry's unit. With a verified
    // outcome that wrote nothing, it was already commissioned as the profile asks.
    std::optional<registry::Unit> done;
    std::optional<QString> reserved; // the local ID reserved for this unit (given or released)
    bool reservedHeld = false;       // the unit holds it as left (read back, or sent)
    text::Phrase registryError;      // the write is not in the registry (the unit may be written)
    // The unit was read back on a (network, local ID) pair this other unit holds: the verdict
    // is a conflict, recorded as a duplicate.
    std::optional<registry::Unit> conflictWith;
    // The unit is left in Radio mode, which reports no local ID: who it is was not checked,
    // and it holds no pair.
    bool identityUnchecked = false;
    // The registry could not take the write just then: it is kept in the journal, to be
    // delivered on the next call (registryError says why it waits).
    bool registryPending = false;
    // Set with Trouble::AlreadyDone: nothing was sent, the answer decides.
    std::optional<DoneQuestion> question;

    bool alreadyCommissioned() const
    {
        return done && !outcome.wroteAnything() && outcome.verified();
    }
};

Result write(const PortSettings &port, Registry &registry, const Job &job);

// The local-ID counters an earlier version kept in the settings, carried into the registry the
// first time a station uses it, so that no batch starts again at its first ID. Returns the
// registry's error, or nothing; remembers in the settings that it was done.
std::optional<text::Phrase> importCountersOnce(Registry &registry, QSettings &settings);

// "0B03, commissioned 2026-12-15 10:02 at station-2 by ana, label SN-1"
text::Phrase describe(const registry::Unit &unit);

// The unit of the registry that holds the local ID a unit read holds, if any: for "already
// commissioned as" before an Apply. Nothing where the registry cannot say.
std::optional<registry::Unit> knownUnit(Registry &registry, const UnitReading &unit);

// Records a read (or a compare's read) of a unit; returns the registry's error, or nothing.
std::optional<text::Phrase> recordRead(Registry &registry, const ReadResult &read,
                                       const unitwrite::RecordContext &context,
                                       const QString &profileName = {}, const QString &label = {});

} // namespace sitewrite
