/*
 * Turns the settings form into what a write sends and what the unit should hold afterwards. The
 * form first goes through checkedForm(), which gives either normalized IDs or the first problem
 * found; the command builders and expectedReading() use the IDs as they stand and rely on that.
 * For a RUDI unit, reconcileMulticast() works out the list changes that rudiCommands() appends
 * after the plain settings. The commands and the expected reading must come from the same form and
 * mode, or the later comparison would be against values that were never sent.
 */
#include "write/writeplan.h"

#include "link/hexid.h"
#include "link/settingtable.h"

using namespace commands;

namespace writeplan {

// Channel 0 goes out as 1 and every other number unchanged, with no range check. Both the command
// and the expected reading go through here: if only one did, a form with channel 0 would expect a
// value the unit was not given.
int channelToSend(int channel)
{
    return channel == 0 ? 1 : channel;
}

namespace {

// The field's text as a message can show it: a control character would break the line.
QString shown(const QString &text)
{
    QString visible = text.trimmed();
    for (QChar &c : visible) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    return visible;
}

QString caption(settingtable::Setting setting)
{
    return settingtable::entry(setting).captionText();
}

text::Phrase captionPhrase(settingtable::Setting setting)
{
    return settingtable::entry(setting).captionPhrase();
}

text::Phrase multicastPhrase(int index)
{
    return text::phrase("Setting", "Multicast Destination ID %1").arg(index + 1);
}

QString multicastCaption(int index)
{
    return multicastPhrase(index).english();
}

// Entries are compared with hexid::same rather than as text, because a typed ID and the unit's own
// entry can be spelled differently.
bool containsId(const QStringList &ids, const QString &id)
{
    for (const QString &other : ids) {
        if (hexid::same(other, id))
            return true;
    }
    return false;
}

} // namespace

// Returns at the first problem, in the order network ID, local ID, destination ID, multicast
// fields. Outside RUDI mode only the network ID is checked, and the other IDs come back as they
// were typed; radioCommands() and expectedReading() do not use them in that mode.
std::variant<SettingsForm, FieldProblem> checkedForm(const SettingsForm &form, TxMode mode)
{
    SettingsForm checked = form;
    const auto check = [](const QString &text, QString &into, const char *key,
                          const text::Phrase &caption) -> std::optional<FieldProblem> {
        if (text.trimmed().isEmpty())
            return FieldProblem{
                QLatin1String(key), caption.english(),
                text::phrase("Form", "%1 is empty; it needs one to four hex digits.").arg(caption)};
        const auto digits = hexid::normalized(text);
        if (!digits)
            return FieldProblem{
                QLatin1String(key), caption.english(),
                text::phrase("Form",
                             "%1 \"%2\" is not an ID: it takes one to four hex digits (0-9, A-F).")
                    .arg(caption)
                    .arg(shown(text))};
        // Written only on success, and into the copy, while the text to check is read from the
        // untouched form.
        into = *digits;
        return std::nullopt;
    };
    if (auto problem = check(form.networkId, checked.networkId, "networkId",
                             captionPhrase(settingtable::Setting::NetworkId)))
        return *problem;
    if (mode != TxMode::Rudi)
        return checked;
    if (auto problem = check(form.localId, checked.localId, "localId",
                             captionPhrase(settingtable::Setting::LocalId)))
        return *problem;
    if (auto problem = check(form.destinationId, checked.destinationId, "destinationId",
                             captionPhrase(settingtable::Setting::DestinationId)))
        return *problem;
    for (int i = 0; i < form.multicastFields.size(); ++i) {
        QString &field = checked.multicastFields[i];
        if (form.multicastFields.at(i).trimmed().isEmpty()) {
            // A blank multicast field is allowed, unlike the other IDs. It is emptied but kept in
            // place, so that the index of each later field still matches its caption.
            field.clear();
            continue;
        }
        // Keys count from 1 as the captions do: the field at index 0 has the key "multicast1".
        const QByteArray key = QByteArrayLiteral("multicast") + QByteArray::number(i + 1);
        if (auto problem =
                check(form.multicastFields.at(i), field, key.constData(), multicastPhrase(i)))
            return *problem;
    }
    return checked;
}

// Compares three lists: what the fields hold now, what the form showed and what the unit holds. If
// the fields hold A, the form showed A and B, and the unit holds A, B and C, then B is deleted and
// C stays, because the user never saw it. An ID typed into two fields is wanted once.
MulticastChanges reconcileMulticast(const QStringList &fields, const QStringList &shown,
                                    const QStringList &unitList)
{
    MulticastChanges changes;
    for (const QString &field : fields) {
        const auto digits = hexid::normalized(field);
        // Text that is no ID is passed over without a message, so the form has to be checked
        // before this.
        if (!digits)
            continue;
        const QString id = hexPrefix + *digits;
        if (!containsId(changes.wanted, id))
            changes.wanted.append(id);
    }
    QStringList held;
    for (const QString &entry : unitList) {
        const QString id = entry.trimmed();
        if (!id.isEmpty())
            held.append(id);
    }
    for (const QString &id : changes.wanted) {
        if (!containsId(held, id))
            changes.toAdd.append(id);
    }
    // Deleted in the unit's own spelling, which is what it compares against.
    for (const QString &id : held) {
        // The last test compares exact text. Two spellings of one ID in the unit's list are
        // therefore each deleted, while an identical repeat gives one command.
        if (containsId(shown, id) && !containsId(changes.wanted, id) &&
            !changes.toDelete.contains(id))
            changes.toDelete.append(id);
    }
    return changes;
}

static QList<Command> commonCommands(const SettingsForm &form)
{
    using settingtable::Setting;
    return {
        {channel(channelToSend(form.channel)), caption(Setting::Channel), false, Setting::Channel},
        {spreadingFactor(form.spreadingFactor), caption(Setting::SpreadingFactor), false,
         Setting::SpreadingFactor},
        {networkId(form.networkId), caption(Setting::NetworkId), false, Setting::NetworkId},
    };
}

// The field an added ID was typed into, for messages about it.
static QString multicastField(const SettingsForm &form, const QString &id)
{
    for (int i = 0; i < form.multicastFields.size(); ++i) {
        // The field holds bare digits after the check, while id carries the prefix, so plain text
        // comparison would not match. The first matching field gives the caption.
        if (!form.multicastFields.at(i).isEmpty() && hexid::same(form.multicastFields.at(i), id))
            return multicastCaption(i);
    }
    return caption(settingtable::Setting::MulticastIds);
}

// The additions stand before the deletions, so a list sent in order and cut short between them
// leaves the old entries in place beside the new ones.
QList<Command> rudiCommands(const SettingsForm &form, const MulticastChanges &changes)
{
    QList<Command> list = commonCommands(form);
    using settingtable::Setting;
    list.append({localId(form.localId), caption(Setting::LocalId), false, Setting::LocalId});
    list.append({castMode(form.castMode), caption(Setting::CastMode), false, Setting::CastMode});
    list.append({destinationId(form.destinationId), caption(Setting::DestinationId), false,
                 Setting::DestinationId});
    for (const QString &id : changes.toAdd)
        list.append({multicastAdd(id), multicastField(form, id), true, Setting::MulticastIds});
    for (const QString &id : changes.toDelete)
        list.append(
            {multicastDelete(id), caption(Setting::MulticastIds), true, Setting::MulticastIds});
    return list;
}

QList<Command> radioCommands(const SettingsForm &form)
{
    return commonCommands(form);
}

// Fields that are not set keep the defaults of UnitReading: in Radio mode the local ID,
// destination ID and cast mode. The multicast list is not filled in for either mode, since it
// depends on what the unit held and not on the form alone.
UnitReading expectedReading(const SettingsForm &form, TxMode mode)
{
    UnitReading expected;
    expected.mode = mode;
    expected.channel = channelToSend(form.channel);
    expected.spreadingFactor = form.spreadingFactor;
    expected.networkId = form.networkId;
    if (mode != TxMode::Rudi)
        return expected;
    expected.localId = form.localId;
    expected.destinationId = form.destinationId;
    // A blank cast mode is sent as unicast.
    expected.castMode =
        form.castMode == CastMode::Multicast ? CastMode::Multicast : CastMode::Unicast;
    return expected;
}

} // namespace writeplan
