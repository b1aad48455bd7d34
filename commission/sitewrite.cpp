#include "commission/sitewrite.h"

#include "commission/comparison.h"
#include "commission/registryjournal.h"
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

ConversationTrouble refusal(Trouble trouble, const QString &why, Advice advice = Advice::None)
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
std::optional<QString> recordFacts(Registry &registry, const UnitReading &unit,
                                   const registry::Facts &facts, Tie tie, bool *pending = nullptr)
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
    return recorded.ok() ? std::nullopt : std::optional<QString>(recorded.error());
}

} // namespace

std::optional<QString> importCountersOnce(Registry &registry, QSettings &settings)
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

QString describe(const registry::Unit &unit)
{
    const QDateTime when = QDateTime::fromString(unit.lastSeen, Qt::ISODate);
    QString text =
        QStringLiteral("%1, %2 %3")
            .arg(unit.localId,
                 unit.status == registry::Status::Reserved ? QStringLiteral("reserved")
                                                           : QStringLiteral("commissioned"),
                 when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                : unit.lastSeen);
    if (!unit.station.isEmpty())
        text += QStringLiteral(" at %1").arg(unit.station);
    if (!unit.operatorName.isEmpty())
        text += QStringLiteral(" by %1").arg(unit.operatorName);
    if (!unit.label.isEmpty())
        text += QStringLiteral(", label %1").arg(unit.label);
    return text;
}

Result write(const PortSettings &port, Registry &registry, const Job &job)
{
    Result result;
    if (job.recordOnly) {
        result.outcome = unitwrite::write(port, job.request);
        const registry::Facts facts =
            registry::factsOf(result.outcome, job.context, job.profileName, job.label);
        const Tie tie = result.outcome.wroteAnything() ? Tie::Claim : Tie::Known;
        if (const auto error =
                recordFacts(registry, unitAfter(result.outcome), facts, tie,
                            result.outcome.wroteAnything() ? &result.registryPending : nullptr))
            result.registryError = *error;
        return result;
    }
    // A registry that cannot be used stops the write before anything goes to the unit.
    if (const auto opened = registry.open(); !opened.ok()) {
        result.outcome = unitwrite::refused(
            refusal(troubleOf(opened.fault()),
                    QStringLiteral("Nothing was written: %1").arg(opened.error())));
        return result;
    }

    std::optional<registry::Reservation> reservation;
    QString keptLabel = job.label;
    unitwrite::Request request = job.request;
    const LocalIdRule::Kind rule =
        request.profile ? request.profile->localId.kind : LocalIdRule::Kind::Keep;
    request.chooseLocalId = [&](const UnitReading &before) -> unitwrite::LocalIdChoice {
        const std::optional<QString> network = networkAfter(request, before);
        if (!network || modeAfter(request, before) != TxMode::Rudi)
            return {}; // no local ID to give: a unit left in Radio mode holds none
        if (rule == LocalIdRule::Kind::Counter) {
            const std::optional<QString> held =
                before.mode == TxMode::Rudi && canonical(before.networkId) == network
                    ? canonical(before.localId)
                    : std::nullopt;
            if (held) {
                const auto found = registry.findUnit(*network, *held);
                if (!found.ok())
                    return {std::nullopt,
                            refusal(troubleOf(found.fault()),
                                    QStringLiteral("Nothing was written: %1").arg(found.error()))};
                if (*found) {
                    const registry::Unit &unit = **found;
                    result.done = unit;
                    const bool sameSettings =
                        comparison::plan(before, *request.profile, *held).isEmpty();
                    const bool sameLabel =
                        job.label.isEmpty() || unit.label.isEmpty() || unit.label == job.label;
                    if ((sameSettings && sameLabel) || job.ifDone == IfDone::Keep) {
                        // The unit the registry knows: it keeps its ID.
                        if (!sameLabel)
                            keptLabel = unit.label;
                        return {*held, std::nullopt};
                    }
                    if (job.ifDone == IfDone::Ask) {
                        const QString differs =
                            !sameLabel ? QStringLiteral("the label given now is %1, the "
                                                        "registry's %2")
                                             .arg(job.label, unit.label)
                                       : QStringLiteral("its other settings differ from the "
                                                        "profile");
                        return {std::nullopt,
                                refusal(Trouble::AlreadyDone,
                                        QStringLiteral("Nothing was written: the unit holds "
                                                       "local ID %1 of network %2, already "
                                                       "given: %3; %4, so it may be that "
                                                       "unit or a second unit with the same ID")
                                            .arg(*held, *network, describe(unit), differs),
                                        Advice::Decide)};
                    }
                }
            }
            const auto reserved =
                registry.reserve(*network, request.profile->localId.value,
                                 request.profile->localId.step, port.portName, job.profileName);
            if (!reserved.ok())
                return {std::nullopt,
                        refusal(reserved.fault() == registry::Fault::IdsUsedUp
                                    ? Trouble::IdHeld
                                    : troubleOf(reserved.fault()),
                                QStringLiteral("Nothing was written: %1").arg(reserved.error()))};
            reservation = *reserved;
            result.reserved = reserved->localId;
            return {reserved->localId, std::nullopt};
        }
        if (const std::optional<QString> id = idAsked(request, before)) {
            const auto free = registry.checkFixed(*network, *id, job.label);
            if (!free.ok())
                return {std::nullopt,
                        refusal(free.fault() == registry::Fault::Held ? Trouble::IdHeld
                                                                      : troubleOf(free.fault()),
                                QStringLiteral("Nothing was written: %1").arg(free.error()))};
        }
        return {};
    };
    result.outcome = unitwrite::write(port, request);

    const registry::Facts facts =
        registry::factsOf(result.outcome, job.context, job.profileName, keptLabel);
    if (reservation) {
        // The reserved ID is the unit's as soon as anything went out; only a write that sent
        // nothing gives it back.
        const auto settled =
            facts.wroteAnything
                ? registryjournal::commit(registry, *reservation, facts, result.registryPending)
                : registry.release(*reservation, facts);
        if (!settled.ok())
            result.registryError = settled.error();
        return result;
    }
    // A write the registry refused ties its row to no unit: which unit it was is not known. A
    // write that sent nothing claims no ID: it ties its row to a unit the registry knows, if any.
    const bool refusedHere =
        result.outcome.trouble == Trouble::AlreadyDone || result.outcome.trouble == Trouble::IdHeld;
    const Tie tie = refusedHere                      ? Tie::None
                    : result.outcome.wroteAnything() ? Tie::Claim
                                                     : Tie::Known;
    if (const auto error =
            recordFacts(registry, unitAfter(result.outcome), facts, tie,
                        result.outcome.wroteAnything() ? &result.registryPending : nullptr))
        result.registryError = *error;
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

std::optional<QString> recordRead(Registry &registry, const ReadResult &read,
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
    facts.row.message = read.failure;
    facts.profileName = profileName;
    facts.label = label;
    facts.asLeftReadBack = read.complete;
    return recordFacts(registry, read.reading, facts, Tie::Known);
}

} // namespace sitewrite
