#include "link/hexid.h"
#include "sim/simunit.h"
#include "unitstates.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <signal.h>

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
    void readFailures_data();
    void readFailures();
    void compareWritesNothing();
    void applyOnFourUnitsAtOnce();
    void oneOfFourFails();
    void counterSkipsOnlyWhatAUnitMayHold();
    void setWritesOnlyTheNamedSettings();
    void ctrlCInTheMiddleOfAWrite();

private:
    QProcess *start(const QStringList &args);
    Run run(const QStringList &args);
    QString writeProfile(const QString &name, const QByteArray &settings);
    QStringList recordLines() const;

    std::unique_ptr<QTemporaryDir> home_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

void TestCli::init()
{
    processes_.clear();
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
}

QProcess *TestCli::start(const QStringList &args)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Records, settings and the counter land in the test's own folder.
    env.insert("HOME", home_->path());
    env.insert("XDG_DATA_HOME", home_->filePath("data"));
    env.insert("XDG_CONFIG_HOME", home_->filePath("config"));
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process->setProcessEnvironment(env);
    process->start(LORA_CONFIG_CLI, args);
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

Run TestCli::run(const QStringList &args)
{
    QProcess *process = start(args);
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
    const QString path = home_->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(R"({"format": "lora-config-profile", "version": 1, "name": "Test", "settings": )" +
               settings + "}");
    return path;
}

QStringList TestCli::recordLines() const
{
    QStringList lines;
    QDir folder(home_->filePath("data/lora-config/lora-config/records"));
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
    const QStringList codes{"0  every unit",       "1  a unit did not take",   "2  bad usage",
                            "3  a port could not", "4  a unit did not answer", "5  interrupted"};
    QTest::newRow("tool") << QStringList{"--help"}
                          << QStringList{"ports", "read", "compare", "apply", "set"} + codes;
    QTest::newRow("help read") << QStringList{"help", "read"}
                               << QStringList{"Usage: lora-config-cli read --port P", "--baud"};
    QTest::newRow("compare") << QStringList{"compare", "--help"}
                             << QStringList{"Usage: lora-config-cli compare PROFILE", "--json"};
    QTest::newRow("apply") << QStringList{"apply", "-h"}
                           << QStringList{"Usage: lora-config-cli apply PROFILE", "--log"} + codes;
    QTest::newRow("set") << QStringList{"set", "--help"}
                         << QStringList{"channel=1..30", "mcast=ID,ID", "local=ID"};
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
    const QString expected = unit->portName() + "\n"
                                                "  Transmission Mode          RUDI\n"
                                                "  Channel                    5\n"
                                                "  SF                         9\n"
                                                "  Network ID                 0001\n"
                                                "  Local ID                   0010\n"
                                                "  Cast Mode                  Multicast\n"
                                                "  Destination ID             0020\n"
                                                "  Multicast Destination IDs  0101 0102 0103\n";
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
    const QString log = home_->filePath("conversation.log");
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

void TestCli::readFailures_data()
{
    QTest::addColumn<bool>("portExists");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("status");
    QTest::newRow("no such port") << false << 3 << "port-not-opened";
    QTest::newRow("silent unit") << true << 4 << "no-answer";
}

void TestCli::readFailures()
{
    QFETCH(bool, portExists);
    QFETCH(int, exitCode);
    QFETCH(QString, status);
    auto unit = makeUnit();
    unit->setSilent(true);
    const QString port = portExists ? unit->portName() : QStringLiteral("/dev/nonexistent-tty");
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
    // Each port got its own ID from the counter, in the order given; the counter moved on.
    QCOMPARE(r.json().value("counterNext").toString(), QString("0A05"));

    qint64 lastFirstCommand = 0;
    qint64 firstLastCommand = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 4; ++i) {
        sim::SimUnit &unit = *units.at(size_t(i));
        const QString id = QString("0A0%1").arg(i + 1);
        QCOMPARE(r.result(i).value("port").toString(), unit.portName());
        QCOMPARE(r.result(i).value("verdict").toString(), QString("verified"));
        QCOMPARE(r.result(i).value("counterLocalId").toString(), id);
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

// The counter moves past the last ID a unit took: an ID given to a port that failed before it is
// skipped (never given twice), one given to a port that failed after it comes back next time.
void TestCli::counterSkipsOnlyWhatAUnitMayHold()
{
    auto silent = makeUnit();
    silent->setSilent(true);
    auto good = makeUnit();
    const QString profile =
        writeProfile("site.json", R"({"localId": {"rule": "counter", "start": "0A01"}})");
    const Run r = run({"apply", profile, "--json", "--port", silent->portName(), "--port",
                       good->portName(), "--port", "/dev/nonexistent-tty"});
    // The worst of no answer (4), verified (0) and a port not opened (3).
    QCOMPARE(r.exitCode, 4);
    QCOMPARE(r.result(0).value("status").toString(), QString("no-answer"));
    QCOMPARE(r.result(1).value("counterLocalId").toString(), QString("0A02"));
    QCOMPARE(r.result(2).value("status").toString(), QString("port-not-opened"));
    QVERIFY(hexid::same(good->state().localId, "0A02"));
    QCOMPARE(r.json().value("counterNext").toString(), QString("0A03"));

    // The next run starts there.
    const Run next = run({"compare", profile, "--json", "--port", good->portName()});
    QCOMPARE(next.exitCode, 0);
    for (const QJsonValue &row : next.result(0).value("rows").toArray()) {
        if (row.toObject().value("setting") == "localId")
            QCOMPARE(row.toObject().value("profile").toString(), QString("0A03"));
    }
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

QTEST_GUILESS_MAIN(TestCli)

#include "tst_cli.moc"
