/*
 * Checks the text of the commands sent to a unit, the reading of its replies, and the planning and
 * verification of a write, all on plain values with no unit or port. Most checks are table-driven:
 * a slot ending in _data fills rows, and QtTest then runs the slot of the same name once per row.
 * The two fetch columns by name, so a renamed or retyped column has to change in both. The last
 * two tests have no table: one takes a form through the multicast reconciliation into the ordered
 * command list, the other compares what was sent with what was read back. The tests share no
 * state, so each can run alone.
 */
#include "write/readingchanges.h"
#include "write/verification.h"
#include "write/writeplan.h"
#include "link/commands.h"

#include <QtTest>

using namespace commands;

// QtTest stores table cells by metatype, so these types are declared here, at global scope and
// ahead of the first addColumn or QFETCH that names them. An empty optional in a row means that
// the parser must give no value.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

// A reply with line noise before it: a NUL and a byte no reply holds.
static QString noisy(const char *reply)
{
    // The length is given because the literal starts with a NUL: measured as a C string it would
    // be empty and the noise would vanish from the tests.
    return QString::fromLatin1("\0\xff", 2) + QString::fromLatin1(reply);
}

// QtTest takes the private slots as the tests and runs them in the order declared here. Slots
// ending in _data are not run as tests of their own.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void mode_data();
    void mode();
    void leadingInt_data();
    void leadingInt();
    void id_data();
    void id();
    void castMode_data();
    void castMode();
    void multicast_data();
    void multicast();
    void sendable_data();
    void sendable();
    void reconcile_data();
    void reconcile();
    void checkedForm_data();
    void checkedForm();
    void rudiCommandOrder();
    void readBackDifferences();
};

// The builders are called here, while the table is being filled; builders() only compares the
// finished texts.
void TestCommands::builders_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");
    QTest::newRow("channel") << channel(12) << "at+pch=12";
    QTest::newRow("sf") << spreadingFactor(7) << "at+sf=7";
    // The digits go back exactly as the unit reported them.
    QTest::newRow("network id keeps zeros") << networkId("00A0") << "at+pnetid=0x00A0";
    // An empty ID leaves the bare prefix and is not refused at this level. Refusing an empty local
    // ID is the job of checkedForm, which has to come first.
    QTest::newRow("empty local id") << localId("") << "at+plocal=0x";
    QTest::newRow("destination id") << destinationId("ab") << "at+ptransdest=0xab";
    // The qualifier is needed: inside this class the test slot castMode() hides the function of
    // the same name in the commands namespace. A blank mode goes out as unicast, so the command
    // always carries one of the two words.
    QTest::newRow("blank cast mode")
        << commands::castMode(CastMode::Blank) << "at+ptransmode=ucast";
    QTest::newRow("unicast") << commands::castMode(CastMode::Unicast) << "at+ptransmode=ucast";
    QTest::newRow("multicast") << commands::castMode(CastMode::Multicast) << "at+ptransmode=mcast";
    // Unlike networkId and destinationId, the add and delete builders take an entry that already
    // has its 0x and put none in front. A bare "03" would be sent without a prefix.
    QTest::newRow("add trims the end") << multicastAdd("0x03 \t") << "at+pmcast=add,0x03";
    QTest::newRow("del") << multicastDelete("0x0a") << "at+pmcast=del,0x0a";
    // channelToSend raises 0 to 1 before the text is built; 30 shows that an ordinary channel
    // passes through unchanged.
    QTest::newRow("channel 0 goes as 1") << channel(writeplan::channelToSend(0)) << "at+pch=1";
    QTest::newRow("channel 30 stays") << channel(writeplan::channelToSend(30)) << "at+pch=30";
}

void TestCommands::builders()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

// The modes travel as int, which QtTest can store and print without a metatype for the enum.
void TestCommands::mode_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("mode");
    QTest::newRow("rudi") << "rudi\r\n" << int(TxMode::Rudi);
    // A blank after the word is dropped with the line end, while one before it spoils the match,
    // as the row with a leading blank shows.
    QTest::newRow("radio") << "radio \r\n" << int(TxMode::Radio);
    QTest::newRow("capitals are no mode") << "RUDI\r\n" << int(TxMode::Unknown);
    QTest::newRow("leading blank counts") << " rudi" << int(TxMode::Unknown);
    QTest::newRow("empty") << "" << int(TxMode::Unknown);
    QTest::newRow("error") << "error\r\n" << int(TxMode::Unknown);
    // Line noise before the answer is dropped; two answers are none.
    QTest::newRow("noise bytes first") << noisy("rudi\r\n") << int(TxMode::Rudi);
    QTest::newRow("the escape's answer first") << "OK\r\nradio\r\n" << int(TxMode::Radio);
    QTest::newRow("two modes") << "rudi\r\nradio\r\n" << int(TxMode::Unknown);
}

void TestCommands::mode()
{
    QFETCH(QString, reply);
    QFETCH(int, mode);
    QCOMPARE(int(parseMode(reply)), mode);
}

// The number is what stands before the first comma of a line, with blanks trimmed: " 9 ,125kHz"
// gives 9. The rest of the line is not looked at.
void TestCommands::leadingInt_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<std::optional<int>>("value");
    QTest::newRow("comma and more") << "7,xyz" << std::optional<int>(7);
    QTest::newRow("line end, no comma") << "12\r\n" << std::optional<int>(12);
    QTest::newRow("blanks around") << " 9 ,125kHz\r\n" << std::optional<int>(9);
    // The parser does not judge ranges, so code that uses the value cannot take it as a valid
    // channel or spreading factor.
    QTest::newRow("out of range still reads") << "31\r\n" << std::optional<int>(31);
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("not a number") << "abc\r\n" << std::optional<int>();
    // Nothing before the comma means no value; the parser does not go on to the 7 after it.
    QTest::newRow("nothing before comma") << ",7" << std::optional<int>();
    QTest::newRow("hex is not decimal") << "0x10" << std::optional<int>();
    QTest::newRow("noise first") << noisy(" 7\r\n") << std::optional<int>(7);
    QTest::newRow("a partial line first") << "K\r\n12,125kHz\r\n" << std::optional<int>(12);
    // 5 and 7 both read as answers, and with no way to tell which one is meant, neither is taken.
    QTest::newRow("two numbers") << "5\r\n7\r\n" << std::optional<int>();
}

void TestCommands::leadingInt()
{
    QFETCH(QString, reply);
    QFETCH(std::optional<int>, value);
    QCOMPARE(parseLeadingInt(reply), value);
}

// A good reply is one to four hex digits with an optional 0x. The result drops the prefix but
// keeps zeros and case, so that networkId can send back the digits the unit reported.
void TestCommands::id_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<std::optional<QString>>("digits");
    QTest::newRow("leading zeros kept") << "0x00A0\r\n" << std::optional<QString>("00A0");
    QTest::newRow("network id") << "0x0010" << std::optional<QString>("0010");
    QTest::newRow("no prefix") << "ab\r\n" << std::optional<QString>("ab");
    QTest::newRow("one digit") << "0x7" << std::optional<QString>("7");
    // A garbled reply must not reach the form, the record or the next write.
    QTest::newRow("one prefix only") << "0x0x12" << std::optional<QString>();
    // Replies are read more strictly than typed input: checkedForm accepts "0Xff" from a form, but
    // a unit's reply has to use the small x.
    QTest::newRow("capital X is not the prefix") << "0X12" << std::optional<QString>();
    QTest::newRow("five digits") << "0x12345\r\n" << std::optional<QString>();
    QTest::newRow("not hex") << "0x12G4" << std::optional<QString>();
    QTest::newRow("a blank inside") << "0x12 4" << std::optional<QString>();
    QTest::newRow("a formula") << "=1+2" << std::optional<QString>();
    // Taken as an empty ID, silence would blank the unit's ID at the next write.
    QTest::newRow("silence") << "" << std::optional<QString>();
    QTest::newRow("a bare line end") << "\r\n" << std::optional<QString>();
    QTest::newRow("carriage return inside") << "0x12\r34\r\n" << std::optional<QString>();
    QTest::newRow("not ASCII") << QString::fromLatin1("0x1\xe9") << std::optional<QString>();
    QTest::newRow("noise first") << noisy("0x0010\r\n") << std::optional<QString>("0010");
    QTest::newRow("two IDs") << "0x01\r\n0x02\r\n" << std::optional<QString>();
}

void TestCommands::id()
{
    QFETCH(QString, reply);
    QFETCH(std::optional<QString>, digits);
    QCOMPARE(parseId(reply), digits);
}

// There is no separate result for an unreadable reply here: silence and an unknown word both give
// Blank, which the builder would send as ucast.
void TestCommands::castMode_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("mode");
    QTest::newRow("ucast") << "ucast\r\n" << int(CastMode::Unicast);
    QTest::newRow("mcast") << "mcast" << int(CastMode::Multicast);
    QTest::newRow("other") << "bcast\r\n" << int(CastMode::Blank);
    QTest::newRow("empty") << "" << int(CastMode::Blank);
}

void TestCommands::castMode()
{
    QFETCH(QString, reply);
    QFETCH(int, mode);
    QCOMPARE(int(parseCastMode(reply)), mode);
}

// The reply is a line with the count, then a line with the IDs. "all" holds every entry as the
// unit wrote it; "shown" holds the first ones up to the count, without their prefix.
void TestCommands::multicast_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("all");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("two") << QStringList{"2\r\n", "0x0001,0x0002\r\n"} << true
                         << QStringList{"0x0001", "0x0002"} << QStringList{"0001", "0002"};
    // With a count of 1 and two entries, both stay in "all" but only 01 is shown. A longer list is
    // accepted, whereas one shorter than its count is refused as incomplete.
    QTest::newRow("count below the list") << QStringList{"1\r\n", "0x01,0x02\r\n"} << true
                                          << QStringList{"0x01", "0x02"} << QStringList{"01"};
    QTest::newRow("zero reads no second line")
        << QStringList{"0\r\n", "0x01\r\n"} << true << QStringList() << QStringList();
    QTest::newRow("negative") << QStringList{"-1\r\n"} << true << QStringList() << QStringList();
    QTest::newRow("no prefix kept as is")
        << QStringList{"1\r\n", "ab\r\n"} << true << QStringList{"ab"} << QStringList{"ab"};
    // No value is not the same as an empty list. A count of 0 is a readable reply from a unit
    // without IDs; silence says nothing about what the unit holds.
    QTest::newRow("silence") << QStringList() << false << QStringList() << QStringList();
    QTest::newRow("count not a number")
        << QStringList{"x\r\n", "0x01\r\n"} << false << QStringList() << QStringList();
    QTest::newRow("second line missing")
        << QStringList{"2\r\n"} << false << QStringList() << QStringList();
    QTest::newRow("count above the list")
        << QStringList{"3\r\n", "0x01,0x02\r\n"} << false << QStringList() << QStringList();
    // Empty entries are dropped before the count is compared, so the trailing comma does not make
    // a third ID.
    QTest::newRow("trailing comma") << QStringList{"2\r\n", "0x01,0x02,\r\n"} << true
                                    << QStringList{"0x01", "0x02"} << QStringList{"01", "02"};
    QTest::newRow("blanks around and between entries")
        << QStringList{"2\r\n", " 0x01 ,, 0x02\r\n"} << true << QStringList{"0x01", "0x02"}
        << QStringList{"01", "02"};
    QTest::newRow("blank second line")
        << QStringList{"1\r\n", "\r\n"} << false << QStringList() << QStringList();
    QTest::newRow("control character in an ID")
        << QStringList{"1\r\n", "0x0\r1\r\n"} << false << QStringList() << QStringList();
    // Reading is tried from each line on. From "OK" there is no count, from "2" the count and list
    // fit, and from the list line "0x01" is no decimal count, so exactly one reading remains.
    QTest::newRow("noise and a stray line before the count")
        << QStringList{noisy("OK\r\n"), "2\r\n", "0x01,0x02\r\n"} << true
        << QStringList{"0x01", "0x02"} << QStringList{"01", "02"};
    // From the second line this reads as one ID, "0"; from the third it reads as a count of zero.
    // Two possible readings make the reply unreadable.
    QTest::newRow("two tails that read are none")
        << QStringList{"OK\r\n", "1\r\n", "0\r\n"} << false << QStringList() << QStringList();
}

void TestCommands::multicast()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, readable);
    const auto reply = parseMulticast(lines);
    // Rows that expect a refusal end after this check: their reply holds no value, and the lines
    // below would dereference an empty optional.
    QCOMPARE(bool(reply), readable);
    if (!reply)
        return;
    QTEST(reply->all, "all");
    QTEST(reply->shown, "shown");
}

void TestCommands::sendable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sendable");
    // The text ends in a blank and a tilde, the two ends of the printable ASCII range, so both
    // limits are covered.
    QTest::newRow("printable") << "at+plocal=0x00ff ~" << true;
    // Sent as it stands, the carriage return would end the first command and let the rest of the
    // ID field run as a second one, here a reboot.
    QTest::newRow("carriage return") << "at+plocal=0x01\rat+reboot" << false;
    QTest::newRow("line feed") << "0x01\n" << false;
    QTest::newRow("tab") << "0x\t1" << false;
    QTest::newRow("latin-1 letter") << QString::fromLatin1("0x\xe9") << false;
    QTest::newRow("beyond latin-1") << QString::fromUtf8("0x\xe2\x82\xac") << false;
}

void TestCommands::sendable()
{
    QFETCH(QString, text);
    QTEST(isSendable(text), "sendable");
}

void TestCommands::reconcile_data()
{
    // shown: the IDs the last read put into the form; unit: the unit's list when the write starts.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("unit");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("toAdd");
    QTest::addColumn<QStringList>("toDelete");
    // 03 is wanted and missing on the unit, so it is added. 01 was shown and is no longer wanted,
    // so it is deleted. 02 is on both sides and causes no command.
    QTest::newRow("add one, delete one, keep one")
        << QStringList{"02", "03"} << QStringList{"01", "02"} << QStringList{"0x01", "0x02"}
        << QStringList{"0x02", "0x03"} << QStringList{"0x03"} << QStringList{"0x01"};
    QTest::newRow("duplicate field added once")
        << QStringList{"05", "", "05"} << QStringList() << QStringList() << QStringList{"0x05"}
        << QStringList{"0x05"} << QStringList();
    // By value: no write adds an ID and then deletes the same one.
    QTest::newRow("case does not count")
        << QStringList{"0A"} << QStringList{"0a"} << QStringList{"0x0a"} << QStringList{"0x0A"}
        << QStringList() << QStringList();
    // IDs are compared as numbers, so 1 equals 0x0001 and nothing is sent. The wanted list still
    // keeps the zeros as typed.
    QTest::newRow("leading zeros do not count")
        << QStringList{"1", "0x0002"} << QStringList{"0001", "02"} << QStringList{"0x0001", "0x2"}
        << QStringList{"0x1", "0x0002"} << QStringList() << QStringList();
    QTest::newRow("typed in lower case, sent in upper case")
        << QStringList{"ab"} << QStringList() << QStringList() << QStringList{"0xAB"}
        << QStringList{"0xAB"} << QStringList();
    QTest::newRow("order of first appearance")
        << QStringList{"", "09", "", "03", "09"} << QStringList() << QStringList()
        << QStringList{"0x09", "0x03"} << QStringList{"0x09", "0x03"} << QStringList();
    QTest::newRow("blanks around a field")
        << QStringList{" 02 "} << QStringList{"02"} << QStringList{"0x02"} << QStringList{"0x02"}
        << QStringList() << QStringList();
    // Entries of the unit are trimmed before they are compared and again in the result, so " 0x02"
    // is found and deleted as "0x02".
    QTest::newRow("blanks around the unit's entries")
        << QStringList{"01"} << QStringList{"01", "02"} << QStringList{"0x01 ", " 0x02"}
        << QStringList{"0x01"} << QStringList() << QStringList{"0x02"};
    QTest::newRow("blank field holds no ID") << QStringList{"  "} << QStringList() << QStringList()
                                             << QStringList() << QStringList() << QStringList();
    QTest::newRow("all emptied") << QStringList{"", ""} << QStringList{"01", "02"}
                                 << QStringList{"0x01", "0x02"} << QStringList() << QStringList()
                                 << QStringList{"0x01", "0x02"};
    // Only an ID that the form showed can be deleted, since emptying a field is the user's one way
    // to remove it. This protects entries beyond the unit's count, which parseMulticast leaves out
    // of "shown".
    QTest::newRow("entries the form never showed are kept")
        << QStringList{"01"} << QStringList{"01"} << QStringList{"0x01", "0x0b", "0x0c"}
        << QStringList{"0x01"} << QStringList() << QStringList();
    QTest::newRow("an ID added on the unit since the read is kept")
        << QStringList{"01"} << QStringList{"01"} << QStringList{"0x01", "0x05"}
        << QStringList{"0x01"} << QStringList() << QStringList();
    // Deletions are picked from the unit's present list: 01 was shown and removed from the form,
    // but the unit no longer has it, so no command is needed.
    QTest::newRow("an ID gone from the unit since the read is not deleted")
        << QStringList() << QStringList{"01", "02"} << QStringList{"0x02"} << QStringList()
        << QStringList() << QStringList{"0x02"};
    QTest::newRow("an ID the unit holds already is not added")
        << QStringList{"01", "05"} << QStringList{"01"} << QStringList{"0x01", "0x0005"}
        << QStringList{"0x01", "0x05"} << QStringList() << QStringList();
    QTest::newRow("a blank entry of the unit is never deleted")
        << QStringList() << QStringList{"01"} << QStringList{"0x01", "", " "} << QStringList()
        << QStringList() << QStringList{"0x01"};
}

// The lists are compared with their order, because the commands are later built from them in that
// order.
void TestCommands::reconcile()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, unit);
    const auto changes = writeplan::reconcileMulticast(fields, shown, unit);
    QTEST(changes.wanted, "wanted");
    QTEST(changes.toAdd, "toAdd");
    QTEST(changes.toDelete, "toDelete");
}

void TestCommands::checkedForm_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("localId");
    QTest::addColumn<QString>("destinationId");
    QTest::addColumn<QStringList>("multicast");
    QTest::addColumn<QString>("problemKey"); // empty: the form is fine
    QTest::addColumn<QStringList>("sent");   // local, destination, then the multicast fields
    // IDs come back trimmed, without prefix and in upper case, the form the builders expect. The
    // blank field comes back as an empty string in its old place, so the later fields do not move
    // up.
    QTest::newRow("prefix, blanks and case") << int(TxMode::Rudi) << " 0x0a05 "
                                             << "0Xff" << QStringList{"ab", "  ", "0x0001"} << ""
                                             << QStringList{"0A05", "FF", "AB", "", "0001"};
    QTest::newRow("empty local ID") << int(TxMode::Rudi) << ""
                                    << "20" << QStringList() << "localId" << QStringList();
    QTest::newRow("five digits") << int(TxMode::Rudi) << "10"
                                 << "12345" << QStringList() << "destinationId" << QStringList();
    // Fields are numbered from 1 with blank ones counted: the bad ID stands third, so the key is
    // multicast3 even though it is only the second ID entered.
    QTest::newRow("not hex in a multicast field")
        << int(TxMode::Rudi) << "10"
        << "20" << QStringList{"01", "", "0xZZ"} << "multicast3" << QStringList();
    QTest::newRow("a bare prefix") << int(TxMode::Rudi) << "0x"
                                   << "20" << QStringList() << "localId" << QStringList();
    // In Radio mode these fields are neither checked nor tidied and come back exactly as typed.
    // That is harmless to the write, as radioCommands sends none of them.
    QTest::newRow("Radio writes no RUDI field")
        << int(TxMode::Radio) << ""
        << "not an id" << QStringList{"zz"} << "" << QStringList{"", "not an id", "zz"};
}

void TestCommands::checkedForm()
{
    QFETCH(int, mode);
    QFETCH(QString, problemKey);
    QFETCH(QStringList, sent);
    writeplan::SettingsForm form;
    // The table has no column for the network ID, so a valid one is set here and the row's own IDs
    // decide the result.
    form.networkId = "0001";
    QFETCH(QString, localId);
    QFETCH(QString, destinationId);
    QFETCH(QStringList, multicast);
    form.localId = localId;
    form.destinationId = destinationId;
    form.multicastFields = multicast;
    const auto checked = writeplan::checkedForm(form, TxMode(mode));
    if (!problemKey.isEmpty()) {
        // The result holds either a problem or the tidied form. get_if gives null for the other
        // kind, so the QVERIFY has to stop the test before the pointer is used.
        const auto *problem = std::get_if<writeplan::FieldProblem>(&checked);
        QVERIFY(problem);
        QCOMPARE(problem->key, problemKey);
        QVERIFY(problem->reason.english().contains(problem->caption));
        return;
    }
    const auto *ok = std::get_if<writeplan::SettingsForm>(&checked);
    QVERIFY(ok);
    QCOMPARE(QStringList({ok->localId, ok->destinationId}) + ok->multicastFields, sent);
}

// Fixes the exact sequence of a write: radio settings first, then local ID, cast mode and
// destination, then multicast additions ahead of deletions. The form skips checkedForm, so its
// empty destination goes out as a bare prefix.
void TestCommands::rudiCommandOrder()
{
    writeplan::SettingsForm form;
    form.channel = 0;
    form.spreadingFactor = 9;
    form.networkId = "00A0";
    form.localId = "10";
    form.destinationId = "";
    form.castMode = CastMode::Multicast;
    form.multicastFields = QStringList{"02", "03"};
    // The unit holds 01 and 02 and the form wants 02 and 03, which leaves one addition, 0x03, and
    // one deletion, 0x01.
    const auto changes = writeplan::reconcileMulticast(form.multicastFields, {"01", "02"},
                                                       QStringList{"0x01", "0x02"});
    QStringList texts;
    for (const Command &command : writeplan::rudiCommands(form, changes))
        texts << command.text;
    QCOMPARE(texts, (QStringList{"at+pch=1", "at+sf=9", "at+pnetid=0x00A0", "at+plocal=0x10",
                                 "at+ptransmode=mcast", "at+ptransdest=0x", "at+pmcast=add,0x03",
                                 "at+pmcast=del,0x01"}));

    // The same filled form gives only channel, spreading factor and network ID for Radio mode; the
    // IDs and the cast mode are left out.
    QStringList radio;
    for (const Command &command : writeplan::radioCommands(form))
        radio << command.text;
    QCOMPARE(radio, (QStringList{"at+pch=1", "at+sf=9", "at+pnetid=0x00A0"}));
}

void TestCommands::readBackDifferences()
{
    // Everything sent counts: the unit read before held none of it.
    const auto notTaken = [](const UnitReading &sent, const UnitReading &held) {
        // The arguments are the reading before the write, what was sent, and the reading after it.
        // The result names each setting that did not take, by its English caption.
        return verification::verify(UnitReading{}, sent, held).notTaken();
    };
    UnitReading sent;
    sent.mode = TxMode::Rudi;
    sent.channel = 5;
    sent.localId = "a";
    sent.multicast = MulticastReply{{"0x01", "0x2"}, {}};
    // Starting from a copy means that only the fields changed below can be reported.
    UnitReading held = sent;
    held.localId = "000A";                                // same value, other spelling
    held.multicast = MulticastReply{{"0x02", "0x1"}, {}}; // same set, other order
    QCOMPARE(notTaken(sent, held), QStringList());

    // Channel 6 differs from 5, and the ID 0x2 is missing from the list. The local ID still has
    // its other spelling and must stay out of the result.
    held.channel = 6;
    held.multicast = MulticastReply{{"0x01"}, {}};
    QCOMPARE(notTaken(sent, held), (QStringList{"Channel", "Multicast Destination IDs"}));

    // A unit found in Radio mode took neither the mode nor the RUDI settings it was sent.
    held = sent;
    // The local ID is still compared on a unit in Radio mode. Channel and multicast list match
    // what was sent, so they are not named.
    held.mode = TxMode::Radio;
    held.localId = "77";
    QCOMPARE(notTaken(sent, held), (QStringList{"Transmission Mode", "Local ID"}));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
