#include "ports/portaccess.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace portaccess {

static QString busyAdvice(const QString &portName)
{
    return QStringLiteral("Port %1 is busy: close any other program that is using it.")
        .arg(portName);
}

static QString genericAdvice(const QString &portName)
{
    return QStringLiteral("Port %1 is busy or access is denied: close any other program using "
                          "it; on Linux your user must be in the serial-port group (dialout), "
                          "which takes effect at the next login.")
        .arg(portName);
}

QString permissionAdvice(const DeviceAccess &device, const GroupDatabase &groups)
{
    if (device.accessible)
        return busyAdvice(device.portName);
    if (!device.ownerGroup || device.userName.isEmpty())
        return genericAdvice(device.portName);
    const unsigned gid = *device.ownerGroup;
    if (device.sessionGroups.contains(gid))
        return busyAdvice(device.portName);

    QString group = groups.groupName ? groups.groupName(gid) : QString();
    if (group.isEmpty())
        group = QString::number(gid);
    QString port = device.portName;
    if (!device.devicePath.isEmpty() && device.devicePath != port)
        port += QStringLiteral(" (%1)").arg(device.devicePath);
    const QString where = QStringLiteral("Port %1 belongs to the group %2").arg(port, group);
    if (gid == 0) {
        // Joining root's group would open far more than a serial port.
        return where + QStringLiteral(", which only the administrator may use: a udev rule must "
                                      "give the device a group such as dialout.");
    }
    const QList<unsigned> userGroups =
        groups.groupsOfUser ? groups.groupsOfUser(device.userName) : QList<unsigned>();
    if (userGroups.contains(gid)) {
        return where + QStringLiteral(". You (%1) are in %2, but this session started before you "
                                      "were added: log out and in again, or run \"newgrp %2\" "
                                      "in a terminal and start the tool from there.")
                           .arg(device.userName, group);
    }
    return where + QStringLiteral(", and you (%1) are not in it. Add yourself with \"sudo usermod "
                                  "-aG %2 %1\", then log out and in again: the group takes effect "
                                  "at the next login.")
                       .arg(device.userName, group);
}

QString devicePath(const QString &portName)
{
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

#ifdef Q_OS_LINUX
static GroupDatabase systemGroups()
{
    GroupDatabase groups;
    groups.groupName = [](unsigned gid) {
        const group *entry = getgrgid(gid);
        return entry ? QString::fromLocal8Bit(entry->gr_name) : QString();
    };
    groups.groupsOfUser = [](const QString &user) {
        QList<unsigned> result;
        const QByteArray name = user.toLocal8Bit();
        const passwd *entry = getpwnam(name.constData());
        if (!entry)
            return result;
        const gid_t primary = entry->pw_gid;
        int count = 32;
        std::vector<gid_t> list(count);
        if (getgrouplist(name.constData(), primary, list.data(), &count) < 0) {
            // count now holds how many there are.
            list.resize(count);
            if (getgrouplist(name.constData(), primary, list.data(), &count) < 0)
                return result;
        }
        for (int i = 0; i < count; ++i)
            result.append(list[i]);
        return result;
    };
    return groups;
}

static QList<unsigned> sessionGroups()
{
    QList<unsigned> result{getegid()};
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> list(count);
        const int got = getgroups(count, list.data());
        for (int i = 0; i < got; ++i)
            result.append(list[i]);
    }
    return result;
}
#endif

QString permissionAdvice(const QString &portName)
{
#ifdef Q_OS_LINUX
    DeviceAccess device;
    device.portName = portName;
    device.devicePath = devicePath(portName);
    struct stat info = {};
    const QByteArray path = QFile::encodeName(device.devicePath);
    if (stat(path.constData(), &info) == 0)
        device.ownerGroup = info.st_gid;
    device.accessible = access(path.constData(), R_OK | W_OK) == 0;
    if (const passwd *user = getpwuid(geteuid()))
        device.userName = QString::fromLocal8Bit(user->pw_name);
    device.sessionGroups = sessionGroups();
    return permissionAdvice(device, systemGroups());
#else
    return genericAdvice(portName);
#endif
}

} // namespace portaccess
