#include "link/hexid.h"
#include "link/timing.h"
#include "sim/simunit.h"
#include "site/sitewrite.h"
#include "unitstates.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <limits>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// lora-config-cli run as a process, as a script runs it, against simulated units on
// pseudo-terminals in real time: where the process itself is the point (its exit status, help,
// signals, ports held against other processes, several ports at once, limits of the process).
// What the tool's run does with the units is tst_tool's, in-process in virtual time.

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
    QJsonObject result(int index) const
    {
        return json().value("results").toArray().at(index).toObject();
    }
};

// A unit that boots quickly, so that a write does not cost a real unit's boot.
std::unique_ptr<sim::SimUnit> makeUnit(const sim::UnitState &state = {})
{
    auto unit = std::make_unique<sim::SimUnit>();
    unit->setState(state);
    unit->setBootTimeMs(300);
    return unit;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void helpAndVersion_data();
    void helpAndVersion();
    void languages_data();
    void languages();
    void resultsFollowTheLocale();
    void ports();
    void windowAndToolTogether();
    void ctrlCInTheMiddleOfAWrite();
    void portHeldThroughTheReboot();
    void ctrlCWhileTheRecordBlocks();
    void logFillsUpDuringTheRun();
    void ctrlCWhileTheRegistryWaits();
    void planFromImportToLabelledApply();

private:
    QProcess *start(const QStringList &args, const QString &program = LORA_CONFIG_CLI,
                    const QStringList &environment = {});
    Run run(const QStringList &args, const QStringList &environment = {});
    QString defaultRegistry() const;
    // Holds the SQLite registry's write lock, as another station in a long transaction would.
    QSqlDatabase lockRegistry(const QString &path);
    QString writeProfile(const QString &name, const QByteArray &settings);
    QStringList recordLines() const;
    QString recordFolder() const;
    QString todaysRecord() const;

    std::unique_ptr<QTemporaryDir> m_home;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestCli::init()
{
    m_processes.clear();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

QProcess *TestCli::start(const QStringList &args, const QString &program,
                         const QStringList &environment)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Records, settings and the counter land in the test's own folder.
    env.insert("HOME", m_home->path());
    env.insert("XDG_DATA_HOME", m_home->filePath("data"));
    env.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.remove("LORA_CONFIG_REGISTRY");
    for (const QString &pair : environment)
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(m_home->path());
    process->start(program, args);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

Run TestCli::run(const QStringList &args, const QStringList &environment)
{
    QProcess *process = start(args, LORA_CONFIG_CLI, environment);
    Run result;
    if (!process->waitForFinished(60'000)) {
        process->kill();
        process->waitForFinished();
        return result;
    }
    result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    result.out = process->readAllStandardOutput();
    result.err = process->readAllStandardError();
    return result;
}

QString TestCli::writeProfile(const QString &name, const QByteArray &settings)
{
    const QString path = m_home->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(R"({"format": "lora-config-profile", "version": 1, "name": "Test", "settings": )" +
               settings + "}");
    return path;
}

QString TestCli::recordFolder() const
{
    return m_home->filePath("data/lora-config/lora-config/records");
}

QString TestCli::todaysRecord() const
{
    return QDir(recordFolder())
        .filePath(QString("records-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
}

QStringList TestCli::recordLines() const
{
    QStringList lines;
    QDir folder(recordFolder());
    for (const QString &name : folder.entryList({"records-*.csv"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts).mid(1);
    }
    return lines;
}

void TestCli::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    const QStringList codes{"0  every unit",          "1  a unit did not take",   "2  bad usage",
                            "3  a port could not",    "4  a unit did not answer", "5  interrupted",
                            "6  a unit's record row", "7  a port was lost"};
    QTest::newRow("tool") << QStringList{"--help"}
                          << QStringList{"ports", "read", "compare", "apply", "set", "report"} +
                                 codes;
    QTest::newRow("help read") << QStringList{"help", "read"}
                               << QStringList{"Usage: lora-config-cli read --port P", "--baud"};
    QTest::newRow("compare") << QStringList{"compare", "--help"}
                             << QStringList{"Usage: lora-config-cli compare PROFILE", "--json"};
    QTest::newRow("apply") << QStringList{"apply", "-h"}
                           << QStringList{"Usage: lora-config-cli apply PROFILE", "--log"} + codes;
    QTest::newRow("set") << QStringList{"set", "--help"}
                         << QStringList{"channel=1..30", "mcast=ID,ID", "local=ID"};
    QTest::newRow("report") << QStringList{"report", "--help"}
                            << QStringList{"Usage: lora-config-cli report [--network ID]",
                                           "--registry", "--since", "--pdf"};
    QTest::newRow("version") << QStringList{"--version"} << QStringList{"lora-config-cli 1."};
}

void TestCli::helpAndVersion()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    const Run r = run(args);
    QCOMPARE(r.exitCode, 0);
    for (const QString &text : expected)
        QVERIFY2(r.out.contains(text.toUtf8()), qPrintable(text + "\n" + r.out));
}

void TestCli::languages_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("err");
    const QStringList german{"LC_ALL=", "LC_MESSAGES=", "LANG=de_DE.UTF-8"};
    QTest::newRow("LANG") << QStringList{"read"} << german << QByteArray("kein --port angegeben");
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"read"} << QStringList{"LC_ALL=", "LC_MESSAGES=it_IT", "LANG=de_DE"}
        << QByteArray("nessun --port indicato");
    QTest::newRow("LC_ALL=C") << QStringList{"read"}
                              << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"}
                              << QByteArray("no --port given");
    QTest::newRow("--lang over LANG")
        << QStringList{"read", "--lang", "fr"} << german << QByteArray("aucun --port donn");
    QTest::newRow("--lang en") << QStringList{"read", "--lang=en"} << german
                               << QByteArray("no --port given");
    QTest::newRow("--lang before the command")
        << QStringList{"--lang", "pl", "compare", "--port", "P"} << QStringList{}
        << QByteArray("nie podano profilu");
    QTest::newRow("unknown --lang") << QStringList{"read", "--lang", "nl"} << german
                                    << QByteArray("--lang nl: de, fr, es, it, pl oder en angeben");
    // Qt's own words come from its catalogue.
    QTest::newRow("Qt's parser") << QStringList{"read", "--fast", "--lang", "de"} << QStringList{}
                                 << QByteArray("Unbekannte Option 'fast'");
}

// The language follows --lang, else the locale; scripts' JSON stays English.
void TestCli::languages()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, err);
    const Run r = run(args, environment);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(err), r.err.constData());
    const Run json = run(args + QStringList{"--json"}, environment);
    QCOMPARE(json.err, r.err);
    QVERIFY2(json.json().value("error").toString().contains(
                 QRegularExpression("no --port given|no profile given|Unknown option|--lang nl: use")),
             json.out.constData());
}

// The tables and messages on stdout follow the locale as the usage errors do.
void TestCli::resultsFollowTheLocale()
{
    const QStringList args{"read", "--port", "/dev/ttyLORAGONE0"};
    const QStringList french{"LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"};
    const Run r = run(args, french);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.out.contains("\n  Échec : "), r.out.constData());
    // The engine's failure and the advice after it, in French too.
    QVERIFY2(r.out.contains("Échec : Le port /dev/ttyLORAGONE0 a disparu : rebranchez "
                            "l'adaptateur et lancez 'lora-config-cli ports'"),
             r.out.constData());
    const Run english = run(args + QStringList{"--json"});
    QCOMPARE(run(args + QStringList{"--json"}, french).out, english.out);
}

void TestCli::ports()
{
    const Run text = run({"ports"});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.startsWith("Port") || text.out.startsWith("No serial ports"), text.out);

    const Run json = run({"ports", "--json"});
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(json.json().value("command").toString(), QString("ports"));
    const QJsonArray ports = json.json().value("ports").toArray();
    for (const QJsonValue &port : ports) {
        for (const char *key : {"name", "description", "manufacturer", "vendorId", "productId",
                                "serialNumber", "usb"})
            QVERIFY2(port.toObject().contains(key), key);
    }
}

// The window (the engine's write on this process's side, a station per unit) and the tool with
// several ports at the same time, on one machine's registry: no ID given twice, and the tool's
// ports talk to their units side by side.
void TestCli::windowAndToolTogether()
{
    const QByteArray settings =
        R"({"networkId": "0001", "localId": {"rule": "counter", "start": "0A01"}})";
    Profile profile;
    profile.networkId = "0001";
    profile.localId = {LocalIdRule::Kind::Counter, "0A01", 1};
    std::vector<std::unique_ptr<sim::SimUnit>> toolUnits;
    QStringList args{"apply", writeProfile("site.json", settings), "--json"};
    for (int i = 0; i < 3; ++i) {
        toolUnits.push_back(makeUnit());
        args << "--port" << toolUnits.back()->portName();
    }
    QProcess *tool = start(args);
    // The registry the tool uses by default, as the window on this machine finds it.
    const RegistryLocation location =
        *registrylocation::parseNew(m_home->filePath("data/lora-config/lora-config/"
                                                     "registry.sqlite"))
             .location;
    constexpr int windowCount = 3;
    std::vector<std::unique_ptr<sim::SimUnit>> windowUnits;
    std::vector<sitewrite::Result> written(windowCount);
    std::vector<std::unique_ptr<QThread>> stations;
    for (int i = 0; i < windowCount; ++i) {
        windowUnits.push_back(makeUnit());
        const QString portName = windowUnits.back()->portName();
        stations.emplace_back(QThread::create([&, i, portName] {
            Registry registry(location);
            sitewrite::Job job;
            job.request = unitwrite::fromProfile(profile);
            job.context.operation = record::operationApply;
            const PortSettings port{portName, 9600, timing::readTimeout};
            written[size_t(i)] = sitewrite::write(port, registry, job);
        }));
        stations.back()->start();
    }
    QStringList given;
    for (int i = 0; i < windowCount; ++i) {
        QVERIFY(stations.at(size_t(i))->wait(60'000));
        const sitewrite::Result &result = written.at(size_t(i));
        QVERIFY2(result.outcome.verified(), qPrintable(result.outcome.failure.english()));
        given << *result.reserved;
    }
    QVERIFY(tool->waitForFinished(60'000));
    QCOMPARE(tool->exitCode(), 0);
    const QJsonArray results =
        QJsonDocument::fromJson(tool->readAllStandardOutput()).object().value("results").toArray();
    for (const QJsonValue &result : results)
        given << result.toObject().value("counterLocalId").toString();
    given.sort();
    QCOMPARE(given, QStringList({"0A01", "0A02", "0A03", "0A04", "0A05", "0A06"}));
    QVERIFY(Registry(location).check()->clean());

    // At the same time: every unit of the tool heard its first command before any heard its
    // last. Times are per unit, from each unit's creation: a few microseconds apart.
    qint64 lastFirstCommand = 0;
    qint64 firstLastCommand = std::numeric_limits<qint64>::max();
    for (const auto &unit : toolUnits) {
        QVERIFY(unit->waitForPortClosed(1000));
        const auto commands = unit->commands();
        QVERIFY(!commands.isEmpty());
        QCOMPARE(commands.last().text, QByteArray("at+exit"));
        lastFirstCommand = std::max(lastFirstCommand, commands.first().atUs);
        firstLastCommand = std::min(firstLastCommand, commands.last().atUs);
    }
    QVERIFY(lastFirstCommand < firstLastCommand);
}

// A stop request in the middle of the settings: the unit is told to leave command mode, not
// rebooted, its port closed, and the report says how far the write got.
void TestCli::ctrlCInTheMiddleOfAWrite()
{
    auto unit = makeUnit();
    auto other = makeUnit();
    // Two units moved into network 0002 with their own local IDs: one pair each.
    sim::UnitState second = other->state();
    second.localId = "0x0011";
    other->setState(second);
    const QString profile =
        writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10, "networkId": "0002",
                         "destinationId": "0030", "castMode": "unicast"})");
    QProcess *process = start(
        {"apply", profile, "--json", "--port", unit->portName(), "--port", other->portName()});
    QTRY_VERIFY_WITH_TIMEOUT(unit->commandTexts().contains("at+sf=10"), 10'000);
    ::kill(pid_t(process->processId()), SIGINT);
    QVERIFY(process->waitForFinished(10'000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 5);
    const QJsonObject doc = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
    QCOMPARE(doc.value("status").toString(), QString("interrupted"));
    QVERIFY(process->readAllStandardError().contains("lora-config-cli: stopping"));

    for (sim::SimUnit *u : {unit.get(), other.get()}) {
        QVERIFY(u->waitForPortClosed(1000));
        const QStringList sent = u->commandTexts();
        QCOMPARE(sent.last(), QString("at+exit"));
        QVERIFY(!sent.contains("at+reboot"));
    }
    const QJsonObject first = doc.value("results").toArray().at(0).toObject();
    const int written = first.value("commandsWritten").toInt();
    QVERIFY2(written >= 2 && written < 5, qPrintable(QString::number(written)));
    QCOMPARE(first.value("commandsPlanned").toInt(), 5);
    QVERIFY2(first.value("error").toString().contains(
                 QString("half-written: %1 of 5 setting commands").arg(written)),
             qPrintable(first.value("error").toString()));
    QCOMPARE(unit->state().channel, 7);
    QCOMPARE(unit->state().castMode, QString("mcast"));
    QCOMPARE(recordLines().size(), 2);
}

// The port stays taken from the first read to the read-back: another program that tries it
// while the unit reboots is refused, and the unit hears the write's conversations only.
void TestCli::portHeldThroughTheReboot()
{
    auto unit = makeUnit();
    QProcess *apply = start({"apply", writeProfile("site.json", R"({"channel": 7})"), "--json",
                             "--port", unit->portName()});
    QTRY_VERIFY_WITH_TIMEOUT(unit->commandTexts().contains("at+reboot"), 10'000);
    // Past the pause after the reboot command, where the port used to be let go; well within
    // the wait for the unit to boot.
    QTest::qWait(int(timing::rebootPause.count()) + 400);
    const Run other = run({"read", "--json", "--port", unit->portName()});
    // Still in the reboot wait: the read-back has not begun.
    QCOMPARE(unit->commandTexts().last(), QString("at+reboot"));
    QCOMPARE(other.exitCode, 3);
    QCOMPARE(other.result(0).value("status").toString(), QString("port-not-opened"));
    QVERIFY2(other.result(0).value("error").toString().contains("is busy"),
             qPrintable(other.result(0).value("error").toString()));

    QVERIFY(apply->waitForFinished(30'000));
    QCOMPARE(apply->exitCode(), 0);
    QVERIFY(unit->waitForPortClosed(1000));
    const QStringList write{"at+plocal=?", "at+pch=7", "at+reboot"};
    QCOMPARE(unit->commandTexts(), rudiQueries + write + rudiQueries);
    QCOMPARE(unit->state().channel, 7);
}

static QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ctrl+C while the record row cannot be written (a record folder on a share that stopped
// answering; here another program holds the file's lock): the tool ends at once, says that the
// row may be missing, and exits as interrupted.
void TestCli::ctrlCWhileTheRecordBlocks()
{
    auto unit = makeUnit();
    QVERIFY(QDir().mkpath(recordFolder()));
    const int holder =
        ::open(QFile::encodeName(todaysRecord()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX), 0);
    const QString profile = writeProfile("site.json", R"({"channel": 7})");
    QProcess *process = start({"apply", profile, "--json", "--port", unit->portName()});
    // The read-back is done when the port is let go; the row comes next.
    QTRY_VERIFY_WITH_TIMEOUT(unit->commandTexts().count("at+mode=?") == 2, 15'000);
    QVERIFY(unit->waitForPortClosed(5000));
    QTest::qWait(300);
    QCOMPARE(process->state(), QProcess::Running);

    QElapsedTimer timer;
    timer.start();
    ::kill(pid_t(process->processId()), SIGINT);
    QVERIFY(process->waitForFinished(5000));
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    ::close(holder);
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 5);
    const QJsonObject doc = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
    QCOMPARE(doc.value("status").toString(), QString("interrupted"));
    const QJsonObject result = doc.value("results").toArray().at(0).toObject();
    QCOMPARE(result.value("verdict").toString(), QString("verified"));
    QVERIFY2(result.value("recordError").toString().contains("the row may be missing"),
             qPrintable(result.value("recordError").toString()));
    const QByteArray err = process->readAllStandardError();
    QVERIFY2(err.contains(("lora-config-cli: " + unit->portName() + ": Cannot write the record " +
                           todaysRecord() + ": stopped on request")
                              .toUtf8()),
             err);
    QCOMPARE(unit->state().channel, 7);
}

// A file-size limit lets the log's heading through and stops the conversation's lines, as a
// disk that fills up in the middle of a run would: the run does not end as a success.
void TestCli::logFillsUpDuringTheRun()
{
    auto unit = makeUnit();
    const QString log = m_home->filePath("runs.log");
    QProcess *process =
        start({"-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\"", LORA_CONFIG_CLI, "read",
               "--json", "--port", unit->portName(), "--log", log},
              "/bin/sh");
    QVERIFY(process->waitForFinished(30'000));
    const QByteArray err = process->readAllStandardError();
    QCOMPARE(process->exitCode(), 6);
    const QJsonObject doc = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
    QCOMPARE(doc.value("status").toString(), QString("not-recorded"));
    QCOMPARE(doc.value("results").toArray().at(0).toObject().value("status").toString(),
             QString("ok"));
    QVERIFY(doc.value("logError").toString().contains(log));
    QVERIFY2(err.contains(
                 ("lora-config-cli: cannot write the log " + log + ": File too large").toUtf8()),
             err);
    QVERIFY(contentOf(log).startsWith("== "));
    // The process's stderr is a pipe here: progress a line per step, naming the port.
    QVERIFY2(err.contains((unit->portName() + ": Reading 3 of 8 settings").toUtf8()), err);
    QVERIFY2(!err.contains("\x1b["), err);
}

QTEST_GUILESS_MAIN(TestCli)

QString TestCli::defaultRegistry() const
{
    return m_home->filePath("data/lora-config/lora-config/registry.sqlite");
}

QSqlDatabase TestCli::lockRegistry(const QString &path)
{
    QSqlDatabase db =
        QSqlDatabase::addDatabase("QSQLITE", "lock-" + QUuid::createUuid().toString());
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("%s", qPrintable(db.lastError().text()));
    QSqlQuery q(db);
    if (!q.exec("BEGIN EXCLUSIVE"))
        qFatal("%s", qPrintable(q.lastError().text()));
    return db;
}

// Ctrl+C while a registry call waits for another station's lock ends the run within a
// second, before anything is written to the unit.
void TestCli::ctrlCWhileTheRegistryWaits()
{
    QCOMPARE(run({"check"}).exitCode, 0);
    auto unit = makeUnit();
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    QSqlDatabase lock = lockRegistry(defaultRegistry());
    QProcess *process = start({"apply", profile, "--json", "--port", unit->portName()});
    // The write opens the registry before the first byte to the unit, and waits there.
    QTest::qWait(2000);
    QCOMPARE(process->state(), QProcess::Running);
    QElapsedTimer stopping;
    stopping.start();
    ::kill(pid_t(process->processId()), SIGINT);
    QVERIFY(process->waitForFinished(10'000));
    const qint64 took = stopping.elapsed();
    QSqlQuery(lock).exec("ROLLBACK");
    lock.close();
    QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    QCOMPARE(process->exitCode(), 5);
    unit->waitForPortClosed(1000);
    QVERIFY(unit->commandTexts().isEmpty());
}

// The plan as a site uses the tool: refused rows named, findings that hold the writes back,
// a label not in the plan refused before the unit is touched, a planned unit written by label.
void TestCli::planFromImportToLabelledApply()
{
    QCOMPARE(run({"registry", "init", defaultRegistry()}).exitCode, 0);
    const QString profile = writeProfile(
        "site.json", R"({"transmissionMode": "RUDI", "channel": 5, "spreadingFactor": 9,
                        "networkId": "0B00", "localId": {"rule": "counter", "start": "0C01"}})");
    const auto csv = [this](const QByteArray &rows) {
        QFile file(m_home->filePath("plan.csv"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("label;localId;destinationId;castMode;multicastIds\n" + rows);
        return file.fileName();
    };
    const Run refused =
        run({"plan", "import", csv("SN-1;0A01;0A02;unicast;\nSN-2;0A0G;0A01;unicast;\n"),
             "--profile", profile});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains("row 3: localId \"0A0G\" is not an ID"), refused.err);
    QCOMPARE(run({"plan", "status", "--network", "0B00"}).exitCode, 2); // nothing imported

    const Run findings =
        run({"plan", "import", csv("SN-1;0A01;0A09;unicast;\nSN-2;0A02;0A01;unicast;\n"),
             "--profile", profile});
    QCOMPARE(findings.exitCode, 1);
    QVERIFY2(findings.out.contains("row 2: destination 0A09"), findings.out);
    auto unit = makeUnit();
    QCOMPARE(run({"apply", profile, "--port", unit->portName(), "--label", "SN-1"}).exitCode, 2);

    QCOMPARE(run({"plan", "import", csv("SN-1;0A01;0A02;unicast;\nSN-2;0A02;0A01;unicast;\n"),
                  "--profile", profile})
                 .exitCode,
             2); // a change, not taken without --yes
    QCOMPARE(run({"plan", "import", csv("SN-1;0A01;0A02;unicast;\nSN-2;0A02;0A01;unicast;\n"),
                  "--profile", profile, "--yes"})
                 .exitCode,
             0);
    const Run stranger = run({"apply", profile, "--port", unit->portName(), "--label", "SN-9"});
    QCOMPARE(stranger.exitCode, 9);
    QVERIFY2(stranger.err.contains("SN-9 is not in the plan"), stranger.err);
    unit->waitForPortClosed(1000);
    QVERIFY(unit->commandTexts().isEmpty());

    QCOMPARE(run({"apply", profile, "--port", unit->portName(), "--label", "SN-1"}).exitCode, 0);
    QVERIFY(hexid::same(unit->state().localId, "0A01"));
    QVERIFY(hexid::same(unit->state().destinationId, "0A02"));
    const Run status = run({"plan", "status", "--network", "0B00", "--json"});
    const QJsonArray units = status.json().value("units").toArray();
    QCOMPARE(units.at(0).toObject().value("state").toString(), QString("done"));
    QCOMPARE(units.at(1).toObject().value("state").toString(), QString("todo"));
}

#include "tst_cli.moc"
