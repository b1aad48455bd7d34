// Compare and Apply of a profile against the simulated unit: the exact conversation the unit
// sees, and the verdict.
#include "write/unitcompare.h"
#include "write/unitwrite.h"
#include "link/timing.h"
#include "testunit.h"
#include "unitstates.h"

#include <QtTest>

using namespace commands;

namespace {

PortSettings portOf(sim::Unit &unit)
{
    // The settings hold a pointer to the unit as their environment, not a copy, so the unit must
    // outlive every use of the returned value.
    PortSettings port{unit.portName(), 9600, timing::readTimeout};
    port.environment = &unit;
    return port;
}

// The unit's list as bare digits, in its order.
QStringList digits(const QStringList &ids)
{
    QStringList out;
    // The unit reports IDs with a two-character prefix that profiles leave out: "0x0103" becomes
    // "0103".
    for (const QString &id : ids)
        out << id.mid(2);
    return out;
}

} // namespace

// Qt Test can carry these types in data columns and QFETCH only once they are declared as
// metatypes.
Q_DECLARE_METATYPE(Profile)
Q_DECLARE_METATYPE(verification::Verdict)

class TestApply : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its "_data" twin by name and runs it once per row, so the two must
    // be renamed together.
    void apply_data();
    void apply();
    void pacing();
    void refusesBeforeWriting_data();
    void refusesBeforeWriting();
    void compareWritesNothing();
};

// Each row gives the whole conversation, reads included, so an extra, missing or reordered command
// fails it. A profile field left unset is neither written nor checked.
void TestApply::apply_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QString>("counterId");
    QTest::addColumn<QStringList>("ignored"); // setting commands the unit refuses to take
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<verification::Verdict>("verdict");
    QTest::addColumn<QStringList>("notTaken");

    // The IDs are deliberately out of order: the list counts as equal whatever its order, so the
    // first read ends the run.
    Profile same; // the simulated unit's own settings
    same.mode = TxMode::Rudi;
    same.channel = 5;
    same.spreadingFactor = 9;
    same.castMode = CastMode::Multicast;
    same.multicastIds = QStringList{"0103", "0101", "0102"};
    QTest::newRow("nothing differs: one read, no write, no reboot")
        << same << QString() << QStringList() << rudiQueries << verification::Verdict::Verified
        << QStringList();

    // The local ID is queried before the first write even though this profile does not set it. The
    // closing queries are the read-back after the reboot.
    Profile channel;
    channel.channel = 7;
    QTest::newRow("one setting differs")
        << channel << QString() << QStringList()
        << rudiQueries + QStringList{"at+plocal=?", "at+pch=7", "at+reboot"} + rudiQueries
        << verification::Verdict::Verified << QStringList();

    // Changing the mode costs a reboot of its own. The settings are then read again in the new
    // mode, and only what still differs, here the channel, is written before a second reboot.
    Profile radio;
    radio.mode = TxMode::Radio;
    radio.channel = 12;
    QTest::newRow("the mode differs: mode first with its reboot, then the settings")
        << radio << QString() << QStringList()
        << rudiQueries + QStringList{"at+mode=radio", "at+reboot"} + radioQueries +
               radioWriteCheck + QStringList{"at+pch=12", "at+reboot"} + radioQueries
        << verification::Verdict::Verified << QStringList();

    // The unit starts with 0101, 0102 and 0103. Against the wanted 0101 and 0104, 0101 stays
    // untouched, 0104 is added, then 0102 and 0103 are deleted.
    Profile list;
    list.multicastIds = QStringList{"0101", "0104"};
    QTest::newRow("the list differs: additions before deletions")
        << list << QString() << QStringList()
        << rudiQueries +
               QStringList{"at+plocal=?",          "at+pmcast=?",          "at+pmcast=add,0x0104",
                           "at+pmcast=del,0x0102", "at+pmcast=del,0x0103", "at+reboot"} +
               rudiQueries
        << verification::Verdict::Verified << QStringList();

    // The ID written is the counter ID passed in, 0A05, not the 0A01 in the profile's rule.
    Profile counter;
    counter.localId = {LocalIdRule::Kind::Counter, "0A01", 1};
    QTest::newRow("the counter's local ID")
        << counter << QString("0A05") << QStringList()
        << rudiQueries + QStringList{"at+plocal=?", "at+plocal=0x0A05", "at+reboot"} + rudiQueries
        << verification::Verdict::Verified << QStringList();

    // The channel goes out before the spreading factor, whatever order the fields were set in. The
    // refused at+sf does not stop the run: the reboot follows, and the read-back finds the old
    // value and names SF.
    Profile refused;
    refused.spreadingFactor = 12;
    refused.channel = 6;
    QTest::newRow("a setting the unit does not take")
        << refused << QString() << QStringList{"at+sf"}
        << rudiQueries + QStringList{"at+plocal=?", "at+pch=6", "at+sf=12", "at+reboot"} +
               rudiQueries
        << verification::Verdict::NotTaken << QStringList{"SF"};
}

void TestApply::apply()
{
    QFETCH(Profile, profile);
    QFETCH(QString, counterId);
    QFETCH(QStringList, ignored);
    TestUnit unit;
    unit->setBootTimeMs(300);
    for (const QString &prefix : ignored)
        unit->ignoreSetting(prefix.toLatin1());

    // An empty counter ID in the row means none is passed on.
    const unitwrite::Outcome result = unitwrite::write(
        portOf(*unit), unitwrite::fromProfile(
                           profile, counterId.isEmpty() ? std::nullopt : std::optional(counterId)));
    // The port must be released before the transcript is compared, so that the conversation is
    // complete.
    QVERIFY(unit->waitForPortClosed(1000));
    QTEST(unit->commandTexts(), "transcript");
    QTEST(result.verification.verdict, "verdict");
    QTEST(result.verification.notTaken(), "notTaken");
    // Whatever the verdict, the unit must not be left in command mode.
    QCOMPARE(unit->isCommandMode(), false);
    // The unit's own state is checked as well as the verdict, which rests on what the unit
    // answered. A row with a refused setting is left out, as its unit does not match the profile.
    if (result.verified()) {
        const sim::UnitState state = unit->state();
        if (profile.channel)
            QCOMPARE(state.channel, *profile.channel);
        if (profile.multicastIds) {
            QStringList held = digits(state.multicast);
            QStringList wanted = *profile.multicastIds;
            // Both lists are sorted because additions and deletions may leave the unit's order
            // different from the profile's.
            held.sort();
            wanted.sort();
            QCOMPARE(held, wanted);
        }
        if (!counterId.isEmpty())
            QCOMPARE(state.localId, "0x" + counterId);
    }
}

// The settings are paced as every write is, and the read-back waits for the reboot.
void TestApply::pacing()
{
    TestUnit unit;
    unit->setBootTimeMs(300);
    Profile profile;
    profile.channel = 8;
    profile.spreadingFactor = 11;
    QVERIFY(unitwrite::write(portOf(*unit), unitwrite::fromProfile(profile)).verified());
    QVERIFY(unit->waitForPortClosed(1000));
    const auto commands = unit->commands();
    // The loop keeps the last reboot. If none was sent, the index stays at -1 and the check below
    // fails before it is used.
    int reboot = -1;
    for (int i = 0; i < commands.size(); ++i) {
        if (commands.at(i).text == "at+reboot")
            reboot = i;
    }
    QVERIFY(reboot > 2);
    // The two commands before the reboot are at+pch=8 and at+sf=11, so the next checks cover the
    // pause between settings and the pause before the reboot, 0.2 s each in microseconds.
    QCOMPARE(commands.at(reboot - 2).text, QByteArray("at+pch=8"));
    COMPARE_PAUSE(commands.at(reboot - 1).atUs - commands.at(reboot - 2).atUs, 200'000);
    COMPARE_PAUSE(commands.at(reboot).atUs - commands.at(reboot - 1).atUs, 200'000);
    // The reboot's pause and the unit's boot time before the read-back's first query, which
    // follows the escape's 0.1 s and 0.2 s.
    COMPARE_PAUSE(commands.at(reboot + 1).atUs - commands.at(reboot).atUs, 2'500'000);
}

void TestApply::refusesBeforeWriting_data()
{
    QTest::addColumn<bool>("portGone");
    QTest::addColumn<bool>("silent");
    // Trouble travels as an int, so it needs no metatype declaration here.
    QTest::addColumn<int>("trouble");
    QTest::newRow("a port that cannot be opened") << true << false << int(Trouble::PortNotOpened);
    QTest::newRow("a unit that does not answer") << false << true << int(Trouble::NoAnswer);
}

void TestApply::refusesBeforeWriting()
{
    QFETCH(bool, portGone);
    QFETCH(bool, silent);
    TestUnit unit;
    unit->setSilent(silent);
    Profile profile;
    // The unit's channel is 5, so this profile would lead to a write if the run got past its first
    // read.
    profile.channel = 9;
    PortSettings port = portOf(*unit);
    // Only the name changes; the environment is still the simulated unit, whose command log can
    // then show that nothing arrived.
    if (portGone)
        port.portName = QStringLiteral("/dev/ttyUSB-unplugged");
    const unitwrite::Outcome result = unitwrite::write(port, unitwrite::fromProfile(profile));
    QTEST(int(result.trouble), "trouble");
    QCOMPARE(result.verification.verdict, verification::Verdict::Failed);
    QVERIFY(!result.wroteAnything());
    // The result is not checked, since in the row with the missing port the unit's port is never
    // opened.
    unit->waitForPortClosed(1000);
    QVERIFY(unit->commandTexts().filter("at+pch=9").isEmpty());
    QVERIFY(!unit->commandTexts().contains("at+reboot"));
}

// The list matches what the unit holds and the channel, 9 against 5, does not, so exactly one row
// may differ. The transcript must be the plain queries alone, without even the local ID query that
// precedes a write.
void TestApply::compareWritesNothing()
{
    TestUnit unit;
    Profile profile;
    profile.channel = 9;
    profile.multicastIds = QStringList{"0101", "0102", "0103"};
    const unitcompare::CompareResult result = unitcompare::compareUnit(portOf(*unit), profile);
    QVERIFY(unit->waitForPortClosed(1000));
    QCOMPARE(unit->commandTexts(), rudiQueries);
    QVERIFY(result.differs());
    QStringList differing;
    for (const auto &row : result.rows) {
        if (row.differs)
            differing << row.name;
    }
    QCOMPARE(differing, QStringList{"Channel"});
}

QTEST_GUILESS_MAIN(TestApply)
#include "tst_apply.moc"
