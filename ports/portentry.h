#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// One serial port as the platform describes it.
struct PortEntry
{
    PortEntry(QString name = {}, QString description = {}, bool onUsbBus = false)
        : name(std::move(name)), description(std::move(description)), onUsbBus(onUsbBus)
    {}

    QString name;
    QString description;
    // The platform places the device on a USB bus. A vendor ID alone does not say so: PCI
    // serial cards and a management controller's serial-over-LAN port carry one too.
    bool onUsbBus = false;
    QString manufacturer;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
    QString serialNumber;
};

bool operator==(const PortEntry &a, const PortEntry &b);
inline bool operator!=(const PortEntry &a, const PortEntry &b)
{
    return !(a == b);
}

using PortSource = std::function<QList<PortEntry>()>;

// A port that may be the unit's USB serial adapter: its description says "USB" or it sits on a
// USB bus (many adapters describe themselves without those letters).
bool isUsbPort(const PortEntry &port);

// The USB ports among them, sorted by name as plain text (so COM10 comes before COM3).
QList<PortEntry> usbPorts(const QList<PortEntry> &ports);

// The names of usbPorts(), in that order.
QStringList usbPortNames(const QList<PortEntry> &ports);

// What a person needs to tell two adapters apart: description, maker, USB vendor and product ID
// (hex, four digits) and serial number, one per line; the parts the platform did not give are
// left out.
QString portDetails(const PortEntry &port);

// Whether the tty device `name` has a device of the "usb" subsystem among its ancestors, in the
// sysfs tree mounted at sysfsRoot ("/sys" on a running Linux).
bool sysfsOnUsbBus(const QString &sysfsRoot, const QString &name);

// The tty devices in the sysfs tree at sysfsRoot, by name only: a cheap sign of change.
QList<PortEntry> sysfsTtys(const QString &sysfsRoot);

// Every serial port that the platform knows.
QList<PortEntry> platformPorts();
