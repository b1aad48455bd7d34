/*
 * Upsets the port, the line or the replies of a simulated unit in one way per row and checks what
 * the window then says and keeps. Each row starts with a good read, so the fault meets a filled
 * form and a known ID list. Afterwards the port must be closed, and the same window must read a
 * second unit. A separate test writes to a unit with more multicast IDs than the form can show.
 */
#include "unitrig.h"

#include <QtTest>

// What goes wrong, and what the technician must be told.
enum class Fault {
    PortGone,
    LineLost,
    Silent,
    UnknownMode,
    UnreadableSf,
    ControlCharacterInId,
    UnreadableCount,
    WriteNotTaken,
    WriteWithoutRead,
    LineLostDuringWrite,
};
Q_DECLARE_METATYPE(Fault)

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with faults() by name and runs that function once per row, each time with
    // a new rig.
    void faults_data();
    void faults();
    void hiddenMulticastIdsSurviveAWrite();
};

void TestFaults::faults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("status"); // every piece must be in the status line
    QTest::addColumn<bool>("formCleared");   // IDs emptied by the read that failed
    QTest::newRow("port gone") << Fault::PortGone << QStringList{"is gone", "Refresh Coms"} << true;
    QTest::newRow("adapter unplugged mid-read")
        << Fault::LineLost << QStringList{"lost in the middle"} << false;
    QTest::newRow("no answer") << Fault::Silent << QStringList{"did not answer", "baud rate"}
                               << true;
    QTest::newRow("unknown mode word")
        << Fault::UnknownMode << QStringList{"unknown mode", "\"RUDI\""} << true;
    QTest::newRow("unreadable spreading factor")
        << Fault::UnreadableSf << QStringList{"spreading factor", "\"SF?\""} << false;
    // The carriage return inside the reply must be shown as a question mark: 0x01, return,
    // at+reboot becomes 0x01?at+reboot.
    QTest::newRow("control character in an ID")
        << Fault::ControlCharacterInId << QStringList{"local ID", "\"0x01?at+reboot\""} << false;
    QTest::newRow("unreadable multicast count")
        << Fault::UnreadableCount << QStringList{"multicast list"} << false;
    QTest::newRow("write the unit did not take")
        << Fault::WriteNotTaken << QStringList{"did not take", "SF (sent 12, the unit holds 9)"}
        << false;
    QTest::newRow("write after a failed read")
        << Fault::WriteWithoutRead << QStringList{"Read Device first"} << true;
    QTest::newRow("adapter unplugged mid-write")
        << Fault::LineLostDuringWrite << QStringList{"lost in the middle"} << false;
}

void TestFaults::faults()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, status);
    QFETCH(bool, formCleared);

    UnitRig rig;
    QthreadApp &w = rig.window;
    w.but1->click(); // a good read first: the lists hold the unit's IDs
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
    const QStringList lists = w.pmcast8;
    rig.clearRecords();

    switch (fault) {
    case Fault::PortGone:
        w.Com_Select->addItem("/dev/ttyUSB-unplugged");
        // Index 1 is the added name only because the box holds a single port here.
        w.Com_Select->setCurrentIndex(1);
        w.but1->click();
        break;
    case Fault::LineLost:
        rig.unit.dropLineDuringReply("at+sf=?", 1);
        w.but1->click();
        break;
    case Fault::Silent:
        rig.unit.setSilent(true);
        w.but1->click();
        break;
    case Fault::UnknownMode:
        // The reply is the same word that the emptied mode box shows, yet the read must refuse it
        // as a mode.
        rig.unit.setReplyOverride("at+mode=?", {{"RUDI\r\n", 1}});
        w.but1->click();
        break;
    case Fault::UnreadableSf:
        rig.unit.setReplyOverride("at+sf=?", {{"SF?\r\n", 1}});
        w.but1->click();
        break;
    case Fault::ControlCharacterInId:
        rig.unit.setReplyOverride("at+plocal=?", {{"0x01\rat+reboot\r\n", 1}});
        w.but1->click();
        break;
    case Fault::UnreadableCount:
        // Two IDs follow, but the count is a word and not a number, so the read must fail.
        rig.unit.setReplyOverride("at+pmcast=?", {{"two\r\n0x0101,0x0102\r\n", 1}});
        w.but1->click();
        break;
    case Fault::WriteNotTaken:
        // The unit keeps its 9, so sending 12 gives the pair of values that the status line must
        // name.
        rig.unit.ignoreSetting("at+sf");
        w.sf->setValue(12);
        w.but4->click();
        break;
    case Fault::WriteWithoutRead:
        // The failed read empties the form. The unit answers again before the write, so the
        // refusal has to come from the window itself, and clearing the records leaves out the
        // commands of that read.
        rig.unit.setSilent(true);
        w.but1->click();
        rig.unit.setSilent(false);
        rig.clearRecords();
        w.but4->click();
        QCOMPARE(rig.sent(), QStringList()); // nothing written over the unit's IDs
        break;
    case Fault::LineLostDuringWrite:
        rig.unit.dropLineDuringReply("at+plocal=0x0010", 0);
        w.but4->click();
        break;
    }

    for (const QString &piece : status)
        QVERIFY2(w.statusText().contains(piece), qPrintable(w.statusText()));
    // The unit may notice the closing a little after the window has reported, hence a wait instead
    // of a plain check.
    QVERIFY(rig.unit.waitForPortClosed(2000));
    if (formCleared) {
        QVERIFY(w.nid->text().isEmpty() && w.lid->text().isEmpty());
        QCOMPARE(rig.multicastFields(), padded({}));
        QCOMPARE(w.TMode->currentText(), QString("RUDI"));
    }
    // pmcast8 keeps the IDs of the good read even in the rows where the form is emptied.
    if (fault != Fault::WriteNotTaken)
        QCOMPARE(w.pmcast8, lists);

    // The tool goes on working: a fresh unit on another port reads as usual.
    TestUnit next;
    w.Com_Select->addItem(next->portName());
    rig.talkTo(*next);
    // Counts from the end because the row with the missing port has already added an item of its
    // own.
    w.Com_Select->setCurrentIndex(w.Com_Select->count() - 1);
    w.but1->click();
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
    QCOMPARE(w.nid->text(), QString("0001"));
    QCOMPARE(rig.multicastFields(), padded({"0101", "0102", "0103"}));
}

// The form has ten fields; a unit with more keeps the rest through a write.
void TestFaults::hiddenMulticastIdsSurviveAWrite()
{
    UnitRig rig(unitWithMulticastIds(12));
    rig.window.but1->click();
    QVERIFY(rig.window.statusText().contains("first 10"));
    rig.window.label_mc1->clear();
    rig.clearRecords();
    rig.window.but4->click();
    // Only the emptied field may count as a removal: one delete goes out, nothing is added, and 12
    // IDs less 1 leave 11. Taking the IDs without a field for removed ones would send more
    // deletes.
    QVERIFY(rig.sent().contains("at+pmcast=del,0x0001"));
    QCOMPARE(rig.sent().filter("at+pmcast=del").size(), 1);
    QVERIFY(rig.sent().filter("at+pmcast=add").isEmpty());
    QCOMPARE(rig.unit.state().multicast.size(), 11);
    QVERIFY(rig.unit.state().multicast.contains("0x0012"));
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
