/*
 * Turns a refused port into advice the user can act on. The overload taking a port name collects
 * the facts from the device file, the user and the session into a DeviceAccess, then passes them
 * with the system's group look-ups to the overload that decides. That one asks the system nothing
 * itself, so its answer depends only on its arguments, and its tests run from the cheapest
 * explanation to the most specific one.
 */
#include "ports/portaccess.h"

#include "platform/devices.h"
#include "platform/users.h"

namespace portaccess {

static text::Phrase busyAdvice(const QString &portName)
{
    return text::phrase("Link", "Port %1 is busy: close any other program that is using it.")
        .arg(portName);
}

static text::Phrase genericAdvice(const QString &portName)
{
    return text::phrase("Link",
                        "Port %1 is busy or access is denied: close any other program using "
                        "it; on Linux your user must be in the serial-port group (dialout), "
                        "which takes effect at the next login.")
        .arg(portName);
}

text::Phrase permissionAdvice(const DeviceAccess &device, const GroupDatabase &groups)
{
    // The permissions allow access, so they cannot explain the refusal, which leaves another
    // program holding the port.
    if (device.accessible)
        return busyAdvice(device.portName);
    // Without the group or the user's name the specific texts below could not be filled in.
    if (!device.ownerGroup || device.userName.isEmpty())
        return genericAdvice(device.portName);
    const unsigned gid = *device.ownerGroup;
    // Comes before the test for group 0, so a session that has root's group is told the port is
    // busy, not that a udev rule is needed.
    if (device.sessionGroups.contains(gid))
        return busyAdvice(device.portName);

    QString group = groups.groupName ? groups.groupName(gid) : QString();
    // A group without a name is shown by its number, so gid 987 reads "987".
    if (group.isEmpty())
        group = QString::number(gid);
    QString port = device.portName;
    // "ttyUSB0" becomes "ttyUSB0 (/dev/ttyUSB0)"; a port given by its path is not shown twice.
    if (!device.devicePath.isEmpty() && device.devicePath != port)
        port += QStringLiteral(" (%1)").arg(device.devicePath);
    if (gid == 0) {
        // Joining root's group would open far more than a serial port.
        return text::phrase("Link", "Port %1 belongs to the group %2, which only the "
                                    "administrator may use: a udev rule must give the device a "
                                    "group such as dialout.")
            .arg(port)
            .arg(group);
    }
    const QList<unsigned> userGroups =
        groups.groupsOfUser ? groups.groupsOfUser(device.userName) : QList<unsigned>();
    // The session lacks the group, as tested above, but the database lists it: the user was added
    // after the session began. Without a groupsOfUser look-up the list is empty and the last
    // advice is given.
    if (userGroups.contains(gid)) {
        return text::phrase("Link", "Port %1 belongs to the group %2. You (%3) are in %2, but "
                                    "this session started before you were added: log out and "
                                    "in again, or run \"newgrp %2\" in a terminal and start the "
                                    "tool from there.")
            .arg(port)
            .arg(group)
            .arg(device.userName);
    }
    return text::phrase("Link", "Port %1 belongs to the group %2, and you (%3) are not in it. "
                                "Add yourself with \"sudo usermod -aG %2 %3\", then log out and "
                                "in again: the group takes effect at the next login.")
        .arg(port)
        .arg(group)
        .arg(device.userName);
}

QString devicePath(const QString &portName)
{
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

static GroupDatabase systemGroups()
{
    GroupDatabase groups;
    groups.groupName = [](unsigned gid) { return users::groupName(gid); };
    groups.groupsOfUser = [](const QString &user) { return users::groupsOfUser(user); };
    return groups;
}

text::Phrase permissionAdvice(const QString &portName)
{
    DeviceAccess device;
    device.portName = portName;
    device.devicePath = devicePath(portName);
    const auto file = devices::examine(device.devicePath);
    // No facts about the device, for example because it is gone, so only the general advice fits.
    if (!file)
        return genericAdvice(portName);
    device.ownerGroup = file->ownerGroup;
    device.accessible = file->accessible;
    device.userName = users::loginName();
    device.sessionGroups = users::sessionGroups();
    return permissionAdvice(device, systemGroups());
}

} // namespace portaccess
