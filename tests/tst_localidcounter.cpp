/*
 * Drives LocalIdCounter over a real INI file in a temporary directory that init() makes new for
 * each test. The tests build several counters on one QSettings store, varying the profile path,
 * the start or the step, to see which of them share a saved count. next() only reads: it gives the
 * current ID as four upper-case hex digits, or nullopt when none is left. advance() moves the
 * saved count and returns nullopt on success, or an error text once the step would pass FFFF.
 */
#include "profiles/localidcounter.h"

#include <QtTest>

static LocalIdRule counter(const QString &start, int step)
{
    return {LocalIdRule::Kind::Counter, start, step};
}

class TestLocalIdCounter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void movesOnlyWhenAdvancedAndIsKeptBetweenRuns();
    void eachProfileFileCountsOnItsOwn();
    void editedStartStartsOver();
    void passingFFFFIsAnError_data();
    void passingFFFFIsAnError();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString ini() const { return m_dir->filePath("counters.ini"); }
    QString profilePath() const { return m_dir->filePath("site a/hall 3.json"); }
};

void TestLocalIdCounter::init()
{
    // Replacing the pointer destroys the previous directory and its INI file, so counts saved by
    // one test or data row cannot reach the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestLocalIdCounter::movesOnlyWhenAdvancedAndIsKeptBetweenRuns()
{
    {
        QSettings store(ini(), QSettings::IniFormat);
        // The start has three lower-case digits, yet the ID comes out padded as 0A01; with step 2
        // the one after it is 0A03.
        LocalIdCounter c(&store, profilePath(), counter("a01", 2));
        QCOMPARE(c.next(), std::optional<QString>("0A01"));
        // A failed Apply does not advance: the next unit gets the same ID.
        LocalIdCounter again(&store, profilePath(), counter("a01", 2));
        QCOMPARE(again.next(), std::optional<QString>("0A01"));
        QCOMPARE(c.advance(), std::nullopt);
        QCOMPARE(c.next(), std::optional<QString>("0A03"));
    }
    // The next run, from the file alone.
    QSettings store(ini(), QSettings::IniFormat);
    // The start is spelled 0A01 here and a01 above, and the saved count still applies: the start
    // is compared by value, not by text.
    LocalIdCounter c(&store, profilePath(), counter("0A01", 2));
    QCOMPARE(c.next(), std::optional<QString>("0A03"));
    // A relative path to the same file is the same counter.
    const QString before = QDir::currentPath();
    // The working directory is put back before next() is called, so the counter has to resolve its
    // relative path while it is being constructed.
    QDir::setCurrent(m_dir->path());
    LocalIdCounter relative(&store, "site a/hall 3.json", counter("0A01", 2));
    QDir::setCurrent(before);
    QCOMPARE(relative.next(), std::optional<QString>("0A03"));
    c.reset();
    QCOMPARE(LocalIdCounter(&store, profilePath(), counter("0A01", 2)).next(),
             std::optional<QString>("0A01"));
}

void TestLocalIdCounter::eachProfileFileCountsOnItsOwn()
{
    QSettings store(ini(), QSettings::IniFormat);
    LocalIdCounter a(&store, profilePath(), counter("0100", 1));
    QCOMPARE(a.advance(), std::nullopt);
    LocalIdCounter b(&store, m_dir->filePath("site b.json"), counter("0100", 1));
    QCOMPARE(b.next(), std::optional<QString>("0100"));
    QCOMPARE(LocalIdCounter(&store, profilePath(), counter("0100", 1)).next(),
             std::optional<QString>("0101"));
}

void TestLocalIdCounter::editedStartStartsOver()
{
    QSettings store(ini(), QSettings::IniFormat);
    LocalIdCounter old(&store, profilePath(), counter("0100", 1));
    QCOMPARE(old.advance(), std::nullopt);
    // The saved count had reached 0101 for start 0100. With start 0B00 it no longer applies, and
    // the new start itself is given first.
    QCOMPARE(LocalIdCounter(&store, profilePath(), counter("0B00", 1)).next(),
             std::optional<QString>("0B00"));
}

void TestLocalIdCounter::passingFFFFIsAnError_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("goodAdvances"); // advances that leave an ID to give
    QTest::addColumn<QString>("last");     // the last ID given
    // FFFE + 1 is FFFF, which is still a valid ID; only the advance after it fails.
    QTest::newRow("step 1 reaches FFFF") << "FFFE" << 1 << 1 << "FFFF";
    QTest::newRow("FFFF is the start") << "FFFF" << 1 << 0 << "FFFF";
    // FE00 + FF is FEFF, and FEFF + FF is FFFE. A third step would give 100FD, so FFFF is passed
    // without ever being given.
    QTest::newRow("step 255 stops short of FFFF") << "FE00" << 255 << 2 << "FFFE";
}

void TestLocalIdCounter::passingFFFFIsAnError()
{
    QFETCH(QString, start);
    QFETCH(int, step);
    QFETCH(int, goodAdvances);
    QFETCH(QString, last);
    QSettings store(ini(), QSettings::IniFormat);
    LocalIdCounter c(&store, profilePath(), counter(start, step));
    for (int i = 0; i < goodAdvances; ++i)
        QCOMPARE(c.advance(), std::nullopt);
    QCOMPARE(c.next(), std::optional<QString>(last));
    const auto error = c.advance();
    QVERIFY(error);
    QVERIFY2(error->contains("FFFF"), qPrintable(*error));
    // The failed advance also withdraws the last ID, so a caller that ignores the error cannot
    // hand it out again.
    QCOMPARE(c.next(), std::nullopt);
    QVERIFY(c.advance()); // used up stays used up
    // Also in the next run: no ID is given twice.
    QSettings reopened(ini(), QSettings::IniFormat);
    QCOMPARE(LocalIdCounter(&reopened, profilePath(), counter(start, step)).next(), std::nullopt);
}

QTEST_GUILESS_MAIN(TestLocalIdCounter)
#include "tst_localidcounter.moc"
