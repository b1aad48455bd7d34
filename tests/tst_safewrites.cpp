// Nothing changes on a unit that the technician did not ask for: a write reconciles against the
// unit as it is when the write starts, refuses a form that is not tied to this unit, checks
// every field before the port opens, and a unit that misbehaves stops the operation cleanly.
#include "link/timing.h"
#include "unitrig.h"

#include <QFile>
#include <QtTest>

namespace {

// Resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

QStringList multicastCommands(const QStringList &sent)
{
    QStringList commands;
    for (const QString &command : sent) {
        if (command.startsWith("at+pmcast=") && command != "at+pmcast=?")
            commands << command;
    }
    return commands;
}

} // namespace

// How the unit changes between the Read Device and the write.
enum class Change { None, AddOnUnit, RemoveOnUnit, OtherUnit, UnreadableList, BlankEntries };
Q_DECLARE_METATYPE(Change)

class TestSafeWrites : public QObject
{
    Q_OBJECT

private slots:
    void reconcilesAgainstTheUnitNow_data();
    void reconcilesAgainstTheUnitNow();
    void fieldsCheckedBeforeThePortOpens_data();
    void fieldsCheckedBeforeThePortOpens();
    void idsSentInUpperCase();
    void formTiedToItsPort();
    void valuesTheFormCannotHold_data();
    void valuesTheFormCannotHold();
    void unitThatKeepsSending_data();
    void unitThatKeepsSending();
    void slowReboot();
    void unitThatNeverComesBack();
    void refreshClearsAGonePort();
    void repliesShownAsPlainText();
    void emptyIdReplyMakesTheReadIncomplete();
    void writeTimeoutScalesWithTheLine();
};

void TestSafeWrites::reconcilesAgainstTheUnitNow_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("fields");   // the multicast fields at the write
    QTest::addColumn<QStringList>("commands"); // every multicast set command sent
    QTest::addColumn<QStringList>("unitAfter");
    QTest::addColumn<QString>("status"); // a piece of the status line

    const QStringList read{"0101", "0102", "0103"};
    QTest::newRow("the user removes one")
        << Change::None << QStringList{"0101", "", "0103"} << QStringList{"at+pmcast=del,0x0102"}
        << QStringList{"0x0101", "0x0103"} << "Written and verified";
    QTest::newRow("an ID added on the unit since the read stays")
        << Change::AddOnUnit << read << QStringList{}
        << QStringList{"0x0101", "0x0102", "0x0103", "0x0104"} << "Written and verified";
    QTest::newRow("an ID gone from the unit is neither deleted nor added back")
        << Change::RemoveOnUnit << QStringList{"0101", "0102"} << QStringList{}
        << QStringList{"0x0101", "0x0102"} << "Written and verified";
    QTest::newRow("a blank entry in the unit's list is no ID")
        << Change::BlankEntries << QStringList{} << QStringList{"at+pmcast=del,0x0101"}
        << QStringList{"0x0102", "0x0103"} << "Written";
}

void TestSafeWrites::reconcilesAgainstTheUnitNow()
{
    QFETCH(Change, change);
    QFETCH(QStringList, fields);
    UnitRig rig;
    if (change == Change::BlankEntries) // the unit ends its list with a comma
        rig.unit.setReplyOverride("at+pmcast=?", {{"1\r\n0x0101,\r\n", 1}});
    rig.window.but1->click();
    QVERIFY2(statusOk(rig.window), qPrintable(rig.window.statusText()));
    sim::UnitState state = rig.unit.state();
    if (change == Change::AddOnUnit)
        state.multicast << "0x0104";
    if (change == Change::RemoveOnUnit)
        state.multicast.removeAll("0x0103");
    rig.unit.setState(state);
    rig.setMulticastFields(fields);
    rig.clearRecords();
    rig.window.but4->click();

    const QStringList sent = rig.sent();
    QCOMPARE(sent.mid(0, 2), writeCheck);
    QTEST(multicastCommands(sent), "commands");
    QVERIFY(!sent.contains("at+pmcast=del,"));
    QTEST(rig.unit.state().multicast, "unitAfter");
    QFETCH(QString, status);
    QVERIFY2(rig.window.statusText().contains(status), qPrintable(rig.window.statusText()));
}

void TestSafeWrites::fieldsCheckedBeforeThePortOpens_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty local ID") << "lid"
                                    << ""
                                    << "Local ID";
    QTest::newRow("blank destination ID") << "did"
                                          << "   "
                                          << "Destination ID";
    QTest::newRow("five digits") << "lid"
                                 << "12345"
                                 << "Local ID";
    QTest::newRow("not hex") << "label_mc7"
                             << "0g"
                             << "Multicast Destination ID 7";
    QTest::newRow("a bare prefix") << "did"
                                   << "0x"
                                   << "Destination ID";
}

void TestSafeWrites::fieldsCheckedBeforeThePortOpens()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    UnitRig rig;
    rig.window.but1->click();
    const int opened = rig.unit.openCount();
    auto *edit = rig.window.findChild<QLineEdit *>(field);
    const QString style = edit->styleSheet();
    edit->setText(text);
    rig.clearRecords();
    rig.window.but4->click();

    QCOMPARE(rig.sent(), QStringList());
    QCOMPARE(rig.unit.openCount(), opened);
    QCOMPARE(edit->text(), text);
    const QString status = rig.window.statusText();
    QVERIFY2(status.startsWith("Nothing was written") && status.contains(named),
             qPrintable(status));
    // The field marks itself in red until the technician edits it.
    QVERIFY(edit->styleSheet().contains("rgba(255,80,80,255)"));
    QTest::keyClicks(edit, "1");
    QCOMPARE(edit->styleSheet(), style);
}

void TestSafeWrites::idsSentInUpperCase()
{
    UnitRig rig;
    rig.window.but1->click();
    rig.window.lid->setText(" 0x0a0b ");
    rig.window.did->setText("ff");
    rig.setMulticastFields({"0101", "0102", "0103", "0xab"});
    rig.clearRecords();
    rig.window.but4->click();
    const QStringList sent = rig.sent();
    QVERIFY(sent.contains("at+plocal=0x0A0B"));
    QVERIFY(sent.contains("at+ptransdest=0xFF"));
    QCOMPARE(multicastCommands(sent), QStringList{"at+pmcast=add,0xAB"});
    QVERIFY2(statusOk(rig.window), qPrintable(rig.window.statusText()));
}

// A form read on one port is never written to the unit on another, nor to another unit that
// has taken the first one's place on the same adapter.
void TestSafeWrites::formTiedToItsPort()
{
    UnitRig rig;
    TestUnit other;
    rig.window.Com_Select->addItem(other->portName());
    rig.window.but1->click();
    rig.window.ch->setValue(9);

    rig.window.Com_Select->setCurrentText(other->portName());
    rig.clearRecords();
    rig.window.but4->click();
    QCOMPARE(rig.sent(), QStringList());
    QCOMPARE(other->openCount(), 0);
    QVERIFY2(rig.window.statusText().contains("was read from " + rig.unit.portName()),
             qPrintable(rig.window.statusText()));

    // Back on the first port, but another unit is on the adapter now.
    rig.window.Com_Select->setCurrentText(rig.unit.portName());
    sim::UnitState swapped = rig.unit.state();
    swapped.localId = "0x0077";
    rig.unit.setState(swapped);
    rig.window.but4->click();
    QCOMPARE(rig.sent(), QStringList({"at+plocal=?", "at+exit"}));
    QCOMPARE(rig.unit.state(), swapped);
    QVERIFY2(rig.window.statusText().contains("Another unit") &&
                 rig.window.statusText().contains("Read Device"),
             qPrintable(rig.window.statusText()));

    // An answer that cannot be read also stops the write before anything is sent.
    rig.window.but1->click();
    rig.unit.setReplyOverride("at+pmcast=?", {{"many\r\n", 1}});
    rig.clearRecords();
    rig.window.but4->click();
    QCOMPARE(rig.sent(), writeCheck + QStringList{"at+exit"});
    QVERIFY2(rig.window.statusText().startsWith("Nothing was written") &&
                 rig.window.statusText().contains("multicast list"),
             qPrintable(rig.window.statusText()));
}

void TestSafeWrites::valuesTheFormCannotHold_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("spreadingFactor");
    QTest::addColumn<QString>("note");
    QTest::newRow("channel above the range")
        << 45 << 9 << "holds channel 45, which the form shows as 30";
    QTest::newRow("spreading factor below") << 5 << 6 << "holds sf 6, which the form shows as 7";
}

void TestSafeWrites::valuesTheFormCannotHold()
{
    QFETCH(int, channel);
    QFETCH(int, spreadingFactor);
    QFETCH(QString, note);
    sim::UnitState state;
    state.channel = channel;
    state.spreadingFactor = spreadingFactor;
    UnitRig rig(state);
    rig.window.but1->click();
    QVERIFY2(rig.window.statusText().contains(note), qPrintable(rig.window.statusText()));

    // The limit the form shows is not written back until the technician sets the field.
    rig.clearRecords();
    rig.window.but4->click();
    QCOMPARE(rig.sent(), QStringList());
    QVERIFY2(rig.window.statusText().startsWith("Nothing was written"),
             qPrintable(rig.window.statusText()));

    rig.window.ch->setValue(12);
    rig.window.sf->setValue(10);
    rig.window.but4->click();
    QCOMPARE(rig.unit.state().channel, 12);
    QCOMPARE(rig.unit.state().spreadingFactor, 10);
}

void TestSafeWrites::unitThatKeepsSending_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("streams the mode reply") << QByteArray("at+mode=?") << QByteArray(512, 'x') << 20
                                            << QStringList{"at+mode=?", "at+exit"};
    // One byte every 90 ms: never a silent read window of 100 ms.
    QTest::newRow("dribbles a number reply")
        << QByteArray("at+sf=?") << QByteArray("7") << 90
        << QStringList{"at+mode=?", "at+pch=?", "at+sf=?", "at+exit"};
    QTest::newRow("dribbles the list without a line end")
        << QByteArray("at+pmcast=?") << QByteArray("1") << 90 << rudiQueries;
}

void TestSafeWrites::unitThatKeepsSending()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, chunk);
    QFETCH(int, intervalMs);
    UnitRig rig;
    // Longer than any read of the test could last; the port's close drops the rest.
    rig.unit.setEndlessReply(command, chunk, intervalMs, 15'000);
    const qint64 memoryBefore = residentKiB();
    const qint64 start = rig.unit.nowUs();
    rig.window.but1->click();
    const qint64 elapsed = (rig.unit.nowUs() - start) / 1000;

    QTEST(rig.sent(), "sent");
    QVERIFY(rig.unit.waitForPortClosed(1000));
    QVERIFY2(rig.window.statusText().contains("kept sending"), qPrintable(rig.window.statusText()));
    // A whole RUDI read takes under 2.5 s; the bound adds at most one reply's limit.
    const auto bound = timing::replyTimeLimit(9600, timing::readTimeout).count();
    QVERIFY2(elapsed < 2500 + bound, qPrintable(QString("%1 ms").arg(elapsed)));
    QVERIFY2(residentKiB() - memoryBefore < 4096,
             qPrintable(QString("%1 KiB more").arg(residentKiB() - memoryBefore)));
}

// A unit that takes 4 s to boot is asked again until it answers; the write is verified.
void TestSafeWrites::slowReboot()
{
    UnitRig rig;
    rig.window.but1->click();
    rig.unit.setBootTimeMs(4000);
    rig.window.ch->setValue(8);
    rig.clearRecords();
    rig.window.but4->click();
    QCOMPARE(rig.unit.state().channel, 8);
    QVERIFY(rig.sent().count("at+mode=?") > 1);
    QVERIFY2(rig.window.statusText().startsWith("Written and verified: Channel 5 → 8"),
             qPrintable(rig.window.statusText()));
    QCOMPARE(rig.window.ch->value(), 8);
}

// The write went through: the port and the baud rate were right, so the message says what was
// written and that it could not be checked, never to check the port.
void TestSafeWrites::unitThatNeverComesBack()
{
    UnitRig rig;
    rig.window.but1->click();
    rig.unit.setBootTimeMs(60'000);
    rig.window.ch->setValue(8);
    rig.window.but4->click();
    const QString status = rig.window.statusText();
    QVERIFY2(status.startsWith("Written, but not verified") && !status.contains("baud"),
             qPrintable(status));
    QCOMPARE(rig.unit.state().channel, 8);
}

void TestSafeWrites::refreshClearsAGonePort()
{
    UnitRig rig;
    rig.window.Com_Select->addItem("/dev/ttyUSB-unplugged");
    rig.window.Com_Select->setCurrentText("/dev/ttyUSB-unplugged");
    rig.window.but1->click();
    QVERIFY2(rig.window.statusText().contains("is gone"), qPrintable(rig.window.statusText()));
    rig.window.but3->click();
    QCOMPARE(rig.window.statusText(), QString());
}

void TestSafeWrites::repliesShownAsPlainText()
{
    UnitRig rig;
    rig.unit.setReplyOverride("at+pnetid=?", {{"<i>0x0001</i>\r\n", 1}});
    rig.window.but1->click();
    // Not an ID: it stays out of the form, and the status line quotes it as it came.
    QCOMPARE(rig.window.nid->text(), QString());
    QCOMPARE(rig.window.nid->textFormat(), Qt::PlainText);
    QCOMPARE(rig.window.statusLine->textFormat(), Qt::PlainText);
    QVERIFY2(rig.window.statusText().contains("network ID reply could not be read: "
                                              "\"<i>0x0001</i>"),
             qPrintable(rig.window.statusText()));
}

// Silence where an ID belongs is no empty ID: the form cannot be written back over the unit.
void TestSafeWrites::emptyIdReplyMakesTheReadIncomplete()
{
    UnitRig rig;
    rig.unit.setReplyOverride("at+ptransdest=?", {{"\r\n", 1}});
    rig.window.but1->click();
    QVERIFY2(!statusOk(rig.window) && rig.window.statusText().contains("destination ID"),
             qPrintable(rig.window.statusText()));
    rig.clearRecords();
    rig.window.but4->click();
    QCOMPARE(rig.sent(), QStringList());
    QCOMPARE(rig.unit.state().destinationId, QString("0x0020"));
}

void TestSafeWrites::writeTimeoutScalesWithTheLine()
{
    // The longest command (a multicast add) takes about 0.2 s on the line at 1200 Bd.
    const qint64 bytes = QByteArray("at+ptransdest=0xFFFF\r").size();
    QVERIFY(timing::writeTimeout(bytes, 1200) >=
            timing::writeMargin + 2 * timing::lineTime(bytes, 1200));
    QVERIFY(timing::writeTimeout(bytes, 1200) > timing::writeTimeout(bytes, 9600));
    QCOMPARE(timing::lineTime(1200, 1200).count(), 10'000);
}

QTEST_MAIN(TestSafeWrites)
#include "tst_safewrites.moc"
