// The window in each language the tool speaks: every text of every page fits its widget at the
// window's fixed size (at 96 dpi, as specified).
#include "platform/appsettings.h"
#include "platform/language.h"
#include "ports/portlist.h"
#include "site/registry.h"
#include "textfit.h"
#include "window/commissioningpage.h"
#include "window/hoverbutton.h"
#include "window/languagebox.h"
#include "window/operationscope.h"
#include "window/plandialog.h"
#include "window/profileeditor.h"
#include "window/qthreadapp.h"
#include "window/reportdialog.h"
#include "window/sitedialog.h"
#include "window/startup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

// The language tests are data-driven: each _data function gives one row per language, and the body
// switches the language before it builds its first window or dialog. Clipped texts are collected
// over all stages and judged at the end, so one failing row names every text that does not fit,
// not just the first.
class TestWindowLanguages : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows of commissioningFits and removed with the test object. Each row writes
    // its files again under the same names.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanup();
    void noClippedText_data();
    void noClippedText();
    void dialogsFit_data();
    void dialogsFit();
    void commissioningFits_data();
    void commissioningFits();
    void choiceRemembered();
};

void TestWindowLanguages::initTestCase()
{
    // This slot runs once, ahead of all tests, so the images and the port source are in place
    // before the first window is built.
    registerImages();
    // A fixed list keeps the port selector independent of the ports of the machine. noClippedText
    // waits for exactly these two entries.
    gc::setPortSource([] {
        return QList<PortEntry>{{"/dev/ttyUSB0", "USB", false}, {"COM10", "USB", false}};
    });
}

void TestWindowLanguages::cleanup()
{
    // Qt Test calls this after every row, a failed one included, so no row leaves its language to
    // the next and choiceRemembered starts in English.
    language::use(language::english);
}

static void addLanguages()
{
    // The name and type must match the QFETCH(QString, language) in the tests that use these rows.
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << language::english;
    for (const QString &code : language::translated)
        QTest::newRow(qPrintable(code)) << code;
}

void TestWindowLanguages::noClippedText_data()
{
    addLanguages();
}

void TestWindowLanguages::noClippedText()
{
    // QFETCH declares a local variable called language. The call below still reaches the
    // namespace, because a name before :: is looked up among namespaces and types only.
    QFETCH(QString, language);
    language::use(language);
    QthreadApp window;
    showTool(window, QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The list may arrive after the window is shown, so this keeps the event loop running until
    // both ports of initTestCase are there.
    QTRY_COMPARE(window.Com_Select->count(), 2);
    // Placed once the window has painted; its items are checked with the rest.
    QVERIFY(window.tab_hist->findChild<LanguageBox *>());
    // The catalogue is the one in use: a check of English texts would prove nothing.
    QCOMPARE(window.but1->text() == QLatin1String("Read Device"), language == language::english);
    QStringList clipped;
    for (int page = 0; page < window.tabWidget_2->count(); ++page) {
        window.tabWidget_2->setCurrentIndex(page);
        // Lets the new page finish its pending layout and paint events before its texts are
        // measured.
        QCoreApplication::processEvents();
        clipped += textfit::clipped(&window);
    }
    // The whole window is measured once per page, so a text that stays in view on several pages
    // can be reported several times.
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestWindowLanguages::dialogsFit_data()
{
    addLanguages();
}

// The profile editor and the report dialog at the size they open with, then with what they
// say after a save: the editor's faults at their fields, the report's outcome.
void TestWindowLanguages::dialogsFit()
{
    QFETCH(QString, language);
    language::use(language);
    // Declared before the dialogs, so it is destroyed after them and their files outlive them.
    QTemporaryDir dir;
    QStringList clipped;

    ProfileEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Both sides are booleans: the "en" row needs the English title, and every other row needs a
    // different one.
    QCOMPARE(editor.windowTitle() == QLatin1String("New profile"), language == language::english);
    // A line edit shows its placeholder only while it is empty, so the placeholders are measured
    // before the test fills in any field.
    clipped += textfit::clipped(&editor) + textfit::clippedPlaceholders(&editor);
    // A counter with a bad start and no step, a channel out of range, a value missing and a
    // bad multicast ID: each row says why under its field.
    editor.choice(ProfileEditor::localIdKey)->setCurrentIndex(int(LocalIdRule::Kind::Counter));
    // G is no hex digit, so this cannot be the start of a counter.
    editor.field(ProfileEditor::localIdKey)->setText(QStringLiteral("G1"));
    editor.field(ProfileEditor::stepKey)->clear();
    editor.choice(ProfileEditor::channelKey)->setCurrentIndex(1);
    editor.field(ProfileEditor::channelKey)->setText(QStringLiteral("31"));
    // No text is entered after this choice: this is the row whose value is missing.
    editor.choice(ProfileEditor::networkIdKey)->setCurrentIndex(1);
    editor.choice(ProfileEditor::multicastKey)->setCurrentIndex(1);
    // Two entries separated by a space, of which only the second is faulty.
    editor.field(ProfileEditor::multicastKey)->setText(QStringLiteral("0101 zz"));
    QVERIFY(!editor.saveTo(dir.filePath(QStringLiteral("profile.json"))));
    QVERIFY(!editor.message(ProfileEditor::networkIdKey)->text().isEmpty());
    QVERIFY(!editor.message(ProfileEditor::localIdKey)->text().isEmpty());
    QCoreApplication::processEvents();
    clipped += textfit::clipped(&editor);
    // A fresh editor, since the first one still holds the faults. Its untouched contents must be
    // enough for a successful save.
    ProfileEditor saving;
    saving.show();
    QVERIFY(QTest::qWaitForWindowExposed(&saving));
    QVERIFY(saving.saveTo(dir.filePath(QStringLiteral("a-profile-for-hall-3-of-site-a.json"))));
    QCoreApplication::processEvents();
    clipped += textfit::clipped(&saving);

    RegistryLocation location;
    location.sqlitePath = dir.filePath(QStringLiteral("registry.sqlite"));
    location.create = true;
    {
        // Lives only in this block, so the registry is closed before the report dialog is given
        // the same location.
        Registry registry(location);
        registry::Facts facts;
        facts.row = record::newRow(registry::operationRead);
        facts.label = QStringLiteral("SN-1");
        // Puts a unit under 0001, the value the report dialog is opened with.
        QVERIFY(registry.recordSeen(QStringLiteral("0001"), QStringLiteral("0010"), facts).ok());
    }
    ReportDialog report(location, QStringLiteral("0001"));
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    clipped += textfit::clipped(&report);
    // Set before the click so that the path comes from here and no file dialog waits for a user.
    report.askSavePath = [&dir](const QString &, ReportDialog::Format) {
        return dir.filePath(QStringLiteral("handover-0001-2027-01-02.html"));
    };
    report.findChild<PushBut1 *>(QStringLiteral("saveHtml"))->click();
    // Read straight after click(), so the export has to finish, and state its outcome, within the
    // click.
    QVERIFY(!report.outcomeLabel()->text().isEmpty());
    QCoreApplication::processEvents();
    clipped += textfit::clipped(&report);

    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestWindowLanguages::commissioningFits_data()
{
    addLanguages();
}

// Writes the content to a file in the directory, replacing an older one, and returns its path, or
// an empty string if opening or writing fails. The file is closed on return, which flushes the
// content before the caller uses the path.
static QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        return {};
    return file.fileName();
}

// The Commissioning page in the window at its fixed size, with its guide and then with a
// profile's rows under the table's headings; Site Units and Site Plan at their default sizes, the
// plan's refused rows and an imported plan's units in view.
void TestWindowLanguages::commissioningFits()
{
    QFETCH(QString, language);
    language::use(language);
    const QString profile = writeFile(m_dir, "hall.json", R"({
        "format": "lora-config-profile", "version": 1, "name": "Hall B",
        "settings": {"transmissionMode": "RUDI", "channel": 5, "spreadingFactor": 9,
                     "networkId": "0B00", "castMode": "unicast", "destinationId": "0030",
                     "localId": {"rule": "counter", "start": "0C01", "step": 2}}})");
    const QByteArray header =
        "label;position;localId;destinationId;castMode;multicastIds;outside\n";
    // The first row is well formed. The second has a localId with a G in it and the castMode
    // "bcast", which is neither of the modes used in the good plan.
    const QString refused = writeFile(m_dir, "refused.csv",
                                      header + "SN-1;;0A01;0A02;unicast;;\nSN-2;;0A0G;;bcast;;\n");
    // SN-1 sends to 0A10, the localId of GW-7, and GW-7 is the row with "yes" in the last column,
    // outside. SN-2 leaves destinationId blank and lists two multicast IDs instead.
    const QString good = writeFile(m_dir, "plan.csv",
                                   header + "SN-1;Hall B door;0A01;0A10;unicast;;\n"
                                            "SN-2;Hall B roof;0A02;;multicast;0A01 0A03;\n"
                                            "GW-7;gateway;0A10;;;;yes\n");

    QthreadApp window;
    showTool(window, QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CommissioningPage *page = window.tab_commission;
    window.tabWidget_2->setCurrentWidget(page);
    QCoreApplication::processEvents();
    // The guide is in view only as long as no profile is open, so it is measured before
    // openProfile.
    QVERIFY(page->guideLabel() && page->guideLabel()->isVisible());
    QCOMPARE(page->compareButton()->text() == QLatin1String("Compare"),
             language == language::english);
    QStringList clipped = textfit::clipped(&window) + textfit::clippedPlaceholders(&window);

    QVERIFY(page->openProfile(profile));
    QVERIFY(page->table()->isVisible());
    QVERIFY(page->table()->rowCount() > 0);
    QCoreApplication::processEvents();
    clipped += textfit::clipped(&window) + textfit::clippedPlaceholders(&window);

    bool sawSite = false;
    // showSite passes its dialog to this hook, so the measuring happens while showSite is still
    // running. A failed QVERIFY in here leaves only the lambda. sawSite then stays false, and the
    // check after showSite ends the test.
    page->runSite = [&](SiteDialog &dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Waits for the operation in progress to end, so that the dialog is measured with its
        // final contents.
        QTRY_VERIFY(!OperationScope::isRunning());
        clipped += textfit::clipped(&dialog) + textfit::clippedPlaceholders(&dialog);
        sawSite = true;
    };
    page->showSite();
    QVERIFY(sawSite);

    QString refusedMessage;
    int planRows = 0;
    // Works like runSite, but goes through three states of one dialog: as opened, after a refused
    // import and after a good one. If it returns early, refusedMessage stays empty or planRows
    // stays 0, and the checks after showPlan fail.
    page->runPlan = [&](PlanDialog &dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(!OperationScope::isRunning());
        clipped += textfit::clipped(&dialog) + textfit::clippedPlaceholders(&dialog);
        // The import is started on the page while the dialog is open, and its result appears in
        // that dialog.
        page->importPlanFrom(refused);
        QTRY_VERIFY(!OperationScope::isRunning());
        // Copied now, because the next import can replace the message and the check comes only
        // after showPlan has returned.
        refusedMessage = dialog.message()->text();
        QCoreApplication::processEvents();
        clipped += textfit::clipped(&dialog) + textfit::clippedPlaceholders(&dialog);
        page->importPlanFrom(good);
        QTRY_VERIFY(!OperationScope::isRunning());
        planRows = dialog.table()->rowCount();
        QCoreApplication::processEvents();
        clipped += textfit::clipped(&dialog) + textfit::clippedPlaceholders(&dialog);
    };
    page->showPlan();
    QVERIFY2(refusedMessage.contains("refused.csv"), qPrintable(refusedMessage));
    QVERIFY(planRows > 0);

    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// The choice on the Quick Guide page is kept for the next start; one the tool does not know
// (a hand-edited file, a language dropped) gives the system's.
void TestWindowLanguages::choiceRemembered()
{
    // Stored settings outlast a run, so an earlier choice has to go before the fallback to the
    // system's language can be tested.
    openAppSettings()->remove(languageKey);
    QCOMPARE(languagechoice::forWindow(), language::systemLanguage());
    {
        LanguageBox box;
        // Index 0 is the entry for no stored choice. The box returns to it below, when the stored
        // code is unknown.
        QCOMPARE(box.currentIndex(), 0);
        const int german = box.findData(QStringLiteral("de"));
        // findData gives -1 for a missing entry, and 0 is the system entry, so only a positive
        // index is a language of its own.
        QVERIFY(german > 0);
        // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so
        // the pick is imitated by emitting the signal.
        emit box.activated(german);
    }
    QCOMPARE(languagechoice::stored(), QString("de"));
    QCOMPARE(languagechoice::forWindow(), QString("de"));
    QCOMPARE(LanguageBox().currentText(), QString("Deutsch"));
    // "xx" is written past the box. It must read back as no choice at all, not as an unknown code.
    openAppSettings()->setValue(languageKey, QStringLiteral("xx"));
    QCOMPARE(languagechoice::stored(), QString());
    QCOMPARE(LanguageBox().currentIndex(), 0);
    QCOMPARE(languagechoice::forWindow(), language::systemLanguage());
}

int main(int argc, char *argv[])
{
    // High-DPI settings take effect only if made before the application object exists, while the
    // font step follows its construction. QTEST_MAIN would leave no room for this order.
    configureHighDpi();
    QApplication app(argc, argv);
    matchFontsToScale();
    TestWindowLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlanguages.moc"
