#pragma once

#include <QString>

#include <optional>

// Serial ports as device files, the way each system names and shows them.
namespace devices {

#ifdef Q_OS_LINUX
// Linux lists the serial adapters in sysfs, tells of new ones through udev, and gives each
// port's device file to a group (dialout, uucp) whose members may open it.
inline constexpr bool linuxDevices = true;
#else
inline constexpr bool linuxDevices = false;
#endif

// The device a port name stands for, one name per device: on POSIX systems the file the name
// leads to (a path as it is, anything else under /dev, links followed), on Windows the name in
// capitals (COM3 and com3 are one port).
QString portDevice(const QString &name);

// What the system says of a device file and this process.
struct DeviceFile
{
    std::optional<unsigned> ownerGroup; // none when it could not be examined
    bool accessible = false;            // its owner and mode let this process read and write it
};
// Nothing off Linux, where a port is no device file with a group.
std::optional<DeviceFile> examine(const QString &path);

} // namespace devices
