/*
 * Lends one real line to successive conversations. Each gets a lease whose open reuses the port
 * when name, speed and state still fit, and otherwise closes and reopens it. Leases refer to the
 * hold and its line, so they must not outlive it.
 */
#include "link/heldport.h"

// One conversation's use of the held port: open and close only take it and give it back.
class HeldPort::Lease : public Line
{
public:
    explicit Lease(HeldPort &hold) : m_hold(hold) {}

    bool open(const QString &portName, qint32 baudRate) override
    {
        Line &line = *m_hold.m_line;
        m_open = false;
        // A line that has failed does not count as the same even while still open, so the next
        // conversation gets a fresh open.
        const bool same = line.isOpen() && line.error() == Error::None &&
                          portName == m_hold.m_portName && baudRate == m_hold.m_baudRate;
        if (same) {
            // What a fresh open would have discarded: late answers, a boot banner.
            if (line.waitForBytes(m_hold.clock().now()))
                line.readAll();
        } else {
            line.close();
            if (!line.open(portName, baudRate))
                return false;
            // Recorded only after a successful open, since the next lease compares against them.
            m_hold.m_portName = portName;
            m_hold.m_baudRate = baudRate;
        }
        m_open = true;
        return true;
    }

    // Only this lease's flag drops; the port closes in the destructor or when a lease needs other
    // settings.
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open && m_hold.m_line->isOpen(); }

    bool write(const QByteArray &bytes) override { return m_open && m_hold.m_line->write(bytes); }
    bool waitForWritten(Clock::TimePoint deadline) override
    {
        return m_hold.m_line->waitForWritten(deadline);
    }
    bool waitForBytes(Clock::TimePoint deadline) override
    {
        return m_hold.m_line->waitForBytes(deadline);
    }
    QByteArray readAll() override { return m_hold.m_line->readAll(); }
    bool takeByte(char *byte) override { return m_hold.m_line->takeByte(byte); }

    Error error() const override { return m_hold.m_line->error(); }
    QString errorString() const override { return m_hold.m_line->errorString(); }

private:
    HeldPort &m_hold;
    bool m_open = false;
};

HeldPort::HeldPort(LinkEnvironment &environment)
    : m_environment(environment), m_line(environment.makeLine())
{}

HeldPort::~HeldPort()
{
    m_line->close();
}

std::unique_ptr<Line> HeldPort::makeLine()
{
    return std::make_unique<Lease>(*this);
}
