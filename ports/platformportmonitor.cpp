/*
 * Chooses how port changes are noticed: by udev on Linux where it runs and its monitor starts,
 * else by polling.
 */
#include "ports/portmonitor.h"

#include "platform/devices.h"
#include "ports/pollingportmonitor.h"
#include "ports/portentry.h"
// Built on Linux only; named elsewhere in a branch that is never compiled.
#include "ports/udevportmonitor.h"

PortMonitor *PortMonitor::startForPlatform(PortSource source, QObject *parent)
{
    if constexpr (devices::linuxDevices) {
        if (UdevPortMonitor::udevRuns()) {
            auto *monitor = new UdevPortMonitor(parent);
            if (monitor->start())
                return monitor;
            delete monitor;
        }
        // Replaces the caller's source on Linux, so a tick only reads folder names from sysfs.
        source = [] { return sysfsTtys(QStringLiteral("/sys")); };
    }
    auto *monitor =
        new PollingPortMonitor(std::move(source), PollingPortMonitor::defaultInterval, parent);
    monitor->start();
    return monitor;
}
