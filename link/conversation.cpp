#include "link/conversation.h"

#include "link/atlink.h"
#include "link/hexid.h"
#include "link/serialenvironment.h"
#include "link/settingtable.h"
#include "link/timing.h"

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

// Folds the link's failure kinds into the coarser ones a conversation reports: both ways of
// failing to open become PortNotOpened, and a stuck write counts as a lost line.
Trouble troubleOf(const AtLink &link)
{
    switch (link.failure()) {
    case AtLink::Failure::None:
        return Trouble::None;
    case AtLink::Failure::OpenRefused:
    case AtLink::Failure::PortGone:
        return Trouble::PortNotOpened;
    case AtLink::Failure::LineLost:
    case AtLink::Failure::WriteStuck:
        return Trouble::LineLost;
    case AtLink::Failure::Streaming:
        return Trouble::Streaming;
    }
    // The switch names each kind, so only a value outside the enum gets here.
    return Trouble::LineLost;
}

// Gives advice only where the failure text lacks it: the WriteStuck text, for one, already says to
// unplug the adapter.
Advice adviceOf(const AtLink &link)
{
    switch (link.failure()) {
    case AtLink::Failure::PortGone:
        return Advice::Replug;
    case AtLink::Failure::Streaming:
        return Advice::PowerCycle;
    default:
        return Advice::None;
    }
}

// The link's own failure, as the conversation's.
void takeLinkFailure(ConversationTrouble &into, const AtLink &link)
{
    into.failure = link.failureText();
    into.trouble = troubleOf(link);
    into.advice = adviceOf(link);
}

// Opens the port and escapes into command mode; a port that cannot be opened is the
// conversation's trouble.
bool openInCommandMode(AtLink &link, const PortSettings &port, ConversationTrouble &trouble)
{
    // Set before the port opens, so the observer also hears the escape sequence.
    link.setObserver(port.observer);
    if (!link.open(port.portName, port.baudRate, port.readTimeout)) {
        takeLinkFailure(trouble, link);
        trouble.trouble = Trouble::PortNotOpened;
        return false;
    }
    // This reports nothing itself. If a write fails here, the link remembers it, and the next
    // lost() or lineUp() test finds it.
    link.enterCommandMode();
    return true;
}

void diag(const PortSettings &port, const QString &line)
{
    if (port.observer)
        port.observer->diagnostic(line);
}

void step(const PortSettings &port, const text::Phrase &text)
{
    if (port.observer)
        port.observer->step(text);
}

// The unit on the line is not the one read: the write stops before anything is sent.
void otherUnit(ConversationTrouble &into, const PortSettings &port, const text::Phrase &setting,
               const QString &now, const QString &before)
{
    into.failure = text::phrase("Conversation", "the unit on %1 has %2 %3, but the unit read "
                                                "before had %2 %4. Another unit is on the adapter")
                       .arg(port.portName)
                       .arg(setting)
                       .arg(now)
                       .arg(before);
    into.trouble = Trouble::OtherUnit;
    into.advice = Advice::ReadFirst;
}

// Asks one query at a time and stops at the first reply it cannot read.
class Reader
{
public:
    // Keeps references only: link, port and trouble must outlive the reader. The trouble is the
    // caller's own result, so what the reader records is there when the caller returns it.
    Reader(AtLink &link, const PortSettings &port, ConversationTrouble &trouble)
        : m_link(link), m_port(port), m_result(trouble)
    {}

    // An empty answer can mean silence, a stop request or a failed line. Callers test lost()
    // before they judge the text, or a stop would be reported as a unit that does not answer.
    QString ask(const QString &command)
    {
        if (interrupted())
            return QString();
        // The outcome of send() can be ignored: a failed write marks the link as failed, and
        // readReply() then returns at once with nothing.
        m_link.send(command);
        return m_link.readReply();
    }

    QStringList askLines(const QString &command)
    {
        if (interrupted())
            return QStringList();
        m_link.send(command);
        return m_link.readReplyLines();
    }

    const PortSettings &port() const { return m_port; }

    // A stop request ends the read at the next query.
    bool interrupted()
    {
        if (m_result.trouble == Trouble::Interrupted)
            return true;
        if (!m_port.stoppedMidWrite())
            return false;
        m_result.failure =
            text::phrase("Conversation", "Stopped on request; %1 was left unchanged.")
                .arg(m_port.portName);
        m_result.trouble = Trouble::Interrupted;
        return true;
    }

    // Counts the queries of a read for the progress display.
    void count(int total)
    {
        ++m_asked;
        step(m_port,
             text::phrase("Conversation", "Reading %1 of %2 settings…").arg(m_asked).arg(total));
    }

    // In RUDI mode the pieces of the number replies and some raw replies are echoed.
    void setEcho(bool echo) { m_echo = echo; }
    bool echoing() const { return m_echo; }

    bool number(const QString &command, const text::Phrase &setting, std::optional<int> &into,
                bool echo = true)
    {
        const QString reply = ask(command);
        if (lost())
            return false;
        if (m_echo && echo)
            diag(m_port,
                 chopTrailingSpace(reply).split(QLatin1Char(',')).join(QStringLiteral(" | ")));
        into = parseLeadingInt(reply);
        if (!into)
            return refuse(setting, reply);
        return true;
    }

    bool id(const QString &command, const text::Phrase &setting, std::optional<QString> &into,
            bool echo = false)
    {
        const QString reply = ask(command);
        if (lost())
            return false;
        if (m_echo && echo)
            diag(m_port, chopTrailingSpace(reply));
        into = parseId(reply);
        if (!into)
            return refuse(setting, reply);
        return true;
    }

    bool multicast(const QString &command, const text::Phrase &setting,
                   std::optional<MulticastReply> &into)
    {
        const QStringList lines = askLines(command);
        if (lost())
            return false;
        into = parseMulticast(lines);
        if (!into)
            return refuse(setting, lines.join(QString()));
        return true;
    }

    // True when the last answer must not be used. The stop request is tested first so that its
    // message is not overwritten by a link failure; otherwise the link's failure is copied into
    // the result here.
    bool lost()
    {
        if (m_result.trouble == Trouble::Interrupted)
            return true;
        if (!m_link.failed())
            return false;
        takeLinkFailure(m_result, m_link);
        return true;
    }

    bool refuse(const text::Phrase &setting, const QString &reply)
    {
        m_result.trouble = Trouble::Unreadable;
        if (chopTrailingSpace(reply).isEmpty()) {
            m_result.failure =
                text::phrase("Conversation", "The unit did not answer the %1 query: it stopped "
                                             "answering in the middle of the read")
                    .arg(setting);
            m_result.advice = Advice::ReadAgain;
        } else {
            m_result.failure =
                text::phrase("Conversation", "The unit's %1 reply could not be read: %2.")
                    .arg(setting)
                    .arg(quoted(reply));
        }
        return false;
    }

private:
    AtLink &m_link;
    const PortSettings &m_port;
    ConversationTrouble &m_result;
    bool m_echo = false;
    int m_asked = 1; // the mode query comes first
};

// Asks for one setting and keeps its value; false at a reply that cannot be read.
bool readSetting(Reader &reader, const settingtable::Entry &row, UnitReading &reading)
{
    using settingtable::Kind;
    const bool echo = row.echo == settingtable::Echo::Raw;
    switch (row.kind) {
    case Kind::Number:
        return reader.number(row.query, row.nounPhrase(), reading.*row.readingNumber,
                             row.echo == settingtable::Echo::Pieces);
    case Kind::Id:
    case Kind::LocalId:
        return reader.id(row.query, row.nounPhrase(), reading.*row.readingId, echo);
    case Kind::CastMode: {
        // A reply that names neither cast mode is a blank one, not a failed read.
        const QString cast = reader.ask(row.query);
        if (reader.lost())
            return false;
        if (echo && reader.echoing())
            diag(reader.port(), chopTrailingSpace(cast));
        reading.castMode = parseCastMode(cast);
        return true;
    }
    case Kind::IdList:
        return reader.multicast(row.query, row.nounPhrase(), reading.multicast);
    case Kind::Mode:
        break;
    }
    return true;
}

// Every setting of the unit's mode, in the unit's order. In RUDI mode replies are echoed.
bool readSettings(Reader &reader, UnitReading &reading)
{
    const QList<const settingtable::Entry *> asked = settingtable::queries(reading.mode);
    const int total = asked.size() + 1; // the mode query came first
    reader.setEcho(reading.mode == TxMode::Rudi);
    for (const settingtable::Entry *row : asked) {
        reader.count(total);
        if (!readSetting(reader, *row, reading))
            return false;
    }
    return true;
}

} // namespace

ReadResult readUnit(const PortSettings &port)
{
    ReadResult result;
    UnitReading &reading = result.reading;
    AtLink link(environmentOf(port));
    if (!openInCommandMode(link, port, result))
        return result;
    Reader reader(link, port, result);

    step(port, text::phrase("Conversation", "Reading the unit's mode…"));
    QString mode = reader.ask(modeQuery);
    // A unit that has just booted may answer its first query with an error.
    if (!link.failed() && mode.contains(QLatin1String("error")))
        mode = reader.ask(modeQuery);
    if (reader.lost()) {
        // A unit that streams, or a stop request, still gets told to leave command mode.
        if (link.lineUp())
            link.send(exitCommand);
        return result;
    }
    diag(port, chopTrailingSpace(mode));
    reading.modeText = mode;
    reading.mode = parseMode(mode);

    switch (reading.mode) {
    case TxMode::Unknown:
        // Not a unit we understand (or none at all): ask it nothing more. One that answered is
        // in command mode and is told to leave it, or it stays deaf to its radio.
        if (chopTrailingSpace(mode).isEmpty()) {
            result.failure = text::phrase("Conversation", "The unit did not answer on %1: check "
                                                          "the port and the baud rate.")
                                 .arg(port.portName);
            result.trouble = Trouble::NoAnswer;
        } else {
            result.failure = text::phrase("Conversation", "The unit answered an unknown mode %1.")
                                 .arg(quoted(mode));
            result.trouble = Trouble::UnknownMode;
            if (link.lineUp())
                link.send(exitCommand);
        }
        return result;
    case TxMode::Rudi:
        result.complete = readSettings(reader, reading);
        break;
    case TxMode::Radio:
        result.complete = readSettings(reader, reading);
        if (result.complete)
            clockOf(port).pause(timing::radioExitPause);
        break;
    }
    if (link.lineUp())
        link.send(exitCommand);
    if (!result.complete && result.failure.isEmpty())
        takeLinkFailure(result, link);
    return result;
}

ReadResult readBack(const PortSettings &port)
{
    step(port, text::phrase("Conversation", "Unit rebooting, %1 s…")
                   .arg(qint64(timing::rebootWait.count() / 1000)));
    clockOf(port).pause(timing::rebootWait);
    if (port.stopped()) {
        ReadResult result;
        result.failure =
            text::phrase("Conversation", "Stopped on request before the unit on %1 was read back.")
                .arg(port.portName);
        result.trouble = Trouble::Interrupted;
        return result;
    }
    const auto deadline = clockOf(port).now() + timing::rebootGrace;
    for (;;) {
        step(port, text::phrase("Conversation", "Reading back…"));
        ReadResult result = readUnit(port);
        if (result.trouble == Trouble::Interrupted) {
            // The unit was written: it is not "unchanged", only not read back.
            result.failure = text::phrase("Conversation",
                                          "Stopped on request before the unit on %1 was read back.")
                                 .arg(port.portName);
            return result;
        }
        // A unit still booting is silent, or greets with a line of its own as it comes up
        // (heard as an unknown mode): both are asked again.
        const bool booting =
            result.trouble == Trouble::NoAnswer || result.trouble == Trouble::UnknownMode;
        if (!booting || clockOf(port).now() >= deadline || port.stopped())
            return result;
        step(port, text::phrase("Conversation", "The unit is still booting; asking again…"));
        clockOf(port).pause(timing::rebootRetryGap);
    }
}

// Picks the values by which writeUnit() recognises the unit: the local ID in RUDI mode, and in
// radio mode, where no local ID is read, the channel, spreading factor and network ID together. A
// value missing from the reading is not compared, and an Unknown mode compares nothing.
WriteCheck sameUnitCheck(const UnitReading &read)
{
    WriteCheck check;
    switch (read.mode) {
    case TxMode::Rudi:
        check.localId = read.localId;
        break;
    case TxMode::Radio:
        check.channel = read.channel;
        check.spreadingFactor = read.spreadingFactor;
        check.networkId = read.networkId;
        break;
    case TxMode::Unknown:
        break;
    }
    return check;
}

// Returns the whole command rather than a flag, because the caller names its field in the message.
std::optional<Command> firstUnsendable(const QList<Command> &commands)
{
    for (const Command &command : commands) {
        if (!isSendable(command.text))
            return command;
    }
    return std::nullopt;
}

WriteResult writeUnit(const PortSettings &port, const WriteCheck &check, const Planner &plan,
                      std::chrono::milliseconds commandPause, std::chrono::milliseconds rebootPause)
{
    WriteResult result;
    AtLink link(environmentOf(port));
    if (!openInCommandMode(link, port, result))
        return result;

    // Nothing is sent before these answers are in: a stale form, another unit on the adapter or
    // a garbled list must not turn into commands.
    Reader reader(link, port, result);
    const auto stopBeforeWriting = [&] {
        if (link.lineUp())
            link.send(exitCommand);
        return result;
    };
    if (check.localId || check.channel || check.spreadingFactor || check.networkId ||
        check.readMulticast)
        step(port, text::phrase("Conversation", "Checking the unit…"));
    if (check.localId) {
        const text::Phrase localId =
            settingtable::entry(settingtable::Setting::LocalId).nounPhrase();
        if (!reader.id(localIdQuery, localId, result.before.localId))
            return stopBeforeWriting();
        if (!hexid::same(*result.before.localId, *check.localId)) {
            otherUnit(result, port, localId, *result.before.localId, *check.localId);
            return stopBeforeWriting();
        }
    }
    if (check.channel) {
        const text::Phrase channel =
            settingtable::entry(settingtable::Setting::Channel).nounPhrase();
        if (!reader.number(channelQuery, channel, result.before.channel))
            return stopBeforeWriting();
        if (*result.before.channel != *check.channel) {
            otherUnit(result, port, channel, QString::number(*result.before.channel),
                      QString::number(*check.channel));
            return stopBeforeWriting();
        }
    }
    if (check.spreadingFactor) {
        const text::Phrase sf =
            settingtable::entry(settingtable::Setting::SpreadingFactor).nounPhrase();
        if (!reader.number(sfQuery, sf, result.before.spreadingFactor))
            return stopBeforeWriting();
        if (*result.before.spreadingFactor != *check.spreadingFactor) {
            otherUnit(result, port, sf, QString::number(*result.before.spreadingFactor),
                      QString::number(*check.spreadingFactor));
            return stopBeforeWriting();
        }
    }
    if (check.networkId) {
        const text::Phrase networkId =
            settingtable::entry(settingtable::Setting::NetworkId).nounPhrase();
        if (!reader.id(networkIdQuery, networkId, result.before.networkId))
            return stopBeforeWriting();
        if (!hexid::same(*result.before.networkId, *check.networkId)) {
            otherUnit(result, port, networkId, *result.before.networkId, *check.networkId);
            return stopBeforeWriting();
        }
    }
    const settingtable::Entry &list = settingtable::entry(settingtable::Setting::MulticastIds);
    if (check.readMulticast &&
        !reader.multicast(list.query, list.nounPhrase(), result.before.multicast))
        return stopBeforeWriting();

    result.commands = plan(result.before);
    if (const auto bad = firstUnsendable(result.commands)) {
        result.failure =
            text::phrase("Conversation", "%1 holds a character that cannot be sent to the unit "
                                         "(only printable ASCII can)")
                .arg(bad->field);
        result.trouble = Trouble::Unreadable;
        return stopBeforeWriting();
    }

    for (const Command &command : result.commands) {
        if (port.stoppedMidWrite()) {
            // Cut short on request: the unit leaves command mode without a reboot, and the
            // report says how far the write got.
            result.failure =
                text::phrase("Conversation", "Stopped on request after %1 of %2 commands to %3.")
                    .arg(result.commandsSent)
                    .arg(result.commands.size())
                    .arg(port.portName);
            result.trouble = Trouble::Interrupted;
            return stopBeforeWriting();
        }
        step(port, text::phrase("Conversation", "Writing command %1 of %2…")
                       .arg(result.commandsSent + 1)
                       .arg(result.commands.size()));
        if (command.echo)
            diag(port, command.text);
        if (!link.send(command.text))
            break;
        ++result.commandsSent;
        clockOf(port).pause(commandPause);
    }
    if (link.lineUp()) {
        step(port, text::phrase("Conversation", "Rebooting the unit…"));
        link.send(rebootCommand);
    }
    if (link.lineUp())
        clockOf(port).pause(rebootPause);
    if (!link.lineUp()) {
        takeLinkFailure(result, link);
        return result;
    }
    result.sent = true;
    return result;
}

// Writes a fixed list without comparing the unit first: the empty check holds no values, and the
// planner ignores what was read. Capturing the list by reference is enough, as the planner is
// called before this returns.
WriteResult writeUnit(const PortSettings &port, const QList<Command> &commands,
                      std::chrono::milliseconds commandPause, std::chrono::milliseconds rebootPause)
{
    return writeUnit(
        port, WriteCheck{}, [&commands](const UnitNow &) { return commands; }, commandPause,
        rebootPause);
}

} // namespace conversation
