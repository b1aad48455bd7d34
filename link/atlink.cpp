#include "link/atlink.h"

#include "ports/portaccess.h"
#include "link/serialenvironment.h"
#include "link/timing.h"

AtLink::AtLink() : AtLink(defaultEnvironment()) {}

AtLink::AtLink(LinkEnvironment &environment)
    : m_clock(environment.clock()), m_line(environment.makeLine())
{}

AtLink::~AtLink()
{
    close();
}

static text::Phrase openFailure(const QString &portName, Line::Error error, const QString &detail)
{
    switch (error) {
    case Line::Error::NotFound:
        return text::phrase("Link", "Port %1 is gone").arg(portName);
    case Line::Error::Permission:
        return portaccess::permissionAdvice(portName);
    default:
        return text::phrase("Link", "Port %1 could not be opened: %2.").arg(portName).arg(detail);
    }
}

bool AtLink::open(const QString &portName, qint32 baudRate, std::chrono::milliseconds readTimeout)
{
    close();
    m_failure = text::Phrase();
    m_failureKind = Failure::None;
    m_baudRate = baudRate;
    m_readTimeout = readTimeout;
    m_portName = portName;
    if (!m_line->open(portName, baudRate)) {
        const auto error = m_line->error();
        fail(error == Line::Error::NotFound ? Failure::PortGone : Failure::OpenRefused,
             openFailure(portName, error, m_line->errorString()));
        return false;
    }
    return true;
}

void AtLink::enterCommandMode()
{
    // The unit only takes "+++" as an escape with quiet on the line around it; the first,
    // spoiled escape makes sure the second one starts from silence.
    writeRaw(QByteArrayLiteral("+++E"));
    m_clock.pause(timing::escapeGap);
    writeRaw(QByteArrayLiteral("+++"));
    m_clock.pause(timing::escapeSettle);
}

bool AtLink::send(const QString &command)
{
    return writeRaw(command.toLatin1() + '\r');
}

// Every byte as it came: a NUL of line noise must not end the text (QByteArray's own
// conversion stops there, and a noisy answer would read as silence).
static QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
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
    return latin1(reply);
}

QStringList AtLink::readReplyLines()
{
    startReply();
    QStringList lines;
    while (!failed()) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        lines.append(latin1(line));
    }
    return lines;
}

void AtLink::close()
{
    if (m_line->isOpen())
        m_line->close();
}

bool AtLink::lineUp() const
{
    if (!m_line->isOpen())
        return false;
    // A unit that keeps talking can still be told to leave command mode.
    return m_failureKind == Failure::None || m_failureKind == Failure::Streaming;
}

void AtLink::startReply()
{
    m_replyBytes = 0;
    m_replyDeadline = m_clock.now() + timing::replyTimeLimit(m_baudRate, m_readTimeout);
}

// Counts what a reply has cost; past the bound the unit is taken to be streaming.
bool AtLink::takeReplyBytes(qint64 count)
{
    m_replyBytes += count;
    if (m_replyBytes <= timing::maxReplyBytes && m_clock.now() <= m_replyDeadline)
        return true;
    fail(Failure::Streaming,
         text::phrase("Link", "The unit on %1 kept sending without a pause, so the conversation "
                              "was stopped")
             .arg(m_portName));
    return false;
}

bool AtLink::writeRaw(const QByteArray &bytes)
{
    if (!lineUp())
        return false;
    if (m_observer)
        m_observer->sent(m_portName, bytes);
    if (!m_line->write(bytes)) {
        noteLineLost();
        fail(Failure::LineLost, text::phrase("Link", "Writing to port %1 failed: %2.")
                                    .arg(m_portName)
                                    .arg(m_line->errorString()));
        return false;
    }
    const auto deadline = m_clock.now() + timing::writeTimeout(bytes.size(), m_baudRate);
    const bool written = m_line->waitForWritten(deadline);
    noteLineLost();
    if (!written && lineUp()) {
        fail(Failure::WriteStuck,
             text::phrase("Link", "Port %1 does not take data: the adapter may be stuck; unplug "
                                  "it and plug it in again.")
                 .arg(m_portName));
        return false;
    }
    return lineUp();
}

// One read window: waits out the whole time-out and returns whatever arrived in it.
QByteArray AtLink::readWindow()
{
    const auto deadline = m_clock.now() + m_readTimeout;
    QByteArray bytes;
    do {
        // The line returns as soon as bytes are there; the window still runs to its end.
        if (m_line->waitForBytes(deadline))
            bytes += m_line->readAll();
        noteLineLost();
    } while (!failed() && m_clock.now() < deadline);
    bytes += m_line->readAll();
    if (m_observer && !bytes.isEmpty())
        m_observer->received(m_portName, bytes);
    return bytes;
}

// Up to and including a line feed; a byte that does not come within one time-out ends it.
QByteArray AtLink::readLine()
{
    QByteArray line;
    while (m_line->waitForBytes(m_clock.now() + m_readTimeout)) {
        char c = 0;
        if (!m_line->takeByte(&c) || !takeReplyBytes(1))
            break;
        line += c;
        if (c == '\n')
            break;
    }
    noteLineLost();
    if (m_observer && !line.isEmpty())
        m_observer->received(m_portName, line);
    return line;
}

void AtLink::fail(Failure kind, const text::Phrase &why)
{
    if (!m_failure.isEmpty())
        return;
    m_failure = why;
    m_failureKind = kind;
}

void AtLink::noteLineLost()
{
    // An unplugged adapter shows as a lost line whatever the driver reported.
    if (m_line->error() != Line::Error::Lost)
        return;
    fail(Failure::LineLost,
         text::phrase("Link", "Port %1 was lost in the middle of the conversation: check the "
                              "adapter and its cable.")
             .arg(m_portName));
}
