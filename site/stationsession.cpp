/*
 * Runs a station's work on units: reading, comparing and writing over a port, with the registry,
 * the network's stored plan and the record folder around it. Writes end in run(), which checks
 * that the record can be written, hands the job to sitewrite and appends a row. The planned
 * variants first resolve the unit's label to a plan row through planFor() and planLabel(), then
 * pass the resulting profile to the plain apply() or compare(). One lazily built registry is
 * shared by all of this, and the port's stop request is handed to it before port work uses it.
 */
#include "site/stationsession.h"

#include "link/conversation.h"
#include "platform/appsettings.h"
#include "site/record.h"

#include <QDate>
#include <QDir>

#include <chrono>
#include <future>
#include <thread>

namespace {

// A stop request lets a record append that is already under way this long to finish.
constexpr std::chrono::seconds recordGrace{1};
// Also bounds how late a stop request is noticed while a row is being appended, since the wait
// loop looks at the port's stop state once per poll.
constexpr std::chrono::milliseconds recordPoll{20};

// Leaves the profile fields unset, which suits reads and form writes: neither has a profile file
// to name in the record.
unitwrite::RecordContext contextOf(const QString &operation, const PortSettings &port,
                                   const StationSession::Unit &unit)
{
    unitwrite::RecordContext context;
    context.operation = operation;
    context.port = port.portName;
    context.adapterSerial = unit.adapterSerial;
    return context;
}

unitwrite::RecordContext contextOf(const PortSettings &port, const StationSession::ProfileJob &job,
                                   const StationSession::Unit &unit)
{
    // Starts from the plain context, so port and adapter serial are filled in one place, and adds
    // the profile file with its hash so the record can be tied to the exact file used.
    unitwrite::RecordContext context = contextOf(record::operationApply, port, unit);
    context.profileFile = job.profileFile;
    context.profileSha256 = job.profileSha256;
    return context;
}

// The same job with a plan row's profile in place of its own.
StationSession::ProfileJob withProfile(StationSession::ProfileJob job, const Profile &profile)
{
    // The job is taken by value, so the caller's copy keeps its own profile. The file name and
    // hash stay those of the given profile file, even when the local ID comes from a plan row.
    job.profile = profile;
    return job;
}

} // namespace

// Only stores the setup. The registry is not built until something first asks for it, so location,
// station and operator can still be changed before that.
StationSession::StationSession(const Setup &setup) : m_setup(setup) {}

StationSession::~StationSession() = default;

// Builds the registry on first use and returns the same one afterwards. The reference stays good
// only until setLocation() drops the registry, so callers fetch it anew instead of keeping it.
Registry &StationSession::registry()
{
    if (!m_registry) {
        m_registry = std::make_unique<Registry>(m_setup.registry, m_setup.fileSystem);
        // An empty station or operator name is not passed on, which leaves the registry with its
        // own default.
        if (!m_setup.station.isEmpty())
            m_registry->setStation(m_setup.station);
        if (!m_setup.operatorName.isEmpty())
            m_registry->setOperatorName(m_setup.operatorName);
    }
    return *m_registry;
}

// Drops the current registry, and the next registry() call builds one at the new location with the
// station and operator from the setup. The import flag is cleared too, because counters carried
// into the old registry say nothing about the new one.
void StationSession::setLocation(const RegistryLocation &location)
{
    m_setup.registry = location;
    m_registry.reset();
    m_countersImported = false;
}

void StationSession::setStation(const QString &station)
{
    m_setup.station = station;
    // A registry that already exists may hold an earlier name, so an empty one has to be replaced
    // by the computer name explicitly. Without a registry, storing the name in the setup is
    // enough.
    if (m_registry)
        m_registry->setStation(station.isEmpty() ? record::computerName() : station);
}

void StationSession::setOperatorName(const QString &name)
{
    m_setup.operatorName = name;
    if (m_registry)
        m_registry->setOperatorName(name.isEmpty() ? record::operatorName() : name);
}

QString StationSession::station()
{
    return registry().station();
}

QString StationSession::operatorName()
{
    return registry().operatorName();
}

QString StationSession::recordFolder() const
{
    return m_setup.recordFolder.isEmpty() ? record::defaultFolder() : m_setup.recordFolder;
}

std::optional<text::Phrase> StationSession::importCounters()
{
    const std::unique_ptr<QSettings> settings = openAppSettings();
    const std::optional<text::Phrase> error = sitewrite::importCountersOnce(registry(), *settings);
    // Set only on success, so a failed import is tried again at the next write that needs a
    // counter.
    m_countersImported = !error;
    return error;
}

// Reads first and records afterwards. The registry is asked which unit it knows only if it took
// the read; otherwise its error is returned and the known unit stays empty, while the reading
// itself is still handed back.
StationSession::ReadOutcome StationSession::read(const PortSettings &port, const Unit &unit)
{
    ReadOutcome outcome;
    outcome.read = conversation::readUnit(port);
    registry().setStop(port.stop);
    if (const auto error =
            sitewrite::recordRead(registry(), outcome.read,
                                  contextOf(record::operationApply, port, unit), {}, unit.label))
        outcome.registryError = *error;
    else
        outcome.known = sitewrite::knownUnit(registry(), outcome.read.reading);
    return outcome;
}

StationSession::CompareOutcome StationSession::compare(const PortSettings &port,
                                                       const ProfileJob &job, const Unit &unit)
{
    CompareOutcome outcome;
    // The comparison is complete before the registry is touched, so a registry error cannot change
    // its result.
    outcome.compare = unitcompare::compareUnit(port, job.profile, std::nullopt);
    registry().setStop(port.stop);
    // A read that the registry cannot take is said; the comparison stands.
    if (const auto error =
            sitewrite::recordRead(registry(), outcome.compare.read, contextOf(port, job, unit),
                                  job.profile.name, unit.label))
        outcome.registryError = *error;
    else
        outcome.known = sitewrite::knownUnit(registry(), outcome.compare.read.reading);
    return outcome;
}

// Turns the profile into a write request and lets run() carry it out. The local-ID rule is the one
// in the job's profile, so a planned write must already have put its row's profile there.
StationSession::WriteOutcome StationSession::apply(const PortSettings &port, const ProfileJob &job,
                                                   const Unit &unit)
{
    sitewrite::Job write;
    write.request = unitwrite::fromProfile(job.profile);
    write.request.refuseNotApplicable = job.typed;
    write.context = contextOf(port, job, unit);
    write.profileName = job.profile.name;
    write.label = unit.label;
    write.ifDone = job.ifDone;
    // Only a counter rule draws on the imported counters. A profile with another rule can be
    // written even when the import would fail.
    if (m_setup.importCounters && !m_countersImported &&
        job.profile.localId.kind == LocalIdRule::Kind::Counter) {
        registry().setStop(port.stop);
        if (const auto error = importCounters()) {
            // No counter is trusted before the earlier version's are in: nothing is sent.
            ConversationTrouble refused;
            refused.trouble = Trouble::Registry;
            refused.failure = *error;
            // The refusal still goes through run(), so it gets a row in the record like a write
            // that was attempted.
            return run(port, write, refused);
        }
    }
    return run(port, write);
}

// Needs no profile and no counter import. The answer for an already commissioned unit stays at its
// default, which is to ask.
StationSession::WriteOutcome StationSession::formWrite(const PortSettings &port,
                                                       const unitwrite::Request &request,
                                                       const Unit &unit)
{
    sitewrite::Job write;
    write.request = request;
    write.context = contextOf(record::operationForm, port, unit);
    write.label = unit.label;
    write.recordOnly = true;
    return run(port, write);
}

// The order is fixed: check the record, write or refuse, then append the row. When a refusal is
// passed in, sitewrite is not called and the job serves only for the row's context.
StationSession::WriteOutcome StationSession::run(const PortSettings &port,
                                                 const sitewrite::Job &job,
                                                 const std::optional<ConversationTrouble> &refused)
{
    WriteOutcome outcome;
    // The row must be writable before the unit is touched: a write nobody can trace is not made.
    if (const auto unwritable = record::checkWritable(recordFolder(), QDate::currentDate())) {
        // Returns before the registry or the port is used, so the outcome holds nothing but this
        // reason.
        outcome.recordRefusal = unwritable;
        return outcome;
    }
    registry().setStop(port.stop);
    if (refused)
        outcome.written.outcome = unitwrite::refused(*refused);
    else
        outcome.written = sitewrite::write(port, registry(), job);
    // On disk before the face says anything: the technician unplugs the unit next.
    outcome.record = append(port, unitwrite::recordRow(outcome.unit(), job.context));
    return outcome;
}

// The row is appended on a thread of its own. A record folder on a network share that no longer
// answers blocks the append inside the system, where no signal reaches it; a stop request ends
// the wait instead, and the append is left to itself.
StationSession::Recorded StationSession::append(const PortSettings &port, const RecordRow &row)
{
    const QString folder = recordFolder();
    // The promise is shared with the thread, and folder and row are copied into it, because the
    // thread may outlive this call and even the session. It must therefore capture neither this
    // nor a reference to a local.
    auto done = std::make_shared<std::promise<record::AppendResult>>();
    std::future<record::AppendResult> appended = done->get_future();
    std::thread([done, folder, row] { done->set_value(record::append(folder, row)); }).detach();
    std::optional<std::chrono::steady_clock::time_point> giveUp;
    Recorded recorded;
    for (;;) {
        // Checked before the stop request, so an append that has finished is reported as finished
        // even if a stop came in meanwhile.
        if (appended.wait_for(recordPoll) == std::future_status::ready) {
            const record::AppendResult result = appended.get();
            recorded.appended = result.appended;
            recorded.path = result.path;
            recorded.error = result.error;
            return recorded;
        }
        if (!port.stopped())
            continue;
        const auto now = std::chrono::steady_clock::now();
        // The grace period starts when the stop is first seen, not when the append began. With a
        // grace of 1 s and polls of 20 ms, the loop goes round about 50 more times before it gives
        // up; a row that lands within that time is still reported normally.
        if (!giveUp) {
            giveUp = now + recordGrace;
        } else if (now >= *giveUp) {
            // Marks the append as left running: the row may yet be written, or may be missing. The
            // path is worked out from the row's own date, as the thread has not returned one.
            recorded.left = true;
            recorded.path = QDir(folder).filePath(record::fileName(row.time.date()));
            recorded.error =
                text::phrase("StationSession",
                             "Cannot write the record %1: stopped on request while its row was "
                             "being written; the record folder did not answer, and the row may "
                             "be missing")
                    .arg(recorded.path);
            return recorded;
        }
    }
}

// Looks up the network's stored plan and, for an apply, decides whether it may be used. No plan
// and no refusal means the network is unplanned and the profile's own rule holds; a refusal means
// nothing may be written.
StationSession::PlanOutcome StationSession::planFor(Registry &registry, const Profile &profile,
                                                    PlanUse use, sitewrite::IfDone ifDone)
{
    PlanOutcome outcome;
    if (!profile.networkId)
        return outcome;
    // The four-digit form is the key for the registry lookups and for later comparisons; an ID
    // that has no such form is used as given.
    outcome.network = plan::fourDigits(*profile.networkId).value_or(*profile.networkId);
    const auto refuse = [&outcome](PlanRefusal refusal,
                                   const std::optional<registry::Failure> &failure = {}) {
        outcome.refusal = refusal;
        outcome.failure = failure;
        return outcome;
    };
    const auto stored = registry.storedPlan(outcome.network);
    if (!stored.ok())
        return refuse(PlanRefusal::Registry, stored.failure());
    if (!stored->has_value())
        return outcome;
    outcome.plan = **stored;
    // A compare sends no settings, so problems in the plan do not block it and the checks below
    // are skipped.
    if (use != PlanUse::Apply)
        return outcome;
    // On a planned network the label's row gives the local ID, so renumbering to the next free ID
    // would contradict the plan.
    if (ifDone == sitewrite::IfDone::Renumber)
        return refuse(PlanRefusal::RenumberPlanned);
    const auto units = registry.units(outcome.network);
    if (!units.ok())
        return refuse(PlanRefusal::Registry, units.failure());
    const auto replacements = registry.replacements(outcome.network);
    if (!replacements.ok())
        return refuse(PlanRefusal::Registry, replacements.failure());
    // Labels of units already replaced are passed to the check along with the registry's units, so
    // that it can take them into account.
    QStringList replaced;
    for (const plan::Replacement &replacement : *replacements)
        replaced << replacement.oldLabel;
    outcome.findings = plan::check(outcome.plan->rows, profile, *units, replaced);
    // Any single finding refuses the apply, also when it concerns a row other than this unit's.
    if (!outcome.findings.isEmpty())
        return refuse(PlanRefusal::Findings);
    return outcome;
}

// Finds the label's row and, on success, sets the profile to write or compare with. Does nothing
// without a plan or after a refusal, so callers can run it straight after planFor() or replaceIn()
// and check the refusal once at the end.
void StationSession::planLabel(PlanOutcome &outcome, const Profile &profile, const QString &label)
{
    if (!outcome.plan || outcome.refused())
        return;
    outcome.label = label.trimmed();
    const plan::Planned planned = plan::planned(outcome.plan->rows, label, profile);
    outcome.row = planned.row;
    if (planned.ok()) {
        outcome.profile = planned.profile;
    } else {
        outcome.refusal = PlanRefusal::Label;
        outcome.labelRefusal = planned.refusal;
    }
}

// Records in the registry that the new label takes the old one's place. An earlier refusal makes
// it return at once, which keeps the registry unchanged when a previous step said no.
void StationSession::replaceIn(Registry &registry, PlanOutcome &outcome, const QString &oldLabel,
                               const QString &newLabel)
{
    if (outcome.refused())
        return;
    if (!outcome.plan) {
        outcome.refusal = PlanRefusal::NoPlan;
        return;
    }
    const auto replaced = registry.replace(outcome.network, oldLabel, newLabel);
    if (!replaced.ok()) {
        outcome.refusal = PlanRefusal::Replace;
        outcome.failure = replaced.failure();
        return;
    }
    outcome.replacement = *replaced;
    // The plan is read again so that planLabel() looks up the new label in the rows as they stand
    // after the replacement, not in the copy loaded before it.
    const auto stored = registry.storedPlan(outcome.network);
    if (!stored.ok() || !stored->has_value()) {
        outcome.refusal = PlanRefusal::Registry;
        outcome.failure = stored.failure();
        return;
    }
    outcome.plan = **stored;
}

// True only for a complete read of a unit in Rudi mode whose two IDs both match. Network and local
// ID must be given in four-digit form, since only the unit's side is converted here. An empty
// local ID matches nothing, which covers an old label that has no row.
bool StationSession::holdsId(const ReadResult &read, const QString &network, const QString &localId)
{
    return !localId.isEmpty() && read.complete && read.reading.mode == commands::TxMode::Rudi &&
           plan::fourDigits(read.reading.networkId.value_or(QString())) == network &&
           plan::fourDigits(read.reading.localId.value_or(QString())) == localId;
}

StationSession::WriteOutcome StationSession::applyPlanned(const PortSettings &port,
                                                          const ProfileJob &job, const Unit &unit)
{
    registry().setStop(port.stop);
    PlanOutcome planned = planFor(registry(), job.profile, PlanUse::Apply, job.ifDone);
    planLabel(planned, job.profile, unit.label);
    // An unplanned network takes the plain path, where the profile's own local-ID rule decides.
    if (!planned.planned() && !planned.refused())
        return apply(port, job, unit);
    WriteOutcome outcome;
    if (!planned.refused()) {
        // The label's row beats the profile's own local-ID rule.
        outcome = apply(port, withProfile(job, *planned.profile), unit);
    }
    // Set after apply(), because its result replaces the whole outcome and would wipe a plan
    // stored earlier.
    outcome.plan = planned;
    return outcome;
}

StationSession::CompareOutcome
StationSession::comparePlanned(const PortSettings &port, const ProfileJob &job, const Unit &unit)
{
    registry().setStop(port.stop);
    PlanOutcome planned = planFor(registry(), job.profile, PlanUse::Compare);
    // A compare with no label compares with the profile.
    if (!unit.label.trimmed().isEmpty())
        planLabel(planned, job.profile, unit.label);
    // The profile is set only when a label was resolved. Without a label, or without a plan, the
    // comparison therefore uses the job's own profile.
    if (!planned.profile && !planned.refused())
        return compare(port, job, unit);
    CompareOutcome outcome;
    // On a refusal the unit is not read at all; the outcome then carries only the plan and its
    // reason.
    if (!planned.refused())
        outcome = compare(port, withProfile(job, *planned.profile), unit);
    outcome.plan = planned;
    return outcome;
}

// Checks the plan, makes sure the old unit does not answer, stores the replacement, then writes
// the new unit from the row. The replacement comes before the write because the new label has to
// be found in the plan first.
StationSession::WriteOutcome StationSession::replaceAndApply(const PortSettings &port,
                                                             const ProfileJob &job,
                                                             const Unit &unit,
                                                             const QString &oldLabel)
{
    registry().setStop(port.stop);
    WriteOutcome outcome;
    PlanOutcome planned = planFor(registry(), job.profile, PlanUse::Apply, job.ifDone);
    // A replacement needs a plan to change, so an unplanned network is refused here instead of
    // falling back to a plain apply.
    if (!planned.refused() && !planned.planned())
        planned.refusal = PlanRefusal::NoPlan;
    if (!planned.refused()) {
        for (const plan::Row &row : planned.plan->rows) {
            if (row.label == oldLabel.trimmed())
                planned.oldLocalId = row.localId;
        }
        // The old unit still on the line is no failed unit: two units would answer to one ID.
        if (holdsId(conversation::readUnit(port), planned.network, planned.oldLocalId))
            planned.refusal = PlanRefusal::OldUnitSeen;
    }
    // Neither this call nor the next does anything if a step above refused, so seeing the old unit
    // leaves the registry as it was.
    replaceIn(registry(), planned, oldLabel.trimmed(), unit.label.trimmed());
    planLabel(planned, job.profile, unit.label);
    // The replacement is already stored at this point and is not undone here if the write fails;
    // the outcome carries both, so the caller can tell them apart.
    if (!planned.refused())
        outcome = apply(port, withProfile(job, *planned.profile), unit);
    outcome.plan = planned;
    return outcome;
}

// Stores the rows as the plan of the profile's network. If a stored plan differs and takeChanges
// is false, it returns the differences with nothing stored, so the caller can ask and call again
// with takeChanges set.
StationSession::PlanImport
StationSession::importPlan(const Profile &profile, const QList<plan::Row> &rows, bool takeChanges)
{
    PlanImport outcome;
    if (!profile.networkId)
        return outcome;
    outcome.network = plan::fourDigits(*profile.networkId).value_or(*profile.networkId);
    const auto before = registry().storedPlan(outcome.network);
    if (!before.ok()) {
        outcome.failure = before.failure();
        return outcome;
    }
    if (before->has_value()) {
        outcome.changes = plan::changes((*before)->rows, rows);
        outcome.profileChanges = profile::differencePhrases((*before)->profile, profile);
        // Either kind of difference holds the import back. Importing an identical plan passes
        // without a question and is stored again.
        if (!takeChanges && (!outcome.changes.isEmpty() || !outcome.profileChanges.isEmpty()))
            return outcome;
    }
    if (const auto stored = registry().storePlan(profile, rows); !stored.ok()) {
        outcome.failure = stored.failure();
        return outcome;
    }
    // Set before the status is read, so a failure next to a stored plan means that its state could
    // not be checked, not that the import failed.
    outcome.stored = true;
    const PlanStatus status = planStatus(outcome.network);
    outcome.failure = status.failure;
    outcome.findings = status.findings;
    return outcome;
}

// Reports the plan with its findings and progress, and changes nothing. A network without a plan
// gives a status with neither plan nor failure.
StationSession::PlanStatus StationSession::planStatus(const QString &network)
{
    PlanStatus status;
    status.network = plan::fourDigits(network).value_or(network);
    const auto stored = registry().storedPlan(status.network);
    if (!stored.ok()) {
        status.failure = stored.failure();
        return status;
    }
    if (!stored->has_value())
        return status;
    status.plan = **stored;
    const auto units = registry().units(status.network);
    const auto replacements = registry().replacements(status.network);
    if (!units.ok() || !replacements.ok()) {
        // One failure is reported, that of the units first. The plan stays in the status, while
        // findings and progress are left empty.
        status.failure = units.ok() ? replacements.failure() : units.failure();
        return status;
    }
    QStringList replaced;
    for (const plan::Replacement &replacement : *replacements)
        replaced << replacement.oldLabel;
    // Checked against the profile stored with the plan, whereas planFor() checks against the
    // profile about to be written.
    status.findings = plan::check(status.plan->rows, status.plan->profile, *units, replaced);
    status.progress = plan::progress(status.plan->rows, *units, *replacements);
    return status;
}
