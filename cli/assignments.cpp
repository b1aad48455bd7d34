/*
 * Turns KEY=VALUE words into a Profile that holds only the settings they name. parse() takes the
 * pairs in order, looks each key up in settingtable and lets the row's kind decide how the value
 * is read and which profile field it fills. The first pair that does not fit ends the run with a
 * phrase naming it. The profile reaches the result only after the last pair, so a caller gets
 * either the full set or an error.
 */
#include "cli/assignments.h"

#include "link/hexid.h"
#include "link/settingtable.h"

#include <QSet>

namespace assignments {

namespace {

// Decimal only, both limits included: with 1 to 30, "30" passes while "31", "0x5" and an empty
// text give nullopt.
std::optional<int> number(const QString &text, int min, int max)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

text::Phrase rangeText(int min, int max)
{
    return text::phrase("Assignments", "a number from %1 to %2").arg(min).arg(max);
}

text::Phrase idText()
{
    return text::phrase("Assignments", "1 to 4 hex digits, with or without 0x");
}

// "mode, channel, sf, netid, local, dest, cast and mcast": the keys are typed as they stand.
text::Phrase keyList()
{
    // The last key is taken off to stand after "and", so cliKeys() must not be empty: takeLast()
    // needs an element.
    QStringList keys = settingtable::cliKeys();
    const QString last = keys.takeLast();
    return text::phrase("Assignments", "%1 and %2").arg(keys.join(QStringLiteral(", "))).arg(last);
}

} // namespace

AssignmentsResult parse(const QStringList &pairs)
{
    AssignmentsResult result;
    Profile profile;
    QSet<QString> seen;
    // Returns a copy of result with the error set. The profile in it is still unset at that point,
    // whatever the earlier pairs have filled in.
    const auto refuse = [&](const QString &pair, const text::Phrase &why) {
        result.error = text::phrase("Assignments", "\"%1\": %2").arg(pair).arg(why);
        return result;
    };
    for (const QString &pair : pairs) {
        // Splits at the first '=', so "channel=5" gives 7 and the parts "channel" and "5". Without
        // '=' the index is -1, and "=5" gives 0; both are refused.
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return refuse(pair, text::phrase("Assignments", "write KEY=VALUE, e.g. channel=5"));
        const QString key = pair.left(equals).trimmed().toLower();
        const QString value = pair.mid(equals + 1).trimmed();
        // Compared after trimming and lowering, so "SF=7" and "sf=9" clash.
        if (seen.contains(key))
            return refuse(pair, text::phrase("Assignments", "%1 is given twice").arg(key));
        seen.insert(key);

        const settingtable::Entry *row = settingtable::byCliKey(key);
        if (!row)
            return refuse(pair, text::phrase("Assignments", "unknown key %1; the keys are %2")
                                    .arg(key)
                                    .arg(keyList()));
        switch (row->kind) {
        case settingtable::Kind::Mode:
            if (value.compare(QLatin1String("rudi"), Qt::CaseInsensitive) == 0)
                profile.mode = commands::TxMode::Rudi;
            else if (value.compare(QLatin1String("radio"), Qt::CaseInsensitive) == 0)
                profile.mode = commands::TxMode::Radio;
            else
                return refuse(pair, text::phrase("Assignments", "the mode is rudi or radio"));
            break;
        case settingtable::Kind::Number: {
            // The row points at the field to fill and carries its limits, so no numeric setting is
            // named here.
            std::optional<int> &into = profile.*row->profileNumber;
            into = number(value, row->min, row->max);
            if (!into)
                return refuse(pair, text::phrase("Assignments", "the %1 is %2")
                                        .arg(row->nounPhrase())
                                        .arg(rangeText(row->min, row->max)));
            break;
        }
        case settingtable::Kind::Id:
        case settingtable::Kind::LocalId: {
            const std::optional<QString> id = hexid::normalized(value);
            if (!id)
                return refuse(pair, text::phrase("Assignments", "an ID is %1").arg(idText()));
            // The local ID is held as a rule, not as a plain ID like the others; a typed one
            // becomes a rule of the fixed kind.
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
                return refuse(pair,
                              text::phrase("Assignments", "the cast mode is unicast or multicast"));
            break;
        case settingtable::Kind::IdList: {
            QStringList ids;
            // split() on an empty text would still give one empty part, so "mcast=" is caught
            // first and leaves the list empty.
            if (!value.isEmpty()) {
                for (const QString &part : value.split(QLatin1Char(','))) {
                    const std::optional<QString> id = hexid::normalized(part);
                    if (!id)
                        return refuse(
                            pair, text::phrase("Assignments", "\"%1\" is not an ID: an ID is %2")
                                      .arg(part.trimmed())
                                      .arg(idText()));
                    for (const QString &held : ids) {
                        if (hexid::same(held, *id))
                            return refuse(
                                pair,
                                text::phrase("Assignments", "%1 is in the list twice").arg(*id));
                    }
                    ids << *id;
                }
            }
            // Counted after the loop, so a repeated ID is reported before a list that is too long.
            if (ids.size() > profile::maxMulticastIds)
                return refuse(pair,
                              text::phrase("Assignments", "the unit holds %1 multicast IDs at most")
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
