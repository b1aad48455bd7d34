/*
 * Judges a parsed plan against itself, the shared profile and the registry's units, and derives
 * from the same rows what one unit gets written and how far the site has come. Nothing is kept
 * between calls: check() gathers findings, planned() turns a label into a profile or a refusal,
 * and progress() matches registry units to rows. They find rows through rowOfLabel(), an exact,
 * case-sensitive match. IDs are compared as plain strings, so rows and units must spell them
 * alike, in the form parse() gives.
 */
#include "plan/plancheck.h"

#include "write/verification.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace plan {

namespace {

// Other statuses, Released and Found among them, give false, so such units cannot block an ID in
// check().
bool claims(const registry::Unit &unit)
{
    return unit.status == registry::Status::Holds || unit.status == registry::Status::Reserved;
}

// Points into the caller's list, so it is good only while that list stays unchanged. The first
// match wins.
const Row *rowOfLabel(const QList<Row> &rows, const QString &label)
{
    for (const Row &row : rows) {
        if (row.label == label)
            return &row;
    }
    return nullptr;
}

bool verifiedWord(const QString &verdict)
{
    return verdict == verification::verdictWord(verification::Verdict::Verified);
}

} // namespace

QList<Finding> check(const QList<Row> &rows, const Profile &profile,
                     const QList<registry::Unit> &units, const QStringList &replacedLabels)
{
    QList<Finding> profileFindings;
    const auto missing = [&](bool present, comparison::Setting setting) {
        if (!present) {
            Finding finding;
            finding.kind = FindingKind::SharedSettingMissing;
            finding.setting = setting;
            profileFindings.append(finding);
        }
    };
    missing(profile.mode.has_value(), comparison::Setting::Mode);
    missing(profile.channel.has_value(), comparison::Setting::Channel);
    missing(profile.spreadingFactor.has_value(), comparison::Setting::SpreadingFactor);
    missing(profile.networkId.has_value(), comparison::Setting::NetworkId);
    if (profile.mode == commands::TxMode::Radio) {
        Finding finding;
        finding.kind = FindingKind::NotRudiMode;
        profileFindings.append(finding);
    }

    QList<Finding> findings;
    // Outside rows are entered too, so a gateway that is not written here still counts as a known
    // destination. With rows 2 and 5 both at 0A01, that entry holds {2, 5} and becomes one finding
    // naming both.
    QMap<QString, QList<int>> byId;
    for (const Row &row : rows)
        byId[row.localId].append(row.row);
    for (auto it = byId.cbegin(); it != byId.cend(); ++it) {
        if (it.value().size() > 1) {
            Finding finding;
            finding.kind = FindingKind::RepeatedLocalId;
            finding.rows = it.value();
            finding.localId = it.key();
            findings.append(finding);
        }
    }

    for (const Row &row : rows) {
        if (row.outside)
            continue; // never written here: what it addresses is another site's business
        const auto add = [&](FindingKind kind, const QString &id = {}) {
            Finding finding;
            finding.kind = kind;
            finding.rows = {row.row};
            finding.localId = row.localId;
            finding.id = id;
            findings.append(finding);
        };
        const bool multicast = row.castMode == commands::CastMode::Multicast;
        // The row's own ID is tested first because byId holds it as well, and it would otherwise
        // pass as a known destination. Only a missing destination depends on the cast mode.
        if (!row.destinationId.isEmpty()) {
            if (row.destinationId == row.localId)
                add(FindingKind::AddressesItself, row.destinationId);
            else if (!byId.contains(row.destinationId))
                add(FindingKind::UnknownDestination, row.destinationId);
        } else if (!multicast) {
            add(FindingKind::NoDestination);
        }
        if (multicast) {
            if (row.multicastIds.isEmpty())
                add(FindingKind::EmptyMulticastList);
            for (const QString &id : row.multicastIds) {
                if (id == row.localId)
                    add(FindingKind::AddressesItself, id);
                else if (!byId.contains(id))
                    add(FindingKind::UnknownMulticastId, id);
            }
        }
    }

    // The registry's evidence: units commissioned before that the plan would contradict.
    for (const Row &row : rows) {
        for (const registry::Unit &unit : units) {
            // A replaced unit may still hold the ID that its successor's row now has, and would
            // otherwise be reported as another holder.
            if (!claims(unit) || replacedLabels.contains(unit.label))
                continue;
            Finding finding;
            finding.rows = {row.row};
            finding.localId = row.localId;
            // Example: the row says SN-1 at 0A01. A claiming SN-1 at 0A05 gives
            // CommissionedElsewhere with id 0A05; a claiming SN-9 at 0A01, with no row of its own,
            // gives IdHeldByOther with label SN-9.
            if (unit.label == row.label && unit.localId != row.localId) {
                finding.kind = FindingKind::CommissionedElsewhere;
                finding.id = unit.localId;
                findings.append(finding);
            } else if (unit.localId == row.localId && unit.label != row.label &&
                       !rowOfLabel(rows, unit.label)) {
                // A unit with a label of another row is that row's finding already.
                finding.kind = FindingKind::IdHeldByOther;
                finding.label = unit.label;
                findings.append(finding);
            }
        }
    }

    // Stability keeps the order of the passes for equal rows: a repeated ID over rows 3 and 7
    // sorts at 3, ahead of row 3's other findings. The profile's findings name no rows and are put
    // in front unsorted.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        return a.rows.value(0) < b.rows.value(0);
    });
    return profileFindings + findings;
}

Planned planned(const QList<Row> &rows, const QString &label, const Profile &profile)
{
    Planned result;
    const QString scanned = label.trimmed();
    if (scanned.isEmpty()) {
        result.refusal = LabelRefusal::NoLabel;
        return result;
    }
    const Row *row = rowOfLabel(rows, scanned);
    if (!row) {
        result.refusal = LabelRefusal::NotInPlan;
        return result;
    }
    // Stored before the outside test, so an Outside refusal still carries its row; go by ok(), not
    // by the row.
    result.row = *row;
    if (row->outside) {
        result.refusal = LabelRefusal::Outside;
        return result;
    }
    Profile unit = profile;
    // The rule is reset whole before it becomes Fixed, so nothing of the profile's own rule
    // lingers beside the row's ID.
    unit.localId = LocalIdRule{};
    unit.localId.kind = LocalIdRule::Kind::Fixed;
    unit.localId.value = row->localId;
    unit.castMode = row->castMode;
    // The profile's destination stays when the row names none, whereas cast mode and multicast
    // list are taken over even when empty.
    if (!row->destinationId.isEmpty())
        unit.destinationId = row->destinationId;
    unit.multicastIds = row->multicastIds;
    result.profile = unit;
    return result;
}

QString stateWord(State state)
{
    switch (state) {
    case State::Done:
        return QStringLiteral("done");
    case State::Todo:
        return QStringLiteral("todo");
    case State::Failed:
        return QStringLiteral("failed");
    case State::Differs:
        return QStringLiteral("differs");
    case State::Replaced:
        return QStringLiteral("replaced");
    }
    return {};
}

int Progress::count(State state) const
{
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [&](const Entry &entry) { return entry.state == state; }));
}

Progress progress(const QList<Row> &rows, const QList<registry::Unit> &units,
                  const QList<Replacement> &replacements)
{
    Progress result;
    // Two passes, because the latest record may have given up its claim: with a Released record
    // first and a Holds record after it, the Holds one is returned. The latest of any status
    // counts only when none claims.
    const auto unitOf = [&](const QString &label) -> std::optional<registry::Unit> {
        // units come the last seen first: the label's latest unit.
        for (const registry::Unit &unit : units) {
            if (unit.label == label && claims(unit))
                return unit;
        }
        for (const registry::Unit &unit : units) {
            if (unit.label == label)
                return unit;
        }
        return std::nullopt;
    };
    for (const Row &row : rows) {
        Progress::Entry entry;
        entry.label = row.label;
        entry.position = row.position;
        entry.localId = row.localId;
        entry.row = row.row;
        entry.unit = unitOf(row.label);
        if (!entry.unit || entry.unit->status == registry::Status::Released) {
            entry.state =
                entry.unit && !entry.unit->verdict.isEmpty() ? State::Failed : State::Todo;
        } else if (entry.unit->localId != row.localId ||
                   entry.unit->status == registry::Status::Found ||
                   entry.unit->verdict ==
                       verification::verdictWord(verification::Verdict::Conflict)) {
            entry.state = State::Differs;
        } else if (verifiedWord(entry.unit->verdict) && entry.unit->seen) {
            entry.state = State::Done;
        } else {
            // Also reached by a Reserved unit with the right ID but no verified verdict, and by a
            // verified one whose seen is not set.
            entry.state = State::Failed;
        }
        if (row.outside && entry.state == State::Todo)
            continue; // never written here: nothing to do
        result.entries.append(entry);
    }
    for (const Replacement &replacement : replacements) {
        Progress::Entry entry;
        entry.label = replacement.oldLabel;
        entry.localId = replacement.localId;
        entry.state = State::Replaced;
        entry.replacedBy = replacement.newLabel;
        // Without a row for the new label, position stays empty and row stays 0.
        if (const Row *row = rowOfLabel(rows, replacement.newLabel)) {
            entry.position = row->position;
            entry.row = row->row;
        }
        result.entries.append(entry);
    }
    for (const registry::Unit &unit : units) {
        if (!claims(unit) && unit.status != registry::Status::Found)
            continue;
        const bool planned = !unit.label.isEmpty() && rowOfLabel(rows, unit.label);
        const bool replaced =
            std::any_of(replacements.cbegin(), replacements.cend(),
                        [&](const Replacement &r) { return r.oldLabel == unit.label; });
        if (!planned && !replaced)
            result.notInPlan.append(unit);
    }
    return result;
}

} // namespace plan
