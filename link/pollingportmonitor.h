#pragma once

#include "portmonitor.h"

#include <QTimer>

#include <chrono>

// Lists the ports every interval and reports when the list differs from the one before: for
// platforms without a device monitor. Listing costs a few milliseconds, so once a second is
// cheap and still follows a plug within a second.
class PollingPortMonitor : public PortMonitor
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultInterval{1000};

    explicit PollingPortMonitor(PortSource source,
                                std::chrono::milliseconds interval = defaultInterval,
                                QObject *parent = nullptr);

    bool start() override;
    void stop() override;
    bool isActive() const override;

    // Lists the ports now; true (and portsMayHaveChanged()) when they differ from the last list.
    bool compare();

private:
    PortSource m_source;
    QList<PortEntry> m_last;
    QTimer m_timer;
};
