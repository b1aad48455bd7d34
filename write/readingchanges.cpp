#include "write/readingchanges.h"

#include "link/settingtable.h"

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

// The IDs a list gained and lost: "Multicast Destination IDs +0102, −0101".
void multicastChange(const QString &caption, const UnitReading &before, const UnitReading &after,
                     QStringList &out)
{
    if (!before.multicast || !after.multicast ||
        idKeys(before.multicast->all) == idKeys(after.multicast->all))
        return;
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
    out.append(QStringLiteral("%1 %2").arg(caption, parts.join(QStringLiteral(", "))));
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
    const auto id = [&](const QString &setting, const std::optional<QString> &from,
                        const std::optional<QString> &to) {
        if (from && to && idKey(*from) != idKey(*to))
            out.append(QStringLiteral("%1 %2 → %3").arg(setting, *from, *to));
    };
    // In the order the unit was asked, the settings of the mode it was left in.
    for (const settingtable::Entry *row : settingtable::queries(after.mode)) {
        const QString caption = row->captionText();
        switch (row->kind) {
        case settingtable::Kind::Number: {
            const std::optional<int> &from = before.*row->readingNumber;
            const std::optional<int> &to = after.*row->readingNumber;
            if (from && to)
                changed(caption, QString::number(*from), QString::number(*to));
            break;
        }
        case settingtable::Kind::Id:
        case settingtable::Kind::LocalId:
            id(caption, before.*row->readingId, after.*row->readingId);
            break;
        case settingtable::Kind::CastMode:
            if (before.castMode && after.castMode)
                changed(caption, castName(*before.castMode), castName(*after.castMode));
            break;
        case settingtable::Kind::IdList:
            multicastChange(caption, before, after, out);
            break;
        case settingtable::Kind::Mode:
            break;
        }
    }
    return out;
}

} // namespace readingchanges
