/*
 * Turns udev's tty events into portsMayHaveChanged(). start() builds a chain of udev context,
 * netlink monitor and socket notifier; the notifier calls receive() from the event loop, and
 * stop() takes the chain down in reverse. The notifier is made last, so its presence doubles as
 * the running flag.
 */
#include "ports/udevportmonitor.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <libudev.h>

UdevPortMonitor::UdevPortMonitor(QObject *parent) : PortMonitor(parent) {}

UdevPortMonitor::~UdevPortMonitor()
{
    stop();
}

bool UdevPortMonitor::udevRuns()
{
    // udevd's control socket; the test that systemd itself uses.
    return QFileInfo::exists(QStringLiteral("/run/udev/control"));
}

bool UdevPortMonitor::start()
{
    if (m_notifier)
        return true;
    m_udev = udev_new();
    if (m_udev)
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor ||
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        // stop() tests each pointer, so it can also clear a chain that is only half built.
        stop();
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevPortMonitor::receive);
    return true;
}

void UdevPortMonitor::stop()
{
    // The notifier goes first, while the descriptor it watches is still open.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
    if (m_udev)
        udev_unref(m_udev);
    m_udev = nullptr;
}

bool UdevPortMonitor::isActive() const
{
    return m_notifier != nullptr;
}

void UdevPortMonitor::receive()
{
    // The socket does not block; take every queued event and report them as one change.
    bool changed = false;
    while (udev_device *device = udev_monitor_receive_device(m_monitor)) {
        const char *action = udev_device_get_action(device);
        // Events with another action, such as "change", are taken off the queue without a signal.
        if (action && (qstrcmp(action, "add") == 0 || qstrcmp(action, "remove") == 0 ||
                       qstrcmp(action, "move") == 0))
            changed = true;
        udev_device_unref(device);
    }
    if (changed)
        emit portsMayHaveChanged();
}
