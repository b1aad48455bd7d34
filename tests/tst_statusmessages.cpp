// What the status line says during each operation, step by step, and how it sums it up.
#include "window/conversationlog.h"
#include "unitrig.h"

#include <QtTest>

// Clicks the main window's buttons against a simulated unit and compares the status line's
// messages with an expected list, one data row for each operation. Each row names the steps that
// must appear in order, the start of the closing message and whether that message is an error. The
// test sets up the unit, records each step as the log announces it, performs the operation and
// then compares. Nothing waits after a click, so the checks rely on the operation being over when
// click() returns.
enum class Operation { ReadRudi, ReadRadio, UpdateSettings, UpdateTxMode, ReadSilent, NoPort };
Q_DECLARE_METATYPE(Operation)

class TestStatusMessages : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

void TestStatusMessages::steps_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("steps"); // in this order, others may come between
    QTest::addColumn<QString>("outcome");   // the start of the last message
    QTest::addColumn<bool>("error");

    QTest::newRow("Read Device, RUDI")
        << Operation::ReadRudi
        << QStringList{"Reading the unit's mode…", "Reading 2 of 8 settings…",
                       "Reading 8 of 8 settings…"}
        << "Read /dev/" << false;
    QTest::newRow("Read Device, Radio")
        << Operation::ReadRadio
        << QStringList{"Reading the unit's mode…", "Reading 4 of 4 settings…"} << "Read /dev/"
        << false;
    QTest::newRow("Update Settings")
        << Operation::UpdateSettings
        << QStringList{"Checking the unit…",      "Writing command 1 of 6…",
                       "Writing command 6 of 6…", "Rebooting the unit…",
                       "Unit rebooting, 2 s…",    "Reading back…",
                       "Reading 8 of 8 settings…"}
        << "Written and verified: Channel 5 → 6." << false;
    // The read-back expects 4 settings, not 8, because the unit is in Radio mode by then.
    QTest::newRow("Update TX Mode")
        << Operation::UpdateTxMode
        << QStringList{"Writing command 1 of 1…", "Rebooting the unit…", "Unit rebooting, 2 s…",
                       "Reading back…", "Reading 4 of 4 settings…"}
        << "Written and verified: Transmission Mode RUDI → Radio." << false;
    QTest::newRow("a unit that does not answer")
        << Operation::ReadSilent << QStringList{"Reading the unit's mode…"}
        << "The unit did not answer on /dev/" << true;
    QTest::newRow("no port") << Operation::NoPort << QStringList{} << "No port to talk to" << true;
}

void TestStatusMessages::steps()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, steps);
    QFETCH(QString, outcome);
    QFETCH(bool, error);
    UnitRig rig(operation == Operation::ReadRadio ? radioUnit() : sim::UnitState());
    QthreadApp &w = rig.window;
    if (operation == Operation::UpdateSettings || operation == Operation::UpdateTxMode)
        w.but1->click();
    QStringList seen;
    QObject::connect(w.conversationLog, &ConversationLog::stepStarted, [&](const QString &text) {
        // What the line shows while the step runs.
        QCOMPARE(w.statusLine->message(), text);
        seen << text;
    });
    switch (operation) {
    case Operation::ReadRudi:
    case Operation::ReadRadio:
        w.but1->click();
        break;
    case Operation::UpdateSettings:
        w.ch->setValue(6);
        w.but4->click();
        break;
    case Operation::UpdateTxMode:
        w.TMode->setCurrentText("Radio");
        w.but2->click();
        break;
    case Operation::ReadSilent:
        rig.unit.setSilent(true);
        w.but1->click();
        break;
    case Operation::NoPort:
        w.Com_Select->clear();
        w.but1->click();
        break;
    }
    int from = 0;
    for (const QString &step : steps) {
        const int at = seen.indexOf(step, from);
        QVERIFY2(at >= 0, qPrintable(step + " not in: " + seen.join(" | ")));
        from = at + 1;
    }
    QVERIFY2(w.statusText().startsWith(outcome), qPrintable(w.statusText()));
    QCOMPARE(w.statusLine->kind() == StatusLine::Kind::Error, error);
    // Errors carry a word and a sign, not only a colour.
    QCOMPARE(w.statusLine->displayText().startsWith(StatusLine::errorPrefix()), error);
}

QTEST_MAIN(TestStatusMessages)
#include "tst_statusmessages.moc"
