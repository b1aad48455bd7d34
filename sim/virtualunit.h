#pragma once

#include "link/line.h"
#include "sim/unit.h"
#include "sim/unitmodel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
#include <memory>
#include <optional>

namespace sim {

// A radio unit behind a virtual line on a virtual clock: the unit's model answers the bytes a
// conversation writes, at the clock's time, and the clock never sleeps: a pause moves it
// forward, a wait for bytes moves it to the first byte due. Bytes take no time on the line.
// The same inspection and faults as SimUnit, so that a test runs on either; one thread only.
class VirtualUnit : public Unit
{
public:
    // A unit on a port name of its own unless one is given.
    explicit VirtualUnit(const QString &portName = {});
    ~VirtualUnit() override;
    VirtualUnit(const VirtualUnit &) = delete;
    VirtualUnit &operator=(const VirtualUnit &) = delete;

    Clock &clock() override;
    std::unique_ptr<Line> makeLine() override;

    QString portName() const override { return m_portName; }

    UnitState state() const override { return m_model.state(); }
    void setState(const UnitState &state) override { m_model.setState(state); }
    bool isCommandMode() const override { return m_model.isCommandMode(); }

    void setEscapeReply(const QByteArray &reply) override { m_model.setEscapeReply(reply); }
    void setErrorOnFirstModeQuery(bool on) override { m_model.setErrorOnFirstModeQuery(on); }
    void setSilent(bool on) override { m_model.setSilent(on); }
    void setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts) override
    {
        m_model.setReplyOverride(command, bursts);
    }
    void clearReplyOverrides() override { m_model.clearReplyOverrides(); }
    void setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                         int durationMs = 60'000) override
    {
        m_model.setEndlessReply(command, chunk, intervalMs, durationMs);
    }
    void ignoreSetting(const QByteArray &commandPrefix) override
    {
        m_model.ignoreSetting(commandPrefix);
    }
    void clearIgnoredSettings() override { m_model.clearIgnoredSettings(); }
    void alsoSetOn(const QByteArray &commandPrefix, const QByteArray &setCommand) override
    {
        m_model.alsoSetOn(commandPrefix, setCommand);
    }
    void swapOnReboot(const UnitState &other) override { m_model.swapOnReboot(other); }
    void dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop) override
    {
        m_model.dropLineDuringReply(command, bytesBeforeDrop);
    }
    void clearLineDrops() override { m_model.clearLineDrops(); }
    void setBootTimeMs(int ms) override { m_model.setBootTimeMs(ms); }
    void setBootBanner(const QByteArray &banner) override { m_model.setBootBanner(banner); }
    void setReplyDelayMs(int ms) override { m_model.setReplyDelayMs(ms); }

    QList<ReceivedChunk> received() const override { return m_received; }
    QByteArray receivedBytes() const override;
    QList<ReceivedCommand> commands() const override { return m_commands; }
    QStringList commandTexts() const override;
    QList<PortEvent> portEvents() const override { return m_portEvents; }
    void clearRecords() override;
    qint64 nowUs() const override { return m_nowUs; }

    bool isPortOpen() const override { return m_portOpen; }
    // Nothing is on its way on a virtual line: the answer is known at once.
    bool waitForPortOpen(int) const override { return m_portOpen; }
    bool waitForPortClosed(int) const override { return !m_portOpen; }
    int openCount() const override { return m_openCount; }
    bool isLineDropped() const override { return m_lineDropped; }

    // Faults a pseudo-terminal cannot show on demand.
    // The next opens fail with this error (NotFound, Permission, OpenFailed) until reset to
    // Line::Error::None.
    void failOpen(Line::Error error) { m_openFailure = error; }
    // The adapter vanishes when the tool writes this command: the write fails, the command
    // never arrives and the unit stays dead.
    void vanishAtCommand(const QByteArray &command) { m_vanishCommand = command; }

private:
    class VirtualClock;
    class VirtualLine;

    // Moves the clock to the first byte due or to the deadline, whichever comes first.
    void waitForBytes(qint64 deadlineUs);
    // Moves the clock, letting the unit act at each moment it has something to do.
    void advanceTo(qint64 targetUs);
    std::optional<qint64> nextEventUs() const;
    void runDue();
    void hangUp();
    void markPort(bool open);

    const QString m_portName;
    std::unique_ptr<VirtualClock> m_clock;
    qint64 m_nowUs = 0;
    UnitModel m_model;
    std::deque<TimedOutput> m_pending;
    // What the unit sent and the tool has not read yet.
    QByteArray m_inbox;
    QList<ReceivedChunk> m_received;
    QList<ReceivedCommand> m_commands;
    QList<PortEvent> m_portEvents;
    bool m_portOpen = false;
    int m_openCount = 0;
    bool m_lineDropped = false;
    Line::Error m_openFailure = Line::Error::None;
    QByteArray m_vanishCommand;
};

} // namespace sim
