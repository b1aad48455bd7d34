// The tool's catalogues against its sources, and choosing the language. lupdate reads the
// sources as they are now into copies of the catalogues: a string given to tr() and not
// translated, or translated with a place or a plural form lost, fails here.
#include "platform/language.h"
#include "text/phrase.h"
#include "text/phraselist.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a catalogue as the checks need it. The order of the fields matters, because
// readCatalogue fills one by position when the XML is broken.
struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;
    bool vanished = false; // in the catalogue, no longer in the sources
    QStringList forms;     // one, or one per plural form
};

// Reads the elements as a flat stream, without tracking nesting: a context's name is kept until
// the next one, and a message is added to the list when its translation has been read. A message
// without a translation element is therefore not returned.
QList<Message> readCatalogue(const QByteArray &xml)
{
    QList<Message> messages;
    QXmlStreamReader reader(xml);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            // Start afresh, or the forms and flags of the previous message would carry over into
            // this one.
            message = Message{};
            message.context = context;
            message.numerus = reader.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attributes belong to the start tag, so the type is judged before the reader
            // moves on into the text.
            const auto type = reader.attributes().value("type");
            message.unfinished = type == QLatin1String("unfinished");
            message.vanished =
                type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            // A plural translation holds child elements, on which readElementText would raise an
            // error, so they are read one by one until the translation closes. With no children
            // the forms stay empty; a plain translation always gives one form, even if it is an
            // empty string.
            if (message.numerus) {
                while (reader.readNextStartElement())
                    message.forms << reader.readElementText();
            } else {
                message.forms << reader.readElementText();
            }
            messages << message;
        }
    }
    // A parse error becomes an unfinished message with the error text as its source. fault() then
    // reports it as not translated, so a catalogue cut short cannot pass as a shorter one.
    if (reader.hasError())
        messages << Message{QStringLiteral("<xml>"), reader.errorString(), false, true, false, {}};
    return messages;
}

// The numbered places of a text as a set, so that a translation may reorder or repeat them. "%L1"
// counts as "%1", the L only asking for localised digits. "%n" has no digit and is not matched;
// fault() looks at it separately.
QSet<QString> places(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression place(QStringLiteral("%L?(\\d+)"));
    auto it = place.globalMatch(text);
    while (it.hasNext())
        found << QLatin1Char('%') + it.next().captured(1);
    return found;
}

// How many forms a finished plural message must have. A new language with another number than two
// needs its own case here, or its correct plurals are reported as faults.
int pluralForms(const QString &language)
{
    return language == QLatin1String("pl") ? 3 : 2;
}

// What is wrong with a message's translation into the language; empty when nothing.
QString fault(const Message &m, const QString &language)
{
    // Tested first because an unfinished translation is usually empty too, and "not translated" is
    // the more useful report.
    if (m.unfinished)
        return QStringLiteral("not translated");
    // Also guards the last() calls further down, which need at least one form.
    if (m.forms.isEmpty() || std::any_of(m.forms.begin(), m.forms.end(),
                                         [](const QString &form) { return form.isEmpty(); }))
        return QStringLiteral("empty translation");
    if (m.numerus && m.forms.size() != pluralForms(language))
        return QStringLiteral("%1 plural forms, not %2")
            .arg(m.forms.size())
            .arg(pluralForms(language));
    for (const QString &form : m.forms) {
        // Every form is held to the source's places, the singular included. "%1 of %2 sent" gives
        // {%1, %2} and "%1 gesendet" only {%1}, so that pair is reported.
        if (places(form) != places(m.source))
            return QStringLiteral("places differ in \"%1\"").arg(form);
    }
    // Only the last form must show the number: a singular may well say "one" in words instead of
    // "%n".
    if (m.numerus && m.source.contains(QLatin1String("%n")) &&
        !m.forms.last().contains(QLatin1String("%n")))
        return QStringLiteral("no %n in the plural \"%1\"").arg(m.forms.last());
    return QString();
}

// Wraps a single message in the smallest catalogue around it. The language given here is not read
// back; faultsFound passes "de" to fault() itself.
QByteArray catalogue(const QString &message)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
           "language=\"de\"><context><name>C</name>" +
           message.toUtf8() + "</context></TS>";
}

} // namespace

// The slots share the refreshed catalogues and, through language::use, the translators of the
// whole process. A test that loads a language goes back to English before it ends, so the next one
// does not start in another language.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, and runs none of them if it fails.
    void initTestCase();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row.
    void faultsFound_data();
    void faultsFound();
    void cataloguesComplete_data();
    void cataloguesComplete();
    void fromEnvironment_data();
    void fromEnvironment();
    void fromUiLanguages();
    void catalogueInUse();
    void phraseStoredAndShown();
    void listsInOrder_data();
    void listsInOrder();

private:
    // Holds the copies lupdate writes to, so the catalogues in the source tree stay untouched. The
    // folder is deleted along with the test object.
    QTemporaryDir m_updated;
    QString m_lupdateOutput;
};

// lupdate once for all the catalogues: it reads the sources once.
void TestTranslations::initTestCase()
{
    QVERIFY(m_updated.isValid());
    QStringList arguments{QStringLiteral("-silent"),
                          QStringLiteral("-locations"),
                          QStringLiteral("none"),
                          QStringLiteral("-tr-function-alias"),
                          QStringLiteral(LORA_LUPDATE_ALIASES),
                          QStringLiteral("-I"),
                          QStringLiteral(".")};
    // The folders come from the build as one comma-separated string and become one argument each.
    // They are resolved against the working directory set below, as is the "." after -I.
    arguments += QStringLiteral(LORA_TRANSLATED_FOLDERS).split(QLatin1Char(','));
    // What follows -ts is taken as catalogues, so the folders have to come before it and the
    // copies after.
    arguments << QStringLiteral("-ts");
    const QDir sources(QStringLiteral(LORA_SOURCE_DIR));
    for (const QString &language : language::translated) {
        const QString name = QStringLiteral("lora-config_%1.ts").arg(language);
        QVERIFY(QFile::copy(sources.filePath(QStringLiteral("translations/") + name),
                            m_updated.filePath(name)));
        // QFile::copy keeps the permissions, and lupdate could not update a copy made from a
        // read-only source tree.
        QFile::setPermissions(m_updated.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        arguments << m_updated.filePath(name);
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(sources.path());
    lupdate.start(QStringLiteral(LORA_LUPDATE), arguments);
    // False when lupdate could not be started as well as when it takes over a minute; errorString
    // tells which.
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    m_lupdateOutput = QString::fromLocal8Bit(lupdate.readAllStandardError());
    // The exit code means something only after a normal exit, so both are checked.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable(m_lupdateOutput));
}

void TestTranslations::faultsFound_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fault");
    // Both texts go into one arg() call, which fills the places in a single pass. With two chained
    // calls the "%1" inside "Port %1" would be taken for a place, and the translation would land
    // in the source.
    const auto one = [](const char *source, const QString &translation) {
        return QStringLiteral("<message><source>%1</source>%2</message>")
            .arg(QLatin1String(source), translation);
    };
    QTest::newRow("translated") << one("Port %1", "<translation>Port %1</translation>")
                                << QString();
    QTest::newRow("localised place")
        << one("%1 units", "<translation>%L1 Geräte</translation>") << QString();
    QTest::newRow("unfinished") << one("Read Device",
                                       "<translation type=\"unfinished\"></translation>")
                                << "not translated";
    QTest::newRow("empty") << one("Read Device", "<translation></translation>")
                           << "empty translation";
    QTest::newRow("place dropped")
        << one("%1 of %2 sent", "<translation>%1 gesendet</translation>") << "places differ";
    QTest::newRow("place added") << one("Sent", "<translation>%1 gesendet</translation>")
                                 << "places differ";
    // The same number of places is not enough: {%1, %2} and {%1, %3} differ.
    QTest::newRow("place renumbered")
        << one("%1 on %2", "<translation>%1 an %3</translation>") << "places differ";
    QTest::newRow("plural")
        << "<message numerus=\"yes\"><source>%n unit(s) on %1</source><translation>"
           "<numerusform>%n Gerät an %1</numerusform><numerusform>%n Geräte an %1</numerusform>"
           "</translation></message>"
        << QString();
    QTest::newRow("plural form missing")
        << "<message numerus=\"yes\"><source>%n unit(s)</source><translation>"
           "<numerusform>%n Gerät</numerusform></translation></message>"
        << "1 plural forms, not 2";
    QTest::newRow("plural without %n")
        << "<message numerus=\"yes\"><source>%n unit(s)</source><translation>"
           "<numerusform>ein Gerät</numerusform><numerusform>Geräte</numerusform>"
           "</translation></message>"
        << "no %n in the plural";
}

// The check itself: each fault it is there for is found, and a sound message passes.
void TestTranslations::faultsFound()
{
    QFETCH(QString, message);
    QFETCH(QString, fault);
    // The row's message must be the only entry; a parse error after it would add another.
    const QList<Message> messages = readCatalogue(catalogue(message));
    QCOMPARE(messages.size(), 1);
    // The fetched variable hides the function of the same name, hence the "::".
    const QString found = ::fault(messages.first(), QStringLiteral("de"));
    if (fault.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.startsWith(fault), qPrintable(found));
}

void TestTranslations::cataloguesComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : language::translated)
        QTest::newRow(qPrintable(language)) << language;
}

// Every string of the sources, in every catalogue, translated with its places.
void TestTranslations::cataloguesComplete()
{
    QFETCH(QString, language);
    QFile file(m_updated.filePath(QStringLiteral("lora-config_%1.ts").arg(language)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<Message> messages = readCatalogue(file.readAll());
    // An empty list would find no faults and pass without having checked anything.
    QVERIFY(!messages.isEmpty());
    // Faults are collected rather than failing on the first, so one run shows everything left to
    // translate.
    QStringList faults;
    for (const Message &m : messages) {
        // lupdate keeps entries whose string has left the sources; nobody sees them, so their
        // state does not count.
        if (m.vanished)
            continue;
        const QString found = fault(m, language);
        if (!found.isEmpty())
            faults << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, found);
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(faults.join(QLatin1Char('\n')) +
                        QStringLiteral("\n(cmake --build <build> --target translations_update, "
                                       "then translate in translations/)")));
}

void TestTranslations::fromEnvironment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("modifier") << QStringList{"LANG=fr_BE@euro"} << "fr";
    QTest::newRow("language alone") << QStringList{"LANG=pl"} << "pl";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=it_IT.UTF-8"} << "it";
    QTest::newRow("LC_ALL over both")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=it_IT", "LC_ALL=es_ES.UTF-8"} << "es";
    // An empty variable counts as not set, whereas "C" in the next row is a choice and stops the
    // search before LANG.
    QTest::newRow("empty LC_ALL passes on") << QStringList{"LC_ALL=", "LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("C decides") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "en";
    QTest::newRow("POSIX") << QStringList{"LC_MESSAGES=POSIX", "LANG=fr_FR"} << "en";
    QTest::newRow("no catalogue") << QStringList{"LANG=nl_NL.UTF-8"} << "en";
    QTest::newRow("nothing set") << QStringList{} << "en";
    QTest::newRow("other categories") << QStringList{"LC_TIME=de_DE.UTF-8"} << "en";
}

void TestTranslations::fromEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, expected);
    // Starts empty rather than from the system, so the locale of the machine running the test has
    // no influence.
    QProcessEnvironment environment;
    // Splits at the first '=' only. "LC_ALL=" inserts the variable with an empty value, which is
    // not the same as leaving it out.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    QCOMPARE(language::fromEnvironment(environment), expected);
}

// Windows gives its display languages as tags, the one in use first.
void TestTranslations::fromUiLanguages()
{
    QCOMPARE(language::fromUiLanguages({"de-AT", "en-US"}), QString("de"));
    QCOMPARE(language::fromUiLanguages({"en-GB", "fr-FR"}), QString("en"));
    // Only the first tag counts: Polish has a catalogue, but second in the list it does not
    // replace English.
    QCOMPARE(language::fromUiLanguages({"nl-NL", "pl-PL"}), QString("en"));
    QCOMPARE(language::fromUiLanguages({}), QString("en"));
}

// The built-in catalogue and Qt's own are put in place, and taken away again for English.
void TestTranslations::catalogueInUse()
{
    // Lambdas, so that each call looks the text up again in the language loaded at that moment.
    const auto readDevice = [] { return QCoreApplication::translate("QthreadApp", "Read Device"); };
    const auto qtHelp = [] {
        return QCoreApplication::translate("QCommandLineParser",
                                           "Displays help on commandline options.");
    };
    const bool qtFound = language::use(QStringLiteral("fr"));
    QCOMPARE(readDevice(), QString::fromUtf8("Lire l'appareil"));
    // Straight from French to German, without English between: the new catalogue has to take the
    // place of the old one.
    language::use(QStringLiteral("de"));
    QCOMPARE(readDevice(), QString::fromUtf8("Gerät auslesen"));
    if (qtFound)
        QVERIFY(qtHelp() != QLatin1String("Displays help on commandline options."));
    language::use(language::english);
    QCOMPARE(readDevice(), QString("Read Device"));
    QCOMPARE(qtHelp(), QString("Displays help on commandline options."));
    // Skipped only at the end, so the checks on the tool's own catalogue have run even where Qt's
    // are absent.
    if (!qtFound)
        QSKIP("Qt's own catalogues are not installed (qttranslations5-l10n)");
}

// An engine's sentence is stored in English and shown in the language loaded; its arguments
// are filled once, so a port or server message holding "%2" is not read as a place.
void TestTranslations::phraseStoredAndShown()
{
    // The phrases are made before German is loaded and still show in German below: the translation
    // is looked up when shown, not when made.
    const text::Phrase inner = text::phrase("QthreadApp", "Read Device");
    const text::Phrase outer = text::phrase("wording", "%1; click Read Device again.")
                                   .arg(text::Phrase::fact(QStringLiteral("50%2 lost")));
    // A phrase as an argument is itself translated when the outer one is shown, while english()
    // keeps both in English.
    const text::Phrase nested = text::phrase("wording", "%1; click Read Device again.").arg(inner);
    language::use(QStringLiteral("de"));
    QCOMPARE(inner.english(), QString("Read Device"));
    QCOMPARE(inner.shown(), QString::fromUtf8("Gerät auslesen"));
    QCOMPARE(outer.english(), QString("50%2 lost; click Read Device again."));
    QVERIFY(outer.shown().startsWith(QLatin1String("50%2 lost")));
    // Guards against a missing translation, which would fall back to the English text and still
    // pass the line above.
    QVERIFY(outer.shown() != outer.english());
    QVERIFY(nested.shown().contains(QString::fromUtf8("Gerät auslesen")));
    QCOMPARE(nested.english(), QString("Read Device; click Read Device again."));
    language::use(language::english);
    QCOMPARE(nested.shown(), nested.english());
    QCOMPARE(text::phraseN("x", "%n units").count(3).english(), QString("3 units"));
    QVERIFY(text::Phrase().isEmpty());
    QVERIFY(!text::Phrase::fact(QStringLiteral("x")).isEmpty());
}

void TestTranslations::listsInOrder_data()
{
    QTest::addColumn<QStringList>("items");
    // Carried as an int, which QFETCH knows without the enum being declared as a metatype; the
    // test casts it back.
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    const int comma = int(text::Separator::Comma);
    const int semicolon = int(text::Separator::Semicolon);
    QTest::newRow("none") << QStringList{} << comma << QString() << QString();
    QTest::newRow("one") << QStringList{"SF"} << semicolon << "SF"
                         << "SF";
    QTest::newRow("three, in order") << QStringList{"a", "b%1", "c"} << comma << "a, b%1, c"
                                     << "a, b%1, c";
    QTest::newRow("French space before a semicolon") << QStringList{"a", "b"} << semicolon << "a; b"
                                                     << "a ; b";
}

// A list keeps its order and its items' own '%' signs; each language sets its separators.
void TestTranslations::listsInOrder()
{
    QFETCH(QStringList, items);
    QFETCH(int, separator);
    QFETCH(QString, english);
    QFETCH(QString, french);
    const text::Phrase list = text::listOf(items, text::Separator(separator));
    QCOMPARE(list.english(), english);
    QCOMPARE(list.isEmpty(), items.isEmpty());
    language::use(QStringLiteral("fr"));
    // Kept in a variable so that English is back before the comparison: a failing QCOMPARE returns
    // at once and would leave French loaded for the rows that follow.
    const QString shown = list.shown();
    language::use(language::english);
    QCOMPARE(shown, french);
}

// Makes a QCoreApplication, which is enough for installing translators and needs no display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
