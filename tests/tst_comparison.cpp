/*
 * Follows a unit's reading and a profile through compare(), resolve(), plan() and verify(), from
 * the rows shown to the user up to the verdict after writing. rudiUnit() and fullProfile() hold
 * the same settings in different spellings, so a test changes a few fields and expects those alone
 * to count. plan_data() and verify_data() feed the tests of the same name, and their column names
 * must match the QFETCH names. The tests share no state: each builds its readings and profiles
 * afresh.
 */
#include "write/comparison.h"
#include "write/verification.h"

#include <QtTest>

using namespace commands;
using comparison::Setting;
using verification::Verdict;

// addColumn() and QFETCH carry these structs through Qt's meta-type system, which needs them
// declared as meta-types.
Q_DECLARE_METATYPE(UnitReading)
Q_DECLARE_METATYPE(Profile)

// A RUDI unit as a read finds it, holding what fullProfile() asks for (spelt its own way).
static UnitReading rudiUnit()
{
    UnitReading r;
    r.modeText = "rudi";
    r.mode = TxMode::Rudi;
    r.channel = 5;
    r.spreadingFactor = 9;
    r.networkId = "0001";
    r.localId = "0a05";
    r.destinationId = "20";
    r.castMode = CastMode::Multicast;
    // The reply holds the IDs twice, with and without 0x. Against fullProfile() the order is
    // reversed and 101 lacks its leading zero, so the two lists are equal only when compared as
    // sets of numbers.
    r.multicast = MulticastReply{{"0x0102", "0x101"}, {"0102", "101"}};
    return r;
}

// Agrees with fullProfile() in channel, spreading factor and network ID, and leaves the RUDI
// settings unset. A plan from here to fullProfile() therefore holds the mode and the RUDI
// settings, nothing else.
static UnitReading radioUnit()
{
    UnitReading r;
    r.modeText = "radio";
    r.mode = TxMode::Radio;
    r.channel = 5;
    r.spreadingFactor = 9;
    r.networkId = "0001";
    return r;
}

// Sets every setting, so a test that wants one kept must reset() it. An unset field means that the
// unit's value stays.
static Profile fullProfile()
{
    Profile p;
    p.mode = TxMode::Rudi;
    p.channel = 5;
    p.spreadingFactor = 9;
    p.networkId = "0001";
    p.castMode = CastMode::Multicast;
    p.destinationId = "0020";
    p.multicastIds = QStringList{"0101", "0102"};
    p.localId = {LocalIdRule::Kind::Fixed, "0A05", 1};
    return p;
}

// Keeps the order of the commands, so comparing the result also checks the order in which they are
// sent.
static QStringList texts(const QList<Command> &commands)
{
    QStringList out;
    for (const Command &c : commands)
        out.append(c.text);
    return out;
}

class TestComparison : public QObject
{
    Q_OBJECT

private slots:
    void rowsInOrderWithValues();
    void rudiSettingsOnlyInRudiMode();
    void resolveKeepsWhatTheProfileLeavesOut();
    void plan_data();
    void plan();
    void commandsNameTheirSettingAndEchoTheList();
    void planAgainAfterTheModeChange();
    void verify_data();
    void verify();
    void failedBeforeWriting();
};

void TestComparison::rowsInOrderWithValues()
{
    // Channel 7 against 5 is the one real difference. The unit's SF 9 meets a profile without SF,
    // which gives "keep" and no difference.
    UnitReading unit = rudiUnit();
    unit.channel = 7;
    Profile p = fullProfile();
    p.spreadingFactor.reset();
    const auto rows = comparison::compare(unit, p);

    QStringList names;
    for (const auto &row : rows)
        names.append(row.name);
    // QCOMPARE leaves the test when it fails, so the loop below, which indexes expected by
    // rows.size(), is reached only with eight rows.
    QCOMPARE(names, (QStringList{"Transmission Mode", "Channel", "SF", "Network ID", "Local ID",
                                 "Cast Mode", "Destination ID", "Multicast Destination IDs"}));
    struct Expected
    {
        QString unit;
        QString profile;
        bool differs;
    };
    // IDs and the list compare by value: 0a05 is 0A05, 20 is 0020, the list's order is no matter.
    const QList<Expected> expected = {
        {"RUDI", "RUDI", false}, {"7", "5", true},
        {"9", "keep", false},    {"0001", "0001", false},
        {"0a05", "0A05", false}, {"Multicast", "Multicast", false},
        {"20", "0020", false},   {"0102 0101", "0101 0102", false},
    };
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).unitValue, expected.at(i).unit);
        QCOMPARE(rows.at(i).profileValue, expected.at(i).profile);
        QCOMPARE(rows.at(i).differs, expected.at(i).differs);
        QVERIFY(rows.at(i).compared);
    }
}

void TestComparison::rudiSettingsOnlyInRudiMode()
{
    Profile keepMode = fullProfile();
    // Without a mode in the profile the unit stays in Radio mode, so the RUDI settings the profile
    // still carries must be neither compared nor marked as differing.
    keepMode.mode.reset();
    keepMode.channel = 6;
    for (const auto &row : comparison::compare(radioUnit(), keepMode)) {
        QCOMPARE(row.compared, !comparison::rudiOnly(row.setting));
        QCOMPARE(row.differs, row.setting == Setting::Channel);
    }
    // Going to RUDI: the RUDI settings that a Radio read could not reach will be written.
    for (const auto &row : comparison::compare(radioUnit(), fullProfile())) {
        QVERIFY(row.compared);
        // Channel, SF and network ID are equal on both sides and must stay unmarked. The RUDI
        // settings are marked because the reading has no value for them.
        QCOMPARE(row.differs, row.setting == Setting::Mode || comparison::rudiOnly(row.setting));
    }
}

void TestComparison::resolveKeepsWhatTheProfileLeavesOut()
{
    Profile p;
    p.channel = 12;
    // For a counter rule the ID comes from the caller, not from the rule: resolve() gets "a07", so
    // the target is 0A07 and not 0100.
    p.localId = {LocalIdRule::Kind::Counter, "0100", 1};
    UnitReading expected = rudiUnit();
    expected.channel = 12;
    expected.localId = "0A07";
    const UnitReading target = comparison::resolve(rudiUnit(), p, QString("a07"));
    // Going through all settings also proves that the six the profile leaves out came over from
    // the unit unchanged.
    for (const Setting s : comparison::allSettings())
        QVERIFY2(comparison::sameValue(target, expected, s),
                 qPrintable(comparison::settingName(s)));
    // Without an ID from the counter the unit keeps its own.
    QCOMPARE(comparison::resolve(rudiUnit(), p).localId, rudiUnit().localId);
}

// An empty counterId stands for no ID from the counter, and an empty modeCommand for a mode that
// stays. The commands column holds the settings alone, in sending order.
void TestComparison::plan_data()
{
    QTest::addColumn<UnitReading>("unit");
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QString>("counterId");
    QTest::addColumn<QString>("modeCommand");
    QTest::addColumn<QStringList>("commands");

    const Profile full = fullProfile();
    QTest::newRow("nothing differs, spellings aside") << rudiUnit() << full << ""
                                                      << "" << QStringList{};
    QTest::newRow("profile keeping everything") << rudiUnit() << Profile{} << ""
                                                << "" << QStringList{};

    Profile channel = full;
    channel.channel = 7;
    QTest::newRow("one setting") << rudiUnit() << channel << ""
                                 << "" << QStringList{"at+pch=7"};

    // The fields are filled in another order than the commands come out: SF, cast mode,
    // destination. The ID keeps the profile's lower case, 00ab giving 0x00ab.
    Profile several = full;
    several.destinationId = "00ab";
    several.spreadingFactor = 12;
    several.castMode = CastMode::Unicast;
    QTest::newRow("several, in the unit's order")
        << rudiUnit() << several << ""
        << "" << QStringList{"at+sf=12", "at+ptransmode=ucast", "at+ptransdest=0x00ab"};

    // The Radio reading has no multicast list, so both IDs are added and nothing is deleted.
    // Channel, SF and network ID agree already and give no command.
    QTest::newRow("mode to RUDI from Radio, RUDI settings provisional")
        << radioUnit() << full << "" << modeRudi
        << QStringList{"at+plocal=0x0A05", "at+ptransmode=mcast", "at+ptransdest=0x0020",
                       "at+pmcast=add,0x0101", "at+pmcast=add,0x0102"};
    // The network ID, 0002 against 0001, is the one command left beside the mode command.
    Profile toRadio = full;
    toRadio.mode = TxMode::Radio;
    toRadio.networkId = "0002";
    QTest::newRow("mode to Radio: no RUDI settings")
        << rudiUnit() << toRadio << "" << modeRadio << QStringList{"at+pnetid=0x0002"};
    Profile rudiOnRadio = full;
    rudiOnRadio.mode.reset();
    rudiOnRadio.channel = 6;
    QTest::newRow("Radio unit, mode kept: RUDI settings not sent")
        << radioUnit() << rudiOnRadio << ""
        << "" << QStringList{"at+pch=6"};

    // By value the unit holds 0101, 00AB twice and 000A. The profile's "A" matches 0x0a, which
    // stays; 0102 and 00CD are new; the rest goes. Both spellings of 00AB get a deletion of their
    // own, and the trailing blank of "0x00ab " is dropped from the command.
    UnitReading lists = rudiUnit();
    lists.multicast = MulticastReply{{"0x0101", "0x00ab ", "0x0a", "0x00AB"}, {}};
    Profile listed = full;
    listed.multicastIds = QStringList{"A", "0102", "00CD"};
    QTest::newRow("additions first, deletions in the unit's spelling")
        << lists << listed << ""
        << ""
        << QStringList{"at+pmcast=add,0x0102", "at+pmcast=add,0x00CD", "at+pmcast=del,0x0101",
                       "at+pmcast=del,0x00ab", "at+pmcast=del,0x00AB"};
    // The last three entries hold no digits. Deleting them would send a command without an ID, so
    // 0x0101 alone is deleted.
    UnitReading blanks = rudiUnit();
    blanks.multicast = MulticastReply{{"0x0101", "", "0x", " "}, {}};
    Profile emptyList = full;
    emptyList.multicastIds = QStringList{};
    QTest::newRow("empty list deletes all, never a blank ID")
        << blanks << emptyList << ""
        << "" << QStringList{"at+pmcast=del,0x0101"};
    // A missing list is not an empty one: the empty list above clears the unit's list, the missing
    // one leaves it alone.
    Profile noList = full;
    noList.multicastIds.reset();
    QTest::newRow("no list keeps the unit's") << lists << noList << ""
                                              << "" << QStringList{};

    // The unit holds 0a05. Counter ID 0A01 differs and is written, A05 is the same number and is
    // not, and without an ID there is nothing to write.
    Profile counted = full;
    counted.localId = {LocalIdRule::Kind::Counter, "0A01", 1};
    QTest::newRow("counter ID") << rudiUnit() << counted << "0A01"
                                << "" << QStringList{"at+plocal=0x0A01"};
    QTest::newRow("counter ID the unit holds") << rudiUnit() << counted << "A05"
                                               << "" << QStringList{};
    QTest::newRow("counter without an ID keeps") << rudiUnit() << counted << ""
                                                 << "" << QStringList{};
}

void TestComparison::plan()
{
    QFETCH(UnitReading, unit);
    QFETCH(Profile, profile);
    QFETCH(QString, counterId);
    QFETCH(QString, modeCommand);
    QFETCH(QStringList, commands);
    // The data column cannot be absent, so its empty string is turned into nullopt here, which is
    // how plan() and compare() are told that there is no counter ID.
    const auto id = counterId.isEmpty() ? std::nullopt : std::optional<QString>(counterId);
    const comparison::ApplyPlan p = comparison::plan(unit, profile, id);
    QCOMPARE(p.modeCommand, modeCommand);
    QCOMPARE(texts(p.settings), commands);
    QCOMPARE(p.isEmpty(), modeCommand.isEmpty() && commands.isEmpty());

    // The rows of Compare mark exactly what the plan writes.
    bool anyDiffers = false;
    // compare() and plan() get the same three arguments. If their rules for what differs drift
    // apart, the user would see marks without commands or commands without marks.
    for (const auto &row : comparison::compare(unit, profile, id))
        anyDiffers = anyDiffers || row.differs;
    QCOMPARE(anyDiffers, !p.isEmpty());
}

void TestComparison::commandsNameTheirSettingAndEchoTheList()
{
    UnitReading unit = rudiUnit();
    unit.channel = 1;
    unit.multicast = MulticastReply{{"0x0999"}, {"0999"}};
    const auto p = comparison::plan(unit, fullProfile());
    // One command for the channel, 1 to 5, then three for the list: add 0101, add 0102, delete
    // 0999. The commands that change the list carry the echo flag, the channel's does not.
    QCOMPARE(p.settings.size(), 4);
    QCOMPARE(p.settings.at(0).field, QString("Channel"));
    QVERIFY(!p.settings.at(0).echo);
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(p.settings.at(i).field, QString("Multicast Destination IDs"));
        QVERIFY(p.settings.at(i).echo);
    }
}

void TestComparison::planAgainAfterTheModeChange()
{
    // The unit after at+mode=pmac and its reboot: RUDI, with settings of its own.
    UnitReading nowRudi = rudiUnit();
    nowRudi.destinationId = "0030";
    const auto first = comparison::plan(radioUnit(), fullProfile());
    QCOMPARE(first.modeCommand, modeRudi);
    // A plan rests on the reading it is given. The one made from the Radio reading had five RUDI
    // commands; made again from the reading after the reboot it needs just the destination, 0030
    // to 0020.
    const auto second = comparison::plan(nowRudi, fullProfile());
    QVERIFY(second.modeCommand.isEmpty());
    QCOMPARE(texts(second.settings), QStringList{"at+ptransdest=0x0020"});
    // A unit that did not take the mode still needs it.
    QCOMPARE(comparison::plan(radioUnit(), fullProfile()).modeCommand, modeRudi);
}

// The verdict travels as an int, which needs no meta-type declaration. Where readBackDone is false
// the readBack column is not used, so an empty reading fills it.
void TestComparison::verify_data()
{
    QTest::addColumn<UnitReading>("before");
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<bool>("readBackDone");
    QTest::addColumn<UnitReading>("readBack");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QStringList>("notTaken");
    QTest::addColumn<QString>("summary");

    Profile two = fullProfile();
    two.channel = 7;
    two.spreadingFactor = 12;
    UnitReading took = rudiUnit();
    took.channel = 7;
    took.spreadingFactor = 12;
    QTest::newRow("all taken") << rudiUnit() << two << true << took << int(Verdict::Verified)
                               << QStringList{}
                               << QString(
                                      "Written and verified: Channel 5 \u2192 7, SF 9 \u2192 12");
    // The channel was taken and SF stayed at 9. One refused setting is enough for NotTaken, and
    // the summary then names the refused settings only.
    UnitReading sfRefused = took;
    sfRefused.spreadingFactor = 9;
    QTest::newRow("one not taken")
        << rudiUnit() << two << true << sfRefused << int(Verdict::NotTaken) << QStringList{"SF"}
        << "Not taken: SF (sent 12, the unit holds 9)";
    QTest::newRow("no read-back") << rudiUnit() << two << false << UnitReading{}
                                  << int(Verdict::Unverified) << QStringList{}
                                  << "Written, not verified: the unit was not read back";
    // With no difference there is nothing to check, so the verdict is Verified even without a
    // read-back.
    QTest::newRow("nothing differs")
        << rudiUnit() << fullProfile() << false << UnitReading{} << int(Verdict::Verified)
        << QStringList{} << "Nothing differs: nothing written";

    Profile ids = fullProfile();
    ids.localId = {LocalIdRule::Kind::Fixed, "0A06", 1};
    ids.multicastIds = QStringList{"0101"};
    // The unit reads back a06 for 0A06 and 0x101 for 0101, which count as taken. The summary shows
    // the old value as the unit spelt it and the new one as the profile does.
    UnitReading respelt = rudiUnit();
    respelt.localId = "a06";
    respelt.multicast = MulticastReply{{"0x101"}, {"101"}};
    QTest::newRow("taken by value")
        << rudiUnit() << ids << true << respelt << int(Verdict::Verified) << QStringList{}
        << QString("Written and verified: Local ID 0a05 \u2192 0A06, "
                   "Multicast Destination IDs 0102 0101 \u2192 0101");

    // The mode was refused: the unit reads back in Radio mode without its RUDI settings.
    QTest::newRow("mode not taken")
        << radioUnit() << fullProfile() << true << radioUnit() << int(Verdict::NotTaken)
        << QStringList{"Transmission Mode", "Local ID", "Cast Mode", "Destination ID",
                       "Multicast Destination IDs"}
        << "Not taken: Transmission Mode (sent RUDI, the unit holds Radio); Local ID (sent 0A05, "
           "the unit holds nothing); Cast Mode (sent Multicast, the unit holds nothing); "
           "Destination ID (sent 0020, the unit holds nothing); Multicast Destination IDs (sent "
           "0101 0102, the unit holds nothing)";
}

void TestComparison::verify()
{
    QFETCH(UnitReading, before);
    QFETCH(Profile, profile);
    QFETCH(bool, readBackDone);
    QFETCH(UnitReading, readBack);
    QFETCH(int, verdict);
    QFETCH(QStringList, notTaken);
    QFETCH(QString, summary);
    // verify() needs the reading from before as well as the target: it tells which settings were
    // to change and gives the old values in the summary. No counter ID is passed, so a row with a
    // counter rule would keep the unit's local ID.
    const auto v = verification::verify(before, comparison::resolve(before, profile),
                                        readBackDone ? std::optional(readBack) : std::nullopt);
    QCOMPARE(int(v.verdict), verdict);
    QCOMPARE(v.notTaken(), notTaken);
    QCOMPARE(v.summary().english(), summary);
}

void TestComparison::failedBeforeWriting()
{
    // A failure before writing has no target and no read-back, so the result carries the reason
    // alone and its list of checks is empty.
    const auto v =
        verification::failed(text::Phrase::fact("the port /dev/ttyUSB0 cannot be opened"));
    QCOMPARE(v.verdict, Verdict::Failed);
    QCOMPARE(verification::verdictWord(v.verdict), QString("failed"));
    QVERIFY(v.checks.isEmpty());
    QCOMPARE(v.summary().english(),
             QString("Failed, nothing written: the port /dev/ttyUSB0 cannot be opened"));
}

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestComparison)
#include "tst_comparison.moc"
