/*
 * Keeps the selection on the same physical adapter while port names come and go, and finds names
 * that lead to one device. choosePort() looks the chosen name up in the old and new lists and lets
 * serial numbers decide whether it still means the same adapter; portAliases() compares names by
 * what portDevice() resolves them to.
 */
#include "ports/portchoice.h"

#include "platform/devices.h"

#include <QHash>

#include <algorithm>

static const PortEntry *findByName(const QList<PortEntry> &ports, const QString &name)
{
    auto it = std::find_if(ports.begin(), ports.end(),
                           [&name](const PortEntry &port) { return port.name == name; });
    return it == ports.end() ? nullptr : &*it;
}

QString portWithSerialNumber(const QList<PortEntry> &ports, const QString &serialNumber)
{
    if (serialNumber.isEmpty())
        return {};
    for (const PortEntry &port : ports) {
        if (port.serialNumber == serialNumber)
            return port.name;
    }
    return {};
}

QString choosePort(const QList<PortEntry> &before, const QList<PortEntry> &after,
                   const QString &chosen)
{
    const PortEntry *was = chosen.isEmpty() ? nullptr : findByName(before, chosen);
    const PortEntry *now = chosen.isEmpty() ? nullptr : findByName(after, chosen);
    // With no earlier entry to compare, the name alone decides. Two adapters without serial
    // numbers compare equal here and count as the same.
    if (now && (!was || now->serialNumber == was->serialNumber))
        return chosen;
    // Replugged, the same adapter may come back as ttyUSB1 (or COM7).
    if (was) {
        // If ttyUSB0 had serial A and now has B, while A is at ttyUSB1, the choice moves to
        // ttyUSB1.
        const QString renamed = portWithSerialNumber(after, was->serialNumber);
        if (!renamed.isEmpty())
            return renamed;
    }
    // The name now belongs to another adapter and the old one was not found.
    if (now)
        return chosen;
    for (const PortEntry &port : after) {
        const PortEntry *old = findByName(before, port.name);
        // A known name with a different serial number also counts as newly plugged.
        if (!old || old->serialNumber != port.serialNumber)
            return port.name;
    }
    return after.isEmpty() ? QString() : after.first().name;
}

QString portDevice(const QString &name)
{
    return devices::portDevice(name);
}

QList<PortAlias> portAliases(const QStringList &names)
{
    QList<PortAlias> aliases;
    QHash<QString, QString> firstOf; // device -> the first name given for it
    for (const QString &name : names) {
        const QString device = portDevice(name);
        const auto at = firstOf.constFind(device);
        // Only the first name is kept, so of three names for one device the second and third both
        // refer to the first.
        if (at == firstOf.constEnd())
            firstOf.insert(device, name);
        else
            aliases.append({name, *at, device});
    }
    return aliases;
}
