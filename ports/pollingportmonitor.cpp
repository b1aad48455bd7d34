/*
 * Lists the ports on every timer tick and signals a change by comparing with the list kept from
 * the tick before; start() drops that list, so a restart reports afresh.
 */
#include "ports/pollingportmonitor.h"

PollingPortMonitor::PollingPortMonitor(PortSource source, std::chrono::milliseconds interval,
                                       QObject *parent)
    : PortMonitor(parent), m_source(std::move(source))
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &PollingPortMonitor::compare);
}

bool PollingPortMonitor::start()
{
    if (!m_source)
        return false;
    m_last.reset();
    m_timer.start();
    return true;
}

void PollingPortMonitor::stop()
{
    m_timer.stop();
}

bool PollingPortMonitor::isActive() const
{
    return m_timer.isActive();
}

bool PollingPortMonitor::compare()
{
    QList<PortEntry> now = m_source();
    if (m_last && now == *m_last)
        return false;
    // Stored before the signal, so a slot that calls compare() already compares with this list.
    m_last = std::move(now);
    emit portsMayHaveChanged();
    return true;
}
