#include "link/commands.h"

#include <algorithm>

namespace commands {

QString channel(int value)
{
    return QStringLiteral("at+pch=%1").arg(value);
}

QString spreadingFactor(int value)
{
    return QStringLiteral("at+sf=%1").arg(value);
}

QString networkId(const QString &digits)
{
    return QStringLiteral("at+pnetid=0x") + digits;
}

QString localId(const QString &digits)
{
    return QStringLiteral("at+plocal=0x") + digits;
}

QString destinationId(const QString &digits)
{
    return QStringLiteral("at+ptransdest=0x") + digits;
}

QString castMode(CastMode mode)
{
    return mode == CastMode::Multicast ? multicast : unicast;
}

QString multicastAdd(const QString &id)
{
    return QStringLiteral("at+pmcast=add,") + chopTrailingSpace(id);
}

QString multicastDelete(const QString &id)
{
    return QStringLiteral("at+pmcast=del,") + chopTrailingSpace(id);
}

QString modeName(TxMode mode)
{
    switch (mode) {
    case TxMode::Rudi:
        return QStringLiteral("RUDI");
    case TxMode::Radio:
        return QStringLiteral("Radio");
    case TxMode::Unknown:
        break;
    }
    return QString();
}

QString castModeName(CastMode mode)
{
    switch (mode) {
    case CastMode::Unicast:
        return QStringLiteral("Unicast");
    case CastMode::Multicast:
        return QStringLiteral("Multicast");
    case CastMode::Blank:
        break;
    }
    return QString();
}

bool isSendable(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

QString chopTrailingSpace(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString withoutHexPrefix(const QString &id)
{
    const QString text = chopTrailingSpace(id);
    return text.startsWith(hexPrefix) ? text.mid(hexPrefix.size()) : text;
}

namespace {

// Bytes that no reply holds: control characters and anything beyond ASCII. Before a reply they
// are line noise (a glitch as the adapter opens, the tail of an earlier answer).
bool isNoise(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() >= 0x7f;
}

QString withoutLeadingNoise(const QString &text)
{
    int start = 0;
    while (start < text.size() && isNoise(text.at(start)))
        ++start;
    return text.mid(start);
}

// A reply read whole, noise at its front dropped; failing that, the one line of it that reads
// (a stray line came first: the unit's answer to the escape, a partial line). Lines that read
// as different values leave the reply unread: which one is the answer cannot be told.
template <typename Parse>
auto fromReply(const QString &reply, Parse parse) -> decltype(parse(reply))
{
    if (auto whole = parse(withoutLeadingNoise(reply)))
        return whole;
    decltype(parse(reply)) found;
    for (const QString &line : reply.split(QLatin1Char('\n'))) {
        const QString text = withoutLeadingNoise(line);
        if (chopTrailingSpace(text).isEmpty())
            continue;
        const auto value = parse(text);
        if (!value)
            continue;
        if (found && *found != *value)
            return std::nullopt;
        found = value;
    }
    return found;
}

std::optional<TxMode> modeOf(const QString &reply)
{
    const QString word = chopTrailingSpace(reply);
    if (word == QLatin1String("rudi"))
        return TxMode::Rudi;
    if (word == QLatin1String("radio"))
        return TxMode::Radio;
    return std::nullopt;
}

std::optional<int> leadingIntOf(const QString &reply)
{
    const QString number = reply.section(QLatin1Char(','), 0, 0).trimmed();
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> idOf(const QString &reply)
{
    const QString id = withoutHexPrefix(reply);
    // Silence or a bare line end is no ID: taking it would blank the ID at the next write. The
    // unit's IDs are 16 bits: anything but one to four hex digits is a garbled reply, and taken
    // it would go on to the form, the record and the next write.
    if (id.isEmpty() || id.size() > 4)
        return std::nullopt;
    for (const QChar c : id) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return std::nullopt;
    }
    return id;
}

std::optional<CastMode> castModeOf(const QString &reply)
{
    const QString word = chopTrailingSpace(reply);
    if (word == QLatin1String("ucast"))
        return CastMode::Unicast;
    if (word == QLatin1String("mcast"))
        return CastMode::Multicast;
    return std::nullopt;
}

// The count line and the ID line at the front of lines, and how many lines they took.
std::optional<MulticastReply> multicastOf(const QStringList &lines, int *used)
{
    if (lines.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int count = chopTrailingSpace(withoutLeadingNoise(lines.at(0))).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    MulticastReply reply;
    *used = 1;
    if (count <= 0)
        return reply;
    if (lines.size() < 2)
        return std::nullopt;
    const QString idLine = chopTrailingSpace(lines.at(1));
    if (!isSendable(idLine))
        return std::nullopt;
    // Some firmware ends the list with a comma; a blank piece is no ID, and blanks around an
    // entry are not part of it.
    for (const QString &piece : idLine.split(QLatin1Char(','))) {
        const QString entry = piece.trimmed();
        if (!entry.isEmpty())
            reply.all.append(entry);
    }
    if (count > reply.all.size())
        return std::nullopt;
    for (int i = 0; i < count; ++i)
        reply.shown.append(withoutHexPrefix(reply.all.at(i)));
    *used = 2;
    return reply;
}

} // namespace

TxMode parseMode(const QString &reply)
{
    return fromReply(reply, modeOf).value_or(TxMode::Unknown);
}

std::optional<int> parseLeadingInt(const QString &reply)
{
    return fromReply(reply, leadingIntOf);
}

std::optional<QString> parseId(const QString &reply)
{
    return fromReply(reply, idOf);
}

CastMode parseCastMode(const QString &reply)
{
    return fromReply(reply, castModeOf).value_or(CastMode::Blank);
}

std::optional<MulticastReply> parseMulticast(const QStringList &lines)
{
    int used = 0;
    if (auto reply = multicastOf(lines, &used))
        return reply;
    // Stray lines before the count: the reply is the one tail of the lines that reads whole.
    std::optional<MulticastReply> found;
    for (int start = 1; start < lines.size(); ++start) {
        auto reply = multicastOf(lines.mid(start), &used);
        if (!reply)
            continue;
        const QStringList rest = lines.mid(start + used);
        const bool toTheEnd = std::all_of(rest.cbegin(), rest.cend(), [](const QString &line) {
            return chopTrailingSpace(line).isEmpty();
        });
        if (!toTheEnd)
            continue;
        if (found)
            return std::nullopt;
        found = reply;
    }
    return found;
}

} // namespace commands
