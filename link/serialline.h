#pragma once

#include "link/line.h"

#include <QSerialPort>

// A serial port as the AT link's line. Its waits are real time: the clock it is made with
// must be the steady clock, which it lets yield between slices of a wait.
class SerialLine : public Line
{
public:
    // How long the line waits on the port at a time before it lets the clock yield.
    static constexpr std::chrono::milliseconds waitSlice{10};

    explicit SerialLine(Clock &clock);
    ~SerialLine() override;
    SerialLine(const SerialLine &) = delete;
    SerialLine &operator=(const SerialLine &) = delete;

    bool open(const QString &portName, qint32 baudRate) override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }

    bool write(const QByteArray &bytes) override;
    bool waitForWritten(Clock::TimePoint deadline) override;
    bool waitForBytes(Clock::TimePoint deadline) override;
    QByteArray readAll() override;
    bool takeByte(char *byte) override;

    Error error() const override { return m_error; }
    QString errorString() const override { return m_port.errorString(); }

private:
    void onError(QSerialPort::SerialPortError error);

    Clock &m_clock;
    QSerialPort m_port;
    Error m_error = Error::None;
};
