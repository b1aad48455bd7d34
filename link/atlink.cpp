#include "link/atlink.h"

#include "link/portaccess.h"
#include "link/timing.h"
#include "link/wait.h"

#include <algorithm>
#include <thread>

using SteadyClock = std::chrono::steady_clock;

AtLink::AtLink()
{
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

AtLink::~AtLink()
{
    close();
}

static QString openFailure(const QString &portName, QSerialPort::SerialPortError error,
                           const QString &detail)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("Port %1 is gone").arg(portName);
    case QSerialPort::PermissionError:
        return portaccess::permissionAdvice(portName);
    default:
        return QStringLiteral("Port %1 could not be opened: %2.").arg(portName, detail);
    }
}

bool AtLink::open(const QString &portName, qint32 baudRate, std::chrono::milliseconds readTimeout)
{
    close();
    m_failure.clear();
    m_failureKind = Failure::None;
    m_baudRate = baudRate;
    m_readTimeout = readTimeout;
    m_portName = portName;
    m_port.setPortName(portName);
    m_port.setBaudRate(baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const auto error = m_port.error();
        fail(error == QSerialPort::DeviceNotFoundError ? Failure::PortGone : Failure::OpenRefused,
             openFailure(portName, error, m_port.errorString()));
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

void AtLink::enterCommandMode()
{
    // The unit only takes "+++" as an escape with quiet on the line around it; the first,
    // spoiled escape makes sure the second one starts from silence.
    writeRaw(QByteArrayLiteral("+++E"));
    wait::pause(timing::escapeGap);
    writeRaw(QByteArrayLiteral("+++"));
    wait::pause(timing::escapeSettle);
}

bool AtLink::send(const QString &command)
{
    return writeRaw(command.toLatin1() + '\r');
}

QString AtLink::readReply()
{
    startReply();
    QByteArray reply;
    while (!failed()) {
        const QByteArray window = readWindow();
        if (window.isEmpty() || !takeReplyBytes(window.size()))
            break;
        reply += window;
    }
    return QString::fromLatin1(reply);
}

QStringList AtLink::readReplyLines()
{
    startReply();
    QStringList lines;
    while (!failed()) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        lines.append(QString::fromLatin1(line));
    }
    return lines;
}

void AtLink::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool AtLink::lineUp() const
{
    if (!m_port.isOpen())
        return false;
    // A unit that keeps talking can still be told to leave command mode.
    return m_failureKind == Failure::None || m_failureKind == Failure::Streaming;
}

void AtLink::startReply()
{
    m_replyBytes = 0;
    m_replyDeadline = SteadyClock::now() + timing::replyTimeLimit(m_baudRate, m_readTimeout);
}

// Counts what a reply has cost; past the bound the unit is taken to be streaming.
bool AtLink::takeReplyBytes(qint64 count)
{
    m_replyBytes += count;
    if (m_replyBytes <= timing::maxReplyBytes && SteadyClock::now() <= m_replyDeadline)
        return true;
    fail(Failure::Streaming,
         QStringLiteral("The unit on %1 kept sending without a pause, so the conversation was "
                        "stopped")
             .arg(m_portName));
    return false;
}

bool AtLink::writeRaw(const QByteArray &bytes)
{
    if (!lineUp())
        return false;
    if (m_observer)
        m_observer->sent(m_portName, bytes);
    if (m_port.write(bytes) != bytes.size()) {
        fail(
            Failure::LineLost,
            QStringLiteral("Writing to port %1 failed: %2.").arg(m_portName, m_port.errorString()));
        return false;
    }
    const auto deadline = SteadyClock::now() + timing::writeTimeout(bytes.size(), m_baudRate);
    while (m_port.bytesToWrite() > 0 && lineUp()) {
        if (SteadyClock::now() >= deadline) {
            fail(Failure::WriteStuck,
                 QStringLiteral("Port %1 does not take data: the adapter may be stuck; unplug "
                                "it and plug it in again.")
                     .arg(m_portName));
            return false;
        }
        m_port.waitForBytesWritten(int(wait::idleSlice.count()));
        if (const auto &hook = wait::idleHook())
            hook();
    }
    return lineUp();
}

// Waits until bytes are buffered or the deadline passes; keeps the idle hook running.
bool AtLink::waitForBytes(SteadyClock::time_point deadline)
{
    for (;;) {
        if (m_port.bytesAvailable() > 0)
            return true;
        if (failed())
            return false;
        // The port waits in whole milliseconds: rounding up would stretch every silent
        // stretch by up to one, so the last fraction is slept exactly instead.
        const auto left =
            std::chrono::floor<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) {
            std::this_thread::sleep_until(deadline);
            // Pick up whatever the driver holds without waiting.
            m_port.waitForReadyRead(0);
            return m_port.bytesAvailable() > 0;
        }
        const auto &hook = wait::idleHook();
        m_port.waitForReadyRead(int(hook ? std::min(left, wait::idleSlice).count() : left.count()));
        if (hook)
            hook();
    }
}

// One read window: waits out the whole time-out and returns whatever arrived in it.
QByteArray AtLink::readWindow()
{
    const auto deadline = SteadyClock::now() + m_readTimeout;
    while (!failed()) {
        // Whole milliseconds, rounded down (see waitForBytes); the rest is slept below.
        const auto left =
            std::chrono::floor<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0)
            break;
        const auto &hook = wait::idleHook();
        m_port.waitForReadyRead(int(hook ? std::min(left, wait::idleSlice).count() : left.count()));
        if (hook)
            hook();
    }
    if (!failed()) {
        // Bytes that come in the last fraction are still in the window: taken just below.
        std::this_thread::sleep_until(deadline);
        m_port.waitForReadyRead(0);
    }
    const QByteArray bytes = m_port.readAll();
    if (m_observer && !bytes.isEmpty())
        m_observer->received(m_portName, bytes);
    return bytes;
}

// Up to and including a line feed; a byte that does not come within one time-out ends it.
QByteArray AtLink::readLine()
{
    QByteArray line;
    while (waitForBytes(SteadyClock::now() + m_readTimeout)) {
        char c = 0;
        if (!m_port.getChar(&c) || !takeReplyBytes(1))
            break;
        line += c;
        if (c == '\n')
            break;
    }
    if (m_observer && !line.isEmpty())
        m_observer->received(m_portName, line);
    return line;
}

void AtLink::fail(Failure kind, const QString &why)
{
    if (!m_failure.isEmpty())
        return;
    m_failure = why;
    m_failureKind = kind;
}

void AtLink::onError(QSerialPort::SerialPortError error)
{
    // Time-outs are how every reply ends, and refused opens are reported by open() itself.
    // The port is not closed from inside its own signal; the conversation closes it.
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        // An unplugged adapter shows as any of these, depending on the driver.
        fail(Failure::LineLost,
             QStringLiteral("Port %1 was lost in the middle of the conversation: check the "
                            "adapter and its cable.")
                 .arg(m_portName));
        break;
    default:
        break;
    }
}
