#include "csvreader.h"
#include "commission/record.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

static const QDateTime morning(QDate(2026, 12, 15), QTime(10, 20, 31), Qt::OffsetFromUTC, 3600);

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
    row.before = QStringList{"RUDI", "5", "9", "0001", "0010", "Multicast", "0020", "0101 0102"};
    row.after = QStringList{"RUDI", "7", "9", "0001", "0A01", "Multicast", "0020", "0101"};
    row.verdict = "not taken";
    row.notTaken = QStringList{"SF", "Local ID"};
    row.message = message;
    return row;
}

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
    void rowAfterATornRowStandsAlone();
    void fileOfTheRowsDay();
    void outcomeFromReadings();
    void errorNamesTheFile();
    void threadsNeverInterleave();
    void whoAndWhere();
};

void TestRecord::quoting_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << QStringList{"a", "", "b c"} << QByteArray("a,,b c\r\n");
    QTest::newRow("comma") << QStringList{"a,b"} << QByteArray("\"a,b\"\r\n");
    QTest::newRow("quote doubled")
        << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("line break") << QStringList{"a\r\nb", "c\nd"}
                                << QByteArray("\"a\r\nb\",\"c\nd\"\r\n");
    QTest::newRow("utf-8") << QStringList{"5 \u2192 7"} << QByteArray("5 \xe2\x86\x92 7\r\n");
}

void TestRecord::quoting()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    QCOMPARE(record::csvLine(fields), line);
    const auto back = readCsv(line);
    QVERIFY(back);
    QCOMPARE(back->value(0), fields);
}

void TestRecord::timeWithOffset_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("+01:00") << morning << "2026-12-15T10:20:31+01:00";
    QTest::newRow("-05:30") << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC,
                                         -(5 * 3600 + 30 * 60))
                            << "2026-01-02T03:04:05-05:30";
    QTest::newRow("UTC") << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)
                         << "2026-01-02T03:04:05+00:00";
}

void TestRecord::timeWithOffset()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(record::timeText(time), text);
}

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
    QVERIFY2(a.appended, qPrintable(a.error));
    const auto b = record::append(dir.path(), second);
    QVERIFY2(b.appended, qPrintable(b.error));
    QCOMPARE(b.path, a.path);

    const auto rows = readCsv(readFile(a.path));
    QVERIFY(rows);
    QCOMPARE(rows->size(), 3);
    const QStringList header = rows->at(0);
    QCOMPARE(header, record::header());
    QCOMPARE(header.size(), 8 + 2 * 8 + 3);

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
    QCOMPARE(column(r1, "Not Taken"), QString("SF;Local ID"));
    QCOMPARE(column(r1, "Message"), first.message);
    QCOMPARE(r1, record::fields(first));

    const QStringList r2 = rows->at(2);
    QCOMPARE(r2, record::fields(second));
    QCOMPARE(column(r2, "Operation"), QString("form"));
    QCOMPARE(column(r2, "Profile"), QString());
    QCOMPARE(column(r2, "Channel After"), QString());
    QCOMPARE(column(r2, "Message"), QString("line one\r\nline two, with \"quotes\""));
}

void TestRecord::secondAppendKeepsTheFirstRow()
{
    QTemporaryDir dir;
    const auto first = record::append(dir.path(), sampleRow("first"));
    QVERIFY2(first.appended, qPrintable(first.error));
    // What is on disk when append returns is the header and the whole row.
    const QByteArray afterFirst = readFile(first.path);
    QCOMPARE(afterFirst, record::csvLine(record::header()) +
                             record::csvLine(record::fields(sampleRow("first"))));

    const auto second = record::append(dir.path(), sampleRow("second"));
    QVERIFY2(second.appended, qPrintable(second.error));
    const QByteArray afterSecond = readFile(first.path);
    QVERIFY(afterSecond.startsWith(afterFirst));
    QCOMPARE(afterSecond.mid(afterFirst.size()),
             record::csvLine(record::fields(sampleRow("second")))); // no second header
}

void TestRecord::rowAfterATornRowStandsAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(record::fileName(morning.date()));
    const QByteArray torn = record::csvLine(record::header()) + "2026-12-15T10:19:00+01:00,app";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(torn);
    file.close();

    const auto result = record::append(dir.path(), sampleRow());
    QVERIFY2(result.appended, qPrintable(result.error));
    const auto rows = readCsv(readFile(path));
    QVERIFY(rows);
    QCOMPARE(rows->size(), 3);
    QCOMPARE(rows->at(1), (QStringList{"2026-12-15T10:19:00+01:00", "app"}));
    QCOMPARE(rows->at(2), record::fields(sampleRow()));
}

void TestRecord::fileOfTheRowsDay()
{
    QTemporaryDir dir;
    RecordRow late = sampleRow();
    late.time = QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59), Qt::OffsetFromUTC, 3600);
    RecordRow next = sampleRow();
    next.time = late.time.addSecs(2);
    const QString folder = dir.filePath("records/nested"); // made when missing
    const auto a = record::append(folder, late);
    const auto b = record::append(folder, next);
    QVERIFY2(a.appended && b.appended, qPrintable(a.error + b.error));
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
    const auto v = verification::verify(before, expected, after);

    RecordRow row = record::newRow(record::operationApply);
    record::setOutcome(row, before, after, v);
    QCOMPARE(row.before, (QStringList{"Radio", "5", "9", "0001", "", "", "", ""}));
    QCOMPARE(row.after, (QStringList{"Radio", "7", "9", "0001", "", "", "", ""}));
    QCOMPARE(row.verdict, QString("not taken"));
    QCOMPARE(row.notTaken, QStringList{"SF"});
    QCOMPARE(row.message, v.summary());
    QVERIFY(qAbs(row.time.secsTo(QDateTime::currentDateTime())) < 60);

    record::setOutcome(row, before, std::nullopt, v);
    QCOMPARE(row.after, (QStringList{"", "", "", "", "", "", "", ""}));
}

void TestRecord::errorNamesTheFile()
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("plain-file");
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto result = record::append(notAFolder, sampleRow());
    QVERIFY(!result.appended);
    QVERIFY2(result.error.contains(notAFolder), qPrintable(result.error));
    QVERIFY2(result.error.contains("records-2026-12-15.csv"), qPrintable(result.error));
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
            for (int i = 0; i < perThread; ++i)
                record::append(dir.path(),
                               sampleRow(QString("%1/%2,%3").arg(t).arg(i).arg(padding)));
        });
    }
    go = true;
    for (auto &worker : workers)
        worker.join();

    const auto rows = readCsv(readFile(dir.filePath(record::fileName(morning.date()))));
    QVERIFY(rows);
    QCOMPARE(rows->size(), 1 + threads * perThread);
    QCOMPARE(rows->at(0), record::header());
    QSet<QString> seen;
    for (int r = 1; r < rows->size(); ++r) {
        QCOMPARE(rows->at(r).size(), record::header().size());
        seen.insert(rows->at(r).last().section(',', 0, 0));
    }
    QCOMPARE(seen.size(), threads * perThread);
}

void TestRecord::whoAndWhere()
{
    QVERIFY(!record::operatorName().isEmpty());
    QCOMPARE(record::computerName(), QSysInfo::machineHostName());
}

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
