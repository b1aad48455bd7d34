/*
 * Builds port lists and reduces them to USB ports for display. platformPorts() fills entries from
 * QSerialPortInfo and, on Linux, asks sysfsOnUsbBus() whether the device hangs on the USB bus;
 * usbPorts() then filters by isUsbPort() and sorts. sysfsTtys() is the cheaper listing, names
 * only, for noticing that something changed. The sysfs functions take the root folder as an
 * argument, so they work on any tree laid out the same way.
 */
#include "ports/portentry.h"

#include "platform/devices.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <iterator>

// The polling monitor relies on this to see a change: a difference in a field not compared here
// would go unreported.
bool operator==(const PortEntry &a, const PortEntry &b)
{
    return a.name == b.name && a.description == b.description && a.onUsbBus == b.onUsbBus &&
           a.manufacturer == b.manufacturer && a.vendorId == b.vendorId &&
           a.productId == b.productId && a.serialNumber == b.serialNumber;
}

bool isUsbPort(const PortEntry &port)
{
    // Either sign is enough, so a port whose description lacks "USB" is kept when it is on the
    // bus. The text match is case-sensitive.
    return port.description.contains(QLatin1String("USB")) || port.onUsbBus;
}

QList<PortEntry> usbPorts(const QList<PortEntry> &ports)
{
    QList<PortEntry> kept;
    std::copy_if(ports.begin(), ports.end(), std::back_inserter(kept), isUsbPort);
    // Code-unit order, not locale order: the list reads the same on every machine.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const PortEntry &a, const PortEntry &b) { return a.name < b.name; });
    return kept;
}

QStringList usbPortNames(const QList<PortEntry> &ports)
{
    QStringList names;
    for (const PortEntry &port : usbPorts(ports))
        names.append(port.name);
    return names;
}

static QString hexId(quint16 id)
{
    // Pads to four digits in upper case: 0x403 gives "0403" and 0x1a86 gives "1A86".
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
}

QString portDetails(const PortEntry &port)
{
    QStringList lines;
    if (!port.description.isEmpty())
        lines.append(port.description);
    if (!port.manufacturer.isEmpty())
        lines.append(QStringLiteral("Maker: %1").arg(port.manufacturer));
    if (port.vendorId || port.productId) {
        const QString unknown = QStringLiteral("????");
        lines.append(QStringLiteral("USB ID: %1:%2")
                         .arg(port.vendorId ? hexId(*port.vendorId) : unknown,
                              port.productId ? hexId(*port.productId) : unknown));
    }
    if (!port.serialNumber.isEmpty())
        lines.append(QStringLiteral("Serial number: %1").arg(port.serialNumber));
    return lines.join(QLatin1Char('\n'));
}

bool sysfsOnUsbBus(const QString &sysfsRoot, const QString &name)
{
    // /sys/class/tty/NAME links to the device under /sys/devices; every device folder on the
    // way up names its subsystem by a link to /sys/bus/SUBSYSTEM (or /sys/class/SUBSYSTEM).
    // "usb-serial" is the converter's own layer; only the "usb" device above it counts.
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    // Resolving the link gives the real place under devices, whose parent folders can be climbed;
    // the class folder's own parents say nothing about the bus. The root is resolved as well, so
    // that the prefix test below compares like with like.
    QString path = QFileInfo(sysfsRoot + QStringLiteral("/class/tty/") + name).canonicalFilePath();
    if (root.isEmpty() || path.isEmpty())
        return false;
    // Each round drops the last part of the path. The slash after the root ends the climb at the
    // root itself and keeps a sibling such as /sys2 from matching.
    while (path.startsWith(root + QLatin1Char('/'))) {
        const QFileInfo subsystem(path + QStringLiteral("/subsystem"));
        // The whole last part of the link's target must be "usb", so a target ending in
        // "usb-serial" does not match and the climb goes on.
        if (subsystem.isSymLink() &&
            QFileInfo(subsystem.symLinkTarget()).fileName() == QLatin1String("usb"))
            return true;
        path = QFileInfo(path).path();
    }
    return false;
}

QList<PortEntry> sysfsTtys(const QString &sysfsRoot)
{
    QList<PortEntry> ports;
    // Sorted by name, because the lists are compared in order: the same ports in another order
    // would count as a change.
    const QStringList names =
        QDir(sysfsRoot + QStringLiteral("/class/tty"))
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        ports.append(PortEntry(name));
    return ports;
}

QList<PortEntry> platformPorts()
{
    QList<PortEntry> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        PortEntry port;
        port.name = info.portName();
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        // An ID the platform does not report stays unset, so it is not mistaken for an ID of 0.
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        port.serialNumber = info.serialNumber();
        // Elsewhere than Linux the platform says no more than whether the device has a
        // vendor ID.
        port.onUsbBus = devices::linuxDevices ? sysfsOnUsbBus(QStringLiteral("/sys"), port.name)
                                              : info.hasVendorIdentifier();
        ports.append(port);
    }
    return ports;
}
