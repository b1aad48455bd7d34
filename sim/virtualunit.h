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

    QString portName() const override { return portName_; }

    UnitState state() const override { return model_.state(); }
    void setState(const UnitState &state) override { model_.setState(state); }
    bool isCommandMode() const override { return model_.isCommandMode(); }

    void setEscapeReply(const QByteArray &reply) override { model_.setEscapeReply(reply); }
    void setErrorOnFirstModeQuery(bool on) override { model_.setErrorOnFirstModeQuery(on); }
    void setSilent(bool on) override { model_.setSilent(on); }
    void setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts) override
    {
        model_.setReplyOverride(command, bursts);
    }
    void clearReplyOverrides() override { model_.clearReplyOverrides(); }
    void setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                         int durationMs = 60'000) override
    {
        model_.setEndlessReply(command, chunk, intervalMs, durationMs);
    }
    void ignoreSetting(const QByteArray &commandPrefix) override
    {
        model_.ignoreSetting(commandPrefix);
    }
    void clearIgnoredSettings() override { model_.clearIgnoredSettings(); }
    void dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop) override
    {
        model_.dropLineDuringReply(command, bytesBeforeDrop);
    }
    void clearLineDrops() override { model_.clearLineDrops(); }
    void setBootTimeMs(int ms) override { model_.setBootTimeMs(ms); }
    void setBootBanner(const QByteArray &banner) override { model_.setBootBanner(banner); }
    void setReplyDelayMs(int ms) override { model_.setReplyDelayMs(ms); }

    QList<ReceivedChunk> received() const override { return received_; }
    QByteArray receivedBytes() const override;
    QList<ReceivedCommand> commands() const override { return commands_; }
    QStringList commandTexts() const override;
    QList<PortEvent> portEvents() const override { return portEvents_; }
    void clearRecords() override;
    qint64 nowUs() const override { return nowUs_; }

    bool isPortOpen() const override { return portOpen_; }
    // Nothing is on its way on a virtual line: the answer is known at once.
    bool waitForPortOpen(int) const override { return portOpen_; }
    bool waitForPortClosed(int) const override { return !portOpen_; }
    int openCount() const override { return openCount_; }
    bool isLineDropped() const override { return lineDropped_; }

    // Faults a pseudo-terminal cannot show on demand.
    // The next opens fail with this error (NotFound, Permission, OpenFailed) until reset to
    // Line::Error::None.
    void failOpen(Line::Error error) { openFailure_ = error; }
    // The adapter vanishes when the tool writes this command: the write fails, the command
    // never arrives and the unit stays dead.
    void vanishAtCommand(const QByteArray &command) { vanishCommand_ = command; }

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

    const QString portName_;
    std::unique_ptr<VirtualClock> clock_;
    qint64 nowUs_ = 0;
    UnitModel model_;
    std::deque<TimedOutput> pending_;
    // What the unit sent and the tool has not read yet.
    QByteArray inbox_;
    QList<ReceivedChunk> received_;
    QList<ReceivedCommand> commands_;
    QList<PortEvent> portEvents_;
    bool portOpen_ = false;
    int openCount_ = 0;
    bool lineDropped_ = false;
    Line::Error openFailure_ = Line::Error::None;
    QByteArray vanishCommand_;
};

} // namespace sim
