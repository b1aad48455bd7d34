#pragma once

#include "ports/portmonitor.h"

struct udev;
struct udev_monitor;
class QSocketNotifier;

// udev's device monitor, filtered to the tty subsystem, on the event loop: a plugged or pulled
// adapter is reported as soon as udev has set up (or removed) its device node.
class UdevPortMonitor : public PortMonitor
{
    Q_OBJECT

public:
    explicit UdevPortMonitor(QObject *parent = nullptr);
    ~UdevPortMonitor() override;

    // Whether udev runs on this machine; without it the monitor is silent (containers).
    static bool udevRuns();

    bool start() override;
    void stop() override;
    bool isActive() const override;

private:
    void receive();

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
