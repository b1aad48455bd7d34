#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"
#include "profiles/profile.h"
#include "site/registry.h"
#include "site/registrylocation.h"
#include "site/sitewrite.h"
#include "write/unitcompare.h"
#include "write/unitwrite.h"

#include <QString>

#include <memory>
#include <optional>

// One station at work: the registry it writes to, who works there, and the folder of the
// record, with the rules around every conversation a face starts. Each read, compare and write
// goes into the registry; each write (an Apply, a set, a write from the form) gets one row in
// the record, whatever came of it, on disk before the call returns. A unit done before comes
// back as a question (sitewrite::DoneQuestion) that the face asks in its own way before it calls
// again with the answer.
//
// The calls block and touch no widget. The registry's connection belongs to the thread that
// first used it: use a session from one thread (the command-line tool makes one per port, the
// window one beside its conversations). A stop request is the port's: it ends a registry call in
// flight and a wait for a record folder that does not answer.
class StationSession
{
public:
    struct Setup
    {
        RegistryLocation registry;
        QString station;      // empty: the computer's name
        QString operatorName; // empty: the login name
        QString recordFolder; // empty: record::defaultFolder()
        // Before the first write under a counter rule, the counters an earlier version kept in
        // the shared settings are carried into the registry.
        bool importCounters = true;
        registry::FileSystemCheck fileSystem = registrylocation::networkFileSystem;
    };

    // What the face knows of the unit at hand beside its port.
    struct Unit
    {
        QString adapterSerial; // the USB adapter's serial number, where the platform gives one
        QString label;         // typed or scanned: ties the registry's row to the physical unit
    };

    // A profile to compare or apply (or settings typed by hand: typed).
    struct ProfileJob
    {
        Profile profile;
        QString profileFile; // the record's profile column
        QString profileSha256;
        bool typed = false; // a setting the unit cannot hold in its mode refuses the write
        sitewrite::IfDone ifDone = sitewrite::IfDone::Ask;
    };

    // The record's row of a write.
    struct Recorded
    {
        bool appended = false;
        // A stop request ended the wait for a record folder that did not answer: the row may
        // be missing, and the append may still be blocked in the system.
        bool left = false;
        QString path;
        text::Phrase error; // names the file and the reason; empty when appended
    };

    // Why the network's plan lets a compare or write of a labelled unit go no further.
    enum class PlanRefusal {
        Registry,        // the registry could not be read or written: failure
        RenumberPlanned, // a new ID asked for a planned unit, whose row gives its ID
        Findings,        // the whole-network check found faults: findings
        Label,           // the label gets no row: labelRefusal
        NoPlan,          // a replacement on a network with no plan
        Replace,         // the registry refused the replacement: failure
        OldUnitSeen,     // the unit on the line holds the replaced unit's ID: oldLocalId
    };

    enum class PlanUse { Compare, Apply };

    // What the profile's network's plan makes of a compare or write.
    struct PlanOutcome
    {
        QString network; // four digits; empty: the profile names no network, and has no plan
        std::optional<registry::StoredPlan> plan; // nothing: the network has none
        std::optional<PlanRefusal> refusal;
        std::optional<registry::Failure> failure;
        QList<plan::Finding> findings;
        std::optional<plan::LabelRefusal> labelRefusal;
        QString label;                  // the label the row was looked up by
        std::optional<Profile> profile; // the profile with the label's row in it
        std::optional<plan::Row> row;
        std::optional<plan::Replacement> replacement;
        QString oldLocalId; // a replacement: the replaced unit's ID

        bool planned() const { return plan.has_value(); }
        bool refused() const { return refusal.has_value(); }
    };

    struct ReadOutcome
    {
        ReadResult read;
        std::optional<registry::Unit> known; // the registry's unit on the pair read
        text::Phrase registryError;          // the read is not in the registry
    };

    struct CompareOutcome
    {
        unitcompare::CompareResult compare;
        std::optional<registry::Unit> known;
        text::Phrase registryError;
        // comparePlanned: the network's plan. Refused by it: nothing was read.
        std::optional<PlanOutcome> plan;
    };

    struct WriteOutcome
    {
        // The record cannot take a row: the write did not start, nothing was read or sent, and
        // nothing was recorded. The facts name the file or folder and the cause.
        std::optional<text::Phrase> recordRefusal;
        sitewrite::Result written; // what reached the unit, and what the registry made of it
        Recorded record;
        // The network's plan where it has one (applyPlanned, replaceAndApply). Refused by it:
        // nothing was read or sent, and nothing was recorded.
        std::optional<PlanOutcome> plan;

        bool planRefused() const { return plan && plan->refused(); }

        const unitwrite::Outcome &unit() const { return written.outcome; }
        // Nothing was sent: the face asks written.question and writes again with the answer.
        bool asks() const { return written.question.has_value(); }
        // Everything was recorded: the row, and the registry (not only its journal).
        bool recorded() const
        {
            return !recordRefusal && record.appended && written.registryError.isEmpty();
        }
    };

    // The network's plan as the registry holds it; for an apply, checked as a whole network (a
    // finding refuses it) and a new ID for a planned unit refused. Nothing is written.
    static PlanOutcome planFor(Registry &registry, const Profile &profile, PlanUse use,
                               sitewrite::IfDone ifDone = sitewrite::IfDone::Ask);
    // The label's row on a planned network: outcome.profile, or a Label refusal.
    static void planLabel(PlanOutcome &outcome, const Profile &profile, const QString &label);
    // The replacement of oldLabel's unit by newLabel's, in the registry; the plan read again.
    static void replaceIn(Registry &registry, PlanOutcome &outcome, const QString &oldLabel,
                          const QString &newLabel);
    // Whether the reading is of the unit that holds localId in the network (a replaced unit
    // still on the line).
    static bool holdsId(const ReadResult &read, const QString &network, const QString &localId);

    // A plan imported for the profile's network.
    struct PlanImport
    {
        QString network;
        std::optional<registry::Failure> failure; // nothing stored
        // The plan the network had changes in these rows, or in its profile: nothing is stored
        // unless the changes were to be taken.
        plan::Changes changes;
        QList<text::Phrase> profileChanges;
        bool stored = false;
        QList<plan::Finding> findings; // of the plan stored
    };
    // The plan of the profile's network stored in place of the one it had. A plan that changes
    // the one stored is taken only with takeChanges.
    PlanImport importPlan(const Profile &profile, const QList<plan::Row> &rows, bool takeChanges);

    // Where the network's plan stands: its check and its progress.
    struct PlanStatus
    {
        QString network;
        std::optional<registry::Failure> failure;
        std::optional<registry::StoredPlan> plan; // nothing: the network has none
        QList<plan::Finding> findings;
        plan::Progress progress;
    };
    PlanStatus planStatus(const QString &network);

    explicit StationSession(const Setup &setup);
    ~StationSession();
    StationSession(const StationSession &) = delete;
    StationSession &operator=(const StationSession &) = delete;

    // The registry of this session, made on first use (its connection opens on its first call).
    Registry &registry();
    const RegistryLocation &location() const { return m_setup.registry; }
    // Another registry from now on; the station and operator stay.
    void setLocation(const RegistryLocation &location);
    void setStation(const QString &station);
    void setOperatorName(const QString &name);
    QString station();
    QString operatorName();
    QString recordFolder() const;

    // The carrying of the earlier version's counters, once per registry; the registry's error.
    std::optional<text::Phrase> importCounters();

    ReadOutcome read(const PortSettings &port, const Unit &unit = {});
    CompareOutcome compare(const PortSettings &port, const ProfileJob &job, const Unit &unit = {});
    // Apply and set: the counter and label rules, the registry reserved before the first byte
    // and settled after the last, and the record's row.
    WriteOutcome apply(const PortSettings &port, const ProfileJob &job, const Unit &unit = {});
    // Update Settings and Update TX Mode from the form: recorded the same way; the registry takes
    // what the form wrote, and is asked first only when the form gives the unit another pair.
    WriteOutcome formWrite(const PortSettings &port, const unitwrite::Request &request,
                           const Unit &unit = {});

    // An Apply where the profile's network may have a plan: the network checked, and the unit
    // written from its label's row; refused before anything is sent when the plan says no. A
    // network with no plan: apply().
    WriteOutcome applyPlanned(const PortSettings &port, const ProfileJob &job,
                              const Unit &unit = {});
    // A Compare with the label's row where the network has a plan and a label is given.
    CompareOutcome comparePlanned(const PortSettings &port, const ProfileJob &job,
                                  const Unit &unit = {});
    // The unit on the port (unit.label, a new one) takes oldLabel's row: refused while the unit
    // on the port holds oldLabel's ID (it is the old one); then it is written from the row.
    WriteOutcome replaceAndApply(const PortSettings &port, const ProfileJob &job, const Unit &unit,
                                 const QString &oldLabel);

private:
    // refused: the write does not start, for that reason; it is recorded all the same.
    WriteOutcome run(const PortSettings &port, const sitewrite::Job &job,
                     const std::optional<ConversationTrouble> &refused = std::nullopt);
    Recorded append(const PortSettings &port, const RecordRow &row);

    Setup m_setup;
    std::unique_ptr<Registry> m_registry;
    bool m_countersImported = false; // into this registry, by this session
};
