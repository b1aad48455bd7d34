#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The unit's command set: every command text in one place, the builders that put values into
// them and the parsers that read the replies. No port and no widget is needed here.
namespace commands {

inline const QString modeQuery = QStringLiteral("at+mode=?");
inline const QString modeRudi = QStringLiteral("at+mode=pmac");
inline const QString modeRadio = QStringLiteral("at+mode=radio");
inline const QString channelQuery = QStringLiteral("at+pch=?");
inline const QString sfQuery = QStringLiteral("at+sf=?");
inline const QString networkIdQuery = QStringLiteral("at+pnetid=?");
inline const QString localIdQuery = QStringLiteral("at+plocal=?");
inline const QString destinationIdQuery = QStringLiteral("at+ptransdest=?");
inline const QString castModeQuery = QStringLiteral("at+ptransmode=?");
inline const QString unicast = QStringLiteral("at+ptransmode=ucast");
inline const QString multicast = QStringLiteral("at+ptransmode=mcast");
inline const QString multicastQuery = QStringLiteral("at+pmcast=?");
inline const QString exitCommand = QStringLiteral("at+exit");
inline const QString rebootCommand = QStringLiteral("at+reboot");

// The hex prefix that IDs carry on the wire but not in the form.
inline const QString hexPrefix = QStringLiteral("0x");

enum class TxMode { Unknown, Rudi, Radio };
enum class CastMode { Blank, Unicast, Multicast };

QString channel(int value);
QString spreadingFactor(int value);
QString networkId(const QString &digits);
QString localId(const QString &digits);
QString destinationId(const QString &digits);
QString castMode(CastMode mode);
// Multicast IDs already carry their prefix; trailing white space is not sent.
QString multicastAdd(const QString &id);
QString multicastDelete(const QString &id);

// True when text can travel in a command: printable ASCII only. A control character such as
// a carriage return would end the command early and start another one on the unit.
bool isSendable(const QString &text);

// The names the form gives: "RUDI", "Radio"; "Unicast", "Multicast". Empty for Unknown and
// Blank.
QString modeName(TxMode mode);
QString castModeName(CastMode mode);

QString chopTrailingSpace(const QString &text);
// An ID as the form shows it: the reply without trailing white space and one leading "0x".
QString withoutHexPrefix(const QString &id);

// A mode reply that names a mode the tool knows; anything else is Unknown.
TxMode parseMode(const QString &reply);
// The decimal integer before the first comma; nothing when there is none to read.
std::optional<int> parseLeadingInt(const QString &reply);
// The digits of an ID reply, as the unit spells them; nothing unless they are 1 to 4 hex digits.
std::optional<QString> parseId(const QString &reply);
CastMode parseCastMode(const QString &reply);

struct MulticastReply
{
    QStringList all;   // every entry of the unit's list, with its "0x", in the unit's order; no
                       // blank entries, no blanks around them
    QStringList shown; // the first "count" entries without their "0x"
};
// The count line and the ID line of a multicast query; nothing when they cannot be read
// (no count, a count larger than the list, a missing or unsendable ID line). A count smaller
// than the list shows only the first entries.
std::optional<MulticastReply> parseMulticast(const QStringList &lines);

} // namespace commands
