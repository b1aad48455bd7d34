// The one write, told as it happened: what the unit received, what the outcome says, and what
// the local-ID counter does afterwards.
#include "write/unitwrite.h"
#include "link/conversation.h"
#include "link/timing.h"
#include "testunit.h"
#include "unitstates.h"

#include <QtTest>

using namespace commands;
using comparison::Setting;

namespace {

PortSettings portOf(sim::Unit &unit)
{
    PortSettings port{unit.portName(), 9600, timing::readTimeout};
    port.environment = &unit;
    return port;
}

} // namespace

class TestUnitWrite : public QObject
{
    Q_OBJECT

private slots:
    void typedRudiSettingRefusedOnRadioUnit();
    void rudiSettingsOfProfileNotAppliedOnRadioUnit();
    void modeNotTakenSendsNothingElse();
    void counterMovesOnOnlyWhenSomethingWentOut();
    void bannerAfterASlowBootIsAskedAgain();
    void radioUnitSwappedAfterTheRead_data();
    void radioUnitSwappedAfterTheRead();
    void radioToRudiKnowsWhatTheUnitHeld();
};

// set local=0A05 on a Radio unit: refused after the read, before anything is sent.
void TestUnitWrite::typedRudiSettingRefusedOnRadioUnit()
{
    TestUnit unit;
    unit->setState(radioUnit());
    Profile typed;
    typed.localId = {LocalIdRule::Kind::Fixed, "0A05", 1};
    unitwrite::Request request = unitwrite::fromProfile(typed);
    request.refuseNotApplicable = true;

    const unitwrite::Outcome outcome = unitwrite::write(portOf(*unit), request);
    QVERIFY(unit->waitForPortClosed(1000));
    QCOMPARE(unit->commandTexts(), radioQueries);
    QCOMPARE(outcome.trouble, Trouble::NotApplicable);
    QVERIFY(!outcome.wroteAnything());
    QCOMPARE(outcome.verification.verdict, verification::Verdict::Failed);
    QVERIFY2(outcome.failure.english().contains("Local ID"), qPrintable(outcome.failure.english()));
}

// A profile's RUDI settings on a unit that stays in Radio mode: the rest is written, and the
// verdict names what was not applied instead of calling the unit verified.
void TestUnitWrite::rudiSettingsOfProfileNotAppliedOnRadioUnit()
{
    TestUnit unit;
    unit->setBootTimeMs(300);
    unit->setState(radioUnit());
    Profile profile;
    profile.channel = 7;
    profile.destinationId = "0030";

    const unitwrite::Outcome outcome =
        unitwrite::write(portOf(*unit), unitwrite::fromProfile(profile));
    QCOMPARE(unit->state().channel, 7);
    QCOMPARE(outcome.verification.verdict, verification::Verdict::NotTaken);
    QCOMPARE(outcome.verification.notTaken(), QStringList{"Destination ID"});
    QVERIFY2(outcome.verification.summary().english().contains("not applied"),
             qPrintable(outcome.verification.summary().english()));
}

// A unit that does not take its mode gets nothing else; the settings of the new mode are "not
// sent", never "not taken".
void TestUnitWrite::modeNotTakenSendsNothingElse()
{
    TestUnit unit;
    unit->setBootTimeMs(300);
    unit->setState(radioUnit());
    unit->ignoreSetting("at+mode=pmac");
    Profile profile;
    profile.mode = TxMode::Rudi;
    profile.channel = 7;
    profile.destinationId = "0030";

    const unitwrite::Outcome outcome =
        unitwrite::write(portOf(*unit), unitwrite::fromProfile(profile));
    QVERIFY(unit->waitForPortClosed(1000));
    QVERIFY(!unit->commandTexts().contains("at+pch=7"));
    QVERIFY(outcome.modeSent);
    QCOMPARE(outcome.verification.verdict, verification::Verdict::NotTaken);
    QCOMPARE(outcome.verification.notTaken(), QStringList{"Transmission Mode"});
    QCOMPARE(outcome.verification.notSent(), (QStringList{"Channel", "Destination ID"}));
}

void TestUnitWrite::counterMovesOnOnlyWhenSomethingWentOut()
{
    unitwrite::Outcome outcome;
    QVERIFY(!unitwrite::counterMovesOn(outcome)); // stopped before the first command
    outcome.modeSent = true;                      // the mode went out, then the line died
    QVERIFY(unitwrite::counterMovesOn(outcome));
    outcome.modeSent = false;
    outcome.commandsWritten = 1; // a setting went out: it may have been the local ID
    QVERIFY(unitwrite::counterMovesOn(outcome));
}

// A unit that boots slower than the wait and greets when it is up: the first read-back hears the
// greeting, not a mode; it is asked again within the grace period and the write is verified.
void TestUnitWrite::bannerAfterASlowBootIsAskedAgain()
{
    TestUnit unit;
    unit->setBootTimeMs(2400);
    unit->setBootBanner("LoRa unit ready\r\n");
    Profile profile;
    profile.channel = 7;

    const unitwrite::Outcome outcome =
        unitwrite::write(portOf(*unit), unitwrite::fromProfile(profile));
    QVERIFY2(outcome.verified(), qPrintable(outcome.verification.summary().english()));
    QCOMPARE(unit->state().channel, 7);
    QCOMPARE(unit->commandTexts().filter("at+mode=?").size(), 3); // the read, two read-backs
}

void TestUnitWrite::radioUnitSwappedAfterTheRead_data()
{
    QTest::addColumn<QString>("changed");  // the setting in which the unit now on the line differs
    QTest::addColumn<QStringList>("sent"); // by the write, up to its reboot
    QTest::newRow("the same unit") << "" << radioWriteCheck + QStringList{"at+pch=7", "at+reboot"};
    QTest::newRow("another channel") << "channel" << QStringList{"at+pch=?", "at+exit"};
    QTest::newRow("another spreading factor")
        << "spreading factor" << QStringList{"at+pch=?", "at+sf=?", "at+exit"};
    QTest::newRow("another network ID") << "network ID" << radioWriteCheck + QStringList{"at+exit"};
}

// A Radio unit has no local ID: channel, spreading factor and network ID tell whether the unit
// on the adapter is still the one read. Another one gets nothing but the check.
void TestUnitWrite::radioUnitSwappedAfterTheRead()
{
    QFETCH(QString, changed);
    QFETCH(QStringList, sent);
    TestUnit unit;
    unit->setBootTimeMs(300);
    unit->setState(radioUnit());
    const ReadResult read = conversation::readUnit(portOf(*unit));
    QVERIFY(read.complete);
    sim::UnitState swapped = radioUnit();
    if (changed == "channel")
        swapped.channel = 13;
    if (changed == "spreading factor")
        swapped.spreadingFactor = 7;
    if (changed == "network ID")
        swapped.networkId = "0x0011";
    unit->setState(swapped);
    QVERIFY(unit->waitForPortClosed(1000));
    unit->clearRecords();

    Profile profile;
    profile.channel = 7;
    unitwrite::Request request = unitwrite::fromProfile(profile);
    request.lastRead = read.reading;
    const unitwrite::Outcome outcome = unitwrite::write(portOf(*unit), request);
    QVERIFY(unit->waitForPortClosed(1000));
    QCOMPARE(unit->commandTexts().mid(0, sent.size()), sent);
    const RecordRow row =
        unitwrite::recordRow(outcome, {record::operationApply, unit->portName(), {}, {}, {}});
    if (changed.isEmpty()) {
        QVERIFY2(outcome.verified(), qPrintable(outcome.verification.summary().english()));
        QCOMPARE(unit->state().channel, 7);
        return;
    }
    QCOMPARE(unit->commandTexts(), sent);
    QCOMPARE(unit->state(), swapped);
    QCOMPARE(outcome.trouble, Trouble::OtherUnit);
    QCOMPARE(outcome.advice, Advice::ReadFirst);
    QVERIFY(!outcome.wroteAnything());
    QVERIFY2(outcome.failure.english().contains(changed) &&
                 outcome.failure.english().contains("Another unit"),
             qPrintable(outcome.failure.english()));
    QCOMPARE(row.verdict, verification::verdictWord(verification::Verdict::Failed));
    QVERIFY2(row.message.endsWith("(nothing written)"), qPrintable(row.message));
}

// Radio to RUDI: a unit in Radio mode does not show its RUDI settings, but holds them. A
// setting it held all along (the cast mode here) is neither a change nor a difference after
// the write; the local ID's change is told from the ID it held.
void TestUnitWrite::radioToRudiKnowsWhatTheUnitHeld()
{
    TestUnit unit;
    sim::UnitState state = radioUnit();
    state.castMode = "mcast";
    unit->setState(state);
    Profile profile;
    profile.mode = TxMode::Rudi;
    profile.castMode = CastMode::Multicast;
    profile.localId = {LocalIdRule::Kind::Fixed, "0A02"};

    const unitwrite::Outcome outcome =
        unitwrite::write(portOf(*unit), unitwrite::fromProfile(profile));
    QVERIFY2(outcome.verified(), qPrintable(outcome.verification.summary().english()));
    QVERIFY(!unit->commandTexts().contains("at+pcast=mcast"));
    const QString summary = outcome.verification.summary().english();
    QVERIFY2(summary.contains("Local ID 0010 \u2192 0A02") && !summary.contains("Cast Mode"),
             qPrintable(summary));
    const auto rows = comparison::compare(outcome.beforeSettings, profile);
    for (const comparison::ComparisonRow &row : rows) {
        if (row.setting == Setting::CastMode)
            QVERIFY(!row.differs);
    }
}

QTEST_GUILESS_MAIN(TestUnitWrite)
#include "tst_unitwrite.moc"
