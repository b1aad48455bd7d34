// The rules around a write, as every face uses them, against simulated units: one record row per
// write whatever came of it, the question about a unit done before as a value with both answers,
// a stop request, and a registry or record that cannot be used.
#include "csvreader.h"
#include "link/conversation.h"
#include "link/timing.h"
#include "site/record.h"
#include "site/stationsession.h"
#include "testunit.h"
#include "unitstates.h"
#include "write/formsession.h"

#include <QtTest>

#include <atomic>

#ifndef Q_OS_WIN
#include <sys/file.h>
#endif

namespace {

PortSettings portOf(sim::Unit &unit, const std::atomic<bool> *stop = nullptr)
{
    PortSettings port{unit.portName(), 9600, timing::readTimeout};
    port.environment = &unit;
    port.stop = stop;
    return port;
}

// Update Settings with the form as the read filled it, the channel changed.
unitwrite::Request updateSettings(const FormSession &session, const QString &port,
                                  const UnitReading &read)
{
    writeplan::SettingsForm form;
    form.channel = 9;
    form.spreadingFactor = read.spreadingFactor.value_or(7);
    form.networkId = read.networkId.value_or(QString());
    form.localId = read.localId.value_or(QString());
    form.destinationId = read.destinationId.value_or(QString());
    form.castMode = read.castMode.value_or(commands::CastMode::Blank);
    if (read.multicast)
        form.multicastFields = read.multicast->shown;
    const auto request = session.updateSettings(port, commands::TxMode::Rudi, form);
    return std::get<unitwrite::Request>(request);
}

StationSession::ProfileJob counterJob()
{
    StationSession::ProfileJob job;
    job.profile.name = "Site B";
    job.profile.channel = 7;
    job.profile.localId = {LocalIdRule::Kind::Counter, "0A01", 1};
    job.profileFile = "site.json";
    return job;
}

} // namespace

class TestStationSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oneRowPerWrite_data();
    void oneRowPerWrite();
    void unitDoneBeforeIsAQuestion();
    void stopRequestSendsNothing();
    void stopLeavesABlockedAppend();
    void unusableRegistry();
    void unwritableRecordStopsBeforeAnyByte();

private:
    StationSession::Setup setupIn() const;
    // The record's rows, header left out.
    QList<QStringList> rows() const;
    QString field(const QStringList &row, const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStationSession::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

StationSession::Setup TestStationSession::setupIn() const
{
    StationSession::Setup setup;
    setup.registry = *registrylocation::parseNew(m_dir->filePath("registry.sqlite")).location;
    setup.fileSystem = [](const QString &) { return std::nullopt; };
    setup.recordFolder = m_dir->filePath("records");
    setup.station = "bench-1";
    setup.importCounters = false;
    return setup;
}

QList<QStringList> TestStationSession::rows() const
{
    QFile file(QDir(m_dir->filePath("records")).filePath(record::fileName(QDate::currentDate())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto read = readCsv(file.readAll());
    if (!read || read->isEmpty())
        return {};
    return read->mid(1);
}

QString TestStationSession::field(const QStringList &row, const QString &name) const
{
    return row.value(record::header().indexOf(name));
}

void TestStationSession::oneRowPerWrite_data()
{
    QTest::addColumn<bool>("form");
    QTest::addColumn<QString>("fault");
    QTest::newRow("apply, verified") << false << "";
    QTest::newRow("apply, no answer: nothing sent") << false << "silent";
    QTest::newRow("form, verified") << true << "";
    QTest::newRow("form, another unit on the line: nothing sent") << true << "swapped";
}

void TestStationSession::oneRowPerWrite()
{
    QFETCH(bool, form);
    QFETCH(QString, fault);
    TestUnit unit;
    StationSession session(setupIn());
    FormSession formSession;
    const ReadResult read = conversation::readUnit(portOf(*unit));
    QVERIFY(read.complete);
    formSession.takeRead(unit->portName(), read);
    if (fault == "swapped") {
        sim::UnitState other = unit->state();
        other.localId = "0x0B07";
        unit->setState(other);
    }
    unit->setSilent(fault == "silent");
    unit->clearRecords();
    const StationSession::WriteOutcome written =
        form ? session.formWrite(portOf(*unit),
                                 updateSettings(formSession, unit->portName(), read.reading),
                                 {"A1B2", {}})
             : session.apply(portOf(*unit), counterJob(), {"A1B2", "SN-1"});
    const bool sent = fault.isEmpty();
    QVERIFY(!written.recordRefusal);
    QVERIFY(!written.asks());
    QCOMPARE(written.unit().wroteAnything(), sent);
    QCOMPARE(written.unit().verified(), sent);
    QVERIFY2(written.recorded(),
             qPrintable(written.record.error.english() + written.written.registryError.english()));

    const QList<QStringList> made = rows();
    QCOMPARE(made.size(), 1);
    QCOMPARE(field(made.first(), "Operation"),
             form ? record::operationForm : record::operationApply);
    QCOMPARE(field(made.first(), "Adapter Serial Number"), QString("A1B2"));
    QCOMPARE(field(made.first(), "Profile"), form ? QString() : QString("site.json"));
    QCOMPARE(field(made.first(), "Verdict"),
             verification::verdictWord(sent ? verification::Verdict::Verified
                                            : verification::Verdict::Failed));
    if (!sent)
        QVERIFY2(field(made.first(), "Message").endsWith("(nothing written)"),
                 qPrintable(field(made.first(), "Message")));
    // The registry has the write too, and nothing left open.
    const auto findings = session.registry().check();
    QVERIFY(findings.ok());
    QVERIFY(findings->clean());
}

void TestStationSession::unitDoneBeforeIsAQuestion()
{
    TestUnit unit;
    StationSession session(setupIn());
    const StationSession::WriteOutcome first =
        session.apply(portOf(*unit), counterJob(), {{}, "SN-1"});
    QVERIFY(first.unit().verified());
    QCOMPARE(*first.written.reserved, QString("0A01"));

    // Another label: only a person can say which unit this is. Nothing is sent meanwhile.
    unit->clearRecords();
    StationSession::ProfileJob job = counterJob();
    const StationSession::WriteOutcome asked = session.apply(portOf(*unit), job, {{}, "SN-2"});
    QVERIFY(asked.asks());
    QVERIFY(!asked.unit().wroteAnything());
    QCOMPARE(unit->commandTexts(), rudiQueries);
    const sitewrite::DoneQuestion &question = *asked.written.question;
    QCOMPARE(question.networkId, QString("0001"));
    QCOMPARE(question.localId, QString("0A01"));
    QCOMPARE(question.label, QString("SN-2"));
    QVERIFY(question.labelDiffers);
    QCOMPARE(question.known.label, QString("SN-1"));
    QCOMPARE(question.known.station, QString("bench-1"));
    // The question is a write that sent nothing: it has its row.
    QCOMPARE(rows().size(), 2);

    // Answered "the same unit": it keeps its ID and gets the rest.
    job.ifDone = sitewrite::IfDone::Keep;
    job.profile.channel = 9;
    const StationSession::WriteOutcome kept = session.apply(portOf(*unit), job, {{}, "SN-2"});
    QVERIFY(!kept.asks());
    QVERIFY(kept.unit().verified());
    QCOMPARE(unit->state().localId, QString("0x0A01"));
    QCOMPARE(unit->state().channel, 9);

    // Answered "a second unit": the next free ID.
    job.ifDone = sitewrite::IfDone::Renumber;
    const StationSession::WriteOutcome renumbered = session.apply(portOf(*unit), job, {{}, "SN-3"});
    QVERIFY(renumbered.unit().verified());
    QCOMPARE(*renumbered.written.reserved, QString("0A02"));
    QCOMPARE(unit->state().localId, QString("0x0A02"));
    QCOMPARE(rows().size(), 4);
    QVERIFY(session.registry().check()->clean());
}

// A stop requested before the write starts: the registry call ends at once, nothing goes to
// the unit, and the row says so.
void TestStationSession::stopRequestSendsNothing()
{
    TestUnit unit;
    StationSession session(setupIn());
    const std::atomic<bool> stop{true};
    const StationSession::WriteOutcome written =
        session.apply(portOf(*unit, &stop), counterJob(), {});
    QCOMPARE(written.unit().trouble, Trouble::Interrupted);
    QVERIFY(!written.unit().wroteAnything());
    // The unit is only told to leave command mode.
    QCOMPARE(unit->commandTexts(), QStringList{"at+exit"});
    QVERIFY(written.record.appended);
    QCOMPARE(rows().size(), 1);

    // Asked no more, the same session writes.
    const StationSession::WriteOutcome after = session.apply(portOf(*unit), counterJob(), {});
    QVERIFY(after.unit().verified());
    QCOMPARE(*after.written.reserved, QString("0A01"));
}

// A record folder that does not answer (here: another program holds the day's file locked):
// a stop request ends the wait, and the row is left to its append.
void TestStationSession::stopLeavesABlockedAppend()
{
#ifdef Q_OS_WIN
    QSKIP("the record's lock is flock(2) here");
#else
    TestUnit unit;
    const StationSession::Setup setup = setupIn();
    QVERIFY(QDir().mkpath(setup.recordFolder));
    const QString path = QDir(setup.recordFolder).filePath(record::fileName(QDate::currentDate()));
    QFile held(path);
    QVERIFY(held.open(QIODevice::Append));
    QCOMPARE(::flock(held.handle(), LOCK_EX), 0);
    StationSession session(setup);
    const std::atomic<bool> stop{true};
    const StationSession::WriteOutcome written =
        session.apply(portOf(*unit, &stop), counterJob(), {});
    QVERIFY(written.record.left);
    QVERIFY(!written.record.appended);
    QVERIFY2(written.record.error.english().contains(path),
             qPrintable(written.record.error.english()));
    QVERIFY(!written.recorded());
    ::flock(held.handle(), LOCK_UN);
    QTRY_COMPARE(rows().size(), 1);
#endif
}

// An Apply needs the registry before its first byte; a write from the form does not wait for it,
// and says what the registry did not take. Both are recorded.
void TestStationSession::unusableRegistry()
{
    TestUnit unit;
    StationSession::Setup setup = setupIn();
    setup.registry = registrylocation::refused("postgresql:/db.site/registry",
                                               text::Phrase::fact(QStringLiteral("a typo")));
    StationSession session(setup);
    const StationSession::WriteOutcome applied = session.apply(portOf(*unit), counterJob(), {});
    QVERIFY2(applied.unit().trouble == Trouble::Registry,
             qPrintable(applied.unit().failure.english()));
    QVERIFY(!applied.unit().wroteAnything());
    QVERIFY(unit->receivedBytes().isEmpty());
    QVERIFY(applied.record.appended);

    const StationSession::WriteOutcome form =
        session.formWrite(portOf(*unit), FormSession().updateTxMode(commands::TxMode::Radio));
    QVERIFY(form.unit().verified());
    QVERIFY(!form.written.registryError.isEmpty());
    QVERIFY(!form.recorded());
    QCOMPARE(rows().size(), 2);
}

void TestStationSession::unwritableRecordStopsBeforeAnyByte()
{
    TestUnit unit;
    StationSession::Setup setup = setupIn();
    QFile blocker(m_dir->filePath("records"));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    StationSession session(setup);
    for (const bool form : {false, true}) {
        const StationSession::WriteOutcome written =
            form ? session.formWrite(portOf(*unit),
                                     FormSession().updateTxMode(commands::TxMode::Radio))
                 : session.apply(portOf(*unit), counterJob(), {});
        QVERIFY(written.recordRefusal);
        QVERIFY2(written.recordRefusal->english().contains(m_dir->filePath("records")),
                 qPrintable(written.recordRefusal->english()));
        QVERIFY(unit->receivedBytes().isEmpty());
    }
    QVERIFY(session.registry().units("0001")->isEmpty());
}

QTEST_GUILESS_MAIN(TestStationSession)
#include "tst_stationsession.moc"
