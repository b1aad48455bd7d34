/*
 * Plays a radio unit's side of an AT command conversation with no clock, thread or port of its
 * own: the caller passes in the time and the bytes, and gets back outputs stamped with the moment
 * each is due. Bytes enter through feed(), which splits them into lines; in command mode a line
 * goes to commandLine(), then execute(), and the reply passes through schedule(). Silence matters
 * as much as bytes, because "+++" counts only after a quiet spell, so the caller has to ask
 * guardDeadline() when to wake and then call onIdle(). Times passed in should not run backwards,
 * as deadlines and the last output time are kept between calls.
 */
#include "sim/unitmodel.h"

#include <algorithm>
#include <cctype>

namespace sim {

namespace {

const QByteArray okReply = QByteArrayLiteral("OK\r\n");
const QByteArray errorReply = QByteArrayLiteral("ERROR\r\n");
const QByteArray lineEnd = QByteArrayLiteral("\r\n");
const QByteArray escape = QByteArrayLiteral("+++");

constexpr int maxChannel = 30;
constexpr int minSpreadingFactor = 7;
constexpr int maxSpreadingFactor = 12;
// Channel 0 sits at 867.1 MHz, then one channel every 200 kHz.
constexpr int baseFrequencyKHz = 867100;
constexpr int channelSpacingKHz = 200;
const QByteArray bandwidthText = QByteArrayLiteral("125kHz");
// The unit's IDs are 16 bits; it takes one to four hex digits and keeps them as typed.
constexpr int maxIdDigits = 4;

// Accepts plain digits only, so a sign or a space is refused, while leading zeros pass: "007"
// gives 7. The three-character cap also keeps toInt() clear of overflow.
std::optional<int> decimalValue(const QByteArray &text, int min, int max)
{
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (char c : text) {
        // The cast matters: isdigit() is undefined for a negative char, which a byte above 0x7F
        // can be.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    const int value = text.toInt();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// The prefix must be a lower-case "0x", which makes valid texts three to six characters long, from
// "0x1" to "0x0A03".
bool isIdText(const QByteArray &text)
{
    if (!text.startsWith("0x") || text.size() < 3 || text.size() > 2 + maxIdDigits)
        return false;
    return std::all_of(text.begin() + 2, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Works in whole kHz to avoid rounding: channel 3 is 867100 + 3 * 200 = 867700, shown as
// "867.700MHz".
QByteArray frequencyText(int channel)
{
    const int kHz = baseFrequencyKHz + channelSpacingKHz * channel;
    return QByteArray::number(kHz / 1000) + '.' +
           QByteArray::number(kHz % 1000).rightJustified(3, '0') + "MHz";
}

// Returns false for an unknown key or a bad value, which execute() answers with ERROR. The caller
// passes a copy of the state and keeps it only on success.
bool applySetting(const QByteArray &key, const QByteArray &value, UnitState &state)
{
    if (key == "at+mode") {
        // The firmware's own name for RUDI is "pmac"; it reports the mode as "rudi".
        if (value == "pmac")
            state.mode = QStringLiteral("rudi");
        else if (value == "radio")
            state.mode = QStringLiteral("radio");
        else
            return false;
        return true;
    }
    if (key == "at+pch" || key == "at+sf") {
        const bool isChannel = key == "at+pch";
        const auto number = isChannel ? decimalValue(value, 0, maxChannel)
                                      : decimalValue(value, minSpreadingFactor, maxSpreadingFactor);
        if (!number)
            return false;
        (isChannel ? state.channel : state.spreadingFactor) = *number;
        return true;
    }
    QString *id = key == "at+pnetid"       ? &state.networkId
                  : key == "at+plocal"     ? &state.localId
                  : key == "at+ptransdest" ? &state.destinationId
                                           : nullptr;
    if (id) {
        if (!isIdText(value))
            return false;
        *id = QString::fromLatin1(value);
        return true;
    }
    if (key == "at+ptransmode") {
        if (value != "ucast" && value != "mcast")
            return false;
        state.castMode = QString::fromLatin1(value);
        return true;
    }
    if (key == "at+pmcast") {
        // The comma belongs to the action, so "add,0x0011" splits into "add," and "0x0011".
        const QByteArray action = value.left(4);
        const QByteArray idText = value.mid(4);
        if (!isIdText(idText))
            return false;
        const QString entry = QString::fromLatin1(idText);
        // Adding an ID already in the list succeeds without a second entry, but deleting an absent
        // one fails. Entries compare as typed, so "0x0a" and "0x0A" are two different IDs.
        if (action == "add,") {
            if (!state.multicast.contains(entry))
                state.multicast.append(entry);
            return true;
        }
        if (action == "del,")
            return state.multicast.removeOne(entry);
        return false;
    }
    return false;
}

} // namespace

void UnitModel::EscapeWatch::push(char byte, qint64 atUs)
{
    // Only the last three bytes are kept, so whatever came before the pluses does not matter:
    // "at+++" ends in an escape too.
    tail.append(byte);
    if (tail.size() > escape.size())
        tail.remove(0, tail.size() - escape.size());
    lastByteUs = atUs;
}

std::optional<qint64> UnitModel::EscapeWatch::deadline() const
{
    // Any further byte either changes the tail or, if it is another plus, moves the deadline
    // later.
    if (tail != escape)
        return std::nullopt;
    return lastByteUs + guardSilenceUs;
}

FeedResult UnitModel::feed(const QByteArray &bytes, qint64 nowUs)
{
    FeedResult result;
    // An escape whose silence ran out before these bytes came still counts.
    result.outputs = onIdle(nowUs);
    for (char c : bytes) {
        // The stream watch and the framed line see each byte even while the unit boots or is
        // silent, since they record what was sent. The unit watch below sees only what the unit
        // could hear.
        m_streamWatch.push(c, nowUs);
        if (c == '\r') {
            result.lines.append(m_framedLine);
            m_framedLine.clear();
        } else if (c != '\n') {
            m_framedLine.append(c);
        }

        // Checked per byte, because an at+reboot earlier in the same chunk can make the unit deaf
        // to the rest.
        if (isBooting(nowUs))
            continue;
        m_unitWatch.push(c, nowUs);
        if (!m_commandMode)
            continue;
        if (c == '\r') {
            const QByteArray line = m_commandLine;
            m_commandLine.clear();
            result.outputs += commandLine(line, nowUs);
        } else if (c != '\n') {
            m_commandLine.append(c);
        }
    }
    return result;
}

std::optional<qint64> UnitModel::guardDeadline() const
{
    const auto stream = m_streamWatch.deadline();
    const auto unit = m_unitWatch.deadline();
    // The watches can disagree, for instance when part of an escape arrived during boot, so the
    // earlier deadline wins and onIdle() settles each on its own.
    if (stream && unit)
        return std::min(*stream, *unit);
    return stream ? stream : unit;
}

QList<TimedOutput> UnitModel::onIdle(qint64 nowUs)
{
    QList<TimedOutput> outputs;
    if (m_bannerDueUs >= 0 && nowUs >= m_bannerDueUs) {
        // Scheduled from the due time and not from nowUs, so a late call does not shift the output
        // times. The escape reply below does the same.
        outputs += schedule({{m_bootBanner, 0}}, m_bannerDueUs);
        m_bannerDueUs = -1;
    }
    if (const auto deadline = m_streamWatch.deadline(); deadline && nowUs >= *deadline) {
        m_streamWatch.reset();
        // Drops the pluses, which have no CR, or they would be recorded as the start of the next
        // command.
        m_framedLine.clear();
    }
    if (const auto deadline = m_unitWatch.deadline(); deadline && nowUs >= *deadline) {
        m_unitWatch.reset();
        if (!m_silent) {
            // Also taken in command mode: a tool that never sent at+exit escapes again.
            m_commandMode = true;
            m_commandLine.clear();
            outputs += schedule({{m_escapeReply, 0}}, *deadline);
        }
    }
    return outputs;
}

void UnitModel::setSilent(bool on)
{
    // Turning silence off does not bring command mode back; the tool has to escape again.
    m_silent = on;
    if (on)
        m_commandMode = false;
}

void UnitModel::setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts)
{
    m_overrides.insert(command, bursts);
}

void UnitModel::setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                                int durationMs)
{
    QList<ReplyBurst> bursts;
    // An interval of zero would keep the loop from ending. With 300 ms over 1000 ms the bursts
    // start at 0, 300, 600 and 900, so four are queued; the first waits the reply delay set at the
    // time of this call.
    const int interval = std::max(intervalMs, 1);
    for (int elapsed = 0; elapsed < durationMs; elapsed += interval)
        bursts.append({chunk, elapsed == 0 ? m_replyDelayMs : interval});
    m_overrides.insert(command, bursts);
}

void UnitModel::ignoreSetting(const QByteArray &commandPrefix)
{
    if (!m_ignoredPrefixes.contains(commandPrefix))
        m_ignoredPrefixes.append(commandPrefix);
}

void UnitModel::dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop)
{
    m_lineDrops.insert(command, std::max(0, bytesBeforeDrop));
}

QList<TimedOutput> UnitModel::commandLine(const QByteArray &line, qint64 atUs)
{
    if (line.isEmpty())
        return {};
    // Runs even when an override replaces the reply, so the setting still changes. It must also
    // come before the banner is timed, as it sets m_deafUntilUs.
    const QByteArray reply = execute(line, atUs);
    const auto replaced = m_overrides.constFind(line);
    QList<TimedOutput> outputs = schedule(
        replaced != m_overrides.constEnd() ? *replaced : QList<ReplyBurst>{{reply, m_replyDelayMs}},
        atUs);
    // The greeting goes out once the unit is up, whoever listens then.
    if (line == "at+reboot" && !m_bootBanner.isEmpty())
        m_bannerDueUs = m_deafUntilUs;

    const auto drop = m_lineDrops.constFind(line);
    if (drop == m_lineDrops.constEnd())
        return outputs;
    // An empty override leaves no output to cut, so the hang-up then waits for whatever is already
    // on its way.
    const qint64 dropAtUs = outputs.isEmpty() ? std::max(atUs, m_lastOutputUs) : outputs[0].atUs;
    int left = *drop;
    QList<TimedOutput> sent;
    for (TimedOutput output : outputs) {
        if (left <= 0)
            break;
        // The count runs across bursts: with bursts of 4 and 6 bytes and a drop after 7, the first
        // goes whole and the second is cut to 3. A count beyond the reply sends it all and still
        // hangs up.
        output.bytes.truncate(left);
        left -= output.bytes.size();
        sent.append(output);
    }
    // With nothing to send, an empty output carries the hang-up at its proper time.
    if (sent.isEmpty())
        sent.append({QByteArray(), dropAtUs, false});
    sent.last().hangUpAfter = true;
    return sent;
}

QByteArray UnitModel::execute(const QByteArray &line, qint64 atUs)
{
    if (line == "at+exit") {
        m_commandMode = false;
        return okReply;
    }
    if (line == "at+reboot") {
        if (m_swapOnReboot) {
            m_state = *m_swapOnReboot;
            m_swapOnReboot.reset();
        }
        m_commandMode = false;
        m_deafUntilUs = atUs + qint64(m_bootTimeMs) * 1000;
        // Keeps pluses heard before the reboot from joining those heard after it.
        m_unitWatch.reset();
        return okReply;
    }
    const int equals = line.indexOf('=');
    if (!line.startsWith("at+") || equals < 0)
        return errorReply;
    const QByteArray key = line.left(equals);
    const QByteArray value = line.mid(equals + 1);
    if (value == "?")
        return query(key);

    UnitState changed = m_state;
    if (!applySetting(key, value, changed))
        return errorReply;
    // An ignored setting is still checked and answered with OK, so only a later query shows that
    // it did not stick.
    if (!isIgnored(line))
        m_state = changed;
    // Runs for an ignored line too, and a linked command that does not apply is skipped without
    // changing the OK.
    for (const auto &[prefix, also] : m_alsoSet) {
        const int at = also.indexOf('=');
        if (line.startsWith(prefix) && at > 0) {
            UnitState moved = m_state;
            if (applySetting(also.left(at), also.mid(at + 1), moved))
                m_state = moved;
        }
    }
    return okReply;
}

QByteArray UnitModel::query(const QByteArray &key)
{
    if (key == "at+mode") {
        if (m_errorOnNextModeQuery) {
            // Cleared on use, so the next mode query gets the real answer.
            m_errorOnNextModeQuery = false;
            return QByteArrayLiteral("error") + lineEnd;
        }
        return m_state.mode.toLatin1() + lineEnd;
    }
    if (key == "at+pch")
        return QByteArray::number(m_state.channel) + ',' + frequencyText(m_state.channel) + lineEnd;
    if (key == "at+sf")
        return QByteArray::number(m_state.spreadingFactor) + ',' + bandwidthText + lineEnd;
    if (key == "at+pnetid")
        return m_state.networkId.toLatin1() + lineEnd;
    if (key == "at+plocal")
        return m_state.localId.toLatin1() + lineEnd;
    if (key == "at+ptransdest")
        return m_state.destinationId.toLatin1() + lineEnd;
    if (key == "at+ptransmode")
        return m_state.castMode.toLatin1() + lineEnd;
    if (key == "at+pmcast") {
        // The count has a line of its own and the IDs follow only if there are some: an empty list
        // answers just "0".
        QByteArray reply = QByteArray::number(m_state.multicast.size()) + lineEnd;
        if (!m_state.multicast.isEmpty())
            reply += m_state.multicast.join(QLatin1Char(',')).toLatin1() + lineEnd;
        return reply;
    }
    return errorReply;
}

bool UnitModel::isIgnored(const QByteArray &line) const
{
    return std::any_of(m_ignoredPrefixes.begin(), m_ignoredPrefixes.end(),
                       [&line](const QByteArray &prefix) { return line.startsWith(prefix); });
}

QList<TimedOutput> UnitModel::schedule(const QList<ReplyBurst> &bursts, qint64 fromUs)
{
    // One serial line: nothing overtakes what is already on its way.
    QList<TimedOutput> outputs;
    qint64 atUs = fromUs;
    for (const ReplyBurst &burst : bursts) {
        // Delays add up from burst to burst, but no burst goes before the last one queued by an
        // earlier call. From 0 with delays of 10 and 5 ms the times are 10000 and 15000 us; if
        // earlier output is due at 30000, they become 30000 and 35000. An empty burst sends
        // nothing, yet its delay still pushes back those after it.
        atUs = std::max(atUs + qint64(burst.delayMs) * 1000, m_lastOutputUs);
        if (burst.bytes.isEmpty())
            continue;
        outputs.append({burst.bytes, atUs, false});
        m_lastOutputUs = atUs;
    }
    return outputs;
}

} // namespace sim
