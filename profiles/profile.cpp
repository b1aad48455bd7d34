/*
 * Reads, checks, writes and compares profiles kept as JSON. parse() runs the JSON parser, then
 * repeatedKey() on the raw bytes, then a Reader that walks the document and fills a Profile;
 * load() puts the reading of a file in front of it. toJson() goes the other way through
 * settingsObject(), and check() joins both directions by turning a Profile into JSON and reading
 * each setting back. Reading, writing and comparing all follow the rows of the settings table,
 * which name the key, the kind and, for numbers and IDs, the Profile member.
 */
#include "profiles/profile.h"

#include "platform/files.h"

#include "link/hexid.h"
#include "link/settingtable.h"
#include "write/comparison.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QVector>

#include <algorithm>
#include <cmath>

using namespace commands;

namespace profile {

namespace {

const QString keyFormat = QStringLiteral("format");
const QString keyVersion = QStringLiteral("version");
const QString keyName = QStringLiteral("name");
const QString keySettings = QStringLiteral("settings");
const QString keyLocalId = settingtable::entry(settingtable::Setting::LocalId).key;
const QString keyRule = QStringLiteral("rule");
const QString keyValue = QStringLiteral("value");
const QString keyStart = QStringLiteral("start");
const QString keyStep = QStringLiteral("step");
const QString keyEnd = QStringLiteral("end");

// The rule words must match exactly, letter case included; the mode and cast words are accepted in
// any case.
const QString ruleKeep = QStringLiteral("keep");
const QString ruleFixed = QStringLiteral("fixed");
const QString ruleCounter = QStringLiteral("counter");
const QString castUnicast = QStringLiteral("unicast");
const QString castMulticast = QStringLiteral("multicast");

text::Phrase notAnIdValue(const text::Phrase &value)
{
    return text::phrase("Profile", "%1 is not 1 to 4 hex digits").arg(value);
}

// shownKey names the key for people where it is a form's caption rather than the file's key.
ProfileResult refused(const QString &key, const text::Phrase &reason,
                      const text::Phrase &shownKey = {})
{
    // An empty key marks a fault of the file as a whole, and the reason then stands alone.
    // Otherwise the message reads "key: reason", and result.key keeps the given key even where
    // shownKey takes its place in the text.
    ProfileResult result;
    result.key = key;
    if (key.isEmpty())
        result.error = reason;
    else
        result.error = text::phrase("Profile", "%1: %2")
                           .arg(shownKey.isEmpty() ? text::Phrase::fact(key) : shownKey)
                           .arg(reason);
    return result;
}

// A value as it stands in the file, for messages.
text::Phrase shown(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return text::Phrase::fact(QLatin1Char('"') + value.toString() + QLatin1Char('"'));
    case QJsonValue::Double:
        // Seventeen significant digits are enough to tell any two doubles apart, so a value just
        // off a whole number does not show as whole in the message that refuses it; 12 still
        // prints as 12.
        return text::Phrase::fact(QString::number(value.toDouble(), 'g', 17));
    case QJsonValue::Bool:
        return text::Phrase::fact(value.toBool() ? QStringLiteral("true")
                                                 : QStringLiteral("false"));
    case QJsonValue::Null:
        return text::Phrase::fact(QStringLiteral("null"));
    case QJsonValue::Array:
        return text::phrase("Profile", "a list");
    case QJsonValue::Object:
        return text::phrase("Profile", "an object");
    // QJsonObject::value() gives Undefined for a key that is absent.
    case QJsonValue::Undefined:
        break;
    }
    return text::phrase("Profile", "nothing");
}

// Edits (insert, delete, replace) from one word to the other, ignoring case.
int editDistance(const QString &a, const QString &b)
{
    // One row of the Levenshtein table is enough: row[j] is the distance from the letters of a
    // used so far to the first j letters of b. Before any letter of a is used, that is j inserts.
    QVector<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's cell up and to the left, which the next write to row would
        // otherwise lose. From "chanel" to "channel" the last cell ends at 1, for the one inserted
        // n.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            const bool same = a.at(i - 1).toLower() == b.at(j - 1).toLower();
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A typo of a known key: at most two edits away, and fewer edits than the key has letters.
QString nearestKey(const QString &key, const QStringList &known)
{
    QString nearest;
    // Starting at 3 lets only distances of 0 to 2 through, and the strict comparison keeps the
    // earlier candidate on a tie.
    int best = 3;
    for (const QString &candidate : known) {
        const int distance = editDistance(key, candidate);
        // Without the length test a two-letter key would match any two-letter word, by replacing
        // both letters. Distance 0 does occur: "Channel" differs from "channel" in case only,
        // which is still an unknown key.
        if (distance < best && distance < key.size()) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

// Why a key is refused: it is unknown outright, or it belongs to another local-ID rule than the
// one chosen. Only the first case gets a spelling suggestion.
enum class Unknown { Key, KeepRule, FixedRule, CounterRule };

text::Phrase unknownWhy(Unknown why)
{
    switch (why) {
    case Unknown::Key:
        break;
    case Unknown::KeepRule:
        return text::phrase("Profile", "not used by rule keep");
    case Unknown::FixedRule:
        return text::phrase("Profile", "not used by rule fixed");
    case Unknown::CounterRule:
        return text::phrase("Profile", "not used by rule counter");
    }
    return text::phrase("Profile", "unknown key");
}

} // namespace

QStringList settingKeys()
{
    // The local-ID key goes last wherever its row stands in the table. Reader::settings() reads in
    // this order, so a bad value in another setting is reported ahead of a fault in the rule.
    QStringList keys;
    for (const settingtable::Entry &row : settingtable::all()) {
        if (row.kind != settingtable::Kind::LocalId)
            keys.append(row.key);
    }
    keys.append(keyLocalId);
    return keys;
}

namespace {

// Walks the document; the first fault found is kept and ends the walk.
class Reader
{
public:
    // Where the walk stopped, as a dotted path from the root, and why. Both mean something only
    // after a method has returned false.
    QString faultKey;
    text::Phrase faultReason;

    // Returns false so that a caller can record a fault and leave in one statement. A second call
    // would overwrite the first fault, so callers must return as soon as a step fails.
    bool fail(const QString &key, const text::Phrase &reason)
    {
        faultKey = key;
        faultReason = reason;
        return false;
    }

    static QString join(const QString &path, const QString &key)
    {
        // The root has an empty path, so its keys stand bare: "name" at the root,
        // "settings.channel" one level down.
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }

    bool onlyKnownKeys(const QJsonObject &object, const QString &path, const QStringList &known,
                       Unknown why = Unknown::Key)
    {
        // QJsonObject iterates in key order, so among several unknown keys the first by sorting is
        // reported, not the first in the file.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (known.contains(it.key()))
                continue;
            const QString nearest = why == Unknown::Key ? nearestKey(it.key(), known) : QString();
            return fail(
                join(path, it.key()),
                nearest.isEmpty()
                    ? unknownWhy(why)
                    : text::phrase("Profile", "unknown key; did you mean %1?").arg(nearest));
        }
        return true;
    }

    // The typed readers from here on share a contract: true with out filled, or false with a fault
    // recorded under key. After false, out may be half filled, as with a list that has a bad third
    // item, so the caller has to drop it.
    bool object(const QJsonValue &value, const QString &key, QJsonObject &out)
    {
        if (!value.isObject())
            return fail(key,
                        text::phrase("Profile", "must be an object, not %1").arg(shown(value)));
        out = value.toObject();
        return true;
    }

    bool text(const QJsonValue &value, const QString &key, QString &out)
    {
        if (!value.isString())
            return fail(key, text::phrase("Profile", "must be a text, not %1").arg(shown(value)));
        out = value.toString();
        return true;
    }

    // Both limits are inclusive. JSON has a single number type, so 3 and 3.0 both pass while 3.5
    // is refused.
    bool wholeNumber(const QJsonValue &value, const QString &key, int min, int max, int &out)
    {
        const double number = value.toDouble();
        if (!value.isDouble() || std::floor(number) != number)
            return fail(
                key, text::phrase("Profile", "must be a whole number, not %1").arg(shown(value)));
        // Tested on the double, before the cast: converting a double that does not fit an int is
        // undefined behaviour.
        if (number < min || number > max)
            return fail(key, text::phrase("Profile", "%1 is out of range (%2 to %3)")
                                 .arg(shown(value))
                                 .arg(min)
                                 .arg(max));
        out = int(number);
        return true;
    }

    bool id(const QJsonValue &value, const QString &key, QString &out)
    {
        QString typed;
        if (!text(value, key, typed))
            return false;
        const auto digits = hexid::normalized(typed);
        // The message quotes the value as the file has it, while out receives the normalized
        // digits.
        if (!digits)
            return fail(key, notAnIdValue(shown(value)));
        out = *digits;
        return true;
    }

    bool mode(const QJsonValue &value, const QString &key, TxMode &out)
    {
        QString word;
        if (!text(value, key, word))
            return false;
        // Compared with modeText(), the function settingsObject() writes with, so a word written
        // there is understood here.
        if (word.compare(modeText(TxMode::Rudi), Qt::CaseInsensitive) == 0)
            out = TxMode::Rudi;
        else if (word.compare(modeText(TxMode::Radio), Qt::CaseInsensitive) == 0)
            out = TxMode::Radio;
        else
            return fail(
                key, text::phrase("Profile", "%1 is not \"RUDI\" or \"Radio\"").arg(shown(value)));
        return true;
    }

    bool castMode(const QJsonValue &value, const QString &key, CastMode &out)
    {
        QString word;
        if (!text(value, key, word))
            return false;
        if (word.compare(castUnicast, Qt::CaseInsensitive) == 0)
            out = CastMode::Unicast;
        else if (word.compare(castMulticast, Qt::CaseInsensitive) == 0)
            out = CastMode::Multicast;
        else
            return fail(key, text::phrase("Profile", "%1 is not \"%2\" or \"%3\"")
                                 .arg(shown(value))
                                 .arg(castUnicast)
                                 .arg(castMulticast));
        return true;
    }

    // An empty list passes and is not the same as a missing key: it sets a list without IDs, where
    // a missing key leaves the setting alone.
    bool multicastIds(const QJsonValue &value, const QString &key, QStringList &out)
    {
        if (!value.isArray())
            return fail(key,
                        text::phrase("Profile", "must be a list of IDs, not %1").arg(shown(value)));
        const QJsonArray array = value.toArray();
        // Counted before the items are read, so repeats count too; fromForm() differs, as it drops
        // repeats first and counts afterwards.
        if (array.size() > maxMulticastIds)
            return fail(key, text::phrase("Profile", "%1 IDs, at most %2")
                                 .arg(array.size())
                                 .arg(maxMulticastIds));
        for (int i = 0; i < array.size(); ++i) {
            // Items are numbered from 0 in messages, so a fault in the second one is reported at
            // key[1].
            const QString itemKey = key + QStringLiteral("[%1]").arg(i);
            QString digits;
            if (!id(array.at(i), itemKey, digits))
                return false;
            // Whatever out already holds counts as a repeat, so it must come in empty; setting()
            // passes a list fresh from emplace().
            for (const QString &held : out) {
                if (hexid::same(held, digits))
                    return fail(
                        itemKey,
                        text::phrase("Profile", "%1 repeats %2").arg(shown(array.at(i))).arg(held));
            }
            out.append(digits);
        }
        return true;
    }

    bool localIdRule(const QJsonValue &value, const QString &key, LocalIdRule &out)
    {
        QJsonObject object;
        if (!this->object(value, key, object))
            return false;
        // Keys are checked twice. This pass allows the keys of every rule and offers a suggestion
        // for a typo; each branch below then narrows the set to its own, so a valid key under the
        // wrong rule gets a message of its own.
        if (!onlyKnownKeys(object, key, {keyRule, keyValue, keyStart, keyStep, keyEnd}))
            return false;
        // A missing rule key means keep, so an empty object is a valid rule, while one holding
        // only a start is refused as "not used by rule keep".
        QString rule = ruleKeep;
        if (object.contains(keyRule) && !text(object.value(keyRule), join(key, keyRule), rule))
            return false;
        if (rule == ruleKeep) {
            // Resets the whole rule, so no value, step or end stays behind from what out held
            // before.
            out = {};
            return onlyKnownKeys(object, key, {keyRule}, Unknown::KeepRule);
        }
        if (rule == ruleFixed) {
            if (!onlyKnownKeys(object, key, {keyRule, keyValue}, Unknown::FixedRule))
                return false;
            if (!object.contains(keyValue))
                return fail(join(key, keyValue), text::phrase("Profile", "missing for rule fixed"));
            out.kind = LocalIdRule::Kind::Fixed;
            out.step = 1;
            return id(object.value(keyValue), join(key, keyValue), out.value);
        }
        if (rule == ruleCounter) {
            if (!onlyKnownKeys(object, key, {keyRule, keyStart, keyStep, keyEnd},
                               Unknown::CounterRule))
                return false;
            if (!object.contains(keyStart))
                return fail(join(key, keyStart),
                            text::phrase("Profile", "missing for rule counter"));
            out.kind = LocalIdRule::Kind::Counter;
            // The step is optional and stays 1 unless the file gives one between stepMin and
            // stepMax.
            out.step = 1;
            if (!id(object.value(keyStart), join(key, keyStart), out.value))
                return false;
            if (object.contains(keyStep) &&
                !wholeNumber(object.value(keyStep), join(key, keyStep), stepMin, stepMax, out.step))
                return false;
            // An empty end stands for a counter without an end of its own; settingsObject() leaves
            // the key out in that case.
            out.end.clear();
            if (!object.contains(keyEnd))
                return true;
            if (!id(object.value(keyEnd), join(key, keyEnd), out.end))
                return false;
            // Compared as numbers. With start 0010, an end of 000F is refused and an end of 0010
            // passes.
            if (hexid::value(out.end) < hexid::value(out.value))
                return fail(join(key, keyEnd), text::phrase("Profile", "%1 is below the start %2")
                                                   .arg(out.end)
                                                   .arg(out.value));
            return true;
        }
        return fail(join(key, keyRule), text::phrase("Profile", "\"%1\" is not %2, %3 or %4")
                                            .arg(rule)
                                            .arg(ruleKeep)
                                            .arg(ruleFixed)
                                            .arg(ruleCounter));
    }

    static QStringList settingKeys() { return profile::settingKeys(); }

    // One setting of the settings object into its place in out.
    bool setting(const QString &key, const QJsonValue &value, const QString &path, Profile &out)
    {
        const QString at = join(path, key);
        const settingtable::Entry *row = settingtable::byKey(key);
        // A key without a row goes through onlyKnownKeys() as a one-key object, just for the fault
        // and the spelling suggestion it records. settings() has ruled such keys out beforehand,
        // but checkSettings() comes here directly.
        if (!row)
            return onlyKnownKeys(QJsonObject{{key, value}}, path, settingKeys());
        // emplace() sets the optional before its value has been read. After a fault the setting
        // therefore looks present though nothing valid was read into it, and the profile must not
        // be used.
        switch (row->kind) {
        case settingtable::Kind::Mode:
            return mode(value, at, out.mode.emplace());
        case settingtable::Kind::Number:
            return wholeNumber(value, at, row->min, row->max, (out.*row->profileNumber).emplace());
        case settingtable::Kind::Id:
            return id(value, at, (out.*row->profileId).emplace());
        case settingtable::Kind::CastMode:
            return castMode(value, at, out.castMode.emplace());
        case settingtable::Kind::IdList:
            return multicastIds(value, at, out.multicastIds.emplace());
        case settingtable::Kind::LocalId:
            return localIdRule(value, at, out.localId);
        }
        return false;
    }

    bool settings(const QJsonObject &object, const QString &path, Profile &out)
    {
        // All keys are checked before any value is read, so a misspelt key is reported ahead of a
        // bad value.
        if (!onlyKnownKeys(object, path, settingKeys()))
            return false;
        // Each present key fills its setting; an absent one leaves it empty (keep).
        for (const QString &key : settingKeys()) {
            // A key that holds null counts as present, reaches the type check and is refused
            // there. Only leaving the key out means keep.
            if (object.contains(key) && !setting(key, object.value(key), path, out))
                return false;
        }
        return true;
    }

    // The format name and the version come first: a newer file may carry keys we do not know.
    bool document(const QJsonObject &root, Profile &out)
    {
        QString format;
        if (!root.contains(keyFormat))
            return fail(keyFormat,
                        text::phrase("Profile", "missing; this is not a %1 file").arg(formatName));
        if (!text(root.value(keyFormat), keyFormat, format))
            return false;
        if (format != formatName)
            return fail(
                keyFormat,
                text::phrase("Profile", "\"%1\" is not \"%2\"").arg(format).arg(formatName));
        if (!root.contains(keyVersion))
            return fail(keyVersion, text::phrase("Profile", "missing"));
        const QJsonValue versionValue = root.value(keyVersion);
        const double version = versionValue.toDouble();
        // The version stays a double through all the checks, so even 1e300, a whole number far
        // beyond int, gets an ordinary refusal as too new.
        if (!versionValue.isDouble() || std::floor(version) != version)
            return fail(
                keyVersion,
                text::phrase("Profile", "must be a whole number, not %1").arg(shown(versionValue)));
        if (version > formatVersion)
            return fail(keyVersion,
                        text::phrase("Profile", "%1 is newer than this tool knows (%2); open "
                                                "the file with a newer version of the tool")
                            .arg(shown(versionValue))
                            .arg(formatVersion));
        // Catches 0 and negative numbers; together with the test above, only 1 to formatVersion
        // gets through.
        if (version < 1)
            return fail(keyVersion, text::phrase("Profile", "%1 is not a known version (1 to %2)")
                                        .arg(shown(versionValue))
                                        .arg(formatVersion));
        if (!onlyKnownKeys(root, {}, {keyFormat, keyVersion, keyName, keySettings}))
            return false;
        // The name may be missing and then stays as it was in out. The settings object is
        // required, though it may be empty, which leaves each setting at keep.
        if (root.contains(keyName) && !text(root.value(keyName), keyName, out.name))
            return false;
        if (!root.contains(keySettings))
            return fail(keySettings, text::phrase("Profile", "missing"));
        QJsonObject settingsObject;
        return object(root.value(keySettings), keySettings, settingsObject) &&
               settings(settingsObject, keySettings, out);
    }
};

// A syntax error in words a person can act on.
text::Phrase syntaxReason(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return text::phrase("Profile", "missing comma, or } to close the object");
    case QJsonParseError::MissingNameSeparator:
        return text::phrase("Profile", "missing colon after the key");
    case QJsonParseError::UnterminatedArray:
        return text::phrase("Profile", "missing comma, or ] to close the list");
    case QJsonParseError::MissingValueSeparator:
        return text::phrase("Profile", "missing comma");
    case QJsonParseError::IllegalValue:
        return text::phrase("Profile", "not a value (a text needs double quotes)");
    case QJsonParseError::TerminationByNumber:
        return text::phrase("Profile", "the file ends inside a number");
    case QJsonParseError::IllegalNumber:
        return text::phrase("Profile", "not a number");
    case QJsonParseError::IllegalEscapeSequence:
        return text::phrase("Profile", "unknown escape after a backslash");
    case QJsonParseError::IllegalUTF8String:
        return text::phrase("Profile", "not UTF-8 text");
    case QJsonParseError::UnterminatedString:
        return text::phrase("Profile", "missing \" to close a text");
    case QJsonParseError::MissingObject:
        return text::phrase("Profile", "missing key after a comma");
    case QJsonParseError::DeepNesting:
        return text::phrase("Profile", "nested too deeply");
    case QJsonParseError::DocumentTooLarge:
        return text::phrase("Profile", "too large");
    case QJsonParseError::GarbageAtEnd:
        return text::phrase("Profile", "more text after the profile's closing }");
    case QJsonParseError::NoError:
        break;
    }
    return text::phrase("Profile", "not JSON");
}

// Line and column, from 1, of the character before a byte offset into UTF-8 text: the parser's
// offset is just past the character it stumbled on. The column counts characters, not bytes.
std::pair<int, int> lineAndColumn(const QByteArray &text, int offset)
{
    offset = std::clamp(offset - 1, 0, int(text.size()));
    const QByteArray before = text.left(offset);
    // On the first line lastIndexOf() returns -1, which the + 1 turns into 0, the start of the
    // text.
    const int lineStart = before.lastIndexOf('\n') + 1;
    return {int(before.count('\n')) + 1, QString::fromUtf8(before.mid(lineStart)).size() + 1};
}

// QJsonDocument keeps one of two equal keys without a word; a profile holding both is
// ambiguous. A scan of text already known to be JSON: strings, nesting and key positions.
std::optional<ProfileFault> repeatedKey(const QByteArray &json)
{
    // One open object or list around the scan position. Each level has its own table of keys, so
    // the same key in two sibling objects is no repeat.
    struct Level
    {
        bool object = false;
        QString path;
        QHash<QString, int> lines; // key -> line it was first given on
        QString lastKey;
        int index = 0;
        // Tells a key from a text value: set by the opening brace and by each comma of the object,
        // cleared once the key has been read.
        bool expectKey = false;
    };
    QList<Level> levels;
    int line = 1;
    // The path of the object or list about to open, built from the innermost open level. In {"a":
    // [{}, {"b": 1}]} the comma moves the list's index to 1, so the second object is a[1] and its
    // key is reported as a[1].b.
    const auto childPath = [&]() -> QString {
        if (levels.isEmpty())
            return {};
        const Level &parent = levels.last();
        if (!parent.object)
            return parent.path + QStringLiteral("[%1]").arg(parent.index);
        return parent.path.isEmpty() ? parent.lastKey
                                     : parent.path + QLatin1Char('.') + parent.lastKey;
    };
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            Level level;
            level.object = c == '{';
            // childPath() takes the last level as the parent, so it has to run before the new
            // level is appended.
            level.path = childPath();
            level.expectKey = level.object;
            levels.append(level);
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == ',' && !levels.isEmpty()) {
            // In an object the comma announces the next key; in a list it moves on to the next
            // item.
            Level &level = levels.last();
            if (level.object)
                level.expectKey = true;
            else
                ++level.index;
        } else if (c == '"') {
            // Runs to the closing quote, so that brackets and commas inside a text are not taken
            // for structure. A backslash skips the byte after it, so an escaped quote does not end
            // the text. i is left on the closing quote, and the outer loop steps past it.
            const int start = i + 1;
            for (++i; i < json.size() && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\')
                    ++i;
            }
            // A text that is a value or a list item is skipped.
            if (levels.isEmpty() || !levels.last().object || !levels.last().expectKey)
                continue;
            Level &level = levels.last();
            level.expectKey = false;
            const QByteArray raw = json.mid(start, i - start);
            // Escapes decoded as the parser does, so "\u0063hannel" is channel.
            const QString key =
                raw.contains('\\')
                    ? QJsonDocument::fromJson("[\"" + raw + "\"]").array().at(0).toString()
                    : QString::fromUtf8(raw);
            level.lastKey = key;
            const QString at = level.path.isEmpty() ? key : level.path + QLatin1Char('.') + key;
            // Compared after escapes are decoded and with letter case, as QJsonObject compares its
            // keys. The first line stays in the table and the current one completes the message.
            if (level.lines.contains(key))
                return ProfileFault{at, text::phrase("Profile", "given twice, on line %1 and line "
                                                                "%2; a profile holds each key once")
                                            .arg(level.lines.value(key))
                                            .arg(line)};
            level.lines.insert(key, line);
        }
    }
    return std::nullopt;
}

QJsonObject settingsObject(const Profile &profile)
{
    // The counterpart of Reader::settings(): a setting without a value gets no key, which reads
    // back as keep. The local-ID rule is written in each case, keep included.
    QJsonObject settings;
    for (const settingtable::Entry &row : settingtable::all()) {
        switch (row.kind) {
        case settingtable::Kind::Mode:
            if (profile.mode)
                settings.insert(row.key, modeText(*profile.mode));
            break;
        case settingtable::Kind::Number:
            // The condition tests whether the optional is set, not the number in it, so a stored 0
            // is written too.
            if (const auto &value = profile.*row.profileNumber)
                settings.insert(row.key, *value);
            break;
        case settingtable::Kind::Id:
            if (const auto &value = profile.*row.profileId)
                settings.insert(row.key, *value);
            break;
        case settingtable::Kind::CastMode:
            // Uses the words that Reader::castMode() compares with. castModeText() takes its text
            // from elsewhere and serves the list of differences.
            if (profile.castMode)
                settings.insert(row.key, *profile.castMode == CastMode::Multicast ? castMulticast
                                                                                  : castUnicast);
            break;
        case settingtable::Kind::IdList:
            // An empty list is written as [], so that it reads back as a list without IDs and does
            // not turn into keep.
            if (profile.multicastIds)
                settings.insert(row.key, QJsonArray::fromStringList(*profile.multicastIds));
            break;
        case settingtable::Kind::LocalId:
            break;
        }
    }
    // Each kind writes only the keys that Reader::localIdRule() allows for it; a step next to a
    // fixed value, for example, would make the file unreadable.
    QJsonObject rule;
    switch (profile.localId.kind) {
    case LocalIdRule::Kind::Keep:
        rule.insert(keyRule, ruleKeep);
        break;
    case LocalIdRule::Kind::Fixed:
        rule.insert(keyRule, ruleFixed);
        rule.insert(keyValue, profile.localId.value);
        break;
    case LocalIdRule::Kind::Counter:
        rule.insert(keyRule, ruleCounter);
        rule.insert(keyStart, profile.localId.value);
        rule.insert(keyStep, profile.localId.step);
        if (!profile.localId.end.isEmpty())
            rule.insert(keyEnd, profile.localId.end);
        break;
    }
    settings.insert(keyLocalId, rule);
    return settings;
}

} // namespace

QString modeText(TxMode mode)
{
    return modeName(mode);
}

QString castModeText(CastMode mode)
{
    return castModeName(mode);
}

ProfileResult parse(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Only a syntax error has a line and column. The syntaxError flag tells load() to put the file
    // name in front, giving "name:line:column: reason".
    if (parseError.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(json, parseError.offset);
        ProfileResult result = refused({}, text::phrase("Profile", "%1:%2: %3")
                                               .arg(line)
                                               .arg(column)
                                               .arg(syntaxReason(parseError.error)));
        result.syntaxError = true;
        return result;
    }
    if (!document.isObject())
        return refused({}, text::phrase("Profile", "not a profile: the file holds no JSON object"));
    // Has to come before the Reader, which sees only the one value that the parser kept and would
    // accept it.
    if (const auto repeated = repeatedKey(json))
        return refused(repeated->key, repeated->reason);
    Reader reader;
    // Filled step by step and copied into the result only after the whole walk has passed, so a
    // refused file yields no partly read profile.
    Profile read;
    if (!reader.document(document.object(), read))
        return refused(reader.faultKey, reader.faultReason);
    ProfileResult result;
    result.profile = read;
    return result;
}

ProfileResult load(const QString &path)
{
    const auto cannot = [&](const text::Phrase &why) {
        return refused(
            {}, text::phrase("Profile", "Cannot open the profile %1: %2").arg(path).arg(why));
    };
    const text::Phrase notRegular =
        text::phrase("Profile", "it is not a regular file (a device, a pipe or a folder)");
    // Shifting right by 20 bits turns bytes into whole MiB: 1048576 becomes 1.
    const text::Phrase tooLarge =
        text::phrase("Profile", "it is larger than a profile can be (%1 MiB)")
            .arg(qint64(maxFileSize >> 20));
    QFile file;
    // A pipe with no writer, or a device name (COM3, NUL), is refused on what was opened,
    // unread and without waiting.
    const files::Opened opened = files::openRegular(path, maxFileSize, file);
    if (opened.fault == files::OpenFault::NotRegular)
        return cannot(notRegular);
    if (opened.fault == files::OpenFault::TooLarge)
        return cannot(tooLarge);
    if (opened.fault != files::OpenFault::None)
        return cannot(text::Phrase::fact(opened.error));
    // The size may have grown since it was looked at.
    const QByteArray content = file.read(maxFileSize + 1);
    // One byte more than allowed was asked for, so a file over the limit shows up here instead of
    // being cut off and parsed as if complete.
    if (content.size() > maxFileSize)
        return cannot(tooLarge);
    ProfileResult result = parse(content);
    if (result.syntaxError)
        result.error =
            text::phrase("Profile", "%1:%2").arg(QFileInfo(path).fileName()).arg(result.error);
    // The bytes are returned even when parse() refused them; the failures above return before
    // there is any content.
    result.content = content;
    return result;
}

QByteArray toJson(const Profile &profile)
{
    const QJsonObject settings = settingsObject(profile);
    // QJsonObject keeps its keys sorted, so the order of the inserts does not show in the file,
    // and equal profiles give equal bytes.
    QJsonObject root;
    root.insert(keyFormat, formatName);
    root.insert(keyVersion, formatVersion);
    root.insert(keyName, profile.name);
    root.insert(keySettings, settings);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ProfileSaveResult save(const Profile &profile, const QString &path)
{
    ProfileSaveResult result;
    result.content = toJson(profile);
    // QSaveFile writes to a temporary file and puts it in place of the target in commit(). If
    // opening, writing or committing fails, the earlier file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(result.content) != result.content.size() ||
        !file.commit()) {
        // result.content is filled on failure too, so saved is what tells whether those bytes
        // reached the file.
        result.error = text::phrase("Profile", "Cannot save the profile to %1: %2")
                           .arg(path)
                           .arg(file.errorString());
        return result;
    }
    result.saved = true;
    return result;
}

QString sha256Hex(const QByteArray &content)
{
    // Gives 64 lower-case hex digits. The hash covers the bytes and not the settings, so a file
    // with other spacing has another hash even when it reads as the same profile.
    return QString::fromLatin1(
        QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

// Gathers faults where parse() stops at the first: each setting gets a fresh Reader, so one bad
// value does not hide the next. The profile is handed out only when no fault was found, since made
// may hold half-read settings otherwise.
ProfileCheck checkSettings(const QString &name, const QJsonObject &settings)
{
    ProfileCheck checked;
    Profile made;
    made.name = name;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        Reader reader;
        if (reader.setting(it.key(), it.value(), keySettings, made))
            continue;
        checked.faults.append({reader.faultKey, reader.faultReason});
        // The rule's walk ends at a bad start; its step is a field of its own.
        const QString localIdPath = Reader::join(keySettings, keyLocalId);
        // toObject() gives an empty object for any other kind of value, so a setting that is no
        // rule simply has no step to look at.
        const QJsonObject rule = it.value().toObject();
        int step = 1;
        Reader stepReader;
        // Needed only after a bad start: with a good one, localIdRule() has gone on to check the
        // step itself. A rule with both wrong thus yields two faults.
        if (reader.faultKey == Reader::join(localIdPath, keyStart) && rule.contains(keyStep) &&
            !stepReader.wholeNumber(rule.value(keyStep), Reader::join(localIdPath, keyStep),
                                    stepMin, stepMax, step))
            checked.faults.append({stepReader.faultKey, stepReader.faultReason});
    }
    if (checked.faults.isEmpty())
        checked.profile = made;
    return checked;
}

QList<ProfileFault> check(const Profile &profile)
{
    // Takes the profile through its JSON form and back, so a profile built in memory is held to
    // the same ranges and rules as one read from a file. The name is passed along but not checked.
    return checkSettings(profile.name, settingsObject(profile)).faults;
}

text::Phrase rulePhrase(const LocalIdRule &rule)
{
    switch (rule.kind) {
    case LocalIdRule::Kind::Keep:
        return text::phrase("Comparison", "keep");
    case LocalIdRule::Kind::Fixed:
        return text::phrase("Profile", "fixed %1").arg(rule.value);
    case LocalIdRule::Kind::Counter:
        // A step of 1 and a missing end are left unsaid: start 0010 alone gives "counter from
        // 0010", and with end 00FF and step 2 it gives "counter from 0010 to 00FF, step 2".
        if (rule.end.isEmpty() && rule.step == 1)
            return text::phrase("Profile", "counter from %1").arg(rule.value);
        if (rule.step == 1)
            return text::phrase("Profile", "counter from %1 to %2").arg(rule.value).arg(rule.end);
        if (rule.end.isEmpty())
            return text::phrase("Profile", "counter from %1, step %2")
                .arg(rule.value)
                .arg(rule.step);
        return text::phrase("Profile", "counter from %1 to %2, step %3")
            .arg(rule.value)
            .arg(rule.end)
            .arg(rule.step);
    }
    return {};
}

QString ruleText(const LocalIdRule &rule)
{
    return rulePhrase(rule).english();
}

QList<text::Phrase> differencePhrases(const Profile &before, const Profile &after)
{
    QList<text::Phrase> changes;
    // Compares what would be shown and not the values behind it, so two values that read the same
    // give no line.
    const auto change = [&](const text::Phrase &what, const text::Phrase &from,
                            const text::Phrase &to) {
        if (from != to)
            changes << text::phrase("Verification", "%1 %2 → %3").arg(what).arg(from).arg(to);
    };
    // An empty optional is shown as "keep", so setting a value for the first time reads as a
    // change from keep to that value.
    const auto text = [](const auto &value, auto &&shown) -> text::Phrase {
        return value ? text::Phrase::fact(shown(*value)) : text::phrase("Comparison", "keep");
    };
    const auto same = [](const QString &id) { return id; };
    const auto number = [](int value) { return QString::number(value); };
    const auto list = [](const QStringList &ids) { return ids.join(QLatin1Char(' ')); };
    // Keeps three states apart: no list is "keep", an empty list is "none", and anything else is
    // the IDs with spaces between.
    const auto idList = [&](const std::optional<QStringList> &ids) {
        if (ids && ids->isEmpty())
            return text::phrase("Profile", "none");
        return text(ids, list);
    };
    if (before.name != after.name)
        changes << text::phrase("Profile", "Name \"%1\" → \"%2\"").arg(before.name).arg(after.name);
    // The list is a set: another order is no change.
    const auto sorted = [](std::optional<QStringList> ids) {
        // The list came in by value, so sorting it leaves the profile's own order alone.
        if (ids)
            ids->sort();
        return ids;
    };
    for (const QString &key : profile::settingKeys()) {
        // Dereferenced without a test: the keys come from the table itself, so each is expected to
        // have its row.
        const settingtable::Entry &row = *settingtable::byKey(key);
        const text::Phrase what = row.captionPhrase();
        switch (row.kind) {
        case settingtable::Kind::Mode:
            change(what, text(before.mode, modeText), text(after.mode, modeText));
            break;
        case settingtable::Kind::Number:
            change(what, text(before.*row.profileNumber, number),
                   text(after.*row.profileNumber, number));
            break;
        case settingtable::Kind::Id:
            change(what, text(before.*row.profileId, same), text(after.*row.profileId, same));
            break;
        case settingtable::Kind::CastMode:
            change(what, text(before.castMode, castModeText), text(after.castMode, castModeText));
            break;
        case settingtable::Kind::IdList:
            // Sorted copies are compared, but the line shows the lists as they stand: 0001 0002
            // against 0002 0001 gives nothing, and a real change keeps each profile's order.
            if (sorted(before.multicastIds) != sorted(after.multicastIds))
                changes << text::phrase("Verification", "%1 %2 → %3")
                               .arg(what)
                               .arg(idList(before.multicastIds))
                               .arg(idList(after.multicastIds));
            break;
        case settingtable::Kind::LocalId:
            break;
        }
    }
    // The rule is compared through its phrase, so a change of kind, value or end shows, as does a
    // counter's step.
    change(text::phrase("Profile", "Local ID rule"), rulePhrase(before.localId),
           rulePhrase(after.localId));
    return changes;
}

QStringList differences(const Profile &before, const Profile &after)
{
    QStringList changes;
    for (const text::Phrase &change : differencePhrases(before, after))
        changes << change.english();
    return changes;
}

static text::Phrase caption(settingtable::Setting setting)
{
    return settingtable::entry(setting).captionPhrase();
}

// Builds a profile from what was typed, stopping at the first field that cannot be used. Outside
// RUDI mode only the mode, channel, spreading factor and network ID are filled; the RUDI settings
// stay empty, which means keep.
ProfileResult fromForm(TxMode mode, const writeplan::SettingsForm &form, bool keepLocalId,
                       const QString &name)
{
    if (mode == TxMode::Unknown)
        return refused(caption(settingtable::Setting::Mode).english(),
                       text::phrase("Profile", "choose RUDI or Radio"),
                       caption(settingtable::Setting::Mode));
    // Works the other way round from the Reader's methods: nothing means success with out set, and
    // a value is the refusal to pass on. The caption serves both as the result's key, in English,
    // and as the name shown to people.
    const auto formId = [](const text::Phrase &caption, const QString &typed,
                           std::optional<QString> &out) -> std::optional<ProfileResult> {
        out = hexid::normalized(typed);
        if (!out)
            return refused(
                caption.english(),
                notAnIdValue(text::Phrase::fact(QLatin1Char('"') + typed + QLatin1Char('"'))),
                caption);
        return std::nullopt;
    };

    Profile made;
    made.name = name;
    made.mode = mode;
    made.channel = writeplan::channelToSend(form.channel);
    made.spreadingFactor = form.spreadingFactor;
    if (auto refusal =
            formId(caption(settingtable::Setting::NetworkId), form.networkId, made.networkId))
        return *refusal;
    if (mode == TxMode::Rudi) {
        // When the local ID is to be kept, made.localId stays at its default, the same state that
        // Reader::localIdRule() sets for keep.
        if (!keepLocalId) {
            std::optional<QString> local;
            if (auto refusal = formId(caption(settingtable::Setting::LocalId), form.localId, local))
                return *refusal;
            made.localId = {LocalIdRule::Kind::Fixed, *local, 1};
        }
        if (auto refusal = formId(caption(settingtable::Setting::DestinationId), form.destinationId,
                                  made.destinationId))
            return *refusal;
        // Anything other than Multicast becomes Unicast, since the file has a word for these two
        // only.
        made.castMode =
            form.castMode == CastMode::Multicast ? CastMode::Multicast : CastMode::Unicast;
        QStringList ids;
        for (int i = 0; i < form.multicastFields.size(); ++i) {
            const QString &field = form.multicastFields.at(i);
            // Blank fields are skipped but still counted: with the first field empty, a bad entry
            // in the second is reported as ID 2.
            if (field.trimmed().isEmpty())
                continue;
            std::optional<QString> digits;
            if (auto refusal =
                    formId(text::phrase("Setting", "Multicast Destination ID %1").arg(i + 1), field,
                           digits))
                return *refusal;
            // A repeat is dropped in silence, where Reader::multicastIds() refuses it. This has to
            // happen before the count below, so that repeats do not use up the limit.
            const bool repeated = std::any_of(ids.cbegin(), ids.cend(), [&](const QString &id) {
                return hexid::same(id, *digits);
            });
            if (!repeated)
                ids.append(*digits);
        }
        if (ids.size() > maxMulticastIds)
            return refused(
                caption(settingtable::Setting::MulticastIds).english(),
                text::phrase("Profile", "%1 IDs, at most %2").arg(ids.size()).arg(maxMulticastIds),
                caption(settingtable::Setting::MulticastIds));
        // Set even when no field was filled in: the form then says that there are no IDs, which is
        // not the same as keep.
        made.multicastIds = ids;
    }
    ProfileResult result;
    result.profile = made;
    return result;
}

} // namespace profile
