/*
 * Follows the traffic with a unit from raw bytes to what the technician reads: escaped text,
 * timestamped lines, the bounded ConversationLog, the status line, the log page and the saved
 * file. The transcript functions are tested on plain values. The window tests then click the read
 * button or feed the log directly, and use parse() to split finished lines back into fields.
 * LogPage builds its view only when its tab is first shown, so the tests cover lines logged both
 * before and after that moment.
 */
#include "link/transcript.h"
#include "platform/language.h"
#include "unitrig.h"
#include "window/conversationlog.h"
#include "window/logpage.h"
#include "window/statusline.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using transcript::Direction;

namespace {

// One log line taken apart. A default-made LogLine has an invalid time, which is how callers see
// that parse() did not recognise the line.
struct LogLine
{
    QTime time;
    QString direction;
    QString port;
    QString text;
};

LogLine parse(const QString &line)
{
    // Fields are parted by exactly two spaces. The port is a run without spaces and may be empty;
    // the text takes the rest of the line, spaces included. So "10:21:05.007  RX  COM3  OK<CR>"
    // gives the direction RX, the port COM3 and the text OK<CR>.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d)  (TX|RX|--)  (\\S*)  (.*)$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return {};
    return {QTime::fromString(match.captured(1), QStringLiteral("hh:mm:ss.zzz")), match.captured(2),
            match.captured(3), match.captured(4)};
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void visible_data();
    void visible();
    void lineSplitting_data();
    void lineSplitting();
    void readIsLogged();
    void bounded();
    void stepsReachStatusLine();
    void pageFilledWhenFirstShown();
    void save();
};

void TestLog::visible_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("command") << QByteArray("at+pch=?\r") << "at+pch=?<CR>";
    QTest::newRow("reply") << QByteArray("rudi\r\n") << "rudi<CR><LF>";
    // Tab has a name of its own, while escape is shown by its value as two upper-case hex digits.
    QTest::newRow("escape and tab") << QByteArray("\x1b\t+++") << "<0x1B><TAB>+++";
    // The length is passed because the array would otherwise end at the nul byte and hold only the
    // "a".
    QTest::newRow("nul, DEL, high bytes") << QByteArray("a\0\x7f\xff", 4) << "a<0x00><0x7F><0xFF>";
    // A "<" from the unit cannot pass for a control character.
    QTest::newRow("angle bracket") << QByteArray("<CR>") << "<0x3C>CR>";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestLog::visible()
{
    QFETCH(QByteArray, bytes);
    QTEST(transcript::visible(bytes), "text");
}

void TestLog::lineSplitting_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one line") << QByteArray("OK\r\n") << QStringList{"OK<CR><LF>"};
    // The cut comes after the line feed, so the line end stays with its own line and the
    // unfinished rest becomes a second one.
    QTest::newRow("two lines in one read")
        << QByteArray("0x0101\r\n0x0102") << QStringList{"0x0101<CR><LF>", "0x0102"};
    // Without a line end the bytes are cut at every bytesPerLine: two full lines, then the three
    // bytes left over.
    QTest::newRow("no line end, long")
        << QByteArray(transcript::bytesPerLine * 2 + 3, 'x')
        << QStringList{QString(transcript::bytesPerLine, 'x'),
                       QString(transcript::bytesPerLine, 'x'), "xxx"};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void TestLog::lineSplitting()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    // 5 seconds and 7 milliseconds show the zero padding: the line must begin with 10:21:05.007.
    const QTime time(10, 21, 5, 7);
    const QStringList lines = transcript::lines(time, Direction::Received, "/dev/ttyUSB0", bytes);
    QCOMPARE(lines.size(), texts.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i), "10:21:05.007  RX  /dev/ttyUSB0  " + texts.at(i));
}

// The log of a Read Device holds every byte that went over the line, in order, with the port.
void TestLog::readIsLogged()
{
    UnitRig rig;
    // The log is examined straight after the click without waiting, so the test relies on the
    // whole read being finished when click() returns.
    rig.window.but1->click();
    const QString port = rig.unit.portName();

    QStringList sentTexts;
    QString receivedText;
    QTime last(0, 0);
    int firstReply = -1;
    int modeQuery = -1;
    const QStringList lines = rig.window.conversationLog->lines();
    for (int i = 0; i < lines.size(); ++i) {
        const LogLine line = parse(lines.at(i));
        QVERIFY2(line.time.isValid(), qPrintable(lines.at(i)));
        // Equal times are allowed, as several lines can fall within one millisecond; only a step
        // backwards fails.
        QVERIFY2(line.time >= last, qPrintable(lines.at(i)));
        last = line.time;
        // Lines marked "--" are step messages, not bytes on the line, so they are left out of the
        // traffic compared below.
        if (line.direction == "--")
            continue;
        QCOMPARE(line.port, port);
        if (line.direction == "TX") {
            sentTexts << line.text;
            if (line.text == "at+mode=?<CR>")
                modeQuery = i;
        } else {
            // A reply may be spread over several reads and so over several log lines. Joining the
            // pieces makes the checks below independent of where they were cut.
            receivedText += line.text;
            if (firstReply < 0)
                firstReply = i;
        }
    }
    // The first two strings go out without a carriage return, while each query ends in one, so the
    // log must show <CR> only on the queries.
    QStringList expected{"+++E", "+++"};
    for (const QString &query : rudiQueries)
        expected << query + "<CR>";
    QCOMPARE(sentTexts, expected);
    QCOMPARE(rig.sent(), rudiQueries);
    // Both indexes start at -1. A missing mode query fails the first condition, and a log without
    // any reply fails the second, since -1 is not greater than a valid index.
    QVERIFY(modeQuery >= 0 && firstReply > modeQuery);
    QVERIFY2(receivedText.startsWith("rudi<CR><LF>"), qPrintable(receivedText));
    QVERIFY(receivedText.contains("0x0001<CR><LF>"));
}

void TestLog::bounded()
{
    ConversationLog log;
    QCOMPARE(log.maxLines(), 5000);
    // The lines are numbered 0 to 11999. With room for 5000, the oldest 7000 are dropped and 7000
    // becomes the first.
    for (int i = 0; i < 12000; ++i)
        log.sent("COM3", QByteArray::number(i) + '\r');
    QCOMPARE(log.lines().size(), 5000);
    QVERIFY(log.lines().first().endsWith("  7000<CR>"));
    QVERIFY(log.lines().last().endsWith("  11999<CR>"));

    // Lowering the limit trims the lines already held at once, from the old end: 11997, 11998 and
    // 11999 remain.
    log.setMaxLines(3);
    QCOMPARE(log.lines().size(), 3);
    QVERIFY(log.lines().first().endsWith("  11997<CR>"));
}

// The status line shows a step in the technician's language; the log keeps it in English.
void TestLog::stepsReachStatusLine()
{
    QthreadApp window;
    // The phrase keeps its source text and its arguments apart from any translation, so the same
    // object can be shown in English and later in German.
    const text::Phrase step =
        text::phrase("Conversation", "Reading %1 of %2 settings…").arg(3).arg(8);
    const QString english = QStringLiteral("Reading 3 of 8 settings\u2026");
    window.conversationLog->step(step);
    QCOMPARE(window.statusLine->message(), english);
    QCOMPARE(window.statusLine->kind(), StatusLine::Kind::Progress);
    LogLine line = parse(window.conversationLog->lines().last());
    QCOMPARE(line.direction, QString("--"));
    QCOMPARE(line.text, english);

    // A failing QCOMPARE returns from the test function at once. Restoring the language in a
    // destructor covers that path too, so later tests still run in English.
    struct BackToEnglish
    {
        ~BackToEnglish() { language::use(language::english); }
    } backToEnglish;
    language::use(QStringLiteral("de"));
    window.conversationLog->step(step);
    QCOMPARE(window.statusLine->message(), QString("Lese Einstellung 3 von 8\u2026"));
    line = parse(window.conversationLog->lines().last());
    QCOMPARE(line.text, english);
}

// The page's widgets wait for the first look at it, then show what was logged before and after.
void TestLog::pageFilledWhenFirstShown()
{
    UnitRig rig;
    LogPage *page = rig.window.tab_log;
    rig.window.show();
    rig.window.but1->click();
    // Showing the window and logging a whole read is not enough to create the view; it stays null
    // until the tab is selected.
    QVERIFY(!page->view());

    rig.window.tabWidget_2->setCurrentWidget(page);
    QVERIFY(page->view() && page->saveButton());
    QVERIFY(page->view()->isReadOnly());
    // With equal limits the view and the log drop their oldest lines together, so their texts can
    // stay identical after the limit is reached.
    QCOMPARE(page->view()->maximumBlockCount(), rig.window.conversationLog->maxLines());
    QCOMPARE(page->view()->toPlainText(), rig.window.conversationLog->lines().join('\n'));

    // The view exists by now, so this second read checks that new lines are added as they are
    // logged, not only copied when the view is built.
    rig.clearRecords();
    rig.window.but1->click();
    QCOMPARE(page->view()->toPlainText(), rig.window.conversationLog->lines().join('\n'));
    QCOMPARE(page->view()->blockCount(), rig.window.conversationLog->lines().size());
}

void TestLog::save()
{
    QthreadApp window;
    window.conversationLog->sent("COM3", "at+mode=?\r");
    window.conversationLog->received("COM3", "rudi\r\n");
    // The page takes the port as a function; the value it returns must turn up at the end of the
    // heading.
    window.tab_log->setPortSource([] { return QStringLiteral("COM3"); });
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    QVERIFY(window.tab_log->saveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The lines carry the time of day; a heading first gives the day, the tool and the port.
    QStringList saved = QString::fromUtf8(file.readAll()).split('\n');
    // The heading is removed first, so that what remains can be compared with the log line by
    // line.
    const QString heading = saved.takeFirst();
    QVERIFY2(QRegularExpression("^== \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d"
                                "  lora-config  port COM3$")
                 .match(heading)
                 .hasMatch(),
             qPrintable(heading));
    QVERIFY(heading.contains(QDate::currentDate().toString(Qt::ISODate)));
    // The file ends with a line feed, so split() leaves an empty last element and join() brings
    // that line feed back; hence the added one on the right.
    QCOMPARE(saved.join('\n'), window.conversationLog->lines().join('\n') + '\n');
    QCOMPARE(window.statusLine->kind(), StatusLine::Kind::Info);

    // The directory "missing" does not exist, so the file cannot be created. The save must report
    // this through its return value and name the path in the status line.
    QVERIFY(!window.tab_log->saveTo(dir.filePath("missing/log.txt")));
    QCOMPARE(window.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY(window.statusLine->message().contains("missing/log.txt"));
}

QTEST_MAIN(TestLog)
#include "tst_log.moc"
