#include "portentry.h"

#include <QSerialPortInfo>

#include <algorithm>

QStringList usbPortNames(const QList<PortEntry> &ports)
{
    QStringList names;
    for (const PortEntry &port : ports) {
        if (port.description.contains(QLatin1String("USB")) || port.hasUsbVendorId)
            names.append(port.name);
    }
    // Code-unit order, not locale order: the list reads the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

QList<PortEntry> platformPorts()
{
    QList<PortEntry> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        ports.append({info.portName(), info.description(), info.hasVendorIdentifier()});
    return ports;
}
