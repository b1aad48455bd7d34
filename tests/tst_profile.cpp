/*
 * Checks how profiles, the settings for a unit kept as JSON, are read, written, compared and
 * checked. parse takes bytes and load applies the same rules to a file; toJson and save go the
 * other way, and fromForm builds a profile from form fields. Several tests send a profile out and
 * back and expect an equal one, in which an unset setting stays different from an empty one.
 * Refusals are compared as a key path and English text, so new wording or another order of checks
 * breaks rows here. fullProfile, withSettings and form supply valid surroundings for the rows to
 * vary.
 */
#include "profiles/profile.h"

#include <QtTest>

#include <sys/stat.h>

using namespace commands;

// Lets Profile travel as a data column; newRow and QFETCH pass values through Qt's metatype
// system.
Q_DECLARE_METATYPE(Profile)

// A profile file of the current version around the given settings object.
static QByteArray withSettings(const QByteArray &settings)
{
    return R"({"format": "lora-config-profile", "version": 1, "settings": )" + settings + "}";
}

static Profile fullProfile()
{
    // exampleFileLoads compares this with docs/example-profile.json, so a change here needs the
    // same change there. The profile has to pass check(), because other tests spoil a copy of it
    // and expect no fault but their own.
    Profile p;
    p.name = "Site A, hall 3";
    p.mode = TxMode::Rudi;
    p.channel = 5;
    p.spreadingFactor = 9;
    p.networkId = "0001";
    p.castMode = CastMode::Multicast;
    p.destinationId = "0020";
    p.multicastIds = QStringList{"0101", "0102"};
    // The members are the kind, the start or fixed value, and the step; a fourth, when given, is
    // the end of the counter.
    p.localId = {LocalIdRule::Kind::Counter, "0A01", 1};
    return p;
}

// Faults as key and English reason, to compare with a table.
using Faults = QList<QPair<QString, QString>>;
// Reduces faults to plain string pairs, which QCOMPARE can compare with a table; english() gives
// the wording the tables use.
static Faults inEnglish(const QList<ProfileFault> &faults)
{
    Faults out;
    for (const ProfileFault &fault : faults)
        out.append({fault.key, fault.reason.english()});
    return out;
}

// Qt Test runs the private slots in the order declared and fills the rows of a test from the slot
// with the same name plus _data. After a failed check in one row the next row still runs.
class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void exampleFileLoads();
    void parseNormalizesIds();
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void syntaxErrorsNameLineAndColumn_data();
    void syntaxErrorsNameLineAndColumn();
    void repeatedKeys_data();
    void repeatedKeys();
    void fileErrorsNameTheFile();
    void onlyRegularFilesRead();
    void checkRefusesWhatLoadRefuses_data();
    void checkRefusesWhatLoadRefuses();
    void checkNamesEveryFault();
    void differences_data();
    void differences();
    void sha256();
    void fromForm_data();
    void fromForm();
    void formRefusals_data();
    void formRefusals();
};

void TestProfile::exampleFileLoads()
{
    const QString path = QFINDTESTDATA("../docs/example-profile.json");
    QVERIFY(!path.isEmpty());
    const ProfileResult result = profile::load(path);
    QVERIFY2(result.ok(), qPrintable(result.error.english()));
    QCOMPARE(*result.profile, fullProfile());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // content is the file's bytes as they stand, not the profile written out anew, so line breaks
    // and spacing count too.
    QCOMPARE(result.content, file.readAll());
}

void TestProfile::parseNormalizesIds()
{
    // Spaces around an ID and the 0x or 0X before it go and letters turn upper-case, while leading
    // zeros stay: " 0x00ab " becomes 00AB and 0Xa becomes A. The mode and cast words are accepted
    // in another letter case than the one the error messages show.
    const ProfileResult result = profile::parse(withSettings(
        R"({"transmissionMode": "rudi", "castMode": "Unicast", "networkId": " 0x00ab ",
            "destinationId": "f", "multicastIds": ["0Xa", "b0"],
            "localId": {"rule": "fixed", "value": "0x0a05"}})"));
    QVERIFY2(result.ok(), qPrintable(result.error.english()));
    const Profile &p = *result.profile;
    QCOMPARE(p.mode, std::optional<TxMode>(TxMode::Rudi));
    QCOMPARE(p.castMode, std::optional<CastMode>(CastMode::Unicast));
    QCOMPARE(p.networkId, std::optional<QString>("00AB"));
    QCOMPARE(p.destinationId, std::optional<QString>("F"));
    QCOMPARE(p.multicastIds, std::optional<QStringList>(QStringList{"A", "B0"}));
    // The fixed rule has no step in the file; the profile then holds the step 1.
    QCOMPARE(p.localId, (LocalIdRule{LocalIdRule::Kind::Fixed, "0A05", 1}));
    // Left out: keep the unit's values.
    QVERIFY(!p.channel && !p.spreadingFactor);
}

void TestProfile::roundTrip_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::newRow("full, counter") << fullProfile();
    QTest::newRow("keeps everything") << Profile{};
    Profile fixed = fullProfile();
    fixed.localId = {LocalIdRule::Kind::Fixed, "FFFF", 1};
    fixed.castMode = CastMode::Unicast;
    fixed.mode = TxMode::Radio;
    QTest::newRow("fixed local ID, radio") << fixed;
    Profile emptyList;
    // A set but empty list says no multicast IDs, an unset one says keep the unit's; writing must
    // not merge the two. The step 255 below is the largest allowed.
    emptyList.multicastIds = QStringList{};
    emptyList.localId = {LocalIdRule::Kind::Counter, "0001", 255};
    QTest::newRow("empty list is not a kept list") << emptyList;
    Profile block = fullProfile();
    block.localId = {LocalIdRule::Kind::Counter, "0A01", 2, "0A40"};
    QTest::newRow("counter with an end") << block;
}

void TestProfile::roundTrip()
{
    QFETCH(Profile, profile);
    const ProfileResult parsed = profile::parse(profile::toJson(profile));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error.english()));
    QCOMPARE(*parsed.profile, profile);

    QTemporaryDir dir;
    const QString path = dir.filePath("site.json");
    const ProfileSaveResult saved = profile::save(profile, path);
    QVERIFY2(saved.saved, qPrintable(saved.error.english()));
    const ProfileResult loaded = profile::load(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error.english()));
    QCOMPARE(*loaded.profile, profile);
    // save returns the bytes it wrote, and they must be the ones load finds on disk.
    QCOMPARE(loaded.content, saved.content);
    QVERIFY(saved.content.contains("\n    \"")); // indented, for people to read
}

void TestProfile::refused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("error");

    QTest::newRow("not an object") << QByteArray("[1, 2]") << ""
                                   << "not a profile: the file holds no JSON object";
    QTest::newRow("no format") << QByteArray(R"({"version": 1, "settings": {}})") << "format"
                               << "format: missing; this is not a lora-config-profile file";
    QTest::newRow("wrong format") << QByteArray(
                                         R"({"format": "other", "version": 1, "settings": {}})")
                                  << "format"
                                  << "format: \"other\" is not \"lora-config-profile\"";
    // The version is checked before the keys a newer version may add.
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "lora-config-profile", "version": 2, "extra": 1})") << "version"
        << "version: 2 is newer than this tool knows (1); open the file with a newer version "
           "of the tool";
    // This row and the next have no settings either; the version is judged first, so that is the
    // fault reported.
    QTest::newRow("version 0") << QByteArray(R"({"format": "lora-config-profile", "version": 0})")
                               << "version"
                               << "version: 0 is not a known version (1 to 1)";
    QTest::newRow("version as text")
        << QByteArray(R"({"format": "lora-config-profile", "version": "1"})") << "version"
        << "version: must be a whole number, not \"1\"";
    QTest::newRow("no settings") << QByteArray(R"({"format": "lora-config-profile", "version": 1})")
                                 << "settings"
                                 << "settings: missing";
    QTest::newRow("unknown top key")
        << QByteArray(R"({"format": "lora-config-profile", "version": 1, "colour": "red",
                          "settings": {}})")
        << "colour"
        << "colour: unknown key";
    QTest::newRow("name not text")
        << QByteArray(R"({"format": "lora-config-profile", "version": 1, "name": 3,
                          "settings": {}})")
        << "name"
        << "name: must be a text, not 3";
    QTest::newRow("settings not object") << withSettings("[]") << "settings"
                                         << "settings: must be an object, not a list";

    // Puts the settings into an otherwise valid file and builds the message as the loader does,
    // from key, colon and reason, so a row names just its own part.
    const auto row = [](const char *tag, const QByteArray &settings, const QString &key,
                        const QString &reason) {
        QTest::newRow(tag) << withSettings(settings) << key << key + ": " + reason;
    };
    row("unknown setting", R"({"power": 14})", "settings.power", "unknown key");
    // 0 and 31 are the nearest values outside 1 to 30; the spreading factor rows do the same with
    // 6 and 13, and the step rows with 0 and 256.
    row("channel 0", R"({"channel": 0})", "settings.channel", "0 is out of range (1 to 30)");
    row("channel 31", R"({"channel": 31})", "settings.channel", "31 is out of range (1 to 30)");
    row("channel fraction", R"({"channel": 5.5})", "settings.channel",
        "must be a whole number, not 5.5");
    row("channel as text", R"({"channel": "5"})", "settings.channel",
        "must be a whole number, not \"5\"");
    row("sf 6", R"({"spreadingFactor": 6})", "settings.spreadingFactor",
        "6 is out of range (7 to 12)");
    row("sf 13", R"({"spreadingFactor": 13})", "settings.spreadingFactor",
        "13 is out of range (7 to 12)");
    row("mode word", R"({"transmissionMode": "lora"})", "settings.transmissionMode",
        "\"lora\" is not \"RUDI\" or \"Radio\"");
    row("cast word", R"({"castMode": "broadcast"})", "settings.castMode",
        "\"broadcast\" is not \"unicast\" or \"multicast\"");
    row("id five digits", R"({"networkId": "12345"})", "settings.networkId",
        "\"12345\" is not 1 to 4 hex digits");
    row("id not hex", R"({"destinationId": "0xG1"})", "settings.destinationId",
        "\"0xG1\" is not 1 to 4 hex digits");
    row("id empty", R"({"networkId": ""})", "settings.networkId", "\"\" is not 1 to 4 hex digits");
    row("id as number", R"({"networkId": 1})", "settings.networkId", "must be a text, not 1");
    row("list not a list", R"({"multicastIds": "0101"})", "settings.multicastIds",
        "must be a list of IDs, not \"0101\"");
    row("list bad id", R"({"multicastIds": ["0101", "xyz"]})", "settings.multicastIds[1]",
        "\"xyz\" is not 1 to 4 hex digits");
    // IDs are compared by value: 0101 and 0x101 are both 257. The message quotes the repeat as it
    // was written, with its prefix.
    row("list repeats by value", R"({"multicastIds": ["0101", "0x101"]})",
        "settings.multicastIds[1]", "\"0x101\" repeats 0101");
    // The eleven IDs differ and are valid, so the count is the single fault, and the key names the
    // list without an index.
    row("list of eleven", R"({"multicastIds": ["1","2","3","4","5","6","7","8","9","A","B"]})",
        "settings.multicastIds", "11 IDs, at most 10");
    row("local id not object", R"({"localId": "0A01"})", "settings.localId",
        "must be an object, not \"0A01\"");
    row("unknown rule", R"({"localId": {"rule": "sometimes"}})", "settings.localId.rule",
        "\"sometimes\" is not keep, fixed or counter");
    row("fixed without value", R"({"localId": {"rule": "fixed"}})", "settings.localId.value",
        "missing for rule fixed");
    row("fixed bad value", R"({"localId": {"rule": "fixed", "value": "10000"}})",
        "settings.localId.value", "\"10000\" is not 1 to 4 hex digits");
    row("counter without start", R"({"localId": {"rule": "counter"}})", "settings.localId.start",
        "missing for rule counter");
    row("step 0", R"({"localId": {"rule": "counter", "start": "1", "step": 0}})",
        "settings.localId.step", "0 is out of range (1 to 255)");
    row("step 256", R"({"localId": {"rule": "counter", "start": "1", "step": 256}})",
        "settings.localId.step", "256 is out of range (1 to 255)");
    // A key that the chosen rule has no use for is refused, not ignored.
    row("step with fixed", R"({"localId": {"rule": "fixed", "value": "1", "step": 2}})",
        "settings.localId.step", "not used by rule fixed");
    // 0x0A0F is one below 0x0A10. The comparison must go by value, since as text A0F would sort
    // after 0A10.
    row("end below start", R"({"localId": {"rule": "counter", "start": "0A10", "end": "A0F"}})",
        "settings.localId.end", "A0F is below the start 0A10");
    row("end not an ID", R"({"localId": {"rule": "counter", "start": "1", "end": "10000"}})",
        "settings.localId.end", "\"10000\" is not 1 to 4 hex digits");
    row("end with fixed", R"({"localId": {"rule": "fixed", "value": "1", "end": "2"}})",
        "settings.localId.end", "not used by rule fixed");
    row("unknown key in rule", R"({"localId": {"rule": "keep", "colour": 1}})",
        "settings.localId.colour", "unknown key");
    // A typo names the key meant; a key far from every known one does not.
    row("typo", R"({"chanel": 5})", "settings.chanel", "unknown key; did you mean channel?");
    // Key names are matched exactly, unlike the mode and cast words; a difference in letter case
    // counts as a typo.
    row("case", R"({"NetworkID": "1"})", "settings.NetworkID",
        "unknown key; did you mean networkId?");
    // The suggestion comes from the keys of the rule, and the typo is reported ahead of the start
    // that is thereby missing.
    row("typo in rule", R"({"localId": {"rule": "counter", "strat": "1"}})",
        "settings.localId.strat", "unknown key; did you mean start?");
    QTest::newRow("typo at the top")
        << QByteArray(R"({"format": "lora-config-profile", "version": 1, "setings": {}})")
        << "setings"
        << "setings: unknown key; did you mean settings?";
}

void TestProfile::refused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QFETCH(QString, error);
    const ProfileResult result = profile::parse(json);
    QVERIFY(!result.ok());
    QCOMPARE(result.key, key);
    QCOMPARE(result.error.english(), error);
}

void TestProfile::syntaxErrorsNameLineAndColumn_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing comma") << QByteArray("{\n"
                                                 "    \"format\": \"lora-config-profile\",\n"
                                                 "    \"version\": 1\n"
                                                 "    \"settings\": {}\n"
                                                 "}\n")
                                   << "site.json:4:5: missing comma, or } to close the object";
    // The brace is column 1, the key takes 2 to 9 and the space 10, so the next text starts at 11.
    QTest::newRow("missing colon") << QByteArray("{\"format\" \"lora-config-profile\"}")
                                   << "site.json:1:11: missing colon after the key";
    // Columns count characters, not bytes.
    QTest::newRow("after a name in UTF-8")
        << QByteArray("{\"name\": \"H\xc3\xa4lle\", \"version\": 1,\n\"x\": tru}")
        << "site.json:2:6: not a value (a text needs double quotes)";
    // The text opens at column 12 and its last letter stands at 16; the place is one past the last
    // character.
    QTest::newRow("text not closed") << QByteArray("{\"format\": \"lora")
                                     << "site.json:1:17: missing \" to close a text"; // at the end
}

void TestProfile::syntaxErrorsNameLineAndColumn()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The messages begin with the bare file name, without its folder, so the name must be the one
    // used in the rows.
    const QString path = dir.filePath("site.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    const ProfileResult loaded = profile::load(path);
    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.error.english(), error);
    // Without a file, the place alone.
    QCOMPARE(profile::parse(json).error.english(), error.mid(QString("site.json:").size()));
}

void TestProfile::repeatedKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key"); // empty: no key is repeated
    QTest::addColumn<QString>("error");
    QTest::newRow("a setting") << withSettings("{\"channel\": 5,\n\"channel\": 7}")
                               << "settings.channel"
                               << "settings.channel: given twice, on line 1 and line 2; a profile "
                                  "holds each key once";
    // The second version would be too new and settings are missing, yet the repeat is reported, so
    // it is looked for before the contents are judged.
    QTest::newRow("the version")
        << QByteArray(R"({"version": 1, "format": "lora-config-profile", "version": 2})")
        << "version"
        << "version: given twice, on line 1 and line 1; a profile holds each key once";
    QTest::newRow("inside the rule")
        << withSettings(R"({"localId": {"rule": "fixed", "value": "1", "value": "2"}})")
        << "settings.localId.value"
        << "settings.localId.value: given twice, on line 1 and line 1; a profile holds each "
           "key once";
    QTest::newRow("spelt with an escape")
        << withSettings(R"({"channel": 5, "\u0063hannel": 7})") << "settings.channel"
        << "settings.channel: given twice, on line 1 and line 1; a profile holds each key once";
    // Not repeated: a key's word inside a text, the same word in two objects, list items.
    QTest::newRow("word in a text") << QByteArray(R"({"format": "lora-config-profile", "version": 1,
                          "name": "\"name\": \"format\", {[", "settings": {"multicastIds":
                          ["0101", "0102"], "localId": {"rule": "keep"}}})")
                                    << ""
                                    << "";
}

void TestProfile::repeatedKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QFETCH(QString, error);
    const ProfileResult result = profile::parse(json);
    if (key.isEmpty()) {
        QVERIFY2(result.ok(), qPrintable(result.error.english()));
        return;
    }
    QVERIFY(!result.ok());
    QCOMPARE(result.key, key);
    QCOMPARE(result.error.english(), error);
}

void TestProfile::fileErrorsNameTheFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.json");
    const ProfileResult loaded = profile::load(missing);
    QVERIFY(!loaded.ok());
    // A file that cannot be opened is named with its full path, where syntax errors give the file
    // name alone.
    QVERIFY2(loaded.error.english().contains(missing), qPrintable(loaded.error.english()));

    const QString nowhere = dir.filePath("no/such/folder/site.json");
    // save does not create missing folders; it fails with an error and leaves nothing behind.
    const ProfileSaveResult saved = profile::save(fullProfile(), nowhere);
    QVERIFY(!saved.saved);
    QVERIFY2(saved.error.english().contains(nowhere), qPrintable(saved.error.english()));
    QVERIFY(!QFile::exists(nowhere));

    // A refused file still hands back its bytes, and its content is what was read.
    const QString bad = dir.filePath("bad.json");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(withSettings(R"({"channel": 99})"));
    file.close();
    const ProfileResult refused = profile::load(bad);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.key, QString("settings.channel"));
    QCOMPARE(refused.content, withSettings(R"({"channel": 99})"));
}

void TestProfile::sha256()
{
    QCOMPARE(profile::sha256Hex("abc"),
             QString("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

// A pipe, a device or a folder is refused without reading it: reading a pipe that nobody writes
// would hang the window. So is a file too large to be a profile.
void TestProfile::onlyRegularFilesRead()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("site.json");
    // Nobody opens the pipe for writing, so a plain open for reading would wait without end. Its
    // name ends in .json, so the name cannot be the reason for the refusal.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero reports no size but delivers bytes without end, so a limit on the reported size
    // would not stop it.
    for (const QString &path : {fifo, QString("/dev/zero"), dir.path()}) {
        const ProfileResult loaded = profile::load(path);
        QVERIFY(!loaded.ok());
        QCOMPARE(loaded.error.english(),
                 QString("Cannot open the profile %1: it is not a regular file (a "
                         "device, a pipe or a folder)")
                     .arg(path));
    }

    const QString large = dir.filePath("large.json");
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Spaces after the closing brace are allowed in JSON, so padding brings the file to exactly
    // maxFileSize and keeps it valid; the limit itself is still accepted.
    QByteArray json = withSettings("{}");
    json.append(QByteArray(profile::maxFileSize - json.size(), ' '));
    file.write(json);
    file.close();
    QVERIFY2(profile::load(large).ok(), "1 MiB is still a profile");
    QVERIFY(file.open(QIODevice::Append));
    file.write(" ");
    file.close();
    const ProfileResult loaded = profile::load(large);
    QVERIFY(!loaded.ok());
    QVERIFY2(loaded.error.english().endsWith("it is larger than a profile can be (1 MiB)"),
             qPrintable(loaded.error.english()));
}

void TestProfile::checkRefusesWhatLoadRefuses_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("reason");
    // set changes one thing in a valid profile, so the row's fault is the only one to expect. Its
    // type is auto because each lambda has a type of its own.
    const auto row = [](const char *tag, auto set, const QString &key, const QString &reason) {
        Profile p = fullProfile();
        set(p);
        QTest::newRow(tag) << p << key << reason;
    };
    row(
        "channel 0", [](Profile &p) { p.channel = 0; }, "settings.channel",
        "0 is out of range (1 to 30)");
    row(
        "channel 31", [](Profile &p) { p.channel = 31; }, "settings.channel",
        "31 is out of range (1 to 30)");
    row(
        "sf 6", [](Profile &p) { p.spreadingFactor = 6; }, "settings.spreadingFactor",
        "6 is out of range (7 to 12)");
    row(
        "sf 13", [](Profile &p) { p.spreadingFactor = 13; }, "settings.spreadingFactor",
        "13 is out of range (7 to 12)");
    // Unknown is a set value, unlike an unset mode, and is written as an empty text, which is why
    // the message shows empty quotes.
    row(
        "no mode", [](Profile &p) { p.mode = TxMode::Unknown; }, "settings.transmissionMode",
        "\"\" is not \"RUDI\" or \"Radio\"");
    row(
        "network ID", [](Profile &p) { p.networkId = "12345"; }, "settings.networkId",
        "\"12345\" is not 1 to 4 hex digits");
    row(
        "destination ID", [](Profile &p) { p.destinationId = "0xG1"; }, "settings.destinationId",
        "\"0xG1\" is not 1 to 4 hex digits");
    row(
        "list item",
        [](Profile &p) {
            p.multicastIds = QStringList{"1", "xyz"};
        },
        "settings.multicastIds[1]", "\"xyz\" is not 1 to 4 hex digits");
    row(
        "list repeats",
        [](Profile &p) {
            p.multicastIds = QStringList{"0101", "101"};
        },
        "settings.multicastIds[1]", "\"101\" repeats 0101");
    row(
        "list of eleven",
        [](Profile &p) {
            p.multicastIds = QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B"};
        },
        "settings.multicastIds", "11 IDs, at most 10");
    row(
        "fixed ID",
        [](Profile &p) {
            p.localId = {LocalIdRule::Kind::Fixed, "", 1};
        },
        "settings.localId.value", "\"\" is not 1 to 4 hex digits");
    row(
        "counter start",
        [](Profile &p) {
            p.localId = {LocalIdRule::Kind::Counter, "10000", 1};
        },
        "settings.localId.start", "\"10000\" is not 1 to 4 hex digits");
    row(
        "step 0",
        [](Profile &p) {
            p.localId = {LocalIdRule::Kind::Counter, "1", 0};
        },
        "settings.localId.step", "0 is out of range (1 to 255)");
    row(
        "step 256",
        [](Profile &p) {
            p.localId = {LocalIdRule::Kind::Counter, "1", 256};
        },
        "settings.localId.step", "256 is out of range (1 to 255)");
}

void TestProfile::checkRefusesWhatLoadRefuses()
{
    QFETCH(Profile, profile);
    QFETCH(QString, key);
    QFETCH(QString, reason);
    const QList<ProfileFault> faults = profile::check(profile);
    // The list must hold exactly this fault, so a second one raised by the same value fails the
    // row.
    QCOMPARE(inEnglish(faults), (Faults{{key, reason}}));
    // The same value in a file: the loader refuses it with the same words.
    const ProfileResult loaded = profile::parse(profile::toJson(profile));
    // toJson writes the faulty value without repair or complaint; that is what lets the loader
    // meet it.
    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.key, key);
    QCOMPARE(loaded.error.english(), key + ": " + reason);
    // The unchanged profile has no fault, so what check found above comes from the row's change.
    QVERIFY(profile::check(fullProfile()).isEmpty());
}

// The loader stops at the first fault; the check names every faulty setting.
void TestProfile::checkNamesEveryFault()
{
    const ProfileCheck checked = profile::checkSettings(
        "Site",
        QJsonObject{{"channel", 31},
                    {"spreadingFactor", "nine"},
                    {"networkId", "0001"},
                    {"chanel", 5},
                    {"localId", QJsonObject{{"rule", "counter"}, {"start", "G"}, {"step", 300}}}});
    QVERIFY(!checked.ok());
    // The faults come in alphabetical order of their keys, not in the order given above. Bad
    // types, ranges and unknown keys stand together, two of the faults lie inside localId, and
    // networkId has none.
    QCOMPARE(inEnglish(checked.faults),
             (Faults{{"settings.chanel", "unknown key; did you mean channel?"},
                     {"settings.channel", "31 is out of range (1 to 30)"},
                     {"settings.localId.start", "\"G\" is not 1 to 4 hex digits"},
                     {"settings.localId.step", "300 is out of range (1 to 255)"},
                     {"settings.spreadingFactor", "must be a whole number, not \"nine\""}}));

    // With no fault the profile is filled in: 0x002a is normalised to 002A, the empty array
    // becomes a set but empty list, and settings not named stay unset.
    const ProfileCheck good = profile::checkSettings(
        "Site",
        QJsonObject{{"channel", 7}, {"networkId", "0x002a"}, {"multicastIds", QJsonArray{}}});
    QVERIFY(good.ok());
    Profile expected;
    expected.name = "Site";
    expected.channel = 7;
    expected.networkId = "002A";
    expected.multicastIds = QStringList{};
    QCOMPARE(*good.profile, expected);
}

void TestProfile::differences_data()
{
    QTest::addColumn<Profile>("before");
    QTest::addColumn<Profile>("after");
    QTest::addColumn<QStringList>("changes");
    const Profile full = fullProfile();
    QTest::newRow("equal") << full << full << QStringList{};
    Profile reordered = full;
    // The order of multicast IDs carries no meaning, so the same IDs in another order are no
    // change.
    reordered.multicastIds = QStringList{"0102", "0101"};
    QTest::newRow("a list in another order") << full << reordered << QStringList{};
    Profile fixed = full;
    fixed.channel = 7;
    fixed.localId = {LocalIdRule::Kind::Fixed, "0B00", 1};
    QTest::newRow("channel and rule")
        << full << fixed
        << QStringList{"Channel 5 \u2192 7", "Local ID rule counter from 0A01 \u2192 fixed 0B00"};
    // What the form makes of a counter profile: its name and its counter would go.
    Profile fromForm = full;
    fromForm.name.clear();
    // An unset setting reads as keep and an empty list as none, which keeps the two apart for the
    // reader.
    fromForm.networkId.reset();
    fromForm.multicastIds = QStringList{};
    fromForm.localId = {};
    fromForm.localId.step = 1;
    QTest::newRow("name, kept setting, list, rule")
        << full << fromForm
        << QStringList{"Name \"Site A, hall 3\" \u2192 \"\"", "Network ID 0001 \u2192 keep",
                       "Multicast Destination IDs 0101 0102 \u2192 none",
                       "Local ID rule counter from 0A01 \u2192 keep"};
    Profile stepped = full;
    // A step other than 1 is spelled out; the step 1 of the old rule is left out.
    stepped.localId.step = 2;
    stepped.mode = TxMode::Radio;
    Profile ended = full;
    ended.localId.end = "0A20";
    QTest::newRow("an end") << full << ended
                            << QStringList{"Local ID rule counter from 0A01 \u2192 counter from "
                                           "0A01 to 0A20"};
    QTest::newRow("mode and step") << full << stepped
                                   << QStringList{"Transmission Mode RUDI \u2192 Radio",
                                                  "Local ID rule counter from 0A01 \u2192 "
                                                  "counter from 0A01, step 2"};
}

void TestProfile::differences()
{
    QFETCH(Profile, before);
    QFETCH(Profile, after);
    QFETCH(QStringList, changes);
    QCOMPARE(profile::differences(before, after), changes);
}

void TestProfile::fromForm_data()
{
    // The enums are passed as int and cast back in the test, since Profile is the one type
    // declared as a metatype here.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("castMode");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("keepLocalId");
    QTest::addColumn<Profile>("expected");

    Profile rudi;
    rudi.mode = TxMode::Rudi;
    rudi.channel = 7;
    rudi.spreadingFactor = 9;
    rudi.networkId = "0001";
    rudi.castMode = CastMode::Multicast;
    rudi.destinationId = "0020";
    rudi.multicastIds = QStringList{"0101", "A"};
    rudi.localId = {LocalIdRule::Kind::Fixed, "0A05", 1};
    // Of the six fields, the empty one and the blanks are skipped, a becomes A, 0x000A repeats A
    // and 0x101 repeats 0101, which leaves 0101 and A.
    QTest::newRow("rudi; blanks skipped, repeats by value kept once")
        << int(TxMode::Rudi) << 7 << int(CastMode::Multicast)
        << QStringList{"0101", "", "a", "  ", "0x000A", "0x101"} << false << rudi;

    Profile keep = rudi;
    // Channel 0 in the form becomes 1 and a blank cast mode becomes unicast. With keepLocalId the
    // form's local ID is passed over and the rule stays at keep.
    keep.channel = 1;
    keep.castMode = CastMode::Unicast;
    keep.localId = {};
    keep.multicastIds = QStringList{};
    QTest::newRow("channel 0 and blank cast as a write sends them; keep local ID")
        << int(TxMode::Rudi) << 0 << int(CastMode::Blank) << QStringList{} << true << keep;

    // In radio mode the cast mode, the destination and the multicast IDs stay unset and the local
    // ID rule stays at keep. The field zz is no ID and yet no error, because the multicast fields
    // do not count in this mode.
    Profile radio;
    radio.mode = TxMode::Radio;
    radio.channel = 7;
    radio.spreadingFactor = 9;
    radio.networkId = "0001";
    QTest::newRow("radio: no RUDI settings")
        << int(TxMode::Radio) << 7 << int(CastMode::Blank) << QStringList{"zz"} << false << radio;
}

static writeplan::SettingsForm form(int channel, CastMode cast, const QStringList &fields)
{
    writeplan::SettingsForm f;
    f.channel = channel;
    f.spreadingFactor = 9;
    f.networkId = "0001";
    // The local ID is in lower case and the destination has a 0x prefix, so fromForm has to
    // normalise them to 0A05 and 0020 in RUDI mode.
    f.localId = "0a05";
    f.destinationId = "0x0020";
    f.castMode = cast;
    f.multicastFields = fields;
    return f;
}

void TestProfile::fromForm()
{
    QFETCH(int, mode);
    QFETCH(int, channel);
    QFETCH(int, castMode);
    QFETCH(QStringList, fields);
    QFETCH(bool, keepLocalId);
    QFETCH(Profile, expected);
    const ProfileResult result =
        profile::fromForm(TxMode(mode), form(channel, CastMode(castMode), fields), keepLocalId);
    QVERIFY2(result.ok(), qPrintable(result.error.english()));
    QCOMPARE(*result.profile, expected);
    // What the window saves, it opens again unchanged.
    const ProfileResult reopened = profile::parse(profile::toJson(*result.profile));
    QVERIFY2(reopened.ok(), qPrintable(reopened.error.english()));
    QCOMPARE(*reopened.profile, expected);
}

void TestProfile::formRefusals_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("networkId");
    QTest::addColumn<QString>("localId");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("error");
    // Form errors name the field in words, such as Network ID, instead of a key path such as
    // settings.networkId.
    QTest::newRow("no mode") << int(TxMode::Unknown) << "0001"
                             << "1" << QStringList{} << "Transmission Mode: choose RUDI or Radio";
    // Empty is no way to say keep in the form: a network ID must be there.
    QTest::newRow("network ID never read")
        << int(TxMode::Radio) << ""
        << "1" << QStringList{} << "Network ID: \"\" is not 1 to 4 hex digits";
    QTest::newRow("local ID") << int(TxMode::Rudi) << "0001"
                              << "xyz" << QStringList{}
                              << "Local ID: \"xyz\" is not 1 to 4 hex digits";
    // The number counts the fields from 1, blanks included, so the user can find the field: the
    // bad ID is the second one filled in but the third field.
    QTest::newRow("third multicast field")
        << int(TxMode::Rudi) << "0001"
        << "1" << QStringList{"1", "", "12345"}
        << "Multicast Destination ID 3: \"12345\" is not 1 to 4 hex digits";
}

void TestProfile::formRefusals()
{
    QFETCH(int, mode);
    QFETCH(QString, networkId);
    QFETCH(QString, localId);
    QFETCH(QStringList, fields);
    QFETCH(QString, error);
    writeplan::SettingsForm f = form(5, CastMode::Unicast, fields);
    // The row's IDs replace the valid ones from form(). The last argument below is false, so that
    // the local ID is used and checked in RUDI mode.
    f.networkId = networkId;
    f.localId = localId;
    const ProfileResult result = profile::fromForm(TxMode(mode), f, false);
    QVERIFY(!result.ok());
    QCOMPARE(result.error.english(), error);
}

// The main function made here uses QCoreApplication, so no display is needed. The moc output is
// included after it because the Q_OBJECT class stands in a .cpp file.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
