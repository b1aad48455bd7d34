#pragma once

#include "plan/planfile.h"
#include "profiles/profile.h"
#include "site/registry.h"
#include "write/comparison.h"

#include <QList>
#include <QString>

#include <optional>

// The plan checked as a whole network, before any write and on demand: what would leave a
// unit unreachable, or two units answering to one ID. Pure: the rows, the profile that gives
// the shared settings, and the units the registry holds for the network.
namespace plan {

enum class FindingKind {
    SharedSettingMissing,  // the profile leaves a shared setting out; setting: which
    NotRudiMode,           // the profile puts units in Radio mode, which has no local IDs
    RepeatedLocalId,       // localId: held by every row named
    UnknownDestination,    // id: the destination no row holds as its local ID
    UnknownMulticastId,    // id: a multicast destination no row holds
    AddressesItself,       // id: the row's own local ID as its destination or in its list
    EmptyMulticastList,    // a multicast unit with no multicast destination
    NoDestination,         // a unicast unit with no destination
    CommissionedElsewhere, // the row's label is a unit that holds another ID; id: that ID
    IdHeldByOther,         // the row's local ID is held by a unit with another label; label
};

struct Finding
{
    FindingKind kind = FindingKind::RepeatedLocalId;
    QList<int> rows; // the plan's rows, as the file numbers them; empty: the profile
    QString localId; // of the row (RepeatedLocalId: the one shared)
    QString id;      // the other ID the finding is about
    QString label;   // IdHeldByOther: the label of the unit holding the ID (may be empty)
    comparison::Setting setting = comparison::Setting::NetworkId; // SharedSettingMissing

    bool operator==(const Finding &other) const
    {
        return kind == other.kind && rows == other.rows && localId == other.localId &&
               id == other.id && label == other.label && setting == other.setting;
    }
};

// Every finding, the profile's first, then by the first row each names. units are the
// network's live units as the registry holds them (retired ones left out); released
// reservations and duplicates found claim nothing. replacedLabels are labels whose unit was
// replaced (their row has a new label): such a unit may still be listed, and is not a fault.
QList<Finding> check(const QList<Row> &rows, const Profile &profile,
                     const QList<registry::Unit> &units, const QStringList &replacedLabels = {});

// A unit's plan: the profile with the row's local ID, destination, cast mode and multicast
// list, or why the label gets none.
enum class LabelRefusal {
    NoLabel,   // no label given, and the network has a plan
    NotInPlan, // the label is not one of the plan's
    Outside,   // the label is a unit outside the site: never written here
};

struct Planned
{
    std::optional<Profile> profile;
    std::optional<Row> row;
    std::optional<LabelRefusal> refusal;
    bool ok() const { return profile.has_value(); }
};

// The row's settings beat the profile's: a fixed local ID in place of the profile's rule, the
// row's destination, cast mode and multicast list. Labels are matched as scanned, blanks
// around dropped.
Planned planned(const QList<Row> &rows, const QString &label, const Profile &profile);

// Where a planned unit stands, from what the registry holds.
enum class State {
    Done,     // a unit with the row's label holds the row's ID, its last write verified
    Todo,     // no unit with the label yet
    Failed,   // the label's last write did not end verified
    Differs,  // a unit with the label holds another ID, or its last verdict was a conflict
    Replaced, // the label's unit was replaced; its row is another label's now
};

// "done", "todo", "failed", "differs", "replaced": for scripts and the report.
QString stateWord(State state);

struct Progress
{
    struct Entry
    {
        QString label;
        QString position;
        QString localId;
        int row = 0;
        State state = State::Todo;
        std::optional<registry::Unit> unit; // the registry's unit with the label
        QString replacedBy;                 // Replaced: the new label
    };
    QList<Entry> entries;            // one per row, in the plan's order, then the replaced
    QList<registry::Unit> notInPlan; // units of the network with no row (label or ID)
    int count(State state) const;
};

Progress progress(const QList<Row> &rows, const QList<registry::Unit> &units,
                  const QList<Replacement> &replacements = {});

} // namespace plan
