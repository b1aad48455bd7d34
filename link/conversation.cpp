#include "conversation.h"

#include "atlink.h"
#include "diag.h"
#include "timing.h"
#include "wait.h"

using namespace commands;

namespace conversation {

namespace {

QString quoted(const QString &reply)
{
    QString shown = chopTrailingSpace(reply);
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = QLatin1Char('?');
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString unreadable(const QString &setting, const QString &reply)
{
    return QStringLiteral("The unit's %1 reply could not be read: %2.").arg(setting, quoted(reply));
}

// Reads the settings of one mode in turn; stops at the first reply it cannot read.
class Reader
{
public:
    Reader(AtLink &link, ReadResult &result) : m_link(link), m_result(result) {}

    QString ask(const QString &command)
    {
        m_link.send(command);
        return m_link.readReply();
    }

    // In RUDI mode the pieces of the number replies and some raw replies are echoed.
    void setEcho(bool echo) { m_echo = echo; }

    bool number(const QString &command, const QString &setting, std::optional<int> &into)
    {
        const QString reply = ask(command);
        if (lost())
            return false;
        if (m_echo)
            diag(chopTrailingSpace(reply).split(QLatin1Char(',')).join(QStringLiteral(" | ")));
        into = parseLeadingInt(reply);
        if (!into)
            return refuse(setting, reply);
        return true;
    }

    bool id(const QString &command, const QString &setting, std::optional<QString> &into,
            bool echo = false)
    {
        const QString reply = ask(command);
        if (lost())
            return false;
        if (m_echo && echo)
            diag(chopTrailingSpace(reply));
        into = parseId(reply);
        if (!into)
            return refuse(setting, reply);
        return true;
    }

    bool lost()
    {
        if (!m_link.failed())
            return false;
        m_result.failure = m_link.errorString();
        return true;
    }

    bool refuse(const QString &setting, const QString &reply)
    {
        m_result.failure = unreadable(setting, reply);
        return false;
    }

private:
    AtLink &m_link;
    ReadResult &m_result;
    bool m_echo = false;
};

bool readRudi(Reader &reader, UnitReading &reading)
{
    reader.setEcho(true);
    if (!reader.number(channelQuery, QStringLiteral("channel"), reading.channel))
        return false;
    if (!reader.number(sfQuery, QStringLiteral("spreading factor"), reading.spreadingFactor))
        return false;
    if (!reader.id(networkIdQuery, QStringLiteral("network ID"), reading.networkId))
        return false;
    if (!reader.id(localIdQuery, QStringLiteral("local ID"), reading.localId, true))
        return false;
    if (!reader.id(destinationIdQuery, QStringLiteral("destination ID"), reading.destinationId))
        return false;
    const QString cast = reader.ask(castModeQuery);
    if (reader.lost())
        return false;
    diag(chopTrailingSpace(cast));
    reading.castMode = parseCastMode(cast);
    return true;
}

} // namespace

ReadResult readUnit(const PortSettings &port)
{
    ReadResult result;
    UnitReading &reading = result.reading;
    AtLink link;
    link.setObserver(port.observer);
    if (!link.open(port.portName, port.baudRate, port.readTimeout)) {
        result.failure = link.errorString();
        return result;
    }
    link.enterCommandMode();
    Reader reader(link, result);

    QString mode = reader.ask(modeQuery);
    // A unit that has just booted may answer its first query with an error.
    if (mode.contains(QLatin1String("error")))
        mode = reader.ask(modeQuery);
    if (reader.lost())
        return result;
    diag(chopTrailingSpace(mode));
    reading.modeText = mode;
    reading.mode = parseMode(mode);

    switch (reading.mode) {
    case TxMode::Unknown:
        // Not a unit we understand (or none at all): say nothing more to it.
        result.failure =
            chopTrailingSpace(mode).isEmpty()
                ? QStringLiteral("The unit did not answer on %1: check the port and the baud rate.")
                      .arg(port.portName)
                : QStringLiteral("The unit answered an unknown mode %1.").arg(quoted(mode));
        return result;
    case TxMode::Rudi: {
        if (!readRudi(reader, reading))
            break;
        link.send(multicastQuery);
        const QStringList lines = link.readReplyLines();
        if (reader.lost())
            return result;
        reading.multicast = parseMulticast(lines);
        if (!reading.multicast) {
            reader.refuse(QStringLiteral("multicast list"), lines.join(QString()));
            break;
        }
        result.complete = true;
        break;
    }
    case TxMode::Radio:
        if (!reader.number(channelQuery, QStringLiteral("channel"), reading.channel) ||
            !reader.number(sfQuery, QStringLiteral("spreading factor"), reading.spreadingFactor) ||
            !reader.id(networkIdQuery, QStringLiteral("network ID"), reading.networkId))
            break;
        wait::pause(timing::radioExitPause);
        result.complete = true;
        break;
    }
    if (!link.failed())
        link.send(exitCommand);
    if (!result.complete && result.failure.isEmpty())
        result.failure = link.errorString();
    return result;
}

std::optional<Command> firstUnsendable(const QList<Command> &commands)
{
    for (const Command &command : commands) {
        if (!isSendable(command.text))
            return command;
    }
    return std::nullopt;
}

WriteResult writeUnit(const PortSettings &port, const QList<Command> &commands,
                      std::chrono::milliseconds commandPause, std::chrono::milliseconds rebootPause)
{
    WriteResult result;
    AtLink link;
    link.setObserver(port.observer);
    if (!link.open(port.portName, port.baudRate, port.readTimeout)) {
        result.failure = link.errorString();
        return result;
    }
    link.enterCommandMode();
    for (const Command &command : commands) {
        if (command.echo)
            diag(command.text);
        if (!link.send(command.text))
            break;
        wait::pause(commandPause);
    }
    if (!link.failed())
        link.send(rebootCommand);
    if (!link.failed())
        wait::pause(rebootPause);
    if (link.failed()) {
        result.failure = link.errorString();
        return result;
    }
    result.sent = true;
    return result;
}

} // namespace conversation
