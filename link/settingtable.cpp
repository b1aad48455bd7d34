/*
 * Builds the table of setting rows on first use and answers every lookup from it. special() fills
 * the fields common to all rows; number() and id() call it and add a command and member pointers.
 * The table is const once built, so the references and row pointers handed out stay valid for the
 * rest of the run. queries() filters and reorders pointers to the rows, and cliKeys() takes its
 * order from queries().
 */
#include "link/settingtable.h"

#include "profiles/profile.h"

#include <QtGlobal>

#include <algorithm>

using namespace commands;

namespace settingtable {

namespace {

// What is not set here keeps the defaults of Entry: null commands, null member pointers and a 0 to
// 0 range. Check a row's kind before using those.
Entry special(Setting setting, Kind kind, bool rudiOnly, const char *key, const char *cliKey,
              const char *caption, const char *noun, const QString &query, int queryRank, Echo echo)
{
    Entry row;
    row.setting = setting;
    row.kind = kind;
    row.rudiOnly = rudiOnly;
    row.key = QString::fromLatin1(key);
    row.cliKey = QString::fromLatin1(cliKey);
    // Stored as a bare pointer, as is nounSource below, so the text must outlive the table; string
    // literals do.
    row.caption = caption;
    row.noun = QString::fromLatin1(noun);
    row.nounSource = noun;
    row.query = query;
    row.queryRank = queryRank;
    row.echo = echo;
    return row;
}

// The member pointers name a field, not an object: the caller applies them to the reading or the
// profile it has at hand.
Entry number(Setting setting, bool rudiOnly, const char *key, const char *cliKey,
             const char *caption, const char *noun, int min, int max, const QString &query,
             int queryRank, Echo echo, std::optional<int> UnitReading::*reading,
             std::optional<int> Profile::*profile, QString (*command)(int))
{
    Entry row = special(setting, Kind::Number, rudiOnly, key, cliKey, caption, noun, query,
                        queryRank, echo);
    row.min = min;
    row.max = max;
    row.readingNumber = reading;
    row.profileNumber = profile;
    row.numberCommand = command;
    return row;
}

// profile may be null, as it is in the local ID's row, so test profileId before applying it.
Entry id(Setting setting, Kind kind, bool rudiOnly, const char *key, const char *cliKey,
         const char *caption, const char *noun, const QString &query, int queryRank, Echo echo,
         std::optional<QString> UnitReading::*reading, std::optional<QString> Profile::*profile,
         QString (*command)(const QString &))
{
    Entry row =
        special(setting, kind, rudiOnly, key, cliKey, caption, noun, query, queryRank, echo);
    row.readingId = reading;
    row.profileId = profile;
    row.idCommand = command;
    return row;
}

QList<Entry> makeTable()
{
    // Names for the rudiOnly argument, so that each row shows which modes hold it.
    constexpr bool both = false;
    constexpr bool rudi = true;
    // The read asks in the unit's order (queryRank), which is not quite the form's: the
    // destination ID before the cast mode.
    return {
        special(Setting::Mode, Kind::Mode, both, "transmissionMode", "mode",
                QT_TRANSLATE_NOOP("Setting", "Transmission Mode"),
                QT_TRANSLATE_NOOP("Setting", "transmission mode"), modeQuery, 0, Echo::Raw),
        number(Setting::Channel, both, "channel", "channel",
               QT_TRANSLATE_NOOP("Setting", "Channel"), QT_TRANSLATE_NOOP("Setting", "channel"),
               profile::channelMin, profile::channelMax, channelQuery, 10, Echo::Pieces,
               &UnitReading::channel, &Profile::channel, &commands::channel),
        number(Setting::SpreadingFactor, both, "spreadingFactor", "sf",
               QT_TRANSLATE_NOOP("Setting", "SF"), QT_TRANSLATE_NOOP("Setting", "spreading factor"),
               profile::spreadingFactorMin, profile::spreadingFactorMax, sfQuery, 20, Echo::Pieces,
               &UnitReading::spreadingFactor, &Profile::spreadingFactor,
               &commands::spreadingFactor),
        id(Setting::NetworkId, Kind::Id, both, "networkId", "netid",
           QT_TRANSLATE_NOOP("Setting", "Network ID"), QT_TRANSLATE_NOOP("Setting", "network ID"),
           networkIdQuery, 30, Echo::None, &UnitReading::networkId, &Profile::networkId,
           &commands::networkId),
        id(Setting::LocalId, Kind::LocalId, rudi, "localId", "local",
           QT_TRANSLATE_NOOP("Setting", "Local ID"), QT_TRANSLATE_NOOP("Setting", "local ID"),
           localIdQuery, 40, Echo::Raw, &UnitReading::localId, nullptr, &commands::localId),
        special(Setting::CastMode, Kind::CastMode, rudi, "castMode", "cast",
                QT_TRANSLATE_NOOP("Setting", "Cast Mode"),
                QT_TRANSLATE_NOOP("Setting", "cast mode"), castModeQuery, 60, Echo::Raw),
        id(Setting::DestinationId, Kind::Id, rudi, "destinationId", "dest",
           QT_TRANSLATE_NOOP("Setting", "Destination ID"),
           QT_TRANSLATE_NOOP("Setting", "destination ID"), destinationIdQuery, 50, Echo::None,
           &UnitReading::destinationId, &Profile::destinationId, &commands::destinationId),
        special(Setting::MulticastIds, Kind::IdList, rudi, "multicastIds", "mcast",
                QT_TRANSLATE_NOOP("Setting", "Multicast Destination IDs"),
                QT_TRANSLATE_NOOP("Setting", "multicast list"), multicastQuery, 70, Echo::None),
    };
}

// The table's words are marked for lupdate where they stand; this makes phrases of them.
text::Phrase (*const tableWords)(const char *, const char *) = &text::phrase;

} // namespace

// The phrase is turned into the loaded language at each call, so nothing translated is kept in the
// table.
QString Entry::shownCaption() const
{
    return captionPhrase().shown();
}

text::Phrase Entry::captionPhrase() const
{
    return tableWords("Setting", caption);
}

// Takes nounSource, not noun: the phrase is made from the literal that was marked for translation.
text::Phrase Entry::nounPhrase() const
{
    return tableWords("Setting", nounSource);
}

const QList<Entry> &all()
{
    // Initialised by the first caller; the language makes other threads wait until that is done.
    static const QList<Entry> table = makeTable();
    return table;
}

const Entry &entry(Setting setting)
{
    for (const Entry &row : all()) {
        if (row.setting == setting)
            return row;
    }
    // Reached only if a Setting has no row, so a new enumerator needs its row in makeTable(). The
    // return after it only satisfies the compiler.
    Q_UNREACHABLE();
    return all().first();
}

// The match is exact, including case: "spreadingFactor" finds a row here, "sf" only in byCliKey().
const Entry *byKey(const QString &key)
{
    for (const Entry &row : all()) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

const Entry *byCliKey(const QString &cliKey)
{
    for (const Entry &row : all()) {
        if (row.cliKey == cliKey)
            return &row;
    }
    return nullptr;
}

QList<const Entry *> queries(TxMode mode)
{
    QList<const Entry *> asked;
    for (const Entry &row : all()) {
        // In RUDI mode this keeps every row but the mode's; in any other mode, Unknown included,
        // only channel, spreading factor and network ID remain.
        if (row.kind != Kind::Mode && row.heldIn(mode))
            asked.append(&row);
    }
    // Sorts the pointers and leaves the table in form order. In RUDI mode the ranks arrive as 10,
    // 20, 30, 40, 60, 50, 70, so the destination ID (50) moves ahead of the cast mode (60). Rows
    // of equal rank would keep their table order.
    std::stable_sort(asked.begin(), asked.end(),
                     [](const Entry *a, const Entry *b) { return a->queryRank < b->queryRank; });
    return asked;
}

QStringList cliKeys()
{
    // queries() leaves the mode out, so its key is put in first. RUDI mode holds every setting, so
    // no other key is missed.
    QStringList keys{entry(Setting::Mode).cliKey};
    for (const Entry *row : queries(TxMode::Rudi))
        keys.append(row->cliKey);
    return keys;
}

} // namespace settingtable
