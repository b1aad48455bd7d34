/*
 * Plays a radio unit and its serial port on a counter of microseconds, so that a conversation with
 * long pauses finishes without real waiting. What a line writes goes to the model, whose timed
 * answers queue in m_pending; once the counter reaches their time, runDue() moves them to m_inbox,
 * where the line reads them. Time moves only in advanceTo(), reached from a clock sleep or a wait
 * for bytes. Clock and lines work on the unit's own fields through a reference, so neither may be
 * used after the unit is gone.
 */
#include "sim/virtualunit.h"

#include <algorithm>
#include <atomic>

namespace sim {

namespace {

// On a clock finer than microseconds, 1500.2 us becomes 1501. Rounded down, now() would still lie
// before the deadline after the sleep.
qint64 toUs(Clock::TimePoint time)
{
    // Rounded up: a deadline is never taken as reached before it is.
    return std::chrono::ceil<std::chrono::microseconds>(time.time_since_epoch()).count();
}

} // namespace

class VirtualUnit::VirtualClock : public Clock
{
public:
    explicit VirtualClock(VirtualUnit &unit) : m_unit(unit) {}

    TimePoint now() const override { return TimePoint(std::chrono::microseconds(m_unit.m_nowUs)); }
    void sleepUntil(TimePoint deadline) override { m_unit.advanceTo(toUs(deadline)); }

private:
    VirtualUnit &m_unit;
};

class VirtualUnit::VirtualLine : public Line
{
public:
    explicit VirtualLine(VirtualUnit &unit) : m_unit(unit) {}
    ~VirtualLine() override { close(); }

    // close() has to come first: without it, reopening this same line would find the port held by
    // itself.
    bool open(const QString &portName, qint32) override
    {
        close();
        m_error = Error::None;
        if (portName != m_unit.m_portName || m_unit.m_lineDropped)
            m_error = Error::NotFound;
        else if (m_unit.m_openFailure != Error::None)
            m_error = m_unit.m_openFailure;
        else if (m_unit.m_portOpen)
            m_error = Error::OpenFailed; // held by another line
        if (m_error != Error::None)
            return false;
        m_open = true;
        m_unit.m_inbox.clear();
        m_unit.markPort(true);
        return true;
    }

    void close() override
    {
        if (!m_open)
            return;
        m_open = false;
        // After hangUp() the port is already marked closed, so no second close event is recorded.
        if (m_unit.m_portOpen) {
            // The unit talks into a closed port: what it still had to say is lost.
            m_unit.m_pending.clear();
            m_unit.m_inbox.clear();
            m_unit.markPort(false);
        }
    }

    bool isOpen() const override { return m_open; }

    bool write(const QByteArray &bytes) override
    {
        if (!m_open || error() != Error::None)
            return false;
        // The comparison is with one whole write, CR included; a command split over two writes
        // does not match.
        if (!m_unit.m_vanishCommand.isEmpty() && bytes == m_unit.m_vanishCommand + '\r') {
            m_unit.hangUp();
            return false;
        }
        // What fell due before this write must happen first, such as an escape whose silence has
        // run out; otherwise the new bytes would reach the model ahead of it.
        m_unit.runDue();
        const qint64 now = m_unit.m_nowUs;
        m_unit.m_received.append({bytes, now});
        const FeedResult result = m_unit.m_model.feed(bytes, now);
        for (const QByteArray &line : result.lines)
            m_unit.m_commands.append({line, now});
        m_unit.m_pending.insert(m_unit.m_pending.end(), result.outputs.begin(),
                                result.outputs.end());
        // Sorts the outputs just appended, since nextEventUs() takes the front of m_pending as the
        // earliest, and delivers those due at once.
        m_unit.runDue();
        return true;
    }

    bool waitForWritten(Clock::TimePoint) override { return m_open && error() == Error::None; }

    bool waitForBytes(Clock::TimePoint deadline) override
    {
        if (m_open && m_unit.m_inbox.isEmpty() && error() == Error::None)
            m_unit.waitForBytes(toUs(deadline));
        // Bytes that arrived before a hang-up still count, so the tool can read them to the end.
        return m_open && !m_unit.m_inbox.isEmpty();
    }

    QByteArray readAll() override
    {
        if (!m_open)
            return {};
        QByteArray bytes;
        bytes.swap(m_unit.m_inbox);
        return bytes;
    }

    bool takeByte(char *byte) override
    {
        if (!m_open || m_unit.m_inbox.isEmpty())
            return false;
        *byte = m_unit.m_inbox.at(0);
        m_unit.m_inbox.remove(0, 1);
        return true;
    }

    // A failed open is remembered until the next open(). Lost is worked out on each call and shows
    // only on a line still open when the adapter went; after close() it is gone.
    Error error() const override
    {
        if (m_error != Error::None)
            return m_error;
        return m_open && m_unit.m_lineDropped ? Error::Lost : Error::None;
    }

    QString errorString() const override
    {
        switch (error()) {
        case Error::None:
            return QStringLiteral("No error");
        case Error::NotFound:
            return QStringLiteral("No such file or directory");
        case Error::Permission:
            return QStringLiteral("Permission denied");
        case Error::OpenFailed:
            return QStringLiteral("Device or resource busy");
        case Error::Lost:
            return QStringLiteral("Input/output error");
        }
        return {};
    }

private:
    VirtualUnit &m_unit;
    bool m_open = false;
    Error m_error = Error::None;
};

static QString nextPortName()
{
    // Names a test can tell apart in a port list; no two units share one.
    static std::atomic<int> count{0};
    return QStringLiteral("/dev/ttyVIRT%1").arg(count++);
}

// The clock is built before m_nowUs and m_model, which works because its constructor only stores
// the reference.
VirtualUnit::VirtualUnit(const QString &portName)
    : m_portName(portName.isEmpty() ? nextPortName() : portName),
      m_clock(std::make_unique<VirtualClock>(*this))
{}

// Defined here because unique_ptr needs the complete VirtualClock to delete it.
VirtualUnit::~VirtualUnit() = default;

Clock &VirtualUnit::clock()
{
    return *m_clock;
}

std::unique_ptr<Line> VirtualUnit::makeLine()
{
    return std::make_unique<VirtualLine>(*this);
}

QByteArray VirtualUnit::receivedBytes() const
{
    QByteArray bytes;
    for (const ReceivedChunk &chunk : m_received)
        bytes += chunk.bytes;
    return bytes;
}

QStringList VirtualUnit::commandTexts() const
{
    // Latin-1 turns each byte into one character, so bytes that are not text survive too.
    QStringList texts;
    for (const ReceivedCommand &command : m_commands)
        texts.append(QString::fromLatin1(command.text));
    return texts;
}

// The open count, the clock and bytes still on their way stay as they are.
void VirtualUnit::clearRecords()
{
    m_received.clear();
    m_commands.clear();
    m_portEvents.clear();
}

std::optional<qint64> VirtualUnit::nextEventUs() const
{
    std::optional<qint64> next = m_model.guardDeadline();
    if (!m_pending.empty())
        next = next ? std::min(*next, m_pending.front().atUs) : m_pending.front().atUs;
    return next;
}

void VirtualUnit::waitForBytes(qint64 deadlineUs)
{
    // Loops because an event need not bring bytes. With bytes due at 1000 and a deadline of 5000,
    // the clock stops at 1000; an event exactly at the deadline is left to the last step.
    while (m_inbox.isEmpty() && !m_lineDropped) {
        const auto next = nextEventUs();
        if (!next || *next >= deadlineUs)
            break;
        advanceTo(*next);
    }
    if (m_inbox.isEmpty() && !m_lineDropped)
        advanceTo(deadlineUs);
}

void VirtualUnit::advanceTo(qint64 targetUs)
{
    // Stops at each event so that the unit acts at that time, not at the target: going from 0 to
    // 10000 with bytes due at 1000 and 4000 halts at both. std::max keeps a moment already past
    // from turning the clock back.
    for (auto next = nextEventUs(); next && *next <= targetUs; next = nextEventUs()) {
        m_nowUs = std::max(m_nowUs, *next);
        runDue();
        // What was due is done; a moment that stays due would be a loop that stands still.
        if (nextEventUs() == next)
            break;
    }
    m_nowUs = std::max(m_nowUs, targetUs);
    runDue();
}

// Lets the unit do what is due by now: an escape whose silence ran out, bytes whose time came.
void VirtualUnit::runDue()
{
    const QList<TimedOutput> idle = m_model.onIdle(m_nowUs);
    m_pending.insert(m_pending.end(), idle.begin(), idle.end());
    // Stable, so outputs due at the same time keep the order in which they were queued.
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const TimedOutput &a, const TimedOutput &b) { return a.atUs < b.atUs; });
    while (!m_pending.empty() && m_pending.front().atUs <= m_nowUs) {
        const TimedOutput output = m_pending.front();
        m_pending.pop_front();
        // With the port closed the unit talks into nothing.
        if (m_portOpen)
            m_inbox += output.bytes;
        // Checked after the bytes went to the inbox: the cut-off start of a reply can still be
        // read.
        if (output.hangUpAfter) {
            hangUp();
            return;
        }
    }
}

// The adapter is gone: the tool keeps the bytes it already has, nothing more comes, and the
// port cannot be opened again.
void VirtualUnit::hangUp()
{
    m_lineDropped = true;
    m_pending.clear();
    if (m_portOpen)
        markPort(false);
}

// Reached only by opens that succeed, so failed ones leave neither an event nor a count.
void VirtualUnit::markPort(bool open)
{
    m_portOpen = open;
    m_portEvents.append({open, m_nowUs});
    if (open)
        ++m_openCount;
}

} // namespace sim
