#pragma once

#include "sim/unit.h"
#include "sim/unitmodel.h"
#include "sim/unitstate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class SerialEnvironment;

namespace sim {

// A radio unit on a pseudo-terminal. The tool opens portName() like any serial port; a thread
// of the unit's own answers it and records what arrived. All times are microseconds on the
// steady clock since the unit was created. Every member may be called from any thread. As a
// link environment it is the serial ports on the steady clock, the product's own.
class SimUnit : public Unit
{
public:
    SimUnit();
    ~SimUnit() override;
    SimUnit(const SimUnit &) = delete;
    SimUnit &operator=(const SimUnit &) = delete;

    bool isValid() const;
    QString errorString() const;
    // The slave side, e.g. "/dev/pts/7".
    QString portName() const override;

    UnitState state() const override;
    void setState(const UnitState &state) override;
    bool isCommandMode() const override;

    void setEscapeReply(const QByteArray &reply) override;
    void setErrorOnFirstModeQuery(bool on) override;
    void setSilent(bool on) override;
    void setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts) override;
    void clearReplyOverrides() override;
    void setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                         int durationMs = 60'000) override;
    void ignoreSetting(const QByteArray &commandPrefix) override;
    void clearIgnoredSettings() override;
    void alsoSetOn(const QByteArray &commandPrefix, const QByteArray &setCommand) override;
    void swapOnReboot(const UnitState &other) override;
    // The unit closes its side after these bytes: the tool's port fails like a pulled
    // adapter, and the unit stays dead.
    void dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop) override;
    void clearLineDrops() override;
    void setBootTimeMs(int ms) override;
    void setBootBanner(const QByteArray &banner) override;
    void setReplyDelayMs(int ms) override;

    QList<ReceivedChunk> received() const override;
    QByteArray receivedBytes() const override;
    QList<ReceivedCommand> commands() const override;
    QStringList commandTexts() const override;
    QList<PortEvent> portEvents() const override;
    // Forgets chunks, commands and port events; openCount() keeps counting.
    void clearRecords() override;
    qint64 nowUs() const override;

    // As the unit sees it: some process holds the slave side open. An open and close within
    // a few milliseconds that carries no bytes can go unseen.
    bool isPortOpen() const override;
    bool waitForPortOpen(int timeoutMs) const override;
    bool waitForPortClosed(int timeoutMs) const override;
    int openCount() const override;
    bool isLineDropped() const override;

    Clock &clock() override;
    std::unique_ptr<Line> makeLine() override;

private:
    struct Service
    {
        bool writeBlocked = false;
        bool hangUp = false;
        bool bytesInFlight = false;
    };

    bool setUp();
    void run();
    void readMaster();
    Service serviceLocked(qint64 nowUs);
    int pollTimeoutLocked(qint64 nowUs, bool writeBlocked) const;
    void markPortLocked(bool open, qint64 atUs);
    void discardUnread() const;
    void hangUp(bool bytesInFlight);
    void wake() const;
    bool waitForPort(bool open, int timeoutMs) const;

    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    int m_master = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    QString m_portName;
    QString m_errorString;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_portChanged;
    UnitModel m_model;
    std::deque<TimedOutput> m_pending;
    QList<ReceivedChunk> m_received;
    QList<ReceivedCommand> m_commands;
    QList<PortEvent> m_portEvents;
    bool m_portOpen = false;
    int m_openCount = 0;
    bool m_lineDropped = false;
    bool m_stopping = false;
    std::thread m_thread;
    const std::unique_ptr<SerialEnvironment> m_environment;
};

} // namespace sim
