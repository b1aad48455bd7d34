/*
 * Turns KEY=VALUE words into a partly filled profile, or into one error that quotes the offending
 * pair. parse() takes the pairs in order, splits and tidies each one, and picks the check by its
 * key: a fixed word, a number range or a hex ID. It stops at the first pair it cannot accept and
 * hands the profile over once the whole list has passed. An empty list gives a profile with
 * nothing set and no error.
 */
#include "cli/assignments.h"

#include "link/hexid.h"

#include <QSet>

namespace assignments {

namespace {

// Reads base 10, so "0x5" fails, as does an empty text. toInt() gives 0 on failure, so ok has to
// be tested as well as the range.
std::optional<int> number(const QString &text, int min, int max)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

QString rangeText(int min, int max)
{
    return QStringLiteral("a number from %1 to %2").arg(min).arg(max);
}

const QString idText = QStringLiteral("1 to 4 hex digits, with or without 0x");

} // namespace

AssignmentsResult parse(const QStringList &pairs)
{
    AssignmentsResult result;
    Profile profile;
    QSet<QString> seen;
    // Both texts go into one arg() call, so a "%2" typed in the pair is not taken for a
    // placeholder. result.profile is still unset here, so a refusal carries no half-filled
    // profile.
    const auto refuse = [&](const QString &pair, const QString &why) {
        result.error = QStringLiteral("\"%1\": %2").arg(pair, why);
        return result;
    };
    for (const QString &pair : pairs) {
        // Splits at the first '=', so the value may hold more of them. A pair without '=' gives -1
        // and "=5" gives 0; both are refused.
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return refuse(pair, QStringLiteral("write KEY=VALUE, e.g. channel=5"));
        const QString key = pair.left(equals).trimmed().toLower();
        const QString value = pair.mid(equals + 1).trimmed();
        // The key is already trimmed and in lower case, so "Channel=5" followed by "channel=6"
        // counts as given twice.
        if (seen.contains(key))
            return refuse(pair, QStringLiteral("%1 is given twice").arg(key));
        seen.insert(key);

        if (key == QLatin1String("mode")) {
            if (value.compare(QLatin1String("rudi"), Qt::CaseInsensitive) == 0)
                profile.mode = commands::TxMode::Rudi;
            else if (value.compare(QLatin1String("radio"), Qt::CaseInsensitive) == 0)
                profile.mode = commands::TxMode::Radio;
            else
                return refuse(pair, QStringLiteral("the mode is rudi or radio"));
        } else if (key == QLatin1String("channel")) {
            profile.channel = number(value, profile::channelMin, profile::channelMax);
            if (!profile.channel)
                return refuse(pair, QStringLiteral("the channel is ") +
                                        rangeText(profile::channelMin, profile::channelMax));
        } else if (key == QLatin1String("sf")) {
            profile.spreadingFactor =
                number(value, profile::spreadingFactorMin, profile::spreadingFactorMax);
            if (!profile.spreadingFactor)
                return refuse(
                    pair, QStringLiteral("the spreading factor is ") +
                              rangeText(profile::spreadingFactorMin, profile::spreadingFactorMax));
        } else if (key == QLatin1String("netid") || key == QLatin1String("dest") ||
                   key == QLatin1String("local")) {
            const std::optional<QString> id = hexid::normalized(value);
            if (!id)
                return refuse(pair, QStringLiteral("an ID is ") + idText);
            if (key == QLatin1String("netid"))
                profile.networkId = id;
            else if (key == QLatin1String("dest"))
                profile.destinationId = id;
            else
                profile.localId = LocalIdRule{LocalIdRule::Kind::Fixed, *id, 1};
        } else if (key == QLatin1String("cast")) {
            if (value.compare(QLatin1String("unicast"), Qt::CaseInsensitive) == 0)
                profile.castMode = commands::CastMode::Unicast;
            else if (value.compare(QLatin1String("multicast"), Qt::CaseInsensitive) == 0)
                profile.castMode = commands::CastMode::Multicast;
            else
                return refuse(pair, QStringLiteral("the cast mode is unicast or multicast"));
        } else if (key == QLatin1String("mcast")) {
            QStringList ids;
            // Splitting an empty text gives one empty part, not none, so "mcast=" skips the loop
            // and stores an empty list.
            if (!value.isEmpty()) {
                for (const QString &part : value.split(QLatin1Char(','))) {
                    const std::optional<QString> id = hexid::normalized(part);
                    if (!id)
                        return refuse(pair, QStringLiteral("\"%1\" is not an ID: an ID is %2")
                                                .arg(part.trimmed(), idText));
                    for (const QString &held : ids) {
                        if (hexid::same(held, *id))
                            return refuse(pair, QStringLiteral("%1 is in the list twice").arg(*id));
                    }
                    ids << *id;
                }
            }
            // Counted after the loop, so a malformed or repeated ID is reported before an overlong
            // list.
            if (ids.size() > profile::maxMulticastIds)
                return refuse(pair, QStringLiteral("the unit holds %1 multicast IDs at most")
                                        .arg(profile::maxMulticastIds));
            profile.multicastIds = ids;
        } else {
            return refuse(pair, QStringLiteral("unknown key %1; the keys are mode, channel, sf, "
                                               "netid, local, dest, cast and mcast")
                                    .arg(key));
        }
    }
    result.profile = profile;
    return result;
}

} // namespace assignments
