#pragma once

#include "ports/portmonitor.h"

#include <QTimer>

#include <chrono>
#include <optional>

// Lists the ports every interval and reports when the list differs from the one before: for
// platforms without a device monitor. The first list is taken at the first tick, not at start,
// so that starting costs the window's start-up nothing; that tick always reports.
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

    // Lists the ports now; true (and portsMayHaveChanged()) when they differ from the last list
    // or there was none.
    bool compare();

private:
    PortSource m_source;
    std::optional<QList<PortEntry>> m_last;
    QTimer m_timer;
};
