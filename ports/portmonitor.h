#pragma once

#include "ports/portentry.h"

#include <QObject>

// Tells when serial ports may have come or gone, so that the port list can follow adapters
// being plugged in and pulled out. A hint only: the receiver lists the ports again.
class PortMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False when this kind of monitor cannot run here.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // The platform's monitor, started: udev's on Linux where it runs, else a comparison about
    // once a second: of the tty devices in sysfs on Linux (listing them costs a tenth of a
    // millisecond, the full port list tens), of `source`'s list elsewhere. Owned by `parent`.
    // (In platformportmonitor.cpp, apart from this class, which the monitors derive from.)
    static PortMonitor *startForPlatform(PortSource source, QObject *parent);

signals:
    void portsMayHaveChanged();
};
