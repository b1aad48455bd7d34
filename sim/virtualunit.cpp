#include "sim/virtualunit.h"

#include <algorithm>
#include <atomic>

namespace sim {

namespace {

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

    TimePoint now() const override { return TimePoint(std::chrono::microseconds(m_unit.nowUs_)); }
    void sleepUntil(TimePoint deadline) override { m_unit.advanceTo(toUs(deadline)); }

private:
    VirtualUnit &m_unit;
};

class VirtualUnit::VirtualLine : public Line
{
public:
    explicit VirtualLine(VirtualUnit &unit) : m_unit(unit) {}
    ~VirtualLine() override { close(); }

    bool open(const QString &portName, qint32) override
    {
        close();
        m_error = Error::None;
        if (portName != m_unit.portName_ || m_unit.lineDropped_)
            m_error = Error::NotFound;
        else if (m_unit.openFailure_ != Error::None)
            m_error = m_unit.openFailure_;
        else if (m_unit.portOpen_)
            m_error = Error::OpenFailed; // held by another line
        if (m_error != Error::None)
            return false;
        m_open = true;
        m_unit.inbox_.clear();
        m_unit.markPort(true);
        return true;
    }

    void close() override
    {
        if (!m_open)
            return;
        m_open = false;
        if (m_unit.portOpen_) {
            // The unit talks into a closed port: what it still had to say is lost.
            m_unit.pending_.clear();
            m_unit.inbox_.clear();
            m_unit.markPort(false);
        }
    }

    bool isOpen() const override { return m_open; }

    bool write(const QByteArray &bytes) override
    {
        if (!m_open || error() != Error::None)
            return false;
        if (!m_unit.vanishCommand_.isEmpty() && bytes == m_unit.vanishCommand_ + '\r') {
            m_unit.hangUp();
            return false;
        }
        m_unit.runDue();
        const qint64 now = m_unit.nowUs_;
        m_unit.received_.append({bytes, now});
        const FeedResult result = m_unit.model_.feed(bytes, now);
        for (const QByteArray &line : result.lines)
            m_unit.commands_.append({line, now});
        m_unit.pending_.insert(m_unit.pending_.end(), result.outputs.begin(), result.outputs.end());
        m_unit.runDue();
        return true;
    }

    bool waitForWritten(Clock::TimePoint) override { return m_open && error() == Error::None; }

    bool waitForBytes(Clock::TimePoint deadline) override
    {
        if (m_open && m_unit.inbox_.isEmpty() && error() == Error::None)
            m_unit.waitForBytes(toUs(deadline));
        return m_open && !m_unit.inbox_.isEmpty();
    }

    QByteArray readAll() override
    {
        if (!m_open)
            return {};
        QByteArray bytes;
        bytes.swap(m_unit.inbox_);
        return bytes;
    }

    bool takeByte(char *byte) override
    {
        if (!m_open || m_unit.inbox_.isEmpty())
            return false;
        *byte = m_unit.inbox_.at(0);
        m_unit.inbox_.remove(0, 1);
        return true;
    }

    Error error() const override
    {
        if (m_error != Error::None)
            return m_error;
        return m_open && m_unit.lineDropped_ ? Error::Lost : Error::None;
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

VirtualUnit::VirtualUnit(const QString &portName)
    : portName_(portName.isEmpty() ? nextPortName() : portName),
      clock_(std::make_unique<VirtualClock>(*this))
{}

VirtualUnit::~VirtualUnit() = default;

Clock &VirtualUnit::clock()
{
    return *clock_;
}

std::unique_ptr<Line> VirtualUnit::makeLine()
{
    return std::make_unique<VirtualLine>(*this);
}

QByteArray VirtualUnit::receivedBytes() const
{
    QByteArray bytes;
    for (const ReceivedChunk &chunk : received_)
        bytes += chunk.bytes;
    return bytes;
}

QStringList VirtualUnit::commandTexts() const
{
    QStringList texts;
    for (const ReceivedCommand &command : commands_)
        texts.append(QString::fromLatin1(command.text));
    return texts;
}

void VirtualUnit::clearRecords()
{
    received_.clear();
    commands_.clear();
    portEvents_.clear();
}

std::optional<qint64> VirtualUnit::nextEventUs() const
{
    std::optional<qint64> next = model_.guardDeadline();
    if (!pending_.empty())
        next = next ? std::min(*next, pending_.front().atUs) : pending_.front().atUs;
    return next;
}

void VirtualUnit::waitForBytes(qint64 deadlineUs)
{
    while (inbox_.isEmpty() && !lineDropped_) {
        const auto next = nextEventUs();
        if (!next || *next >= deadlineUs)
            break;
        advanceTo(*next);
    }
    if (inbox_.isEmpty() && !lineDropped_)
        advanceTo(deadlineUs);
}

void VirtualUnit::advanceTo(qint64 targetUs)
{
    for (auto next = nextEventUs(); next && *next <= targetUs; next = nextEventUs()) {
        nowUs_ = std::max(nowUs_, *next);
        runDue();
        // What was due is done; a moment that stays due would be a loop that stands still.
        if (nextEventUs() == next)
            break;
    }
    nowUs_ = std::max(nowUs_, targetUs);
    runDue();
}

// Lets the unit do what is due by now: an escape whose silence ran out, bytes whose time came.
void VirtualUnit::runDue()
{
    const QList<TimedOutput> idle = model_.onIdle(nowUs_);
    pending_.insert(pending_.end(), idle.begin(), idle.end());
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const TimedOutput &a, const TimedOutput &b) { return a.atUs < b.atUs; });
    while (!pending_.empty() && pending_.front().atUs <= nowUs_) {
        const TimedOutput output = pending_.front();
        pending_.pop_front();
        // With the port closed the unit talks into nothing.
        if (portOpen_)
            inbox_ += output.bytes;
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
    lineDropped_ = true;
    pending_.clear();
    if (portOpen_)
        markPort(false);
}

void VirtualUnit::markPort(bool open)
{
    portOpen_ = open;
    portEvents_.append({open, nowUs_});
    if (open)
        ++openCount_;
}

} // namespace sim
