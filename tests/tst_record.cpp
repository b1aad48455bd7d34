/*
 * Checks the CSV record kept of each operation: how a row is quoted, which day's file takes it,
 * and what append and checkWritable answer when the file cannot be written. Most tests build a row
 * with sampleRow, append it to a temporary folder, then read the file back through readCsv and
 * compare it with record::fields, so writer and reader are held against each other. Others prepare
 * the day's file or its folder first: a torn row, a FIFO, a link, a size limit, a full disk. The
 * shared time, morning, ties these together, since its date picks the file name that the prepared
 * fixture and the append must both use.
 */
#include "csvreader.h"
#include "site/record.h"

#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <csignal>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Gives empty content when the file cannot be opened, so a missing file shows up as a failed
// comparison in the calling test.
static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The offset is fixed at 3600 seconds, so the time reads +01:00 and the day stays 15 December
// whatever time zone the test machine has.
static const QDateTime morning(QDate(2026, 12, 15), QTime(10, 20, 31), Qt::OffsetFromUTC, 3600);

// The serial number and the profile name hold commas and quotes on purpose: each row written from
// here also exercises the quoting. Tests that need rows they can tell apart pass their own
// message.
static RecordRow sampleRow(const QString &message = "Written and verified: Channel 5 \u2192 7")
{
    RecordRow row;
    row.time = morning;
    row.operation = record::operationApply;
    row.operatorName = "tech";
    row.computer = "bench-pc";
    row.port = "COM3";
    row.adapterSerial = "A10K3Z,\"x\"";
    row.profileFile = "Site A, hall 3.json";
    row.profileSha256 = QString(64, 'a');
    // The position gives the meaning: mode, channel, SF, network ID, local ID, cast mode,
    // destination ID, multicast IDs. The list after keeps the same order, and index 1 is therefore
    // the channel in both.
    row.before = QStringList{"RUDI", "5", "9", "0001", "0010", "Multicast", "0020", "0101 0102"};
    row.after = QStringList{"RUDI", "7", "9", "0001", "0A01", "Multicast", "0020", "0101"};
    row.verdict = "not taken";
    row.notTaken = QStringList{"SF", "Local ID"};
    row.message = message;
    return row;
}

// Qt Test runs each private slot as a test and takes the rows for it from the slot of the same
// name ending in _data. Tests that write files make their own temporary folder, so none depends on
// what another left behind.
class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void quoting_data();
    void quoting();
    void timeWithOffset_data();
    void timeWithOffset();
    void rowsReadBackFieldByField();
    void secondAppendKeepsTheFirstRow();
    void rowAfterATornRowStandsAlone_data();
    void rowAfterATornRowStandsAlone();
    void formulasAreDefused_data();
    void formulasAreDefused();
    void refusedWithoutWaiting_data();
    void refusedWithoutWaiting();
    void writeErrorNamesTheCause();
    void fullDiskRefusedBeforeTheWrite();
    void fileOfTheRowsDay();
    void outcomeFromReadings();
    void errorNamesTheFile();
    void threadsNeverInterleave();
    void whoAndWhere();
};

// A comma, a quote or a line break puts a field in quotes; a space or an empty field does not. The
// line itself ends in CR LF.
void TestRecord::quoting_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << QStringList{"a", "", "b c"} << QByteArray("a,,b c\r\n");
    QTest::newRow("comma") << QStringList{"a,b"} << QByteArray("\"a,b\"\r\n");
    QTest::newRow("quote doubled")
        << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
    // Breaks inside a field keep their own form: CR LF and a lone LF both come out as they went
    // in.
    QTest::newRow("line break") << QStringList{"a\r\nb", "c\nd"}
                                << QByteArray("\"a\r\nb\",\"c\nd\"\r\n");
    QTest::newRow("utf-8") << QStringList{"5 \u2192 7"} << QByteArray("5 \xe2\x86\x92 7\r\n");
}

void TestRecord::quoting()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    QCOMPARE(record::csvLine(fields), line);
    // The expected bytes alone would not show that the reader agrees with them, so the line must
    // also give back the same fields.
    const auto back = readCsv(line);
    QVERIFY(back);
    QCOMPARE(back->value(0), fields);
}

void TestRecord::timeWithOffset_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("+01:00") << morning << "2026-12-15T10:20:31+01:00";
    // The offset is in seconds west of UTC: -(18000 + 1800) = -19800, written as -05:30.
    QTest::newRow("-05:30") << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC,
                                         -(5 * 3600 + 30 * 60))
                            << "2026-01-02T03:04:05-05:30";
    // UTC gets a numeric offset like the other times, not the letter Z.
    QTest::newRow("UTC") << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)
                         << "2026-01-02T03:04:05+00:00";
}

void TestRecord::timeWithOffset()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(record::timeText(time), text);
}

// The second row is the difficult one: a line break and quotes in its message, and no profile,
// read-back or list of settings not taken.
void TestRecord::rowsReadBackFieldByField()
{
    QTemporaryDir dir;
    const RecordRow first = sampleRow();
    RecordRow second = sampleRow("line one\r\nline two, with \"quotes\"");
    second.operation = record::operationForm;
    second.profileFile.clear();
    second.profileSha256.clear();
    second.after.clear(); // no read-back
    second.verdict = "unverified";
    second.notTaken.clear();

    const auto a = record::append(dir.path(), first);
    QVERIFY2(a.appended, qPrintable(a.error.english()));
    const auto b = record::append(dir.path(), second);
    QVERIFY2(b.appended, qPrintable(b.error.english()));
    QCOMPARE(b.path, a.path);

    const auto rows = readCsv(readFile(a.path));
    QVERIFY(rows);
    // The header and two rows. The line break within the second message must not count as the
    // start of a fourth.
    QCOMPARE(rows->size(), 3);
    const QStringList header = rows->at(0);
    QCOMPARE(header, record::header());
    // 27 columns: eight from the time to the profile's hash, eight settings before and the same
    // eight after, then verdict, not taken and message.
    QCOMPARE(header.size(), 8 + 2 * 8 + 3);

    // A name missing from the header gives a text that matches no expected value. An empty string
    // would let the checks below for empty columns pass on a misspelt name.
    const auto column = [&](const QStringList &row, const QString &name) {
        const int index = header.indexOf(name);
        return index < 0 ? QString("<no column %1>").arg(name) : row.value(index);
    };
    const QStringList r1 = rows->at(1);
    QCOMPARE(r1.size(), header.size());
    QCOMPARE(column(r1, "Time"), QString("2026-12-15T10:20:31+01:00"));
    QCOMPARE(column(r1, "Operation"), QString("apply"));
    QCOMPARE(column(r1, "Operator"), QString("tech"));
    QCOMPARE(column(r1, "Computer"), QString("bench-pc"));
    QCOMPARE(column(r1, "Port"), QString("COM3"));
    QCOMPARE(column(r1, "Adapter Serial Number"), QString("A10K3Z,\"x\""));
    QCOMPARE(column(r1, "Profile"), QString("Site A, hall 3.json"));
    QCOMPARE(column(r1, "Profile SHA-256"), QString(64, 'a'));
    QCOMPARE(column(r1, "Transmission Mode Before"), QString("RUDI"));
    QCOMPARE(column(r1, "Channel Before"), QString("5"));
    QCOMPARE(column(r1, "Channel After"), QString("7"));
    QCOMPARE(column(r1, "Local ID After"), QString("0A01"));
    QCOMPARE(column(r1, "Multicast Destination IDs Before"), QString("0101 0102"));
    QCOMPARE(column(r1, "Multicast Destination IDs After"), QString("0101"));
    QCOMPARE(column(r1, "Verdict"), QString("not taken"));
    // The two settings not taken share one field, joined by a semicolon, which needs no quoting.
    QCOMPARE(column(r1, "Not Taken"), QString("SF;Local ID"));
    QCOMPARE(column(r1, "Message"), first.message);
    QCOMPARE(r1, record::fields(first));

    const QStringList r2 = rows->at(2);
    QCOMPARE(r2, record::fields(second));
    QCOMPARE(column(r2, "Operation"), QString("form"));
    QCOMPARE(column(r2, "Profile"), QString());
    // The empty list after still fills its eight columns; otherwise the message checked next would
    // slide to the left of its heading.
    QCOMPARE(column(r2, "Channel After"), QString());
    QCOMPARE(column(r2, "Message"), QString("line one\r\nline two, with \"quotes\""));
}

void TestRecord::secondAppendKeepsTheFirstRow()
{
    QTemporaryDir dir;
    const auto first = record::append(dir.path(), sampleRow("first"));
    QVERIFY2(first.appended, qPrintable(first.error.english()));
    // What is on disk when append returns is the header and the whole row.
    const QByteArray afterFirst = readFile(first.path);
    QCOMPARE(afterFirst, record::csvLine(record::header()) +
                             record::csvLine(record::fields(sampleRow("first"))));

    const auto second = record::append(dir.path(), sampleRow("second"));
    QVERIFY2(second.appended, qPrintable(second.error.english()));
    const QByteArray afterSecond = readFile(first.path);
    // The old bytes must be an unchanged prefix. Only then does cutting at their length leave
    // exactly what the second append added.
    QVERIFY(afterSecond.startsWith(afterFirst));
    QCOMPARE(afterSecond.mid(afterFirst.size()),
             record::csvLine(record::fields(sampleRow("second")))); // no second header
}

// A crash can cut a row anywhere, also inside a quoted field; the rows after it still read.
void TestRecord::rowAfterATornRowStandsAlone_data()
{
    // The torn bytes go to disk behind a whole header. The second column is how that row must read
    // once a later append has closed it.
    QTest::addColumn<QByteArray>("torn");
    QTest::addColumn<QStringList>("tornRow");
    QTest::newRow("plain field") << QByteArray("2026-12-15T10:19:00+01:00,app")
                                 << QStringList{"2026-12-15T10:19:00+01:00", "app"};
    // The quote is still open here. Ending the line alone would not do: the reader would take the
    // following rows as part of this field, so the quote has to be closed first.
    QTest::newRow("inside a quoted field")
        << QByteArray("2026-12-15T10:19:00+01:00,apply,\"Site A, ha")
        << QStringList{"2026-12-15T10:19:00+01:00", "apply", "Site A, ha"};
    QTest::newRow("inside quotes, after a line break")
        << QByteArray("x,\"line one\r\nline") << QStringList{"x", "line one\r\nline"};
    // The cut falls after the first of two quotes that stand for one. What is left looks like a
    // properly closed field, so it reads as "say " and the quote is lost.
    QTest::newRow("between a doubled quote")
        << QByteArray("x,\"say \"") << QStringList{"x", "say "};
    // The row is whole but for its last byte; it must end there without an empty row after it.
    QTest::newRow("between CR and LF") << QByteArray("x,y\r") << QStringList{"x", "y"};
}

void TestRecord::rowAfterATornRowStandsAlone()
{
    QFETCH(QByteArray, torn);
    QFETCH(QStringList, tornRow);
    QTemporaryDir dir;
    // The name comes from the same date as the sample row, so append opens this prepared file and
    // does not start a new one.
    const QString path = dir.filePath(record::fileName(morning.date()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(record::csvLine(record::header()) + torn);
    file.close();

    // The first append has a torn row to close, the second finds a whole one. Closing again would
    // add a row and break the count of four below.
    for (const char *message : {"first", "second"}) {
        const auto result = record::append(dir.path(), sampleRow(message));
        QVERIFY2(result.appended, qPrintable(result.error.english()));
    }
    const auto rows = readCsv(readFile(path));
    QVERIFY2(rows, readFile(path).constData());
    QCOMPARE(rows->size(), 4);
    QCOMPARE(rows->at(1), tornRow);
    QCOMPARE(rows->at(2), record::fields(sampleRow("first")));
    QCOMPARE(rows->at(3), record::fields(sampleRow("second")));
}

// Names and replies reach a spreadsheet; none may run there as a formula.
void TestRecord::formulasAreDefused_data()
{
    // A field starting with =, +, -, @, a tab or a CR gets an apostrophe in front. Only the first
    // character decides, so "a=b+c" and an empty field stay as they are.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("cell");
    QTest::newRow("=") << "=HYPERLINK(\"http://x\",\"a\")"
                       << "'=HYPERLINK(\"http://x\",\"a\")";
    QTest::newRow("+") << "+1+2"
                       << "'+1+2";
    QTest::newRow("-") << "-2+3"
                       << "'-2+3";
    QTest::newRow("@") << "@SUM(A1)"
                       << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1"
                         << "'\t=1";
    QTest::newRow("CR") << "\r=1"
                        << "'\r=1";
    QTest::newRow("inside is harmless") << "a=b+c"
                                        << "a=b+c";
    QTest::newRow("empty") << ""
                           << "";
}

void TestRecord::formulasAreDefused()
{
    QFETCH(QString, field);
    QFETCH(QString, cell);
    // csvLine adds the apostrophe itself, also for a list of fields that did not come from a
    // RecordRow.
    const auto line = readCsv(record::csvLine({"x", field}));
    QVERIFY(line);
    QCOMPARE(line->value(0), (QStringList{"x", cell}));

    // Every column of a row, the profile's name and the unit's replies alike.
    QTemporaryDir dir;
    RecordRow row = sampleRow(field);
    row.profileFile = field;
    // Index 1 is the channel, here standing for a reply read from a unit.
    row.before[1] = field;
    const auto appended = record::append(dir.path(), row);
    QVERIFY2(appended.appended, qPrintable(appended.error.english()));
    const auto rows = readCsv(readFile(appended.path));
    QVERIFY(rows);
    const QStringList written = rows->value(1);
    const int profile = record::header().indexOf("Profile");
    QCOMPARE(written.value(profile), cell);
    QCOMPARE(written.value(record::header().indexOf("Channel Before")), cell);
    QCOMPARE(written.value(record::header().indexOf("Message")), cell);
}

// What stands where the record should be is refused, at once: the check before a write and the
// append after it say the same, naming the file and the cause, and touch nothing.
void TestRecord::refusedWithoutWaiting_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a file where the folder should be") << "file-as-folder"
                                                       << "is a file, not a folder";
    QTest::newRow("a folder as the day's file") << "folder"
                                                << "it is a folder";
    QTest::newRow("a FIFO as the day's file") << "fifo"
                                              << "it is a FIFO";
    // Opening /dev/full works and each write to it fails for lack of space. The expected cause is
    // the link, so the refusal must come before any write.
    QTest::newRow("a link to /dev/full") << "link-to-full"
                                         << "it is a symbolic link";
    QTest::newRow("a link to a file") << "link-to-file"
                                      << "it is a symbolic link";
}

void TestRecord::refusedWithoutWaiting()
{
    QFETCH(QString, fixture);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QString folder = dir.filePath("records");
    QVERIFY(QDir().mkpath(folder));
    const QString day = QDir(folder).filePath(record::fileName(morning.date()));
    const QByteArray dayName = QFile::encodeName(day);
    if (fixture == "file-as-folder") {
        QFile file(dir.filePath("plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The folder now lies below a plain file, so it can neither exist nor be made.
        folder = dir.filePath("plain/records");
    } else if (fixture == "folder") {
        QVERIFY(QDir().mkpath(day));
    } else if (fixture == "fifo") {
        // Opening a FIFO for writing normally blocks until someone opens it for reading, and here
        // nobody does.
        QCOMPARE(::mkfifo(dayName.constData(), 0600), 0);
    } else if (fixture == "link-to-full") {
        QVERIFY(QFile::link("/dev/full", day));
    } else {
        QFile file(dir.filePath("elsewhere.csv"));
        // Opening creates the target empty, which lets the size check at the end show that nothing
        // was written through the link.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(file.fileName(), day));
    }

    // A writer that waited on the FIFO would never return: the test gives up on it instead of
    // hanging with it.
    const auto soon = [](std::function<void()> work) {
        // The flag is shared and the work is copied into the thread, because a thread that hangs
        // is detached and outlives this call.
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread([work, done] {
            work();
            *done = true;
        }).detach();
        // A steady clock keeps the five seconds true even when the system time is changed
        // meanwhile.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!*done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return bool(*done);
    };
    // The results live on the heap for the same reason: a late thread may still write them after
    // the test has failed and returned. They are read only once soon has seen the flag set.
    auto checked = std::make_shared<std::optional<text::Phrase>>();
    auto appended = std::make_shared<record::AppendResult>();
    QVERIFY2(soon([folder, checked] { *checked = record::checkWritable(folder, morning.date()); }),
             "the check waited");
    QVERIFY2(soon([folder, appended] { *appended = record::append(folder, sampleRow()); }),
             "the append waited");

    // checkWritable answers with the reason for refusing; no value means the record can be
    // written.
    QVERIFY(*checked);
    QVERIFY(!appended->appended);
    for (const QString &error : {(*checked)->english(), appended->error.english()}) {
        QVERIFY2(error.contains(record::fileName(morning.date())), qPrintable(error));
        QVERIFY2(error.contains(cause), qPrintable(error));
    }
    if (fixture == "link-to-file")
        QCOMPARE(QFileInfo(dir.filePath("elsewhere.csv")).size(), 0);
}

// The cause is the system's: a write the system refuses is named by its error, not
// "Unknown error". A file-size limit makes the system refuse as a full disk would.
void TestRecord::writeErrorNamesTheCause()
{
    QTemporaryDir dir;
    const auto first = record::append(dir.path(), sampleRow());
    QVERIFY2(first.appended, qPrintable(first.error.english()));
    QVERIFY(!record::checkWritable(dir.path(), morning.date()));

    rlimit saved = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which
    // append can then report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Ten bytes of the next row still fit, so the system cuts it partway. Only the soft limit is
    // lowered, which allows raising it again afterwards.
    small.rlim_cur = rlim_t(QFileInfo(first.path).size() + 10);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is checked only after limit and handler are restored: a failing QVERIFY returns
    // at once and would leave the limit on for the tests that follow.
    const auto result = record::append(dir.path(), sampleRow());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!result.appended);
    QVERIFY2(result.error.english().contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(result.error.english()));
    QVERIFY2(!result.error.english().contains("Unknown error"), qPrintable(result.error.english()));

    // The part that got out is a torn row; the next row closes it and reads whole.
    const auto next = record::append(dir.path(), sampleRow("after"));
    QVERIFY2(next.appended, qPrintable(next.error.english()));
    const auto rows = readCsv(readFile(first.path));
    QVERIFY(rows);
    // The header, the first row, the ten torn bytes and the row after them.
    QCOMPARE(rows->size(), 4);
    QCOMPARE(rows->last(), record::fields(sampleRow("after")));
}

// A disk too full for a row is found before the write, not after it. A small memory file
// system stands in for the disk; mounting one needs root, elsewhere the case is skipped.
void TestRecord::fullDiskRefusedBeforeTheWrite()
{
    QTemporaryDir dir;
    const QByteArray where = QFile::encodeName(dir.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("no permission to mount a small file system");
    // Declared after dir, the guard runs before it, so the file system is gone when the temporary
    // folder is removed. MNT_DETACH works even while a file in it is open.
    const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
    QVERIFY(!record::checkWritable(dir.path(), morning.date()));

    QFile filler(dir.filePath("filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // QFile buffers its writes, so a full disk may only show at the flush; both have to succeed
    // for the loop to go on.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    // Gives back 16384 bytes, four of the blocks written above. The check must refuse although
    // some space is left.
    QFile::resize(filler.fileName(), filler.size() - 16 * 1024); // room for little more than a row

    const auto refused = record::checkWritable(dir.path(), morning.date());
    QVERIFY(refused);
    QVERIFY2(refused->english().contains(record::fileName(morning.date())),
             qPrintable(refused->english()));
    QVERIFY2(refused->english().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(refused->english()));
}

void TestRecord::fileOfTheRowsDay()
{
    QTemporaryDir dir;
    RecordRow late = sampleRow();
    late.time = QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59), Qt::OffsetFromUTC, 3600);
    RecordRow next = sampleRow();
    // 23:59:59 and two seconds is 00:00:01 on the 16th, so the rows go to different files although
    // they are almost simultaneous.
    next.time = late.time.addSecs(2);
    const QString folder = dir.filePath("records/nested"); // made when missing
    const auto a = record::append(folder, late);
    const auto b = record::append(folder, next);
    QVERIFY2(a.appended && b.appended, qPrintable(a.error.english() + b.error.english()));
    QCOMPARE(QFileInfo(a.path).fileName(), QString("records-2026-12-15.csv"));
    QCOMPARE(QFileInfo(b.path).fileName(), QString("records-2026-12-16.csv"));
    QCOMPARE(QFileInfo(a.path).absolutePath(), QDir(folder).absolutePath());
    QCOMPARE(readCsv(readFile(b.path))->size(), 2); // a header in each day's file
    QVERIFY(record::defaultFolder().endsWith("/records"));
}

void TestRecord::outcomeFromReadings()
{
    UnitReading before;
    before.mode = commands::TxMode::Radio;
    before.modeText = "radio";
    before.channel = 5;
    before.spreadingFactor = 9;
    before.networkId = "0001";
    UnitReading after = before;
    after.channel = 7;
    UnitReading expected = after;
    expected.spreadingFactor = 12;
    // Channel 7 was asked for and read back; SF 12 was asked for but 9 came back. One setting is
    // therefore not taken, and the verdict names SF alone.
    const auto v = verification::verify(before, expected, after);

    RecordRow row = record::newRow(record::operationApply);
    record::setOutcome(row, before, after, v);
    // Settings the reading does not hold become empty fields, which keeps the list at eight. The
    // mode reads "Radio" although modeText is "radio".
    QCOMPARE(row.before, (QStringList{"Radio", "5", "9", "0001", "", "", "", ""}));
    QCOMPARE(row.after, (QStringList{"Radio", "7", "9", "0001", "", "", "", ""}));
    QCOMPARE(row.verdict, QString("not taken"));
    QCOMPARE(row.notTaken, QStringList{"SF"});
    QCOMPARE(row.message, v.summary().english());
    // newRow stamps the current time; a minute either way leaves room for a slow machine.
    QVERIFY(qAbs(row.time.secsTo(QDateTime::currentDateTime())) < 60);

    // Without a read-back, the values set by the call before must be replaced by eight empty ones,
    // not kept.
    record::setOutcome(row, before, std::nullopt, v);
    QCOMPARE(row.after, (QStringList{"", "", "", "", "", "", "", ""}));
}

void TestRecord::errorNamesTheFile()
{
    QTemporaryDir dir;
    // append expects a folder and gets a file. The error has to name both that path and the day's
    // file that was to go in it.
    const QString notAFolder = dir.filePath("plain-file");
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto result = record::append(notAFolder, sampleRow());
    QVERIFY(!result.appended);
    QVERIFY2(result.error.english().contains(notAFolder), qPrintable(result.error.english()));
    QVERIFY2(result.error.english().contains("records-2026-12-15.csv"),
             qPrintable(result.error.english()));
}

void TestRecord::threadsNeverInterleave()
{
    QTemporaryDir dir;
    constexpr int threads = 4;
    constexpr int perThread = 25;
    // Long rows, so that a row split over several writes would show.
    const QString padding(4000, 'x');
    // All start at once, so that they race for the new file's header too.
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            // The results are not looked at here; a failed append shows as a missing row in the
            // counts below.
            for (int i = 0; i < perThread; ++i)
                record::append(dir.path(),
                               sampleRow(QString("%1/%2,%3").arg(t).arg(i).arg(padding)));
        });
    }
    go = true;
    // The threads use go, dir and padding by reference, so they must end before the test returns,
    // and before the file is read.
    for (auto &worker : workers)
        worker.join();

    const auto rows = readCsv(readFile(dir.filePath(record::fileName(morning.date()))));
    QVERIFY(rows);
    // 1 + 4 * 25 = 101 rows. A second header from a lost race would make it 102.
    QCOMPARE(rows->size(), 1 + threads * perThread);
    QCOMPARE(rows->at(0), record::header());
    QSet<QString> seen;
    for (int r = 1; r < rows->size(); ++r) {
        QCOMPARE(rows->at(r).size(), record::header().size());
        // The message is the last column, and its part before the comma, such as "2/17", names
        // thread and row. Repeats fall together in the set, so 100 entries mean that each row
        // arrived once.
        seen.insert(rows->at(r).last().section(',', 0, 0));
    }
    QCOMPARE(seen.size(), threads * perThread);
}

void TestRecord::whoAndWhere()
{
    // The name depends on who runs the test, so only its presence can be checked.
    QVERIFY(!record::operatorName().isEmpty());
    QCOMPARE(record::computerName(), QSysInfo::machineHostName());
}

// Starts without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
