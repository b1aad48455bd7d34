/*
 * Turns profile JSON into a Profile and back, and builds a Profile from the values of a form.
 * parse lets a Reader walk the document from the root down; the first fault ends the walk and
 * comes back as a key path with a reason. A setting missing from the file stays an empty optional,
 * and toJson leaves it out again, so "not set" survives a round trip. load and save also hand back
 * the file's bytes, which sha256Hex can hash.
 */
#include "commission/profile.h"

#include "link/hexid.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

using namespace commands;

namespace profile {

namespace {

const QString keyFormat = QStringLiteral("format");
const QString keyVersion = QStringLiteral("version");
const QString keyName = QStringLiteral("name");
const QString keySettings = QStringLiteral("settings");
const QString keyMode = QStringLiteral("transmissionMode");
const QString keyChannel = QStringLiteral("channel");
const QString keySf = QStringLiteral("spreadingFactor");
const QString keyNetworkId = QStringLiteral("networkId");
const QString keyCastMode = QStringLiteral("castMode");
const QString keyDestinationId = QStringLiteral("destinationId");
const QString keyMulticastIds = QStringLiteral("multicastIds");
const QString keyLocalId = QStringLiteral("localId");
const QString keyRule = QStringLiteral("rule");
const QString keyValue = QStringLiteral("value");
const QString keyStart = QStringLiteral("start");
const QString keyStep = QStringLiteral("step");

const QString ruleKeep = QStringLiteral("keep");
const QString ruleFixed = QStringLiteral("fixed");
const QString ruleCounter = QStringLiteral("counter");
const QString castUnicast = QStringLiteral("unicast");
const QString castMulticast = QStringLiteral("multicast");

// Filled with text that already carries its quotes, as in "12G4" is not 1 to 4 hex digits.
const QString notAnId = QStringLiteral("%1 is not 1 to 4 hex digits");

ProfileResult refused(const QString &key, const QString &reason)
{
    ProfileResult result;
    result.key = key;
    // With a key the message reads like "version: missing"; faults of the file as a whole have no
    // key and give the bare reason. The profile in the result is left unset.
    result.error = key.isEmpty() ? reason : key + QStringLiteral(": ") + reason;
    return result;
}

// A value as it stands in the file, for messages.
QString shown(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QJsonValue::Double:
        // 17 significant digits keep any two doubles apart, so a refused 7.0000000001 is not shown
        // as a plain 7. The price is that 0.1 appears as 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

// Walks the document; the first fault found is kept and ends the walk.
class Reader
{
public:
    QString faultKey;
    QString faultReason;

    // The false lets a check end with "return fail(...)". A second call would overwrite the first
    // fault, so a caller that gets false must return at once.
    bool fail(const QString &key, const QString &reason)
    {
        faultKey = key;
        faultReason = reason;
        return false;
    }

    // Builds the path shown to the user: "settings" and "channel" give "settings.channel", while
    // keys at the root, whose path is empty, stand alone.
    static QString join(const QString &path, const QString &key)
    {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }

    bool onlyKnownKeys(const QJsonObject &object, const QString &path, const QStringList &known,
                       const QString &why = QStringLiteral("unknown key"))
    {
        // QJsonObject keeps its keys sorted, so of several unknown keys the first in that order is
        // reported, not the first in the file.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key()))
                return fail(join(path, it.key()), why);
        }
        return true;
    }

    bool object(const QJsonValue &value, const QString &key, QJsonObject &out)
    {
        if (!value.isObject())
            return fail(key, QStringLiteral("must be an object, not %1").arg(shown(value)));
        out = value.toObject();
        return true;
    }

    bool text(const QJsonValue &value, const QString &key, QString &out)
    {
        if (!value.isString())
            return fail(key, QStringLiteral("must be a text, not %1").arg(shown(value)));
        out = value.toString();
        return true;
    }

    bool wholeNumber(const QJsonValue &value, const QString &key, int min, int max, int &out)
    {
        const double number = value.toDouble();
        if (!value.isDouble() || std::floor(number) != number)
            return fail(key, QStringLiteral("must be a whole number, not %1").arg(shown(value)));
        // The range is tested on the double: a number such as 1e12 does not fit an int and must be
        // refused before the conversion below.
        if (number < min || number > max)
            return fail(key, QStringLiteral("%1 is out of range (%2 to %3)")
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
        if (!digits)
            return fail(key, notAnId.arg(shown(value)));
        // Holds the normalized form, not the text as typed, so later code need not deal with
        // spellings. On a refusal out is left untouched.
        out = *digits;
        return true;
    }

    bool mode(const QJsonValue &value, const QString &key, TxMode &out)
    {
        QString word;
        if (!text(value, key, word))
            return false;
        // Letter case does not matter here, so "rudi" is accepted. The names come from modeText,
        // which toJson also writes; a mode renamed there changes what is read and written
        // together, but not the wording of the refusal below.
        if (word.compare(modeText(TxMode::Rudi), Qt::CaseInsensitive) == 0)
            out = TxMode::Rudi;
        else if (word.compare(modeText(TxMode::Radio), Qt::CaseInsensitive) == 0)
            out = TxMode::Radio;
        else
            return fail(key, QStringLiteral("%1 is not \"RUDI\" or \"Radio\"").arg(shown(value)));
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
            return fail(key, QStringLiteral("%1 is not \"%2\" or \"%3\"")
                                 .arg(shown(value), castUnicast, castMulticast));
        return true;
    }

    bool multicastIds(const QJsonValue &value, const QString &key, QStringList &out)
    {
        if (!value.isArray())
            return fail(key, QStringLiteral("must be a list of IDs, not %1").arg(shown(value)));
        const QJsonArray array = value.toArray();
        // Counts the list as written. Unlike fromForm, which drops repeated IDs first, a file with
        // a repeat is refused further down.
        if (array.size() > maxMulticastIds)
            return fail(
                key, QStringLiteral("%1 IDs, at most %2").arg(array.size()).arg(maxMulticastIds));
        for (int i = 0; i < array.size(); ++i) {
            // Counts from 0 as JSON paths do: a fault in the third ID is reported at
            // settings.multicastIds[2].
            const QString itemKey = key + QStringLiteral("[%1]").arg(i);
            QString digits;
            if (!id(array.at(i), itemKey, digits))
                return false;
            // Looks only at the IDs already accepted, so the later one of a pair is named as the
            // repeat. This needs out to be empty on entry, which the caller's emplace() ensures.
            for (const QString &held : out) {
                if (hexid::same(held, digits))
                    return fail(itemKey,
                                QStringLiteral("%1 repeats %2").arg(shown(array.at(i)), held));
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
        // Tested against the keys of all rules first, so a misspelt key is called unknown, while a
        // key that belongs to another rule gets the clearer "not used by rule ..." below.
        if (!onlyKnownKeys(object, key, {keyRule, keyValue, keyStart, keyStep}))
            return false;
        // A missing rule counts as keep. So an empty object is valid, but one holding just a
        // "value" is refused as not used by rule keep.
        QString rule = ruleKeep;
        if (object.contains(keyRule) && !text(object.value(keyRule), join(key, keyRule), rule))
            return false;
        if (rule == ruleKeep) {
            out = {};
            return onlyKnownKeys(object, key, {keyRule}, QStringLiteral("not used by rule keep"));
        }
        // The rule words are compared exactly, unlike the modes: "Fixed" matches no rule and ends
        // in the refusal at the bottom.
        if (rule == ruleFixed) {
            if (!onlyKnownKeys(object, key, {keyRule, keyValue},
                               QStringLiteral("not used by rule fixed")))
                return false;
            if (!object.contains(keyValue))
                return fail(join(key, keyValue), QStringLiteral("missing for rule fixed"));
            out.kind = LocalIdRule::Kind::Fixed;
            out.step = 1;
            return id(object.value(keyValue), join(key, keyValue), out.value);
        }
        if (rule == ruleCounter) {
            if (!onlyKnownKeys(object, key, {keyRule, keyStart, keyStep},
                               QStringLiteral("not used by rule counter")))
                return false;
            if (!object.contains(keyStart))
                return fail(join(key, keyStart), QStringLiteral("missing for rule counter"));
            out.kind = LocalIdRule::Kind::Counter;
            out.step = 1;
            // The start shares the value field with the fixed ID; kind tells which it is, and
            // toJson writes it back under "start" for a counter.
            if (!id(object.value(keyStart), join(key, keyStart), out.value))
                return false;
            // Without the key the step of 1 set above stands. wholeNumber changes out.step only
            // when the number is good.
            return !object.contains(keyStep) ||
                   wholeNumber(object.value(keyStep), join(key, keyStep), stepMin, stepMax,
                               out.step);
        }
        return fail(join(key, keyRule), QStringLiteral("\"%1\" is not %2, %3 or %4")
                                            .arg(rule, ruleKeep, ruleFixed, ruleCounter));
    }

    bool settings(const QJsonObject &object, const QString &path, Profile &out)
    {
        if (!onlyKnownKeys(object, path,
                           {keyMode, keyChannel, keySf, keyNetworkId, keyCastMode, keyDestinationId,
                            keyMulticastIds, keyLocalId}))
            return false;
        // Each present key fills its setting; an absent one leaves it empty (keep).
        const auto has = [&](const QString &key) { return object.contains(key); };
        const auto at = [&](const QString &key) { return object.value(key); };
        // The order inside the condition matters here and below: emplace() must run only after
        // has(), or an absent key would leave a default value set where the optional should be
        // empty. After a refusal the optional may hold such a default, so out is usable only when
        // the walk returns true.
        if (has(keyMode) && !mode(at(keyMode), join(path, keyMode), out.mode.emplace()))
            return false;
        if (has(keyChannel) && !wholeNumber(at(keyChannel), join(path, keyChannel), channelMin,
                                            channelMax, out.channel.emplace()))
            return false;
        if (has(keySf) && !wholeNumber(at(keySf), join(path, keySf), spreadingFactorMin,
                                       spreadingFactorMax, out.spreadingFactor.emplace()))
            return false;
        if (has(keyNetworkId) &&
            !id(at(keyNetworkId), join(path, keyNetworkId), out.networkId.emplace()))
            return false;
        if (has(keyCastMode) &&
            !castMode(at(keyCastMode), join(path, keyCastMode), out.castMode.emplace()))
            return false;
        if (has(keyDestinationId) &&
            !id(at(keyDestinationId), join(path, keyDestinationId), out.destinationId.emplace()))
            return false;
        // An empty list in the file gives a set but empty multicastIds, which is not the same as
        // leaving the key out.
        if (has(keyMulticastIds) && !multicastIds(at(keyMulticastIds), join(path, keyMulticastIds),
                                                  out.multicastIds.emplace()))
            return false;
        // localId is no optional: without its key the default rule stays, the same value that rule
        // keep assigns.
        return !has(keyLocalId) || localIdRule(at(keyLocalId), join(path, keyLocalId), out.localId);
    }

    // The format name and the version come first: a newer file may carry keys we do not know.
    bool document(const QJsonObject &root, Profile &out)
    {
        QString format;
        if (!root.contains(keyFormat))
            return fail(keyFormat,
                        QStringLiteral("missing; this is not a %1 file").arg(formatName));
        if (!text(root.value(keyFormat), keyFormat, format))
            return false;
        if (format != formatName)
            return fail(keyFormat, QStringLiteral("\"%1\" is not \"%2\"").arg(format, formatName));
        if (!root.contains(keyVersion))
            return fail(keyVersion, QStringLiteral("missing"));
        const QJsonValue versionValue = root.value(keyVersion);
        // Kept as a double so that a huge version can be compared with formatVersion without first
        // being squeezed into an int.
        const double version = versionValue.toDouble();
        if (!versionValue.isDouble() || std::floor(version) != version)
            return fail(keyVersion,
                        QStringLiteral("must be a whole number, not %1").arg(shown(versionValue)));
        if (version > formatVersion)
            return fail(keyVersion, QStringLiteral("%1 is newer than this tool knows (%2); open "
                                                   "the file with a newer version of the tool")
                                        .arg(shown(versionValue))
                                        .arg(formatVersion));
        // Only whole numbers get this far: 0 and -3 are refused here, 1.5 already above.
        if (version < 1)
            return fail(keyVersion, QStringLiteral("%1 is not a known version (1 to %2)")
                                        .arg(shown(versionValue))
                                        .arg(formatVersion));
        if (!onlyKnownKeys(root, {}, {keyFormat, keyVersion, keyName, keySettings}))
            return false;
        // The name may be missing and then stays empty, but if present it must be a text.
        if (root.contains(keyName) && !text(root.value(keyName), keyName, out.name))
            return false;
        if (!root.contains(keySettings))
            return fail(keySettings, QStringLiteral("missing"));
        QJsonObject settingsObject;
        // settings runs only once object has filled settingsObject; swapping the two would check
        // an empty object and accept it.
        return object(root.value(keySettings), keySettings, settingsObject) &&
               settings(settingsObject, keySettings, out);
    }
};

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
    if (parseError.error != QJsonParseError::NoError)
        return refused({}, QStringLiteral("not JSON: %1 at offset %2")
                               .arg(parseError.errorString())
                               .arg(parseError.offset));
    // Valid JSON can still have a list at the top, which is no profile.
    if (!document.isObject())
        return refused({}, QStringLiteral("not a profile: the file holds no JSON object"));
    Reader reader;
    Profile read;
    if (!reader.document(document.object(), read))
        return refused(reader.faultKey, reader.faultReason);
    ProfileResult result;
    // Copied only after the whole walk has passed, so a half-filled Profile does not get out.
    result.profile = read;
    return result;
}

ProfileResult load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(
            {}, QStringLiteral("Cannot open the profile %1: %2").arg(path, file.errorString()));
    const QByteArray content = file.readAll();
    ProfileResult result = parse(content);
    // Set for a refused file as well, so the caller has the bytes that did not parse. When the
    // file cannot be opened, content stays empty.
    result.content = content;
    return result;
}

QByteArray toJson(const Profile &profile)
{
    QJsonObject settings;
    // Only settings that hold a value are written. Writing a default for the others would turn
    // "leave as it is" into a demand on the unit.
    if (profile.mode)
        settings.insert(keyMode, modeText(*profile.mode));
    if (profile.channel)
        settings.insert(keyChannel, *profile.channel);
    if (profile.spreadingFactor)
        settings.insert(keySf, *profile.spreadingFactor);
    if (profile.networkId)
        settings.insert(keyNetworkId, *profile.networkId);
    // Anything but Multicast is written as unicast.
    if (profile.castMode)
        settings.insert(keyCastMode,
                        *profile.castMode == CastMode::Multicast ? castMulticast : castUnicast);
    if (profile.destinationId)
        settings.insert(keyDestinationId, *profile.destinationId);
    if (profile.multicastIds)
        settings.insert(keyMulticastIds, QJsonArray::fromStringList(*profile.multicastIds));
    QJsonObject rule;
    // Each rule writes just its own keys, because localIdRule refuses a file that carries those of
    // another rule. For keep, value and step are dropped.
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
        break;
    }
    settings.insert(keyLocalId, rule);

    QJsonObject root;
    root.insert(keyFormat, formatName);
    root.insert(keyVersion, formatVersion);
    // Written even when empty; the reader accepts an empty text.
    root.insert(keyName, profile.name);
    root.insert(keySettings, settings);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ProfileSaveResult save(const Profile &profile, const QString &path)
{
    ProfileSaveResult result;
    // Filled before the file is touched, so content is there after a failure too; saved is what
    // tells whether it reached the disk.
    result.content = toJson(profile);
    QSaveFile file(path);
    // A short write counts as a failure. QSaveFile replaces the target only in commit, so when an
    // earlier step fails, a file already at path keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(result.content) != result.content.size() ||
        !file.commit()) {
        result.error =
            QStringLiteral("Cannot save the profile to %1: %2").arg(path, file.errorString());
        return result;
    }
    result.saved = true;
    return result;
}

// Hashes the bytes as they are: the same settings with other spacing give another sum. The result
// is 64 lower-case hex digits.
QString sha256Hex(const QByteArray &content)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

ProfileResult fromForm(TxMode mode, const writeplan::SettingsForm &form, bool keepLocalId,
                       const QString &name)
{
    // The mode decides below which fields of the form are used, so without one there is nothing to
    // build.
    if (mode == TxMode::Unknown)
        return refused(QStringLiteral("Transmission Mode"), QStringLiteral("choose RUDI or Radio"));
    // The answer is the refusal, and nothing means the ID was good, so callers return when it
    // holds a value. The field's caption serves as the key, as in Network ID: "XYZ" is not 1 to 4
    // hex digits.
    const auto formId = [](const QString &caption, const QString &text,
                           std::optional<QString> &out) -> std::optional<ProfileResult> {
        out = hexid::normalized(text);
        if (!out)
            return refused(caption, notAnId.arg(QLatin1Char('"') + text + QLatin1Char('"')));
        return std::nullopt;
    };

    Profile made;
    made.name = name;
    made.mode = mode;
    made.channel = writeplan::channelToSend(form.channel);
    made.spreadingFactor = form.spreadingFactor;
    if (auto refusal = formId(QStringLiteral("Network ID"), form.networkId, made.networkId))
        return *refusal;
    // For Radio the remaining settings stay empty and their fields are not looked at, so bad text
    // in them does not stop the profile.
    if (mode == TxMode::Rudi) {
        // When the local ID is kept, its field is not checked either, and the default rule stays
        // in place.
        if (!keepLocalId) {
            std::optional<QString> local;
            if (auto refusal = formId(QStringLiteral("Local ID"), form.localId, local))
                return *refusal;
            made.localId = {LocalIdRule::Kind::Fixed, *local, 1};
        }
        if (auto refusal =
                formId(QStringLiteral("Destination ID"), form.destinationId, made.destinationId))
            return *refusal;
        made.castMode =
            form.castMode == CastMode::Multicast ? CastMode::Multicast : CastMode::Unicast;
        QStringList ids;
        // Blank fields are skipped but still counted in the caption: with the first field blank
        // and a fault in the second, the message names Multicast Destination ID 2.
        for (int i = 0; i < form.multicastFields.size(); ++i) {
            const QString &field = form.multicastFields.at(i);
            if (field.trimmed().isEmpty())
                continue;
            std::optional<QString> digits;
            if (auto refusal =
                    formId(QStringLiteral("Multicast Destination ID %1").arg(i + 1), field, digits))
                return *refusal;
            // A repeated ID is dropped without a word and the first one keeps its place, where the
            // file reader would refuse it.
            const bool repeated = std::any_of(ids.cbegin(), ids.cend(), [&](const QString &id) {
                return hexid::same(id, *digits);
            });
            if (!repeated)
                ids.append(*digits);
        }
        // Counted after blanks and repeats are gone, so more filled fields than the limit are fine
        // as long as the distinct IDs fit.
        if (ids.size() > maxMulticastIds)
            return refused(
                QStringLiteral("Multicast Destination IDs"),
                QStringLiteral("%1 IDs, at most %2").arg(ids.size()).arg(maxMulticastIds));
        // Set even when all fields were blank: the profile then holds an empty list, not a missing
        // one.
        made.multicastIds = ids;
    }
    ProfileResult result;
    result.profile = made;
    return result;
}

} // namespace profile
