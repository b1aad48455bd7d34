#pragma once

#include "ports/portentry.h"

#include <QList>
#include <QString>

// Which port the selector shows as chosen after its list was rebuilt from `before` to `after`
// (both as usbPorts() gives them), when `chosen` was chosen (empty: none):
// - the adapter that was chosen, found by its USB serial number, under whatever name it has now;
// - else the chosen port, while a port of that name exists;
// - else the first newly plugged adapter;
// - else the first port; empty when there is none.
QString choosePort(const QList<PortEntry> &before, const QList<PortEntry> &after,
                   const QString &chosen);

// The name of the first port whose USB serial number is `serialNumber`; empty when there is none
// (an empty serial number matches nothing: many adapters have none).
QString portWithSerialNumber(const QList<PortEntry> &ports, const QString &serialNumber);

// The device a port name opens: the name as the serial link takes it ("ttyUSB0" is
// /dev/ttyUSB0; a path stays as it is), with every symbolic link followed, so that
// /dev/serial/by-id/usb-...-port0 and /dev/ttyUSB0 give one answer. The name itself where it
// names no file (a Windows COM port, an adapter unplugged).
QString portDevice(const QString &name);

// A port given twice under different names: `name` opens the same device as `first`, given
// before it.
struct PortAlias
{
    QString name;
    QString first;
    QString device;
};

// The names in `names` that open a device an earlier name opens, in the order given.
QList<PortAlias> portAliases(const QStringList &names);
