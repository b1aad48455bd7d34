#include "site/sitewrite.h"

#include "write/comparison.h"
#include "site/registryjournal.h"
#include "link/hexid.h"

#include <QDateTime>
#include <QSettings>

using commands::TxMode;

namespace sitewrite {

namespace {

std::optional<QString> canonical(const std::optional<QString> &id)
{
    if (!id)
        return std::nullopt;
    const auto value = hexid::value(*id);
    if (!value)
        return std::nullopt;
    return QStringLiteral("%1").arg(*value, 4, 16, QLatin1Char('0')).toUpper();
}

// A registry that cannot be used refuses the write; a stop request that ended the call stops it.
Trouble troubleOf(registry::Fault fault)
{
    return fault == registry::Fault::Stopped ? Trouble::Interrupted : Trouble::Registry;
}

ConversationTrouble refusal(Trouble trouble, const text::Phrase &why, Advice advice = Advice::None)
{
    ConversationTrouble refused;
    refused.trouble = trouble;
    refused.failure = why;
    refused.advice = advice;
    return refused;
}

// The network the unit is in once written: the request's, else the unit's own.
std::optional<QString> networkAfter(const unitwrite::Request &request, const UnitReading &before)
{
    if (request.profile && request.profile->networkId)
        return canonical(request.profile->networkId);
    if (request.form)
        return canonical(request.form->networkId);
    return canonical(before.networkId);
}

TxMode modeAfter(const unitwrite::Request &request, const UnitReading &before)
{
    if (request.mode)
        return *request.mode;
    if (request.form)
        return request.formMode;
    return before.mode;
}

// The local ID a request gives that the unit does not hold already: a fixed rule's, or the
// form's. Nothing for a counter rule (the registry chooses) and where the ID stays.
std::optional<QString> idAsked(const unitwrite::Request &request, const UnitReading &before)
{
    std::optional<QString> id;
    if (request.profile && request.profile->localId.kind == LocalIdRule::Kind::Fixed)
        id = canonical(request.profile->localId.value);
    else if (request.form && request.formMode == TxMode::Rudi)
        id = canonical(request.form->localId);
    if (id && before.mode == TxMode::Rudi && canonical(before.localId) == id)
        return std::nullopt;
    return id;
}

// What the unit holds once the write ended, as far as is known: the read-back, else what may
// have gone out, else the unit as it was.
const UnitReading &unitAfter(const unitwrite::Outcome &outcome)
{
    if (outcome.readBack)
        return *outcome.readBack;
    return outcome.wroteAnything() ? outcome.expected : outcome.before;
}

// How a row is tied to a unit of the registry: a write's to the unit that holds the ID it left
// (claimed for it where none does), a read's only to a unit the registry knows already, and a
// refused write's to none (which unit it was is the open question).
enum class Tie { Claim, Known, None };

// pending, when given: a call that fails after the unit was written is kept in the journal.
std::optional<text::Phrase> recordFacts(Registry &registry, const UnitReading &unit,
                                        const registry::Facts &facts, Tie tie,
                                        bool *pending = nullptr)
{
    const std::optional<QString> network = canonical(unit.networkId);
    const std::optional<QString> local =
        unit.mode == TxMode::Rudi ? canonical(unit.localId) : std::nullopt;
    bool tied = network && local && tie != Tie::None;
    if (tied && tie == Tie::Known) {
        const auto found = registry.findUnit(*network, *local);
        if (!found.ok())
            return found.error();
        tied = found->has_value();
    }
    bool kept = false;
    registry::Result<registry::Done> recorded = registry::Done{};
    if (tied && pending) {
        recorded = registryjournal::recordSeen(registry, *network, *local, facts, kept);
    } else if (tied) {
        const auto seen = registry.recordSeen(*network, *local, facts);
        if (!seen.ok())
            recorded = seen.failure();
    } else if (pending) {
        recorded = registryjournal::recordOther(registry, network.value_or(QString()), facts,
                                                local.value_or(QString()), kept);
    } else {
        recorded =
            registry.recordOther(network.value_or(QString()), facts, local.value_or(QString()));
    }
    if (pending)
        *pending = kept;
    return recorded.ok() ? std::nullopt : std::optional<text::Phrase>(recorded.error());
}

} // namespace

std::optional<text::Phrase> importCountersOnce(Registry &registry, QSettings &settings)
{
    // Per registry: a station that moves to the site's shared server carries them there too.
    const QString key =
        QStringLiteral("registry/countersImported/") +
        QString::fromLatin1(registry.location().describe().toUtf8().toPercentEncoding());
    if (settings.value(key).toBool())
        return std::nullopt;
    const auto imported = registry.importCounters(settings);
    if (!imported.ok())
        return imported.error();
    settings.setValue(key, true);
    settings.sync();
    return std::nullopt;
}

text::Phrase describe(const registry::Unit &unit)
{
    const QDateTime when = QDateTime::fromString(unit.lastSeen, Qt::ISODate);
    const QString time =
        when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : unit.lastSeen;
    // Each detail the registry has extends the words before it (%1).
    text::Phrase text = unit.status == registry::Status::Reserved
                            ? text::phrase("SiteWrite", "%1, reserved %2")
                            : text::phrase("SiteWrite", "%1, commissioned %2");
    text = text.arg(unit.localId).arg(time);
    if (!unit.station.isEmpty())
        text = text::phrase("SiteWrite", "%1 at %2").arg(text).arg(unit.station);
    if (!unit.operatorName.isEmpty())
        text = text::phrase("SiteWrite", "%1 by %2").arg(text).arg(unit.operatorName);
    if (!unit.label.isEmpty())
        text = text::phrase("SiteWrite", "%1, label %2").arg(text).arg(unit.label);
    return text;
}

namespace {

// A form write that gives the unit another local or network ID than it was read with.
bool formChangesPair(const unitwrite::Request &request)
{
    if (!request.form || !request.lastRead)
        return false;
    const UnitReading &before = *request.lastRead;
    if (canonical(request.form->networkId) != canonical(before.networkId))
        return true;
    return request.formMode == TxMode::Rudi &&
           (before.mode != TxMode::Rudi ||
            canonical(request.form->localId) != canonical(before.localId));
}

ConversationTrouble registryRefusal(const registry::Failure &given, const Registry &registry)
{
    registry::Failure failure = given;
    // The refusals of the registry's rules name the registry that holds them.
    if (failure.fault == registry::Fault::Held || failure.fault == registry::Fault::LabelHeld ||
        failure.fault == registry::Fault::IdsUsedUp)
        failure.message = text::phrase("SiteWrite", "%1 (registry %2)")
                              .arg(failure.message)
                              .arg(registry.location().described());
    switch (failure.fault) {
    case registry::Fault::Held:
        return refusal(Trouble::IdHeld, failure.message, Advice::OtherId);
    case registry::Fault::LabelHeld:
        return refusal(Trouble::IdHeld, failure.message, Advice::CorrectLabel);
    case registry::Fault::IdsUsedUp:
        return refusal(Trouble::IdHeld, failure.message);
    default:
        return refusal(troubleOf(failure.fault), failure.message);
    }
}

// Read back on a pair another unit holds: two units answer to one address, which is no
// verified write.
void markConflict(Result &result, const registry::Settled &settled, const registry::Facts &facts)
{
    if (!settled.conflictWith)
        return;
    result.conflictWith = settled.conflictWith;
    if (!result.outcome.readBack)
        return;
    verification::Verification &v = result.outcome.verification;
    v.verdict = verification::Verdict::Conflict;
    v.failure = text::phrase("SiteWrite", "the unit holds local ID %1 of network %2, which %3 "
                                          "holds too")
                    .arg(facts.localAfter)
                    .arg(facts.networkAfter)
                    .arg(describe(*settled.conflictWith));
}

} // namespace

Result write(const PortSettings &port, Registry &registry, const Job &job)
{
    Result result;
    const bool recordOnly = job.recordOnly && !formChangesPair(job.request);
    if (recordOnly) {
        // Never refused for the registry: the unit is recorded where the write left it.
        result.outcome = unitwrite::write(port, job.request);
        const registry::Facts facts =
            registry::factsOf(result.outcome, job.context, job.profileName, job.label);
        if (!result.outcome.wroteAnything()) {
            if (const auto error =
                    recordFacts(registry, unitAfter(result.outcome), facts, Tie::Known))
                result.registryError = *error;
            return result;
        }
        qint64 self = 0;
        if (!facts.networkBefore.isEmpty() && !facts.localBefore.isEmpty()) {
            const auto found = registry.findUnit(facts.networkBefore, facts.localBefore);
            if (found.ok() && *found)
                self = (*found)->row;
        }
        // Once the unit is written, what it holds is kept in the journal when the registry
        // cannot take it just then.
        const auto settled =
            registryjournal::recordWrite(registry, facts, self, result.registryPending);
        if (!settled.ok())
            result.registryError = settled.error();
        else
            markConflict(result, *settled, facts);
        result.identityUnchecked = facts.networkAfter.isEmpty() || facts.localAfter.isEmpty();
        return result;
    }
    // A registry that cannot be used stops the write before anything goes to the unit.
    if (const auto opened = registry.open(); !opened.ok()) {
        result.outcome = unitwrite::refused(refusal(troubleOf(opened.fault()), opened.error()));
        return result;
    }

    std::optional<registry::Reservation> reservation;
    qint64 self = 0; // the unit's row where the write found it
    QString keptLabel = job.label;
    unitwrite::Request request = job.request;
    const LocalIdRule::Kind rule =
        request.profile ? request.profile->localId.kind : LocalIdRule::Kind::Keep;
    request.chooseLocalId = [&](const UnitReading &before) -> unitwrite::LocalIdChoice {
        const std::optional<QString> network = networkAfter(request, before);
        if (!network || modeAfter(request, before) != TxMode::Rudi)
            return {}; // no local ID to give: a unit left in Radio mode holds none
        // The ID the unit holds in the network it is written into, if any.
        const std::optional<QString> held =
            before.mode == TxMode::Rudi && canonical(before.networkId) == network
                ? canonical(before.localId)
                : std::nullopt;
        Registry::Claim claim;
        claim.networkId = *network;
        claim.label = job.label;
        claim.shownLocalId = held.value_or(QString());
        claim.port = port.portName;
        claim.profileName = job.profileName;
        if (rule == LocalIdRule::Kind::Counter) {
            if (held) {
                const auto found = registry.findUnit(*network, *held);
                if (!found.ok())
                    return {std::nullopt, registryRefusal(found.failure(), registry)};
                if (*found) {
                    const registry::Unit &unit = **found;
                    result.done = unit;
                    const bool sameSettings =
                        comparison::plan(before, *request.profile, *held).isEmpty();
                    const bool sameLabel =
                        job.label.isEmpty() || unit.label.isEmpty() || unit.label == job.label;
                    // A write that died after the ID went out, tried again: no read has shown
                    // the unit holding it yet, and this one does.
                    const bool unsettled = unit.status == registry::Status::Reserved || !unit.seen;
                    if ((sameLabel && (sameSettings || unsettled)) || job.ifDone == IfDone::Keep) {
                        // The unit the registry knows: it keeps its ID.
                        if (!sameLabel)
                            keptLabel = unit.label;
                        self = unit.row;
                        return {*held, std::nullopt};
                    }
                    if (job.ifDone == IfDone::Ask) {
                        DoneQuestion question;
                        question.known = unit;
                        question.networkId = *network;
                        question.localId = *held;
                        question.label = job.label;
                        question.labelDiffers = !sameLabel;
                        result.question = question;
                        const text::Phrase differs =
                            !sameLabel ? text::phrase("SiteWrite", "the label given now is %1, "
                                                                   "the registry's %2")
                                             .arg(job.label)
                                             .arg(unit.label)
                                       : text::phrase("SiteWrite", "its other settings differ "
                                                                   "from the profile");
                        return {std::nullopt,
                                refusal(Trouble::AlreadyDone,
                                        text::phrase("SiteWrite",
                                                     "the unit holds local ID %1 of network "
                                                     "%2, already given: %3; %4, so it may "
                                                     "be that unit or a second unit with "
                                                     "the same ID")
                                            .arg(*held)
                                            .arg(*network)
                                            .arg(describe(unit))
                                            .arg(differs),
                                        Advice::Decide)};
                    }
                    // Renumbered: a second unit, not the one its ID names.
                    claim.shownLocalId.clear();
                }
            }
            claim.start = request.profile->localId.value;
            claim.step = request.profile->localId.step;
            claim.end = request.profile->localId.end;
        } else {
            std::optional<QString> id = idAsked(request, before);
            // A network ID changed while the local ID stays: the unit takes a new pair.
            if (!id && before.mode == TxMode::Rudi && canonical(before.networkId) != network)
                id = canonical(before.localId);
            if (!id) {
                // The pair stays: the unit is the one on it, unless its label says otherwise.
                if (held) {
                    const auto found = registry.findUnit(*network, *held);
                    if (!found.ok())
                        return {std::nullopt, registryRefusal(found.failure(), registry)};
                    if (*found && (job.label.isEmpty() || (*found)->label.isEmpty() ||
                                   (*found)->label == job.label))
                        self = (*found)->row;
                    // Written by its label before (a planned row, say): the registry's unit,
                    // so that a write that finds nothing to do says the unit is done.
                    if (*found && !job.label.isEmpty() && (*found)->label == job.label &&
                        (*found)->status == registry::Status::Holds)
                        result.done = **found;
                }
                const auto label = registry.checkLabel(*network, job.label, claim.shownLocalId);
                if (!label.ok())
                    return {std::nullopt, registryRefusal(label.failure(), registry)};
                return {};
            }
            claim.localId = *id;
        }
        const auto reserved = registry.reserve(claim);
        if (!reserved.ok())
            return {std::nullopt, registryRefusal(reserved.failure(), registry)};
        reservation = *reserved;
        result.reserved = reserved->localId;
        return {rule == LocalIdRule::Kind::Counter ? std::optional<QString>(reserved->localId)
                                                   : std::nullopt,
                std::nullopt};
    };
    // After the mode's reboot the unit is looked up again: another unit may be on the line.
    request.checkAfterMode = [&](const UnitReading &after) -> std::optional<ConversationTrouble> {
        const std::optional<QString> network = canonical(after.networkId);
        const std::optional<QString> local = canonical(after.localId);
        if (!network || !local)
            return std::nullopt;
        const auto found = registry.findUnit(*network, *local);
        if (!found.ok())
            return registryRefusal(found.failure(), registry);
        if (!*found || (*found)->row == self || (reservation && (*found)->row == reservation->unit))
            return std::nullopt;
        const registry::Unit &unit = **found;
        if (unit.label.isEmpty() || unit.label == job.label)
            return std::nullopt;
        return refusal(Trouble::IdHeld,
                       text::phrase("SiteWrite", "Only the mode was written: after its reboot "
                                                 "the unit on %1 holds local ID %2 of network "
                                                 "%3, which is %4; this write is for %5. "
                                                 "Another unit is on the adapter")
                           .arg(port.portName)
                           .arg(*local)
                           .arg(*network)
                           .arg(describe(unit))
                           .arg(job.label.isEmpty()
                                    ? text::phrase("SiteWrite", "a unit with no label")
                                    : text::phrase("SiteWrite", "label %1").arg(job.label)),
                       Advice::ReadFirst);
    };
    result.outcome = unitwrite::write(port, request);

    registry::Facts facts =
        registry::factsOf(result.outcome, job.context, job.profileName, keptLabel);
    result.identityUnchecked = result.outcome.wroteAnything() &&
                               (facts.networkAfter.isEmpty() || facts.localAfter.isEmpty());
    // A write the registry refused ties its row to no unit: which unit it was is not known.
    const bool refusedHere =
        result.outcome.trouble == Trouble::AlreadyDone || result.outcome.trouble == Trouble::IdHeld;
    if (refusedHere || result.outcome.trouble == Trouble::OtherUnit) {
        facts.networkAfter.clear();
        facts.localAfter.clear();
    }
    std::optional<registry::Settled> settled;
    if (reservation) {
        // The reserved pair is the unit's when it holds it as left; otherwise it is free again.
        const auto done = facts.wroteAnything
                              ? registryjournal::settle(registry, *reservation, facts,
                                                        result.registryPending)
                              : registry.settle(*reservation, facts);
        if (!done.ok())
            result.registryError = done.error();
        else
            settled = *done;
        result.reservedHeld = facts.networkAfter == reservation->networkId &&
                              facts.localAfter == reservation->localId;
    } else {
        // A write that sent nothing claims no ID: it ties its row to a unit the registry knows.
        if (refusedHere || !result.outcome.wroteAnything()) {
            if (const auto error = recordFacts(registry, unitAfter(result.outcome), facts,
                                               refusedHere ? Tie::None : Tie::Known))
                result.registryError = *error;
        } else {
            const auto done =
                registryjournal::recordWrite(registry, facts, self, result.registryPending);
            if (!done.ok())
                result.registryError = done.error();
            else
                settled = *done;
        }
    }
    if (settled)
        markConflict(result, *settled, facts);
    return result;
}

std::optional<registry::Unit> knownUnit(Registry &registry, const UnitReading &unit)
{
    const std::optional<QString> network = canonical(unit.networkId);
    const std::optional<QString> local =
        unit.mode == TxMode::Rudi ? canonical(unit.localId) : std::nullopt;
    if (!network || !local)
        return std::nullopt;
    const auto found = registry.findUnit(*network, *local);
    return found.ok() ? *found : std::nullopt;
}

std::optional<text::Phrase> recordRead(Registry &registry, const ReadResult &read,
                                       const unitwrite::RecordContext &context,
                                       const QString &profileName, const QString &label)
{
    registry::Facts facts;
    facts.row = record::newRow(registry::operationRead);
    facts.row.port = context.port;
    facts.row.adapterSerial = context.adapterSerial;
    facts.row.profileFile = context.profileFile;
    facts.row.profileSha256 = context.profileSha256;
    for (const comparison::Setting setting : comparison::allSettings()) {
        const QString value = comparison::valueText(read.reading, setting);
        facts.row.before.append(value);
        facts.row.after.append(read.complete ? value : QString());
    }
    // A read leaves the unit as it found it; its verdict says whether the read was whole.
    facts.row.verdict = read.complete ? QStringLiteral("read") : QStringLiteral("failed");
    facts.row.message = read.failure.english();
    facts.profileName = profileName;
    facts.label = label;
    facts.asLeftReadBack = read.complete;
    // Only a whole read settles what it shows.
    facts.pairSeen = read.complete;
    return recordFacts(registry, read.reading, facts, Tie::Known);
}

} // namespace sitewrite
