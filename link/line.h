#pragma once

#include "link/clock.h"

#include <QByteArray>
#include <QString>

// The serial line to the unit, as the AT link needs it: a serial port in the product, a
// simulated unit in tests. Waits are measured on the clock the line was made with.
class Line
{
public:
    // Why the line failed; the first failure is kept.
    enum class Error {
        None,
        NotFound,   // open: no such port (the adapter is gone)
        Permission, // open: access denied
        OpenFailed, // open: any other reason (busy, ...)
        Lost,       // the adapter went away or the driver failed during the conversation
    };

    virtual ~Line() = default;

    // 8N1, no flow control, the driver's buffers discarded, DTR and RTS asserted where the line
    // has them.
    virtual bool open(const QString &portName, qint32 baudRate) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Hands the bytes to the driver; false when it refused them.
    virtual bool write(const QByteArray &bytes) = 0;
    // Waits until what was written has left the driver; false when the deadline passed first.
    virtual bool waitForWritten(Clock::TimePoint deadline) = 0;
    // Waits until received bytes are available or the deadline has passed; true when bytes are
    // there. A line that fails ends the wait.
    virtual bool waitForBytes(Clock::TimePoint deadline) = 0;
    virtual QByteArray readAll() = 0;
    // One received byte, if one is there.
    virtual bool takeByte(char *byte) = 0;

    virtual Error error() const = 0;
    virtual QString errorString() const = 0;
};
