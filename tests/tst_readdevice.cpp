/*
 * Clicks the window's read button against a simulated unit and compares the commands the unit
 * received, the values left in the form and the stored multicast lists. Each case builds its own
 * UnitRig, which holds both window and unit, so no state passes from one case to the next. Order
 * matters within a case: where a read follows an earlier one, the first click fills the form,
 * clearRecords drops the commands logged so far, and the second click is the one measured. Failure
 * cases change the unit's replies before the click, then look at the status text and at what the
 * form kept.
 */
#include "unitrig.h"

#include <QtTest>

class TestReadDevice : public QObject
{
    Q_OBJECT

private slots:
    void rudiUnit();
    void readTwice();
    void radioUnitKeepsLists();
    void errorThenRudi();
    void silentUnit();
    void countZeroEmptiesLists();
    void valuesClampToRanges();
    void unreadableChannelStopsCleanly();
    void twelveMulticastIds();
    void emptyPortOnlyClears();
    void unknownModeLeavesCommandMode();
    void noiseBeforeTheReply_data();
    void noiseBeforeTheReply();
};

void TestReadDevice::rudiUnit()
{
    UnitRig rig;
    rig.window.but1->click();
    QCOMPARE(rig.sent(), rudiQueries);
    QthreadApp &w = rig.window;
    QCOMPARE(w.TMode->currentText(), QString("RUDI"));
    QCOMPARE(w.ch->value(), 5);
    QCOMPARE(w.sf->value(), 9);
    QCOMPARE(w.nid->text(), QString("0001"));
    QCOMPARE(w.lid->text(), QString("0010"));
    QCOMPARE(w.did->text(), QString("0020"));
    QCOMPARE(w.BMode->currentText(), QString("Multicast"));
    QCOMPARE(rig.multicastFields(), padded({"0101", "0102", "0103"}));
    // pmcast8 keeps the IDs with their 0x prefix and pmcast7 keeps them bare, so both forms are
    // checked.
    QCOMPARE(w.pmcast8, (QStringList{"0x0101", "0x0102", "0x0103"}));
    QCOMPARE(w.pmcast7, (QStringList{"0101", "0102", "0103"}));
    QVERIFY(rig.unit.waitForPortClosed(1000));
    QVERIFY2(statusOk(w), qPrintable(w.statusText()));
}

void TestReadDevice::readTwice()
{
    UnitRig rig;
    rig.window.but1->click();
    // Without this the log would still hold the first read's commands, and the comparison below
    // would see both sequences.
    rig.clearRecords();
    rig.window.but1->click();
    QCOMPARE(rig.sent(), rudiQueries);
    // A second read must replace the IDs: three again, not six.
    QCOMPARE(rig.multicastFields(), padded({"0101", "0102", "0103"}));
    QCOMPARE(rig.window.pmcast7, (QStringList{"0101", "0102", "0103"}));
}

void TestReadDevice::radioUnitKeepsLists()
{
    UnitRig rig;
    rig.window.but1->click();
    // The RUDI read above comes first so that the lists hold three IDs which the Radio read could
    // lose.
    rig.unit.setState(radioUnit());
    rig.clearRecords();
    rig.window.but1->click();
    QCOMPARE(rig.sent(), radioQueries);
    QthreadApp &w = rig.window;
    QCOMPARE(w.TMode->currentText(), QString("Radio"));
    QCOMPARE(w.ch->value(), 12);
    QCOMPARE(w.sf->value(), 11);
    QCOMPARE(w.nid->text(), QString("0010"));
    QVERIFY(w.lid->text().isEmpty() && w.did->text().isEmpty());
    QCOMPARE(w.BMode->currentIndex(), 0);
    // The visible fields go blank, while the stored list below keeps the IDs of the earlier RUDI
    // read.
    QCOMPARE(rig.multicastFields(), padded({}));
    QCOMPARE(w.pmcast8, (QStringList{"0x0101", "0x0102", "0x0103"}));
    // The unit gets a moment before it is told to leave command mode: after the last reply's
    // two read windows, the pause.
    const auto commands = rig.unit.commands();
    // Index 3 is the last query and index 4 the exit command; the expected gap is 400,000 µs, or
    // 0.4 s.
    COMPARE_PAUSE(commands.at(4).atUs - commands.at(3).atUs, 400'000);
}

void TestReadDevice::errorThenRudi()
{
    UnitRig rig;
    rig.unit.setErrorOnFirstModeQuery(true);
    rig.window.but1->click();
    // The failed mode query is repeated, so at+mode=? appears twice: once alone and once as the
    // start of the normal sequence.
    QCOMPARE(rig.sent(), QStringList{"at+mode=?"} + rudiQueries);
    QCOMPARE(rig.window.TMode->currentText(), QString("RUDI"));
}

void TestReadDevice::silentUnit()
{
    UnitRig rig;
    rig.window.but1->click();
    // The first read set 5; changing it to 3 lets the check below tell a kept value from one that
    // was read again.
    rig.window.ch->setValue(3);
    rig.unit.setSilent(true);
    rig.clearRecords();
    rig.window.but1->click();
    // After an unanswered mode query the read gives up at once and does not even send at+exit.
    QCOMPARE(rig.sent(), QStringList{"at+mode=?"});
    QthreadApp &w = rig.window;
    QCOMPARE(w.TMode->currentText(), QString("RUDI"));
    QCOMPARE(w.ch->value(), 3);
    // The ID fields are blanked although no reply came, whereas mode, channel and pmcast8 keep
    // their values.
    QVERIFY(w.nid->text().isEmpty() && w.lid->text().isEmpty());
    QCOMPARE(rig.multicastFields(), padded({}));
    QCOMPARE(w.pmcast8, (QStringList{"0x0101", "0x0102", "0x0103"}));
    QVERIFY(rig.unit.waitForPortClosed(1000));
    QVERIFY(w.statusText().contains("did not answer"));
}

void TestReadDevice::countZeroEmptiesLists()
{
    UnitRig rig;
    rig.window.but1->click();
    sim::UnitState none;
    // The unit still answers here, but with no IDs. That empties both lists, unlike a silent or
    // Radio unit, which leaves pmcast8 alone.
    none.multicast.clear();
    rig.unit.setState(none);
    rig.window.but1->click();
    QCOMPARE(rig.window.pmcast8, QStringList());
    QCOMPARE(rig.window.pmcast7, QStringList());
    QCOMPARE(rig.multicastFields(), padded({}));
}

void TestReadDevice::valuesClampToRanges()
{
    sim::UnitState state;
    // Both values lie one step outside the form's ranges: 31 is shown as 30, and 6 as 7.
    state.channel = 31;
    state.spreadingFactor = 6;
    UnitRig rig(state);
    rig.window.but1->click();
    QCOMPARE(rig.window.ch->value(), 30);
    QCOMPARE(rig.window.sf->value(), 7);
}

void TestReadDevice::unreadableChannelStopsCleanly()
{
    UnitRig rig;
    rig.unit.setReplyOverride("at+pch=?", {{"ch?\r\n", 2}});
    rig.window.but1->click();
    // The remaining queries are skipped once the channel cannot be read, but at+exit still goes
    // out so that the unit does not stay in command mode.
    QCOMPARE(rig.sent(), (QStringList{"at+mode=?", "at+pch=?", "at+exit"}));
    QVERIFY(rig.unit.waitForPortClosed(1000));
    QCOMPARE(rig.window.TMode->currentText(), QString("RUDI"));
    QVERIFY2(rig.window.statusText().contains("channel") &&
                 rig.window.statusText().contains("\"ch?\""),
             qPrintable(rig.window.statusText()));

    // The next read works as usual.
    rig.unit.clearReplyOverrides();
    rig.window.but1->click();
    QCOMPARE(rig.window.nid->text(), QString("0001"));
    QVERIFY2(statusOk(rig.window), qPrintable(rig.window.statusText()));
}

void TestReadDevice::twelveMulticastIds()
{
    UnitRig rig(unitWithMulticastIds(12));
    rig.window.but1->click();
    QCOMPARE(rig.multicastFields().last(), QString("0010"));
    // All twelve IDs stay in pmcast8, while pmcast7 stops at ten; the status text gives the full
    // count.
    QCOMPARE(rig.window.pmcast8.size(), 12);
    QCOMPARE(rig.window.pmcast7.size(), 10);
    QVERIFY(rig.window.statusText().contains("12 multicast IDs"));
}

void TestReadDevice::emptyPortOnlyClears()
{
    UnitRig rig;
    rig.window.but1->click();
    // With no port to choose, the next click sends nothing. It blanks the text fields but keeps
    // mode, channel and stored IDs.
    rig.window.Com_Select->clear();
    rig.clearRecords();
    rig.window.but1->click();
    QCOMPARE(rig.sent(), QStringList());
    QCOMPARE(rig.window.TMode->currentText(), QString("RUDI"));
    QCOMPARE(rig.window.ch->value(), 5);
    QVERIFY(rig.window.nid->text().isEmpty());
    QCOMPARE(rig.window.pmcast8.size(), 3);
}

// A unit that answers with a mode the tool does not know is still told to leave command mode,
// and nothing else.
void TestReadDevice::unknownModeLeavesCommandMode()
{
    UnitRig rig;
    rig.unit.setReplyOverride("at+mode=?", {{"standby\r\n", 1}});
    rig.window.but1->click();
    QCOMPARE(rig.sent(), (QStringList{"at+mode=?", "at+exit"}));
    // The raw bytes also show the escape, which sent() leaves out: it has no carriage return,
    // while each command after it ends with one.
    QCOMPARE(rig.unit.receivedBytes(), QByteArray("+++E+++at+mode=?\rat+exit\r"));
    QVERIFY(!rig.unit.isCommandMode());
    QVERIFY2(rig.window.statusText().contains("unknown mode \"standby\""),
             qPrintable(rig.window.statusText()));
}

void TestReadDevice::noiseBeforeTheReply_data()
{
    QTest::addColumn<QByteArray>("command"); // the query whose reply comes after noise; empty:
                                             // the unit answers the escape
    QTest::addColumn<QByteArray>("reply");
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    const QByteArray noise("\0\xff", 2);
    QTest::newRow("the escape answered") << QByteArray() << QByteArray("OK\r\n");
    QTest::newRow("noise bytes before the mode") << QByteArray("at+mode=?") << noise + "rudi\r\n";
    QTest::newRow("a partial line before the mode")
        << QByteArray("at+mode=?") << QByteArray("K\r\nrudi\r\n");
    QTest::newRow("noise bytes before the channel") << QByteArray("at+pch=?") << noise + "5\r\n";
    // The line "xx" must not be taken for the count, which is the 3 on the next line, followed by
    // the list.
    QTest::newRow("a partial line before the list")
        << QByteArray("at+pmcast=?") << QByteArray("xx\r\n3\r\n0x0101,0x0102,0x0103\r\n");
}

// Line noise before an answer is no silence and no garbled answer: the read goes through.
void TestReadDevice::noiseBeforeTheReply()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    UnitRig rig;
    if (command.isEmpty())
        rig.unit.setEscapeReply(reply);
    else
        rig.unit.setReplyOverride(command, {{reply, 1}});
    rig.window.but1->click();
    QVERIFY2(statusOk(rig.window), qPrintable(rig.window.statusText()));
    QCOMPARE(rig.sent(), rudiQueries);
    QCOMPARE(rig.window.TMode->currentText(), QString("RUDI"));
    QCOMPARE(rig.window.ch->value(), 5);
    QCOMPARE(rig.window.pmcast8, (QStringList{"0x0101", "0x0102", "0x0103"}));
}

// The window's widgets need an application object, which this macro creates before it runs the
// cases.
QTEST_MAIN(TestReadDevice)
#include "tst_readdevice.moc"
