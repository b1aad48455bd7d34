#pragma once

#include "link/linkenvironment.h"
#include "sim/unitmodel.h"
#include "sim/unitstate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace sim {

// A simulated radio unit as a test sees it: the environment a conversation runs on, what the
// unit received and the faults it can be told to show. On a pseudo-terminal in real time
// (SimUnit) or on a virtual line and clock (VirtualUnit); times are microseconds on the unit's
// clock.
class Unit : public LinkEnvironment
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

    virtual QString portName() const = 0;

    virtual UnitState state() const = 0;
    virtual void setState(const UnitState &state) = 0;
    virtual bool isCommandMode() const = 0;

    virtual void setEscapeReply(const QByteArray &reply) = 0;
    virtual void setErrorOnFirstModeQuery(bool on) = 0;
    virtual void setSilent(bool on) = 0;
    virtual void setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts) = 0;
    virtual void clearReplyOverrides() = 0;
    virtual void setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                                 int durationMs = 60'000) = 0;
    virtual void ignoreSetting(const QByteArray &commandPrefix) = 0;
    virtual void clearIgnoredSettings() = 0;
    // Firmware that moves a setting on its own: a set command starting with the prefix also
    // runs the other set command (at+pch= moving the local ID with at+plocal=0x0A03, say).
    virtual void alsoSetOn(const QByteArray &commandPrefix, const QByteArray &setCommand) = 0;
    // Another unit on the adapter after the next reboot: the unit holds this from then on.
    virtual void swapOnReboot(const UnitState &other) = 0;
    // The unit hangs up after these bytes of its reply: the tool's port fails like a pulled
    // adapter, and the unit stays dead.
    virtual void dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop) = 0;
    virtual void clearLineDrops() = 0;
    virtual void setBootTimeMs(int ms) = 0;
    // Text the unit sends on its own once it has booted after a reboot.
    virtual void setBootBanner(const QByteArray &banner) = 0;
    virtual void setReplyDelayMs(int ms) = 0;

    virtual QList<ReceivedChunk> received() const = 0;
    virtual QByteArray receivedBytes() const = 0;
    virtual QList<ReceivedCommand> commands() const = 0;
    virtual QStringList commandTexts() const = 0;
    virtual QList<PortEvent> portEvents() const = 0;
    // Forgets chunks, commands and port events; openCount() keeps counting.
    virtual void clearRecords() = 0;
    virtual qint64 nowUs() const = 0;

    virtual bool isPortOpen() const = 0;
    virtual bool waitForPortOpen(int timeoutMs) const = 0;
    virtual bool waitForPortClosed(int timeoutMs) const = 0;
    virtual int openCount() const = 0;
    virtual bool isLineDropped() const = 0;
};

} // namespace sim
