#pragma once

#include "link/commands.h"
#include "link/unitreading.h"

#include <QList>
#include <QStringList>

#include "text/phrase.h"

#include <variant>

// The commands of a write, built from what the form holds. Plain values in, command texts out.
namespace writeplan {

// The unit has no channel 0; the form's 0 is sent as 1.
int channelToSend(int channel);

struct SettingsForm
{
    int channel = 0;
    int spreadingFactor = 7;
    QString networkId;
    QString localId;
    QString destinationId;
    commands::CastMode castMode = commands::CastMode::Blank;
    QStringList multicastFields;
};

// A field whose text cannot be written, with the reason in the technician's words.
struct FieldProblem
{
    QString key;     // "networkId", "localId", "destinationId" or "multicast1" to "multicast10"
    QString caption; // the field's caption on the form (English)
    text::Phrase reason;
};

// The form with every ID in the unit's spelling (one to four hex digits, upper case, no "0x"
// and no blanks around) and blank multicast fields emptied; or the first field that is not an
// ID. In RUDI mode the local and the destination ID must be set; in Radio mode only the network
// ID is written and checked.
std::variant<SettingsForm, FieldProblem> checkedForm(const SettingsForm &form,
                                                     commands::TxMode mode);

struct MulticastChanges
{
    QStringList wanted;   // the IDs in the form, "0x" in front, in order of first appearance
    QStringList toDelete; // entries of the unit's list that the user removed from the form
    QStringList toAdd;    // IDs in the form that the unit's list does not hold
};

// Reconciles the form's (checked) multicast fields with the unit's list as it is now. IDs compare
// by value. An ID is added when a field holds it and the unit does not; an entry of the unit is
// deleted only when the last read showed it in the form (shown) and no field holds it now, so
// entries the form never showed, and a list that changed since the read, are left alone.
MulticastChanges reconcileMulticast(const QStringList &fields, const QStringList &shown,
                                    const QStringList &unitList);

// Channel, spreading factor, network ID, local ID, cast mode, destination ID, then one add per
// new ID and one delete per dropped one; additions go first. Takes a checked form.
QList<Command> rudiCommands(const SettingsForm &form, const MulticastChanges &changes);
QList<Command> radioCommands(const SettingsForm &form);

// What the unit should hold after a write of these commands from this form.
UnitReading expectedReading(const SettingsForm &form, commands::TxMode mode);

} // namespace writeplan
