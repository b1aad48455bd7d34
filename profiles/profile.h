#pragma once

#include "link/commands.h"
#include "write/writeplan.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Which local ID an Apply gives the unit.
struct LocalIdRule
{
    enum class Kind { Keep, Fixed, Counter };

    LocalIdRule() = default;
    LocalIdRule(Kind kind, QString value, int step = 1, QString end = {})
        : kind(kind), value(std::move(value)), step(step), end(std::move(end))
    {}

    Kind kind = Kind::Keep;
    QString value; // Fixed: the ID; Counter: the first ID. Normalized digits (hexid).
    int step = 1;  // Counter only
    QString end;   // Counter only: the last ID it may give (normalized digits); empty: FFFF

    bool operator==(const LocalIdRule &other) const
    {
        return kind == other.kind && value == other.value && step == other.step && end == other.end;
    }
    bool operator!=(const LocalIdRule &other) const { return !(*this == other); }
};

// The settings a site wants on its units. A setting left empty keeps the unit's value.
// IDs are held as normalized digits (hexid::normalized), without "0x".
struct Profile
{
    QString name;                         // free text for people; may be empty
    std::optional<commands::TxMode> mode; // never Unknown
    std::optional<int> channel;           // 1 to 30
    std::optional<int> spreadingFactor;   // 7 to 12
    std::optional<QString> networkId;
    std::optional<commands::CastMode> castMode; // never Blank
    std::optional<QString> destinationId;
    // The list the unit is to hold, as a set; empty means "no IDs", absent means "keep".
    std::optional<QStringList> multicastIds;
    LocalIdRule localId;

    bool operator==(const Profile &other) const
    {
        return name == other.name && mode == other.mode && channel == other.channel &&
               spreadingFactor == other.spreadingFactor && networkId == other.networkId &&
               castMode == other.castMode && destinationId == other.destinationId &&
               multicastIds == other.multicastIds && localId == other.localId;
    }
    bool operator!=(const Profile &other) const { return !(*this == other); }
};

// A profile, or why there is none. Nothing partial: profile is empty whenever error is set.
struct ProfileResult
{
    std::optional<Profile> profile;
    QString key;        // where the fault is: a dotted key ("settings.channel") or a form caption
    text::Phrase error; // for people, naming the key and the reason; empty on success
    QByteArray content; // the file's bytes as read (load() only), for the record's SHA-256
    bool syntaxError = false; // the text is not JSON; error starts with "line:column: "

    bool ok() const { return profile.has_value(); }
};

// One fault of a profile: where, as the file names it, and why.
struct ProfileFault
{
    QString key;    // "settings.channel", "settings.multicastIds[2]", "settings.localId.step"
    text::Phrase reason; // "31 is out of range (1 to 30)"

    bool operator==(const ProfileFault &other) const
    {
        return key == other.key && reason == other.reason;
    }
};

// The profile that settings make, or every fault they hold, one per setting.
struct ProfileCheck
{
    std::optional<Profile> profile; // empty whenever faults is not
    QList<ProfileFault> faults;

    bool ok() const { return profile.has_value(); }
};

struct ProfileSaveResult
{
    bool saved = false;
    text::Phrase error; // names the file and the reason; empty when saved
    QByteArray content; // the bytes written
};

// Profile files: JSON with a format name and a version, keys in readable words, e.g.
//   {"format": "lora-config-profile", "version": 1, "name": "Site A",
//    "settings": {"transmissionMode": "RUDI", "channel": 5, "spreadingFactor": 9,
//                 "networkId": "0001", "castMode": "multicast", "destinationId": "0020",
//                 "multicastIds": ["0101"], "localId": {"rule": "counter", "start": "0A01",
//                 "step": 1}}}
// The local-ID rule is {"rule": "keep"}, {"rule": "fixed", "value": ID} or
// {"rule": "counter", "start": ID, "step": 1 to 255 (1 when left out), "end": ID (FFFF when
// left out; not below start)}: a hall or a station with a block of IDs of its own.
namespace profile {

inline const QString formatName = QStringLiteral("lora-config-profile");
inline constexpr int formatVersion = 1; // the newest version this tool reads and the one it writes

inline constexpr int channelMin = 1; // the unit has no channel 0
inline constexpr int channelMax = 30;
inline constexpr int spreadingFactorMin = 7;
inline constexpr int spreadingFactorMax = 12;
inline constexpr int maxMulticastIds = 10; // the form holds ten
inline constexpr int stepMin = 1;
inline constexpr int stepMax = 255;
// A profile is a page of text; anything larger is not one, and is not read into memory.
inline constexpr qint64 maxFileSize = 1024 * 1024;

// Reads a profile from its JSON text. The format name and the version are checked first, so
// that a file of a newer version is refused as such rather than for a key it adds. Refused:
// text that is not JSON ("3:17: missing comma"), a key given twice in one object, another
// format, an unknown version, a value of the wrong type or out of range, an ID that is not 1 to
// 4 hex digits, a repeated multicast ID, more than ten multicast IDs, and any key this version
// does not know (naming the nearest known one when there is one close by).
ProfileResult parse(const QByteArray &json);

// parse() on the file's content; content holds the bytes read, also when they are refused. A
// syntax error names the file ("site.json:3:17: missing comma"). Refused without reading: a
// path that is not a regular file (a device, a pipe, a folder), and a file over maxFileSize.
ProfileResult load(const QString &path);

// The settings object of a profile file checked by parse()'s rules, setting by setting: every
// faulty setting gives its fault, not only the first. name is the profile's name.
ProfileCheck checkSettings(const QString &name, const QJsonObject &settings);

// A profile value checked as if it were saved and loaded again: what load() would refuse.
QList<ProfileFault> check(const Profile &profile);

// What changes from one profile to the other, for people, in the order of the file:
// "Channel 5 → 7", "Local ID rule counter from 0A01 → fixed 0B00"; a setting left out
// reads "keep". Empty when they are equal.
QStringList differences(const Profile &before, const Profile &after);
// The same as phrases, to be shown in the technician's language.
QList<text::Phrase> differencePhrases(const Profile &before, const Profile &after);

// The local-ID rule for people: "keep", "fixed 0B00", "counter from 0A01" (", step 2").
QString ruleText(const LocalIdRule &rule);
text::Phrase rulePhrase(const LocalIdRule &rule);

// The profile as indented JSON of the current version; parse() gives the same profile back.
QByteArray toJson(const Profile &profile);

// Writes the whole file or nothing (QSaveFile).
ProfileSaveResult save(const Profile &profile, const QString &path);

// Lower-case hex SHA-256 of a file's content.
QString sha256Hex(const QByteArray &content);

// "Save the form as a profile": every setting of the form's mode is present (the RUDI-only
// ones only when mode is RUDI). Channel 0 becomes 1 and a blank cast mode unicast, as a write
// from the form sends them; blank multicast fields are skipped and IDs repeated by value kept
// once. The local ID rule is Fixed to the form's local ID, or Keep when keepLocalId is set.
// Refused, naming the form's caption: no mode chosen, an ID that is not 1 to 4 hex digits.
ProfileResult fromForm(commands::TxMode mode, const writeplan::SettingsForm &form, bool keepLocalId,
                       const QString &name = {});

// The settings' keys in the order of the file (and of the profile editor's rows): the setting
// table's order, with the local-ID rule last.
QStringList settingKeys();

// Texts for people and for the JSON file.
QString modeText(commands::TxMode mode);       // "RUDI", "Radio", "" for Unknown
QString castModeText(commands::CastMode mode); // "Unicast", "Multicast", "" for Blank

} // namespace profile
