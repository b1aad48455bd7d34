/*
 * Compares a unit's reading with a profile and works out the commands that bring the unit to it.
 * compare() and plan() both start from resolve(), which lays the profile's values over a copy of
 * the reading, and both judge differences with sameValue(), so the rows shown and the commands
 * rest on the same test of equality. The settings table drives them: its rows name the fields by
 * member pointer, so the switches branch on the kind of value and not on the single setting.
 * Nothing is sent or stored here; callers get the results back as values.
 */
#include "write/comparison.h"

#include "link/hexid.h"

#include <algorithm>

using namespace commands;
using settingtable::Entry;
using settingtable::Kind;

namespace comparison {

namespace {

// The unit's multicast entries as spelt, without trailing blanks; blank entries hold no ID.
QStringList heldEntries(const UnitReading &reading)
{
    // A list that was not read and a list without IDs both come out empty here, so callers that
    // must tell them apart check reading.multicast themselves.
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

// Compares as IDs and not as text, since the unit's entries can carry the "0x" prefix while the
// profile's do not.
bool holds(const QStringList &ids, const QString &id)
{
    return std::any_of(ids.cbegin(), ids.cend(),
                       [&](const QString &held) { return hexid::same(held, id); });
}

// Order and repeats do not count, so 1, 1, 2 equals 2, 1. Both directions are needed: one alone
// would accept a list that is merely part of the other.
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
    // Two unset values are equal, and a set one differs from an unset one. The first test also
    // guards *b, which is read only when both are set.
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool sameId(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return a.has_value() == b.has_value() && (!a || hexid::same(*a, *b));
}

// One add per profile ID the unit does not hold (upper-case digits with "0x") and one delete per
// unit entry the profile does not hold (the unit's own spelling).
void appendMulticastChanges(const UnitReading &unit, const QStringList &wanted, const QString &name,
                            QList<Command> &out)
{
    const QStringList held = heldEntries(unit);
    for (const QString &id : wanted) {
        if (!holds(held, id))
            out.append({multicastAdd(hexPrefix + id), name, true, Setting::MulticastIds});
    }
    // Repeats are judged by exact spelling: an unwanted "0x01" held twice gets one delete, while
    // "0x01" and "0x0001" get one each.
    QStringList deleted;
    for (const QString &entry : held) {
        if (!holds(wanted, entry) && !deleted.contains(entry)) {
            deleted.append(entry);
            out.append({multicastDelete(entry), name, true, Setting::MulticastIds});
        }
    }
}

} // namespace

// The table's order is also the order of the rows that compare() returns.
QList<Setting> allSettings()
{
    QList<Setting> settings;
    for (const settingtable::Entry &row : settingtable::all())
        settings.append(row.setting);
    return settings;
}

QString settingName(Setting setting)
{
    return settingtable::entry(setting).captionText();
}

bool rudiOnly(Setting setting)
{
    return settingtable::entry(setting).rudiOnly;
}

QString valueText(const UnitReading &reading, Setting setting)
{
    const Entry &row = settingtable::entry(setting);
    switch (row.kind) {
    case Kind::Mode:
        // For a mode that was not recognised, the unit's own words are shown instead.
        return reading.mode == TxMode::Unknown ? chopTrailingSpace(reading.modeText)
                                               : profile::modeText(reading.mode);
    case Kind::Number: {
        const std::optional<int> &value = reading.*row.readingNumber;
        return value ? QString::number(*value) : QString();
    }
    case Kind::Id:
    case Kind::LocalId:
        return (reading.*row.readingId).value_or(QString());
    case Kind::CastMode:
        return reading.castMode ? profile::castModeText(*reading.castMode) : QString();
    case Kind::IdList: {
        QStringList ids;
        // Four digits each, as profiles hold them, so that a unit's "0x01" and a profile's
        // "0001" look like the one ID they are.
        for (const QString &entry : heldEntries(reading)) {
            // For example, "0x1a" has the value 26 and is shown as "001A". An entry without a
            // value is shown as spelt, less its prefix.
            const auto value = hexid::value(entry);
            ids.append(value ? QStringLiteral("%1").arg(*value, 4, 16, QLatin1Char('0')).toUpper()
                             : withoutHexPrefix(entry));
        }
        return ids.join(QLatin1Char(' '));
    }
    }
    return {};
}

// These conditions have to match those in resolve(). If this said yes where resolve() set nothing,
// compare() would show the unit's own value as the profile's.
bool asked(const Profile &profile, Setting setting, const std::optional<QString> &counterId)
{
    const Entry &row = settingtable::entry(setting);
    switch (row.kind) {
    case Kind::Mode:
        return profile.mode.has_value();
    case Kind::Number:
        return (profile.*row.profileNumber).has_value();
    case Kind::Id:
        return (profile.*row.profileId).has_value();
    case Kind::LocalId:
        // A counter rule counts only once an ID has been drawn from it; until then there is no
        // value to compare or write.
        return profile.localId.kind == LocalIdRule::Kind::Fixed ||
               (profile.localId.kind == LocalIdRule::Kind::Counter && counterId);
    case Kind::CastMode:
        return profile.castMode.has_value();
    case Kind::IdList:
        return profile.multicastIds.has_value();
    }
    return false;
}

void copySetting(const UnitReading &from, UnitReading &to, Setting setting)
{
    const Entry &row = settingtable::entry(setting);
    switch (row.kind) {
    case Kind::Mode:
        // The text goes along with the mode, because valueText() falls back on it when the mode is
        // unknown.
        to.mode = from.mode;
        to.modeText = from.modeText;
        return;
    case Kind::Number:
        // An unset value is copied as well and clears what the target held.
        to.*row.readingNumber = from.*row.readingNumber;
        return;
    case Kind::Id:
    case Kind::LocalId:
        to.*row.readingId = from.*row.readingId;
        return;
    case Kind::CastMode:
        to.castMode = from.castMode;
        return;
    case Kind::IdList:
        to.multicast = from.multicast;
        return;
    }
}

bool sameValue(const UnitReading &a, const UnitReading &b, Setting setting)
{
    const Entry &row = settingtable::entry(setting);
    switch (row.kind) {
    case Kind::Mode:
        // Only the recognised mode counts, so two unknown modes are equal even where their texts
        // differ.
        return a.mode == b.mode;
    case Kind::Number:
        return sameOptional(a.*row.readingNumber, b.*row.readingNumber);
    case Kind::Id:
    case Kind::LocalId:
        return sameId(a.*row.readingId, b.*row.readingId);
    case Kind::CastMode:
        return sameOptional(a.castMode, b.castMode);
    case Kind::IdList:
        // The first test keeps a list that was not read apart from one read as empty, which
        // heldEntries() would make look alike.
        return a.multicast.has_value() == b.multicast.has_value() &&
               sameSet(heldEntries(a), heldEntries(b));
    }
    return false;
}

UnitReading resolve(const UnitReading &unit, const Profile &profile,
                    const std::optional<QString> &counterId)
{
    // Starting from the unit's own reading means that whatever the profile leaves open shows no
    // difference later and so gets no command.
    UnitReading target = unit;
    if (profile.mode) {
        target.mode = *profile.mode;
        target.modeText = profile::modeText(*profile.mode);
    }
    // Only plain numbers and IDs can be copied by table row; the mode, cast mode, local ID and
    // multicast list are set one by one around this loop.
    for (const Entry &row : settingtable::all()) {
        if (row.kind == Kind::Number && profile.*row.profileNumber)
            target.*row.readingNumber = profile.*row.profileNumber;
        else if (row.kind == Kind::Id && profile.*row.profileId)
            target.*row.readingId = profile.*row.profileId;
    }
    if (profile.castMode)
        target.castMode = profile.castMode;
    if (profile.localId.kind == LocalIdRule::Kind::Fixed)
        target.localId = profile.localId.value;
    else if (profile.localId.kind == LocalIdRule::Kind::Counter && counterId)
        target.localId = hexid::normalized(*counterId).value_or(*counterId);
    if (profile.multicastIds) {
        MulticastReply list;
        for (const QString &id : *profile.multicastIds) {
            // The prefix makes these entries look like a unit's reply, the form heldEntries()
            // works on.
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
    QList<ComparisonRow> rows;
    for (const Setting setting : allSettings()) {
        ComparisonRow row;
        row.setting = setting;
        row.name = settingName(setting);
        row.unitValue = valueText(unit, setting);
        const bool isAsked = asked(profile, setting, counterId);
        row.profileValue = isAsked ? valueText(target, setting) : keepText;
        row.profileWords = isAsked ? text::Phrase::fact(row.profileValue)
                                   : text::phrase("Comparison", "keep");
        // Judged by the mode the unit will have, so a profile that switches the unit to Rudi has
        // its Rudi settings compared too.
        row.compared = !rudiOnly(setting) || target.mode == TxMode::Rudi;
        if (setting == Setting::LocalId && profile.localId.kind == LocalIdRule::Kind::Counter &&
            !counterId) {
            // The registry gives the ID when the unit is written; none is known before.
            row.profileWords =
                text::phrase("Comparison", "next free from %1").arg(profile.localId.value);
            row.profileValue = row.profileWords.english();
            // The target still holds the unit's own local ID here, so comparing would report the
            // two as equal.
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
    // A setting that differs got its value from the profile, as the rest is a copy of the reading.
    // Where the unit holds 9 and the profile asks for 7, one command with 7 results; where it asks
    // for 9, none does.
    const UnitReading target = resolve(unit, profile, counterId);
    const auto differs = [&](Setting setting) { return !sameValue(unit, target, setting); };

    ApplyPlan result;
    // The mode command is kept apart from the list of settings. An unknown target mode gives none,
    // and one other than Rudi gives modeRadio.
    if (differs(Setting::Mode) && target.mode != TxMode::Unknown)
        result.modeCommand = target.mode == TxMode::Rudi ? modeRudi : modeRadio;

    QList<Command> &out = result.settings;
    for (const Entry &row : settingtable::all()) {
        // Settings that the target mode does not hold are left out even where they differ; the
        // unit's present mode plays no part.
        if (row.kind == Kind::Mode || !row.heldIn(target.mode) || !differs(row.setting))
            continue;
        const QString name = row.captionText();
        switch (row.kind) {
        case Kind::Number:
            if (const std::optional<int> &value = target.*row.readingNumber)
                out.append({row.numberCommand(*value), name, false, row.setting});
            break;
        case Kind::Id:
        case Kind::LocalId:
            if (const std::optional<QString> &value = target.*row.readingId)
                out.append({row.idCommand(*value), name, false, row.setting});
            break;
        case Kind::CastMode:
            if (target.castMode)
                out.append({castMode(*target.castMode), name, false, row.setting});
            break;
        case Kind::IdList:
            // Takes the profile's bare IDs and not the target's list, whose entries already have
            // the prefix that appendMulticastChanges() adds.
            if (profile.multicastIds)
                appendMulticastChanges(unit, *profile.multicastIds, name, out);
            break;
        // Skipped at the top of the loop; the case only completes the switch.
        case Kind::Mode:
            break;
        }
    }
    return result;
}

} // namespace comparison
