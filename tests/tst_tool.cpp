#include "cli/commandline.h"
#include "cli/tool.h"
#include "link/hexid.h"
#include "platform/appidentity.h"
#include "platform/language.h"
#include "sim/virtualunit.h"
#include "site/registry.h"
#include "site/registrylocation.h"
#include "unitstates.h"

#include <QtTest>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// The command-line tool's run in-process, as its process makes it from the command line, on
// virtual units: what each unit received, in order and paced exactly on its virtual clock, the
// exit status, stdout and stderr, the records, the log and the registry.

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

// A stream the tool writes to, read back after the run.
class Capture
{
public:
    Capture() : m_file(std::tmpfile()) {}
    ~Capture() { std::fclose(m_file); }
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;

    FILE *file() const { return m_file; }
    QByteArray bytes() const
    {
        std::fflush(m_file);
        std::rewind(m_file);
        QByteArray all;
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            all.append(buffer, int(n));
        return all;
    }

private:
    FILE *const m_file;
};

// A line that calls back once when the tool has written a command: a moment in the middle of a
// run, on the port's thread.
class WatchedLine : public Line
{
public:
    WatchedLine(std::unique_ptr<Line> line, QByteArray command, std::function<void()> *hook)
        : m_line(std::move(line)), m_command(std::move(command)), m_hook(hook)
    {}

    bool open(const QString &portName, qint32 baudRate) override
    {
        return m_line->open(portName, baudRate);
    }
    void close() override { m_line->close(); }
    bool isOpen() const override { return m_line->isOpen(); }
    bool write(const QByteArray &bytes) override
    {
        const bool written = m_line->write(bytes);
        if (*m_hook && bytes.contains(m_command))
            std::exchange(*m_hook, {})();
        return written;
    }
    bool waitForWritten(Clock::TimePoint deadline) override
    {
        return m_line->waitForWritten(deadline);
    }
    bool waitForBytes(Clock::TimePoint deadline) override { return m_line->waitForBytes(deadline); }
    QByteArray readAll() override { return m_line->readAll(); }
    bool takeByte(char *byte) override { return m_line->takeByte(byte); }
    Error error() const override { return m_line->error(); }
    QString errorString() const override { return m_line->errorString(); }

private:
    const std::unique_ptr<Line> m_line;
    const QByteArray m_command;
    std::function<void()> *const m_hook;
};

class WatchedUnit : public LinkEnvironment
{
public:
    WatchedUnit(sim::VirtualUnit &unit, const QByteArray &command, std::function<void()> hook)
        : m_unit(unit), m_command(command), m_hook(std::move(hook))
    {}

    Clock &clock() override { return m_unit.clock(); }
    std::unique_ptr<Line> makeLine() override
    {
        return std::make_unique<WatchedLine>(m_unit.makeLine(), m_command, &m_hook);
    }

private:
    sim::VirtualUnit &m_unit;
    const QByteArray m_command;
    std::function<void()> m_hook;
};

// The tool's catalogue in place for a test, English again after it.
struct InLanguage
{
    explicit InLanguage(const QString &code) { language::use(code); }
    ~InLanguage() { language::use(language::english); }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedBeforeAnyPort_data();
    void refusedBeforeAnyPort();
    void readText();
    void readJson();
    void resultsInTheTechniciansLanguage();
    void failuresInTheTechniciansLanguage();
    void verdictsInTheTechniciansLanguage();
    void oneAdapterUnderTwoNames();
    void readFailures_data();
    void readFailures();
    void compareWritesNothing();
    void applyOnFourUnits();
    void oneOfFourFails();
    void registryGivesEachIdOnce();
    void registryRulesAsExitStatuses();
    void registryInTheTechniciansLanguage();
    void planInTheTechniciansLanguage();
    void passwordNeverRepeated_data();
    void passwordNeverRepeated();
    void setWritesOnlyTheNamedSettings();
    void adapterPulledInTheMiddleOfAWrite();
    void recordUnwritableBeforeTheWrite_data();
    void recordUnwritableBeforeTheWrite();
    void recordLostAfterTheWrite_data();
    void recordLostAfterTheWrite();
    void logAddsRunAfterRun();
    void logRefused_data();
    void logRefused();
    void logOnAFullDisk();
    void registryLocationOrder();
    void registryTyposMakeNothing_data();
    void registryTyposMakeNothing();
    void registryPendingAfterTheWrite();

private:
    sim::VirtualUnit &makeUnit(const sim::UnitState &state = {}, const QString &portName = {});
    // The tool's conversations on unit's port run through a line that calls hook once, on the
    // port's thread, when the tool has written command.
    void watch(sim::VirtualUnit &unit, const QByteArray &command, std::function<void()> hook);
    Run run(const QStringList &args);
    QString home(const QString &name = {}) const;
    QString defaultRegistry() const { return home("data/lora-config/lora-config/registry.sqlite"); }
    QString writeProfile(const QString &name, const QByteArray &settings);
    QStringList recordLines() const;
    QString recordFolder() const { return home("data/lora-config/lora-config/records"); }
    QString todaysRecord() const;

    QTemporaryDir m_root;
    QString m_home;
    std::vector<std::unique_ptr<sim::VirtualUnit>> m_units;
    std::vector<std::unique_ptr<WatchedUnit>> m_watched;
    QHash<QString, LinkEnvironment *> m_links;
};

void TestTool::initTestCase()
{
    QVERIFY(m_root.isValid());
    setAppIdentity();
    // One home for the process: the settings' folder is found once. Each test empties it.
    m_home = m_root.filePath("home");
    qputenv("HOME", QFile::encodeName(m_home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home("config")));
    qunsetenv("LORA_CONFIG_REGISTRY");
    qunsetenv("LORA_CONFIG_REGISTRY_TIMEOUT_MS");
}

void TestTool::init()
{
    QVERIFY(QDir(m_home).removeRecursively());
    QVERIFY(QDir().mkpath(m_home));
    // Relative paths the tool is given land in the home.
    QVERIFY(QDir::setCurrent(m_home));
}

void TestTool::cleanup()
{
    QDir::setCurrent(m_root.path());
    m_links.clear();
    m_watched.clear();
    m_units.clear();
    qunsetenv("LORA_CONFIG_REGISTRY");
    qunsetenv("LORA_CONFIG_REGISTRY_TIMEOUT_MS");
}

sim::VirtualUnit &TestTool::makeUnit(const sim::UnitState &state, const QString &portName)
{
    m_units.push_back(std::make_unique<sim::VirtualUnit>(portName));
    sim::VirtualUnit &unit = *m_units.back();
    unit.setState(state);
    m_links.insert(unit.portName(), &unit);
    return unit;
}

void TestTool::watch(sim::VirtualUnit &unit, const QByteArray &command, std::function<void()> hook)
{
    m_watched.push_back(std::make_unique<WatchedUnit>(unit, command, std::move(hook)));
    m_links.insert(unit.portName(), m_watched.back().get());
}

Run TestTool::run(const QStringList &args)
{
    Capture out;
    Capture err;
    Tool tool(out.file(), err.file());
    const QHash<QString, LinkEnvironment *> links = m_links;
    tool.setLinks([links](const QString &port) { return links.value(port); });
    Run result;
    result.exitCode = tool.runCommandLine(QStringList{"lora-config-cli"} + args);
    result.out = out.bytes();
    result.err = err.bytes();
    return result;
}

QString TestTool::home(const QString &name) const
{
    return name.isEmpty() ? m_home : QDir(m_home).filePath(name);
}

QString TestTool::writeProfile(const QString &name, const QByteArray &settings)
{
    const QString path = home(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(R"({"format": "lora-config-profile", "version": 1, "name": "Test", "settings": )" +
               settings + "}");
    return path;
}

QString TestTool::todaysRecord() const
{
    return QDir(recordFolder())
        .filePath(QString("records-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
}

QStringList TestTool::recordLines() const
{
    QStringList lines;
    QDir folder(recordFolder());
    for (const QString &name : folder.entryList({"records-*.csv"}, QDir::Files))
        lines += QString::fromUtf8(contentOf(folder.filePath(name)))
                     .split("\r\n", Qt::SkipEmptyParts)
                     .mid(1);
    return lines;
}

void TestTool::refusedBeforeAnyPort_data()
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
void TestTool::refusedBeforeAnyPort()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // P and Q are units that would hear it, were a port opened.
    sim::VirtualUnit &p = makeUnit({}, "P");
    sim::VirtualUnit &q = makeUnit({}, "Q");
    const Run r = run(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QCOMPARE(p.openCount() + q.openCount(), 0);
}

void TestTool::readText()
{
    sim::VirtualUnit &unit = makeUnit();
    const Run r = run({"read", "--port", unit.portName()});
    QCOMPARE(r.exitCode, 0);
    const QString expected = unit.portName() +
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
                             defaultRegistry() + "\n";
    QCOMPARE(QString::fromUtf8(r.out), expected);
    QCOMPARE(unit.commandTexts(), rudiQueries);
    // Progress goes to stderr, a line per step, naming the port.
    QVERIFY2(r.err.contains((unit.portName() + ": Reading 3 of 8 settings").toUtf8()), r.err);

    const Run quiet = run({"read", "--quiet", "--port", unit.portName()});
    QCOMPARE(quiet.exitCode, 0);
    QVERIFY2(quiet.err.isEmpty(), quiet.err);
}

// --lang words the tables for people, padded to the longer words; what scripts read stays
// English byte for byte.
void TestTool::resultsInTheTechniciansLanguage()
{
    sim::VirtualUnit &unit = makeUnit();
    const QString profile =
        writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10, "networkId": "0001"})");
    const QStringList read{"read", "--port", unit.portName()};
    const QStringList compare{"compare", profile, "--port", unit.portName()};
    const Run englishJson = run(read + QStringList{"--json"});
    const Run englishCompare = run(compare + QStringList{"--json"});
    struct BackToEnglish
    {
        ~BackToEnglish() { language::use(language::english); }
    } backToEnglish;
    // As the tool's main does, before the first text.
    const auto runIn = [this](const QStringList &args) {
        language::use(commandline::requestedLanguage(QStringList{"lora-config-cli"} + args));
        return run(args);
    };

    const Run german = runIn(read + QStringList{"--lang", "de"});
    QCOMPARE(german.exitCode, 0);
    const QString text = QString::fromUtf8(german.out);
    for (const QString &line :
         QStringList{"\n  Übertragungsmodus   RUDI\n", "\n  Kanal               5\n",
                     "\n  Multicast-Ziel-IDs  0101 0102 0103\n"})
        QVERIFY2(text.contains(line), qPrintable(text));
    QVERIFY2(german.err.contains((unit.portName() + ": ").toUtf8()), german.err);
    QCOMPARE(runIn(read + QStringList{"--json", "--lang", "de"}).out, englishJson.out);

    // A count said in the language's plural form, the headings over the widest cell.
    const Run polish = runIn(compare + QStringList{"--lang=pl"});
    QCOMPARE(polish.exitCode, 0);
    QVERIFY2(polish.out.startsWith((unit.portName() + ": 2 ustawienia się różnią\n").toUtf8()),
             polish.out);
    for (const QString &row : {QStringLiteral("\n  Ustawienie  +Moduł  +Profil\n"),
                               QStringLiteral("\n  Kanał  +5  +7  +różni się\n")})
        QVERIFY2(QRegularExpression(row).match(QString::fromUtf8(polish.out)).hasMatch(),
                 polish.out);
    QCOMPARE(runIn(compare + QStringList{"--lang=pl", "--json"}).out, englishCompare.out);
}

// The engine's sentences inside the tool's words come in the same language; the JSON keeps
// the English ones byte for byte.
void TestTool::failuresInTheTechniciansLanguage()
{
    sim::VirtualUnit &unit = makeUnit();
    unit.setSilent(true);
    const QStringList read{"read", "--port", unit.portName()};
    const Run englishJson = run(read + QStringList{"--json"});
    struct BackToEnglish
    {
        ~BackToEnglish() { language::use(language::english); }
    } backToEnglish;
    language::use(QStringLiteral("de"));

    const Run german = run(read);
    QCOMPARE(german.exitCode, 4);
    const QString err = QString::fromUtf8(german.err);
    QVERIFY2(err.contains(unit.portName() + ": Das Gerät hat an " + unit.portName() +
                          " nicht geantwortet: Port und Baudrate prüfen."),
             qPrintable(err));
    QVERIFY2(!err.contains("did not answer"), qPrintable(err));
    const Run germanJson = run(read + QStringList{"--json"});
    QCOMPARE(germanJson.out, englishJson.out);
    QVERIFY2(
        germanJson.result(0).value("error").toString().startsWith("The unit did not answer on "),
        germanJson.out);
}

// A write's verdict is shown in the technician's language; the record row and the JSON keep it
// in English.
void TestTool::verdictsInTheTechniciansLanguage()
{
    const QString profile = writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 12})");
    struct BackToEnglish
    {
        ~BackToEnglish() { language::use(language::english); }
    } backToEnglish;
    language::use(QStringLiteral("de"));

    const Run text = run({"apply", profile, "--port", makeUnit().portName()});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains("  Geschrieben und geprüft: Kanal 5 → 7, SF 9 → 12\n"), text.out);
    const Run json = run({"apply", profile, "--json", "--port", makeUnit().portName()});
    QCOMPARE(json.result(0).value("summary").toString(),
             QString("Written and verified: Channel 5 → 7, SF 9 → 12"));
    const QStringList rows = recordLines();
    QCOMPARE(rows.size(), 2);
    for (const QString &row : rows)
        QVERIFY2(row.contains("Written and verified: Channel 5 → 7, SF 9 → 12"), qPrintable(row));
    // The registry keeps the English words too.
    const QString exported = QString::fromUtf8(run({"export"}).out);
    QCOMPARE(exported.count("Written and verified: Channel 5 → 7, SF 9 → 12"), 2);
    QVERIFY2(!exported.contains("Geschrieben"), qPrintable(exported));
}

void TestTool::readJson()
{
    sim::VirtualUnit &rudi = makeUnit();
    sim::VirtualUnit &radio = makeUnit(radioUnit());
    const QString log = home("conversation.log");
    const Run r = run(
        {"read", "--json", "--port", rudi.portName(), "--port", radio.portName(), "--log", log});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject doc = r.json();
    QVERIFY2(!doc.isEmpty(), r.out); // stdout holds the document and nothing else
    QCOMPARE(doc.value("command").toString(), QString("read"));
    QCOMPARE(doc.value("exitCode").toInt(), 0);
    const QJsonObject first = r.result(0).value("settings").toObject();
    QCOMPARE(r.result(0).value("port").toString(), rudi.portName());
    QCOMPARE(first.value("transmissionMode").toString(), QString("RUDI"));
    QCOMPARE(first.value("channel").toInt(), 5);
    QCOMPARE(first.value("multicastIds").toArray(), (QJsonArray{"0101", "0102", "0103"}));
    const QJsonObject second = r.result(1).value("settings").toObject();
    QCOMPARE(second.value("transmissionMode").toString(), QString("Radio"));
    QCOMPARE(second.value("spreadingFactor").toInt(), 11);
    QVERIFY(!second.contains("localId"));
    QCOMPARE(rudi.commandTexts(), rudiQueries);
    QCOMPARE(radio.commandTexts(), radioQueries);
    // A Radio read lets the unit catch up (200 ms) after the last reply's read window (200 ms)
    // before it is told to leave command mode.
    const auto commands = radio.commands();
    QCOMPARE(commands.last().text, QByteArray("at+exit"));
    QCOMPARE(commands.last().atUs - commands.at(commands.size() - 2).atUs, qint64(400'000));

    // The log holds both conversations, each line with its time, direction and port.
    const QString text = QString::fromUtf8(contentOf(log));
    for (const QString &port : {rudi.portName(), radio.portName()}) {
        QVERIFY2(QRegularExpression("\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  TX  " +
                                    QRegularExpression::escape(port) + "  at\\+mode=\\?<CR>")
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
        QVERIFY(text.contains("RX  " + port));
    }
}

void TestTool::oneAdapterUnderTwoNames()
{
    // A link to the unit's device stands in for /dev/serial/by-id: one unit, one conversation,
    // under the name given first.
    const QString device = home("ttyUSB0");
    {
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString link = home("usb-FTDI_FT232R_A10K4QZX-if00-port0");
    QVERIFY(QFile::link(device, link));
    sim::VirtualUnit &unit = makeUnit({}, link);
    const Run r = run({"read", "--json", "--port", link, "--port", device});
    QVERIFY2(r.exitCode == 0, r.err);
    QCOMPARE(r.json().value("results").toArray().size(), 1);
    QCOMPARE(r.result(0).value("port").toString(), link);
    QVERIFY2(
        r.err.contains(QString("--port %1 is the adapter of --port %2").arg(device, link).toUtf8()),
        r.err);
    QCOMPARE(unit.openCount(), 1);
    QCOMPARE(unit.commandTexts(), rudiQueries);
}

enum class ReadFault { NoSuchPort, Silent, AdapterPulled };
Q_DECLARE_METATYPE(ReadFault)

void TestTool::readFailures_data()
{
    QTest::addColumn<ReadFault>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("status");
    QTest::newRow("no such port") << ReadFault::NoSuchPort << 3 << "port-not-opened";
    QTest::newRow("silent unit") << ReadFault::Silent << 4 << "no-answer";
    QTest::newRow("adapter pulled mid-read") << ReadFault::AdapterPulled << 7 << "port-lost";
}

void TestTool::readFailures()
{
    QFETCH(ReadFault, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, status);
    sim::VirtualUnit &unit = makeUnit();
    unit.setSilent(fault == ReadFault::Silent);
    if (fault == ReadFault::AdapterPulled)
        unit.dropLineDuringReply("at+sf=?", 1);
    // No such port: the serial port of that name, which the system does not have.
    const QString port =
        fault != ReadFault::NoSuchPort ? unit.portName() : QStringLiteral("/dev/nonexistent-tty");
    const Run r = run({"read", "--json", "--port", port});
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.result(0).value("status").toString(), status);
    QCOMPARE(r.json().value("exitCode").toInt(), exitCode);
    QVERIFY(!r.result(0).contains("settings"));
    // The message names the port.
    QVERIFY2(r.err.contains(("lora-config-cli: " + port + ": ").toUtf8()), r.err);
    QVERIFY(r.result(0).value("error").toString().contains(port));
    // Advice names what to run, not the window's buttons.
    QVERIFY2(!r.err.contains("click"), r.err);
}

void TestTool::compareWritesNothing()
{
    sim::VirtualUnit &unit = makeUnit();
    const QString profile = writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 9})");
    const Run text = run({"compare", profile, "--port", unit.portName()});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.startsWith((unit.portName() + ": 1 setting differs\n").toUtf8()), text.out);
    QVERIFY2(QRegularExpression("\n  Channel +5 +7 +differs\n")
                 .match(QString::fromUtf8(text.out))
                 .hasMatch(),
             text.out);
    QVERIFY2(QRegularExpression("\n  SF +9 +9\n").match(QString::fromUtf8(text.out)).hasMatch(),
             text.out);

    const Run json = run({"compare", profile, "--json", "--port", unit.portName()});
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
    QCOMPARE(unit.commandTexts(), rudiQueries + rudiQueries);
    QCOMPARE(unit.state(), sim::UnitState());
}

// Four units in one run: each its own ID from the registry, its own write paced as the unit
// needs, its own record row. (That the ports' conversations run at the same time is the
// process's part, on pseudo-terminals.)
void TestTool::applyOnFourUnits()
{
    QStringList args{"apply", writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10,
        "localId": {"rule": "counter", "start": "0A01"}})"),
                     "--json"};
    QList<sim::VirtualUnit *> units;
    for (int i = 0; i < 4; ++i) {
        units << &makeUnit();
        args << "--port" << units.last()->portName();
    }
    const Run r = run(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.json().value("status").toString(), QString("ok"));
    QStringList given;
    for (int i = 0; i < 4; ++i)
        given << r.result(i).value("counterLocalId").toString();
    given.sort();
    QCOMPARE(given, QStringList({"0A01", "0A02", "0A03", "0A04"}));

    // The unit needs 200 ms to store a setting.
    const qint64 settingPauseUs = 200'000;
    for (int i = 0; i < 4; ++i) {
        sim::VirtualUnit &unit = *units.at(i);
        const QString id = r.result(i).value("counterLocalId").toString();
        QCOMPARE(r.result(i).value("port").toString(), unit.portName());
        QCOMPARE(r.result(i).value("verdict").toString(), QString("verified"));
        QCOMPARE(r.result(i).value("after").toObject().value("channel").toInt(), 7);
        const QStringList written{"at+plocal=?", "at+pch=7", "at+sf=10", "at+plocal=0x" + id,
                                  "at+reboot"};
        QCOMPARE(unit.commandTexts(), rudiQueries + written + rudiQueries);
        QCOMPARE(unit.state().channel, 7);
        QVERIFY(hexid::same(unit.state().localId, id));
        // Each setting stored before the next, and the reboot after the last, whichever
        // thread sends them.
        const auto commands = unit.commands();
        for (int c = 11; c <= 13; ++c)
            QCOMPARE(commands.at(c).atUs - commands.at(c - 1).atUs, settingPauseUs);
        QCOMPARE(commands.at(13).text, QByteArray("at+reboot"));
        // The unit boots before the read-back begins.
        // The unit's own figures, not the tool's constants: the pause after the reboot command,
        // the two seconds it boots, the quiet around the escape of the read-back.
        QCOMPARE(commands.at(14).atUs - commands.at(13).atUs,
                 qint64(200'000 + 2'000'000 + 300'000));
    }
    const QStringList rows = recordLines();
    QCOMPARE(rows.size(), 4);
    for (const QString &row : rows)
        QVERIFY2(row.contains(",verified,") && row.contains("site.json"), qPrintable(row));
}

void TestTool::oneOfFourFails()
{
    QStringList args{"apply", writeProfile("site.json", R"({"spreadingFactor": 12})")};
    QList<sim::VirtualUnit *> units;
    for (int i = 0; i < 4; ++i) {
        units << &makeUnit();
        args << "--port" << units.last()->portName();
    }
    units.at(2)->ignoreSetting("at+sf");
    const Run text = run(args);
    QCOMPARE(text.exitCode, 1);
    const QString out = QString::fromUtf8(text.out);
    for (int i = 0; i < 4; ++i) {
        const QString verdict = i == 2 ? "not taken" : "verified";
        QVERIFY2(out.contains(units.at(i)->portName() + ": " + verdict + "\n"), qPrintable(out));
        QCOMPARE(units.at(i)->state().spreadingFactor, i == 2 ? 9 : 12);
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
void TestTool::registryGivesEachIdOnce()
{
    sim::VirtualUnit &silent = makeUnit();
    silent.setSilent(true);
    sim::VirtualUnit &good = makeUnit();
    const QByteArray settings =
        R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})";
    const QString profile = writeProfile("site.json", settings);
    const Run r =
        run({"apply", profile, "--json", "--port", silent.portName(), "--port", good.portName(),
             "--port", "/dev/nonexistent-tty", "--label", good.portName() + "=SN-1"});
    // The worst of no answer (4), verified (0) and a port not opened (3).
    QCOMPARE(r.exitCode, 4);
    QCOMPARE(r.result(0).value("status").toString(), QString("no-answer"));
    QVERIFY(!r.result(0).contains("counterLocalId"));
    QCOMPARE(r.result(1).value("counterLocalId").toString(), QString("0A01"));
    QCOMPARE(r.result(2).value("status").toString(), QString("port-not-opened"));
    QVERIFY(hexid::same(good.state().localId, "0A01"));

    // A second unit, from a copy of the profile elsewhere: the next ID.
    sim::VirtualUnit &second = makeUnit();
    const QString copy = writeProfile("copy of site.json", settings);
    const Run next = run({"apply", copy, "--json", "--port", second.portName()});
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(next.result(0).value("counterLocalId").toString(), QString("0A02"));

    // The first unit plugged in again: already commissioned, nothing written.
    good.clearRecords();
    const Run again = run({"apply", profile, "--port", good.portName()});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains("Already commissioned as 0A01"), again.out);
    QVERIFY2(again.out.contains("label SN-1"), again.out);
    QCOMPARE(good.commandTexts(), rudiQueries);

    // With another label it may be a second unit: not written without the user's word.
    good.clearRecords();
    const Run other =
        run({"apply", profile, "--json", "--port", good.portName(), "--label", "SN-9"});
    QCOMPARE(other.exitCode, 9);
    QCOMPARE(other.result(0).value("status").toString(), QString("registry-refused"));
    QVERIFY2(other.err.contains("--if-done renumber"), other.err);
    QCOMPARE(good.commandTexts(), rudiQueries);
    const Run renumbered = run({"apply", profile, "--json", "--port", good.portName(), "--label",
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

// What the registry's rules refuse or find, as a script sees it: a label another unit holds (9),
// a unit left on another unit's pair ("conflict", 1), a young reservation not released (2).
void TestTool::registryRulesAsExitStatuses()
{
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    sim::VirtualUnit &first = makeUnit();
    QCOMPARE(run({"apply", profile, "--port", first.portName(), "--label", "SN-1"}).exitCode, 0);

    sim::VirtualUnit &second = makeUnit();
    const Run label =
        run({"apply", profile, "--json", "--port", second.portName(), "--label", "SN-1"});
    QCOMPARE(label.exitCode, 9);
    QVERIFY2(label.err.contains("Scan the label"), label.err);
    QCOMPARE(second.commandTexts(), rudiQueries);

    // Firmware that moves the local ID when the channel is set.
    sim::VirtualUnit &moving = makeUnit();
    moving.alsoSetOn("at+pch=", "at+plocal=0x0A01");
    const Run conflict =
        run({"apply", writeProfile("channel.json", R"({"networkId": "0B00", "channel": 7})"),
             "--json", "--port", moving.portName()});
    QCOMPARE(conflict.exitCode, 1);
    QCOMPARE(conflict.result(0).value("verdict").toString(), QString("conflict"));
    QCOMPARE(conflict.result(0).value("conflictWith").toObject().value("label").toString(),
             QString("SN-1"));
    const Run check = run({"check", "--network", "0B00"});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.out.contains("local ID 0A01 is held by 2 units"), check.out);

    // A reservation of a run still going is not released on a word.
    {
        Registry registry(*registrylocation::parse(defaultRegistry()).location);
        QVERIFY(registry.reserve("0B00", "0C01", 1, "ttyUSB9").ok());
    }
    const Run open = run({"check", "--json", "--network", "0B00"});
    const QJsonArray reservations = open.json().value("openReservations").toArray();
    QCOMPARE(reservations.size(), 1);
    QVERIFY(!reservations.first().toObject().value("releaseAdvised").toBool());
    QVERIFY(reservations.first().toObject().value("ageSeconds").toInt() >= 0);
    const Run young = run({"release", "--network", "0B00", "--local", "0C01"});
    QCOMPARE(young.exitCode, 2);
    QVERIFY2(young.err.contains("may still be going"), young.err);
    // The release is signed with the command line's operator and station, not the defaults.
    QCOMPARE(run({"release", "--network", "0B00", "--local", "0C01", "--force", "--operator", "Ana",
                  "--station", "bench-2"})
                 .exitCode,
             0);
    QString note;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "signed");
        db.setDatabaseName(registrylocation::parse(defaultRegistry()).location->sqlitePath);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT note FROM units WHERE local_id = '0C01' AND status = 'released'"));
        QVERIFY(q.next());
        note = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("signed");
    QVERIFY2(note.startsWith("Open reservation released by Ana at bench-2 on "), qPrintable(note));
}

// The registry's sentences in the technician's language; what the registry keeps and what --json
// prints stay English.
void TestTool::registryInTheTechniciansLanguage()
{
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    sim::VirtualUnit &first = makeUnit();
    QCOMPARE(run({"apply", profile, "--port", first.portName(), "--label", "SN-1"}).exitCode, 0);
    const QStringList release{"release", "--network", "0B00", "--local", "0C02"};
    const Run englishJson = run(release + QStringList{"--json"});
    QVERIFY2(englishJson.json().value("error").toString() ==
                 "No reservation of local ID 0C02 in network 0B00 is open",
             englishJson.out);

    const InLanguage german("de");
    const Run refused = run(release + QStringList{"--lang", "de"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains("Keine Reservierung der lokalen ID 0C02 im Netzwerk 0B00 ist "
                                  "offen"),
             refused.err);
    QVERIFY2(!refused.err.contains("No reservation"), refused.err);
    QCOMPARE(run(release + QStringList{"--json", "--lang", "de"}).out, englishJson.out);

    // Firmware that moves the local ID onto SN-1's: the unit the registry knows, described in
    // German.
    sim::VirtualUnit &moving = makeUnit();
    moving.alsoSetOn("at+pch=", "at+plocal=0x0A01");
    const Run conflict =
        run({"apply", writeProfile("channel.json", R"({"networkId": "0B00", "channel": 7})"),
             "--port", moving.portName(), "--lang", "de"});
    QCOMPARE(conflict.exitCode, 1);
    QVERIFY2(QRegularExpression("0A01, in Betrieb genommen [-0-9]+ [0-9:]+ an .+, Etikett SN-1")
                 .match(QString::fromUtf8(conflict.out))
                 .hasMatch(),
             conflict.out);
    QVERIFY2(conflict.out.contains("\nRegister: "), conflict.out);

    // The registry's refusal of a label it holds is kept in English in the write's row.
    sim::VirtualUnit &second = makeUnit();
    QCOMPARE(run({"apply", profile, "--port", second.portName(), "--label", "SN-1", "--lang", "de"})
                 .exitCode,
             9);
    const QString csv = QString::fromUtf8(run({"export"}).out);
    QVERIFY2(csv.contains("The label SN-1 is another unit's: network 0B00, local ID 0A01 ("),
             qPrintable(csv));
    QVERIFY2(!csv.contains("Etikett") && !csv.contains("Betrieb"), qPrintable(csv));
}

// The plan's counts, findings and refusals of a label come in the technician's language, each
// count in its plural form; --json keeps the English sentences. Nothing is sent to the unit.
void TestTool::planInTheTechniciansLanguage()
{
    QCOMPARE(run({"registry", "init", defaultRegistry()}).exitCode, 0);
    const QString profile = writeProfile(
        "site.json", R"({"transmissionMode": "RUDI", "channel": 5, "spreadingFactor": 9,
                        "networkId": "0B00", "localId": {"rule": "counter", "start": "0C01"}})");
    const auto csv = [this](const QByteArray &rows) {
        QFile file(home("plan.csv"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("label;localId;destinationId;castMode;multicastIds\n" + rows);
        return file.fileName();
    };
    sim::VirtualUnit &unit = makeUnit();
    const QStringList stranger{"apply", profile, "--port", unit.portName(), "--label", "SN-9"};
    const InLanguage german("de");

    const Run findings =
        run({"plan", "import", csv("SN-1;0A01;0A09;unicast;\nSN-2;0A02;0A01;unicast;\n"),
             "--profile", profile, "--lang", "de"});
    QCOMPARE(findings.exitCode, 1);
    QVERIFY2(findings.out.contains("Plan des Netzwerks 0B00 übernommen: 2 Geräte, in das Register"),
             findings.out);
    QVERIFY2(findings.out.contains("Plan des Netzwerks 0B00: 1 Befund;"), findings.out);
    const Run heldBack = run(stranger + QStringList{"--lang", "de"});
    QCOMPARE(heldBack.exitCode, 2);
    QVERIFY2(heldBack.err.contains("der Plan des Netzwerks 0B00 hat 1 Befund: Zeile 2: "),
             heldBack.err);

    QCOMPARE(run({"plan", "import", csv("SN-1;0A01;0A02;unicast;\nSN-2;0A02;0A01;unicast;\n"),
                  "--profile", profile, "--yes", "--lang", "de"})
                 .exitCode,
             0);
    const Run refused = run(stranger + QStringList{"--lang", "de"});
    QCOMPARE(refused.exitCode, 9);
    QVERIFY2(refused.err.contains("das Etikett SN-9 steht nicht im Plan des Netzwerks 0B00"),
             refused.err);
    for (const Run *german : {&findings, &heldBack, &refused}) {
        const QString said = QString::fromUtf8(german->out) + german->err;
        QVERIFY2(!said.contains("(s)") && !said.contains(" the "), qPrintable(said));
    }
    const QByteArray json = run(stranger + QStringList{"--json", "--lang", "de"}).out;
    QVERIFY2(json.contains("the label SN-9 is not in the plan of network 0B00"), json);
    language::use(language::english);
    QCOMPARE(run(stranger + QStringList{"--json"}).out, json);
    QVERIFY(unit.commandTexts().isEmpty());

    // A refused value names the setting by its noun in the language.
    language::use(QStringLiteral("de"));
    const Run value = run({"set", "sf=13", "--port", unit.portName(), "--lang", "de"});
    QCOMPARE(value.exitCode, 2);
    QVERIFY2(value.err.contains("„sf=13“: Spreizfaktor muss eine Zahl von 7 bis 12 sein"),
             value.err);
}

void TestTool::passwordNeverRepeated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : QStringList{language::english} + language::translated)
        QTest::newRow(qPrintable(code)) << code;
}

// A registry location with a password is refused in every language without repeating it: not
// in the reason, not by a registry that refuses every call (the window keeps a refused choice
// so), not on the tool's stderr or in its JSON, whatever else the text is refused for.
void TestTool::passwordNeverRepeated()
{
    QFETCH(QString, language);
    const InLanguage shown(language);
    sim::VirtualUnit &unit = makeUnit();
    for (const QString &location : {QStringLiteral("postgresql://tech:s3cret@db/registry"),
                                    QStringLiteral("postgresql://db/registry?password=s3cret"),
                                    QStringLiteral("host=db sslpassword=s3cret"),
                                    QStringLiteral("host=db colour=red password=s3cret")}) {
        const LocationResult parsed = registrylocation::parse(location);
        QVERIFY(!parsed.ok());
        if (language != language::english)
            QVERIFY2(parsed.error.shown() != parsed.error.english(), qPrintable(location));
        const auto opened = Registry(registrylocation::refused(location, parsed.error)).open();
        QCOMPARE(opened.fault(), registry::Fault::BadLocation);
        for (const QString &words : {parsed.error.shown(), parsed.error.english(),
                                     opened.error().shown(), opened.error().english()})
            QVERIFY2(!words.contains("s3cret"), qPrintable(words));
        for (const QStringList &json : {QStringList(), QStringList{"--json"}}) {
            const Run r = run(QStringList{"read", "--port", unit.portName(), "--registry", location,
                                          "--lang", language} +
                              json);
            QCOMPARE(r.exitCode, 2);
            QVERIFY2(!r.err.contains("s3cret") && !r.out.contains("s3cret"), r.err + r.out);
        }
    }
    QCOMPARE(unit.openCount(), 0);
}

void TestTool::setWritesOnlyTheNamedSettings()
{
    sim::VirtualUnit &unit = makeUnit();
    const Run r = run({"set", "--json", "--port", unit.portName(), "channel=7", "local=0a05",
                       "mcast=0101,0x0202"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.result(0).value("verdict").toString(), QString("verified"));
    const QStringList written{"at+plocal=?",
                              "at+pmcast=?",
                              "at+pch=7",
                              "at+plocal=0x0A05",
                              "at+pmcast=add,0x0202",
                              "at+pmcast=del,0x0102",
                              "at+pmcast=del,0x0103",
                              "at+reboot"};
    QCOMPARE(unit.commandTexts(), rudiQueries + written + rudiQueries);
    sim::UnitState expected;
    expected.channel = 7;
    expected.localId = "0x0A05";
    expected.multicast = QStringList{"0x0101", "0x0202"};
    QCOMPARE(unit.state(), expected);
    QVERIFY(recordLines().value(0).contains("set channel=7 local=0a05 mcast=0101"));
}

// An adapter pulled in the middle of the settings: the unit may be half-written, and the status
// says the port was lost, not that the unit refused a setting.
void TestTool::adapterPulledInTheMiddleOfAWrite()
{
    sim::VirtualUnit &unit = makeUnit();
    unit.dropLineDuringReply("at+sf=10", 0);
    const Run r =
        run({"apply", writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10})"),
             "--json", "--port", unit.portName()});
    QCOMPARE(r.exitCode, 7);
    QCOMPARE(r.json().value("status").toString(), QString("port-lost"));
    const QJsonObject result = r.result(0);
    QCOMPARE(result.value("status").toString(), QString("port-lost"));
    QCOMPARE(result.value("exitCode").toInt(), 7);
    // The channel went out; the line went with the spreading factor.
    const int written = result.value("commandsWritten").toInt();
    QVERIFY2(written >= 1, qPrintable(QString::number(written)));
    QVERIFY2(result.value("error").toString().contains("lost in the middle"),
             qPrintable(result.value("error").toString()));
    QCOMPARE(unit.state().channel, 7);
    const QStringList rows = recordLines();
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.at(0).contains("lost in the middle") &&
                 rows.at(0).contains(QString("%1 of 2 commands written").arg(written)),
             qPrintable(rows.at(0)));
}

// A write that could not be recorded is not started: the tool says why and no port is opened.
void TestTool::recordUnwritableBeforeTheWrite_data()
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

void TestTool::recordUnwritableBeforeTheWrite()
{
    QFETCH(QString, fixture);
    QFETCH(QString, cause);
    sim::VirtualUnit &unit = makeUnit();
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
    // A FIFO would block an open for writing until a reader came: the run would not return.
    for (const QStringList &args : {QStringList{"apply", profile, "--port", unit.portName()},
                                    QStringList{"set", "--port", unit.portName(), "sf=12"}}) {
        const Run r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith("lora-config-cli: Cannot write the record "), r.err);
        QVERIFY2(r.err.contains(cause.toUtf8()), r.err);
        QVERIFY2(r.err.contains("nothing was written to any unit"), r.err);
        QVERIFY(r.out.isEmpty());
    }
    QCOMPARE(unit.openCount(), 0);
    QCOMPARE(unit.state(), sim::UnitState());
}

// A row that cannot be appended after the write is said on stderr, in the report and in the
// exit status; the unit's own status stays what the unit did.
void TestTool::recordLostAfterTheWrite_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a folder") << "folder"
                              << "it is a folder";
    QTest::newRow("a FIFO, which is not waited on") << "fifo"
                                                    << "it is a FIFO";
}

void TestTool::recordLostAfterTheWrite()
{
    QFETCH(QString, fixture);
    QFETCH(QString, cause);
    sim::VirtualUnit &unit = makeUnit();
    const QString profile = writeProfile("site.json", R"({"channel": 7, "spreadingFactor": 10})");
    // The check before the write made today's file; in the middle of the write, something else
    // takes its place.
    bool replaced = false;
    watch(unit, "at+pch=7", [&] {
        replaced = QFile::remove(todaysRecord()) &&
                   (fixture == "folder"
                        ? QDir().mkpath(todaysRecord())
                        : ::mkfifo(QFile::encodeName(todaysRecord()).constData(), 0600) == 0);
    });
    const Run r = run({"apply", profile, "--json", "--port", unit.portName()});
    QVERIFY(replaced);
    QCOMPARE(r.exitCode, 6);
    QCOMPARE(r.json().value("status").toString(), QString("not-recorded"));
    QCOMPARE(r.json().value("exitCode").toInt(), 6);
    const QJsonObject result = r.result(0);
    QCOMPARE(result.value("verdict").toString(), QString("verified"));
    QCOMPARE(result.value("status").toString(), QString("ok"));
    QVERIFY2(result.value("recordError").toString().contains(cause),
             qPrintable(result.value("recordError").toString()));
    QVERIFY2(r.err.contains(("lora-config-cli: " + unit.portName() + ": Cannot write the record " +
                             todaysRecord())
                                .toUtf8()),
             r.err);
    QCOMPARE(unit.state().channel, 7);
}

// Each run adds to the end of the log, between a heading and its outcome, every line dated.
void TestTool::logAddsRunAfterRun()
{
    sim::VirtualUnit &unit = makeUnit();
    const QString log = home("runs.log");
    {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier line\n");
    }
    const QString profile = writeProfile("site.json", R"({"channel": 7})");
    QCOMPARE(run({"read", "--port", unit.portName(), "--log", log}).exitCode, 0);
    QCOMPARE(run({"apply", profile, "--port", unit.portName(), "--log", log}).exitCode, 0);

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
    const QString port = unit.portName();
    QCOMPARE(headings,
             (QStringList{"lora-config-cli read --port " + port + " --log " + log,
                          "end: ok (exit status 0)",
                          "lora-config-cli apply " + profile + " --port " + port + " --log " + log,
                          "profile " + profile, "end: ok (exit status 0)"}));
    QVERIFY(lines.first().startsWith("== "));
    QVERIFY(lines.last().startsWith("== "));
    QCOMPARE(lines.filter("TX  " + port + "  at+pch=7<CR>").size(), 1);
}

// A log pointed at the profile or a record would overwrite what it was given for: refused
// before any port is opened.
void TestTool::logRefused_data()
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

void TestTool::logRefused()
{
    QFETCH(QString, fixture);
    QFETCH(QString, what);
    sim::VirtualUnit &unit = makeUnit();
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
        log = home("link.log");
        QVERIFY(QFile::link(profile, log));
    } else if (fixture == "profile hard link") {
        log = home("hard.log");
        QCOMPARE(::link(QFile::encodeName(profile).constData(), QFile::encodeName(log).constData()),
                 0);
    } else if (fixture == "record") {
        log = todaysRecord();
    } else if (fixture == "record link") {
        log = home("record.log");
        QVERIFY(QFile::link(earlier, log));
    } else {
        log = QDir(recordFolder()).filePath("records-2099-01-01.csv");
    }
    const QByteArray profileBefore = contentOf(profile);
    for (const QStringList &args :
         {QStringList{"apply", profile, "--port", unit.portName(), "--log", log},
          QStringList{"read", "--port", unit.portName(), "--log", log}}) {
        if (fixture.startsWith("profile") && args.first() == "read")
            continue; // read takes no profile
        const Run r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(("lora-config-cli: --log " + log).toUtf8()), r.err);
        QVERIFY2(r.err.contains(what.toUtf8()), r.err);
        QVERIFY2(r.err.contains("give the log a file of its own"), r.err);
    }
    QCOMPARE(unit.openCount(), 0);
    QCOMPARE(contentOf(profile), profileBefore);
    QCOMPARE(contentOf(todaysRecord()), QByteArray("Time\r\n"));
    QCOMPARE(contentOf(earlier), QByteArray("Time\r\n"));
    QVERIFY(!QFile::exists(QDir(recordFolder()).filePath("records-2099-01-01.csv")));
}

// A log that cannot take even its heading is said, and nothing is sent. (A disk that fills up
// in the middle of a run is the process's part: a file-size limit is the process's.)
void TestTool::logOnAFullDisk()
{
    sim::VirtualUnit &unit = makeUnit();
    const Run full = run({"read", "--port", unit.portName(), "--log", "/dev/full"});
    QCOMPARE(full.exitCode, 2);
    QVERIFY2(full.err.contains("lora-config-cli: cannot write the log /dev/full: No space left on "
                               "device"),
             full.err);
    QCOMPARE(unit.openCount(), 0);
}

// The tool takes --registry, else LORA_CONFIG_REGISTRY, else the location chosen in the window,
// else the default file; every document says which it used and where that came from.
void TestTool::registryLocationOrder()
{
    const QString window = home("window.sqlite");
    const QString environment = home("environment.sqlite");
    const QString option = home("option.sqlite");
    for (const QString &path : {window, environment, option, defaultRegistry()}) {
        const Run made = run({"registry", "init", path});
        QVERIFY2(made.exitCode == 0, made.err);
        QVERIFY(QFile::exists(path));
    }
    const Run again = run({"registry", "init", option});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains("a registry already"), again.out);

    const auto check = [&](const QStringList &extra, const QString &env) {
        if (env.isEmpty())
            qunsetenv("LORA_CONFIG_REGISTRY");
        else
            qputenv("LORA_CONFIG_REGISTRY", QFile::encodeName(env));
        return run(QStringList{"check", "--json"} + extra).json();
    };
    QCOMPARE(check({}, {}).value("registry").toString(), defaultRegistry());
    QCOMPARE(check({}, {}).value("registrySource").toString(), QString("default"));
    QDir().mkpath(home("config/lora-config"));
    QFile settings(home("config/lora-config/lora-config.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[registry]\nlocation=" + window.toUtf8() + "\n");
    settings.close();
    QCOMPARE(check({}, {}).value("registry").toString(), window);
    QCOMPARE(check({}, {}).value("registrySource").toString(), QString("window"));
    QCOMPARE(check({}, environment).value("registry").toString(), environment);
    QCOMPARE(check({}, environment).value("registrySource").toString(), QString("environment"));
    const QJsonObject given = check({"--registry", option}, environment);
    QCOMPARE(given.value("registry").toString(), option);
    QCOMPARE(given.value("registrySource").toString(), QString("option"));
    qunsetenv("LORA_CONFIG_REGISTRY");
    // The text for people names it too; a write's station is the one given.
    sim::VirtualUnit &unit = makeUnit();
    const Run read = run({"read", "--port", unit.portName(), "--station", "bench-2"});
    QCOMPARE(read.exitCode, 0);
    QVERIFY2(read.out.endsWith(("Registry: " + window + "\n").toUtf8()), read.out);
    const Run exported = run({"export"});
    QVERIFY2(exported.out.contains(",bench-2,"), exported.out);
}

void TestTool::registryTyposMakeNothing_data()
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
void TestTool::registryTyposMakeNothing()
{
    QFETCH(QString, location);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    sim::VirtualUnit &unit = makeUnit();
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    // The tool runs in the home folder, where the typo would have made its file.
    const auto made = [this] {
        QStringList entries = QDir(m_home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        entries.removeAll("data");
        entries.removeAll("config");
        return entries;
    };
    const QStringList before = made();
    for (const QStringList &args :
         {QStringList{"apply", profile, "--json", "--port", unit.portName()},
          QStringList{"check", "--json"}}) {
        const Run r = run(args + QStringList{"--registry", location});
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(says.toUtf8()), r.err);
        QCOMPARE(r.json().value("exitCode").toInt(), r.exitCode);
    }
    QCOMPARE(unit.openCount(), 0);
    QCOMPARE(made(), before);
    QVERIFY(!QFile::exists(defaultRegistry()));
    // The environment's typo is refused the same way, not passed over for the default.
    qputenv("LORA_CONFIG_REGISTRY", location.toUtf8());
    QCOMPARE(run({"check"}).exitCode, exitCode);
    QVERIFY(!QFile::exists(defaultRegistry()));
}

// The registry cannot take the commit after the unit was written (another station holds its
// lock past the time-out): the commit waits in the journal, the run says so (exit 6,
// registryPending), and the next call to the registry delivers it.
void TestTool::registryPendingAfterTheWrite()
{
    QCOMPARE(run({"check"}).exitCode, 0); // makes the default registry
    sim::VirtualUnit &unit = makeUnit();
    const QString profile = writeProfile(
        "site.json", R"({"networkId": "0B00", "localId": {"rule": "counter", "start": "0A01"}})");
    qputenv("LORA_CONFIG_REGISTRY_TIMEOUT_MS", "300");
    // Reserved before the first setting goes out; locked, as another station in a long
    // transaction would, before the write ends. The lock is taken on this thread, where the
    // tool's run waits for its ports.
    QSqlDatabase lock;
    const QString lockName = "lock-" + QUuid::createUuid().toString();
    watch(unit, "at+plocal=0x0A01", [&] {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                lock = QSqlDatabase::addDatabase("QSQLITE", lockName);
                lock.setDatabaseName(defaultRegistry());
                if (lock.open())
                    QSqlQuery(lock).exec("BEGIN EXCLUSIVE");
            },
            Qt::BlockingQueuedConnection);
    });
    const Run r = run({"apply", profile, "--json", "--port", unit.portName(), "--label", "SN-1"});
    QVERIFY2(lock.isOpen(), qPrintable(lock.lastError().text()));
    QSqlQuery(lock).exec("ROLLBACK");
    lock.close();
    lock = QSqlDatabase();
    QSqlDatabase::removeDatabase(lockName);
    qunsetenv("LORA_CONFIG_REGISTRY_TIMEOUT_MS");
    QCOMPARE(r.exitCode, 6);
    QVERIFY(r.json().value("registryPending").toBool());
    const QJsonObject result = r.result(0);
    QCOMPARE(result.value("verdict").toString(), QString("verified"));
    QVERIFY(result.value("registryPending").toBool());
    QVERIFY2(r.err.contains("kept in the journal"), r.err);
    QVERIFY(hexid::same(unit.state().localId, "0A01"));

    // The next call delivers it: no reservation left open, the unit holds its ID.
    const Run check = run({"check", "--json"});
    QCOMPARE(check.exitCode, 0);
    QVERIFY(check.json().value("clean").toBool());
    const Run exported = run({"export", "--network", "0B00"});
    QVERIFY2(exported.out.contains(",0B00,0A01,SN-1,"), exported.out);
    sim::VirtualUnit &second = makeUnit();
    const Run next = run({"apply", profile, "--json", "--port", second.portName()});
    QCOMPARE(next.result(0).value("counterLocalId").toString(), QString("0A02"));
}

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
