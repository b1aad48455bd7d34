#include "platform/language.h"
#include "report/pdf.h"
#include "report/report.h"
#include "site/registry.h"
#include "write/comparison.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString network = QStringLiteral("0001");
const QString site = QStringLiteral("Hall 3 & <east>");
const QString oddLabel = QStringLiteral("<b>&\"x");
const QDate day(2026, 6, 2);

QDateTime on(const QDate &date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute));
}

// Mode, Channel, SF, Network ID, Local ID, Cast Mode, Destination ID, Multicast IDs. Each unit
// has destination IDs of its own, so that a value in the printed page names its unit.
registry::Facts facts(const QString &operation, const QString &verdict, const QDateTime &time,
                      const QStringList &before, const QStringList &after, const QString &label)
{
    registry::Facts facts;
    facts.row = record::newRow(operation);
    facts.row.time = time;
    facts.row.port = QStringLiteral("/dev/ttyUSB0");
    facts.row.verdict = verdict;
    facts.row.before = before;
    facts.row.after = after;
    facts.profileName = site;
    facts.label = label;
    facts.asLeftReadBack = true;
    facts.wroteAnything = before != after;
    return facts;
}

std::unique_ptr<Registry> registryAt(const QString &path)
{
    RegistryLocation location;
    location.sqlitePath = path;
    location.create = true; // the test makes its registries
    return std::make_unique<Registry>(location);
}

// A commissioning day on one network: units written and verified, written in part, needing
// nothing, failing before any write, a unit read with an ID that another holds, a reservation
// a crash left open, and a unit done the day before.
void fill(Registry &registry)
{
    registry.setStation(QStringLiteral("station-1"));
    registry.setOperatorName(QStringLiteral("ana"));

    auto a = registry.reserve(network, "0010", 1, {}, site);
    QVERIFY(a.ok());
    QVERIFY(
        registry
            .commit(*a, facts(record::operationApply, "verified", on(day, 9, 0),
                              {"RUDI", "5", "9", "0001", "0001", "Unicast", "A0F1", ""},
                              {"RUDI", "7", "9", "0001", "0010", "Unicast", "A0F2", ""}, oddLabel))
            .ok());

    auto b = registry.reserve(network, "0010", 1, {}, site);
    QVERIFY(b.ok());
    registry::Facts partly =
        facts(record::operationApply, "unverified", on(day, 9, 10),
              {"Radio", "3", "7", "0009", "", "", "", ""},
              {"RUDI", "7", "9", "0001", "0011", "Unicast", "B0F2", ""}, QStringLiteral("SN-B"));
    partly.asLeftReadBack = false;
    partly.row.message = QStringLiteral("Port /dev/ttyUSB0 is gone (3 of 6 commands written)");
    QVERIFY(registry.commit(*b, partly).ok());

    registry.setStation(QStringLiteral("station-2"));
    registry.setOperatorName(QStringLiteral("bo"));
    const QStringList same{"RUDI", "7", "9", "0001", "0020", "Multicast", "C0F1", "0101 0102"};
    QVERIFY(registry
                .recordSeen(network, "0020",
                            facts(record::operationApply, "verified", on(day, 9, 20), same, same,
                                  QStringLiteral("SN-C")))
                .ok());
    const QStringList dup{"RUDI", "7", "9", "0001", "0020", "Unicast", "D0F1", ""};
    QVERIFY(registry
                .recordSeen(network, "0020",
                            facts(registry::operationRead, {}, on(day, 9, 30), dup, dup,
                                  QStringLiteral("SN-D")))
                .ok());

    auto e = registry.reserve(network, "0010", 1, {}, site);
    QVERIFY(e.ok());
    registry::Facts failed = facts(record::operationApply, "failed", on(day, 9, 40),
                                   {"RUDI", "7", "9", "0001", "0005", "Unicast", "E0F1", ""},
                                   {"", "", "", "", "", "", "", ""}, QStringLiteral("SN-E"));
    failed.wroteAnything = false;
    QVERIFY(registry.release(*e, failed).ok());

    QVERIFY(registry.reserve(network, "0010", 1, {}, site).ok()); // left open
    const QStringList old{"RUDI", "7", "9", "0001", "0030", "Unicast", "F0F1", ""};
    QVERIFY(registry
                .recordSeen(network, "0030",
                            facts(registry::operationRead, {}, on(day.addDays(-1), 12, 0), old, old,
                                  QStringLiteral("SN-OLD")))
                .ok());
}

report::Query dayQuery()
{
    report::Query query;
    query.networkId = network;
    query.since = day;
    return query;
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("pdftotext (poppler-utils) did not read %s: %s", qPrintable(path),
               qPrintable(process.errorString()));
    // The page's fonts set "fi" as one glyph.
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

// The program's catalogue for a language while it lives; English again after it.
struct Speaking
{
    explicit Speaking(const QString &code) { language::use(code); }
    ~Speaking() { language::use(language::english); }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
};

// What is made of the same rows in every language: the document less the moment it was made.
QByteArray jsonWithoutMade(QJsonObject document)
{
    document.remove(QStringLiteral("made"));
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sectionsAndTotals();
    void json();
    void htmlEscapesWhatPeopleTyped();
    void pdfHoldsEveryValue();
    void pdfBreaksALongUnitBetweenLines();
    void fingerprint_data();
    void fingerprint();
    void germanPageAndPaper();
    void sameRowsInEveryLanguage();
    void choosingTheNetwork();
    void headedByTheWriteThatGaveTheId();
    void totalsCountUnitsAsLeft();
    void textThatReordersOrHidesIsShown();
    void failedWriteLeavesTheOldFile();
    void cliFiles();
    void cliInTheLanguageAsked();
    void cliRefusals_data();
    void cliRefusals();
    void cliOutputsThatAreNoFiles_data();
    void cliOutputsThatAreNoFiles();
    void cliStdoutThatTakesNothing_data();
    void cliStdoutThatTakesNothing();

private:
    QString m_path;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestReport::init()
{
    m_registry.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("registry.sqlite"));
    m_registry = registryAt(m_path);
    fill(*m_registry);
}

void TestReport::sectionsAndTotals()
{
    const auto made = report::gather(*m_registry, dayQuery());
    QVERIFY2(made.ok(), qPrintable(made.error().english()));
    QCOMPARE(made->networkName, site);
    QCOMPARE(made->profiles, QStringList{site});
    QCOMPARE(made->stations, (QStringList{"station-1", "station-2"}));
    QCOMPARE(made->operators, (QStringList{"ana", "bo"}));
    QCOMPARE(made->operationCount, 5);

    struct Expected
    {
        QString label;
        report::Outcome outcome;
        QString destinationFound;
        QString destinationLeft;
        bool readBack;
        bool duplicate;
    };
    using report::Outcome;
    // By local ID. The write that failed before its first byte released its reservation: an
    // attempt, not a unit.
    const QList<Expected> expected{
        {oddLabel, Outcome::Verified, "A0F1", "A0F2", true, false},
        {"SN-B", Outcome::NotVerified, "", "B0F2", false, false},
        {"SN-C", Outcome::NothingNeeded, "C0F1", "C0F1", true, true},
        {"SN-D", Outcome::ReadOnly, "D0F1", "D0F1", true, true},
    };
    QCOMPARE(made->units.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const report::UnitSection &unit = made->units.at(i);
        const Expected &want = expected.at(i);
        QCOMPARE(unit.label, want.label);
        QCOMPARE(unit.outcome, want.outcome);
        QCOMPARE(unit.settings.size(), comparison::allSettings().size());
        const report::SettingRow &destination = unit.settings.at(6);
        QCOMPARE(destination.name, comparison::settingName(comparison::Setting::DestinationId));
        QCOMPARE(destination.asFound, want.destinationFound);
        QCOMPARE(destination.asLeft, want.destinationLeft);
        QCOMPARE(unit.asLeftReadBack, want.readBack);
        QCOMPARE(unit.duplicate, want.duplicate);
        QVERIFY(!unit.openReservation);
    }
    QCOMPARE(made->units.at(0).station, QStringLiteral("station-1"));
    QCOMPARE(made->units.at(2).operatorName, QStringLiteral("bo"));
    QCOMPARE(made->units.at(0).time, record::timeText(on(day, 9, 0)));

    const report::Totals &t = made->totals;
    QCOMPARE((QList<int>{t.units, t.verified, t.notVerified, t.failed, t.nothingNeeded, t.readOnly,
                         t.attemptsWithoutUnit}),
             (QList<int>{4, 1, 1, 0, 1, 1, 1}));
    QCOMPARE(made->duplicates.size(), 1);
    QCOMPARE(made->duplicates.first().localId, QStringLiteral("0020"));
    QCOMPARE(made->openReservations.size(), 1);
}

void TestReport::json()
{
    const auto made = report::gather(*m_registry, dayQuery());
    QVERIFY(made.ok());
    const QJsonObject doc = report::toDocument(*made).object();
    QCOMPARE(doc.value("networkId").toString(), network);
    QCOMPARE(doc.value("since").toString(), record::timeText(on(day, 0, 0)));
    const QJsonObject totals = doc.value("totals").toObject();
    QCOMPARE(totals.value("units").toInt(), 4);
    QCOMPARE(totals.value("notVerified").toInt(), 1);
    QCOMPARE(totals.value("nothingNeeded").toInt(), 1);
    const QJsonArray units = doc.value("units").toArray();
    QCOMPARE(units.size(), 4);
    const QJsonObject first = units.at(0).toObject();
    QCOMPARE(first.value("label").toString(), oddLabel); // JSON carries the text as it is
    QCOMPARE(first.value("outcome").toString(), QStringLiteral("verified"));
    const QJsonObject channel = first.value("settings").toArray().at(1).toObject();
    QCOMPARE(channel.value("setting").toString(), QStringLiteral("Channel"));
    QCOMPARE(channel.value("asFound").toString(), QStringLiteral("5"));
    QCOMPARE(channel.value("asLeft").toString(), QStringLiteral("7"));
    QCOMPARE(units.at(1).toObject().value("asLeftReadBack").toBool(), false);
    QCOMPARE(doc.value("duplicates").toArray().size(), 1);
    QCOMPARE(doc.value("openReservations").toArray().size(), 1);
    QCOMPARE(doc.value("fingerprint").toString(), made->fingerprint);
    QVERIFY(doc.value("check").toString().contains(QStringLiteral("--since 2026-06-02")));
}

void TestReport::htmlEscapesWhatPeopleTyped()
{
    const auto made = report::gather(*m_registry, dayQuery());
    QVERIFY(made.ok());
    const QString html = report::toHtml(*made);
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;&amp;&quot;x")));
    QVERIFY(html.contains(QStringLiteral("Hall 3 &amp; &lt;east&gt;")));
    QVERIFY(!html.contains(oddLabel));
    QVERIFY(!html.contains(site));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    QVERIFY(html.contains(made->fingerprint));
}

void TestReport::pdfHoldsEveryValue()
{
    const auto made = report::gather(*m_registry, dayQuery());
    QVERIFY(made.ok());
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    const auto error = report::writePdf(*made, path);
    QVERIFY2(!error, qPrintable(error ? error->english() : QString()));
    const QString text = pdfText(path);
    for (const report::UnitSection &unit : made->units) {
        QVERIFY2(text.contains(unit.label), qPrintable(unit.label));
        for (const report::SettingRow &row : unit.settings) {
            for (const QString &value : {row.asFound, row.asLeft}) {
                if (!value.isEmpty())
                    QVERIFY2(text.contains(value), qPrintable(row.name + ": " + value));
            }
        }
    }
    // Table cells come out with or without a blank between them.
    QVERIFY2(
        QString(text)
            .remove(QLatin1Char(' '))
            .contains(QStringLiteral("UnitsVerifiedNotverified/writteninpartFailedNothingneeded"
                                     "Readonly411011")),
        qPrintable(text.left(800)));
    QVERIFY(text.contains(QStringLiteral("B0F2 *")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of ")));
    QVERIFY(text.contains(made->fingerprint));

    QVERIFY(report::writePdf(*made, m_dir->filePath(QStringLiteral("missing/report.pdf")))
                ->english()
                .contains(QStringLiteral("missing/report.pdf")));
}

void TestReport::pdfBreaksALongUnitBetweenLines()
{
    // A unit read again and again (a script polling it) has a line per visit: they go on over
    // the following pages, under its title repeated, none lost below a page's foot.
    auto made = report::gather(*m_registry, dayQuery());
    QVERIFY(made.ok());
    report::Report long_ = *made;
    for (int i = 0; i < 150; ++i)
        long_.units[0].otherVisits.append({record::timeText(on(day, 10, i % 60)),
                                           registry::operationRead,
                                           {},
                                           report::Outcome::ReadOnly,
                                           QStringLiteral("st-%1").arg(i, 3, 10, QLatin1Char('0')),
                                           {},
                                           {}});
    const QString path = m_dir->filePath(QStringLiteral("long.pdf"));
    QVERIFY(!report::writePdf(long_, path));
    const QString text = pdfText(path);
    for (int i = 0; i < 150; ++i)
        QVERIFY2(text.contains(QStringLiteral("station st-%1").arg(i, 3, 10, QLatin1Char('0'))),
                 qPrintable(QString::number(i)));
    QVERIFY2(text.count(QStringLiteral("Local ID 0010")) >= 3, qPrintable(text.left(3000)));
    QVERIFY(text.contains(QStringLiteral("Page 4 of ")));
}

void TestReport::fingerprint_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("changes");
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("a setting as left")
        << "UPDATE operation_settings SET as_left = '0B03' WHERE ordinal = 4 AND as_left = '0010'"
        << true;
    QTest::newRow("a setting as found")
        << "UPDATE operation_settings SET as_found = '6' WHERE as_found = '5'" << true;
    QTest::newRow("a verdict") << "UPDATE operations SET verdict = 'verified' WHERE verdict = "
                                  "'unverified'"
                               << true;
    QTest::newRow("a label") << "UPDATE units SET label = 'SN-Z' WHERE label = 'SN-C'" << true;
    QTest::newRow("read back") << "UPDATE operations SET as_left_read_back = 1" << true;
    QTest::newRow("a row before the span")
        << "UPDATE operation_settings SET as_left = 'x' WHERE as_left = 'F0F1'" << false;
    QTest::newRow("another network's operation")
        << "INSERT INTO operations (network_id, happened_at, operation) VALUES ('0002', "
           "'2026-06-02T10:00:00+00:00', 'read')"
        << false;
}

void TestReport::fingerprint()
{
    QFETCH(QString, sql);
    QFETCH(bool, changes);
    const auto before = report::gather(*m_registry, dayQuery());
    QVERIFY(before.ok());
    if (!sql.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "side");
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        QVERIFY(q.numRowsAffected() > 0);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("side");
    const auto now = report::fingerprintNow(*m_registry, *before);
    QVERIFY(now.ok());
    QCOMPARE(*now != before->fingerprint, changes);
    const auto again = report::gather(*m_registry, dayQuery());
    QCOMPARE(again->fingerprint, *now);
}

void TestReport::germanPageAndPaper()
{
    const auto made = report::gather(*m_registry, dayQuery());
    QVERIFY(made.ok());
    report::Report many = *made;
    many.totals.units = 12345;
    QVERIFY(report::toHtml(many).contains(QStringLiteral("<td>12345</td>")));

    const Speaking german(QStringLiteral("de"));
    const QString html = report::toHtml(*made);
    // The report's own words, the settings' names, and times and counts in German form; 2 June
    // 2026 was a Tuesday.
    for (const char *words :
         {"<html lang=\"de\">", "<h1>Übergabebericht</h1>",
          "<th>Einstellung</th><th>Vorgefunden</th><th>Hinterlassen</th>", "<td>Kanal</td>",
          "Lokale ID 0010 \u00b7 &lt;b&gt;&amp;&quot;x \u00b7 geprüft", "Prüfergebnis: ungeprüft",
          "Profil geschrieben am 02.06.26 09:10 ", "Erstellt ", "Dienstag, 2. Juni 2026, 00:00 ",
          "Lokale IDs, die mehr als ein Gerät hat:", "Station station-2, Bediener bo, seit "})
        QVERIFY2(html.contains(QString::fromUtf8(words)), words);
    QVERIFY(report::toHtml(many).contains(QStringLiteral("<td>12.345</td>")));
    // What the registry holds is shown as it is stored: in English.
    QVERIFY(html.contains(QStringLiteral("Port /dev/ttyUSB0 is gone (3 of 6 commands written)")));
    QVERIFY(!html.contains(QStringLiteral("Handover report")));
    QVERIFY(!html.contains(QStringLiteral("2026-06-02 09:")));

    const QString path = m_dir->filePath(QStringLiteral("de.pdf"));
    QVERIFY(!report::writePdf(*made, path));
    const QString printed = pdfText(path);
    QVERIFY2(QString(printed)
                 .remove(QLatin1Char(' '))
                 .contains(QStringLiteral("EinstellungVorgefundenHinterlassen")),
             qPrintable(printed.left(1500)));
    for (const QString &words : {QStringLiteral("Übergabebericht"), QStringLiteral("Seite 1 von "),
                                 QStringLiteral("seit 02.06.26 · Fingerabdruck"),
                                 QStringLiteral("Kanal"), QStringLiteral("B0F2 *")})
        QVERIFY2(printed.contains(words), qPrintable(words));
}

void TestReport::sameRowsInEveryLanguage()
{
    // The fingerprint and the JSON come from the rows alone; only the page's words change.
    QStringList titles;
    QString fingerprint;
    QByteArray json;
    // One end for the three reports: made a second apart, they would name two ends.
    report::Query query = dayQuery();
    query.until = QDateTime::currentDateTime().addSecs(60);
    query.until.setTime(QTime(query.until.time().hour(), query.until.time().minute()));
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pl")}) {
        const Speaking speaking(code);
        const auto made = report::gather(*m_registry, query);
        QVERIFY(made.ok());
        if (fingerprint.isEmpty()) {
            fingerprint = made->fingerprint;
            json = jsonWithoutMade(report::toDocument(*made).object());
        }
        QCOMPARE(made->fingerprint, fingerprint);
        QCOMPARE(*report::fingerprintNow(*m_registry, *made), fingerprint);
        QCOMPARE(jsonWithoutMade(report::toDocument(*made).object()), json);
        const QString html = report::toHtml(*made);
        QVERIFY(html.contains(fingerprint));
        const int start = html.indexOf(QStringLiteral("<h1>")) + 4;
        titles << html.mid(start, html.indexOf(QStringLiteral("</h1>")) - start);
    }
    QCOMPARE(titles, (QStringList{"Handover report", "Übergabebericht", "Raport odbioru"}));
}

void TestReport::choosingTheNetwork()
{
    QCOMPARE(report::chooseNetwork(*m_registry, {})->networkId, network);
    QVERIFY(m_registry->recordSeen("00A2", "0001", registry::Facts{}).ok());
    const auto two = report::chooseNetwork(*m_registry, {});
    QVERIFY(!two.ok());
    QVERIFY2(two.error().english().contains(QStringLiteral("0001 (Hall 3 & <east>), 00A2")),
             qPrintable(two.error().english()));
    QCOMPARE(report::chooseNetwork(*m_registry, "a2")->networkId, QStringLiteral("00A2"));
    QCOMPARE(report::chooseNetwork(*m_registry, site)->networkId, network);
    QVERIFY(!report::chooseNetwork(*m_registry, "0003").ok());
}

void TestReport::totalsCountUnitsAsLeft()
{
    // A unit written in part at 10:00 and verified on a retry at 11:00 is headed by the first
    // write and counted as verified; a unit read back on another unit's pair is not verified.
    const auto registry = registryAt(m_dir->filePath(QStringLiteral("asleft.sqlite")));
    const QDate day = QDate::currentDate().addDays(-1);
    const QStringList before{"RUDI", "5", "9", "0001", "0001", "Unicast", "A0F1", ""};
    const QStringList after{"RUDI", "7", "9", "0001", "0010", "Unicast", "A0F2", ""};
    const auto a = registry->reserve(network, "0010", 1, {}, site);
    QVERIFY(a.ok());
    QVERIFY(registry
                ->commit(*a, facts(record::operationApply, "not taken", on(day, 10, 0), before,
                                   after, QStringLiteral("SN-A")))
                .ok());
    QVERIFY(registry
                ->recordSeen(network, "0010",
                             facts(record::operationApply, "verified", on(day, 11, 0), before,
                                   after, QStringLiteral("SN-A")))
                .ok());
    QVERIFY(registry
                ->recordSeen(network, "0020",
                             facts(record::operationApply, "conflict", on(day, 12, 0), before,
                                   after, QStringLiteral("SN-B")))
                .ok());

    report::Query query;
    query.networkId = network;
    query.since = day;
    const auto made = report::gather(*registry, query);
    QVERIFY2(made.ok(), qPrintable(made.error().english()));
    QCOMPARE(made->units.size(), 2);
    QCOMPARE(made->units.at(0).outcome, report::Outcome::NotVerified);
    QCOMPARE(made->units.at(0).time, record::timeText(on(day, 10, 0)));
    QCOMPARE(made->units.at(1).outcome, report::Outcome::NotVerified);
    const report::Totals &t = made->totals;
    QCOMPARE((QList<int>{t.units, t.verified, t.notVerified, t.readOnly}),
             (QList<int>{2, 1, 1, 0}));
}

void TestReport::headedByTheWriteThatGaveTheId()
{
    // A unit written at 10:00 and read at 11:00 and 12:00, a unit only read, and two writes
    // that sent nothing.
    const auto registry = registryAt(m_dir->filePath(QStringLiteral("visits.sqlite")));
    registry->setStation(QStringLiteral("station-1"));
    // Yesterday: the hours below are past whenever the test runs.
    const QDate today = QDate::currentDate().addDays(-1);
    const QStringList before{"RUDI", "5", "9", "0001", "0001", "Unicast", "A0F1", ""};
    const QStringList after{"RUDI", "7", "9", "0001", "0010", "Unicast", "A0F2", ""};
    const auto failedAttempt = [&](int hour) {
        const auto r = registry->reserve(network, "0010", 1, {}, site);
        QVERIFY(r.ok());
        registry::Facts failed = facts(record::operationApply, "failed", on(today, hour, 0), before,
                                       before, QStringLiteral("SN-A"));
        failed.wroteAnything = false;
        QVERIFY(registry->release(*r, failed).ok());
    };
    failedAttempt(9);
    const auto a = registry->reserve(network, "0010", 1, {}, site);
    QVERIFY(a.ok());
    QVERIFY(registry
                ->commit(*a, facts(record::operationApply, "verified", on(today, 10, 0), before,
                                   after, QStringLiteral("SN-A")))
                .ok());
    registry->setStation(QStringLiteral("station-2"));
    for (int hour : {11, 12})
        QVERIFY(registry
                    ->recordSeen(network, "0010",
                                 facts(registry::operationRead, {}, on(today, hour, 0), after,
                                       after, QStringLiteral("SN-A")))
                    .ok());
    QVERIFY(registry
                ->recordSeen(network, "0040",
                             facts(registry::operationRead, {}, on(today, 12, 30), before, before,
                                   QStringLiteral("SN-R")))
                .ok());
    failedAttempt(13);

    report::Query query;
    query.networkId = network;
    query.since = today;
    const auto made = report::gather(*registry, query);
    QVERIFY2(made.ok(), qPrintable(made.error().english()));
    QCOMPARE(made->units.size(), 2);
    const report::UnitSection &unit = made->units.first();
    QCOMPARE(unit.localId, QStringLiteral("0010"));
    QCOMPARE(unit.outcome, report::Outcome::Verified);
    QCOMPARE(unit.time, record::timeText(on(today, 10, 0)));
    QCOMPARE(unit.station, QStringLiteral("station-1"));
    QCOMPARE(unit.operations, 3);
    QCOMPARE(unit.otherVisits.size(), 2);
    QCOMPARE(unit.otherVisits.at(1).time, record::timeText(on(today, 12, 0)));
    QCOMPARE(unit.otherVisits.at(1).outcome, report::Outcome::ReadOnly);
    QCOMPARE(unit.otherVisits.at(1).station, QStringLiteral("station-2"));
    QCOMPARE(made->units.at(1).outcome, report::Outcome::ReadOnly);

    const report::Totals &t = made->totals;
    QCOMPARE((QList<int>{t.units, t.verified, t.readOnly, t.failed, t.attemptsWithoutUnit}),
             (QList<int>{2, 1, 1, 0, 2}));
    const QJsonObject first =
        report::toDocument(*made).object().value("units").toArray().at(0).toObject();
    QCOMPARE(first.value("outcome").toString(), QStringLiteral("verified"));
    QCOMPARE(first.value("otherVisits").toArray().size(), 2);
    const QString html = report::toHtml(*made);
    QVERIFY(html.contains(QStringLiteral("Local ID 0010 \u00b7 SN-A \u00b7 verified")));
    QVERIFY(html.contains(QStringLiteral("Also read at %1")
                              .arg(on(today, 12, 0).toString(QStringLiteral("yyyy-MM-dd HH:mm")))));
}

void TestReport::textThatReordersOrHidesIsShown()
{
    // What a label or a profile name holds is kept as given; the page, the sheet and the paper
    // show each such character instead of obeying it.
    QString hidden;
    for (const char16_t c : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069,
                             0x200E, 0x200F, 0x061C, 0x0001, 0x001B, 0x007F, 0x0085})
        hidden += QChar(c);
    const QString label = QStringLiteral("SN-\u202EABC-") + hidden;
    const auto registry = registryAt(m_dir->filePath(QStringLiteral("bidi.sqlite")));
    const QStringList values{"RUDI", "7", "9", "0001", "0010", "Unicast", "A0F2", ""};
    registry::Facts seen =
        facts(registry::operationRead, {}, QDateTime::currentDateTime(), values, values, label);
    seen.profileName = QStringLiteral("Hall \u2067east\u2069");
    QVERIFY(registry->recordSeen(network, "0010", seen).ok());
    report::Query query;
    query.networkId = network;
    const auto made = report::gather(*registry, query);
    QVERIFY(made.ok());
    QCOMPARE(made->units.first().label, label); // the registry keeps it as it is

    const QString html = report::toHtml(*made);
    const auto export_ = registry->exportCsv(network);
    QVERIFY(export_.ok());
    const QString csv = QString::fromUtf8(*export_);
    for (const QChar c : hidden) {
        QVERIFY2(!html.contains(c), qPrintable(QString::number(c.unicode(), 16)));
        QVERIFY2(!csv.contains(c), qPrintable(QString::number(c.unicode(), 16)));
    }
    QVERIFY(html.contains(QStringLiteral("SN-&lt;U+202E&gt;ABC-&lt;U+202A&gt;")));
    QVERIFY(html.contains(QStringLiteral("Hall &lt;U+2067&gt;east&lt;U+2069&gt;")));
    QVERIFY(csv.contains(QStringLiteral("SN-<U+202E>ABC-<U+202A><U+202B>")));

    const QString path = m_dir->filePath(QStringLiteral("bidi.pdf"));
    QVERIFY(!report::writePdf(*made, path));
    const QString printed = pdfText(path);
    QVERIFY2(printed.contains(QStringLiteral("SN-<U+202E>ABC")), qPrintable(printed.left(1500)));
}

void TestReport::failedWriteLeavesTheOldFile()
{
    // A disk that takes no more: a file size limit, its signal ignored so that the write fails
    // instead of ending the test.
    const QString path = m_dir->filePath(QStringLiteral("kept.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old report");
    }
    const auto made = report::gather(*m_registry, dayQuery());
    QVERIFY(made.ok());
    rlimit was{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &was) == 0);
    rlimit small = was;
    small.rlim_cur = 4096;
    const auto handler = ::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const auto error = report::writePdf(*made, path);
    ::setrlimit(RLIMIT_FSIZE, &was);
    ::signal(SIGXFSZ, handler);
    QVERIFY(error);
    QVERIFY2(error->english().contains(path), qPrintable(error->english()));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the old report"));
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("kept.pdf*")}, QDir::Files),
             QStringList{QStringLiteral("kept.pdf")});
}

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// lora-config-cli with these arguments; report unless they name the command.
Run runCli(const QStringList &args, const QString &registryEnv = {}, int timeoutMs = 120000)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LORA_CONFIG_REGISTRY"));
    if (!registryEnv.isEmpty())
        env.insert(QStringLiteral("LORA_CONFIG_REGISTRY"), registryEnv);
    process.setProcessEnvironment(env);
    const bool command = !args.isEmpty() && !args.first().startsWith(QLatin1Char('-'));
    process.start(QStringLiteral(LORA_CONFIG_CLI),
                  command ? args : QStringList{QStringLiteral("report")} + args);
    Run run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

void TestReport::cliFiles()
{
    const auto made = report::gather(*m_registry, dayQuery());
    QVERIFY(made.ok());
    const QString html = m_dir->filePath(QStringLiteral("day.html"));
    const QString pdf = m_dir->filePath(QStringLiteral("day.pdf"));
    // The registry from the environment; --json with the files.
    const Run run =
        runCli({"--since", "2026-06-02", "--json", "--html", html, "--pdf", pdf}, m_path);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QJsonObject doc = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(doc.value("command").toString(), QStringLiteral("report"));
    QCOMPARE(doc.value("status").toString(), QStringLiteral("ok"));
    QCOMPARE(doc.value("fingerprint").toString(), made->fingerprint);
    QCOMPARE(doc.value("totals").toObject().value("verified").toInt(), 1);
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString pageText = QString::fromUtf8(page.readAll());
    QVERIFY(pageText.contains(QStringLiteral("&lt;b&gt;&amp;&quot;x")));
    QVERIFY(pageText.contains(made->fingerprint));
    const QString printed = pdfText(pdf);
    QVERIFY(printed.contains(QStringLiteral("SN-B")));
    QVERIFY(printed.contains(QStringLiteral("A0F2")));

    // The command the report prints for checking it gives the same fingerprint.
    QStringList check = doc.value("check").toString().split(QLatin1Char(' '));
    QCOMPARE(check.mid(0, 2), (QStringList{"lora-config-cli", "report"}));
    const Run rerun = runCli(check.mid(2) + QStringList{"--registry", m_path});
    QVERIFY2(rerun.exitCode == 0, qPrintable(rerun.err));
    QCOMPARE(QJsonDocument::fromJson(rerun.out).object().value("fingerprint").toString(),
             made->fingerprint);

    // --registry wins over the environment; the text for people names the units.
    const Run text = runCli({"--registry", m_path, "--since", "2026-06-02"},
                            m_dir->filePath(QStringLiteral("elsewhere.sqlite")));
    QVERIFY2(text.exitCode == 0, qPrintable(text.err));
    QVERIFY(text.out.contains("SN-C"));
    QVERIFY(text.out.contains(made->fingerprint.toLatin1()));
}

void TestReport::cliInTheLanguageAsked()
{
    // --lang reaches the text, the page and the PDF the companion program draws; the JSON is
    // the same, and a refusal is English in it and German for people.
    const QStringList span{"--registry", m_path,    "--since",
                           "2026-06-02", "--until", "2026-06-02T23:00:00"};
    const QString html = m_dir->filePath(QStringLiteral("de.html"));
    const QString pdf = m_dir->filePath(QStringLiteral("de.pdf"));
    const Run english = runCli(span + QStringList{"--json"});
    const Run german =
        runCli(span + QStringList{"--lang", "de", "--json", "--html", html, "--pdf", pdf});
    QVERIFY2(english.exitCode == 0 && german.exitCode == 0, qPrintable(german.err));
    QCOMPARE(jsonWithoutMade(QJsonDocument::fromJson(german.out).object()),
             jsonWithoutMade(QJsonDocument::fromJson(english.out).object()));
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("<h1>Übergabebericht</h1>")));
    const QString printed = pdfText(pdf);
    QVERIFY2(printed.contains(QStringLiteral("Übergabebericht")) &&
                 printed.contains(QStringLiteral("Seite 1 von ")),
             qPrintable(printed.left(800)));

    const Run text = runCli(span + QStringList{"--lang", "de"});
    QVERIFY2(text.exitCode == 0, qPrintable(text.err));
    QVERIFY2(text.out.contains("02.06.26 09:00 ") && text.out.contains("Fingerabdruck"),
             text.out.constData());

    const Run refused =
        runCli(span + QStringList{"--lang", "de", "--json", "--pdf", m_dir->path()});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(QJsonDocument::fromJson(refused.out)
                 .object()
                 .value("error")
                 .toString()
                 .startsWith(QStringLiteral("Cannot write the PDF ")),
             refused.out.constData());
    QVERIFY2(refused.err.contains(QStringLiteral("Das PDF ")) &&
                 refused.err.contains(QStringLiteral("kann nicht geschrieben werden: es ist ein "
                                                     "Ordner")),
             qPrintable(refused.err));
}

void TestReport::cliRefusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("two networks, none chosen") << QStringList{} << 2 << "0001 (Hall 3";
    QTest::newRow("no such network") << QStringList{"--network", "0007"} << 2 << "no network";
    QTest::newRow("a day that is none") << QStringList{"--since", "2026-13-01"} << 2 << "--since";
    QTest::newRow("a location with a password")
        << QStringList{"--registry", "postgresql://u:secret@host/db"} << 2 << "--registry";
    QTest::newRow("a PDF into no folder")
        << QStringList{"--network", "0001", "--pdf", "/nonexistent/x.pdf"} << 6
        << "/nonexistent/x.pdf";
    QTest::newRow("a page into no folder")
        << QStringList{"--network", "0001", "--html", "/nonexistent/x.html"} << 6
        << "/nonexistent/x.html";
}

void TestReport::cliRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QVERIFY(m_registry->recordSeen("0002", "0001", registry::Facts{}).ok());
    if (!args.contains(QStringLiteral("--registry")))
        args << QStringLiteral("--registry") << m_path;
    const Run run = runCli(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
}

void TestReport::cliOutputsThatAreNoFiles_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("target"); // fifo, folder or a device's path
    QTest::newRow("PDF onto a FIFO") << QStringList{"report", "--pdf"} << "fifo";
    QTest::newRow("page onto a FIFO") << QStringList{"report", "--html"} << "fifo";
    QTest::newRow("export onto a FIFO") << QStringList{"export", "--output"} << "fifo";
    QTest::newRow("PDF onto a device") << QStringList{"report", "--pdf"} << "/dev/null";
    QTest::newRow("export onto a device") << QStringList{"export", "--output"} << "/dev/zero";
    QTest::newRow("page onto a folder") << QStringList{"report", "--html"} << "folder";
}

void TestReport::cliOutputsThatAreNoFiles()
{
    QFETCH(QStringList, args);
    QFETCH(QString, target);
    QString path = target;
    if (target == QLatin1String("fifo")) {
        path = m_dir->filePath(QStringLiteral("fifo"));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (target == QLatin1String("folder")) {
        path = m_dir->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(path));
    }
    struct stat was
    {
    };
    QVERIFY(::stat(QFile::encodeName(path).constData(), &was) == 0);
    // Nobody reads the FIFO: a tool that opened it would wait for good.
    const Run run =
        runCli(args + QStringList{path, "--registry", m_path, "--network", network}, {}, 20000);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    struct stat now
    {
    };
    QVERIFY(::stat(QFile::encodeName(path).constData(), &now) == 0);
    QCOMPARE(now.st_ino, was.st_ino);
    QCOMPARE(now.st_mode & S_IFMT, was.st_mode & S_IFMT);
    QCOMPARE(QDir(m_dir->path())
                 .entryList({QStringLiteral("*.pdf"), QStringLiteral("*.html"),
                             QStringLiteral("fifo.*"), QStringLiteral("folder.*")}),
             QStringList{});
}

void TestReport::cliStdoutThatTakesNothing_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("stdout"); // a redirection for the shell
    QTest::newRow("export, disk full") << "export --network 0001"
                                       << ">/dev/full";
    QTest::newRow("report, disk full") << "report --network 0001"
                                       << ">/dev/full";
    QTest::newRow("report as JSON, disk full") << "report --network 0001 --json"
                                               << ">/dev/full";
    QTest::newRow("check, disk full") << "check"
                                      << ">/dev/full";
    QTest::newRow("ports, disk full") << "ports"
                                      << ">/dev/full";
    QTest::newRow("help, disk full") << "--help"
                                     << ">/dev/full";
    QTest::newRow("export, stdout closed") << "export --network 0001"
                                           << ">&-";
    QTest::newRow("report, stdout closed") << "report --network 0001"
                                           << ">&-";
}

void TestReport::cliStdoutThatTakesNothing()
{
    QFETCH(QString, args);
    QFETCH(QString, stdout);
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LORA_CONFIG_REGISTRY"), m_path);
    shell.setProcessEnvironment(env);
    // check finds something in the fixture (exit 1): its output lost is worse than that.
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" %1 %2").arg(args, stdout),
                 QStringLiteral(LORA_CONFIG_CLI)});
    QVERIFY(shell.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(shell.readAllStandardError());
    const int expected = args == QLatin1String("check") ? 1 : 6;
    QVERIFY2(shell.exitCode() == expected, qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("stdout")), qPrintable(err));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
