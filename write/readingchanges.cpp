#include "write/readingchanges.h"

#include "link/settingtable.h"

#include <algorithm>

using namespace commands;

namespace readingchanges {

namespace {

text::Phrase modeOrUnknown(TxMode mode)
{
    return mode == TxMode::Unknown ? text::phrase("Verification", "unknown")
                                   : text::Phrase::fact(modeName(mode));
}

text::Phrase castName(CastMode mode)
{
    return mode == CastMode::Blank ? text::phrase("Verification", "blank")
                                   : text::Phrase::fact(castModeName(mode));
}

text::Phrase change(const text::Phrase &setting, const text::Phrase &from, const text::Phrase &to)
{
    return text::phrase("Verification", "%1 %2 → %3").arg(setting).arg(from).arg(to);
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
void multicastChange(const text::Phrase &caption, const UnitReading &before,
                     const UnitReading &after, QList<text::Phrase> &out)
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
    out.append(
        text::phrase("Verification", "%1 %2").arg(caption).arg(parts.join(QStringLiteral(", "))));
}

} // namespace

QList<text::Phrase> changes(const UnitReading &before, const UnitReading &after)
{
    QList<text::Phrase> out;
    const auto changed = [&out](const text::Phrase &setting, const text::Phrase &from,
                                const text::Phrase &to) {
        if (from != to)
            out.append(change(setting, from, to));
    };
    const auto number = [](int value) { return text::Phrase::fact(QString::number(value)); };
    if (before.mode != TxMode::Unknown && after.mode != TxMode::Unknown)
        changed(settingtable::entry(settingtable::Setting::Mode).captionPhrase(),
                modeOrUnknown(before.mode), modeOrUnknown(after.mode));
    const auto id = [&](const text::Phrase &setting, const std::optional<QString> &from,
                        const std::optional<QString> &to) {
        if (from && to && idKey(*from) != idKey(*to))
            out.append(change(setting, text::Phrase::fact(*from), text::Phrase::fact(*to)));
    };
    // In the order the unit was asked, the settings of the mode it was left in.
    for (const settingtable::Entry *row : settingtable::queries(after.mode)) {
        const text::Phrase caption = row->captionPhrase();
        switch (row->kind) {
        case settingtable::Kind::Number: {
            const std::optional<int> &from = before.*row->readingNumber;
            const std::optional<int> &to = after.*row->readingNumber;
            if (from && to)
                changed(caption, number(*from), number(*to));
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
