#pragma once

#include <QList>
#include <QString>

// The user this process runs as, and the groups of the system's user database. Where the
// system has no such database (Windows) every answer is empty.
namespace users {

// The login name of the effective user; empty where the system does not say.
QString loginName();

// The groups this process runs with (getegid and getgroups), on Linux.
QList<unsigned> sessionGroups();
// The name of a group; empty when it is unknown, or off Linux.
QString groupName(unsigned gid);
// The groups the database gives a user now (getgrouplist), on Linux.
QList<unsigned> groupsOfUser(const QString &user);

} // namespace users
