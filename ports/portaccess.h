#pragma once

#include <QList>
#include <QString>

#include "text/phrase.h"

#include <functional>
#include <optional>

// Why a port could not be opened for lack of permission, and what fixes it. On Linux a serial
// port belongs to a group (dialout on Debian and Ubuntu, uucp on Arch and Fedora); a user added
// to it gets the group only in sessions that start afterwards.
namespace portaccess {

// The group database; getgrgid and getgrouplist on a running system, a table in tests.
struct GroupDatabase
{
    std::function<QString(unsigned gid)> groupName; // empty when the group is unknown
    std::function<QList<unsigned>(const QString &user)> groupsOfUser;
};

// What the system says about one device and the user who failed to open it.
struct DeviceAccess
{
    QString portName;
    QString devicePath;
    std::optional<unsigned> ownerGroup; // none when the device could not be examined
    bool accessible = false;            // its owner and mode let this process read and write it
    QString userName;
    QList<unsigned> sessionGroups; // the groups this process runs with (getgroups)
};

// The advice for a port that the platform refused to open for lack of permission. Linux also
// refuses a port that another program holds, so where the session does have the device's group
// the advice is to close that program.
text::Phrase permissionAdvice(const DeviceAccess &device, const GroupDatabase &groups);

// The same for the port `portName` on this machine, as the running process sees it.
text::Phrase permissionAdvice(const QString &portName);

// The device file of a port name: "ttyUSB0" is /dev/ttyUSB0, a path stays as it is.
QString devicePath(const QString &portName);

} // namespace portaccess
