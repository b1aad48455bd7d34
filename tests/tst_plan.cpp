// The site plan as values: the CSV file read and written, the whole-network check, and a unit's
// plan from its label.
#include "plan/plancheck.h"
#include "plan/planfile.h"

#include <QtTest>

using plan::Fault;
using plan::FindingKind;

// Registers Fault with Qt's meta-type system so that it can be a data column and be fetched again
// in refusesBadRows().
Q_DECLARE_METATYPE(plan::Fault)
Q_DECLARE_METATYPE(plan::State)

namespace {

// The full set of seven columns in their usual order. It is row 1 of the file, so the first line a
// test appends is row 2; the row numbers expected below all count this way.
const QByteArray header = "label,position,localId,destinationId,castMode,multicastIds,outside\n";

// A profile with the shared settings filled in, so that plan::check() has nothing to say about the
// profile itself. A test that wants such a finding clears one setting.
Profile siteProfile()
{
    Profile profile;
    profile.name = "Hall A";
    profile.mode = commands::TxMode::Rudi;
    profile.channel = 5;
    profile.spreadingFactor = 9;
    profile.networkId = "0001";
    profile.localId = {LocalIdRule::Kind::Counter, "0A01", 1};
    return profile;
}

// Parses CSV that a test expects to be good. A refused file yields an empty list, because parse()
// returns no rows beside a refusal; the warning then names the first refused row, which explains
// the size check that fails afterwards.
QList<plan::Row> rowsOf(const QByteArray &csv)
{
    const plan::ParseResult parsed = plan::parse(csv);
    if (!parsed.ok())
        qWarning() << "refused at row" << parsed.refusals.first().row;
    return parsed.rows;
}

// A registry entry in the same network as siteProfile(). The status keeps its default unless the
// test sets it, and the default verdict is the one that plan::progress() counts as done.
registry::Unit unitOf(const QString &localId, const QString &label,
                      const QString &verdict = "verified")
{
    registry::Unit unit;
    unit.networkId = "0001";
    unit.localId = localId;
    unit.label = label;
    unit.verdict = verdict;
    return unit;
}

} // namespace

class TestPlan : public QObject
{
    Q_OBJECT

private slots:
    void readsEitherDelimiterAnyCaseAndMark();
    void refusesBadRows_data();
    void refusesBadRows();
    void everyRefusedRowIsNamed();
    void exportReadsBackTheSame();
    void changesAreListedByLabel();
    void checkFindsNetworkFaults();
    void checkNamesTheFortyUnitPlansThreeFaults();
    void checkHoldsTheRegistryToThePlan();
    void plannedRowBeatsTheProfile();
    void plannedRefusesUnplannedAndOutside();
    void progressStates();
};

void TestPlan::readsEitherDelimiterAnyCaseAndMark()
{
    // Combines a byte order mark, semicolons, CRLF line ends and header names in mixed case. The
    // position and outside columns are absent, which is accepted.
    const QByteArray semicolon = "\xEF\xBB\xBFLABEL;LocalID;destinationid;CASTMODE;multicastIds\r\n"
                                 "SN-1;0a01;0x0A02;Unicast;\r\n"
                                 "\r\n"
                                 "\"SN;2\";A02;;multicast;a01  0x3\r\n";
    const plan::ParseResult parsed = plan::parse(semicolon);
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.rows.size(), 2);
    // IDs are brought to four upper-case digits without prefix: 0a01 becomes 0A01, and 0x0A02
    // becomes 0A02.
    QCOMPARE(parsed.rows.at(0).localId, QString("0A01"));
    QCOMPARE(parsed.rows.at(0).destinationId, QString("0A02"));
    QCOMPARE(parsed.rows.at(0).castMode, commands::CastMode::Unicast);
    // The blank row keeps its number, as a spreadsheet shows it.
    QCOMPARE(parsed.rows.at(1).row, 4);
    // The quotes keep the semicolon inside the label; without them it would start a new field.
    QCOMPARE(parsed.rows.at(1).label, QString("SN;2"));
    // The two spaces between the IDs count as one separator, and each ID is padded: a01 gives 0A01
    // and 0x3 gives 0003.
    QCOMPARE(parsed.rows.at(1).multicastIds, QStringList({"0A01", "0003"}));

    // Here the comma is the delimiter, so the one in the position needs quotes. YES is accepted in
    // upper case, just as the export test uses yes.
    const plan::ParseResult comma = plan::parse(header + "SN-1,\"roof, east\",1,2,unicast,,YES\n");
    QVERIFY(comma.ok());
    QCOMPARE(comma.rows.first().position, QString("roof, east"));
    QVERIFY(comma.rows.first().outside);
}

void TestPlan::refusesBadRows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("row");
    QTest::addColumn<Fault>("fault");
    // What the refusal quotes back to the user: the offending text or a count, and empty where
    // there is nothing to quote.
    QTest::addColumn<QString>("value");

    // A valid row 2 placed before the bad one. It puts the fault on row 3 and shows that a good
    // row is withheld as well when another is refused.
    const QByteArray good = "SN-0,,0A00,0A01,unicast,,\n";
    QTest::newRow("empty file") << QByteArray() << 1 << Fault::NoHeader << "";
    // The single byte E9 followed by a comma is not a valid UTF-8 sequence.
    QTest::newRow("not UTF-8") << header + good + "SN-\xE9,,0A01,0A00,unicast,,\n"
                               << 3 << Fault::NotUtf8 << "";
    QTest::newRow("unknown column") << QByteArray("label,localId,destinationId,castMode,"
                                                  "multicastIds,colour\n")
                                    << 1 << Fault::UnknownColumn << "colour";
    // Header names are compared without regard to case, so LocalId repeats localId. The refusal
    // quotes it as the file spells it.
    QTest::newRow("repeated column")
        << QByteArray("label,localId,LocalId,destinationId,castMode,multicastIds\n") << 1
        << Fault::RepeatedColumn << "LocalId";
    QTest::newRow("missing column")
        << QByteArray("label,localId,castMode,multicastIds\n") << 1 << Fault::MissingColumn << "";
    // The quote opens on row 3 and the file ends before it closes; the row reported is the one
    // where it opened.
    QTest::newRow("quote left open") << header + good + "\"SN-1,,0A01\n"
                                     << 3 << Fault::UnclosedQuote << "";
    // The header has seven columns and this row has eight fields; the value is the number found.
    QTest::newRow("too many fields") << header + good + "SN-1,,0A01,0A00,unicast,,,extra\n"
                                     << 3 << Fault::TooManyFields << "8";
    // The label is a single space, which counts as no label at all.
    QTest::newRow("no label") << header + good + " ,,0A01,0A00,unicast,,\n"
                              << 3 << Fault::NoLabel << "";
    QTest::newRow("repeated label") << header + good + "SN-0,,0A01,0A00,unicast,,\n"
                                    << 3 << Fault::RepeatedLabel << "SN-0";
    QTest::newRow("no local ID") << header + good + "SN-1,,,0A00,unicast,,\n"
                                 << 3 << Fault::NoLocalId << "";
    QTest::newRow("local ID too long") << header + good + "SN-1,,12345,0A00,unicast,,\n"
                                       << 3 << Fault::BadId << "12345";
    QTest::newRow("destination not hex") << header + good + "SN-1,,0A01,0G00,unicast,,\n"
                                         << 3 << Fault::BadId << "0G00";
    QTest::newRow("no cast mode") << header + good + "SN-1,,0A01,0A00,,,\n"
                                  << 3 << Fault::NoCastMode << "";
    QTest::newRow("bad cast mode") << header + good + "SN-1,,0A01,0A00,broadcast,,\n"
                                   << 3 << Fault::BadCastMode << "broadcast";
    // The IDs 1 to 9, A and B make eleven. The value reports that count rather than one of the
    // IDs.
    QTest::newRow("eleven multicast IDs")
        << header + good + "SN-1,,0A01,,multicast,1 2 3 4 5 6 7 8 9 A B,\n"
        << 3 << Fault::TooManyMulticastIds << "11";
    // 0A00 and 0x0a00 differ as text but are the same ID, so repeats have to be looked for after
    // the IDs are normalised.
    QTest::newRow("multicast ID twice by value")
        << header + good + "SN-1,,0A01,,multicast,0A00 0x0a00,\n"
        << 3 << Fault::RepeatedMulticastId << "0A00";
    QTest::newRow("bad outside") << header + good + "SN-1,,0A01,0A00,unicast,,maybe\n"
                                 << 3 << Fault::BadOutside << "maybe";
}

void TestPlan::refusesBadRows()
{
    QFETCH(QByteArray, content);
    QFETCH(int, row);
    QFETCH(Fault, fault);
    QFETCH(QString, value);

    const plan::ParseResult parsed = plan::parse(content);
    // Exactly one refusal for each case: a single fault must not set off further ones, such as a
    // missing column also being reported for its empty fields.
    QCOMPARE(parsed.refusals.size(), 1);
    QCOMPARE(parsed.refusals.first().row, row);
    QCOMPARE(parsed.refusals.first().fault, fault);
    QCOMPARE(parsed.refusals.first().value, value);
    QVERIFY(parsed.rows.isEmpty()); // nothing partial
}

void TestPlan::everyRefusedRowIsNamed()
{
    // With the header as row 1, zz is on row 3 and the second SN-0 on row 5. That last row has two
    // faults, a repeated label and a bad cast mode.
    const plan::ParseResult parsed = plan::parse(header + "SN-0,,0A00,0A01,unicast,,\n"
                                                          "SN-1,,zz,0A00,unicast,,\n"
                                                          "SN-2,,0A02,0A00,unicast,,\n"
                                                          "SN-0,,0A03,0A00,bad,,\n");
    // Three refusals from two rows: parsing goes on after a bad row, and also after the first
    // fault within a row, so a user can correct the file in one go.
    QCOMPARE(parsed.refusals.size(), 3);
    QCOMPARE(parsed.refusals.at(0).row, 3);
    QCOMPARE(parsed.refusals.at(1).row, 5);
    // For a repeated label, otherRow points to the row where that label first stood.
    QCOMPARE(parsed.refusals.at(1).otherRow, 2);
    QCOMPARE(parsed.refusals.at(2).fault, Fault::BadCastMode);
    QVERIFY(parsed.rows.isEmpty());
}

void TestPlan::exportReadsBackTheSame()
{
    // The fields are chosen to be awkward to write: doubled quotes, a comma, a leading semicolon,
    // a list of two IDs, and an outside row without a cast mode.
    const QList<plan::Row> rows =
        rowsOf(header + "SN-1,\"Hall \"\"A\"\", roof\",0A01,0A02,unicast,,\n"
                        "SN-2,;semi,0A02,,multicast,0A01 0A03,\n"
                        "GW,,0A03,,,,yes\n");
    QCOMPARE(rows.size(), 3);
    const plan::ParseResult again = plan::parse(plan::toCsv(rows));
    QVERIFY(again.ok());
    QCOMPARE(again.rows, rows);
    QCOMPARE(again.rows.first().position, QString("Hall \"A\", roof"));
}

void TestPlan::changesAreListedByLabel()
{
    const QList<plan::Row> before = rowsOf(header + "SN-1,,0A01,0A02,unicast,,\n"
                                                    "SN-2,,0A02,0A01,unicast,,\n");
    const QList<plan::Row> after = rowsOf(header + "SN-2,,0A02,0A03,unicast,,\n"
                                                   "SN-3,,0A03,0A02,unicast,,\n");
    // Rows are matched by label: SN-1 is only in the old plan, SN-3 only in the new one, and SN-2
    // is in both with its destination moved from 0A01 to 0A03.
    const plan::Changes changes = plan::changes(before, after);
    QCOMPARE(changes.added.size(), 1);
    QCOMPARE(changes.added.first().label, QString("SN-3"));
    QCOMPARE(changes.removed.first().label, QString("SN-1"));
    QCOMPARE(changes.changed.size(), 1);
    // Each changed entry is a pair of the old row and the new row, so second holds the new
    // destination.
    QCOMPARE(changes.changed.first().second.destinationId, QString("0A03"));
    // Row numbers alone are no change: a sorted file is the same plan.
    QVERIFY(plan::changes(after, rowsOf(header + "\n" +
                                        "SN-3,,0A03,0A02,unicast,,\n"
                                        "SN-2,,0A02,0A03,unicast,,\n"))
                .isEmpty());
}

void TestPlan::checkFindsNetworkFaults()
{
    // SN-4 sends to 0A10, which the plan lists as an outside unit, so that destination is known.
    // GW itself has neither cast mode nor destination, and an outside row needs neither.
    const QList<plan::Row> rows = rowsOf(header + "SN-1,,0A01,0A01,unicast,,\n"   // 2: itself
                                                  "SN-2,,0A02,,unicast,,\n"       // 3: none
                                                  "SN-3,,0A03,,multicast,0A09,\n" // 4: unknown
                                                  "SN-4,,0A04,0A10,unicast,,\n"   // outside ok
                                                  "GW,,0A10,,,,yes\n"
                                                  "SN-6,,0A06,0A01,unicast,,\n");
    QVERIFY(!rows.isEmpty());
    Profile profile = siteProfile();
    // With the channel cleared, the check has one finding that concerns the whole site and not a
    // row.
    profile.channel.reset();
    const QList<plan::Finding> findings = plan::check(rows, profile, {});
    QList<QPair<FindingKind, int>> seen;
    // value(0) gives 0 when a finding names no row, where at(0) would be out of range; 0 cannot be
    // mistaken for a real row, as they start at 1.
    for (const plan::Finding &finding : findings)
        seen.append({finding.kind, finding.rows.value(0)});
    // The order is compared too: the finding about the shared setting comes first, then the others
    // by row.
    const QList<QPair<FindingKind, int>> expected{
        {FindingKind::SharedSettingMissing, 0},
        {FindingKind::AddressesItself, 2},
        {FindingKind::NoDestination, 3},
        {FindingKind::UnknownMulticastId, 4},
    };
    QCOMPARE(seen, expected);
    QCOMPARE(findings.first().setting, comparison::Setting::Channel);
    QCOMPARE(findings.at(3).id, QString("0A09"));
    // Picks SN-4 and GW alone. With a complete profile, a unit that sends to an outside unit gives
    // no finding.
    QVERIFY(plan::check(rows.mid(3, 2), siteProfile(), {}).isEmpty());
}

// The trial's plan: forty units, one ID twice, a destination nobody holds, a multicast unit
// with an empty list. Exactly those rows are named.
void TestPlan::checkNamesTheFortyUnitPlansThreeFaults()
{
    QByteArray csv = header;
    for (int i = 1; i <= 40; ++i) {
        // The ID is 0A00 plus the unit's number in hex, padded to four digits: unit 11 gets 0A0B
        // and unit 40 gets 0A28.
        const QString id = QString("%1").arg(0x0A00 + i, 4, 16, QChar('0')).toUpper();
        QString line = QString("SN-%1,,%2,0A01,unicast,,\n").arg(i).arg(id);
        // Unit 1 holds 0A01, the destination of the ordinary rows. With the default line it would
        // address itself and add a fourth finding.
        if (i == 1)
            line = "SN-1,,0A01,,multicast,0A02 0A03,\n";
        if (i == 12)
            line = "SN-12,,0A0B,0A01,unicast,,\n"; // 0A0B is SN-11's
        // The unit keeps its own ID, 0A14 for 20. The IDs in this plan end at 0A28, so nobody
        // holds 0B99.
        if (i == 20)
            line = "SN-20,,0A14,0B99,unicast,,\n";
        if (i == 33)
            line = "SN-33,,0A21,,multicast,,\n";
        csv += line.toUtf8();
    }
    const QList<plan::Row> rows = rowsOf(csv);
    QCOMPARE(rows.size(), 40);
    const QList<plan::Finding> findings = plan::check(rows, siteProfile(), {});
    QCOMPARE(findings.size(), 3);
    QCOMPARE(findings.at(0).kind, FindingKind::RepeatedLocalId);
    // Unit i stands on row i + 1 because of the header, so SN-11 and SN-12 are rows 12 and 13. One
    // finding names both rows of the repeated ID.
    QCOMPARE(findings.at(0).rows, QList<int>({12, 13}));
    QCOMPARE(findings.at(1).kind, FindingKind::UnknownDestination);
    QCOMPARE(findings.at(1).rows, QList<int>({21}));
    QCOMPARE(findings.at(2).kind, FindingKind::EmptyMulticastList);
    QCOMPARE(findings.at(2).rows, QList<int>({34}));
}

void TestPlan::checkHoldsTheRegistryToThePlan()
{
    const QList<plan::Row> rows = rowsOf(header + "SN-1,,0A01,0A02,unicast,,\n"
                                                  "SN-2,,0A02,0A01,unicast,,\n"
                                                  "SN-3,,0A03,0A01,unicast,,\n");
    // A released unit no longer holds its ID, so this entry must not raise a finding against SN-3,
    // although it has the same 0A03 as ELSE.
    registry::Unit released = unitOf("0A03", "OTHER");
    released.status = registry::Status::Released;
    const QList<registry::Unit> units{unitOf("0A01", "SN-1"), // as planned
                                      unitOf("0B07", "SN-2"), // commissioned elsewhere
                                      unitOf("0A03", "ELSE"), // another unit holds SN-3's ID
                                      released, unitOf("0B08", "OLD")};
    // OLD is not in the plan and its ID is not used there; with its label passed in the last
    // argument, it must give no finding.
    const QList<plan::Finding> findings = plan::check(rows, siteProfile(), units, {"OLD"});
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(0).kind, FindingKind::CommissionedElsewhere);
    QCOMPARE(findings.at(0).rows, QList<int>({3}));
    // The row is SN-2's, but the ID is the one the registry has for it, 0B07, not the planned
    // 0A02.
    QCOMPARE(findings.at(0).id, QString("0B07"));
    QCOMPARE(findings.at(1).kind, FindingKind::IdHeldByOther);
    // The label is that of the unit which holds the ID, not that of the planned unit SN-3.
    QCOMPARE(findings.at(1).label, QString("ELSE"));
}

void TestPlan::plannedRowBeatsTheProfile()
{
    const QList<plan::Row> rows = rowsOf(header + "SN-1,,0A01,0A02,unicast,,\n"
                                                  "SN-2,,0A02,,multicast,0A01 0A03,\n");
    // The profile gets its own cast mode, destination and multicast list, so the checks below can
    // tell a value taken from the row from one left as it was.
    Profile profile = siteProfile();
    profile.castMode = commands::CastMode::Unicast;
    profile.destinationId = "0001";
    profile.multicastIds = QStringList{"0009"};
    // The spaces around the label are trimmed before the lookup.
    const plan::Planned unit = plan::planned(rows, " SN-2 ", profile);
    QVERIFY(unit.ok());
    // The profile's counter rule is replaced by a fixed one that holds the row's ID, so a planned
    // unit does not take its ID from the counter.
    QCOMPARE(unit.profile->localId.kind, LocalIdRule::Kind::Fixed);
    QCOMPARE(unit.profile->localId.value, QString("0A02"));
    QCOMPARE(unit.profile->castMode, commands::CastMode::Multicast);
    QCOMPARE(unit.profile->multicastIds, QStringList({"0A01", "0A03"}));
    QCOMPARE(unit.profile->destinationId, QString("0001")); // the row names none: kept
    QCOMPARE(unit.profile->channel, profile.channel);

    const plan::Planned first = plan::planned(rows, "SN-1", profile);
    QCOMPARE(first.profile->destinationId, QString("0A02"));
    // The row has no multicast IDs, and that empties the profile's list instead of keeping 0009.
    // An empty destination behaves differently: it leaves the profile's value in place.
    QCOMPARE(first.profile->multicastIds, QStringList());
}

void TestPlan::plannedRefusesUnplannedAndOutside()
{
    const QList<plan::Row> rows = rowsOf(header + "SN-1,,0A01,0A02,unicast,,\n"
                                                  "GW,,0A02,,,,yes\n");
    QCOMPARE(plan::planned(rows, "SN-9", siteProfile()).refusal, plan::LabelRefusal::NotInPlan);
    // Labels must match in case, unlike header names and IDs; sn-1 does not find SN-1.
    QCOMPARE(plan::planned(rows, "sn-1", siteProfile()).refusal, plan::LabelRefusal::NotInPlan);
    // GW is in the plan, but an outside unit is not there to be commissioned, so it has a refusal
    // of its own.
    QCOMPARE(plan::planned(rows, "GW", siteProfile()).refusal, plan::LabelRefusal::Outside);
    QCOMPARE(plan::planned(rows, "  ", siteProfile()).refusal, plan::LabelRefusal::NoLabel);
}

void TestPlan::progressStates()
{
    const QList<plan::Row> rows = rowsOf(header + "SN-1,,0A01,0A02,unicast,,\n"
                                                  "SN-2,,0A02,0A01,unicast,,\n"
                                                  "SN-3,,0A03,0A01,unicast,,\n"
                                                  "SN-4,,0A04,0A01,unicast,,\n"
                                                  "NEW,,0A05,0A01,unicast,,\n"
                                                  "GW,,0A10,,,,yes\n");
    // SN-2 has its planned ID but a verdict other than verified, SN-3 holds 0B00 instead of 0A03,
    // and SN-4 has no entry. OLD and NEW both hold 0A05.
    const QList<registry::Unit> units{unitOf("0A01", "SN-1"),  unitOf("0A02", "SN-2", "not taken"),
                                      unitOf("0B00", "SN-3"),  unitOf("0A05", "NEW"),
                                      unitOf("0C00", "STRAY"), unitOf("0A05", "OLD")};
    // The record says that NEW took over from OLD with ID 0A05. This is why OLD is listed as
    // Replaced while NEW counts as Done with the same ID.
    const plan::Progress progress = plan::progress(
        rows, units, {{"OLD", "NEW", "0A05", "2027-01-02T09:00:00+00:00", "st-1", "ana"}});
    QList<QPair<QString, plan::State>> seen;
    for (const plan::Progress::Entry &entry : progress.entries)
        seen.append({entry.label, entry.state});
    // Planned units come in plan order and the replaced one follows them. The outside unit GW has
    // no entry, as it is not work to be done.
    const QList<QPair<QString, plan::State>> expected{
        {"SN-1", plan::State::Done}, {"SN-2", plan::State::Failed}, {"SN-3", plan::State::Differs},
        {"SN-4", plan::State::Todo}, {"NEW", plan::State::Done},    {"OLD", plan::State::Replaced}};
    QCOMPARE(seen, expected);
    // Only STRAY is left over: OLD has no row in the plan either, but the replacement accounts for
    // it.
    QCOMPARE(progress.notInPlan.size(), 1);
    QCOMPARE(progress.notInPlan.first().label, QString("STRAY"));
    QCOMPARE(progress.count(plan::State::Done), 2);
}

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
