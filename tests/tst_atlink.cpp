#include "link/atlink.h"
#include "link/timing.h"
#include "sim/simunit.h"
#include "sim/virtualunit.h"
#include "testunit.h"

#include <QtTest>

Q_DECLARE_METATYPE(sim::ReplyBurst)
Q_DECLARE_METATYPE(Line::Error)
Q_DECLARE_METATYPE(AtLink::Failure)

using namespace std::chrono_literals;

// The link against a unit of the suite's kind (virtual unless LORA_TEST_REALTIME=1), and a
// real-time set on pseudo-terminals where the operating system and QSerialPort are what is
// tested: opening and releasing a port, pacing on the steady clock, an adapter that vanishes
// in the middle of a read or a write.
class TestAtLink : public QObject
{
    Q_OBJECT

private slots:
    void escapeBytesAndPauses();
    void reply_data();
    void reply();
    void silenceCostsOneWindow();
    void escapeTextLeadsFirstReply();
    void replyLines();
    void unitThatKeepsSending();
    void openFailure_data();
    void openFailure();
    void vanishesMidWrite();

    void ptyEscapeAndPacing();
    void ptyPortReleasedOnEveryPath();
    void ptyOpenFailureSaysWhy();
    void ptyVanishesMidRead();
    void ptyVanishesMidWrite();
};

void TestAtLink::escapeBytesAndPauses()
{
    TestUnit unit;
    AtLink link(*unit);
    QVERIFY2(link.open(unit->portName(), 9600, 100ms), qPrintable(link.errorString()));
    const qint64 start = unit->nowUs();
    link.enterCommandMode();
    const qint64 end = unit->nowUs();
    link.send("at+mode=?");
    QCOMPARE(link.readReply(), QString("rudi\r\n"));

    QCOMPARE(unit->receivedBytes(), QByteArray("+++E+++at+mode=?\r"));
    const auto chunks = unit->received();
    QVERIFY(chunks.size() >= 3);
    QCOMPARE(chunks.at(0).bytes, QByteArray("+++E"));
    QCOMPARE(chunks.at(1).bytes, QByteArray("+++"));
    QVERIFY(chunks.at(0).atUs >= start);
    // Measured from the tool's start: a unit in real time may stamp the first chunk late.
    COMPARE_PAUSE(chunks.at(1).atUs - start, 100'000);
    COMPARE_PAUSE(end - chunks.at(1).atUs, 200'000);
    QVERIFY(unit->commands().first().atUs >= end);
    QVERIFY(unit->isCommandMode());
}

void TestAtLink::reply_data()
{
    QTest::addColumn<QList<sim::ReplyBurst>>("bursts");
    QTest::addColumn<QStringList>("replies");
    QTest::newRow("prompt, line end kept")
        << QList<sim::ReplyBurst>{{"pmac\r\n", 5}} << QStringList{"pmac\r\n"};
    // Gaps shorter than a window do not end the reply.
    QTest::newRow("bursts within windows")
        << QList<sim::ReplyBurst>{{"12", 5}, {",868", 60}, {".1MHz\r\n", 60}}
        << QStringList{"12,868.1MHz\r\n"};
    // A whole silent window between bursts does.
    QTest::newRow("a silent window splits it")
        << QList<sim::ReplyBurst>{{"12,", 5}, {"868\r\n", 280}} << QStringList{"12,", "868\r\n"};
}

void TestAtLink::reply()
{
    QFETCH(QList<sim::ReplyBurst>, bursts);
    QFETCH(QStringList, replies);
    TestUnit unit;
    unit->setReplyOverride("at+pch=?", bursts);
    AtLink link(*unit);
    QVERIFY(link.open(unit->portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+pch=?");
    for (const QString &expected : replies)
        QCOMPARE(link.readReply(), expected);
}

void TestAtLink::silenceCostsOneWindow()
{
    TestUnit unit;
    unit->setSilent(true);
    AtLink link(*unit);
    QVERIFY(link.open(unit->portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+mode=?");
    const qint64 start = unit->nowUs();
    QCOMPARE(link.readReply(), QString());
    COMPARE_PAUSE(unit->nowUs() - start, 100'000);
    QVERIFY(!link.failed());
}

void TestAtLink::escapeTextLeadsFirstReply()
{
    TestUnit unit;
    unit->setEscapeReply("OK\r\n");
    AtLink link(*unit);
    QVERIFY(link.open(unit->portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+mode=?");
    QCOMPARE(link.readReply(), QString("OK\r\nrudi\r\n"));
}

void TestAtLink::replyLines()
{
    TestUnit unit;
    unit->setReplyOverride("at+pmcast=?", {{"2\r\n0x0001,0x0002\r\n", 5}});
    AtLink link(*unit);
    QVERIFY(link.open(unit->portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+pmcast=?");
    QCOMPARE(link.readReplyLines(), (QStringList{"2\r\n", "0x0001,0x0002\r\n"}));

    // A line that stalls for a whole time-out ends there; the next line starts afresh.
    unit->setReplyOverride("at+pmcast=?", {{"1\r\n0x00", 5}, {"07\r\n", 250}});
    link.send("at+pmcast=?");
    QCOMPARE(link.readReplyLines(), (QStringList{"1\r\n", "0x00"}));
}

// A reply is cut off once it outgrows what the unit can say; the unit can still be told to
// leave command mode.
void TestAtLink::unitThatKeepsSending()
{
    TestUnit unit;
    unit->setEndlessReply("at+pch=?", "5,867.1MHz\r\n", 20, 5'000);
    AtLink link(*unit);
    QVERIFY(link.open(unit->portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+pch=?");
    const qint64 start = unit->nowUs();
    link.readReply();
    QCOMPARE(link.failure(), AtLink::Failure::Streaming);
    QVERIFY2(link.errorString().contains("kept sending"), qPrintable(link.errorString()));
    QVERIFY(unit->nowUs() - start <=
            std::chrono::microseconds(timing::replyTimeLimit(9600, 100ms)).count() + 100'000);
    QVERIFY(link.lineUp());
    QVERIFY(link.send("at+exit"));
}

void TestAtLink::openFailure_data()
{
    QTest::addColumn<Line::Error>("error");
    QTest::addColumn<AtLink::Failure>("failure");
    QTest::addColumn<QString>("says");
    QTest::newRow("gone") << Line::Error::NotFound << AtLink::Failure::PortGone
                          << "/dev/ttyVIRT9 is gone";
    // The advice for the port's permissions comes from the port access checks.
    QTest::newRow("access denied")
        << Line::Error::Permission << AtLink::Failure::OpenRefused << "/dev/ttyVIRT9";
    QTest::newRow("busy") << Line::Error::OpenFailed << AtLink::Failure::OpenRefused
                          << "/dev/ttyVIRT9 could not be opened: Device or resource busy.";
}

void TestAtLink::openFailure()
{
    QFETCH(Line::Error, error);
    sim::VirtualUnit unit("/dev/ttyVIRT9");
    unit.failOpen(error);
    AtLink link(unit);
    QVERIFY(!link.open(unit.portName(), 9600, 100ms));
    QTEST(link.failure(), "failure");
    QFETCH(QString, says);
    QVERIFY2(link.errorString().contains(says), qPrintable(link.errorString()));
    QVERIFY(!link.send("at+mode=?"));
    QCOMPARE(unit.openCount(), 0);
    QVERIFY(unit.receivedBytes().isEmpty());
}

void TestAtLink::vanishesMidWrite()
{
    sim::VirtualUnit unit;
    unit.vanishAtCommand("at+pch=7");
    AtLink link(unit);
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    QVERIFY(link.send("at+sf=9"));
    QVERIFY(!link.send("at+pch=7"));
    QCOMPARE(link.failure(), AtLink::Failure::LineLost);
    QVERIFY2(link.errorString().contains("was lost"), qPrintable(link.errorString()));
    QVERIFY(!link.lineUp());
    QVERIFY(!link.send("at+exit"));
    QCOMPARE(unit.commandTexts(), QStringList{"at+sf=9"});
}

void TestAtLink::ptyEscapeAndPacing()
{
    sim::SimUnit unit;
    QVERIFY(unit.isValid());
    AtLink link;
    QVERIFY2(link.open(unit.portName(), 9600, 100ms), qPrintable(link.errorString()));
    const qint64 start = unit.nowUs();
    link.enterCommandMode();
    const qint64 end = unit.nowUs();
    link.send("at+mode=?");
    QCOMPARE(link.readReply(), QString("rudi\r\n"));
    // The reply window is waited out whole.
    QVERIFY(unit.nowUs() - end >= 200'000 - testunit::slackUs);

    QCOMPARE(unit.receivedBytes(), QByteArray("+++E+++at+mode=?\r"));
    const auto chunks = unit.received();
    QVERIFY(chunks.size() >= 3);
    QCOMPARE(chunks.at(0).bytes, QByteArray("+++E"));
    QCOMPARE(chunks.at(1).bytes, QByteArray("+++"));
    QVERIFY(chunks.at(0).atUs >= start);
    // Measured from the tool's start: the unit may stamp the first chunk late.
    QVERIFY(chunks.at(1).atUs - start >= 100'000 - testunit::slackUs);
    QVERIFY(end - chunks.at(1).atUs >= 200'000 - testunit::slackUs);
    QVERIFY(unit.commands().first().atUs >= end);
}

void TestAtLink::ptyPortReleasedOnEveryPath()
{
    sim::SimUnit unit;
    {
        AtLink link;
        QVERIFY(link.open(unit.portName(), 9600, 100ms));
        QVERIFY(unit.waitForPortOpen(1000));
    }
    QVERIFY(unit.waitForPortClosed(1000));
    // The port can be opened again at once: nothing holds it.
    AtLink again;
    QVERIFY(again.open(unit.portName(), 1200, 100ms));
    QVERIFY(unit.waitForPortOpen(1000));
    again.close();
    QVERIFY(unit.waitForPortClosed(1000));
    QCOMPARE(unit.openCount(), 2);
}

void TestAtLink::ptyOpenFailureSaysWhy()
{
    AtLink link;
    QVERIFY(!link.open("/dev/ttyUSB-not-there", 9600, 100ms));
    QVERIFY(link.failed());
    QCOMPARE(link.failure(), AtLink::Failure::PortGone);
    QVERIFY2(link.errorString().contains("is gone"), qPrintable(link.errorString()));
    QVERIFY(!link.send("at+mode=?"));
}

void TestAtLink::ptyVanishesMidRead()
{
    sim::SimUnit unit;
    unit.dropLineDuringReply("at+pch=?", 2);
    AtLink link;
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+pch=?");
    link.readReply();
    QVERIFY(link.failed());
    QCOMPARE(link.failure(), AtLink::Failure::LineLost);
    QVERIFY2(link.errorString().contains("lost"), qPrintable(link.errorString()));
    QVERIFY(!link.send("at+exit"));
}

void TestAtLink::ptyVanishesMidWrite()
{
    sim::SimUnit unit;
    // The unit hangs up on this command without a word: the next command meets a dead line.
    unit.dropLineDuringReply("at+pch=?", 0);
    AtLink link;
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    QVERIFY(link.send("at+pch=?"));
    QTRY_VERIFY(unit.isLineDropped());
    QVERIFY(!link.send("at+sf=?"));
    QCOMPARE(link.failure(), AtLink::Failure::LineLost);
    QVERIFY2(link.errorString().contains("lost") || link.errorString().contains("failed"),
             qPrintable(link.errorString()));
    QVERIFY(!link.lineUp());
}

QTEST_GUILESS_MAIN(TestAtLink)
#include "tst_atlink.moc"
