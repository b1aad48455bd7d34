// What only Windows does: port names, settings beside the programs or in the registry, record
// appends that take turns, profile and file checks on Windows paths, and the console's Ctrl+C
// and close events stopping a write on the virtual line.
#include "cli/exitstatus.h"
#include "cli/portrunner.h"
#include "profiles/profile.h"
#include "site/record.h"
#include "site/registry.h"
#include "site/registrylocation.h"
#include "site/sitewrite.h"
#include "link/linkobserver.h"
#include "link/timing.h"
#include "platform/appidentity.h"
#include "platform/appsettings.h"
#include "platform/portname.h"
#include "platform/quitsignals.h"
#include "platform/winfiles.h"
#include "testunit.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <windows.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The folder as a person types it on Windows: drive letter and backslashes.
QString windowsPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Sends Ctrl+C the way the system does (on a thread of its own) when the tool has sent
// `command`, and holds the conversation until the stop request has arrived.
class CtrlCOnCommand : public LinkObserver
{
public:
    CtrlCOnCommand(QByteArray command, unsigned long event, const std::atomic<bool> &stop)
        : m_command(std::move(command)), m_event(event), m_stop(stop)
    {}
    ~CtrlCOnCommand() override
    {
        if (m_system.joinable())
            m_system.join();
    }

    void sent(const QString &, const QByteArray &bytes) override
    {
        if (m_fired || !bytes.startsWith(m_command))
            return;
        m_fired = true;
        m_system = std::thread([this] { QuitSignals::consoleEvent(m_event); });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_stop.load() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    const QByteArray m_command;
    const unsigned long m_event;
    const std::atomic<bool> &m_stop;
    bool m_fired = false;
    std::thread m_system;
};

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setAppIdentity(); }
    void portNames_data();
    void portNames();
    void settingsBesideTheProgramsOrInTheRegistry();
    void recordAppendsTakeTurns();
    void recordRepairsATornRow();
    void profileChecks_data();
    void profileChecks();
    void sameFileWhateverTheSpelling();
    void ctrlCStopsTheWriteAtTheNextCommand_data();
    void ctrlCStopsTheWriteAtTheNextCommand();
    void closingConsoleWaitsUntilTheToolIsDone();
    void postgresIsRefusedPlainly();
};

void TestWindows::portNames_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("name");
    QTest::newRow("COM3") << "COM3"
                          << "COM3";
    QTest::newRow("lower case") << "com10"
                                << "COM10";
    QTest::newRow("device path") << R"(\\.\COM10)"
                                 << "COM10";
    QTest::newRow("device path, lower case") << R"(\\.\com256)"
                                             << "COM256";
    QTest::newRow("COM1") << "COM1"
                          << "COM1";
    QTest::newRow("past COM256") << "COM257"
                                 << "COM257";
    QTest::newRow("COM0") << "COM0"
                          << "COM0";
    QTest::newRow("leading zero") << "COM03"
                                  << "COM03";
    QTest::newRow("not a COM port") << "COM3X"
                                    << "COM3X";
    QTest::newRow("another device") << R"(\\.\CNCA0)"
                                    << R"(\\.\CNCA0)";
}

void TestWindows::portNames()
{
    QFETCH(QString, given);
    QFETCH(QString, name);
    QCOMPARE(platformPortName(given), name);
}

void TestWindows::settingsBesideTheProgramsOrInTheRegistry()
{
    QTemporaryDir programs;
    QVERIFY(programs.isValid());
    const QString key = QStringLiteral("test/windows-%1").arg(QCoreApplication::applicationPid());

    // Installed: the registry, where the window and the tool find the same key.
    {
        const auto installed = openAppSettings(programs.path());
        QCOMPARE(installed->format(), QSettings::NativeFormat);
        QVERIFY2(
            installed->fileName().endsWith(R"(HKEY_CURRENT_USER\Software\lora-config\lora-config)"),
            qPrintable(installed->fileName()));
        installed->setValue(key, "registry");
        installed->sync();
        QCOMPARE(QSettings().value(key).toString(), QString("registry"));
    }

    // Unpacked from the ZIP: lora-config.ini beside the programs, the registry untouched.
    const QString ini = QDir(programs.path()).filePath("lora-config.ini");
    QVERIFY(writeFile(ini, "[test]\nfrom-zip=yes\n"));
    {
        const auto portable = openAppSettings(windowsPath(programs.path()));
        QCOMPARE(portable->format(), QSettings::IniFormat);
        QCOMPARE(QFileInfo(portable->fileName()), QFileInfo(ini));
        QCOMPARE(portable->value("test/from-zip").toString(), QString("yes"));
        portable->setValue(key, "ini");
        portable->sync();
    }
    QVERIFY(contentOf(ini).contains("ini"));
    QSettings registry;
    QCOMPARE(registry.value(key).toString(), QString("registry"));
    registry.remove(key);
}

// Another program appending to the same day's file holds its lock: the row waits its turn and
// is then written whole.
void TestWindows::recordAppendsTakeTurns()
{
    QTemporaryDir dir;
    const QString folder = windowsPath(dir.filePath("records"));
    RecordRow row = record::newRow(record::operationApply);
    row.port = "COM10";
    const record::AppendResult first = record::append(folder, row);
    QVERIFY2(first.appended, qPrintable(first.error.english()));

    const HANDLE other =
        CreateFileW(QDir::toNativeSeparators(first.path).toStdWString().c_str(), FILE_APPEND_DATA,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(other != INVALID_HANDLE_VALUE);
    OVERLAPPED where = {};
    where.Offset = winfiles::appendLockOffsetLow;
    where.OffsetHigh = winfiles::appendLockOffsetHigh;
    QVERIFY(LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where));
    std::atomic<bool> released{false};
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        released = true;
        OVERLAPPED at = where;
        UnlockFileEx(other, 0, 1, 0, &at);
        CloseHandle(other);
    });
    row.port = "COM11";
    const record::AppendResult second = record::append(folder, row);
    const bool waited = released.load();
    holder.join();
    QVERIFY2(second.appended, qPrintable(second.error.english()));
    QVERIFY2(waited, "the row was appended while another program held the file");
    const QList<QByteArray> lines = contentOf(first.path).split('\n');
    QCOMPARE(lines.size(), 4); // header, two rows, nothing after the last CRLF
    QVERIFY(lines.at(1).contains(",COM10,") && lines.at(2).contains(",COM11,"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(lines.at(i).endsWith('\r'));
}

// A row cut short by a crash: the next row starts on a line of its own.
void TestWindows::recordRepairsATornRow()
{
    QTemporaryDir dir;
    const QString folder = windowsPath(dir.path());
    RecordRow row = record::newRow(record::operationForm);
    const QString path = QDir(folder).filePath(record::fileName(row.time.date()));
    QVERIFY(writeFile(path, record::csvLine(record::header()) + "2026-12-15T10:20:31+01:00,app"));
    const record::AppendResult appended = record::append(folder, row);
    QVERIFY2(appended.appended, qPrintable(appended.error.english()));
    const QList<QByteArray> lines = contentOf(path).split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(1), QByteArray("2026-12-15T10:20:31+01:00,app\r"));
    QVERIFY(lines.at(2).contains(",form,"));
}

void TestWindows::profileChecks_data()
{
    QTest::addColumn<QString>("path");  // {dir} is a temporary folder
    QTest::addColumn<QString>("error"); // empty: loads
    QTest::newRow("drive letter and backslashes") << R"({dir}\site.json)"
                                                  << "";
    QTest::newRow("forward slashes") << "{dir}/site.json"
                                     << "";
    QTest::newRow("a folder") << R"({dir}\sub)"
                              << "it is not a regular file";
    QTest::newRow("the NUL device") << "NUL"
                                    << "it is not a regular file";
    QTest::newRow("the NUL device path") << R"(\\.\NUL)"
                                         << "it is not a regular file";
    QTest::newRow("too large") << R"({dir}\large.json)"
                               << "it is larger than a profile can be";
    QTest::newRow("missing") << R"({dir}\missing.json)"
                             << "Cannot open the profile";
}

void TestWindows::profileChecks()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString folder = windowsPath(dir.path());
    QVERIFY(writeFile(dir.filePath("site.json"),
                      R"({"format": "lora-config-profile", "version": 1, "name": "Site",
                          "settings": {"channel": 7}})"));
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QVERIFY(writeFile(dir.filePath("large.json"), QByteArray(2 * 1024 * 1024, ' ')));
    path.replace("{dir}", folder);
    const ProfileResult loaded = profile::load(path);
    if (error.isEmpty()) {
        QVERIFY2(loaded.profile, qPrintable(loaded.error));
        QCOMPARE(loaded.profile->channel, 7);
    } else {
        QVERIFY(!loaded.profile);
        QVERIFY2(loaded.error.contains(error), qPrintable(loaded.error));
    }
}

void TestWindows::sameFileWhateverTheSpelling()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Run.log"), "x"));
    QVERIFY(writeFile(dir.filePath("other.log"), "y"));
    const QString native = windowsPath(dir.filePath("Run.log"));
    QVERIFY(winfiles::sameFile(dir.filePath("Run.log"), native));
    QVERIFY(winfiles::sameFile(native, native.toLower()));
    QVERIFY(!winfiles::sameFile(native, windowsPath(dir.filePath("other.log"))));
    QVERIFY(!winfiles::sameFile(native, windowsPath(dir.filePath("missing.log"))));
}

// Ctrl+C (or Ctrl+Break) in the console while a write is under way: as on Linux, the tool
// tells the unit at+exit at the next command, closes the port and ends with status 5.
void TestWindows::ctrlCStopsTheWriteAtTheNextCommand_data()
{
    QTest::addColumn<unsigned long>("event");
    QTest::newRow("Ctrl+C") << (unsigned long)CTRL_C_EVENT;
    QTest::newRow("Ctrl+Break") << (unsigned long)CTRL_BREAK_EVENT;
}

void TestWindows::ctrlCStopsTheWriteAtTheNextCommand()
{
    QFETCH(unsigned long, event);
    QTemporaryDir dir;
    const RegistryLocation location =
        *registrylocation::parseNew(dir.filePath("registry.sqlite")).location;
    sim::VirtualUnit unit;
    std::atomic<bool> stop{false};
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, [&stop](int) { stop = true; });
    CtrlCOnCommand ctrlC("at+sf=10", event, stop);

    PortSettings port{unit.portName(), 9600, timing::readTimeout};
    port.environment = &unit;
    port.stop = &stop;
    port.observer = &ctrlC;
    const ProfileResult parsed = profile::parse(
        R"({"format": "lora-config-profile", "version": 1, "name": "Site", "settings":
            {"channel": 7, "spreadingFactor": 10, "networkId": "0002", "destinationId": "0030",
             "castMode": "unicast"}})");
    QVERIFY2(parsed.profile, qPrintable(parsed.error));
    const Profile &profile = *parsed.profile;
    sitewrite::Job job;
    job.request = unitwrite::fromProfile(profile);
    job.context.operation = record::operationApply;
    job.profileName = profile.name;
    PortRunner runner(port, [&](const PortSettings &settings) {
        // As the tool does: the registry's connection belongs to the port's thread.
        Registry registry(location);
        PortOutcome outcome;
        outcome.apply = sitewrite::write(settings, registry, job).outcome;
        outcome.status = exitstatus::ofApply(*outcome.apply);
        return outcome;
    });
    QEventLoop loop;
    runner.start(
        [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    loop.exec();
    runner.join();

    QCOMPARE(quitSignals.received(), int(event) + 1);
    QCOMPARE(exitstatus::code(runner.outcome().status), 5);
    const QStringList sent = unit.commandTexts();
    QVERIFY2(sent.contains("at+sf=10"), qPrintable(sent.join(' ')));
    QCOMPARE(sent.last(), QString("at+exit"));
    QVERIFY(!sent.contains("at+reboot"));
    QVERIFY(!unit.isCommandMode());
    // Half-written, as on Linux: the first settings went out, the last did not.
    QCOMPARE(unit.state().channel, 7);
    QCOMPARE(unit.state().castMode, QString("mcast"));
}

// A closing console ends the process once the handler returns: the handler holds it until the
// tool is done with its units (the object is gone), a few seconds at most.
void TestWindows::closingConsoleWaitsUntilTheToolIsDone()
{
    auto quitSignals = std::make_unique<QuitSignals>();
    QSignalSpy requested(quitSignals.get(), &QuitSignals::quitRequested);
    std::atomic<bool> returned{false};
    std::thread system([&returned] {
        QuitSignals::consoleEvent(CTRL_CLOSE_EVENT);
        returned = true;
    });
    QTRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), int(CTRL_CLOSE_EVENT) + 1);
    QTest::qWait(200);
    const bool returnedEarly = returned.load();
    quitSignals.reset();
    system.join();
    QVERIFY2(!returnedEarly, "the console was let close while the tool was still at work");
    QVERIFY(returned.load());
}

// This build has no PostgreSQL driver: a PostgreSQL location is refused in words that say so.
void TestWindows::postgresIsRefusedPlainly()
{
#ifndef LORA_NO_POSTGRES
    QSKIP("built with PostgreSQL support");
#endif
    Registry registry(*registrylocation::parse("postgresql://registry.example/site").location);
    const auto units = registry.units("0001");
    QVERIFY(!units.ok());
    QVERIFY2(units.error().english().contains("has no PostgreSQL support"),
             qPrintable(units.error().english()));
}

QTEST_GUILESS_MAIN(TestWindows)
#include "tst_windows.moc"
