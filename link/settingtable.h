#pragma once

#include "link/commands.h"
#include "link/setting.h"
#include "link/unitreading.h"
#include "text/phrase.h"

#include <QList>
#include <QString>

#include <optional>

struct Profile;

// The unit's settings, one row each: what people call it, the profile's and the command line's
// key, the modes that hold it, its kind and range, the query that reads it and the command that
// sets it. Code that treats settings alike loops over all(); a setting whose kind is special
// (the mode, the local-ID rule, the cast mode's words, the multicast list) keeps its own code
// where it is special.
namespace settingtable {

enum class Kind {
    Mode,     // the transmission mode: asked first, changed by a command and a reboot of its own
    Number,   // a whole number in [min, max]
    Id,       // 1 to 4 hex digits, "0x" on the wire
    LocalId,  // an ID the profile gives by a rule (keep, fixed, counter)
    CastMode, // unicast or multicast
    IdList    // the multicast list: a set of IDs, changed by adds and deletes
};

// What a read echoes of a reply as a diagnostic line, in RUDI mode.
enum class Echo {
    None,
    Pieces, // the reply's comma-separated pieces, joined by " | "
    Raw     // the reply as it came
};

struct Entry
{
    Setting setting = Setting::Mode;
    Kind kind = Kind::Mode;
    bool rudiOnly = false;    // held by a unit in RUDI mode only; else in both modes
    QString key;              // in profile files and in JSON output: "spreadingFactor"
    QString cliKey;           // on the command line: "sf"
    const char *caption = ""; // the form's caption: "SF" (for tr() in the "Setting" context)
    QString noun;             // in sentences: "spreading factor" (English)
    const char *nounSource = ""; // the same, for tr() in the "Setting" context
    int min = 0;              // Number only
    int max = 0;
    QString query; // "at+sf=?"; empty for the mode, which the read asks on its own
    // The command that sets a Number or Id row's value (an ID's digits, without "0x").
    QString (*numberCommand)(int) = nullptr;
    QString (*idCommand)(const QString &) = nullptr;
    int queryRank = 0; // where the read asks it, after the mode: lower first
    Echo echo = Echo::None;
    // Where the value lives (Number and Id rows; the special kinds have their own code).
    std::optional<int> UnitReading::*readingNumber = nullptr;
    std::optional<int> Profile::*profileNumber = nullptr;
    std::optional<QString> UnitReading::*readingId = nullptr;
    std::optional<QString> Profile::*profileId = nullptr;

    QString captionText() const { return QString::fromUtf8(caption); } // English
    QString shownCaption() const;                                      // in the loaded language
    text::Phrase captionPhrase() const; // for a sentence that names the setting by its caption
    text::Phrase nounPhrase() const;    // for a sentence that names it by its noun
    bool heldIn(commands::TxMode mode) const { return !rudiOnly || mode == commands::TxMode::Rudi; }
};

// Every setting, in the order of the form's rows, of the comparison and of the record's columns.
const QList<Entry> &all();
const Entry &entry(Setting setting);
// The row of a profile key or a command-line key; nothing for an unknown one.
const Entry *byKey(const QString &key);
const Entry *byCliKey(const QString &cliKey);

// What a read asks a unit in mode after its mode, in the unit's order.
QList<const Entry *> queries(commands::TxMode mode);

// The command-line keys: the mode's, then the others in the order a read asks for them.
QStringList cliKeys();

} // namespace settingtable
