#include "write/readingchanges.h"

#include <algorithm>

using namespace commands;

namespace readingchanges {

namespace {

QString modeOrUnknown(TxMode mode)
{
    return mode == TxMode::Unknown ? QStringLiteral("unknown") : modeName(mode);
}

QString castName(CastMode mode)
{
    return mode == CastMode::Blank ? QStringLiteral("blank") : castModeName(mode);
}

// An ID's value where it reads as a hex number; its text otherwise.
QString idKey(const QString &id)
{
    const QString digits = withoutHexPrefix(id);
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    return ok ? QString::number(value, 16) : digits;
}

QStringList idKeys(const QStringList &ids)
{
    QStringList keys;
    for (const QString &id : ids)
        keys.append(idKey(id));
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

} // namespace

QStringList changes(const UnitReading &before, const UnitReading &after)
{
    QStringList out;
    const auto changed = [&out](const QString &setting, const QString &from, const QString &to) {
        if (from != to)
            out.append(QStringLiteral("%1 %2 → %3").arg(setting, from, to));
    };
    if (before.mode != TxMode::Unknown && after.mode != TxMode::Unknown)
        changed(QStringLiteral("Transmission Mode"), modeOrUnknown(before.mode),
                modeOrUnknown(after.mode));
    if (before.channel && after.channel)
        changed(QStringLiteral("Channel"), QString::number(*before.channel),
                QString::number(*after.channel));
    if (before.spreadingFactor && after.spreadingFactor)
        changed(QStringLiteral("SF"), QString::number(*before.spreadingFactor),
                QString::number(*after.spreadingFactor));
    const auto id = [&](const QString &setting, const std::optional<QString> &from,
                        const std::optional<QString> &to) {
        if (from && to && idKey(*from) != idKey(*to))
            out.append(QStringLiteral("%1 %2 → %3").arg(setting, *from, *to));
    };
    id(QStringLiteral("Network ID"), before.networkId, after.networkId);
    if (after.mode != TxMode::Rudi)
        return out;
    id(QStringLiteral("Local ID"), before.localId, after.localId);
    id(QStringLiteral("Destination ID"), before.destinationId, after.destinationId);
    if (before.castMode && after.castMode)
        changed(QStringLiteral("Cast Mode"), castName(*before.castMode), castName(*after.castMode));
    if (before.multicast && after.multicast &&
        idKeys(before.multicast->all) != idKeys(after.multicast->all)) {
        QStringList added;
        QStringList removed;
        const QStringList was = idKeys(before.multicast->all);
        const QStringList now = idKeys(after.multicast->all);
        for (const QString &entry : after.multicast->all) {
            if (!was.contains(idKey(entry)))
                added.append(withoutHexPrefix(entry));
        }
        for (const QString &entry : before.multicast->all) {
            if (!now.contains(idKey(entry)))
                removed.append(withoutHexPrefix(entry));
        }
        QStringList parts;
        if (!added.isEmpty())
            parts.append(QStringLiteral("+%1").arg(added.join(QStringLiteral(", +"))));
        if (!removed.isEmpty())
            parts.append(QStringLiteral("−%1").arg(removed.join(QStringLiteral(", −"))));
        out.append(
            QStringLiteral("Multicast Destination IDs %1").arg(parts.join(QStringLiteral(", "))));
    }
    return out;
}

} // namespace readingchanges
