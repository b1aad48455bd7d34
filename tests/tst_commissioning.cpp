#include "csvreader.h"
#include "platform/appidentity.h"
#include "platform/language.h"
#include "ports/portlist.h"
#include "profiles/profile.h"
#include "site/record.h"
#include "site/registry.h"
#include "site/registrylocation.h"
#include "unitrig.h"
#include "window/commissioningpage.h"
#include "window/operationscope.h"
#include "window/plandialog.h"
#include "window/portselector.h"
#include "window/profileeditor.h"
#include "window/sitedialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace commands;

// The Commissioning page against the simulated unit. Settings and records go to a temporary
// home (see main), never to the user's.
class TestCommissioning : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtWhenFirstShown();
    void openProfileFillsPageAndForm();
    void badProfileChangesNothing_data();
    void badProfileChangesNothing();
    void editedFormNotOverwrittenUnasked();
    void saveFormAsOpensTheEditor();
    void saveOverCounterProfileSaysWhatGoes();
    void staleProfileNeverApplied();
    void guideUntilAProfileIsOpen();
    void compareMarksWhatDiffers();
    void compareInTheTechniciansLanguage();
    void applyRecordsAndCountsOn();
    void notTakenMovesCounterOn();
    void unitDoneBeforeIsAskedAbout();
    void earlierCountersCarriedOver();
    void recordFailureSaid();
    void applyNeedsPortAndProfile();
    void registryCallsOnTheWorker();
    void registryChoiceNeverFallsBack();
    void formWriteRecorded_data();
    void formWriteRecorded();
    void formWriteOntoAHeldPairRefused();
    void applyOntoAnotherUnitsPairIsAConflict();
    void choicesRemembered();
    void recordsFolderOpened();
    void planImportRefusesAndAsks();
    void plannedApplyUsesItsRow();
    void replacementTakesTheRow();

private:
    QString writeProfile(const QByteArray &json, const QString &name = "site.json");

    QTemporaryDir m_dir;
};

static const QByteArray siteProfile = R"({
    "format": "lora-config-profile", "version": 1, "name": "Site B",
    "settings": {"transmissionMode": "RUDI", "channel": 7, "spreadingFactor": 9,
                 "castMode": "unicast", "destinationId": "0030",
                 "multicastIds": ["0101", "0104"],
                 "localId": {"rule": "counter", "start": "0A01", "step": 2}}})";

static QStringList column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// Every command a read sends is a question, or the exit from command mode.
static bool onlyQuestions(const QStringList &commands)
{
    return std::all_of(commands.cbegin(), commands.cend(), [](const QString &command) {
        return command.endsWith("=?") || command == "at+exit";
    });
}

// The units of a network in the registry the window uses by default.
static QList<registry::Unit> registryUnits(const QString &network)
{
    Registry registry(*registrylocation::parse({}).location);
    const auto units = registry.units(network);
    return units.ok() ? *units : QList<registry::Unit>();
}

void TestCommissioning::init()
{
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(registrylocation::defaultSqlitePath() + QLatin1String(suffix));
    QDir(record::defaultFolder()).removeRecursively();
    QFile::remove(record::defaultFolder());
    QSettings().clear();
    QSettings().sync();
}

void TestCommissioning::cleanup()
{
    gc::setPortSource({});
}

QString TestCommissioning::writeProfile(const QByteArray &json, const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return {};
    return path;
}

static QList<QStringList> recordRows()
{
    QFile file(QDir(record::defaultFolder()).filePath(record::fileName(QDate::currentDate())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto rows = readCsv(file.readAll());
    return rows ? *rows : QList<QStringList>{{"malformed"}};
}

// The record's field of a row by its column name.
static QString field(const QStringList &row, const QString &name)
{
    return row.value(record::header().indexOf(name));
}

void TestCommissioning::builtWhenFirstShown()
{
    QthreadApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CommissioningPage *page = window.tab_commission;
    QVERIFY(!page->table());
    QVERIFY(page->findChildren<QWidget *>().isEmpty());
    window.tabWidget_2->setCurrentWidget(page);
    QVERIFY(page->table());
    QVERIFY(page->applyButton()->isVisible());
    QCOMPARE(page->table()->columnCount(), int(CommissioningPage::ColumnCount));
}

void TestCommissioning::openProfileFillsPageAndForm()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    const int opened = rig.unit.openCount();
    w.nid->setText("0042");
    w.label_mc3->setText("0555");
    const QString path = writeProfile(siteProfile);

    // Through the button, as the technician does it.
    CommissioningPage *page = w.tab_commission;
    page->askOpenPath = [path] { return path; };
    page->openButton()->click();

    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
    QCOMPARE(page->profilePath(), path);
    QVERIFY(page->profileLabel()->text().contains("Site B"));
    QCOMPARE(page->findChild<QLabel *>("localIdRule")->text(),
             QString("next free from 0A01, step 2"));
    QCOMPARE(column(page->table(), CommissioningPage::ProfileColumn),
             (QStringList{"RUDI", "7", "9", "keep", "next free from 0A01", "Unicast", "0030",
                          "0101 0104"}));
    QCOMPARE(column(page->table(), CommissioningPage::UnitColumn), padded({}, 8));
    // The form: what the profile holds; the network ID, which it leaves out, as it was.
    QCOMPARE(w.TMode->currentText(), QString("RUDI"));
    QCOMPARE(w.ch->value(), 7);
    QCOMPARE(w.sf->value(), 9);
    QCOMPARE(w.nid->text(), QString("0042"));
    QCOMPARE(w.lid->text(), QString());
    QCOMPARE(w.did->text(), QString("0030"));
    QCOMPARE(w.BMode->currentText(), QString("Unicast"));
    QCOMPARE(rig.multicastFields(), padded({"0101", "0104"}));
    QCOMPARE(rig.unit.openCount(), opened);
    // What came from the profile and what stayed, on the status line and on the page.
    const QString filled = "Transmission Mode, Channel, SF, Cast Mode, Destination ID, Multicast "
                           "Destination IDs from the profile; Network ID, Local ID kept from the "
                           "unit (the Local ID comes from the registry at Apply).";
    QVERIFY2(w.statusText().contains(filled), qPrintable(w.statusText()));
    QVERIFY(page->verdictText().contains(filled));

    // A profile that leaves the channel out keeps what the form shows; the user's own edit is
    // replaced only once they agreed.
    int asked = 0;
    page->askFillForm = [&asked](const QString &) { return ++asked; };
    w.ch->setValue(17);
    QVERIFY(page->openProfile(writeProfile(R"({"format": "lora-config-profile", "version": 1,
        "settings": {"spreadingFactor": 12}})",
                                           "sf.json")));
    QCOMPARE(asked, 1);
    QCOMPARE(w.ch->value(), 17);
    QCOMPARE(w.sf->value(), 12);
    QCOMPARE(w.lid->text(), QString());
    QCOMPARE(rig.unit.openCount(), opened);
}

// A profile opened over the user's edits: asked first, and the form left alone on "no". A read
// puts the unit into the form, and the next profile is put in unasked.
void TestCommissioning::editedFormNotOverwrittenUnasked()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    CommissioningPage *page = w.tab_commission;
    QStringList questions;
    page->askFillForm = [&questions](const QString &question) {
        questions << question;
        return false;
    };
    w.on_but1();
    QVERIFY(statusOk(w));
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    QVERIFY(questions.isEmpty());
    QCOMPARE(w.ch->value(), 7);

    w.lid->setFocus();
    w.lid->selectAll();
    QTest::keyClicks(w.lid, "0BBB");
    w.BMode->setCurrentIndex(w.BMode->findText("Multicast"));
    emit w.BMode->activated(w.BMode->currentIndex());
    QVERIFY(page->openProfile(writeProfile(R"({"format": "lora-config-profile", "version": 1,
        "settings": {"channel": 20, "castMode": "unicast"}})",
                                           "other.json")));
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains("other.json"), qPrintable(questions.first()));
    // Not one field of it: a mixed form would be neither the unit's nor the profile's.
    QCOMPARE(w.ch->value(), 7);
    QCOMPARE(w.lid->text(), QString("0BBB"));
    QCOMPARE(w.BMode->currentText(), QString("Multicast"));
    QCOMPARE(page->profilePath(), m_dir.filePath("other.json"));
    QVERIFY2(w.statusText().contains("the form keeps your edits"), qPrintable(w.statusText()));

    w.on_but1();
    QVERIFY(page->openProfile(m_dir.filePath("other.json")));
    QCOMPARE(questions.size(), 1);
    QCOMPARE(w.ch->value(), 20);
}

void TestCommissioning::badProfileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("named"); // what the message must name
    const QByteArray head = R"({"format": "lora-config-profile", "version": 1, "settings": )";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "bad.json:1:11: ";
    QTest::newRow("unknown version")
        << QByteArray(R"({"format": "lora-config-profile", "version": 9, "settings": {}})")
        << "version";
    QTest::newRow("channel out of range") << head + R"({"channel": 31}})"
                                          << "channel";
    QTest::newRow("ID of five digits") << head + R"({"destinationId": "12345"}})"
                                       << "destinationId";
    QTest::newRow("unknown key") << head + R"({"power": 3}})"
                                 << "power";
}

void TestCommissioning::badProfileChangesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, named);
    QthreadApp w;
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    w.ch->setValue(3);
    w.lid->setText("0777");

    QVERIFY(!page->openProfile(writeProfile(json, "bad.json")));
    QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY2(w.statusText().contains(named), qPrintable(w.statusText()));
    QVERIFY(w.statusText().contains("bad.json"));
    QCOMPARE(w.ch->value(), 3);
    QCOMPARE(w.lid->text(), QString("0777"));
    QCOMPARE(page->profile()->name, QString("Site B"));
    QCOMPARE(page->profilePath(), m_dir.filePath("site.json"));
}

void TestCommissioning::saveFormAsOpensTheEditor()
{
    QthreadApp w;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    int runs = 0;
    page->runEditor = [&runs](ProfileEditor &) { ++runs; };

    // Nothing read, no mode: refused before any dialog.
    page->saveButton()->click();
    QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY2(w.statusText().contains("Transmission Mode"), qPrintable(w.statusText()));
    QCOMPARE(runs, 0);

    w.TMode->setCurrentText("RUDI");
    w.ch->setValue(12);
    w.sf->setValue(11);
    w.nid->setText("0042");
    w.lid->setText("0a7");
    w.did->setText("0030");
    w.BMode->setCurrentText("Multicast");
    w.label_mc1->setText("0101");
    w.label_mc4->setText("0202");
    const QString path = m_dir.filePath("from-form.json");
    page->runEditor = [&](ProfileEditor &editor) {
        ++runs;
        // The form's values, the rule keep, the form's local ID at hand for "fixed".
        QCOMPARE(editor.path(), QString());
        QCOMPARE(editor.field(ProfileEditor::channelKey)->text(), QString("12"));
        QCOMPARE(editor.field(ProfileEditor::networkIdKey)->text(), QString("0042"));
        QCOMPARE(editor.field(ProfileEditor::multicastKey)->text(), QString("0101 0202"));
        QCOMPARE(editor.choice(ProfileEditor::localIdKey)->currentIndex(), 0);
        QCOMPARE(editor.field(ProfileEditor::localIdKey)->text(), QString("0A7"));
        editor.choice(ProfileEditor::localIdKey)->setCurrentIndex(1);
        editor.field(ProfileEditor::nameKey)->setText("Hall 3");
        // The site's own network ID, which the form cannot change.
        editor.field(ProfileEditor::networkIdKey)->setText("0x00C1");
        editor.askSavePath = [path](const QString &) { return path; };
        QVERIFY(editor.saveAs());
    };
    page->saveButton()->click();
    QCOMPARE(runs, 1);
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));

    const ProfileResult loaded = profile::load(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error.english()));
    QCOMPARE(page->profilePath(), path);
    QCOMPARE(*loaded.profile, *page->profile());
    const Profile &p = *loaded.profile;
    QCOMPARE(p.name, QString("Hall 3"));
    QCOMPARE(p.mode, std::optional<TxMode>(TxMode::Rudi));
    QCOMPARE(p.channel, std::optional<int>(12));
    QCOMPARE(p.spreadingFactor, std::optional<int>(11));
    QCOMPARE(p.networkId, std::optional<QString>("00C1"));
    QCOMPARE(p.destinationId, std::optional<QString>("0030"));
    QCOMPARE(p.castMode, std::optional<CastMode>(CastMode::Multicast));
    QCOMPARE(p.multicastIds, std::optional<QStringList>({"0101", "0202"}));
    QCOMPARE(p.localId, (LocalIdRule{LocalIdRule::Kind::Fixed, "0A7", 1}));
    // The form stays as it was.
    QCOMPARE(w.nid->text(), QString("0042"));
}

// The form saved over a counter profile would lose its name and its counter: the user is told
// so first, and "no" leaves the file as it was.
void TestCommissioning::saveOverCounterProfileSaysWhatGoes()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    CommissioningPage *page = w.tab_commission;
    w.on_but1();
    const QString path = writeProfile(siteProfile);
    QVERIFY(page->openProfile(path));
    QString question;
    page->runEditor = [&](ProfileEditor &editor) {
        editor.askConfirm = [&question](const QString &, const QString &text) {
            question = text;
            return false;
        };
        QVERIFY(!editor.saveTo(path));
    };
    page->saveFormAsProfile();
    for (const QString &change : {QString("Name \"Site B\" \u2192 \"\""),
                                  QString("Local ID rule counter from 0A01, step 2 \u2192 keep")})
        QVERIFY2(question.contains(change), qPrintable(question));
    QCOMPARE(profile::load(path).content, siteProfile);
}

// The file is read again before every Compare and Apply: an edit made on disk after Open is
// what is applied, and said; a file gone refuses the Apply before the port is opened.
void TestCommissioning::staleProfileNeverApplied()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    CommissioningPage *page = w.tab_commission;
    const QString path = writeProfile(siteProfile);
    QVERIFY(page->openProfile(path));
    QByteArray edited = siteProfile;
    edited.replace(R"("channel": 7)", R"("channel": 8)");
    QVERIFY(!writeProfile(edited).isEmpty());

    page->apply();
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
    QCOMPARE(rig.unit.state().channel, 8);
    QVERIFY2(page->verdictText().startsWith("The profile site.json changed on disk since it was "
                                            "opened and was read again: Channel 7 \u2192 8."),
             qPrintable(page->verdictText()));
    QCOMPARE(page->profile()->channel, std::optional<int>(8));
    QList<QStringList> rows = recordRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(field(rows.at(1), "Profile SHA-256"), profile::sha256Hex(edited));
    QCOMPARE(field(rows.at(1), "Channel After"), QString("8"));

    // Compare too reads the file again.
    edited.replace(R"("spreadingFactor": 9)", R"("spreadingFactor": 10)");
    QVERIFY(!writeProfile(edited).isEmpty());
    page->compare();
    QVERIFY2(page->verdictText().contains("SF 9 \u2192 10"), qPrintable(page->verdictText()));
    QVERIFY(page->verdictText().contains("1 of 8 settings differ"));
    QVERIFY(page->verdictText().contains(": SF."));

    // The editor, too, starts from the file as it is now.
    edited.replace(R"("spreadingFactor": 10)", R"("spreadingFactor": 11)");
    QVERIFY(!writeProfile(edited).isEmpty());
    QString shown;
    page->runEditor = [&shown](ProfileEditor &editor) {
        shown = editor.field(ProfileEditor::sfKey)->text();
    };
    page->editProfile();
    QCOMPARE(shown, QString("11"));

    // Gone, or no longer a profile: refused, nothing sent, nothing recorded.
    for (const QByteArray &broken : {QByteArray(), QByteArray("{\"format\": ")}) {
        if (broken.isEmpty())
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(!writeProfile(broken).isEmpty());
        rig.clearRecords();
        page->apply();
        QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
        QVERIFY2(page->verdictText().startsWith("Nothing was written: the profile site.json "
                                                "cannot be used now"),
                 qPrintable(page->verdictText()));
        QVERIFY(rig.sent().isEmpty());
        QCOMPARE(recordRows().size(), 2);
    }
    // The copy opened last is still there to be saved again.
    shown.clear();
    page->editProfile();
    QCOMPARE(shown, QString("11"));
    QVERIFY2(w.statusText().startsWith("Editing the copy opened earlier"),
             qPrintable(w.statusText()));
}

void TestCommissioning::guideUntilAProfileIsOpen()
{
    QthreadApp w;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->guideLabel()->isVisible());
    QVERIFY(page->guideLabel()->text().startsWith("How a site is commissioned\n\n1.  Open"));
    QVERIFY(!page->table()->isVisible());
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    QVERIFY(!page->guideLabel()->isVisible());
    QVERIFY(page->table()->isVisible());
}

void TestCommissioning::compareMarksWhatDiffers()
{
    UnitRig rig; // channel 5, SF 9, local 0x0010, multicast to 0x0020, list 0101 0102 0103
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    const sim::UnitState before = rig.unit.state();
    rig.clearRecords();

    page->compareButton()->click();
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
    QCOMPARE(
        column(page->table(), CommissioningPage::UnitColumn),
        (QStringList{"RUDI", "5", "9", "0001", "0010", "Multicast", "0020", "0101 0102 0103"}));
    QCOMPARE(column(page->table(), CommissioningPage::MarkColumn),
             (QStringList{"= same", "\u2260 differs", "= same", "= same", "\u2013 not compared",
                          "\u2260 differs", "\u2260 differs", "\u2260 differs"}));
    QVERIFY(page->verdictText().contains("4 of 8 settings differ"));
    QCOMPARE(rig.sent(), rudiQueries);
    QVERIFY(onlyQuestions(rig.sent()));
    QCOMPARE(rig.unit.state(), before);
    // A compare reserves nothing.
    QVERIFY(registryUnits("0001").isEmpty());
}

// The compare table names the settings and what the profile asks in the loaded language; the
// profile's rule stays a rule ("next free from") and a setting it leaves out is kept.
void TestCommissioning::compareInTheTechniciansLanguage()
{
    struct BackToEnglish
    {
        ~BackToEnglish() { language::use(language::english); }
    } back;
    language::use(QStringLiteral("de"));
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    page->compareButton()->click();
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
    const QStringList settings = column(page->table(), CommissioningPage::SettingColumn);
    QCOMPARE(settings.at(1), QString("Kanal"));
    QCOMPARE(settings.at(3), QString("Netzwerk-ID"));
    const QStringList asked = column(page->table(), CommissioningPage::ProfileColumn);
    QCOMPARE(asked.at(3), QString("beibehalten"));
    QCOMPARE(asked.at(4), QString("nächste freie ab 0A01"));
    QVERIFY2(page->verdictText().contains("Kanal, Adressierung"), qPrintable(page->verdictText()));
}

// How many rows the record held when the status line first showed a verdict.
static QObject *s_statusLine = nullptr;
static int s_rowsAtVerdict = -1;
static void watchVerdict(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged || event->object() != s_statusLine ||
        s_rowsAtVerdict >= 0)
        return;
    if (static_cast<StatusLine *>(s_statusLine)->message().contains("verified"))
        s_rowsAtVerdict = recordRows().size();
}

void TestCommissioning::applyRecordsAndCountsOn()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    const QString path = writeProfile(siteProfile);
    QVERIFY(page->openProfile(path));

    // The status line tells a screen reader of each message: the moment the verdict shows.
    s_statusLine = w.statusLine;
    // As when a screen reader is running: only then are changes announced at all.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const QAccessible::UpdateHandler old = QAccessible::installUpdateHandler(watchVerdict);
    page->applyButton()->click();
    QAccessible::installUpdateHandler(old);
    platform->setActive(false);
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
    QCOMPARE(s_rowsAtVerdict, 2); // the header and this Apply's row
    QVERIFY(page->lastApply() && page->lastApply()->verified());
    QVERIFY(page->verdictText().startsWith(rig.unit.portName() + ": Written and verified"));
    QCOMPARE(w.statusText(), page->verdictText());
    QCOMPARE(rig.unit.state().channel, 7);
    QCOMPARE(rig.unit.state().localId, QString("0x0A01"));
    QStringList held = rig.unit.state().multicast;
    held.sort();
    QCOMPARE(held, (QStringList{"0x0101", "0x0104"}));
    // The registry knows the unit by its new ID, and the profile is still loaded.
    const QList<registry::Unit> units = registryUnits("0001");
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.first().localId, QString("0A01"));
    QCOMPARE(units.first().status, registry::Status::Holds);
    QVERIFY(page->verdictText().contains("Local ID 0A01 from the registry"));
    QCOMPARE(page->profilePath(), path);
    // The form holds the read-back, and the page stays in view.
    QCOMPARE(w.ch->value(), 7);
    QCOMPARE(w.lid->text(), QString("0A01"));
    QCOMPARE(w.tabWidget_2->currentWidget(), static_cast<QWidget *>(page));
    const QStringList marks = column(page->table(), CommissioningPage::MarkColumn);
    QCOMPARE(marks, (QStringList{"= same", "\u2713 taken", "= same", "= same", "\u2713 taken",
                                 "\u2713 taken", "\u2713 taken", "\u2713 taken"}));

    const QList<QStringList> rows = recordRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), record::header());
    const QStringList &row = rows.at(1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList expected{
        field(row, "Time"), // checked below
        "apply",
        record::operatorName(),
        record::computerName(),
        rig.unit.portName(),
        "", // the simulated unit's port has no adapter serial number
        "site.json",
        profile::sha256Hex(file.readAll()),
        "RUDI",
        "RUDI",
        "5",
        "7",
        "9",
        "9",
        "0001",
        "0001",
        "0010",
        "0A01",
        "Multicast",
        "Unicast",
        "0020",
        "0030",
        "0101 0102 0103",
        "0101 0104",
        "verified",
        "",
        field(row, "Message"),
    };
    QCOMPARE(row, expected);
    const QDateTime time = QDateTime::fromString(field(row, "Time"), Qt::ISODate);
    QVERIFY(time.isValid());
    QVERIFY(qAbs(time.secsTo(QDateTime::currentDateTime())) < 60);
    QVERIFY(field(row, "Message").startsWith("Written and verified"));
}

void TestCommissioning::notTakenMovesCounterOn()
{
    UnitRig rig;
    rig.unit.ignoreSetting("at+sf");
    QthreadApp &w = rig.window;
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(R"({"format": "lora-config-profile", "version": 1,
        "settings": {"channel": 8, "spreadingFactor": 12,
                     "localId": {"rule": "counter", "start": "0B00"}}})")));

    page->apply();
    QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY2(page->verdictText().contains("Not taken: SF (sent 12, the unit holds 9)"),
             qPrintable(page->verdictText()));
    // The unit took its new ID with the rest: the next unit must not get it too.
    QCOMPARE(rig.unit.state().localId, QString("0x0B00"));
    const QList<registry::Unit> units = registryUnits("0001");
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.first().localId, QString("0B00"));
    QCOMPARE(units.first().status, registry::Status::Holds);
    QCOMPARE(rig.unit.state().channel, 8);

    const QList<QStringList> rows = recordRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(field(rows.at(1), "Verdict"), QString("not taken"));
    QCOMPARE(field(rows.at(1), "Not Taken"), QString("SF"));
    QCOMPARE(field(rows.at(1), "SF Before"), QString("9"));
    QCOMPARE(field(rows.at(1), "SF After"), QString("9"));
}

// A unit that holds an ID the registry gave, with another label: the technician is asked (with
// the window taking input again), and the answer decides; the same unit plugged again with its
// own label is left alone.
void TestCommissioning::unitDoneBeforeIsAskedAbout()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    page->labelEdit()->setText("SN-1");
    page->apply();
    QCOMPARE(rig.unit.state().localId, QString("0x0A01"));
    QCOMPARE(page->labelEdit()->text(), QString()); // the next unit gets its own

    // Again with its own label: already commissioned, nothing written.
    rig.clearRecords();
    page->labelEdit()->setText("SN-1");
    page->apply();
    QVERIFY2(page->verdictText().contains("Already commissioned as 0A01"),
             qPrintable(page->verdictText()));
    QVERIFY(onlyQuestions(rig.sent()));

    // Another label: asked; "neither" writes nothing, "a second unit" gives the next free ID.
    int asked = 0;
    int answer = -1;
    page->askIfDone = [&](const QString &question) {
        ++asked;
        [&] {
            QVERIFY(!OperationScope::isRunning());
            QVERIFY2(question.contains("SN-2") && question.contains("SN-1"), qPrintable(question));
        }();
        return answer;
    };
    rig.clearRecords();
    page->labelEdit()->setText("SN-2");
    page->apply();
    QCOMPARE(asked, 1);
    QVERIFY(onlyQuestions(rig.sent()));
    QCOMPARE(rig.unit.state().localId, QString("0x0A01"));
    answer = 1;
    page->labelEdit()->setText("SN-2");
    page->apply();
    QCOMPARE(asked, 2);
    QCOMPARE(rig.unit.state().localId, QString("0x0A03"));
    QVERIFY2(page->verdictText().contains("Local ID 0A03 from the registry"),
             qPrintable(page->verdictText()));
    QCOMPARE(registryUnits("0001").size(), 2);
}

// A batch that an earlier version counted goes on where it stopped, not at its first ID.
void TestCommissioning::earlierCountersCarriedOver()
{
    const QString path = writeProfile(R"({"format": "lora-config-profile", "version": 1,
        "settings": {"networkId": "0001", "localId": {"rule": "counter", "start": "0A01",
                     "step": 2}}})");
    {
        // As the earlier version left it after 0A01 and 0A03.
        QSettings store;
        const QString group =
            QStringLiteral("localIdCounter/") +
            QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath()));
        store.setValue(group + QStringLiteral("/start"), QStringLiteral("0A01"));
        store.setValue(group + QStringLiteral("/next"), QStringLiteral("0A05"));
    }
    UnitRig rig;
    CommissioningPage *page = rig.window.tab_commission;
    QVERIFY(page->openProfile(path));
    page->apply();
    QCOMPARE(rig.unit.state().localId, QString("0x0A05"));
}

// The unit took the profile, so the counter moves on; but the verdict says that its row is
// missing.
void TestCommissioning::recordFailureSaid()
{
    QVERIFY(QDir().mkpath(QFileInfo(record::defaultFolder()).path()));
    QFile blocker(record::defaultFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.on_but1();
    QVERIFY(statusOk(w));
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    rig.clearRecords();
    const sim::UnitState before = rig.unit.state();

    // A write that could not be recorded is not made: from the page and from the form.
    page->apply();
    QVERIFY(!page->lastApply());
    QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY2(page->verdictText().contains("Cannot write the record"),
             qPrintable(page->verdictText()));
    QVERIFY(registryUnits("0001").isEmpty());
    w.lms();
    QVERIFY2(w.statusText().contains("Cannot write the record") &&
                 w.statusText().contains("Nothing was written"),
             qPrintable(w.statusText()));
    QCOMPARE(rig.sent(), QStringList());
    QVERIFY(rig.unit.state() == before);
}

// The registry the page uses is the one chosen, named on the page at all times; one that
// cannot be used stops the Apply before anything goes to the unit and is never traded for the
// default file.
void TestCommissioning::registryChoiceNeverFallsBack()
{
    const QString typo = QStringLiteral("postgresql:/db.site/registry");
    QSettings().setValue(registrylocation::settingKey, typo);
    QSettings().sync();
    qputenv(registrylocation::environmentVariable, m_dir.filePath("elsewhere.sqlite").toUtf8());
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    qunsetenv(registrylocation::environmentVariable);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->registryLabel()->isVisible());
    QVERIFY2(page->registryLabel()->toolTip().contains("\"" + typo + "\""),
             qPrintable(page->registryLabel()->toolTip()));
    QVERIFY2(page->registryLabel()->toolTip().contains("LORA_CONFIG_REGISTRY names another"),
             qPrintable(page->registryLabel()->toolTip()));
    // Fits the page: nothing below it is cut off.
    QVERIFY(page->registryLabel()->geometry().bottom() < page->height());

    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    page->apply();
    QVERIFY2(page->verdictText().contains("Nothing was written") &&
                 page->verdictText().contains(typo),
             qPrintable(page->verdictText()));
    QVERIFY(rig.sent().isEmpty());
    QVERIFY(!QFile::exists(registrylocation::defaultSqlitePath()));

    // A registry that cannot be used now is taken all the same, and said so: still nothing
    // goes to a unit, and the page names that registry, not another.
    const QString down = QStringLiteral("host=127.0.0.1 port=1 dbname=site user=lora");
    QVERIFY(page->useRegistry(down).startsWith("Chosen, but it cannot be used now"));
    QVERIFY(page->registryLabel()->toolTip().contains("127.0.0.1:1"));
    page->apply();
    QVERIFY2(page->verdictText().contains("127.0.0.1:1"), qPrintable(page->verdictText()));
    QVERIFY(rig.sent().isEmpty());
    QVERIFY(!QFile::exists(registrylocation::defaultSqlitePath()));

    // A file that is not there is a typo: refused, nothing made, the choice stands.
    const QString missing = m_dir.filePath("site/registry.sqlite");
    QVERIFY(page->useRegistry(missing).contains("New Registry"));
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(QSettings().value(registrylocation::settingKey).toString(), down);
    // Asked for, it is made and used.
    QCOMPARE(page->newRegistry(missing), QString());
    QVERIFY(QFile::exists(missing));
    QVERIFY(page->registryLabel()->toolTip().startsWith(missing));
    page->apply();
    QVERIFY2(page->lastApply() && page->lastApply()->verified(), qPrintable(page->verdictText()));
    QVERIFY(!QFile::exists(registrylocation::defaultSqlitePath()));
    Registry used(*registrylocation::parse(missing).location);
    QCOMPARE(used.units("0001")->size(), 1);
}

// Apply, Site Units and its check all reach the page's one registry on the worker thread: the
// registry is never used from two threads.
void TestCommissioning::registryCallsOnTheWorker()
{
    UnitRig rig;
    rig.window.setLinkEnvironment(&rig.unit, true);
    rig.window.show();
    CommissioningPage *page = rig.window.tab_commission;
    rig.window.tabWidget_2->setCurrentWidget(page);
    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    page->labelEdit()->setText("SN-1");
    page->apply();
    QVERIFY(OperationScope::isRunning());
    QTRY_VERIFY(!OperationScope::isRunning());
    QVERIFY2(page->lastApply() && page->lastApply()->verified(), qPrintable(page->verdictText()));

    QStringList said;
    int rows = -1;
    page->runSite = [&](SiteDialog &dialog) {
        QTRY_VERIFY(!OperationScope::isRunning());
        said << dialog.message()->text();
        rows = dialog.table()->rowCount();
        dialog.check();
        QTRY_VERIFY(!OperationScope::isRunning());
        said << dialog.message()->text();
        // A location is tried on the worker too: a file that is not there is refused.
        dialog.locationEdit()->setText(m_dir.filePath("typo.sqlite"));
        dialog.useLocation();
        QTRY_VERIFY(!OperationScope::isRunning());
        said << dialog.message()->text();
        QCOMPARE(QSettings().value(registrylocation::settingKey), QVariant());
        // One that is there is taken, and said.
        dialog.locationEdit()->setText(registrylocation::defaultSqlitePath());
        dialog.useLocation();
        QTRY_VERIFY(!OperationScope::isRunning());
        said << dialog.message()->text();
    };
    page->showSite();
    QCOMPARE(rows, 1);
    QCOMPARE(said.size(), 4);
    QVERIFY2(said.at(3).startsWith("Now using the registry"), qPrintable(said.at(3)));
    QVERIFY2(said.at(0).startsWith("1 units of network 0001"), qPrintable(said.at(0)));
    QVERIFY2(!said.at(1).contains("second thread"), qPrintable(said.at(1)));
    QVERIFY2(said.at(2).contains("Correct the location"), qPrintable(said.at(2)));
}

void TestCommissioning::applyNeedsPortAndProfile()
{
    gc::setPortSource([] { return QList<PortEntry>{}; });
    gc::getCOMs();
    QthreadApp w;
    CommissioningPage *page = w.tab_commission;
    page->apply();
    QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY(w.statusText().contains("No profile"));

    QVERIFY(page->openProfile(writeProfile(siteProfile)));
    page->apply();
    QCOMPARE(w.statusText(), QthreadApp::noPortMessage());
    page->compare();
    QCOMPARE(w.statusText(), QthreadApp::noPortMessage());
    QVERIFY(recordRows().isEmpty());

    // A port that cannot be opened: nothing written, the attempt recorded, the counter kept.
    // The window's own serial ports: the Apply runs on the worker thread, and the window's
    // thread takes its verdict when it is in.
    w.Com_Select->addItem(m_dir.filePath("no-such-port"));
    page->apply();
    QVERIFY(OperationScope::isRunning());
    QTRY_VERIFY(!OperationScope::isRunning());
    QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY2(page->verdictText().contains("Failed, nothing written"),
             qPrintable(page->verdictText()));
    const QList<QStringList> rows = recordRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(field(rows.at(1), "Verdict"), QString("failed"));
    QCOMPARE(field(rows.at(1), "Channel After"), QString());
    QVERIFY(registryUnits("0001").isEmpty());
    // The message is about a port that is not there: Refresh Coms clears it.
    w.but3->click();
    QCOMPARE(w.statusText(), QString());
}

void TestCommissioning::formWriteRecorded_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("channelAfter");
    QTest::addColumn<QString>("notTaken");
    QTest::addColumn<QString>("message");
    QTest::newRow("taken") << ""
                           << "verified"
                           << "11"
                           << ""
                           << "Written and verified";
    QTest::newRow("not taken") << "at+sf"
                               << "not taken"
                               << "11"
                               << "SF"
                               << "Not taken: SF";
    // The line goes as the local ID is sent, after channel, SF and network ID.
    QTest::newRow("written in part") << "at+plocal=0x0010"
                                     << "unverified"
                                     << ""
                                     << ""
                                     << "(4 of 6 commands written)";
}

void TestCommissioning::formWriteRecorded()
{
    QFETCH(QString, fault);
    QFETCH(QString, verdict);
    QFETCH(QString, channelAfter);
    QFETCH(QString, notTaken);
    QFETCH(QString, message);
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.on_but1();
    QVERIFY(statusOk(w));
    if (fault.startsWith("at+plocal"))
        rig.unit.dropLineDuringReply(fault.toLatin1(), 0);
    else if (!fault.isEmpty())
        rig.unit.ignoreSetting(fault.toLatin1());
    w.ch->setValue(11);
    w.sf->setValue(12);
    w.lms();

    const QList<QStringList> rows = recordRows();
    QCOMPARE(rows.size(), 2);
    const QStringList &row = rows.at(1);
    QCOMPARE(field(row, "Operation"), QString("form"));
    QCOMPARE(field(row, "Port"), rig.unit.portName());
    QCOMPARE(field(row, "Profile"), QString());
    QCOMPARE(field(row, "Channel Before"), QString("5"));
    QCOMPARE(field(row, "Channel After"), channelAfter);
    QCOMPARE(field(row, "Verdict"), verdict);
    QCOMPARE(field(row, "Not Taken"), notTaken);
    QVERIFY2(field(row, "Message").contains(message), qPrintable(field(row, "Message")));
    // The registry knows which unit holds the local ID the form wrote, whatever the verdict.
    const QList<registry::Unit> units = registryUnits("0001");
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.first().localId, QString("0010"));
    QCOMPARE(units.first().verdict, verdict);
}

// Update Settings that gives the unit a local ID another unit holds: refused before any byte,
// with the registry, the holder and what to do on the line under the header.
void TestCommissioning::formWriteOntoAHeldPairRefused()
{
    {
        Registry registry(*registrylocation::parse({}).location);
        Registry::Claim claim;
        claim.networkId = "0001";
        claim.localId = "0A07";
        claim.label = "SN-7";
        QVERIFY(registry.reserve(claim).ok());
    }
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.on_but1();
    QVERIFY(statusOk(w));
    const sim::UnitState before = rig.unit.state();
    rig.clearRecords();
    QVERIFY(recordRows().isEmpty());
    w.lid->setText("0x0A07");
    w.lms();
    QCOMPARE(w.statusLine->kind(), StatusLine::Kind::Error);
    // A write that sent nothing has its row all the same.
    QCOMPARE(recordRows().size(), 2); // the header and the row
    QCOMPARE(field(recordRows().last(), "Verdict"),
             verification::verdictWord(verification::Verdict::Failed));
    const QString said = w.statusText();
    QVERIFY2(said.contains("Nothing was written") && said.contains("SN-7") &&
                 said.contains(registrylocation::defaultSqlitePath()) &&
                 said.contains("another local ID"),
             qPrintable(said));
    QVERIFY(onlyQuestions(rig.sent()));
    QVERIFY(rig.unit.state() == before);

    // A free ID is reserved and then the unit's.
    w.lid->setText("0x0A08");
    w.lms();
    QVERIFY2(w.statusLine->kind() == StatusLine::Kind::Info, qPrintable(w.statusText()));
    QCOMPARE(rig.unit.state().localId, QString("0x0A08"));
    const QList<registry::Unit> units = registryUnits("0001");
    QCOMPARE(units.size(), 2);
    QCOMPARE(units.first().localId, QString("0A08"));
}

// Firmware that moves the local ID with the channel lands the unit on another unit's pair: the
// page says it is a conflict, not a verified write.
void TestCommissioning::applyOntoAnotherUnitsPairIsAConflict()
{
    {
        Registry registry(*registrylocation::parse({}).location);
        Registry::Claim claim;
        claim.networkId = "0001";
        claim.localId = "0B01";
        claim.label = "SN-9";
        QVERIFY(registry.reserve(claim).ok());
    }
    UnitRig rig;
    rig.unit.alsoSetOn("at+pch=", "at+plocal=0x0B01");
    CommissioningPage *page = rig.window.tab_commission;
    QVERIFY(page->openProfile(writeProfile(R"({"format": "lora-config-profile", "version": 1,
        "settings": {"channel": 7}})")));
    page->apply();
    QCOMPARE(rig.window.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY2(page->verdictText().contains("Written, not verified") &&
                 page->verdictText().contains("SN-9") &&
                 page->verdictText().contains("another local ID"),
             qPrintable(page->verdictText()));
    const QList<QStringList> rows = recordRows();
    QCOMPARE(field(rows.last(), "Verdict"), QString("conflict"));
}

void TestCommissioning::choicesRemembered()
{
    PortEntry first("ttyUSB0", "USB Serial", true);
    first.serialNumber = "A1";
    PortEntry second("ttyUSB1", "USB Serial", true);
    second.serialNumber = "B2";
    QList<PortEntry> ports{first, second};
    gc::setPortSource([&ports] { return ports; });
    gc::getCOMs();
    const QString path = writeProfile(siteProfile);
    {
        QthreadApp w;
        w.portSelector->rebuild();
        w.Com_Select->setCurrentIndex(1);
        emit w.Com_Select->activated(1);
        w.Baud_Select->setCurrentIndex(1);
        emit w.Baud_Select->activated(1);
        QVERIFY(w.tab_commission->openProfile(path));
    }
    // The adapter B2 now sits in another socket and has another name.
    second.name = "ttyUSB7";
    ports = {first, second};
    gc::getCOMs();
    QthreadApp w;
    w.portSelector->rebuild();
    QCOMPARE(w.Com_Select->currentText(), QString("ttyUSB0"));
    QCOMPARE(w.Baud_Select->currentText(), QString("9600"));
    w.tab_commission->restoreChoices();
    QCOMPARE(w.Com_Select->currentText(), QString("ttyUSB7"));
    QCOMPARE(w.Baud_Select->currentText(), QString("2400"));
    QCOMPARE(w.tab_commission->profilePath(), path);
    // Reopened on the page only: the form stays as it was.
    QCOMPARE(w.ch->value(), 0);
}

void TestCommissioning::recordsFolderOpened()
{
    QthreadApp w;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    QUrl opened;
    w.tab_commission->openUrl = [&opened](const QUrl &url) {
        opened = url;
        return true;
    };
    QVERIFY(!QDir(record::defaultFolder()).exists());
    w.tab_commission->recordsButton()->click();
    QCOMPARE(opened, QUrl::fromLocalFile(record::defaultFolder()));
    QVERIFY(QDir(record::defaultFolder()).exists());
}

int main(int argc, char *argv[])
{
    // Before the first QSettings and QStandardPaths: they read these once.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QApplication app(argc, argv);
    setAppIdentity();
    TestCommissioning test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commissioning.moc"

static const QByteArray planProfile = R"({
    "format": "lora-config-profile", "version": 1, "name": "Hall B",
    "settings": {"transmissionMode": "RUDI", "channel": 5, "spreadingFactor": 9,
                 "networkId": "0B00", "castMode": "unicast", "destinationId": "0030",
                 "localId": {"rule": "counter", "start": "0C01"}}})";

static const QByteArray planHeader = "label;localId;destinationId;castMode;multicastIds\n";
static const QByteArray goodPlan =
    planHeader + "SN-1;0A01;0A02;unicast;\nSN-2;0A02;;multicast;0A01\n";

static QString writePlan(const QTemporaryDir &dir, const QByteArray &content)
{
    QFile file(dir.filePath("plan.csv"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        return {};
    return file.fileName();
}

// The rows of the plan the default registry holds for network 0B00.
static QList<plan::Row> storedRows()
{
    Registry registry(*registrylocation::parse({}).location);
    const auto stored = registry.storedPlan("0B00");
    return stored.ok() && stored->has_value() ? (*stored)->rows : QList<plan::Row>();
}

// An import with refused rows names each and stores nothing; one that changes the stored plan
// lists the changes and is taken only when the user agrees.
void TestCommissioning::planImportRefusesAndAsks()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(planProfile)));

    page->importPlanFrom(writePlan(
        m_dir,
        planHeader + "SN-1;0A01;0A02;unicast;\nSN-2;0A0G;0A01;unicast;\nSN-1;0A03;;bcast;\n"));
    QTRY_VERIFY(!OperationScope::isRunning());
    for (const QString &said : {QString("Nothing was imported: 2 row(s) refused."),
                                QString("plan.csv: row 3: localId \"0A0G\" is not an ID"),
                                QString("plan.csv: row 4: label \"SN-1\" is row 2's already"),
                                QString("plan.csv: row 4: castMode \"bcast\"")})
        QVERIFY2(page->planMessage().contains(said), qPrintable(page->planMessage()));
    QVERIFY(storedRows().isEmpty());

    // Through the dialog's button, as the technician does it.
    int asked = 0;
    QString question;
    page->askPlanPath = [this] { return writePlan(m_dir, goodPlan); };
    page->askTakePlan = [&](const QString &text) {
        question = text;
        return ++asked > 1;
    };
    QString counts;
    page->runPlan = [&](PlanDialog &dialog) {
        QTRY_VERIFY(!OperationScope::isRunning());
        dialog.findChild<PushBut1 *>("importPlan")->click();
        QTRY_VERIFY(!OperationScope::isRunning());
        QTRY_VERIFY(dialog.table()->rowCount() == 2);
        counts = dialog.counts()->text();
    };
    page->planButton()->click();
    QVERIFY2(page->planMessage().contains("Imported the plan of network 0B00"),
             qPrintable(page->planMessage()));
    QVERIFY(page->planMessage().contains("The plan is clean."));
    QVERIFY2(counts.startsWith("0 done, 2 to do"), qPrintable(counts));
    QCOMPARE(storedRows().size(), 2);
    QCOMPARE(asked, 0);

    // A changed row: asked, declined, kept; asked again, taken.
    const QByteArray changed = planHeader + "SN-1;0A01;0A02;unicast;\nSN-2;0A05;;multicast;0A01\n";
    page->importPlanFrom(writePlan(m_dir, changed));
    QTRY_VERIFY(!OperationScope::isRunning());
    QCOMPARE(asked, 1);
    QVERIFY2(question.contains("~ SN-2 (row 3): local ID 0A02"), qPrintable(question));
    QCOMPARE(storedRows().at(1).localId, QString("0A02"));
    page->importPlanFrom(writePlan(m_dir, changed));
    QTRY_VERIFY(!OperationScope::isRunning());
    QCOMPARE(asked, 2);
    QCOMPARE(storedRows().at(1).localId, QString("0A05"));

    // The check names the rows of a finding.
    page->importPlanFrom(writePlan(m_dir, planHeader + "SN-1;0A01;0A09;unicast;\n"));
    QTRY_VERIFY(!OperationScope::isRunning());
    page->checkPlan();
    QTRY_VERIFY(!OperationScope::isRunning());
    QVERIFY2(page->planMessage().contains("row 2: destination 0A09 is no unit's local ID"),
             qPrintable(page->planMessage()));
}

// A labelled unit on a planned network gets its row's ID, destination and cast mode, not the
// profile's counter; a label not in the plan, or a plan with findings, sends nothing.
void TestCommissioning::plannedApplyUsesItsRow()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(planProfile)));
    page->importPlanFrom(writePlan(m_dir, goodPlan));
    QTRY_VERIFY(!OperationScope::isRunning());

    rig.clearRecords();
    page->labelEdit()->setText("SN-9");
    page->apply();
    QTRY_VERIFY(!OperationScope::isRunning());
    QVERIFY2(page->verdictText().contains("the label SN-9 is not in the plan of network 0B00"),
             qPrintable(page->verdictText()));
    QVERIFY(rig.sent().isEmpty());

    // Compare with a label compares with its row.
    page->labelEdit()->setText("SN-1");
    page->compare();
    QTRY_VERIFY(!OperationScope::isRunning());
    QCOMPARE(column(page->table(), CommissioningPage::ProfileColumn).at(4), QString("0A01"));
    QCOMPARE(column(page->table(), CommissioningPage::ProfileColumn).at(6), QString("0A02"));

    page->labelEdit()->setText("SN-2");
    page->apply();
    QTRY_VERIFY(!OperationScope::isRunning());
    QVERIFY2(page->lastApply() && page->lastApply()->verified(), qPrintable(page->verdictText()));
    QCOMPARE(rig.unit.state().localId, QString("0x0A02"));
    QCOMPARE(rig.unit.state().castMode, QString("mcast"));
    QCOMPARE(rig.unit.state().multicast.value(0), QString("0x0A01"));
    QVERIFY2(page->verdictText().contains("Row 3 of the plan: SN-2."),
             qPrintable(page->verdictText()));
    // A verdict of several lines is whole in its place (scrolled to, not cut off).
    QLabel *verdict = page->verdictLabel();
    QVERIFY(verdict->heightForWidth(verdict->width()) > 60);
    QTRY_VERIFY(verdict->height() >= verdict->heightForWidth(verdict->width()));
    QCOMPARE(column(page->table(), CommissioningPage::ProfileColumn).at(4), QString("0A02"));

    // A plan with a finding refuses the network's writes.
    page->askTakePlan = [](const QString &) { return true; };
    page->importPlanFrom(writePlan(m_dir, planHeader + "SN-1;0A01;0A09;unicast;\n"));
    QTRY_VERIFY(!OperationScope::isRunning());
    rig.clearRecords();
    page->labelEdit()->setText("SN-1");
    page->apply();
    QTRY_VERIFY(!OperationScope::isRunning());
    QVERIFY2(page->verdictText().contains("has 1 finding(s), the first row 2: destination 0A09"),
             qPrintable(page->verdictText()));
    QVERIFY(rig.sent().isEmpty());
}

// Replace… refuses while the unit on the port is the old one; a new unit takes the old row's
// ID, and the old one is retired.
void TestCommissioning::replacementTakesTheRow()
{
    UnitRig rig;
    QthreadApp &w = rig.window;
    w.show();
    w.tabWidget_2->setCurrentWidget(w.tab_commission);
    CommissioningPage *page = w.tab_commission;
    QVERIFY(page->openProfile(writeProfile(planProfile)));
    page->importPlanFrom(writePlan(m_dir, goodPlan));
    QTRY_VERIFY(!OperationScope::isRunning());
    page->labelEdit()->setText("SN-1");
    page->apply();
    QTRY_VERIFY(!OperationScope::isRunning());
    QCOMPARE(rig.unit.state().localId, QString("0x0A01"));

    QString asked;
    page->askReplaced = [&asked](const QString &newLabel) {
        asked = newLabel;
        return QString("SN-1");
    };
    rig.clearRecords();
    page->labelEdit()->setText("SN-NEW");
    page->replaceUnit();
    QTRY_VERIFY(!OperationScope::isRunning());
    QCOMPARE(asked, QString("SN-NEW"));
    QVERIFY2(page->planMessage().contains("holds local ID 0A01 of network 0B00, the replaced "
                                          "unit's"),
             qPrintable(page->planMessage()));
    QVERIFY(onlyQuestions(rig.sent()));
    QCOMPARE(storedRows().first().label, QString("SN-1"));

    rig.unit.setState(sim::UnitState{}); // the spare, as it comes
    page->labelEdit()->setText("SN-NEW");
    page->replaceUnit();
    QTRY_VERIFY(!OperationScope::isRunning());
    QVERIFY2(page->planMessage().contains("SN-NEW replaces SN-1 in the plan"),
             qPrintable(page->planMessage()));
    QCOMPARE(rig.unit.state().localId, QString("0x0A01"));
    QCOMPARE(rig.unit.state().destinationId, QString("0x0A02"));
    QCOMPARE(storedRows().first().label, QString("SN-NEW"));
    const QList<registry::Unit> units = registryUnits("0B00");
    QCOMPARE(units.size(), 1); // the retired one holds no ID
    QCOMPARE(units.first().label, QString("SN-NEW"));
    QCOMPARE(units.first().localId, QString("0A01"));
}
