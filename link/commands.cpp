#include "link/commands.h"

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

TxMode parseMode(const QString &reply)
{
    const QString word = chopTrailingSpace(reply);
    if (word == QLatin1String("rudi"))
        return TxMode::Rudi;
    if (word == QLatin1String("radio"))
        return TxMode::Radio;
    return TxMode::Unknown;
}

std::optional<int> parseLeadingInt(const QString &reply)
{
    const QString number = reply.section(QLatin1Char(','), 0, 0).trimmed();
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> parseId(const QString &reply)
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

CastMode parseCastMode(const QString &reply)
{
    const QString word = chopTrailingSpace(reply);
    if (word == QLatin1String("ucast"))
        return CastMode::Unicast;
    if (word == QLatin1String("mcast"))
        return CastMode::Multicast;
    return CastMode::Blank;
}

std::optional<MulticastReply> parseMulticast(const QStringList &lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int count = chopTrailingSpace(lines.at(0)).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    MulticastReply reply;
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
    return reply;
}

} // namespace commands
