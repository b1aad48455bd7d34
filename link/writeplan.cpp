/*
 * Builds the command list of a write without sending anything. reconcileMulticast() compares the
 * form's IDs with the unit's list, and rudiCommands() takes its result, placing the shared
 * settings first and the multicast changes last. radioCommands() sends the shared settings alone.
 * Each command carries the name of its form field for messages.
 */
#include "writeplan.h"

using namespace commands;

namespace writeplan {

int channelToSend(int channel)
{
    return channel == 0 ? 1 : channel;
}

MulticastChanges reconcileMulticast(const QStringList &fields, const QStringList &unitList,
                                    const QStringList &keep)
{
    MulticastChanges changes;
    for (const QString &field : fields) {
        const QString digits = chopTrailingSpace(field);
        if (digits.isEmpty())
            continue;
        const QString id = hexPrefix + digits;
        if (!changes.wanted.contains(id))
            changes.wanted.append(id);
    }
    // The unit's entries are compared the same way: "0x01 " and "0x01" are one ID.
    QStringList held;
    // Stays index for index with unitList, so the loop below can compare the trimmed text yet
    // delete by the unit's own text.
    for (const QString &id : unitList)
        held.append(chopTrailingSpace(id));
    // With fields "01" and "02" and a unit list of "0x01 " and "0x03", the first entry stays,
    // "0x03" is deleted and "0x02" is added.
    for (int i = 0; i < unitList.size(); ++i) {
        if (!changes.wanted.contains(held.at(i)) && !keep.contains(unitList.at(i)))
            changes.toDelete.append(unitList.at(i));
    }
    for (const QString &id : changes.wanted) {
        if (!held.contains(id))
            changes.toAdd.append(id);
    }
    return changes;
}

static QList<Command> commonCommands(const SettingsForm &form)
{
    return {
        {channel(channelToSend(form.channel)), QStringLiteral("Channel")},
        {spreadingFactor(form.spreadingFactor), QStringLiteral("SF")},
        {networkId(form.networkId), QStringLiteral("Network ID")},
    };
}

// The field an added ID was typed into, for messages about it.
static QString multicastField(const SettingsForm &form, const QString &id)
{
    // When two fields hold the same ID, the first one is named, counting from 1.
    for (int i = 0; i < form.multicastFields.size(); ++i) {
        if (hexPrefix + chopTrailingSpace(form.multicastFields.at(i)) == id)
            return QStringLiteral("Multicast Destination ID %1").arg(i + 1);
    }
    return QStringLiteral("Multicast Destination IDs");
}

QList<Command> rudiCommands(const SettingsForm &form, const MulticastChanges &changes)
{
    QList<Command> list = commonCommands(form);
    list.append({localId(form.localId), QStringLiteral("Local ID")});
    list.append({castMode(form.castMode), QStringLiteral("Cast Mode")});
    list.append({destinationId(form.destinationId), QStringLiteral("Destination ID")});
    for (const QString &id : changes.toAdd)
        list.append({multicastAdd(id), multicastField(form, id), true});
    // A dropped ID is no longer in any field, so the whole group is named.
    for (const QString &id : changes.toDelete)
        list.append({multicastDelete(id), QStringLiteral("Multicast Destination IDs"), true});
    return list;
}

QList<Command> radioCommands(const SettingsForm &form)
{
    return commonCommands(form);
}

} // namespace writeplan
