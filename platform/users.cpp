/*
 * Asks the system who the process runs as and which groups apply. sessionGroups() reads the groups
 * the running process holds, while groupsOfUser() reads the user database, so the two can differ
 * after a user was added to a group.
 */
#include "platform/users.h"

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <grp.h>

#include <vector>
#endif

namespace users {

QString loginName()
{
#ifndef Q_OS_WIN
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    return QString();
}

QList<unsigned> sessionGroups()
{
    QList<unsigned> result;
#ifdef Q_OS_LINUX
    // The effective group comes first and may appear again among the supplementary ones.
    result.append(getegid());
    // A size of 0 only asks for the number of groups.
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> list(count);
        const int got = getgroups(count, list.data());
        for (int i = 0; i < got; ++i)
            result.append(list[i]);
    }
#endif
    return result;
}

QString groupName(unsigned gid)
{
#ifdef Q_OS_LINUX
    const group *entry = getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString();
#else
    Q_UNUSED(gid);
    return QString();
#endif
}

QList<unsigned> groupsOfUser(const QString &user)
{
    QList<unsigned> result;
#ifdef Q_OS_LINUX
    const QByteArray name = user.toLocal8Bit();
    const passwd *entry = getpwnam(name.constData());
    if (!entry)
        return result;
    const gid_t primary = entry->pw_gid;
    // A first guess: for a user in 40 groups the first call fails, sets count to 40, and the
    // second call fits.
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
#else
    Q_UNUSED(user);
#endif
    return result;
}

} // namespace users
