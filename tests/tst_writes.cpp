/*
 * Presses the window's buttons against a simulated unit and compares the exact commands the unit
 * received, their timing and the state it ends up in. The usual path is a read with but1, a change
 * to the form, clearRecords to drop the read from the transcript, then a write with but4 or a mode
 * change with but2. A write sends a check, the settings, the multicast differences and a reboot,
 * and then reads the unit back into the form. Results are inspected right after click(), so a
 * click has to cover the whole conversation.
 */
#include "unitrig.h"

#include <QtTest>

// The six settings of a RUDI write in the order they are sent. The values are those of a default
// UnitState, so a test that leaves these fields alone after the read expects exactly this list.
static QStringList rudiSettings(const QString &channel = "5")
{
    return {"at+pch=" + channel,   "at+sf=9",
            "at+pnetid=0x0001",    "at+plocal=0x0010",
            "at+ptransmode=mcast", "at+ptransdest=0x0020"};
}

// Each test builds its own rig, so no unit state, form content or transcript passes from one test
// to another.
class TestWrites : public QObject
{
    Q_OBJECT

private slots:
    void rudiWriteReconcilesMulticast();
    void multicastEdgeCases_data();
    void multicastEdgeCases();
    void channelZeroAndBlankCastMode();
    void radioWrite();
    void txModeToRadio();
    void rudiWriteOnRadioUnitChainsRadioWrite();
    void rudiWriteNeedsARudiRead();
    void blankModeSendsNothing();
    void emptyPortClearsAfterTwoSeconds();
    void unsendableFieldStopsTheWrite_data();
    void unsendableFieldStopsTheWrite();
    void unitHoldsWhatTheFormShows();
};

void TestWrites::rudiWriteReconcilesMulticast()
{
    sim::UnitState state;
    // The unit holds 01 and 02 and the form will ask for 02 and 03. So 02 is left alone, 03 is
    // added and 01 is deleted, with the addition sent first.
    state.multicast = QStringList{"0x01", "0x02"};
    UnitRig rig(state);
    rig.window.but1->click();
    rig.setMulticastFields({"02", "03"});
    rig.clearRecords();
    rig.window.but4->click();

    const QStringList expected =
        writeCheck + rudiSettings() +
        QStringList{"at+pmcast=add,0x03", "at+pmcast=del,0x01", "at+reboot"} + rudiQueries;
    QCOMPARE(rig.sent(), expected);
    QCOMPARE(rig.unit.state().multicast, (QStringList{"0x02", "0x03"}));
    QCOMPARE(rig.multicastFields(), padded({"02", "03"}));
    QVERIFY2(statusOk(rig.window), qPrintable(rig.window.statusText()));

    // Pacing as the unit sees it: 0.2 s after every setting, 0.2 s after the reboot command
    // and 2 s for the unit to boot before the read-back's escape.
    const auto commands = rig.unit.commands();
    // Commands 0 and 1 are the check, 2 to 7 the settings, 8 and 9 the multicast changes and 10
    // the reboot. The loop measures the eight gaps from at+pch up to the reboot.
    for (int i = 3; i < 11; ++i)
        COMPARE_PAUSE(commands.at(i).atUs - commands.at(i - 1).atUs, 200'000);
    const qint64 rebootAt = commands.at(10).atUs;
    const auto chunks = rig.unit.received();
    qint64 escapeAt = 0;
    for (const auto &chunk : chunks) {
        // The time condition passes over everything received up to the reboot command, so the
        // first match belongs to the read-back.
        if (chunk.atUs > rebootAt && chunk.bytes.startsWith("+++E")) {
            escapeAt = chunk.atUs;
            break;
        }
    }
    // Still 0 if no escape followed the reboot, which would make the pause below meaningless.
    QVERIFY(escapeAt > 0);
    COMPARE_PAUSE(escapeAt - rebootAt, 2'200'000);
    QVERIFY(rig.unit.waitForPortClosed(1000));
}

void TestWrites::multicastEdgeCases_data()
{
    QTest::addColumn<QStringList>("unitList");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("multicastCommands");
    // The blank field is skipped and the repeated ID is added once.
    QTest::newRow("same ID in two fields")
        << QStringList{} << QStringList{"05", "", "05"} << QStringList{"at+pmcast=add,0x05"};
    // One ID by value: neither added nor deleted.
    QTest::newRow("0A against 0x0a") << QStringList{"0x0a"} << QStringList{"0A"} << QStringList{};
}

void TestWrites::multicastEdgeCases()
{
    QFETCH(QStringList, unitList);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, multicastCommands);
    sim::UnitState state;
    state.multicast = unitList;
    UnitRig rig(state);
    rig.window.but1->click();
    rig.setMulticastFields(fields);
    rig.clearRecords();
    rig.window.but4->click();
    // Two check commands and six settings come first, so the multicast commands start at index 8.
    // Taking one more entry shows that the reboot follows directly: with no expected commands,
    // mid(8, 1) must be just at+reboot.
    QCOMPARE(rig.sent().mid(8, multicastCommands.size() + 1),
             multicastCommands + QStringList{"at+reboot"});
}

void TestWrites::channelZeroAndBlankCastMode()
{
    UnitRig rig;
    rig.window.but1->click();
    rig.window.ch->setValue(0);
    // Index 0 is the blank entry, which is sent as ucast.
    rig.window.BMode->setCurrentIndex(0);
    rig.clearRecords();
    rig.window.but4->click();
    // Index 2 is the first setting after the two check commands, and index 6 is the cast mode.
    QCOMPARE(rig.sent().at(2), QString("at+pch=1"));
    QCOMPARE(rig.sent().at(6), QString("at+ptransmode=ucast"));
    QCOMPARE(rig.unit.state().channel, 1);
    // The read-back replaces the 0 in the form with the channel the unit now holds.
    QCOMPARE(rig.window.ch->value(), 1);
    // Never silently: the technician is told.
    QVERIFY2(rig.window.statusText().contains("Channel 0 was sent as 1"),
             qPrintable(rig.window.statusText()));
}

void TestWrites::radioWrite()
{
    UnitRig rig(radioUnit());
    rig.window.but1->click();
    rig.window.ch->setValue(0);
    rig.window.sf->setValue(8);
    rig.clearRecords();
    rig.window.but4->click();
    // A Radio write has only three settings, with no local ID, cast mode, destination or multicast
    // list. Channel 0 becomes 1 here too, and the network ID is the one read from the unit.
    QCOMPARE(rig.sent(), radioWriteCheck +
                             QStringList({"at+pch=1", "at+sf=8", "at+pnetid=0x0010", "at+reboot"}) +
                             radioQueries);
    QCOMPARE(rig.unit.state().spreadingFactor, 8);
    QCOMPARE(rig.window.sf->value(), 8);
}

void TestWrites::txModeToRadio()
{
    UnitRig rig;
    rig.window.but1->click();
    rig.window.TMode->setCurrentText("Radio");
    rig.clearRecords();
    rig.window.but2->click();
    // A mode change sends none of the form's settings. The read-back already uses the Radio
    // queries, since the unit has changed mode by then.
    QCOMPARE(rig.sent().join(" | "),
             (QStringList({"at+mode=radio", "at+reboot"}) + radioQueries).join(" | "));
    const auto commands = rig.unit.commands();
    COMPARE_PAUSE(commands.at(1).atUs - commands.at(0).atUs, 200'000);
    QCOMPARE(rig.window.TMode->currentText(), QString("Radio"));
    QCOMPARE(rig.unit.state().mode, QString("radio"));

    rig.window.TMode->setCurrentText("RUDI");
    rig.clearRecords();
    rig.window.but2->click();
    // The mode shown as RUDI in the form is called pmac in the command.
    QCOMPARE(rig.sent().first(), QString("at+mode=pmac"));
    QCOMPARE(rig.window.TMode->currentText(), QString("RUDI"));
}

// The form was read from a RUDI unit that is in Radio mode by the time of the write.
void TestWrites::rudiWriteOnRadioUnitChainsRadioWrite()
{
    UnitRig rig;
    rig.window.but1->click();
    // Changes the unit without the window's knowledge, so the form still holds the RUDI values
    // from the read.
    rig.unit.setState(radioUnit());
    rig.clearRecords();
    rig.window.but4->click();
    const QStringList rudiWrite = writeCheck + rudiSettings() + QStringList{"at+reboot"};
    // The Radio write sends what the read-back found: the RUDI write's values.
    const QStringList radioWrite{"at+pch=5", "at+sf=9", "at+pnetid=0x0001", "at+reboot"};
    // The RUDI write runs to its reboot, the read-back finds a Radio unit, and a complete Radio
    // write with its own check and read-back follows.
    QCOMPARE(rig.sent(), rudiWrite + radioQueries + radioWriteCheck + radioWrite + radioQueries);
    QCOMPARE(rig.window.TMode->currentText(), QString("Radio"));
    // Both verdicts stand, and no mode is said to have been sent.
    const QString status = rig.window.statusText();
    QVERIFY2(status.startsWith("RUDI settings: Written") &&
                 status.contains("Radio settings were written next: Written and verified") &&
                 !status.contains("Transmission Mode"),
             qPrintable(status));
}

void TestWrites::rudiWriteNeedsARudiRead()
{
    UnitRig rig(radioUnit());
    rig.window.but1->click();
    // Only the selector changes; the values in the form still come from a Radio read. The write
    // goes by that read and refuses.
    rig.window.TMode->setCurrentText("RUDI");
    rig.clearRecords();
    rig.window.but4->click();
    QCOMPARE(rig.sent(), QStringList());
    QVERIFY2(rig.window.statusText().contains("read in Radio mode"),
             qPrintable(rig.window.statusText()));
}

void TestWrites::blankModeSendsNothing()
{
    UnitRig rig;
    // Nothing has been read, so the mode is blank. The port must not even be opened, which an
    // empty transcript alone would not show.
    rig.window.but2->click();
    rig.window.but4->click();
    QCOMPARE(rig.sent(), QStringList());
    QCOMPARE(rig.unit.openCount(), 0);
}

void TestWrites::emptyPortClearsAfterTwoSeconds()
{
    UnitRig rig;
    rig.window.but1->click();
    // Cleared after a successful read, so the form is full and only the port is missing.
    rig.window.Com_Select->clear();
    rig.clearRecords();
    for (PushBut1 *button : {rig.window.but2, rig.window.but4.get()}) {
        // A marker set anew for each button: it shows whether the click cleared the form.
        rig.window.lid->setText("77");
        // Taken from the unit's clock, which is also right when the unit is virtual and does not
        // run in real time.
        const qint64 start = rig.unit.nowUs();
        button->click();
        // Either way the technician is told why nothing happened.
        QVERIFY2(rig.window.statusText().contains("Refresh Coms"),
                 qPrintable(rig.window.statusText()));
        if (button == rig.window.but2) {
            // Update TX Mode with no port sends and reads nothing.
            QCOMPARE(rig.window.lid->text(), QString("77"));
        } else {
            COMPARE_PAUSE(rig.unit.nowUs() - start, 2'000'000);
            QVERIFY(rig.window.lid->text().isEmpty());
        }
    }
    QCOMPARE(rig.sent(), QStringList());
}

void TestWrites::unsendableFieldStopsTheWrite_data()
{
    QTest::addColumn<QString>("text");
    // Sent as it stands, the carriage return would end the line and leave at+reboot as a command
    // of its own.
    QTest::newRow("carriage return") << "01\rat+reboot";
    QTest::newRow("control character") << "01\t02";
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("0\xc3\xa9");
}

void TestWrites::unsendableFieldStopsTheWrite()
{
    QFETCH(QString, text);
    // One single-value field and one from the multicast list, since the two are sent by different
    // commands.
    for (const char *field : {"did", "label_mc4"}) {
        UnitRig rig;
        rig.window.but1->click();
        // The read has already opened the port, so the count is compared with this value and not
        // with 0.
        const int opened = rig.unit.openCount();
        auto *edit = rig.window.findChild<QLineEdit *>(field);
        edit->setText(text);
        rig.clearRecords();
        rig.window.but4->click();
        QCOMPARE(rig.sent(), QStringList());
        QCOMPARE(rig.unit.openCount(), opened);
        // The text stays in the field, so the technician can correct it.
        QCOMPARE(edit->text(), text);
        const QString name =
            QString(field) == "did" ? "Destination ID" : "Multicast Destination ID 4";
        QVERIFY2(rig.window.statusText().contains(name), qPrintable(rig.window.statusText()));
    }
}

void TestWrites::unitHoldsWhatTheFormShows()
{
    UnitRig rig;
    rig.window.but1->click();
    rig.window.ch->setValue(17);
    rig.window.sf->setValue(12);
    rig.window.lid->setText("0a0b");
    rig.window.did->setText("FFFF");
    rig.window.BMode->setCurrentIndex(1);
    // The blanks between the IDs are deliberate: the read-back fills the fields from the top, so
    // the four IDs end up in the first four fields and the other six are empty.
    rig.setMulticastFields({"0101", "", "0201", "0202", "", "0203"});
    rig.window.but4->click();
    const sim::UnitState held = rig.unit.state();
    QCOMPARE(held.channel, rig.window.ch->value());
    QCOMPARE(held.spreadingFactor, rig.window.sf->value());
    QCOMPARE(held.networkId, "0x" + rig.window.nid->text());
    QCOMPARE(held.localId, "0x" + rig.window.lid->text());
    QCOMPARE(held.destinationId, "0x" + rig.window.did->text());
    QCOMPARE(held.castMode, QString("ucast"));
    QCOMPARE(rig.window.BMode->currentText(), QString("Unicast"));
    // The unit's IDs carry a 0x prefix that the form does not show; mid(2) removes it.
    QStringList shown;
    for (const QString &id : held.multicast)
        shown << id.mid(2);
    QCOMPARE(rig.multicastFields(), padded(shown));
    QCOMPARE(rig.multicastFields(), padded({"0101", "0201", "0202", "0203"}));
    // The old values, 5 and 9, are those of the default unit as read by but1. Only the start is
    // compared, because the other changed fields may follow.
    QVERIFY2(rig.window.statusText().startsWith("Written and verified: Channel 5 → 17, SF 9 → 12"),
             qPrintable(rig.window.statusText()));
}

QTEST_MAIN(TestWrites)
#include "tst_writes.moc"
