#pragma once

#include "sim/unitmodel.h"
#include "sim/unitstate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sim {

// A radio unit on a pseudo-terminal. The tool opens portName() like any serial port; a thread
// of the unit's own answers it and records what arrived. All times are microseconds on the
// steady clock since the unit was created. Every member may be called from any thread.
class SimUnit
{
public:
    struct ReceivedChunk
    {
        QByteArray bytes;
        qint64 atUs = 0;
    };
    // A line the tool ended with CR (CR dropped, LF ignored), at the arrival of its CR.
    // Recorded whether or not the unit was listening, so a test sees what the tool sent.
    struct ReceivedCommand
    {
        QByteArray text;
        qint64 atUs = 0;
    };
    struct PortEvent
    {
        bool opened = false;
        qint64 atUs = 0;
    };

    SimUnit();
    ~SimUnit();
    SimUnit(const SimUnit &) = delete;
    SimUnit &operator=(const SimUnit &) = delete;

    bool isValid() const;
    QString errorString() const;
    // The slave side, e.g. "/dev/pts/7".
    QString portName() const;

    UnitState state() const;
    void setState(const UnitState &state);
    bool isCommandMode() const;

    void setEscapeReply(const QByteArray &reply);
    void setErrorOnFirstModeQuery(bool on);
    void setSilent(bool on);
    void setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts);
    void clearReplyOverrides();
    void setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                         int durationMs = 60'000);
    void ignoreSetting(const QByteArray &commandPrefix);
    void clearIgnoredSettings();
    // The unit closes its side after these bytes: the tool's port fails like a pulled
    // adapter, and the unit stays dead.
    void dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop);
    void clearLineDrops();
    void setBootTimeMs(int ms);
    void setReplyDelayMs(int ms);

    QList<ReceivedChunk> received() const;
    QByteArray receivedBytes() const;
    QList<ReceivedCommand> commands() const;
    QStringList commandTexts() const;
    QList<PortEvent> portEvents() const;
    // Forgets chunks, commands and port events; openCount() keeps counting.
    void clearRecords();
    qint64 nowUs() const;

    // As the unit sees it: some process holds the slave side open. An open and close within
    // a few milliseconds that carries no bytes can go unseen.
    bool isPortOpen() const;
    bool waitForPortOpen(int timeoutMs) const;
    bool waitForPortClosed(int timeoutMs) const;
    int openCount() const;
    bool isLineDropped() const;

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

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int master_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QString portName_;
    QString errorString_;

    mutable std::mutex mutex_;
    mutable std::condition_variable portChanged_;
    UnitModel model_;
    std::deque<TimedOutput> pending_;
    QList<ReceivedChunk> received_;
    QList<ReceivedCommand> commands_;
    QList<PortEvent> portEvents_;
    bool portOpen_ = false;
    int openCount_ = 0;
    bool lineDropped_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace sim
