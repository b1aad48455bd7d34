#include "cli/assignments.h"

#include "link/hexid.h"
#include "link/settingtable.h"

#include <QSet>

namespace assignments {

namespace {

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

// "mode, channel, sf, netid, local, dest, cast and mcast"
QString keyList()
{
    QStringList keys = settingtable::cliKeys();
    const QString last = keys.takeLast();
    return keys.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

AssignmentsResult parse(const QStringList &pairs)
{
    AssignmentsResult result;
    Profile profile;
    QSet<QString> seen;
    const auto refuse = [&](const QString &pair, const QString &why) {
        result.error = QStringLiteral("\"%1\": %2").arg(pair, why);
        return result;
    };
    for (const QString &pair : pairs) {
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return refuse(pair, QStringLiteral("write KEY=VALUE, e.g. channel=5"));
        const QString key = pair.left(equals).trimmed().toLower();
        const QString value = pair.mid(equals + 1).trimmed();
        if (seen.contains(key))
            return refuse(pair, QStringLiteral("%1 is given twice").arg(key));
        seen.insert(key);

        const settingtable::Entry *row = settingtable::byCliKey(key);
        if (!row)
            return refuse(pair,
                          QStringLiteral("unknown key %1; the keys are %2").arg(key, keyList()));
        switch (row->kind) {
        case settingtable::Kind::Mode:
            if (value.compare(QLatin1String("rudi"), Qt::CaseInsensitive) == 0)
                profile.mode = commands::TxMode::Rudi;
            else if (value.compare(QLatin1String("radio"), Qt::CaseInsensitive) == 0)
                profile.mode = commands::TxMode::Radio;
            else
                return refuse(pair, QStringLiteral("the mode is rudi or radio"));
            break;
        case settingtable::Kind::Number: {
            std::optional<int> &into = profile.*row->profileNumber;
            into = number(value, row->min, row->max);
            if (!into)
                return refuse(
                    pair,
                    QStringLiteral("the %1 is %2").arg(row->noun, rangeText(row->min, row->max)));
            break;
        }
        case settingtable::Kind::Id:
        case settingtable::Kind::LocalId: {
            const std::optional<QString> id = hexid::normalized(value);
            if (!id)
                return refuse(pair, QStringLiteral("an ID is ") + idText);
            if (row->kind == settingtable::Kind::LocalId)
                profile.localId = LocalIdRule{LocalIdRule::Kind::Fixed, *id, 1};
            else
                profile.*row->profileId = id;
            break;
        }
        case settingtable::Kind::CastMode:
            if (value.compare(QLatin1String("unicast"), Qt::CaseInsensitive) == 0)
                profile.castMode = commands::CastMode::Unicast;
            else if (value.compare(QLatin1String("multicast"), Qt::CaseInsensitive) == 0)
                profile.castMode = commands::CastMode::Multicast;
            else
                return refuse(pair, QStringLiteral("the cast mode is unicast or multicast"));
            break;
        case settingtable::Kind::IdList: {
            QStringList ids;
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
            if (ids.size() > profile::maxMulticastIds)
                return refuse(pair, QStringLiteral("the unit holds %1 multicast IDs at most")
                                        .arg(profile::maxMulticastIds));
            profile.multicastIds = ids;
            break;
        }
        }
    }
    result.profile = profile;
    return result;
}

} // namespace assignments
