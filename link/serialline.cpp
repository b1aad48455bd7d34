#include "link/serialline.h"

#include <algorithm>
#include <thread>

SerialLine::SerialLine(Clock &clock) : m_clock(clock)
{
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

SerialLine::~SerialLine()
{
    close();
}

static Line::Error openError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return Line::Error::NotFound;
    case QSerialPort::PermissionError:
        return Line::Error::Permission;
    default:
        return Line::Error::OpenFailed;
    }
}

bool SerialLine::open(const QString &portName, qint32 baudRate)
{
    close();
    m_error = Error::None;
    m_port.setPortName(portName);
    m_port.setBaudRate(baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = openError(m_port.error());
        return false;
    }
    m_port.clear(QSerialPort::AllDirections);
    // Some drivers change DTR and RTS on open, so set them explicitly, each on its own: a line
    // without modem lines (a pseudo-terminal, some adapters) refuses one or both, and the unit
    // does not need them.
    const bool dtr = m_port.setDataTerminalReady(true);
    const bool rts = m_port.setRequestToSend(true);
    if (!dtr || !rts)
        m_port.clearError();
    return true;
}

void SerialLine::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool SerialLine::write(const QByteArray &bytes)
{
    return m_port.write(bytes) == bytes.size();
}

bool SerialLine::waitForWritten(Clock::TimePoint deadline)
{
    while (m_port.bytesToWrite() > 0 && m_port.isOpen() && m_error == Error::None) {
        if (m_clock.now() >= deadline)
            return false;
        m_port.waitForBytesWritten(int(waitSlice.count()));
        m_clock.yield();
    }
    return m_port.isOpen() && m_error == Error::None;
}

bool SerialLine::waitForBytes(Clock::TimePoint deadline)
{
    for (;;) {
        if (m_port.bytesAvailable() > 0)
            return true;
        if (m_error != Error::None)
            return false;
        // The port waits in whole milliseconds: rounding up would stretch every silent
        // stretch by up to one, so the last fraction is slept exactly instead.
        const auto left = std::chrono::floor<std::chrono::milliseconds>(deadline - m_clock.now());
        if (left.count() <= 0) {
            std::this_thread::sleep_until(deadline);
            // Pick up whatever the driver holds without waiting.
            m_port.waitForReadyRead(0);
            return m_port.bytesAvailable() > 0;
        }
        m_port.waitForReadyRead(int(std::min(left, waitSlice).count()));
        m_clock.yield();
    }
}

QByteArray SerialLine::readAll()
{
    return m_port.readAll();
}

bool SerialLine::takeByte(char *byte)
{
    return m_port.getChar(byte);
}

void SerialLine::onError(QSerialPort::SerialPortError error)
{
    // Time-outs are how every reply ends, and refused opens are reported by open() itself.
    // The port is not closed from inside its own signal; the conversation closes it.
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        // An unplugged adapter shows as any of these, depending on the driver.
        if (m_error == Error::None)
            m_error = Error::Lost;
        break;
    default:
        break;
    }
}
