#include "cli/tool.h"
#include "profiles/profile.h"
#include "sim/virtualunit.h"
#include "window/hoverbutton.h"
#include "window/profileeditor.h"
#include "window/styles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

#include <cstdio>

using namespace commands;

// Makes Profile known to Qt's meta-type system, so that it can be a column of test data and be
// fetched by QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Profile)

// The profile editor: what it saves, what it refuses and where it says so, and what it asks
// before it changes a file.
class TestProfileEditor : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesWhatTheLoaderRefuses_data();
    void refusesWhatTheLoaderRefuses();
    void saveOverShowsWhatChanges();
    void counterAppliedByTheCommandLineTool();
    void saveAndCloseSayWhatTheyDo();

private:
    // Lives as long as the test object, so files stay from one data row to the next. A test that
    // needs a free path has to remove the file first.
    QTemporaryDir m_dir;
};

// A valid starting point whose values the tests then change one by one. The local ID counts up
// from 0A01 in steps of 3, so units would get 0A01, 0A04, 0A07.
static Profile counterProfile()
{
    Profile p;
    p.name = "Site A, hall 3";
    p.mode = TxMode::Rudi;
    p.channel = 5;
    p.spreadingFactor = 9;
    p.networkId = "0001";
    p.castMode = CastMode::Multicast;
    p.destinationId = "0020";
    p.multicastIds = QStringList{"0101", "0102"};
    p.localId = {LocalIdRule::Kind::Counter, "0A01", 3};
    return p;
}

// Gives an empty array both for an empty file and for one that can't be opened, so comparisons are
// only telling against content that is known not to be empty.
static QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks for the exact text of the colour in the widget's own style sheet, spacing included. If the
// editor writes the colour in another way, this has to follow.
static bool markedRed(QWidget *widget)
{
    return widget->styleSheet().contains("border-color: rgba(255,80,80,255)");
}

void TestProfileEditor::roundTrip_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::newRow("keeps every setting") << Profile{};
    QTest::newRow("counter with a step") << counterProfile();
    Profile block = counterProfile();
    block.localId = {LocalIdRule::Kind::Counter, "0A01", 1, "0A20"};
    QTest::newRow("counter from, to") << block;
    Profile fixed = counterProfile();
    fixed.localId = {LocalIdRule::Kind::Fixed, "FFFF", 1};
    fixed.mode = TxMode::Radio;
    fixed.castMode = CastMode::Unicast;
    QTest::newRow("fixed, radio, unicast") << fixed;
    // Each setting kept while the others have values.
    Profile some = counterProfile();
    some.channel.reset();
    some.networkId.reset();
    some.castMode.reset();
    some.multicastIds = QStringList{};
    some.localId = {LocalIdRule::Kind::Counter, "0001", 255};
    QTest::newRow("some kept, empty list, step 255") << some;
    Profile others = counterProfile();
    others.mode.reset();
    others.spreadingFactor.reset();
    others.destinationId.reset();
    others.multicastIds.reset();
    others.localId = {};
    QTest::newRow("the other ones kept, rule keep") << others;
}

// Shown, saved and loaded again: the same profile, through the file the loader reads.
void TestProfileEditor::roundTrip()
{
    QFETCH(Profile, profile);
    ProfileEditor editor;
    editor.setProfile(profile, {});
    const QString path = m_dir.filePath(QStringLiteral("%1.json").arg(QTest::currentDataTag()));
    QFile::remove(path);
    QSignalSpy saved(&editor, &ProfileEditor::saved);
    QVERIFY2(editor.saveTo(path), qPrintable(editor.outcomeLabel()->text()));
    const ProfileResult loaded = profile::load(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error.english()));
    QCOMPARE(*loaded.profile, profile);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), path);
    QCOMPARE(saved.at(0).at(2).toByteArray(), loaded.content);
    QCOMPARE(editor.path(), path);
}

void TestProfileEditor::refusesWhatTheLoaderRefuses_data()
{
    QTest::addColumn<QString>("key");       // the row
    QTest::addColumn<int>("choice");        // the item chosen in the row
    QTest::addColumn<QString>("typed");     // into the row's field
    QTest::addColumn<QString>("message");   // under the row
    QTest::addColumn<QByteArray>("inFile"); // the same value in a file; empty: the editor's own

    using E = ProfileEditor;
    // The parameter types turn the literals into QString and QByteArray, since QTest checks at run
    // time that the data streamed into a row matches the column types.
    const auto row = [](const char *tag, const QString &key, int choice, const QString &typed,
                        const QString &message, const QByteArray &inFile) {
        QTest::newRow(tag) << key << choice << typed << message << inFile;
    };
    row("channel 31", E::channelKey, 1, "31", "31 is out of range (1 to 30)", R"({"channel": 31})");
    row("channel 0", E::channelKey, 1, "0", "0 is out of range (1 to 30)", R"({"channel": 0})");
    row("channel in words", E::channelKey, 1, "five", "must be a whole number, not \"five\"",
        R"({"channel": "five"})");
    row("channel blank", E::channelKey, 1, "",
        "missing; type a value or choose \"keep the "
        "unit's\"",
        "");
    row("sf 13", E::sfKey, 1, "13", "13 is out of range (7 to 12)", R"({"spreadingFactor": 13})");
    row("network ID", E::networkIdKey, 1, "12345", "\"12345\" is not 1 to 4 hex digits",
        R"({"networkId": "12345"})");
    row("destination ID blank", E::destinationIdKey, 1, "", "\"\" is not 1 to 4 hex digits",
        R"({"destinationId": ""})");
    row("list item", E::multicastKey, 1, "0101 xyz", "\"xyz\" is not 1 to 4 hex digits",
        R"({"multicastIds": ["0101", "xyz"]})");
    // IDs are compared as numbers: 0x101 and 0101 are both hex 101. The message quotes the entry
    // as typed and names the earlier one with four digits.
    row("list repeats", E::multicastKey, 1, "0101, 0x101", "\"0x101\" repeats 0101",
        R"({"multicastIds": ["0101", "0x101"]})");
    row("list of eleven", E::multicastKey, 1, "1 2 3 4 5 6 7 8 9 A B", "11 IDs, at most 10",
        R"({"multicastIds": ["1","2","3","4","5","6","7","8","9","A","B"]})");
    row("fixed ID", E::localIdKey, 1, "G", "\"G\" is not 1 to 4 hex digits",
        R"({"localId": {"rule": "fixed", "value": "G"}})");
    row("counter start", E::localIdKey, 2, "10000", "\"10000\" is not 1 to 4 hex digits",
        R"({"localId": {"rule": "counter", "start": "10000"}})");
    row("step 0", E::stepKey, 2, "0", "step: 0 is out of range (1 to 255)",
        R"({"localId": {"rule": "counter", "start": "1", "step": 0}})");
    row("step 256", E::stepKey, 2, "256", "step: 256 is out of range (1 to 255)",
        R"({"localId": {"rule": "counter", "start": "1", "step": 256}})");
}

// The message stands under the row, the field has the red frame, and nothing is written. The
// loader, given the same value in a file, refuses it in the same words.
void TestProfileEditor::refusesWhatTheLoaderRefuses()
{
    QFETCH(QString, key);
    QFETCH(int, choice);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QByteArray, inFile);
    ProfileEditor editor;
    editor.setProfile(counterProfile(), {});
    const bool step = key == ProfileEditor::stepKey;
    const QString rowKey = step ? ProfileEditor::localIdKey : key;
    editor.choice(rowKey)->setCurrentIndex(choice);
    editor.field(key)->setText(typed);
    const QString path = m_dir.filePath("refused.json");
    QFile::remove(path);

    QVERIFY(!editor.saveTo(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(editor.message(rowKey)->text(), message);
    QVERIFY(markedRed(editor.field(key)));
    QCOMPARE(editor.field(key)->accessibleDescription(), message);
    // Only the faulty row speaks.
    for (const QString &other :
         {ProfileEditor::nameKey, ProfileEditor::modeKey, ProfileEditor::channelKey,
          ProfileEditor::castModeKey, ProfileEditor::multicastKey, ProfileEditor::localIdKey}) {
        if (other != rowKey)
            QVERIFY2(editor.message(other)->text().isEmpty(), qPrintable(other));
    }
    QVERIFY(editor.outcomeLabel()->text().startsWith("Not saved"));

    if (!inFile.isEmpty()) {
        const ProfileResult loaded = profile::parse(
            R"({"format": "lora-config-profile", "version": 1, "settings": )" + inFile + "}");
        QVERIFY(!loaded.ok());
        const QString reason = loaded.error.english().mid(loaded.key.size() + 2);
        QCOMPARE(step ? "step: " + reason : reason, message);
    }

    // Corrected, the mark goes as the user types and the profile is saved.
    editor.choice(rowKey)->setCurrentIndex(0);
    editor.field(key)->setText("7");
    emit editor.field(key)->textEdited("7");
    QVERIFY(!markedRed(editor.field(key)));
    QVERIFY2(editor.saveTo(path), qPrintable(editor.message(rowKey)->text()));
}

// A file is changed only after the user saw what changes in it; a file the tool cannot read
// is replaced only when the user agrees.
void TestProfileEditor::saveOverShowsWhatChanges()
{
    const QString path = m_dir.filePath("site.json");
    QVERIFY(profile::save(counterProfile(), path).saved);
    const QByteArray before = fileContent(path);

    Profile changed = counterProfile();
    changed.channel = 7;
    changed.localId = {LocalIdRule::Kind::Fixed, "0B00", 1};
    ProfileEditor editor;
    editor.setProfile(changed, path);
    QStringList asked;
    bool answer = false;
    // Stands in for the dialog. Both variables are captured by reference, so setting answer later
    // changes the reply without a new callback, and asked collects every question as title, bar,
    // text.
    editor.askConfirm = [&](const QString &title, const QString &text) {
        asked << title + "|" + text;
        return answer;
    };
    QVERIFY(!editor.save());
    // Comparing the whole list also proves that there was just one question. Only the two settings
    // that differ are named, and a step is shown for the counter but not for the fixed ID.
    QCOMPARE(asked,
             QStringList{"Change site.json?|Saving changes the profile site.json:\n\n"
                         "\u2022 Channel 5 \u2192 7\n"
                         "\u2022 Local ID rule counter from 0A01, step 3 \u2192 fixed 0B00\n\n"
                         "Save these changes?"});
    QCOMPARE(fileContent(path), before);
    QCOMPARE(editor.outcomeLabel()->text(), QString("Not saved: site.json was left as it was."));

    answer = true;
    QVERIFY(editor.save());
    QCOMPARE(*profile::load(path).profile, changed);

    // Saved again unchanged: nothing to ask.
    asked.clear();
    // The answer is still yes, so success alone proves little; the empty list shows that no
    // question came up.
    QVERIFY(editor.save());
    QVERIFY(asked.isEmpty());

    // Not a profile: named as such before it is replaced.
    QFile other(m_dir.filePath("notes.json"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // Valid JSON but without a format entry, which is the reason the question quotes.
    other.write("{\"shopping\": [\"milk\"]}");
    other.close();
    answer = false;
    QVERIFY(!editor.saveTo(other.fileName()));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith("Replace notes.json?|notes.json is not a profile this tool "
                                      "can read:\nformat: missing"),
             qPrintable(asked.first()));
    QCOMPARE(fileContent(other.fileName()), QByteArray("{\"shopping\": [\"milk\"]}"));
}

// Made in the editor, applied by lora-config-cli to two units: the first gets the counter's
// start, the second the start and one step.
void TestProfileEditor::counterAppliedByTheCommandLineTool()
{
    ProfileEditor editor;
    editor.setProfile(Profile{}, {});
    editor.field(ProfileEditor::nameKey)->setText("Hall 3");
    editor.choice(ProfileEditor::channelKey)->setCurrentIndex(1);
    editor.field(ProfileEditor::channelKey)->setText("12");
    editor.choice(ProfileEditor::localIdKey)->setCurrentIndex(2);
    editor.field(ProfileEditor::localIdKey)->setText("0b00");
    editor.field(ProfileEditor::stepKey)->setText("3");
    const QString path = m_dir.filePath("hall3.json");
    QVERIFY(editor.saveTo(path));

    // The tool's run as its process makes it, in this process on virtual units; its records
    // and registry in a home of its own.
    QTemporaryDir home;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    const auto restore = qScopeGuard([&dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
    for (const QString &expected : {QString("0x0B00"), QString("0x0B03")}) {
        sim::VirtualUnit unit;
        FILE *out = std::tmpfile();
        FILE *err = std::tmpfile();
        Tool tool(out, err);
        tool.setLinks([&unit](const QString &) { return &unit; });
        const int status = tool.runCommandLine(
            {"lora-config-cli", "apply", path, "--json", "--port", unit.portName()});
        std::rewind(err);
        char text[4096] = {};
        std::fread(text, 1, sizeof text - 1, err);
        std::fclose(out);
        std::fclose(err);
        QVERIFY2(status == 0, text);
        QCOMPARE(unit.state().localId, expected);
        QCOMPARE(unit.state().channel, 12);
    }
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it,
// here at the end.
QTEST_MAIN(TestProfileEditor)
#include "tst_profileeditor.moc"

// Save cannot save a profile that has no file: it looks off and says why. Close asks about
// edits not saved: Cancel stays, Save saves first, Discard goes; with no edits nothing is asked.
void TestProfileEditor::saveAndCloseSayWhatTheyDo()
{
    ProfileEditor editor;
    editor.setProfile(counterProfile(), {});
    auto *save = editor.findChild<PushBut1 *>("saveEdited");
    auto *close = editor.findChild<PushBut1 *>("closeEditor");
    QVERIFY(!save->isEnabled());
    QCOMPARE(save->styleSheet(), QString(styles::style_but_off));
    QVERIFY(save->toolTip().contains("Save As"));

    int asked = 0;
    int answer = 2;
    editor.askUnsaved = [&](const QString &) {
        ++asked;
        return answer;
    };
    editor.askConfirm = [](const QString &, const QString &) { return true; };
    editor.show();
    close->click();
    QCOMPARE(asked, 0);
    QVERIFY(!editor.isVisible());

    const QString path = m_dir.filePath("closing.json");
    QFile::remove(path);
    QVERIFY(editor.saveTo(path));
    QVERIFY(save->isEnabled());
    QCOMPARE(save->styleSheet(), QString(styles::style_but));
    editor.show();
    editor.field(ProfileEditor::channelKey)->setText("12");
    close->click();
    QCOMPARE(asked, 1);
    QVERIFY(editor.isVisible());
    answer = 0;
    close->click();
    QCOMPARE(asked, 2);
    QVERIFY(!editor.isVisible());
    QCOMPARE(profile::load(path).profile->channel, std::optional<int>(12));

    editor.show();
    editor.field(ProfileEditor::channelKey)->setText("13");
    answer = 1;
    close->click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(profile::load(path).profile->channel, std::optional<int>(12));
}
