#include "cli/assignments.h"
#include "cli/keylist.h"
#include "link/settingtable.h"
#include "profiles/profile.h"
#include "write/comparison.h"

#include <QtTest>

using namespace commands;
using settingtable::Entry;
using settingtable::Kind;
using settingtable::Setting;

// Every row of the table, and what the code that loops over it makes of the plain rows: a new
// number or ID setting is tested here without a line of its own.
class TestSettingTable : public QObject
{
    Q_OBJECT

private slots:
    void everyRowIsWhole();
    void plainRowsTravel_data();
    void plainRowsTravel();
    void manPageAndCompletionNameTheTableKeys();
};

void TestSettingTable::everyRowIsWhole()
{
    QSet<QString> keys;
    QSet<QString> cliKeys;
    QSet<int> settings;
    for (const Entry &row : settingtable::all()) {
        const QByteArray name = row.key.toUtf8();
        QVERIFY2(!row.key.isEmpty() && !keys.contains(row.key), name);
        QVERIFY2(!row.cliKey.isEmpty() && !cliKeys.contains(row.cliKey), name);
        QVERIFY2(!settings.contains(int(row.setting)), name);
        keys << row.key;
        cliKeys << row.cliKey;
        settings << int(row.setting);
        QVERIFY2(!row.captionText().isEmpty() && !row.noun.isEmpty(), name);
        QCOMPARE(&settingtable::entry(row.setting), &row);
        QCOMPARE(settingtable::byKey(row.key), &row);
        QCOMPARE(settingtable::byCliKey(row.cliKey), &row);
        QVERIFY2(isSendable(row.query) && row.query.endsWith(QLatin1String("=?")), name);
        switch (row.kind) {
        case Kind::Number:
            QVERIFY2(row.readingNumber && row.profileNumber && row.numberCommand, name);
            QVERIFY2(row.min <= row.max, name);
            break;
        case Kind::Id:
            QVERIFY2(row.readingId && row.profileId && row.idCommand, name);
            break;
        case Kind::LocalId:
            QVERIFY2(row.readingId && row.idCommand, name);
            break;
        case Kind::Mode:
        case Kind::CastMode:
        case Kind::IdList:
            break;
        }
    }
    // The read asks each query once, the mode before all others.
    for (const TxMode mode : {TxMode::Rudi, TxMode::Radio}) {
        QStringList asked;
        for (const Entry *row : settingtable::queries(mode)) {
            QVERIFY(row->kind != Kind::Mode);
            QVERIFY(!asked.contains(row->query));
            asked << row->query;
        }
    }
    QCOMPARE(settingtable::queries(TxMode::Rudi).size(), settingtable::all().size() - 1);
}

void TestSettingTable::plainRowsTravel_data()
{
    QTest::addColumn<int>("setting");
    for (const Entry &row : settingtable::all()) {
        if (row.kind == Kind::Number || row.kind == Kind::Id)
            QTest::newRow(qPrintable(row.key)) << int(row.setting);
    }
}

// A value set in a profile file, on the command line or read from the unit, through the
// profile's load and save, the comparison and the plan.
void TestSettingTable::plainRowsTravel()
{
    QFETCH(int, setting);
    const Entry &row = settingtable::entry(Setting(setting));
    const bool number = row.kind == Kind::Number;
    const QString typed = number ? QString::number(row.max) : QStringLiteral("0x0a0b");
    const QString held = number ? typed : QStringLiteral("0A0B");
    const QString outOfRange = number ? QString::number(row.max + 1) : QStringLiteral("12345");

    const AssignmentsResult assigned = assignments::parse({row.cliKey + '=' + typed});
    QVERIFY2(assigned.profile, qPrintable(assigned.error.english()));
    QVERIFY(!assignments::parse({row.cliKey + '=' + outOfRange}).profile);
    const Profile &profile = *assigned.profile;
    if (number)
        QCOMPARE(profile.*row.profileNumber, std::optional<int>(row.max));
    else
        QCOMPARE(profile.*row.profileId, std::optional<QString>(held));

    const QByteArray json = profile::toJson(profile);
    QVERIFY2(json.contains('"' + row.key.toUtf8() + "\": "), json);
    const ProfileResult loaded = profile::parse(json);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error.english()));
    QCOMPARE(*loaded.profile, profile);
    QByteArray refused = json;
    refused.replace(number ? typed.toUtf8() : '"' + held.toUtf8() + '"',
                    number ? outOfRange.toUtf8() : '"' + outOfRange.toUtf8() + '"');
    const ProfileResult bad = profile::parse(refused);
    QCOMPARE(bad.key, QStringLiteral("settings.") + row.key);

    // A unit of each mode that holds the setting, holding another value: one command.
    UnitReading unit;
    unit.mode = row.rudiOnly ? TxMode::Rudi : TxMode::Radio;
    if (number)
        unit.*row.readingNumber = row.min;
    else
        unit.*row.readingId = QStringLiteral("1");
    const comparison::ApplyPlan plan = comparison::plan(unit, profile);
    QCOMPARE(plan.settings.size(), 1);
    QCOMPARE(plan.settings.first().text, number ? row.numberCommand(row.max) : row.idCommand(held));
    QCOMPARE(plan.settings.first().field, row.captionText());
    QVERIFY(isSendable(plan.settings.first().text));
    const UnitReading target = comparison::resolve(unit, profile);
    QCOMPARE(comparison::valueText(target, row.setting), held);
    QVERIFY(!comparison::sameValue(unit, target, row.setting));
    QVERIFY(comparison::plan(target, profile).isEmpty());
}

static QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(LORA_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The man page's and the completion's lists of set's keys are kept in the source tree; they
// must be what the table makes of them (cmake --build build --target cli-key-lists).
void TestSettingTable::manPageAndCompletionNameTheTableKeys()
{
    const QString page = sourceFile(keylist::manPagePath);
    const std::optional<QString> pageKeys = keylist::manPageKeysIn(page);
    QVERIFY2(pageKeys, "the man page's list of keys is not found");
    QCOMPARE(*pageKeys, keylist::manPageKeys());
    QVERIFY(page.contains(QLatin1String(".BI set \" KEY=VALUE ...\"\n")));

    const QString completion = sourceFile(keylist::completionPath);
    const std::optional<QString> words = keylist::completionWordsIn(completion);
    QVERIFY2(words, "the completion's list of keys is not found");
    QCOMPARE(*words, keylist::completionWords());
    QCOMPARE(keylist::completionWords().split(' ').size(), settingtable::all().size());

    // What the generator writes is found again, and written twice is the same.
    const std::optional<QString> rewritten = keylist::withManPageKeys(page);
    QVERIFY(rewritten);
    QCOMPARE(*rewritten, page);
    QCOMPARE(*keylist::withCompletionWords(completion), completion);
    QString stale = completion;
    stale.replace(QLatin1String(" cast="), QString());
    QCOMPARE(*keylist::withCompletionWords(stale), completion);
}

QTEST_GUILESS_MAIN(TestSettingTable)
#include "tst_settingtable.moc"
