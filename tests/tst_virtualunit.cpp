// The virtual unit's line and clock: the same behaviour as the unit on a pseudo-terminal, at
// exact times and without sleeping.
#include "sim/virtualunit.h"

#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

class TestVirtualUnit : public QObject
{
    Q_OBJECT

private slots:
    void escapeTakesEffectAfterItsSilence();
    void burstsArriveAtTheirTimes();
    void repliesDoNotOutliveThePort();
    void droppedLineKeepsWhatCameBeforeTheCut();
    void onlyItsOwnPortOpens();
};

namespace {

// An open line to the unit, in command mode.
std::unique_ptr<Line> commandLine(sim::VirtualUnit &unit)
{
    auto line = unit.makeLine();
    if (!line->open(unit.portName(), 9600))
        return nullptr;
    line->write("+++");
    unit.clock().pause(100ms);
    line->readAll();
    return line;
}

} // namespace

void TestVirtualUnit::escapeTakesEffectAfterItsSilence()
{
    sim::VirtualUnit unit;
    auto line = unit.makeLine();
    QVERIFY(line->open(unit.portName(), 9600));
    line->write("+++");
    unit.clock().pause(49ms);
    QVERIFY(!unit.isCommandMode());
    unit.clock().pause(1ms);
    QVERIFY(unit.isCommandMode());
    QCOMPARE(unit.nowUs(), 50'000);
}

void TestVirtualUnit::burstsArriveAtTheirTimes()
{
    sim::VirtualUnit unit;
    unit.setReplyOverride("at+mode=?", {{"ru", 3}, {"di\r\n", 150}});
    const auto line = commandLine(unit);
    QVERIFY(line);
    const qint64 sentAt = unit.nowUs();
    line->write("at+mode=?\r");
    const auto farAway = unit.clock().now() + 10s;
    QVERIFY(line->waitForBytes(farAway));
    QCOMPARE(unit.nowUs() - sentAt, 3'000);
    QCOMPARE(line->readAll(), QByteArray("ru"));
    QVERIFY(line->waitForBytes(farAway));
    QCOMPARE(unit.nowUs() - sentAt, 153'000);
    QCOMPARE(line->readAll(), QByteArray("di\r\n"));
    // Silence runs to the deadline, not a microsecond past it.
    const auto deadline = unit.clock().now() + 100ms;
    QVERIFY(!line->waitForBytes(deadline));
    QCOMPARE(unit.clock().now(), deadline);
}

void TestVirtualUnit::repliesDoNotOutliveThePort()
{
    sim::VirtualUnit unit;
    unit.setReplyOverride("at+pnetid=?", {{"0x0001\r\n", 150}});
    {
        const auto line = commandLine(unit);
        QVERIFY(line);
        line->write("at+sf=?\r");
        unit.clock().pause(20ms);
        line->write("at+pnetid=?\r");
        unit.clock().pause(20ms);
    }
    QVERIFY(!unit.isPortOpen());
    unit.clock().pause(250ms);
    auto line = unit.makeLine();
    QVERIFY(line->open(unit.portName(), 9600));
    QVERIFY(!line->waitForBytes(unit.clock().now() + 500ms));
    QCOMPARE(unit.openCount(), 2);
}

void TestVirtualUnit::droppedLineKeepsWhatCameBeforeTheCut()
{
    sim::VirtualUnit unit;
    unit.dropLineDuringReply("at+pmcast=?", 3);
    const auto line = commandLine(unit);
    QVERIFY(line);
    line->write("at+pmcast=?\r");
    // A reader that looks only after a while still gets what was sent before the cut.
    unit.clock().pause(100ms);
    QCOMPARE(line->readAll(), QByteArray("3\r\n"));
    QCOMPARE(line->error(), Line::Error::Lost);
    QVERIFY(unit.isLineDropped());
    QVERIFY(!unit.isPortOpen());
    QVERIFY(!line->write("at+exit\r"));
    QVERIFY(!line->waitForBytes(unit.clock().now() + 100ms));

    // The adapter is gone for good.
    line->close();
    auto again = unit.makeLine();
    QVERIFY(!again->open(unit.portName(), 9600));
    QCOMPARE(again->error(), Line::Error::NotFound);
}

void TestVirtualUnit::onlyItsOwnPortOpens()
{
    sim::VirtualUnit unit;
    auto line = unit.makeLine();
    QVERIFY(!line->open(QStringLiteral("/dev/ttyUSB0"), 9600));
    QCOMPARE(line->error(), Line::Error::NotFound);
    QVERIFY(line->open(unit.portName(), 9600));
    // One holder at a time, as with an exclusive serial port.
    auto second = unit.makeLine();
    QVERIFY(!second->open(unit.portName(), 9600));
    QCOMPARE(second->error(), Line::Error::OpenFailed);
    QCOMPARE(unit.openCount(), 1);
}

QTEST_GUILESS_MAIN(TestVirtualUnit)
#include "tst_virtualunit.moc"
