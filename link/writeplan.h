#pragma once

#include "commands.h"
#include "unitreading.h"

#include <QList>
#include <QStringList>

// The commands of a write, built from what the form holds. Plain values in, command texts out.
namespace writeplan {

// The unit has no channel 0; the form's 0 is sent as 1.
int channelToSend(int channel);

struct MulticastChanges
{
    QStringList wanted;   // the IDs in the form, "0x" in front, in order of first appearance
    QStringList toDelete; // entries of the unit's list that the form no longer holds
    QStringList toAdd;    // IDs in the form that the unit's list does not hold
};

// Compares the form's multicast fields with the unit's list as last read. IDs are compared as
// exact text; white space at the end of a field is not part of its ID, and a blank field holds
// none. Entries in keep are never deleted (the unit holds more than the form can show).
MulticastChanges reconcileMulticast(const QStringList &fields, const QStringList &unitList,
                                    const QStringList &keep = {});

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

// Channel, spreading factor, network ID, local ID, cast mode, destination ID, then one add per
// new ID and one delete per dropped one; additions go first.
QList<Command> rudiCommands(const SettingsForm &form, const MulticastChanges &changes);
QList<Command> radioCommands(const SettingsForm &form);

} // namespace writeplan
