#include "site/sitewrite.h"
#include "link/hexid.h"
#include "link/timing.h"
#include "sim/simunit.h"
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
#include <QUuid>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// lora-config-cli run as a process, as a script runs it, against simulated units.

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
    void refusedBeforeAnyPort_data();
    void refusedBeforeAnyPort();
    void ports();
    void readText();
    void readJson();
    void oneAdapterUnderTwoNames();
    void readFailures_data();
    void readFailures();
    void compareWritesNothing();
    void applyOnFourUnitsAtOnce();
    void oneOfFourFails();
    void registryGivesEachIdOnce();
    void registryRulesAsExitStatuses();
    void windowAndToolTogether();
    void setWritesOnlyTheNamedSettings();
    void ctrlCInTheMiddleOfAWrite();
    void adapterPulledInTheMiddleOfAWrite();
    void portHeldThroughTheReboot();
    void recordUnwritableBeforeTheWrite_data();
    void recordUnwritableBeforeTheWrite();
    void recordLostAfterTheWrite_data();
    void recordLostAfterTheWrite();
    void ctrlCWhileTheRecordBlocks();
    void logAddsRunAfterRun();
    void logRefused_data();
    void logRefused();
    void logWriteFails();
    void registryLocationOrder();
    void registryTyposMakeNothing_data();
    void registryTyposMakeNothing();
    void registryPendingAfterTheWrite();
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

void TestCli::refusedBeforeAnyPort_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList{} << "no command given";
    QTest::newRow("unknown command") << QStringList{"flash"} << "unknown command \"flash\"";
    QTest::newRow("no port") << QStringList{"read"} << "no --port given";
    QTest::newRow("unknown option") << QStringList{"read", "--port", "P", "--fast"} << "fast";
    QTest::newRow("baud") << QStringList{"read", "--port", "P", "--baud", "115200"}
                          << "--baud 115200: use 1200, 2400, 4800 or 9600";
    QTest::newRow("no profile") << QStringList{"apply", "--port", "P"} << "no profile given";
    QTest::newRow("missing profile")
        << QStringList{"compare", "/nonexistent/site.json", "--port", "P"} << "site.json";
    QTest::newRow("set nothing") << QStringList{"set", "--port", "P"} << "no KEY=VALUE given";
    QTest::newRow("set no equals")
        << QStringList{"set", "--port", "P", "channel"} << "\"channel\": write KEY=VALUE";
    QTest::newRow("set channel") << QStringList{"set", "--port", "P", "channel=31"}
                                 << "\"channel=31\": the channel is a number from 1 to 30";
    QTest::newRow("set sf") << QStringList{"set", "--port", "P", "sf=six"}
                            << "\"sf=six\": the spreading factor is a number from 7 to 12";
    QTest::newRow("set id") << QStringList{"set", "--port", "P", "local=12345"}
                            << "\"local=12345\": an ID is 1 to 4 hex digits";
    QTest::newRow("one local ID for two units")
        << QStringList{"set", "--port", "P", "--port", "Q", "local=0A05"}
        << "local ID 0A05 cannot be given to 2 units at once";
    QTest::newRow("label of no port")
        << QStringList{"apply", "site.json", "--port", "P", "--port", "Q", "--label", "SN-1"}
        << "--label SN-1: with several ports, give PORT=LABEL";
    QTest::newRow("if-done") << QStringList{"apply", "site.json", "--port", "P", "--if-done", "yes"}
                             << "--if-done yes: use keep or renumber";
    QTest::newRow("release of nothing open")
        << QStringList{"release", "--network", "42", "--local", "A01"}
        << "No reservation of local ID 0A01 in network 0042 is open";
    QTest::newRow("registry with a password")
        << QStringList{"read", "--port", "P", "--registry", "postgresql://u:secret@host/db"}
        << "--registry";
    QTest::newRow("set mode") << QStringList{"set", "--port", "P", "mode=lora"}
                              << "the mode is rudi or radio";
    QTest::newRow("set cast") << QStringList{"set", "--port", "P", "cast=broad"}
                              << "the cast mode is unicast or multicast";
    QTest::newRow("set mcast twice")
        << QStringList{"set", "--port", "P", "mcast=0a,0x000A"} << "000A is in the list twice";
    QTest::newRow("set mcast id") << QStringList{"set", "--port", "P", "mcast=01,zz"}
                                  << "\"zz\" is not an ID";
    QTest::newRow("set key twice")
        << QStringList{"set", "--port", "P", "sf=7", "SF=8"} << "sf is given twice";
    QTest::newRow("set unknown key")
        << QStringList{"set", "--port", "P", "power=20"} << "unknown key power";
}

// Bad usage is exit status 2 with a message on stderr, before any port is touched.
void TestCli::refusedBeforeAnyPort()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run r = run(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    QVERIFY(r.out.isEmpty());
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

void TestCli::readText()
{
    auto unit = makeUnit();
    const Run r = run({"read", "--port", unit->portName()});
    QCOMPARE(r.exitCode, 0);
    const QString expected = unit->portName() +
                             "\n"
                             "  Transmission Mode          RUDI\n"
                             "  Channel                    5\n"
                             "  SF                         9\n"
                             "  Network ID                 0001\n"
                             "  Local ID                   0010\n"
                             "  Cast Mode                  Multicast\n"
                             "  Destination ID             0020\n"
                             "  Multicast Destination IDs  0101 0102 0103\n"
                             "Registry: " +
                             m_home->filePath("data/lora-config/lora-config/registry.sqlite") +
                             "\n";
    QCOMPARE(QString::fromUtf8(r.out), expected);
    unit->waitForPortClosed(1000);
    QCOMPARE(unit->commandTexts(), rudiQueries);
    // Progress goes to stderr, a line per step, naming the port.
    QVERIFY2(r.err.contains((unit->portName() + ": Reading 3 of 8 settings").toUtf8()), r.err);

    const Run quiet = run({"read", "--quiet", "--port", unit->portName()});
    QVERIFY2(quiet.err.isEmpty(), quiet.err);
}

void TestCli::readJson()
{
    auto rudi = makeUnit();
    auto radio = makeUnit(radioUnit());
    const QString log = m_home->filePath("conversation.log");
    const Run r = run(
        {"read", "--json", "--port", rudi->portName(), "--port", radio->portName(), "--log", log});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject doc = r.json();
    QVERIFY2(!doc.isEmpty(), r.out); // stdout holds the document and nothing else
    QCOMPARE(doc.value("command").toString(), QString("read"));
    QCOMPARE(doc.value("exitCode").toInt(), 0);
    const QJsonObject first = r.result(0).value("settings").toObject();
    QCOMPARE(r.result(0).value("port").toString(), rudi->portName());
    QCOMPARE(first.value("transmissionMode").toString(), QString("RUDI"));
    QCOMPARE(first.value("channel").toInt(), 5);
    QCOMPARE(first.value("multicastIds").toArray(), (QJsonArray{"0101", "0102", "0103"}));
    const QJsonObject second = r.result(1).value("settings").toObject();
    QCOMPARE(second.value("transmissionMode").toString(), QString("Radio"));
    QCOMPARE(second.value("spreadingFactor").toInt(), 11);
    QVERIFY(!second.contains("localId"));
    radio->waitForPortClosed(1000);
    QCOMPARE(radio->commandTexts(), radioQueries);

    // The log holds both conversations, each line with its time, direction and port.
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &port : {rudi->portName(), radio->portName()}) {
        QVERIFY(QRegularExpression("\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  TX  " +
                                   QRegularExpression::escape(port) + "  at\\+mode=\\?<CR>")
                    .match(text)
                    .hasMatch());
        QVERIFY(text.contains("RX  " + port));
    }
}

void TestCli::oneAdapterUnderTwoNames()
{
    // A link to the unit's pseudo-terminal stands in for /dev/serial/by-id: one unit, one
    // conversation, under the name given first.
    auto unit = makeUnit();
    const QString link = m_home->filePath("usb-FTDI_FT232R_A10K4QZX-if00-port0");
    QVERIFY(QFile::link(unit->portName(), link));
    const Run r = run({"read", "--json", "--port", link, "--port", unit->portName()});
    QVERIFY2(r.exitCode == 0, r.err);
    QCOMPARE(r.json().value("results").toArray().size(), 1);
    QCOMPARE(r.result(0).value("port").toString(), link);
    QVERIFY2(
        r.err.contains(
            QString("--port %1 is the adapter of --port %2").arg(unit->portName(), link).toUtf8()),
        r.err);
    unit->waitForPortClosed(1000);
    QCOMPARE(unit->commandTexts(), rudiQueries);
}

enum class ReadFault { NoSuchPort, Silent, AdapterPulled };
Q_DECLARE_METATYPE(ReadFault)

void TestCli::readFailures_data()
{
    QTest::addColumn<ReadFault>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("status");
    QTest::newRow("no such port") << ReadFault::NoSuchPort << 3 << "port-not-opened";
    QTest::newRow("silent unit") << ReadFault::Silent << 4 << "no-answer";
    QTest::newRow("adapter pulled mid-read") << ReadFault::AdapterPulled << 7 << "port-lost";
}

void TestCli::readFailures()
{
    QFETCH(ReadFault, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, status);
    auto unit = makeUnit();
    unit->setSilent(fault == ReadFault::Silent);
    if (fault == ReadFault::AdapterPulled)
        unit->dropLineDuringReply("at+sf=?", 1);
    const QString port =
        fault != ReadFault::NoSuchPort ? unit->portName() : QStringLiteral("/dev/nonexistent-tty");
    const Run r = run({"read", "--json", "--port", port});
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.result(0).value("status").toString(), status);
    QVERIFY(!r.result(0).contains("settings"));
    // The message names the port.
    QVERIFY2(r.err.contains(("lora-config-cli: " + port + ": ").toUtf8()), r.err);
    QVERIFY(r.result(0).value("error").toString().contains(port));
    // Advice names what to run, not the window's buttons.
    QVERIFY2(!r.err.contains("click"), r.err);
}

void TestCli::compareWritesNothing()
{
    auto unit = makeUnit();
    const QString profile = writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 9})");
    const Run text = run({"compare", profile, "--port", unit->portName()});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.startsWith((unit->portName() + ": 1 setting differs\n").toUtf8()), text.out);
    QVERIFY2(QRegularExpression("\n  Channel +5 +7 +differs\n")
                 .match(QString::fromUtf8(text.out))
                 .hasMatch(),
             text.out);
    QVERIFY2(QRegularExpression("\n  SF +9 +9\n").match(QString::fromUtf8(text.out)).hasMatch(),
             text.out);

    const Run json = run({"compare", profile, "--json", "--port", unit->portName()});
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(json.json().value("profile").toString(), QString("site.json"));
    QVERIFY(json.result(0).value("differs").toBool());
    QJsonObject channel;
    for (const QJsonValue &row : json.result(0).value("rows").toArray()) {
        if (row.toObject().value("setting") == "channel")
            channel = row.toObject();
    }
    QCOMPARE(channel.value("unit").toString(), QString("5"));
    QCOMPARE(channel.value("profile").toString(), QString("7"));
    QVERIFY(channel.value("differs").toBool());
    unit->waitForPortClosed(1000);
    QCOMPARE(unit->commandTexts(), rudiQueries + rudiQueries);
    QCOMPARE(unit->state(), sim::UnitState());
}

void TestCli::applyOnFourUnitsAtOnce()
{
    std::vector<std::unique_ptr<sim::SimUnit>> units;
    QStringList args{"apply", writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10,
        "localId": {"rule": "counter", "start": "0A01"}})"),
                     "--json"};
    for (int i = 0; i < 4; ++i) {
        units.push_back(makeUnit());
        args << "--port" << units.back()->portName();
    }
    const Run r = run(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.json().value("status").toString(), QString("ok"));
    // Each port got its own ID from the registry, in the order the units were read.
    QStringList given;
    for (int i = 0; i < 4; ++i)
        given << r.result(i).value("counterLocalId").toString();
    given.sort();
    QCOMPARE(given, QStringList({"0A01", "0A02", "0A03", "0A04"}));

    qint64 lastFirstCommand = 0;
    qint64 firstLastCommand = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 4; ++i) {
        sim::SimUnit &unit = *units.at(size_t(i));
        const QString id = r.result(i).value("counterLocalId").toString();
        QCOMPARE(r.result(i).value("port").toString(), unit.portName());
        QCOMPARE(r.result(i).value("verdict").toString(), QString("verified"));
        QCOMPARE(r.result(i).value("after").toObject().value("channel").toInt(), 7);
        unit.waitForPortClosed(1000);
        const QStringList written{"at+plocal=?", "at+pch=7", "at+sf=10", "at+plocal=0x" + id,
                                  "at+reboot"};
        QCOMPARE(unit.commandTexts(), rudiQueries + written + rudiQueries);
        QCOMPARE(unit.state().channel, 7);
        QVERIFY(hexid::same(unit.state().localId, id));
        const auto commands = unit.commands();
        // The settings are paced as the unit needs, whichever thread sends them.
        for (int c = 11; c < 14; ++c)
            QVERIFY(commands.at(c).atUs - commands.at(c - 1).atUs >= 195'000);
        // Times are per unit, from each unit's creation: a few microseconds apart.
        lastFirstCommand = std::max(lastFirstCommand, commands.first().atUs);
        firstLastCommand = std::min(firstLastCommand, commands.last().atUs);
    }
    // At the same time: every unit heard its first command before any heard its last.
    QVERIFY(lastFirstCommand < firstLastCommand);
    const QStringList rows = recordLines();
    QCOMPARE(rows.size(), 4);
    for (const QString &row : rows)
        QVERIFY2(row.contains(",verified,") && row.contains("site.json"), qPrintable(row));
}

void TestCli::oneOfFourFails()
{
    std::vector<std::unique_ptr<sim::SimUnit>> units;
    QStringList args{"apply", writeProfile("site.json", R"({"spreadingFactor": 12})")};
    for (int i = 0; i < 4; ++i) {
        units.push_back(makeUnit());
        args << "--port" << units.back()->portName();
    }
    units.at(2)->ignoreSetting("at+sf");
    const Run text = run(args);
    QCOMPARE(text.exitCode, 1);
    const QString out = QString::fromUtf8(text.out);
    for (int i = 0; i < 4; ++i) {
        const QString verdict = i == 2 ? "not taken" : "verified";
        QVERIFY2(out.contains(units.at(size_t(i))->portName() + ": " + verdict + "\n"),
                 qPrintable(out));
        QCOMPARE(units.at(size_t(i))->state().spreadingFactor, i == 2 ? 9 : 12);
    }
    QVERIFY2(QRegularExpression("\n  SF +9 +12 +9 +NOT TAKEN\n").match(out).hasMatch(),
             qPrintable(out));
    QVERIFY2(
        text.err.contains(("lora-config-cli: " + units.at(2)->portName() + ": Not taken").toUtf8()),
        text.err);
    QCOMPARE(recordLines().filter(",not taken,").size(), 1);
    QCOMPARE(recordLines().filter(",verified,").size(), 3);
}

// The registry gives each ID once: an ID reserved for a unit that got nothing goes back, the next
// unit gets the next one, and a unit done before is recognised instead of renumbered.
// What the registry's rules refuse or find, as a script sees it: a label another unit holds (9),
// a unit left on another unit's pair ("conflict", 1), a young reservation not released (2).
void TestCli::registryRulesAsExitStatuses()
{
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    auto first = makeUnit();
    QCOMPARE(run({"apply", profile, "--port", first->portName(), "--label", "SN-1"}).exitCode, 0);

    auto second = makeUnit();
    const Run label =
        run({"apply", profile, "--json", "--port", second->portName(), "--label", "SN-1"});
    QCOMPARE(label.exitCode, 9);
    QVERIFY2(label.err.contains("Scan the label"), label.err);
    second->waitForPortClosed(1000);
    QCOMPARE(second->commandTexts(), rudiQueries);

    // Firmware that moves the local ID when the channel is set.
    auto moving = makeUnit();
    moving->alsoSetOn("at+pch=", "at+plocal=0x0A01");
    const Run conflict =
        run({"apply", writeProfile("channel.json", R"({"networkId": "0B00", "channel": 7})"),
             "--json", "--port", moving->portName()});
    QCOMPARE(conflict.exitCode, 1);
    QCOMPARE(conflict.result(0).value("verdict").toString(), QString("conflict"));
    QCOMPARE(conflict.result(0).value("conflictWith").toObject().value("label").toString(),
             QString("SN-1"));
    const Run check = run({"check", "--network", "0B00"});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.out.contains("local ID 0A01 is held by 2 units"), check.out);

    // A reservation of a run still going is not released on a word.
    {
        Registry registry(*registrylocation::parse(
                               m_home->filePath("data/lora-config/lora-config/registry.sqlite"))
                               .location);
        QVERIFY(registry.reserve("0B00", "0C01", 1, "ttyUSB9").ok());
    }
    const Run open = run({"check", "--json", "--network", "0B00"});
    const QJsonArray reservations =
        QJsonDocument::fromJson(open.out).object().value("openReservations").toArray();
    QCOMPARE(reservations.size(), 1);
    QVERIFY(!reservations.first().toObject().value("releaseAdvised").toBool());
    QVERIFY(reservations.first().toObject().value("ageSeconds").toInt() >= 0);
    const Run young = run({"release", "--network", "0B00", "--local", "0C01"});
    QCOMPARE(young.exitCode, 2);
    QVERIFY2(young.err.contains("may still be going"), young.err);
    QCOMPARE(run({"release", "--network", "0B00", "--local", "0C01", "--force"}).exitCode, 0);
}

void TestCli::registryGivesEachIdOnce()
{
    auto silent = makeUnit();
    silent->setSilent(true);
    auto good = makeUnit();
    const QByteArray settings =
        R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})";
    const QString profile = writeProfile("site.json", settings);
    const Run r =
        run({"apply", profile, "--json", "--port", silent->portName(), "--port", good->portName(),
             "--port", "/dev/nonexistent-tty", "--label", good->portName() + "=SN-1"});
    // The worst of no answer (4), verified (0) and a port not opened (3).
    QCOMPARE(r.exitCode, 4);
    QCOMPARE(r.result(0).value("status").toString(), QString("no-answer"));
    QVERIFY(!r.result(0).contains("counterLocalId"));
    QCOMPARE(r.result(1).value("counterLocalId").toString(), QString("0A01"));
    QCOMPARE(r.result(2).value("status").toString(), QString("port-not-opened"));
    QVERIFY(hexid::same(good->state().localId, "0A01"));

    // A second unit, from a copy of the profile elsewhere: the next ID.
    auto second = makeUnit();
    const QString copy = writeProfile("copy of site.json", settings);
    const Run next = run({"apply", copy, "--json", "--port", second->portName()});
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(next.result(0).value("counterLocalId").toString(), QString("0A02"));

    // The first unit plugged in again: already commissioned, nothing written.
    good->waitForPortClosed(1000);
    good->clearRecords();
    const Run again = run({"apply", profile, "--port", good->portName()});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains("Already commissioned as 0A01"), again.out);
    QVERIFY2(again.out.contains("label SN-1"), again.out);
    good->waitForPortClosed(1000);
    QCOMPARE(good->commandTexts(), rudiQueries);

    // With another label it may be a second unit: not written without the user's word.
    good->clearRecords();
    const Run other =
        run({"apply", profile, "--json", "--port", good->portName(), "--label", "SN-9"});
    QCOMPARE(other.exitCode, 9);
    QCOMPARE(other.result(0).value("status").toString(), QString("registry-refused"));
    QVERIFY2(other.err.contains("--if-done renumber"), other.err);
    good->waitForPortClosed(1000);
    QCOMPARE(good->commandTexts(), rudiQueries);
    const Run renumbered = run({"apply", profile, "--json", "--port", good->portName(), "--label",
                                "SN-9", "--if-done", "renumber"});
    QCOMPARE(renumbered.exitCode, 0);
    QCOMPARE(renumbered.result(0).value("counterLocalId").toString(), QString("0A03"));
    // The network ID it held already went out to it no more: not "sent".
    bool networkChecked = false;
    for (const QJsonValue &check : renumbered.result(0).value("checks").toArray()) {
        if (check.toObject().value("setting") != "networkId")
            continue;
        networkChecked = true;
        QVERIFY(!check.toObject().value("wasSent").toBool());
        QVERIFY(check.toObject().value("taken").toBool());
    }
    QVERIFY(networkChecked);

    // The registry's check and export say what every unit holds.
    const Run check = run({"check", "--json"});
    QCOMPARE(check.exitCode, 0);
    QVERIFY(check.json().value("clean").toBool());
    const Run exported = run({"export", "--network", "0B00"});
    QCOMPARE(exported.exitCode, 0);
    const QString csv = QString::fromUtf8(exported.out);
    for (const char *id : {"0A01", "0A02", "0A03"})
        QVERIFY2(csv.contains(QString(",0B00,%1,").arg(id)), qPrintable(csv));
    QVERIFY2(csv.contains("SN-9"), qPrintable(csv));
}

// The window (the engine's write on this process's side) and the tool at the same time, on one
// machine's registry: no ID given twice.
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
    Registry registry(*registrylocation::parseNew(m_home->filePath("data/lora-config/lora-config/"
                                                                   "registry.sqlite"))
                           .location);
    QStringList given;
    std::vector<std::unique_ptr<sim::SimUnit>> windowUnits;
    for (int i = 0; i < 3; ++i) {
        windowUnits.push_back(makeUnit());
        sitewrite::Job job;
        job.request = unitwrite::fromProfile(profile);
        job.context.operation = record::operationApply;
        const PortSettings port{windowUnits.back()->portName(), 9600, timing::readTimeout};
        const sitewrite::Result written = sitewrite::write(port, registry, job);
        QVERIFY2(written.outcome.verified(), qPrintable(written.outcome.failure));
        given << *written.reserved;
    }
    QVERIFY(tool->waitForFinished(60'000));
    QCOMPARE(tool->exitCode(), 0);
    const QJsonArray results =
        QJsonDocument::fromJson(tool->readAllStandardOutput()).object().value("results").toArray();
    for (const QJsonValue &result : results)
        given << result.toObject().value("counterLocalId").toString();
    given.sort();
    QCOMPARE(given, QStringList({"0A01", "0A02", "0A03", "0A04", "0A05", "0A06"}));
    QVERIFY(registry.check()->clean());
}

void TestCli::setWritesOnlyTheNamedSettings()
{
    auto unit = makeUnit();
    const Run r = run({"set", "--json", "--port", unit->portName(), "channel=7", "local=0a05",
                       "mcast=0101,0x0202"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.result(0).value("verdict").toString(), QString("verified"));
    unit->waitForPortClosed(1000);
    const QStringList written{"at+plocal=?",
                              "at+pmcast=?",
                              "at+pch=7",
                              "at+plocal=0x0A05",
                              "at+pmcast=add,0x0202",
                              "at+pmcast=del,0x0102",
                              "at+pmcast=del,0x0103",
                              "at+reboot"};
    QCOMPARE(unit->commandTexts(), rudiQueries + written + rudiQueries);
    sim::UnitState expected;
    expected.channel = 7;
    expected.localId = "0x0A05";
    expected.multicast = QStringList{"0x0101", "0x0202"};
    QCOMPARE(unit->state(), expected);
    QVERIFY(recordLines().value(0).contains("set channel=7 local=0a05 mcast=0101"));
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

// An adapter pulled in the middle of the settings: the unit may be half-written, and the status
// says the port was lost, not that the unit refused a setting.
void TestCli::adapterPulledInTheMiddleOfAWrite()
{
    auto unit = makeUnit();
    unit->dropLineDuringReply("at+sf=10", 0);
    const Run r =
        run({"apply", writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10})"),
             "--json", "--port", unit->portName()});
    QCOMPARE(r.exitCode, 7);
    QCOMPARE(r.json().value("status").toString(), QString("port-lost"));
    const QJsonObject result = r.result(0);
    QCOMPARE(result.value("status").toString(), QString("port-lost"));
    QCOMPARE(result.value("exitCode").toInt(), 7);
    // The driver may have taken the last command before it noticed the adapter was gone.
    const int written = result.value("commandsWritten").toInt();
    QVERIFY2(written >= 1, qPrintable(QString::number(written)));
    QVERIFY2(result.value("error").toString().contains("lost in the middle"),
             qPrintable(result.value("error").toString()));
    QCOMPARE(unit->state().channel, 7);
    const QStringList rows = recordLines();
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.at(0).contains("lost in the middle") &&
                 rows.at(0).contains(QString("%1 of 2 commands written").arg(written)),
             qPrintable(rows.at(0)));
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

// A write that could not be recorded is not started: the tool says why and no port is opened.
void TestCli::recordUnwritableBeforeTheWrite_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a file where the folder should be") << "file"
                                                       << "is a file, not a folder";
    QTest::newRow("a folder as today's file") << "folder"
                                              << "it is a folder";
    QTest::newRow("a FIFO as today's file") << "fifo"
                                            << "it is a FIFO";
}

void TestCli::recordUnwritableBeforeTheWrite()
{
    QFETCH(QString, fixture);
    QFETCH(QString, cause);
    auto unit = makeUnit();
    QVERIFY(QDir().mkpath(fixture == "file" ? QFileInfo(recordFolder()).path() : recordFolder()));
    if (fixture == "file") {
        QFile file(recordFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (fixture == "folder") {
        QVERIFY(QDir().mkpath(todaysRecord()));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(todaysRecord()).constData(), 0600), 0);
    }
    const QString profile = writeProfile("site.json", R"({"channel": 7})");
    QElapsedTimer timer;
    timer.start();
    for (const QStringList &args : {QStringList{"apply", profile, "--port", unit->portName()},
                                    QStringList{"set", "--port", unit->portName(), "sf=12"}}) {
        const Run r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith("lora-config-cli: Cannot write the record "), r.err);
        QVERIFY2(r.err.contains(cause.toUtf8()), r.err);
        QVERIFY2(r.err.contains("nothing was written to any unit"), r.err);
        QVERIFY(r.out.isEmpty());
    }
    // No waiting on the FIFO for a reader.
    QVERIFY2(timer.elapsed() < 20'000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(unit->commandTexts().isEmpty());
    QCOMPARE(unit->state(), sim::UnitState());
}

// A row that cannot be appended after the write is said on stderr, in the report and in the
// exit status; the unit's own status stays what the unit did.
void TestCli::recordLostAfterTheWrite_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a folder") << "folder"
                              << "it is a folder";
    QTest::newRow("a FIFO, which is not waited on") << "fifo"
                                                    << "it is a FIFO";
}

void TestCli::recordLostAfterTheWrite()
{
    QFETCH(QString, fixture);
    QFETCH(QString, cause);
    auto unit = makeUnit();
    const QString profile = writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10})");
    QProcess *process = start({"apply", profile, "--json", "--port", unit->portName()});
    QTRY_VERIFY_WITH_TIMEOUT(unit->commandTexts().contains("at+pch=7"), 10'000);
    // The check before the write made today's file; something else takes its place.
    QVERIFY(QFile::remove(todaysRecord()));
    if (fixture == "folder")
        QVERIFY(QDir().mkpath(todaysRecord()));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(todaysRecord()).constData(), 0600), 0);
    QVERIFY(process->waitForFinished(30'000));
    QCOMPARE(process->exitCode(), 6);
    const QJsonObject doc = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
    QCOMPARE(doc.value("status").toString(), QString("not-recorded"));
    QCOMPARE(doc.value("exitCode").toInt(), 6);
    const QJsonObject result = doc.value("results").toArray().at(0).toObject();
    QCOMPARE(result.value("verdict").toString(), QString("verified"));
    QCOMPARE(result.value("status").toString(), QString("ok"));
    QVERIFY2(result.value("recordError").toString().contains(cause),
             qPrintable(result.value("recordError").toString()));
    const QByteArray err = process->readAllStandardError();
    QVERIFY2(err.contains(("lora-config-cli: " + unit->portName() + ": Cannot write the record " +
                           todaysRecord())
                              .toUtf8()),
             err);
    QCOMPARE(unit->state().channel, 7);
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

// Each run adds to the end of the log, between a heading and its outcome, every line dated.
void TestCli::logAddsRunAfterRun()
{
    auto unit = makeUnit();
    const QString log = m_home->filePath("runs.log");
    {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier line\n");
    }
    const QString profile = writeProfile("site.json", R"({"channel": 7})");
    QCOMPARE(run({"read", "--port", unit->portName(), "--log", log}).exitCode, 0);
    QCOMPARE(run({"apply", profile, "--port", unit->portName(), "--log", log}).exitCode, 0);

    QStringList lines = QString::fromUtf8(contentOf(log)).split('\n');
    QCOMPARE(lines.takeFirst(), QString("an earlier line"));
    QCOMPARE(lines.takeLast(), QString());
    const QString stamp = "^== \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d  ";
    QStringList headings;
    for (const QString &line : lines) {
        if (line.startsWith("== ")) {
            QVERIFY2(QRegularExpression(stamp).match(line).hasMatch(), qPrintable(line));
            headings << line.mid(line.indexOf("  ") + 2);
        } else {
            QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  "
                                        "(TX|RX|--)  ")
                         .match(line)
                         .hasMatch(),
                     qPrintable(line));
        }
    }
    const QString port = unit->portName();
    QCOMPARE(headings,
             (QStringList{"lora-config-cli read --port " + port + " --log " + log,
                          "end: ok (exit status 0)",
                          "lora-config-cli apply " + profile + " --port " + port + " --log " + log,
                          "profile " + profile, "end: ok (exit status 0)"}));
    QVERIFY(lines.first().startsWith("== "));
    QVERIFY(lines.last().startsWith("== "));
    QVERIFY(lines.filter("TX  " + port + "  at+pch=7<CR>").size() == 1);
}

// A log pointed at the profile or a record would overwrite what it was given for: refused
// before any port is opened.
void TestCli::logRefused_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("what");
    QTest::newRow("the profile") << "profile"
                                 << "is the profile";
    QTest::newRow("a link to the profile") << "profile link"
                                           << "is the profile";
    QTest::newRow("a hard link to the profile") << "profile hard link"
                                                << "is the profile";
    QTest::newRow("today's record") << "record"
                                    << "a record file";
    QTest::newRow("a link to an earlier record") << "record link"
                                                 << "record file";
    QTest::newRow("a record not made yet") << "later record"
                                           << "a record file";
}

void TestCli::logRefused()
{
    QFETCH(QString, fixture);
    QFETCH(QString, what);
    auto unit = makeUnit();
    const QString profile = writeProfile("site.json", R"({"channel": 7})");
    QVERIFY(QDir().mkpath(recordFolder()));
    const QString earlier = QDir(recordFolder()).filePath("records-2026-01-02.csv");
    for (const QString &path : {todaysRecord(), earlier}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Time\r\n");
    }
    QString log;
    if (fixture == "profile") {
        log = profile;
    } else if (fixture == "profile link") {
        log = m_home->filePath("link.log");
        QVERIFY(QFile::link(profile, log));
    } else if (fixture == "profile hard link") {
        log = m_home->filePath("hard.log");
        QCOMPARE(::link(QFile::encodeName(profile).constData(), QFile::encodeName(log).constData()),
                 0);
    } else if (fixture == "record") {
        log = todaysRecord();
    } else if (fixture == "record link") {
        log = m_home->filePath("record.log");
        QVERIFY(QFile::link(earlier, log));
    } else {
        log = QDir(recordFolder()).filePath("records-2099-01-01.csv");
    }
    const QByteArray profileBefore = contentOf(profile);
    for (const QStringList &args :
         {QStringList{"apply", profile, "--port", unit->portName(), "--log", log},
          QStringList{"read", "--port", unit->portName(), "--log", log}}) {
        if (fixture.startsWith("profile") && args.first() == "read")
            continue; // read takes no profile
        const Run r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(("lora-config-cli: --log " + log).toUtf8()), r.err);
        QVERIFY2(r.err.contains(what.toUtf8()), r.err);
        QVERIFY2(r.err.contains("give the log a file of its own"), r.err);
    }
    QVERIFY(unit->commandTexts().isEmpty());
    QCOMPARE(contentOf(profile), profileBefore);
    QCOMPARE(contentOf(todaysRecord()), QByteArray("Time\r\n"));
    QCOMPARE(contentOf(earlier), QByteArray("Time\r\n"));
    QVERIFY(!QFile::exists(QDir(recordFolder()).filePath("records-2099-01-01.csv")));
}

// A log that cannot be written is said. At the start nothing is sent; later, the run does not
// end as a success.
void TestCli::logWriteFails()
{
    auto unit = makeUnit();
    const Run full = run({"read", "--port", unit->portName(), "--log", "/dev/full"});
    QCOMPARE(full.exitCode, 2);
    QVERIFY2(full.err.contains("lora-config-cli: cannot write the log /dev/full: No space left on "
                               "device"),
             full.err);
    QVERIFY(unit->commandTexts().isEmpty());

    // A file-size limit lets the heading through and stops the conversation's lines, as a disk
    // that fills up in the middle of a run would.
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

// The tool takes --registry, else LORA_CONFIG_REGISTRY, else the location chosen in the window,
// else the default file; every document says which it used and where that came from.
void TestCli::registryLocationOrder()
{
    const QString window = m_home->filePath("window.sqlite");
    const QString environment = m_home->filePath("environment.sqlite");
    const QString option = m_home->filePath("option.sqlite");
    for (const QString &path : {window, environment, option, defaultRegistry()}) {
        const Run made = run({"registry", "init", path});
        QVERIFY2(made.exitCode == 0, made.err);
        QVERIFY(QFile::exists(path));
    }
    const Run again = run({"registry", "init", option});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains("a registry already"), again.out);

    const auto check = [&](const QStringList &extra, const QStringList &env) {
        return run(QStringList{"check", "--json"} + extra, env).json();
    };
    QCOMPARE(check({}, {}).value("registry").toString(), defaultRegistry());
    QCOMPARE(check({}, {}).value("registrySource").toString(), QString("default"));
    QDir().mkpath(m_home->filePath("config/lora-config"));
    QFile settings(m_home->filePath("config/lora-config/lora-config.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[registry]\nlocation=" + window.toUtf8() + "\n");
    settings.close();
    QCOMPARE(check({}, {}).value("registry").toString(), window);
    QCOMPARE(check({}, {}).value("registrySource").toString(), QString("window"));
    const QStringList env{"LORA_CONFIG_REGISTRY=" + environment};
    QCOMPARE(check({}, env).value("registry").toString(), environment);
    QCOMPARE(check({}, env).value("registrySource").toString(), QString("environment"));
    const QJsonObject given = check({"--registry", option}, env);
    QCOMPARE(given.value("registry").toString(), option);
    QCOMPARE(given.value("registrySource").toString(), QString("option"));
    // The text for people names it too; a write's station is the one given.
    auto unit = makeUnit();
    const Run read = run({"read", "--port", unit->portName(), "--station", "bench-2"});
    QCOMPARE(read.exitCode, 0);
    QVERIFY2(read.out.endsWith(("Registry: " + window + "\n").toUtf8()), read.out);
    const Run exported = run({"export"});
    QVERIFY2(exported.out.contains(",bench-2,"), exported.out);
}

void TestCli::registryTyposMakeNothing_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("one slash") << "postgresql:/db.site/registry" << 2 << "not a registry location";
    QTest::newRow("misspelt scheme")
        << "postgressql://db.site/registry" << 2 << "not a registry location";
    QTest::newRow("keyword with junk") << "registry host=db.site" << 2 << "PostgreSQL keyword";
    QTest::newRow("no such file") << "site/registry.sqlite" << 8 << "registry init";
}

// A location with a typo in it is refused before any port, and makes no file anywhere.
void TestCli::registryTyposMakeNothing()
{
    QFETCH(QString, location);
    auto unit = makeUnit();
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    // The tool runs in the home folder, where the typo would have made its file.
    const auto made = [this] {
        QStringList entries =
            QDir(m_home->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        entries.removeAll("data");
        entries.removeAll("config");
        return entries;
    };
    const QStringList before = made();
    for (const QStringList &args :
         {QStringList{"apply", profile, "--json", "--port", unit->portName()},
          QStringList{"check", "--json"}}) {
        const Run r = run(args + QStringList{"--registry", location});
        QTEST(r.exitCode, "exitCode");
        QFETCH(QString, says);
        QVERIFY2(r.err.contains(says.toUtf8()), r.err);
        QCOMPARE(r.json().value("exitCode").toInt(), r.exitCode);
    }
    unit->waitForPortClosed(1000);
    QVERIFY(unit->commandTexts().isEmpty());
    QCOMPARE(made(), before);
    QVERIFY(!QFile::exists(defaultRegistry()));
    // The environment's typo is refused the same way, not passed over for the default.
    const Run env = run({"check"}, {"LORA_CONFIG_REGISTRY=" + location});
    QTEST(env.exitCode, "exitCode");
    QVERIFY(!QFile::exists(defaultRegistry()));
}

// The registry cannot take the commit after the unit was written (another station holds its
// lock past the time-out): the commit waits in the journal, the run says so (exit 6,
// registryPending), and the next call to the registry delivers it.
void TestCli::registryPendingAfterTheWrite()
{
    QCOMPARE(run({"check"}).exitCode, 0); // makes the default registry
    auto unit = makeUnit();
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    QProcess *process =
        start({"apply", profile, "--json", "--port", unit->portName(), "--label", "SN-1"},
              LORA_CONFIG_CLI, {"LORA_CONFIG_REGISTRY_TIMEOUT_MS=1500"});
    // Reserved before the first setting goes out; locked before the write ends.
    QTRY_VERIFY_WITH_TIMEOUT(unit->commandTexts().contains("at+plocal=0x0A01"), 20'000);
    QSqlDatabase lock = lockRegistry(defaultRegistry());
    QVERIFY(process->waitForFinished(30'000));
    QSqlQuery(lock).exec("ROLLBACK");
    lock.close();
    const QJsonObject doc = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
    QCOMPARE(process->exitCode(), 6);
    QVERIFY(doc.value("registryPending").toBool());
    const QJsonObject result = doc.value("results").toArray().at(0).toObject();
    QCOMPARE(result.value("verdict").toString(), QString("verified"));
    QVERIFY(result.value("registryPending").toBool());
    QVERIFY2(process->readAllStandardError().contains("kept in the journal"), "stderr");
    QVERIFY(hexid::same(unit->state().localId, "0A01"));

    // The next call delivers it: no reservation left open, the unit holds its ID.
    const Run check = run({"check", "--json"});
    QCOMPARE(check.exitCode, 0);
    QVERIFY(check.json().value("clean").toBool());
    const Run exported = run({"export", "--network", "0B00"});
    QVERIFY2(exported.out.contains(",0B00,0A01,SN-1,"), exported.out);
    auto second = makeUnit();
    const Run next = run({"apply", profile, "--json", "--port", second->portName()});
    QCOMPARE(next.result(0).value("counterLocalId").toString(), QString("0A02"));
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
