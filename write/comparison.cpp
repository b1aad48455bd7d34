#include "write/comparison.h"

#include "link/hexid.h"

#include <algorithm>

using namespace commands;

namespace comparison {

namespace {

// The unit's multicast entries as spelt, without trailing blanks; blank entries hold no ID.
QStringList heldEntries(const UnitReading &reading)
{
    QStringList entries;
    if (!reading.multicast)
        return entries;
    for (const QString &entry : reading.multicast->all) {
        const QString spelt = chopTrailingSpace(entry);
        if (!withoutHexPrefix(spelt).trimmed().isEmpty())
            entries.append(spelt);
    }
    return entries;
}

bool holds(const QStringList &ids, const QString &id)
{
    return std::any_of(ids.cbegin(), ids.cend(),
                       [&](const QString &held) { return hexid::same(held, id); });
}

bool sameSet(const QStringList &a, const QStringList &b)
{
    const auto within = [](const QStringList &from, const QStringList &to) {
        return std::all_of(from.cbegin(), from.cend(),
                           [&](const QString &id) { return holds(to, id); });
    };
    return within(a, b) && within(b, a);
}

template <typename T> bool sameOptional(const std::optional<T> &a, const std::optional<T> &b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool sameId(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return a.has_value() == b.has_value() && (!a || hexid::same(*a, *b));
}

} // namespace

QList<Setting> allSettings()
{
    return {Setting::Mode,    Setting::Channel,  Setting::SpreadingFactor, Setting::NetworkId,
            Setting::LocalId, Setting::CastMode, Setting::DestinationId,   Setting::MulticastIds};
}

QString settingName(Setting setting)
{
    switch (setting) {
    case Setting::Mode:
        return QStringLiteral("Transmission Mode");
    case Setting::Channel:
        return QStringLiteral("Channel");
    case Setting::SpreadingFactor:
        return QStringLiteral("SF");
    case Setting::NetworkId:
        return QStringLiteral("Network ID");
    case Setting::LocalId:
        return QStringLiteral("Local ID");
    case Setting::CastMode:
        return QStringLiteral("Cast Mode");
    case Setting::DestinationId:
        return QStringLiteral("Destination ID");
    case Setting::MulticastIds:
        return QStringLiteral("Multicast Destination IDs");
    }
    return {};
}

bool rudiOnly(Setting setting)
{
    return setting == Setting::LocalId || setting == Setting::CastMode ||
           setting == Setting::DestinationId || setting == Setting::MulticastIds;
}

QString valueText(const UnitReading &reading, Setting setting)
{
    const auto number = [](const std::optional<int> &value) {
        return value ? QString::number(*value) : QString();
    };
    switch (setting) {
    case Setting::Mode:
        return reading.mode == TxMode::Unknown ? chopTrailingSpace(reading.modeText)
                                               : profile::modeText(reading.mode);
    case Setting::Channel:
        return number(reading.channel);
    case Setting::SpreadingFactor:
        return number(reading.spreadingFactor);
    case Setting::NetworkId:
        return reading.networkId.value_or(QString());
    case Setting::LocalId:
        return reading.localId.value_or(QString());
    case Setting::CastMode:
        return reading.castMode ? profile::castModeText(*reading.castMode) : QString();
    case Setting::DestinationId:
        return reading.destinationId.value_or(QString());
    case Setting::MulticastIds: {
        QStringList ids;
        // Four digits each, as profiles hold them, so that a unit's "0x01" and a profile's
        // "0001" look like the one ID they are.
        for (const QString &entry : heldEntries(reading)) {
            const auto value = hexid::value(entry);
            ids.append(value ? QStringLiteral("%1").arg(*value, 4, 16, QLatin1Char('0')).toUpper()
                             : withoutHexPrefix(entry));
        }
        return ids.join(QLatin1Char(' '));
    }
    }
    return {};
}

void copySetting(const UnitReading &from, UnitReading &to, Setting setting)
{
    switch (setting) {
    case Setting::Mode:
        to.mode = from.mode;
        to.modeText = from.modeText;
        return;
    case Setting::Channel:
        to.channel = from.channel;
        return;
    case Setting::SpreadingFactor:
        to.spreadingFactor = from.spreadingFactor;
        return;
    case Setting::NetworkId:
        to.networkId = from.networkId;
        return;
    case Setting::LocalId:
        to.localId = from.localId;
        return;
    case Setting::CastMode:
        to.castMode = from.castMode;
        return;
    case Setting::DestinationId:
        to.destinationId = from.destinationId;
        return;
    case Setting::MulticastIds:
        to.multicast = from.multicast;
        return;
    }
}

bool sameValue(const UnitReading &a, const UnitReading &b, Setting setting)
{
    switch (setting) {
    case Setting::Mode:
        return a.mode == b.mode;
    case Setting::Channel:
        return sameOptional(a.channel, b.channel);
    case Setting::SpreadingFactor:
        return sameOptional(a.spreadingFactor, b.spreadingFactor);
    case Setting::NetworkId:
        return sameId(a.networkId, b.networkId);
    case Setting::LocalId:
        return sameId(a.localId, b.localId);
    case Setting::CastMode:
        return sameOptional(a.castMode, b.castMode);
    case Setting::DestinationId:
        return sameId(a.destinationId, b.destinationId);
    case Setting::MulticastIds:
        return a.multicast.has_value() == b.multicast.has_value() &&
               sameSet(heldEntries(a), heldEntries(b));
    }
    return false;
}

UnitReading resolve(const UnitReading &unit, const Profile &profile,
                    const std::optional<QString> &counterId)
{
    UnitReading target = unit;
    if (profile.mode) {
        target.mode = *profile.mode;
        target.modeText = profile::modeText(*profile.mode);
    }
    if (profile.channel)
        target.channel = profile.channel;
    if (profile.spreadingFactor)
        target.spreadingFactor = profile.spreadingFactor;
    if (profile.networkId)
        target.networkId = profile.networkId;
    if (profile.castMode)
        target.castMode = profile.castMode;
    if (profile.destinationId)
        target.destinationId = profile.destinationId;
    if (profile.localId.kind == LocalIdRule::Kind::Fixed)
        target.localId = profile.localId.value;
    else if (profile.localId.kind == LocalIdRule::Kind::Counter && counterId)
        target.localId = hexid::normalized(*counterId).value_or(*counterId);
    if (profile.multicastIds) {
        MulticastReply list;
        for (const QString &id : *profile.multicastIds) {
            list.all.append(hexPrefix + id);
            list.shown.append(id);
        }
        target.multicast = list;
    }
    return target;
}

QList<ComparisonRow> compare(const UnitReading &unit, const Profile &profile,
                             const std::optional<QString> &counterId)
{
    const UnitReading target = resolve(unit, profile, counterId);
    const auto asked = [&](Setting setting) {
        switch (setting) {
        case Setting::Mode:
            return profile.mode.has_value();
        case Setting::Channel:
            return profile.channel.has_value();
        case Setting::SpreadingFactor:
            return profile.spreadingFactor.has_value();
        case Setting::NetworkId:
            return profile.networkId.has_value();
        case Setting::LocalId:
            return profile.localId.kind == LocalIdRule::Kind::Fixed ||
                   (profile.localId.kind == LocalIdRule::Kind::Counter && counterId);
        case Setting::CastMode:
            return profile.castMode.has_value();
        case Setting::DestinationId:
            return profile.destinationId.has_value();
        case Setting::MulticastIds:
            return profile.multicastIds.has_value();
        }
        return false;
    };

    QList<ComparisonRow> rows;
    for (const Setting setting : allSettings()) {
        ComparisonRow row;
        row.setting = setting;
        row.name = settingName(setting);
        row.unitValue = valueText(unit, setting);
        row.profileValue = asked(setting) ? valueText(target, setting) : keepText;
        row.compared = !rudiOnly(setting) || target.mode == TxMode::Rudi;
        if (setting == Setting::LocalId && profile.localId.kind == LocalIdRule::Kind::Counter &&
            !counterId) {
            // The registry gives the ID when the unit is written; none is known before.
            row.profileValue = QStringLiteral("next free from %1").arg(profile.localId.value);
            row.compared = false;
        }
        row.differs = row.compared && !sameValue(unit, target, setting);
        rows.append(row);
    }
    return rows;
}

ApplyPlan plan(const UnitReading &unit, const Profile &profile,
               const std::optional<QString> &counterId)
{
    const UnitReading target = resolve(unit, profile, counterId);
    const auto differs = [&](Setting setting) { return !sameValue(unit, target, setting); };
    const auto name = settingName;

    ApplyPlan result;
    if (differs(Setting::Mode) && target.mode != TxMode::Unknown)
        result.modeCommand = target.mode == TxMode::Rudi ? modeRudi : modeRadio;

    QList<Command> &out = result.settings;
    if (differs(Setting::Channel) && target.channel)
        out.append({channel(*target.channel), name(Setting::Channel)});
    if (differs(Setting::SpreadingFactor) && target.spreadingFactor)
        out.append({spreadingFactor(*target.spreadingFactor), name(Setting::SpreadingFactor)});
    if (differs(Setting::NetworkId) && target.networkId)
        out.append({networkId(*target.networkId), name(Setting::NetworkId)});
    if (target.mode != TxMode::Rudi)
        return result;
    if (differs(Setting::LocalId) && target.localId)
        out.append({localId(*target.localId), name(Setting::LocalId)});
    if (differs(Setting::CastMode) && target.castMode)
        out.append({castMode(*target.castMode), name(Setting::CastMode)});
    if (differs(Setting::DestinationId) && target.destinationId)
        out.append({destinationId(*target.destinationId), name(Setting::DestinationId)});
    if (!profile.multicastIds)
        return result;

    const QStringList held = heldEntries(unit);
    for (const QString &id : *profile.multicastIds) {
        if (!holds(held, id))
            out.append({multicastAdd(hexPrefix + id), name(Setting::MulticastIds), true});
    }
    QStringList deleted;
    for (const QString &entry : held) {
        if (!holds(*profile.multicastIds, entry) && !deleted.contains(entry)) {
            deleted.append(entry);
            out.append({multicastDelete(entry), name(Setting::MulticastIds), true});
        }
    }
    return result;
}

} // namespace comparison
