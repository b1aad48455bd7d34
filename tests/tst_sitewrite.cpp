// The one write with the unit registry around it, against simulated units: every local ID given
// once, whatever became of the write, and a unit done before recognised instead of renumbered.
#include "link/hexid.h"
#include "link/timing.h"
#include "plan/plancheck.h"
#include "report/report.h"
#include "site/registry.h"
#include "site/sitewrite.h"
#include "testunit.h"
#include "unitstates.h"

#include <QtTest>

namespace {

PortSettings portOf(sim::Unit &unit)
{
    PortSettings port{unit.portName(), 9600, timing::readTimeout};
    port.environment = &unit;
    return port;
}

Profile counterProfile(const QString &start = "0A01", int step = 1)
{
    Profile profile;
    profile.name = "Site B";
    profile.channel = 7;
    profile.localId = {LocalIdRule::Kind::Counter, start, step};
    return profile;
}

sitewrite::Job jobOf(const Profile &profile, const QString &label = {})
{
    sitewrite::Job job;
    job.request = unitwrite::fromProfile(profile);
    job.context.operation = record::operationApply;
    job.profileName = profile.name;
    job.label = label;
    return job;
}

// The network of the simulated units.
const QString network = "0001";

// The shared settings of a planned site; the counter rule is what the plan's rows beat.
Profile planProfile()
{
    Profile profile = counterProfile("0B01");
    profile.mode = commands::TxMode::Rudi;
    profile.spreadingFactor = 9;
    profile.networkId = network;
    return profile;
}

// Forty units: SN-1 the gateway, multicast to SN-2 and SN-3; the rest unicast to it.
QList<plan::Row> fortyRows()
{
    QByteArray csv = "label,localId,destinationId,castMode,multicastIds\n";
    csv += "SN-1,0A01,,multicast,0A02 0A03\n";
    for (int i = 2; i <= 40; ++i)
        csv +=
            QString("SN-%1,%2,0A01,unicast,\n").arg(i).arg(0x0A00 + i, 4, 16, QChar('0')).toUtf8();
    return plan::parse(csv).rows;
}

sitewrite::Job plannedJob(const QList<plan::Row> &rows, const QString &label)
{
    const plan::Planned planned = plan::planned(rows, label, planProfile());
    if (!planned.ok())
        qFatal("no row for %s", qPrintable(label));
    return jobOf(*planned.profile, label);
}

} // namespace

class TestSiteWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void idStaysGivenOnceAnythingWentOut_data();
    void idStaysGivenOnceAnythingWentOut();
    void doneUnitIsNotRenumbered();
    void editedStartNeverGivesAnIdAgain();
    void fixedIdAnotherUnitHoldsIsRefused();
    void unusableRegistryStopsBeforeAnyByte();
    void killedRunSettlesOnTheNextRead_data();
    void killedRunSettlesOnTheNextRead();
    void idNeverSentIsReleased();
    void retryWithTheSameLabelContinuesTheUnit();
    void pairAnotherUnitHoldsIsRefusedBeforeAnyByte();
    void pairMovedOntoAnotherUnitIsAConflict();
    void unitSwappedDuringTheModesReboot();
    void radioUnitHoldsNoPair();
    void labelAnotherUnitHoldsIsRefused();
    void counterAtItsEndStopsBeforeAnyByte();
    void twoStationsCommissionThePlanFromLabels();
    void unitDoneToPlanIsLeftAlone();
    void replacementTakesTheRowAndTheId();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Registry> m_registry;
};

void TestSiteWrite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_registry = std::make_unique<Registry>(
        *registrylocation::parseNew(m_dir->filePath("registry.sqlite")).location,
        [](const QString &) { return std::nullopt; });
}

void TestSiteWrite::idStaysGivenOnceAnythingWentOut_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("holds"); // the first unit's ID stays given
    QTest::newRow("verified") << "" << true;
    QTest::newRow("a setting not taken") << "ignore" << true;
    QTest::newRow("cable pulled after the local ID") << "pull" << true;
    QTest::newRow("no answer: nothing sent") << "silent" << false;
}

void TestSiteWrite::idStaysGivenOnceAnythingWentOut()
{
    QFETCH(QString, fault);
    QFETCH(bool, holds);
    TestUnit first;
    if (fault == "ignore")
        first->ignoreSetting("at+pch");
    if (fault == "pull")
        first->dropLineDuringReply("at+plocal=0x0A01", 0);
    if (fault == "silent")
        first->setSilent(true);
    const sitewrite::Result a =
        sitewrite::write(portOf(*first), *m_registry, jobOf(counterProfile()));
    QVERIFY2(a.registryError.isEmpty(), qPrintable(a.registryError.english()));
    QCOMPARE(a.outcome.wroteAnything(), holds);

    TestUnit second;
    const sitewrite::Result b =
        sitewrite::write(portOf(*second), *m_registry, jobOf(counterProfile()));
    QVERIFY(b.outcome.verified());
    // Never the ID a unit may hold; the ID of a unit that got nothing is given again.
    QCOMPARE(*b.reserved, holds ? QString("0A02") : QString("0A01"));
    QCOMPARE(second->state().localId, "0x" + *b.reserved);

    const auto findings = m_registry->check();
    QVERIFY(findings.ok());
    QVERIFY(findings->clean());
    const auto units = m_registry->units(network);
    QVERIFY(units.ok());
    QCOMPARE(units->size(), holds ? 2 : 1);
    const auto exported = m_registry->exportCsv(network);
    QVERIFY(exported.ok());
    QVERIFY(QString::fromUtf8(*exported).contains(",0001," + *b.reserved + ","));
    if (holds)
        QVERIFY(QString::fromUtf8(*exported).contains(",0001,0A01,"));
}

// A unit done before, plugged in again (or a batch run again): recognised, not renumbered;
// where it may be another unit, nothing is written without the user's word.
void TestSiteWrite::doneUnitIsNotRenumbered()
{
    TestUnit unit;
    const sitewrite::Result done =
        sitewrite::write(portOf(*unit), *m_registry, jobOf(counterProfile(), "SN-1"));
    QCOMPARE(*done.reserved, QString("0A01"));

    unit->clearRecords();
    const sitewrite::Result again =
        sitewrite::write(portOf(*unit), *m_registry, jobOf(counterProfile()));
    QVERIFY2(again.alreadyCommissioned(),
             qPrintable(again.outcome.verification.summary().english() +
                        QString(" done=%1").arg(again.done.has_value())));
    // Its row says what it holds: the one read is the unit as left.
    QVERIFY(again.outcome.readBack);
    QCOMPARE(unitwrite::recordRow(again.outcome, {}).after.value(4), QString("0A01"));
    QCOMPARE(again.done->label, QString("SN-1"));
    QVERIFY(!again.reserved);
    QCOMPARE(unit->commandTexts(), rudiQueries);

    // Another label: which unit it is only a person can say.
    unit->clearRecords();
    sitewrite::Job other = jobOf(counterProfile(), "SN-2");
    const sitewrite::Result asked = sitewrite::write(portOf(*unit), *m_registry, other);
    QCOMPARE(asked.outcome.trouble, Trouble::AlreadyDone);
    QCOMPARE(asked.outcome.advice, Advice::Decide);
    QVERIFY(!asked.outcome.wroteAnything());
    QCOMPARE(unit->commandTexts(), rudiQueries);

    // Settings that differ are asked about too; told it is that unit, it keeps its ID.
    Profile changed = counterProfile();
    changed.channel = 9;
    unit->clearRecords();
    const sitewrite::Result differs =
        sitewrite::write(portOf(*unit), *m_registry, jobOf(changed, "SN-1"));
    QCOMPARE(differs.outcome.trouble, Trouble::AlreadyDone);
    sitewrite::Job keep = jobOf(changed, "SN-1");
    keep.ifDone = sitewrite::IfDone::Keep;
    const sitewrite::Result kept = sitewrite::write(portOf(*unit), *m_registry, keep);
    QVERIFY(kept.outcome.verified());
    QCOMPARE(unit->state().channel, 9);
    QCOMPARE(unit->state().localId, QString("0x0A01"));

    // A second unit with the same ID: it gets the next free one.
    other.ifDone = sitewrite::IfDone::Renumber;
    const sitewrite::Result renumbered = sitewrite::write(portOf(*unit), *m_registry, other);
    QCOMPARE(*renumbered.reserved, QString("0A02"));
    QCOMPARE(unit->state().localId, QString("0x0A02"));
    QVERIFY(m_registry->check()->clean());

    // The handover report: two units (the questions asked wrote nothing to any unit).
    report::Query query;
    query.networkId = network;
    const auto made = report::gather(*m_registry, query);
    QVERIFY2(made.ok(), qPrintable(made.error().english()));
    QCOMPARE(made->totals.units, 2);
    QCOMPARE(made->totals.verified, 2);
    QCOMPARE(made->totals.attemptsWithoutUnit, 2);
}

// The start moved back (or a copy of the profile elsewhere starting over): no ID given twice.
void TestSiteWrite::editedStartNeverGivesAnIdAgain()
{
    for (const QString &expected : {QString("0A01"), QString("0A03")}) {
        TestUnit unit;
        const auto r =
            sitewrite::write(portOf(*unit), *m_registry, jobOf(counterProfile("0A01", 2)));
        QCOMPARE(*r.reserved, expected);
    }
    TestUnit unit;
    const auto r = sitewrite::write(portOf(*unit), *m_registry, jobOf(counterProfile("0A01", 1)));
    QCOMPARE(*r.reserved, QString("0A02"));
}

void TestSiteWrite::fixedIdAnotherUnitHoldsIsRefused()
{
    TestUnit first;
    QVERIFY(
        sitewrite::write(portOf(*first), *m_registry, jobOf(counterProfile())).outcome.verified());

    Profile fixed;
    fixed.localId = {LocalIdRule::Kind::Fixed, "0A01", 1};
    TestUnit second;
    const sitewrite::Result refused =
        sitewrite::write(portOf(*second), *m_registry, jobOf(fixed, "SN-7"));
    QCOMPARE(refused.outcome.trouble, Trouble::IdHeld);
    QVERIFY(!refused.outcome.wroteAnything());
    QCOMPARE(second->commandTexts(), rudiQueries);
    QVERIFY2(refused.outcome.failure.english().contains("0A01"),
             qPrintable(refused.outcome.failure.english()));
}

void TestSiteWrite::unusableRegistryStopsBeforeAnyByte()
{
    QFile blocker(m_dir->filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Registry broken(
        *registrylocation::parseNew(m_dir->filePath("not-a-folder/registry.sqlite")).location,
        [](const QString &) { return std::nullopt; });
    TestUnit unit;
    const sitewrite::Result r = sitewrite::write(portOf(*unit), broken, jobOf(counterProfile()));
    QCOMPARE(r.outcome.trouble, Trouble::Registry);
    QVERIFY(unit->commandTexts().isEmpty());
    QCOMPARE(unit->state(), sim::UnitState());
}

// A run killed after the local ID went out leaves its reservation open; the next run that
// reads the unit holding the ID settles it instead of keeping it reserved.
void TestSiteWrite::killedRunSettlesOnTheNextRead_data()
{
    QTest::addColumn<bool>("wholeWrite"); // the killed run got through every setting
    QTest::newRow("killed before its commit") << true;
    QTest::newRow("killed after the local ID") << false;
}

void TestSiteWrite::killedRunSettlesOnTheNextRead()
{
    QFETCH(bool, wholeWrite);
    Registry::Claim claim;
    claim.networkId = network;
    claim.start = "0A01";
    claim.label = "SN-1";
    QCOMPARE(m_registry->reserve(claim)->localId, QString("0A01"));
    TestUnit unit;
    sim::UnitState state = unit->state();
    state.localId = "0x0A01";
    if (wholeWrite)
        state.channel = 7;
    unit->setState(state);

    const sitewrite::Result again =
        sitewrite::write(portOf(*unit), *m_registry, jobOf(counterProfile(), "SN-1"));
    QVERIFY2(again.outcome.verified(), qPrintable(again.outcome.verification.summary().english()));
    QCOMPARE(again.outcome.wroteAnything(), !wholeWrite);
    QVERIFY(!again.reserved);
    QCOMPARE(unit->state().localId, QString("0x0A01"));
    const auto findings = m_registry->check();
    QVERIFY(findings->clean());
    const auto units = m_registry->units(network);
    QCOMPARE(units->size(), 1);
    QCOMPARE(units->first().status, registry::Status::Holds);
    QVERIFY(units->first().seen);
    QCOMPARE(units->first().label, QString("SN-1"));
    QCOMPARE(m_registry->releaseOpen(network, "0A01", true).fault(), registry::Fault::NotOpen);
}

// A write that dies before the local-ID command: the reserved ID was never the unit's. As left
// is the unit as read with only the commands that went out.
void TestSiteWrite::idNeverSentIsReleased()
{
    TestUnit first;
    first->dropLineDuringReply("at+pch=7", 0);
    const sitewrite::Result a =
        sitewrite::write(portOf(*first), *m_registry, jobOf(counterProfile(), "SN-1"));
    QVERIFY(a.outcome.wroteAnything());
    QVERIFY2(a.registryError.isEmpty(), qPrintable(a.registryError.english()));
    QCOMPARE(first->state().localId, QString("0x0010"));

    const auto ops = m_registry->operations(network, QDateTime::currentDateTime().addDays(-1));
    QCOMPARE(ops->size(), 1);
    QCOMPARE(ops->first().localId, QString("0010"));
    QVERIFY(!ops->first().asLeftReadBack);
    for (const registry::OperationSetting &setting : ops->first().settings) {
        const bool channel = setting.setting == "Channel";
        QCOMPARE(setting.sentNotRead, channel);
        if (setting.setting == "Local ID")
            QCOMPARE(setting.asLeft, QString("0010"));
    }

    TestUnit second;
    sim::UnitState state = second->state();
    state.localId = "0x0011"; // not the first unit's
    second->setState(state);
    const sitewrite::Result b =
        sitewrite::write(portOf(*second), *m_registry, jobOf(counterProfile()));
    QVERIFY(b.reserved);
    QCOMPARE(*b.reserved, QString("0A01"));
    QVERIFY(m_registry->check()->clean());
}

// The local ID went out, the read-back did not come: the unit holds it, not yet seen. Tried
// again with its label, it is the same unit: one record, settled by the read.
void TestSiteWrite::retryWithTheSameLabelContinuesTheUnit()
{
    TestUnit first;
    first->dropLineDuringReply("at+plocal=0x0A01", 0);
    const sitewrite::Result a =
        sitewrite::write(portOf(*first), *m_registry, jobOf(counterProfile(), "SN-1"));
    QVERIFY(a.registryError.isEmpty());
    auto units = m_registry->units(network);
    QCOMPARE(units->size(), 1);
    QCOMPARE(units->first().localId, QString("0A01"));
    QVERIFY(!units->first().seen);

    TestUnit again; // the same unit, plugged in again
    again->setState(first->state());
    const sitewrite::Result b =
        sitewrite::write(portOf(*again), *m_registry, jobOf(counterProfile(), "SN-1"));
    QVERIFY2(b.outcome.verified(), qPrintable(b.outcome.failure.english()));
    QCOMPARE(again->state().localId, QString("0x0A01"));
    units = m_registry->units(network);
    QCOMPARE(units->size(), 1);
    QVERIFY(units->first().seen);
    QVERIFY(m_registry->check()->clean());

    // A unit that never took it, tried again with its label, gets the same ID again.
    TestUnit third;
    third->dropLineDuringReply("at+plocal=0x0A02", 0);
    sitewrite::write(portOf(*third), *m_registry, jobOf(counterProfile(), "SN-3"));
    TestUnit fresh; // the unit as it was: the command did not reach its store
    const sitewrite::Result c =
        sitewrite::write(portOf(*fresh), *m_registry, jobOf(counterProfile(), "SN-3"));
    QCOMPARE(*c.reserved, QString("0A02"));
    QVERIFY(c.outcome.verified());
    QCOMPARE(m_registry->units(network)->size(), 2);
    QVERIFY(m_registry->check()->clean());
}

void TestSiteWrite::pairAnotherUnitHoldsIsRefusedBeforeAnyByte()
{
    // Another unit holds 0010 in network 0002.
    Registry::Claim claim;
    claim.networkId = "0002";
    claim.localId = "0010";
    claim.label = "SN-9";
    QVERIFY(m_registry->reserve(claim).ok());

    // A profile that moves the unit to network 0002 and keeps its local ID 0010.
    Profile moves;
    moves.networkId = "0002";
    TestUnit unit;
    const sitewrite::Result refused =
        sitewrite::write(portOf(*unit), *m_registry, jobOf(moves, "SN-1"));
    QCOMPARE(refused.outcome.trouble, Trouble::IdHeld);
    QCOMPARE(refused.outcome.advice, Advice::OtherId);
    QVERIFY2(refused.outcome.failure.english().contains("SN-9"),
             qPrintable(refused.outcome.failure.english()));
    QCOMPARE(unit->commandTexts(), rudiQueries);

    // Free, the pair is reserved before the first byte and the unit's afterwards.
    moves.networkId = "0003";
    const sitewrite::Result written =
        sitewrite::write(portOf(*unit), *m_registry, jobOf(moves, "SN-1"));
    QVERIFY(written.outcome.verified());
    QCOMPARE(*written.reserved, QString("0010"));
    QCOMPARE(m_registry->units("0003")->first().label, QString("SN-1"));
}

// Firmware that moves the local ID when the channel is set puts the unit on another's pair.
void TestSiteWrite::pairMovedOntoAnotherUnitIsAConflict()
{
    TestUnit holder;
    QVERIFY(
        sitewrite::write(portOf(*holder), *m_registry, jobOf(counterProfile())).outcome.verified());

    Profile channelOnly;
    channelOnly.channel = 7;
    TestUnit unit;
    unit->alsoSetOn("at+pch=", "at+plocal=0x0A01");
    const sitewrite::Result r = sitewrite::write(portOf(*unit), *m_registry, jobOf(channelOnly));
    QCOMPARE(r.outcome.verification.verdict, verification::Verdict::Conflict);
    QVERIFY(!r.outcome.verified());
    QVERIFY(r.conflictWith);
    QCOMPARE(r.conflictWith->localId, QString("0A01"));
    const auto findings = m_registry->check();
    QCOMPARE(findings->duplicates.size(), 1);
    QCOMPARE(findings->duplicates.first().localId, QString("0A01"));
    const auto ops = m_registry->operations(network, QDateTime::currentDateTime().addDays(-1));
    QCOMPARE(ops->last().verdict, QString("conflict"));
}

// After the mode's reboot another unit (of the same site: same channel, SF and network) is on
// the adapter: its local ID says who it is.
void TestSiteWrite::unitSwappedDuringTheModesReboot()
{
    TestUnit other;
    QVERIFY(sitewrite::write(portOf(*other), *m_registry, jobOf(counterProfile(), "SN-2"))
                .outcome.verified());

    TestUnit unit;
    sim::UnitState radio = radioUnit();
    radio.channel = 7;
    radio.spreadingFactor = other->state().spreadingFactor;
    radio.networkId = other->state().networkId;
    unit->setState(radio);
    unit->swapOnReboot(other->state());
    Profile rudi = counterProfile();
    rudi.mode = commands::TxMode::Rudi;
    const sitewrite::Result r = sitewrite::write(portOf(*unit), *m_registry, jobOf(rudi, "SN-1"));
    QCOMPARE(r.outcome.trouble, Trouble::IdHeld);
    QVERIFY(r.outcome.modeSent);
    QVERIFY2(r.outcome.failure.english().contains("SN-2"), qPrintable(r.outcome.failure.english()));
    QCOMPARE(unit->state(), other->state()); // only the mode went out
    QVERIFY(m_registry->check()->clean());
    QCOMPARE(m_registry->units(network)->size(), 1);
}

void TestSiteWrite::radioUnitHoldsNoPair()
{
    Profile radio;
    radio.mode = commands::TxMode::Radio;
    radio.channel = 7;
    TestUnit unit;
    const sitewrite::Result r = sitewrite::write(portOf(*unit), *m_registry, jobOf(radio, "SN-1"));
    QVERIFY(r.outcome.verified());
    QVERIFY(r.identityUnchecked);
    QVERIFY(m_registry->units(network)->isEmpty());
}

void TestSiteWrite::labelAnotherUnitHoldsIsRefused()
{
    TestUnit first;
    QVERIFY(sitewrite::write(portOf(*first), *m_registry, jobOf(counterProfile(), "SN-1"))
                .outcome.verified());

    Profile fixed;
    fixed.localId = {LocalIdRule::Kind::Fixed, "0B07", 1};
    for (const Profile &profile : {counterProfile(), fixed, Profile()}) {
        TestUnit second;
        const sitewrite::Result r =
            sitewrite::write(portOf(*second), *m_registry, jobOf(profile, "SN-1"));
        QCOMPARE(r.outcome.trouble, Trouble::IdHeld);
        QCOMPARE(r.outcome.advice, Advice::CorrectLabel);
        QVERIFY2(r.outcome.failure.english().contains("0A01"),
                 qPrintable(r.outcome.failure.english()));
        QCOMPARE(second->commandTexts(), rudiQueries);
    }
    // No label: nothing to refuse.
    TestUnit third;
    QVERIFY(
        sitewrite::write(portOf(*third), *m_registry, jobOf(counterProfile())).outcome.verified());
    QCOMPARE(m_registry->units(network)->size(), 2);
}

// A hall's block of IDs: the counter gives none past its end, and says so before the first byte.
void TestSiteWrite::counterAtItsEndStopsBeforeAnyByte()
{
    Profile block = counterProfile("0A01", 2);
    block.localId.end = "0A04";
    for (const QString expected : {"0A01", "0A03"}) {
        TestUnit unit;
        const sitewrite::Result r = sitewrite::write(portOf(*unit), *m_registry, jobOf(block));
        QVERIFY(r.outcome.verified());
        QCOMPARE(*r.reserved, expected);
    }
    TestUnit last;
    const sitewrite::Result r = sitewrite::write(portOf(*last), *m_registry, jobOf(block));
    QCOMPARE(r.outcome.trouble, Trouble::IdHeld);
    QVERIFY(!r.outcome.wroteAnything());
    QVERIFY2(r.outcome.failure.english().contains("up to 0A04"),
             qPrintable(r.outcome.failure.english()));
    QVERIFY(last->waitForPortClosed(1000));
    QCOMPARE(last->commandTexts(), rudiQueries);
}

// The trial's site: forty units, two stations on one registry taking turns, each unit written
// from its scanned label; every unit holds its row, no ID is given twice.
void TestSiteWrite::twoStationsCommissionThePlanFromLabels()
{
    const QList<plan::Row> rows = fortyRows();
    QCOMPARE(rows.size(), 40);
    QVERIFY(plan::check(rows, planProfile(), {}).isEmpty());
    QVERIFY(m_registry->storePlan(planProfile(), rows).ok());
    m_registry->setStation("station-1");
    Registry second(*registrylocation::parse(m_dir->filePath("registry.sqlite")).location,
                    [](const QString &) { return std::nullopt; });
    second.setStation("station-2");
    for (const plan::Row &row : rows) {
        TestUnit unit; // every unit comes holding the factory's local ID
        Registry &station = row.row % 2 ? *m_registry : second;
        const sitewrite::Result r =
            sitewrite::write(portOf(*unit), station, plannedJob(rows, row.label));
        QVERIFY2(r.outcome.verified(), qPrintable(r.outcome.verification.summary().english()));
        QVERIFY2(hexid::same(unit->state().localId, row.localId), qPrintable(row.label));
        const sim::UnitState state = unit->state();
        if (row.castMode == commands::CastMode::Multicast) {
            QCOMPARE(state.castMode, QString("mcast"));
            QCOMPARE(state.multicast, QStringList({"0x0A02", "0x0A03"}));
        } else {
            QCOMPARE(state.castMode, QString("ucast"));
            QVERIFY(hexid::same(state.destinationId, "0A01"));
            QVERIFY(state.multicast.isEmpty());
        }
    }
    const auto units = m_registry->units(network);
    QCOMPARE(units->size(), 40);
    QVERIFY(m_registry->check(network)->clean());
    const plan::Progress progress = plan::progress(rows, *units);
    QCOMPARE(progress.count(plan::State::Done), 40);
    QVERIFY(progress.notInPlan.isEmpty());
    QVERIFY(plan::check(rows, planProfile(), *units).isEmpty());

    // The handover report equals the plan, also as the PDF gets it.
    const auto made = report::gather(*m_registry, {network, {}, {}});
    QVERIFY2(made.ok(), qPrintable(made.error().english()));
    const report::Report again = report::fromDocument(report::toDocument(*made));
    QVERIFY(again.planned);
    QCOMPARE(again.plan.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(again.plan.at(i).label, rows.at(i).label);
        QCOMPARE(again.plan.at(i).state, QString("done"));
        QCOMPARE(again.plan.at(i).heldLocalId, rows.at(i).localId);
    }
    QVERIFY(again.notInPlan.isEmpty());
    QVERIFY(report::toHtml(again).contains("40 of 40 planned units done"));
}

void TestSiteWrite::unitDoneToPlanIsLeftAlone()
{
    const QList<plan::Row> rows = fortyRows();
    TestUnit unit;
    QVERIFY(
        sitewrite::write(portOf(*unit), *m_registry, plannedJob(rows, "SN-1")).outcome.verified());
    unit->clearRecords();
    const sitewrite::Result again =
        sitewrite::write(portOf(*unit), *m_registry, plannedJob(rows, "SN-1"));
    QVERIFY2(again.alreadyCommissioned(),
             qPrintable(again.outcome.verification.summary().english() +
                        QString(" done=%1").arg(again.done.has_value())));
    QVERIFY(!again.outcome.wroteAnything());
    QCOMPARE(m_registry->units(network)->size(), 1);
}

// A failed unit's replacement takes its row: one holder of the ID, the old unit retired.
void TestSiteWrite::replacementTakesTheRowAndTheId()
{
    QVERIFY(m_registry->storePlan(planProfile(), fortyRows()).ok());
    TestUnit failed;
    QVERIFY(sitewrite::write(portOf(*failed), *m_registry, plannedJob(fortyRows(), "SN-4"))
                .outcome.verified());
    // Before the replacement the new unit cannot be given the ID: the old one holds it.
    TestUnit spare;
    Profile taken = *plan::planned(fortyRows(), "SN-4", planProfile()).profile;
    const sitewrite::Result refused =
        sitewrite::write(portOf(*spare), *m_registry, jobOf(taken, "SN-41"));
    QCOMPARE(refused.outcome.trouble, Trouble::IdHeld);
    QVERIFY(!refused.outcome.wroteAnything());

    QVERIFY(m_registry->replace(network, "SN-4", "SN-41").ok());
    const QList<plan::Row> rows = m_registry->storedPlan(network)->value().rows;
    const sitewrite::Result r =
        sitewrite::write(portOf(*spare), *m_registry, plannedJob(rows, "SN-41"));
    QVERIFY2(r.outcome.verified(), qPrintable(r.outcome.failure.english()));
    QVERIFY(hexid::same(spare->state().localId, "0A04"));
    const auto units = m_registry->units(network);
    QCOMPARE(units->size(), 1);
    QCOMPARE(units->first().label, QString("SN-41"));
    QCOMPARE(units->first().localId, QString("0A04"));
    const plan::Progress progress =
        plan::progress(rows, *units, *m_registry->replacements(network));
    QCOMPARE(progress.count(plan::State::Done), 1);
    QCOMPARE(progress.entries.last().label, QString("SN-4"));
    QCOMPARE(progress.entries.last().state, plan::State::Replaced);
    const QString html = report::toHtml(*report::gather(*m_registry, {network, {}, {}}));
    QVERIFY2(html.contains("SN-4 was replaced by SN-41 (local ID 0A04)"), qPrintable(html));
}

QTEST_GUILESS_MAIN(TestSiteWrite)
#include "tst_sitewrite.moc"
