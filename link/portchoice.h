#pragma once

#include "link/portentry.h"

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
