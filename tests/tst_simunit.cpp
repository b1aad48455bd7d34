/*
 * Exercises a simulated serial unit at two levels. The UnitModel tests hand it bytes together with
 * microsecond timestamps and get back replies with due times, so guard silences, boot times and
 * bursts are checked without waiting. The SimUnit tests open its pty as a tool would and run in
 * real time, hence their sleeps and tolerances. At both levels, commands are answered only after
 * an escape sequence followed by silence, so most tests begin with an escape and, in the model
 * tests, carry on from the time it returns.
 */
#include "sim/simunit.h"
#include "sim/unitmodel.h"

#include <QtTest>

#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// Registers the type with QVariant, which the addColumn and QFETCH calls below need for state
// columns; it has to stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(sim::UnitState)
Q_DECLARE_METATYPE(sim::ReplyBurst)

namespace sim {

// Found by QCOMPARE through argument-dependent lookup: failures show both states.
char *toString(const UnitState &s)
{
    // The three single arg() calls use up %1 to %3. The last call fills %4 to %8 in one pass, so a
    // percent sign inside one of those strings is not taken for a placeholder.
    const QString text = QStringLiteral("%1 ch=%2 sf=%3 net=%4 local=%5 dest=%6 %7 [%8]")
                             .arg(s.mode)
                             .arg(s.channel)
                             .arg(s.spreadingFactor)
                             .arg(s.networkId, s.localId, s.destinationId, s.castMode,
                                  s.multicast.join(QLatin1Char(',')));
    // Qt Test releases the returned text with delete[], so it must be a qstrdup copy and not a
    // pointer into the temporary byte array.
    return qstrdup(text.toLatin1().constData());
}

} // namespace sim

using sim::ReplyBurst;
using sim::SimUnit;
using sim::TimedOutput;
using sim::UnitModel;
using sim::UnitState;

namespace {

// As a qint64 it makes products such as 300 * ms 64-bit, matching the model's timestamps.
constexpr qint64 ms = 1000; // microseconds

// The tool's escape: "+++E", 0.1 s, "+++", 0.2 s. Returns the time it ends.
qint64 escape(UnitModel &model, qint64 atUs = 0)
{
    model.feed("+++E", atUs);
    model.feed("+++", atUs + 100 * ms);
    // Reports the silence to the model; without this call it would show only when the next bytes
    // are fed. Started at 0, the last byte comes at 100 ms and the call at 300 ms, well past the
    // 50 ms guard. Callers go on from the returned time so that the model's clock does not run
    // backwards.
    model.onIdle(atUs + 300 * ms);
    return atUs + 300 * ms;
}

// Drops due times and hang-up marks, so it suits tests that care only about the reply text.
QByteArray joined(const QList<TimedOutput> &outputs)
{
    QByteArray bytes;
    for (const TimedOutput &output : outputs)
        bytes += output.bytes;
    return bytes;
}

// Adds the carriage return that completes a command. The model returns its replies immediately
// with their due times attached, so nothing has to be advanced to collect them.
QByteArray ask(UnitModel &model, const QByteArray &command, qint64 atUs)
{
    return joined(model.feed(command + '\r', atUs).outputs);
}

// Starts from the default state, so a test row spells out only the fields in which it differs.
UnitState changed(const std::function<void(UnitState &)> &change)
{
    UnitState state;
    change(state);
    return state;
}

void sleepMs(int duration)
{
    // Blocks this thread without running an event loop, so the pty tests depend on SimUnit serving
    // its end meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(duration));
}

// The tool's end of the pty, opened as a bare POSIX serial port.
class Port
{
public:
    // O_NOCTTY keeps the pty from becoming the process's controlling terminal. O_NONBLOCK leaves
    // all waiting to poll(), so a read cannot hang the test.
    explicit Port(const QString &path)
        : m_fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        termios raw{};
        // Raw mode turns off echo, line buffering and CR/LF translation; otherwise the terminal
        // layer could alter the very bytes the tests compare.
        if (m_fd >= 0 && ::tcgetattr(m_fd, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_fd, TCSANOW, &raw);
        }
    }
    ~Port() { close(); }
    // The object owns the descriptor; a copy would close it a second time.
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool hungUp() const { return m_hungUp; }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Resetting the descriptor makes a second close(), such as the destructor's, do nothing.
        m_fd = -1;
    }

    bool write(const QByteArray &bytes)
    {
        // True only if the whole array was accepted at once; an error returns -1 and so compares
        // as false.
        return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    void escape()
    {
        // Same rhythm as the model helper, but in real time: returning after 200 ms leaves the
        // guard silence behind, so a command may follow directly.
        write("+++E");
        sleepMs(100);
        write("+++");
        sleepMs(200);
    }

    // Whatever is there at the first moment something is, or nothing after the timeout.
    QByteArray waitForBytes(int timeoutMs)
    {
        pollfd p = {m_fd, POLLIN, 0};
        // Also wakes for a hang-up, which poll() reports without being asked. The read below then
        // yields no bytes and sets the flag, which is how hungUp() tells a lost line from a plain
        // timeout, both of which return an empty array.
        if (::poll(&p, 1, timeoutMs) <= 0)
            return {};
        char buffer[512];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0) {
            m_hungUp = true;
            return {};
        }
        return QByteArray(buffer, int(n));
    }

    // Everything up to the first silence of a whole window.
    QByteArray readReply(int windowMs = 100)
    {
        QByteArray reply;
        // The window starts afresh after every part. With the default 100 ms, bursts 20 ms apart
        // are joined, but a 150 ms gap ends the reply after the first burst; tests of such gaps
        // use waitForBytes instead.
        for (QByteArray part; !(part = waitForBytes(windowMs)).isEmpty();)
            reply += part;
        return reply;
    }

private:
    int m_fd = -1;
    bool m_hungUp = false;
};

} // namespace

// Qt Test runs a slot once for each row built by the slot of the same name ending in _data. Each
// run makes its own model or unit, so no state passes from one test to the next.
class TestSimUnit : public QObject
{
    Q_OBJECT

private slots:
    void escapeIntoCommandMode_data();
    void escapeIntoCommandMode();
    void escapeReplyComesFirst();
    void commandFraming_data();
    void commandFraming();
    void queries_data();
    void queries();
    void setCommands_data();
    void setCommands();
    void ignoredSettingAnswersOkButKeepsValue();
    void exitAndRebootLeaveCommandMode();
    void errorOnFirstModeQueryOnly();
    void replyOverrideBurstsAndOrder();
    void lineDrop_data();
    void lineDrop();

    void conversationOverPty();
    void burstsKeepTheirGapsOnTheLine();
    void repliesDoNotOutliveThePort();
    void droppedLineHangsUpAfterTheFirstBytes();
};

void TestSimUnit::escapeIntoCommandMode_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QList<int>>("atMs");
    QTest::addColumn<int>("idleAtMs"); // -1: only the next command's arrival shows the silence
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("entered");

    QTest::newRow("tool's escape")
        << QByteArrayList{"+++E", "+++"} << QList<int>{0, 100} << 300 << false << true;
    // The E follows the three plus signs without a pause, so the guard silence never begins for
    // them.
    QTest::newRow("+++E alone") << QByteArrayList{"+++E"} << QList<int>{0} << 300 << false << false;
    // Silence counts from the last byte, and the limit is inclusive: 49 ms is too short, 50 ms is
    // enough.
    QTest::newRow("guard not over")
        << QByteArrayList{"+++"} << QList<int>{0} << 49 << false << false;
    QTest::newRow("guard just over")
        << QByteArrayList{"+++"} << QList<int>{0} << 50 << false << true;
    QTest::newRow("byte within guard")
        << QByteArrayList{"+++", "a"} << QList<int>{0, 20} << 300 << false << false;
    // Plus signs are counted across reads; the silence runs from the second read at 10 ms.
    QTest::newRow("split over reads")
        << QByteArrayList{"+", "++"} << QList<int>{0, 10} << 300 << false << true;
    QTest::newRow("inside text") << QByteArrayList{"ab+++cd"} << QList<int>{0} << 300 << false
                                 << false;
    // No idle call is made here. The query arrives at 60 ms, and the model has to recognise the
    // elapsed guard before it treats those bytes as a command.
    QTest::newRow("silence seen late")
        << QByteArrayList{"+++"} << QList<int>{0} << -1 << false << true;
    QTest::newRow("silent unit") << QByteArrayList{"+++E", "+++"} << QList<int>{0, 100} << 300
                                 << true << false;
}

void TestSimUnit::escapeIntoCommandMode()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QList<int>, atMs);
    QFETCH(int, idleAtMs);
    QFETCH(bool, silent);
    QFETCH(bool, entered);

    UnitModel model;
    model.setSilent(silent);
    for (int i = 0; i < chunks.size(); ++i)
        model.feed(chunks[i], atMs[i] * ms);
    if (idleAtMs >= 0) {
        model.onIdle(idleAtMs * ms);
        QCOMPARE(model.isCommandMode(), entered);
    }
    const qint64 askAt = (idleAtMs >= 0 ? idleAtMs : atMs.last() + 60) * ms;
    // Outside command mode a query gets no bytes at all, not even an error, so an empty reply
    // confirms what the mode flag says.
    QCOMPARE(ask(model, "at+pch=?", askAt),
             entered ? QByteArray("5,868.100MHz\r\n") : QByteArray());
}

void TestSimUnit::escapeReplyComesFirst()
{
    UnitModel model;
    model.setEscapeReply("hello\r\n");
    model.feed("+++", 0);
    // The greeting is due when the guard ends, counted from the plus signs at 0, and not at 80 ms
    // when the silence is reported.
    const QList<TimedOutput> greeting = model.onIdle(80 * ms);
    QCOMPARE(greeting.size(), 1);
    QCOMPARE(greeting[0].bytes, QByteArray("hello\r\n"));
    QCOMPARE(greeting[0].atUs, UnitModel::guardSilenceUs);
}

void TestSimUnit::commandFraming_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QByteArray>("replies");

    QTest::newRow("listening") << false << QByteArray("5,868.100MHz\r\n9,125kHz\r\n");
    QTest::newRow("silent, still framed") << true << QByteArray();
}

void TestSimUnit::commandFraming()
{
    QFETCH(bool, silent);
    QFETCH(QByteArray, replies);

    UnitModel model;
    model.setSilent(silent);
    QByteArrayList lines;
    QList<TimedOutput> outputs;
    // Collects across reads, since a line is reported by the read that brings its carriage return,
    // not by the one that starts it.
    const auto take = [&](const QByteArray &bytes, qint64 atUs) {
        const sim::FeedResult result = model.feed(bytes, atUs);
        lines += result.lines;
        outputs += result.outputs;
    };
    take("+++E", 0);
    take("+++", 100 * ms);
    // Two commands in one read, the second split over two; LF is not part of a line.
    take("at+pch=?\r\nat+s", 300 * ms);
    take("f=?\r", 301 * ms);

    // Lines come without terminators, and neither the escape bytes nor the LF may leak into them.
    // The second is put together from "at+s" and "f=?". A silent unit must report the same lines
    // although it answers none.
    QCOMPARE(lines, (QByteArrayList{"at+pch=?", "at+sf=?"}));
    QCOMPARE(joined(outputs), replies);
}

void TestSimUnit::queries_data()
{
    QTest::addColumn<UnitState>("state");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");

    const UnitState unit;
    QTest::newRow("mode rudi") << unit << QByteArray("at+mode=?") << QByteArray("rudi\r\n");
    QTest::newRow("mode radio") << changed([](UnitState &s) { s.mode = "radio"; })
                                << QByteArray("at+mode=?") << QByteArray("radio\r\n");
    QTest::newRow("channel") << unit << QByteArray("at+pch=?") << QByteArray("5,868.100MHz\r\n");
    // Shows that the frequency follows the channel: 867.100 for channel 0 against 868.100 for the
    // default channel 5.
    QTest::newRow("channel 0") << changed([](UnitState &s) { s.channel = 0; })
                               << QByteArray("at+pch=?") << QByteArray("0,867.100MHz\r\n");
    QTest::newRow("spreading factor")
        << unit << QByteArray("at+sf=?") << QByteArray("9,125kHz\r\n");
    QTest::newRow("network id") << changed([](UnitState &s) { s.networkId = "0x00a0"; })
                                << QByteArray("at+pnetid=?") << QByteArray("0x00a0\r\n");
    QTest::newRow("local id") << unit << QByteArray("at+plocal=?") << QByteArray("0x0010\r\n");
    QTest::newRow("destination id")
        << unit << QByteArray("at+ptransdest=?") << QByteArray("0x0020\r\n");
    QTest::newRow("cast mode") << unit << QByteArray("at+ptransmode=?") << QByteArray("mcast\r\n");
    // The count has a line of its own before the comma-separated list; with an empty list, only
    // "0" is sent and no second line.
    QTest::newRow("multicast list")
        << unit << QByteArray("at+pmcast=?") << QByteArray("3\r\n0x0101,0x0102,0x0103\r\n");
    QTest::newRow("multicast empty") << changed([](UnitState &s) { s.multicast.clear(); })
                                     << QByteArray("at+pmcast=?") << QByteArray("0\r\n");
    QTest::newRow("unknown setting") << unit << QByteArray("at+pfoo=?") << QByteArray("ERROR\r\n");
    QTest::newRow("no equals sign") << unit << QByteArray("at+pch") << QByteArray("ERROR\r\n");
    // A lone carriage return is ignored, unlike an unknown command, which gets ERROR.
    QTest::newRow("empty line") << unit << QByteArray() << QByteArray();
}

void TestSimUnit::queries()
{
    QFETCH(UnitState, state);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);

    UnitModel model;
    model.setState(state);
    const qint64 at = escape(model);
    QCOMPARE(ask(model, command, at), reply);
    // A query must leave the whole state as it was, not just the setting asked for.
    QCOMPARE(model.state(), state);
}

void TestSimUnit::setCommands_data()
{
    QTest::addColumn<UnitState>("start");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<UnitState>("result");

    const UnitState unit;
    const UnitState radio = changed([](UnitState &s) { s.mode = "radio"; });
    const auto row = [&unit](const char *name, const QByteArray &command,
                             const std::function<void(UnitState &)> &change) {
        // Expects OK and the default state with just this change; the refused helper below expects
        // ERROR and the default state untouched.
        QTest::newRow(name) << unit << command << true << changed(change);
    };
    const auto refused = [&unit](const char *name, const QByteArray &command) {
        QTest::newRow(name) << unit << command << false << unit;
    };

    // The words differ by direction: the mode is set with "pmac" but read back as "rudi", and
    // setting "rudi" is an error. Starting from radio makes the switch visible.
    QTest::newRow("pmac selects rudi") << radio << QByteArray("at+mode=pmac") << true << unit;
    QTest::newRow("radio") << unit << QByteArray("at+mode=radio") << true << radio;
    QTest::newRow("rudi is no set word") << radio << QByteArray("at+mode=rudi") << false << radio;
    row("channel", "at+pch=12", [](UnitState &s) { s.channel = 12; });
    refused("channel out of range", "at+pch=31");
    refused("channel not decimal", "at+pch=1a");
    refused("channel empty", "at+pch=");
    row("spreading factor", "at+sf=12", [](UnitState &s) { s.spreadingFactor = 12; });
    refused("spreading factor too low", "at+sf=6");
    // IDs are stored exactly as sent: letter case is kept, and the short 0x7 further down is not
    // padded to four digits.
    row("network id as sent", "at+pnetid=0x00A0", [](UnitState &s) { s.networkId = "0x00A0"; });
    row("local id lower case", "at+plocal=0x0abc", [](UnitState &s) { s.localId = "0x0abc"; });
    row("destination short", "at+ptransdest=0x7", [](UnitState &s) { s.destinationId = "0x7"; });
    refused("bare prefix", "at+plocal=0x");
    refused("id without prefix", "at+plocal=0010");
    refused("id not hex", "at+ptransdest=0x00g0");
    row("unicast", "at+ptransmode=ucast", [](UnitState &s) { s.castMode = "ucast"; });
    refused("unknown cast mode", "at+ptransmode=bcast");
    row("multicast add appends", "at+pmcast=add,0x0104",
        [](UnitState &s) { s.multicast.append("0x0104"); });
    // Adding an ID already listed answers OK without a second entry, whereas deleting an absent
    // one is an error.
    row("multicast add present", "at+pmcast=add,0x0102", [](UnitState &) {});
    // List entries are compared as text, so 0x0A and 0x0a count as two entries although their
    // values are equal.
    QTest::newRow("multicast case counts")
        << changed([](UnitState &s) { s.multicast = QStringList{"0x0A"}; })
        << QByteArray("at+pmcast=add,0x0a") << true << changed([](UnitState &s) {
               s.multicast = QStringList{"0x0A", "0x0a"};
           });
    row("multicast delete", "at+pmcast=del,0x0102", [](UnitState &s) {
        s.multicast = QStringList{"0x0101", "0x0103"};
    });
    refused("multicast delete absent", "at+pmcast=del,0x0999");
    refused("multicast unknown action", "at+pmcast=put,0x0101");
}

void TestSimUnit::setCommands()
{
    QFETCH(UnitState, start);
    QFETCH(QByteArray, command);
    QFETCH(bool, accepted);
    QFETCH(UnitState, result);

    UnitModel model;
    model.setState(start);
    const qint64 at = escape(model);
    QCOMPARE(ask(model, command, at), accepted ? QByteArray("OK\r\n") : QByteArray("ERROR\r\n"));
    QCOMPARE(model.state(), result);
}

void TestSimUnit::ignoredSettingAnswersOkButKeepsValue()
{
    UnitModel model;
    model.ignoreSetting("at+pch");
    const qint64 at = escape(model);
    QCOMPARE(ask(model, "at+pch=12", at), QByteArray("OK\r\n"));
    // Another setting still takes effect, so ignoring is tied to the named one.
    QCOMPARE(ask(model, "at+sf=7", at + 1 * ms), QByteArray("OK\r\n"));
    QCOMPARE(ask(model, "at+pch=?", at + 2 * ms), QByteArray("5,868.100MHz\r\n"));
    QCOMPARE(model.state().spreadingFactor, 7);

    model.clearIgnoredSettings();
    ask(model, "at+pch=12", at + 3 * ms);
    QCOMPARE(model.state().channel, 12);
}

void TestSimUnit::exitAndRebootLeaveCommandMode()
{
    UnitModel model;
    qint64 at = escape(model);
    // The OK still goes out before command mode ends; the query after it meets silence until a new
    // escape.
    QCOMPARE(ask(model, "at+exit", at), QByteArray("OK\r\n"));
    QCOMPARE(ask(model, "at+pch=?", at + 10 * ms), QByteArray());
    at = escape(model, at + 20 * ms);
    QCOMPARE(ask(model, "at+pch=?", at), QByteArray("5,868.100MHz\r\n"));

    model.setBootTimeMs(500);
    // With a 500 ms boot, the escape begun 150 ms after the reboot ends at 450 ms, still inside
    // it. The one begun at 500 ms falls outside and brings the unit back.
    const qint64 rebootAt = at + 10 * ms;
    QCOMPARE(ask(model, "at+reboot", rebootAt), QByteArray("OK\r\n"));
    // An escape that ends inside the boot time is not heard, and neither is what follows.
    at = escape(model, rebootAt + 150 * ms);
    QVERIFY(!model.isCommandMode());
    QCOMPARE(ask(model, "at+pch=?", at), QByteArray());
    at = escape(model, rebootAt + 500 * ms);
    QCOMPARE(ask(model, "at+pch=?", at), QByteArray("5,868.100MHz\r\n"));
}

void TestSimUnit::errorOnFirstModeQueryOnly()
{
    UnitModel model;
    model.setErrorOnFirstModeQuery(true);
    const qint64 at = escape(model);
    QCOMPARE(ask(model, "at+mode=?", at), QByteArray("error\r\n"));
    // The fault is used up by the first query, and its lower-case "error" differs from the ERROR
    // given for bad commands.
    QCOMPARE(ask(model, "at+mode=?", at + 1 * ms), QByteArray("rudi\r\n"));
}

void TestSimUnit::replyOverrideBurstsAndOrder()
{
    UnitModel model;
    // With no general delay, due times come from the bursts alone.
    model.setReplyDelayMs(0);
    // Each delay counts from the burst before it: "ru" is due 10 ms after the command, and "di" at
    // 10 + 150 = 160 ms.
    model.setReplyOverride("at+mode=?", {{"ru", 10}, {"di\r\n", 150}});
    qint64 at = escape(model);
    // The second round proves that the override stays in force. Rounds are 500 ms apart, so the
    // previous reply is finished before the next command.
    for (int round = 0; round < 2; ++round, at += 500 * ms) {
        const QList<TimedOutput> out = model.feed("at+mode=?\r", at).outputs;
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0].bytes, QByteArray("ru"));
        QCOMPARE(out[0].atUs, at + 10 * ms);
        QCOMPARE(out[1].bytes, QByteArray("di\r\n"));
        QCOMPARE(out[1].atUs, at + 160 * ms);
    }

    // A prompt reply queues behind the slow one instead of overtaking it on the line.
    const QList<TimedOutput> next = model.feed("at+mode=?\rat+sf=?\r", at).outputs;
    QCOMPARE(next.last().bytes, QByteArray("9,125kHz\r\n"));
    // Without queueing, the second reply would be due at once, ahead of the override's last burst
    // at 160 ms.
    QVERIFY(next.last().atUs >= at + 160 * ms);

    model.clearReplyOverrides();
    QCOMPARE(ask(model, "at+mode=?", at + 500 * ms), QByteArray("rudi\r\n"));
}

void TestSimUnit::lineDrop_data()
{
    QTest::addColumn<QList<ReplyBurst>>("bursts"); // empty: the unit's own reply
    QTest::addColumn<int>("keep");
    QTest::addColumn<QByteArrayList>("sent");

    // The own reply starts with "3", CR and LF, so keeping three bytes cuts exactly after the
    // count line.
    QTest::newRow("inside the reply") << QList<ReplyBurst>() << 3 << QByteArrayList{"3\r\n"};
    // The limit runs over the whole reply: "ab" uses two of the three bytes, leaving one for "c".
    QTest::newRow("across bursts")
        << QList<ReplyBurst>{{"ab", 0}, {"cd", 20}} << 3 << QByteArrayList{"ab", "c"};
    // Even with nothing to send, one empty output remains, because it has to carry the hang-up.
    QTest::newRow("before any byte") << QList<ReplyBurst>() << 0 << QByteArrayList{""};
}

void TestSimUnit::lineDrop()
{
    QFETCH(QList<ReplyBurst>, bursts);
    QFETCH(int, keep);
    QFETCH(QByteArrayList, sent);

    UnitModel model;
    if (!bursts.isEmpty())
        model.setReplyOverride("at+pmcast=?", bursts);
    model.dropLineDuringReply("at+pmcast=?", keep);
    const qint64 at = escape(model);
    const QList<TimedOutput> out = model.feed("at+pmcast=?\r", at).outputs;
    QByteArrayList bytes;
    for (const TimedOutput &output : out) {
        bytes.append(output.bytes);
        // Compares addresses to find the last element, which works only because the loop takes
        // references; just that output may end the line.
        QCOMPARE(output.hangUpAfter, &output == &out.last());
    }
    QCOMPARE(bytes, sent);
}

void TestSimUnit::conversationOverPty()
{
    SimUnit unit;
    QVERIFY2(unit.isValid(), qPrintable(unit.errorString()));
    QVERIFY(unit.portName().startsWith(QLatin1String("/dev/")));
    QVERIFY(!unit.isPortOpen());

    {
        Port port(unit.portName());
        QVERIFY(port.isOpen());
        // The unit notices an opened port with some delay, so the test waits for it before
        // sending.
        QVERIFY(unit.waitForPortOpen(1000));
        port.escape();
        // Taken from the unit's own clock, so it can be compared with the arrival times checked
        // below.
        const qint64 sentAt = unit.nowUs();
        port.write("at+pch=?\r");
        QCOMPARE(port.readReply(), QByteArray("5,868.100MHz\r\n"));
        port.write("at+sf=7\r");
        QCOMPARE(port.readReply(), QByteArray("OK\r\n"));

        QCOMPARE(unit.receivedBytes(), QByteArray("+++E+++at+pch=?\rat+sf=7\r"));
        const QList<SimUnit::ReceivedChunk> chunks = unit.received();
        // Only a lower bound, since the pty may split a write over several reads.
        QVERIFY(chunks.size() >= 3);
        // The 5 ms of slack under the 100 ms pause allows for the first chunk being noticed late.
        QVERIFY(chunks[1].atUs - chunks[0].atUs >= 95 * ms);
        QCOMPARE(unit.commandTexts(), (QStringList{"at+pch=?", "at+sf=7"}));
        const qint64 arrived = unit.commands().first().atUs;
        QVERIFY(arrived >= sentAt && arrived < sentAt + 50 * ms);
        QCOMPARE(unit.state().spreadingFactor, 7);
    }
    // Leaving the block destroyed the port, and that closing is what the unit must now detect.
    QVERIFY(unit.waitForPortClosed(1000));
    const QList<SimUnit::PortEvent> events = unit.portEvents();
    QCOMPARE(events.size(), 2);
    QVERIFY(events[0].opened && !events[1].opened);
    QVERIFY(events[1].atUs > events[0].atUs);

    Port again(unit.portName());
    QVERIFY(unit.waitForPortOpen(1000));
    // The same port name works again after a close, and the count covers both openings.
    QCOMPARE(unit.openCount(), 2);
}

void TestSimUnit::burstsKeepTheirGapsOnTheLine()
{
    SimUnit unit;
    QVERIFY2(unit.isValid(), qPrintable(unit.errorString()));
    unit.setReplyOverride("at+mode=?", {{"ru", 0}, {"di\r\n", 150}});
    Port port(unit.portName());
    port.escape();
    port.write("at+mode=?\r");
    QCOMPARE(port.waitForBytes(1000), QByteArray("ru"));
    // The clock starts when the first burst is read, possibly a little after it was sent, so the
    // check accepts 140 ms for a 150 ms gap.
    const auto first = std::chrono::steady_clock::now();
    QCOMPARE(port.waitForBytes(1000), QByteArray("di\r\n"));
    QVERIFY(std::chrono::steady_clock::now() - first >= std::chrono::milliseconds(140));
}

void TestSimUnit::repliesDoNotOutliveThePort()
{
    SimUnit unit;
    QVERIFY2(unit.isValid(), qPrintable(unit.errorString()));
    unit.setReplyOverride("at+pnetid=?", {{"0x0001\r\n", 150}});
    {
        Port port(unit.portName());
        port.escape();
        // One reply waits unread when the port closes, the other is due only after that.
        port.write("at+sf=?\r");
        // Leaves time for the first answer to reach the pty, where it stays unread.
        sleepMs(20);
        port.write("at+pnetid=?\r");
        sleepMs(20);
    }
    QVERIFY(unit.waitForPortClosed(1000));
    // Longer than the 150 ms burst delay, so the second reply falls due while the port is closed;
    // neither may greet the next opening.
    sleepMs(250);
    Port port(unit.portName());
    QVERIFY(unit.waitForPortOpen(1000));
    QCOMPARE(port.readReply(), QByteArray());
}

void TestSimUnit::droppedLineHangsUpAfterTheFirstBytes()
{
    SimUnit unit;
    QVERIFY2(unit.isValid(), qPrintable(unit.errorString()));
    unit.dropLineDuringReply("at+pmcast=?", 3);
    Port port(unit.portName());
    port.escape();
    port.write("at+pmcast=?\r");
    // A reader that looks only after a while still gets what was sent before the cut.
    sleepMs(100);
    QCOMPARE(port.readReply(), QByteArray("3\r\n"));
    QVERIFY(unit.waitForPortClosed(1000));
    QVERIFY(unit.isLineDropped());
    // The flag is set only by a read, so one more wait is needed to be sure the hang-up is seen.
    // Writing to the cut line must then fail.
    port.waitForBytes(1000);
    QVERIFY(port.hungUp());
    QVERIFY(!port.write("at+exit\r"));
}

QTEST_GUILESS_MAIN(TestSimUnit)
#include "tst_simunit.moc"
