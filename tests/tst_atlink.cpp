#include "link/atlink.h"
#include "sim/simunit.h"
#include "link/timing.h"

#include <QElapsedTimer>
#include <QtTest>

Q_DECLARE_METATYPE(sim::ReplyBurst)

using namespace std::chrono_literals;

// Lower bounds only, with a little slack for the scheduler.
static const qint64 slackUs = 5'000;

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
    void portReleasedOnEveryPath();
    void openFailureSaysWhy();
    void lostLineIsReported();
};

void TestAtLink::escapeBytesAndPauses()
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

    QCOMPARE(unit.receivedBytes(), QByteArray("+++E+++at+mode=?\r"));
    const auto chunks = unit.received();
    QVERIFY(chunks.size() >= 3);
    QCOMPARE(chunks.at(0).bytes, QByteArray("+++E"));
    QCOMPARE(chunks.at(1).bytes, QByteArray("+++"));
    QVERIFY(chunks.at(0).atUs >= start);
    QVERIFY(chunks.at(1).atUs - chunks.at(0).atUs >= 100'000 - slackUs);
    QVERIFY(end - chunks.at(1).atUs >= 200'000 - slackUs);
    QVERIFY(unit.commands().first().atUs >= end);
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
    sim::SimUnit unit;
    unit.setReplyOverride("at+pch=?", bursts);
    AtLink link;
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+pch=?");
    for (const QString &expected : replies)
        QCOMPARE(link.readReply(), expected);
}

void TestAtLink::silenceCostsOneWindow()
{
    sim::SimUnit unit;
    unit.setSilent(true);
    AtLink link;
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+mode=?");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.readReply(), QString());
    QVERIFY(timer.nsecsElapsed() >= 100'000'000 - slackUs * 1000);
    QVERIFY(!link.failed());
}

void TestAtLink::escapeTextLeadsFirstReply()
{
    sim::SimUnit unit;
    unit.setEscapeReply("OK\r\n");
    AtLink link;
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+mode=?");
    QCOMPARE(link.readReply(), QString("OK\r\nrudi\r\n"));
}

void TestAtLink::replyLines()
{
    sim::SimUnit unit;
    unit.setReplyOverride("at+pmcast=?", {{"2\r\n0x0001,0x0002\r\n", 5}});
    AtLink link;
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+pmcast=?");
    QCOMPARE(link.readReplyLines(), (QStringList{"2\r\n", "0x0001,0x0002\r\n"}));

    // A line that stalls for a whole time-out ends there; the next line starts afresh.
    unit.setReplyOverride("at+pmcast=?", {{"1\r\n0x00", 5}, {"07\r\n", 250}});
    link.send("at+pmcast=?");
    QCOMPARE(link.readReplyLines(), (QStringList{"1\r\n", "0x00"}));
}

void TestAtLink::portReleasedOnEveryPath()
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

void TestAtLink::openFailureSaysWhy()
{
    AtLink link;
    QVERIFY(!link.open("/dev/ttyUSB-not-there", 9600, 100ms));
    QVERIFY(link.failed());
    QVERIFY2(link.errorString().contains("is gone"), qPrintable(link.errorString()));
    QVERIFY(!link.send("at+mode=?"));
}

void TestAtLink::lostLineIsReported()
{
    sim::SimUnit unit;
    unit.dropLineDuringReply("at+pch=?", 2);
    AtLink link;
    QVERIFY(link.open(unit.portName(), 9600, 100ms));
    link.enterCommandMode();
    link.send("at+pch=?");
    link.readReply();
    QVERIFY(link.failed());
    QVERIFY2(link.errorString().contains("lost"), qPrintable(link.errorString()));
    QVERIFY(!link.send("at+exit"));
}

QTEST_GUILESS_MAIN(TestAtLink)
#include "tst_atlink.moc"
