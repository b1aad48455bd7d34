#include "platform/devices.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace devices {

QString portDevice(const QString &name)
{
#ifdef Q_OS_UNIX
    // As the serial port takes a name: a path as it is, anything else under /dev.
    const QString path = name.startsWith(QLatin1Char('/')) ||
                                 name.startsWith(QLatin1String("./")) ||
                                 name.startsWith(QLatin1String("../"))
                             ? name
                             : QStringLiteral("/dev/") + name;
    const QString device = QFileInfo(path).canonicalFilePath();
    return device.isEmpty() ? name : device;
#else
    // COM3 and com3 are one port.
    return name.toUpper();
#endif
}

std::optional<DeviceFile> examine(const QString &path)
{
#ifdef Q_OS_LINUX
    DeviceFile device;
    struct stat info = {};
    const QByteArray name = QFile::encodeName(path);
    if (stat(name.constData(), &info) == 0)
        device.ownerGroup = info.st_gid;
    device.accessible = access(name.constData(), R_OK | W_OK) == 0;
    return device;
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

} // namespace devices
