/*
 * Chooses and starts a port monitor, falling back to polling when udev does not run or its monitor
 * fails to start.
 */
#include "ports/portmonitor.h"

#include "ports/pollingportmonitor.h"
#ifdef Q_OS_LINUX
#include "ports/udevportmonitor.h"
#endif

PortMonitor *PortMonitor::startForPlatform(PortSource source, QObject *parent)
{
#ifdef Q_OS_LINUX
    if (UdevPortMonitor::udevRuns()) {
        auto *monitor = new UdevPortMonitor(parent);
        if (monitor->start())
            return monitor;
        delete monitor;
    }
    // The caller's source is replaced here, so polling on Linux sees tty names only.
    source = [] { return sysfsTtys(QStringLiteral("/sys")); };
#endif
    auto *monitor =
        new PollingPortMonitor(std::move(source), PollingPortMonitor::defaultInterval, parent);
    monitor->start();
    return monitor;
}
