// The one write with the unit registry around it, against simulated units: every local ID given
// once, whatever became of the write, and a unit done before recognised instead of renumbered.
#include "commission/registry.h"
#include "commission/report.h"
#include "commission/sitewrite.h"
#include "link/timing.h"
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
    QVERIFY2(a.registryError.isEmpty(), qPrintable(a.registryError));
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
    QVERIFY(again.alreadyCommissioned());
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
    QVERIFY2(made.ok(), qPrintable(made.error()));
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
    QVERIFY2(refused.outcome.failure.contains("0A01"), qPrintable(refused.outcome.failure));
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

QTEST_GUILESS_MAIN(TestSiteWrite)
#include "tst_sitewrite.moc"
