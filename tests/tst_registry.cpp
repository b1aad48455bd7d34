/*
 * Runs the site registry through its public calls on an SQLite file and on a PostgreSQL server,
 * then checks both the answers and the rows left in the tables. A typical test takes a location
 * from fresh(), opens it with registryAt(), reserves an ID, ends the reservation with commit,
 * settle or release, and reads units, findings or operations back. The server must already run
 * when initTestCase() starts: it opens the connection named "admin", through which fresh() makes
 * one database per test. The temporary folder and the serial number are shared, so each test works
 * on a registry of its own. Tests that restart or freeze the server must leave it answering,
 * because the tests after them use the same one.
 */
#include "plan/planfile.h"
#include "profiles/profile.h"
#include "site/registry.h"
#include "site/registryjournal.h"
#include "csvreader.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <QElapsedTimer>

#include <atomic>
#include <csignal>
#include <thread>

#include <unistd.h>

using registry::Fault;
using registry::Status;

// Lets a Fault travel through a QVariant, which the "fault" columns of unusableRegistry and
// readOnly need. The macro specialises a template of Qt's, so it has to stand at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(Fault)

namespace {

// Written in the four-digit form that the registry hands back, because allocation() compares a
// reservation's networkId with it directly. A shorter spelling such as "1" names the same network,
// as planStoredAndUnitReplaced shows.
const QString network = QStringLiteral("0001");

// Facts of a write that reached the unit and was read back. wroteAnything is what makes release()
// refuse to give the ID back. The pair after the write stays unset: commit() takes the facts like
// that, while tests about where a unit ended up fill in networkAfter and localAfter themselves.
registry::Facts wrote(const QString &label = {})
{
    registry::Facts facts;
    facts.row = record::newRow(record::operationApply);
    facts.row.port = QStringLiteral("/dev/ttyUSB0");
    facts.label = label;
    facts.wroteAnything = true;
    facts.asLeftReadBack = true;
    return facts;
}

// The counterpart of wrote(): wroteAnything keeps its default, which release() takes as proof that
// the ID never reached a unit and can be given again.
registry::Facts sentNothing()
{
    registry::Facts facts;
    facts.row = record::newRow(record::operationApply);
    facts.row.verdict = QStringLiteral("failed");
    return facts;
}

// Facts of a read without any write. The label tells the registry which unit answered: a different
// label on a held ID makes a duplicate, while an empty one is counted as the unit already known
// there (see duplicatesFromReads).
registry::Facts read(const QString &label)
{
    registry::Facts facts;
    facts.row = record::newRow(registry::operationRead);
    facts.label = label;
    facts.asLeftReadBack = true;
    return facts;
}

// Called from the data functions whose tests must pass on both engines: each such test runs twice,
// and has to fetch the column "engine" and hand it to fresh().
void engines()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgres") << QStringLiteral("postgres");
}

// A registry the test makes: an SQLite file may be made at the location.
std::unique_ptr<Registry> registryAt(const QString &text)
{
    // parseNew() rather than parse(): a location from parse() does not permit making the file, and
    // on the paths that fresh() returns every SQLite test would end with Fault::Missing.
    const LocationResult location = registrylocation::parseNew(text);
    // The helper returns a value, so the QVERIFY macros, which leave with a bare return, cannot be
    // used in it. A location that does not parse is a mistake in the test itself and ends the
    // whole run.
    if (!location.ok())
        qFatal("%s", qPrintable(location.error.english()));
    // Test folders are local; the network file system check has a test of its own.
    return std::make_unique<Registry>(*location.location,
                                      [](const QString &) { return std::optional<QString>(); });
}

// Builds the same values at each call, since planStoredAndUnitReplaced compares the stored profile
// with a second call's result. The networkId is the key under which storedPlan() later finds the
// plan.
Profile planProfile()
{
    Profile profile;
    profile.name = QStringLiteral("Hall A");
    profile.mode = commands::TxMode::Rudi;
    profile.channel = 5;
    profile.spreadingFactor = 9;
    profile.networkId = network;
    return profile;
}

// The labels matter to the replacement test: SN-1 stands in the first row, whose label must change
// to the new unit's, and SN-2 is known only from the plan when a replacement by SN-2 is refused.
// The second row carries two multicast IDs in one field, and the third leaves the position and
// cast mode empty.
QList<plan::Row> planRows()
{
    return plan::parse("label,position,localId,destinationId,castMode,multicastIds,outside\n"
                       "SN-1,door,0A01,0A02,unicast,,\n"
                       "SN-2,roof,0A02,,multicast,0A01 0A10,\n"
                       "GW,,0A10,,,,yes\n")
        .rows;
}

// A unit of the plan commissioned: its pair reserved with its label and written.
bool commissioned(Registry &registry, const QString &localId, const QString &label)
{
    // The claim sets localId, the one ID the unit must get, where other tests set start and take
    // the next free ID from there on.
    Registry::Claim claim;
    claim.networkId = network;
    claim.localId = localId;
    claim.label = label;
    const auto reserved = registry.reserve(claim);
    // The callers wrap this function in QVERIFY, which would report only "false", so the
    // registry's own reason is printed first.
    if (!reserved.ok()) {
        qWarning() << reserved.error().english();
        return false;
    }
    registry::Facts facts = wrote(label);
    // settle() decides by the pair the unit holds after the write. Naming the reserved pair here
    // makes the unit its holder; with another pair the reserved ID would be set free, as
    // settledByWhatTheUnitHolds shows.
    facts.networkAfter = network;
    facts.localAfter = localId;
    return registry.settle(*reserved, facts).ok();
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase() before
// and cleanupTestCase() after all the others. A slot whose name ends in _data fills the table for
// the test of the same name, which then runs once per row. Helpers stay outside the slots section,
// or they would be run as tests.
class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void locations_data();
    void locations();
    void refusedLocations_data();
    void refusedLocations();
    void locationOrder_data();
    void locationOrder();
    void refusedChoiceIsNotPassedOver();
    void missingFileIsNotMade();
    void networkFileSystemNames_data();
    void networkFileSystemNames();
    void networkFileSystemRefused();

    void schema_data();
    void schema();
    void allocation_data();
    void allocation();
    void commitAndRelease_data();
    void commitAndRelease();
    void factsOfAWrite();
    void crashLeavesReservationOpen_data();
    void crashLeavesReservationOpen();
    void releaseAnswersEveryEvidence_data();
    void releaseAnswersEveryEvidence();
    // Qt Test finds a data function by its name, so this one serves its test although another pair
    // is declared between them.
    void registryOfTheFirstSchemaMigrated_data();
    void settledByWhatTheUnitHolds_data();
    void settledByWhatTheUnitHolds();
    void registryOfTheFirstSchemaMigrated();
    void fixedIdsAndDoneUnits_data();
    void fixedIdsAndDoneUnits();
    void duplicatesFromReads_data();
    void duplicatesFromReads();
    void unusableRegistry_data();
    void unusableRegistry();
    void readOnly_data();
    void readOnly();
    void stationsWithoutSchemaRights();
    void droppedConnectionIsOpenedAgain();
    void serverRestartBetweenCalls();
    void frozenServerBoundsEveryCall();
    void journalKeepsWhatAUnitHolds();
    void oddValuesReachTheServerWhole();
    void exportCsv_data();
    void exportCsv();
    void operationsInASpan_data();
    void operationsInASpan();
    void counterImport_data();
    void counterImport();
    void connectionPerThread();
    void fourStationsNeverShareAnId_data();
    void fourStationsNeverShareAnId();
    void planStoredAndUnitReplaced_data();
    void planStoredAndUnitReplaced();
    void registryOfTheSecondSchemaMigrated_data();
    void registryOfTheSecondSchemaMigrated();
    void copyCarriesTheSiteAndRefusesConflicts();

private:
    // The location of a new, empty registry.
    QString fresh(const QString &engine);
    QString postgres(const QString &database) const;
    QSqlDatabase inspect(const QString &text);
    // The fixture's cluster, run with pg_ctl as the fixture runs it.
    bool pgCtl(const QStringList &args);
    // The server's processes: the postmaster and its children.
    QList<pid_t> serverProcesses() const;
    void reopenAdmin();

    // Holds the SQLite files, the journal, the settings store and the worker's copy that the tests
    // make. QTemporaryDir deletes the folder with all of it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Counts up through the whole run and is never set back. fresh(), inspect() and the journal
    // test all draw from it, so the names of databases, connections and files cannot meet. Its
    // parity also decides in fresh() whether a PostgreSQL test goes over TCP or through the
    // socket.
    int m_serial = 0;
    int m_pgPort = 0;
    QString m_pgSocket;
};

// Finds the running server and opens the connection that creates databases. When a check fails
// here, Qt Test runs none of the test functions, so a missing server shows as one clear failure
// and not as dozens.
void TestRegistry::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server is started by the registry_pg fixture (tools/pg-test-server.sh).
    const QString pgDir = qEnvironmentVariable("LORA_TEST_PG_DIR");
    // Constructing a QFile opens nothing. The condition below looks at pgDir first and stops there
    // when it is empty, so "/port" in the root folder is not tried by accident.
    QFile port(pgDir + QStringLiteral("/port"));
    QFile socket(pgDir + QStringLiteral("/socket"));
    if (pgDir.isEmpty() || !port.open(QIODevice::ReadOnly) || !socket.open(QIODevice::ReadOnly))
        QFAIL("No PostgreSQL server for the tests: run them through ctest, whose registry_pg "
              "fixture starts one, or start one with tools/pg-test-server.sh start DIR and set "
              "LORA_TEST_PG_DIR=DIR");
    // toInt() gives 0 for text that is not a number, so the check below catches an empty or
    // garbled port file too.
    m_pgPort = port.readAll().trimmed().toInt();
    m_pgSocket = QString::fromUtf8(socket.readAll().trimmed());
    QVERIFY(m_pgPort > 0);
    // The connection is registered under the name "admin", and later code gets it back by that
    // name from QSqlDatabase::database(). It logs in to the database "postgres" because CREATE
    // DATABASE and ALTER DATABASE need a session somewhere, and the tests' own databases do not
    // exist yet.
    QSqlDatabase admin =
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
    admin.setHostName(QStringLiteral("127.0.0.1"));
    admin.setPort(m_pgPort);
    admin.setDatabaseName(QStringLiteral("postgres"));
    admin.setUserName(QStringLiteral("lora_test"));
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
}

void TestRegistry::cleanupTestCase()
{
    // connectionNames() returns a list of its own, so removing connections inside the loop does
    // not disturb it. This also clears the connections that inspect() registered, whether or not
    // the tests closed them.
    for (const QString &name : QSqlDatabase::connectionNames()) {
        // The argument false keeps Qt from opening a closed connection just to close it again. The
        // handle is a temporary that ends with this statement, so none is left when
        // removeDatabase() runs; with one alive Qt warns that the connection is still in use.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// Gives the keyword form of a location over TCP. It makes no database, which is why
// unusableRegistry_data can use it to name one that is not there.
QString TestRegistry::postgres(const QString &database) const
{
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=lora_test")
        .arg(m_pgPort)
        .arg(database);
}

QString TestRegistry::fresh(const QString &engine)
{
    // Each call gives another registry, even for the same engine. For SQLite only a path comes
    // back: neither the folder nor the file exists until a registry opens it. For PostgreSQL the
    // database is created at once, but without tables.
    const int n = ++m_serial;
    if (engine == QLatin1String("sqlite"))
        return m_dir.filePath(QStringLiteral("registry-%1/registry.sqlite").arg(n));
    // The process ID keeps two test runs on one server apart: the third call in process 4711 makes
    // "registry_4711_3". A database name cannot be a bound value, so it is put into the statement
    // as text, and it holds only letters, digits and underscores.
    const QString name = QStringLiteral("registry_%1_%2").arg(::getpid()).arg(n);
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("admin")));
    if (!q.exec(QStringLiteral("CREATE DATABASE ") + name))
        qFatal("%s", qPrintable(q.lastError().text()));
    // Every other test reaches the server over TCP; this form goes through its socket.
    if (n % 2)
        return QStringLiteral("postgresql://lora_test@%1:%2/%3")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_pgSocket)),
                 QString::number(m_pgPort), name);
    // Even numbers take the TCP form. An odd number has returned the URL above, where the socket
    // folder stands as the host and must be percent-encoded, "/tmp/s" as "%2Ftmp%2Fs", or its
    // slashes would end the host part.
    return postgres(name);
}

// A connection of the test's own, beside the registry's, to look at what it stored.
QSqlDatabase TestRegistry::inspect(const QString &text)
{
    // The parse result is used without a check, since the text has already served to open a
    // registry. That registry must have made its tables before, because the callers query or alter
    // them.
    const RegistryLocation location = *registrylocation::parse(text).location;
    // addDatabase() with a name already in use replaces the older connection, so each inspection
    // gets its own name. The connection stays registered until cleanupTestCase() removes it.
    const QString name = QStringLiteral("inspect-%1").arg(++m_serial);
    QSqlDatabase db;
    if (location.engine == RegistryLocation::Engine::Sqlite) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(location.sqlitePath);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        // For a location in socket form the host is a folder. libpq takes a host that begins with
        // a slash as the folder of the server's socket, so the one assignment serves both forms.
        db.setHostName(location.host);
        db.setPort(location.port);
        db.setDatabaseName(location.databaseName);
        db.setUserName(location.userName);
    }
    if (!db.open())
        qFatal("%s", qPrintable(db.lastError().text()));
    return db;
}

void TestRegistry::locations_data()
{
    // Each row gives a text and the parts it must be split into. In rows with postgres false, the
    // host column holds the expected file path and the later columns are not compared. A port of
    // -1 means that the text names none.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("postgres");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("options");

    // The time-outs and keepalives are the registry's, added when it connects.
    const QString timeout;
    QTest::newRow("default file") << "" << false << registrylocation::defaultSqlitePath() << -1
                                  << ""
                                  << ""
                                  << "";
    QTest::newRow("file") << "/srv/site a/registry.sqlite" << false << "/srv/site a/registry.sqlite"
                          << -1 << ""
                          << ""
                          << "";
    QTest::newRow("connection string") << "host=db.site port=5433 dbname=registry user=tech" << true
                                       << "db.site" << 5433 << "registry"
                                       << "tech" << timeout;
    QTest::newRow("quoted values")
        << "host = 'db site' dbname='it\\'s' user=a\\ b" << true << "db site" << -1 << "it's"
        << "a b" << timeout;
    // A quote inside a value stays in the value: it cannot start another keyword.
    QTest::newRow("quote in a value")
        << "dbname=r user='bob\\' host=evil' application_name='x\\' sslmode=disable'" << true << ""
        << -1 << "r"
        << "bob' host=evil"
        << "application_name='x\\' sslmode=disable'";
    // Parameters after "?" are not fields of the location. They come out in connectOptions as
    // keyword and quoted value, so sslmode=require is expected as sslmode='require'.
    QTest::newRow("url") << "postgresql://tech@db.site:5433/registry?sslmode=require" << true
                         << "db.site" << 5433 << "registry"
                         << "tech"
                         << "sslmode='require'";
    // "%2F" is decoded only after the URL has been split, so the slashes of the folder do not end
    // the host. The user stays empty because the text names none.
    QTest::newRow("url, socket folder") << "postgres://%2Fvar%2Frun%2Fpostgresql/registry" << true
                                        << "/var/run/postgresql" << -1 << "registry"
                                        << "" << timeout;
    // The brackets serve only to part the address from the port and are dropped, which leaves
    // "::1". A connect_timeout given by the user is kept among the options.
    QTest::newRow("url, IPv6") << "postgresql://[::1]:5432/r?connect_timeout=3" << true << "::1"
                               << 5432 << "r"
                               << ""
                               << "connect_timeout='3'";
    // The service alone is enough: libpq looks up host, port and database in its service file.
    // They therefore stay unset here and the name of the service travels in the options.
    QTest::newRow("service file") << "service=site" << true << "" << -1 << ""
                                  << ""
                                  << "service='site'";
}

void TestRegistry::locations()
{
    QFETCH(QString, text);
    const LocationResult result = registrylocation::parse(text);
    QVERIFY2(result.ok(), qPrintable(result.error.english()));
    const RegistryLocation &location = *result.location;
    QFETCH(bool, postgres);
    QCOMPARE(location.engine == RegistryLocation::Engine::Postgres, postgres);
    QFETCH(QString, host);
    // A file location has no host, port or user. Its path is compared with the host column, and
    // the remaining columns are left alone.
    if (!postgres) {
        QCOMPARE(location.sqlitePath, host);
        return;
    }
    QCOMPARE(location.host, host);
    // QTEST compares the value with the current row's column of that name, so the names given here
    // have to match those in locations_data().
    QTEST(location.port, "port");
    QTEST(location.databaseName, "database");
    QTEST(location.userName, "user");
    QTEST(location.connectOptions, "options");
}

void TestRegistry::refusedLocations_data()
{
    // The second column is a piece of the English message, not all of it. It shows that a text was
    // refused for the expected reason and not for some other one.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("because");

    // Each spelling of a password is refused, in the user part or the query of a URL, as a
    // keyword, for a TLS key, and even when it is empty. The message must point to the password
    // file as the place for it.
    const QString passwordFile = QStringLiteral("password file");
    QTest::newRow("password in a url") << "postgresql://tech:secret@db/registry" << passwordFile;
    QTest::newRow("empty password in a url") << "postgresql://tech:@db/registry" << passwordFile;
    QTest::newRow("password in a url's query")
        << "postgresql://db/registry?password=secret" << passwordFile;
    QTest::newRow("password keyword") << "host=db password=secret" << passwordFile;
    QTest::newRow("ssl key password") << "host=db sslpassword=secret" << passwordFile;
    QTest::newRow("server options") << "host=db options='-c search_path=x'"
                                    << "options";
    QTest::newRow("unknown keyword") << "host=db colour=red"
                                     << "colour";
    // Qt parts the connect options with ";", so a value that contains one would be cut in two on
    // its way to the driver. The parser refuses the text before that can happen.
    QTest::newRow("separator in a value") << "host=db application_name='a;b'"
                                          << "\";\"";
    // The quotes are well formed, but the database name is itself a connection string with a host
    // of its own. Refusing it keeps the whole text to one meaning.
    QTest::newRow("location as database name") << "host=db dbname='host=evil dbname=x'"
                                               << "not a name";
    // libpq would accept a list of hosts and try them in turn. A registry must be one database, or
    // two stations could end up giving out the same IDs from two servers.
    QTest::newRow("two servers") << "postgresql://a,b/registry"
                                 << "more than one server";
    // The number reads well but lies above 65535, the highest TCP port.
    QTest::newRow("port") << "host=db port=70000"
                          << "port";
    QTest::newRow("no value") << "host=db dbname"
                              << "no \"=\"";
    QTest::newRow("open quote") << "host='db"
                                << "no closing quote";
    // Typos that would otherwise have been taken for a file's path and made a new registry.
    const QString notALocation = QStringLiteral("is not a registry location");
    QTest::newRow("one slash") << "postgresql:/db.site/registry" << notALocation;
    QTest::newRow("misspelt scheme") << "postgressql://db.site/registry" << notALocation;
    QTest::newRow("other scheme") << "file:///srv/registry.sqlite" << notALocation;
    // Blanks after "=" are skipped, so the value of host becomes "dbname=registry". The text is
    // refused because that is no host name, and not for a missing value as in the next row, where
    // nothing follows the "=".
    QTest::newRow("blank after host=") << "host= dbname=registry"
                                       << "is not a host name";
    QTest::newRow("empty host") << "dbname=registry host="
                                << "\"host\" in the registry location has no value";
    QTest::newRow("empty port") << "host=db port="
                                << "\"port\" in the registry location has no value";
    QTest::newRow("keyword after a word") << "registry host=db dbname=r"
                                          << "PostgreSQL keyword \"host\"";
}

void TestRegistry::refusedLocations()
{
    QFETCH(QString, text);
    QFETCH(QString, because);
    const LocationResult result = registrylocation::parse(text);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.english().contains(because), qPrintable(result.error.english()));
    // The rows that carry a password, apart from the empty one, use the word "secret". The message
    // may therefore not repeat the refused value, since it can end up on screens and in logs.
    QVERIFY(!result.error.english().contains(QLatin1String("secret")));
}

void TestRegistry::locationOrder_data()
{
    // Null and empty mean different things here. A null entry is a source that was not given,
    // while the empty window entry in the last row is a choice of the default place.
    QTest::addColumn<QVariantList>("given"); // option, environment, window; null: not given
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    const QVariant none;
    QTest::newRow("default") << QVariantList{none, none, none} << "default"
                             << "";
    QTest::newRow("window") << QVariantList{none, none, "/w.sqlite"} << "window"
                            << "/w.sqlite";
    QTest::newRow("environment before window")
        << QVariantList{none, "/e.sqlite", "/w.sqlite"} << "environment"
        << "/e.sqlite";
    QTest::newRow("option before all")
        << QVariantList{"/o.sqlite", "/e.sqlite", "/w.sqlite"} << "option"
        << "/o.sqlite";
    // An environment variable of blanks counts as not set, so the window's choice is taken. An
    // empty option on the command line is treated differently: refusedChoiceIsNotPassedOver
    // expects an error for it.
    QTest::newRow("empty environment is not given")
        << QVariantList{none, "  ", "/w.sqlite"} << "window"
        << "/w.sqlite";
    QTest::newRow("window chose the default") << QVariantList{none, none, ""} << "default"
                                              << "";
}

void TestRegistry::locationOrder()
{
    QFETCH(QVariantList, given);
    // Turns a null QVariant into nullopt and keeps an empty string as a given value. Testing the
    // string for emptiness instead would lose the difference that the last row of the table
    // depends on.
    const auto at = [&](int i) {
        return given.at(i).isNull() ? std::nullopt : std::optional<QString>(given.at(i).toString());
    };
    const ChosenLocation chosen = registrylocation::choose(at(0), at(1), at(2));
    QVERIFY2(chosen.ok(), qPrintable(chosen.parsed.error.english()));
    QTEST(registrylocation::sourceWord(chosen.source), "source");
    QFETCH(QString, text);
    // An empty expectation stands for the default path, which depends on the machine and so is
    // asked for here and not written into the table.
    QCOMPARE(chosen.location().sqlitePath,
             text.isEmpty() ? registrylocation::defaultSqlitePath() : text);
    // Only the default is made where it is missing.
    QCOMPARE(chosen.location().create, text.isEmpty());
}

void TestRegistry::refusedChoiceIsNotPassedOver()
{
    // A refused text is refused, naming where it came from; the next source is not taken.
    const ChosenLocation typo = registrylocation::choose(
        std::nullopt, QStringLiteral("postgres:/db"), QStringLiteral("/w"));
    QVERIFY(!typo.ok());
    QVERIFY2(typo.parsed.error.english().startsWith(QLatin1String("LORA_CONFIG_REGISTRY: ")),
             qPrintable(typo.parsed.error.english()));
    // The option was given but is empty, which is taken for a mistake such as an unset shell
    // variable. The message starts with the option's name, as the one before starts with the
    // environment variable's.
    const ChosenLocation empty = registrylocation::choose(QString(), std::nullopt, std::nullopt);
    QVERIFY(!empty.ok());
    QVERIFY(empty.parsed.error.english().startsWith(QLatin1String("--registry")));

    // A registry whose location was refused fails every call with the text and why, and
    // makes no file anywhere.
    const QString cwd = QDir::currentPath();
    // If the refused text were taken for a relative path, its file would appear in the current
    // folder. The test therefore works inside its own folder and compares the listing before and
    // after. The current folder belongs to the whole process, so it is set back at the end.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const QStringList before =
        QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // The registry can be built from a refused location, and the error waits for the first call.
    // reserve() must then answer BadLocation and quote the refused text, so that a caller needs no
    // separate check beforehand.
    Registry refused(registrylocation::refused(typo.text, typo.parsed.error));
    const auto reserved = refused.reserve(network, "0001", 1, {});
    QVERIFY(!reserved.ok());
    QCOMPARE(reserved.fault(), Fault::BadLocation);
    QVERIFY2(reserved.error().english().contains(QLatin1String("\"postgres:/db\"")),
             qPrintable(reserved.error().english()));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    QVERIFY(QDir::setCurrent(cwd));
}

void TestRegistry::missingFileIsNotMade()
{
    // A path whose file is not there is a typo until a person asks for a new registry.
    const QString path = m_dir.filePath(QStringLiteral("missing/registry.sqlite"));
    // parse() leaves the location's permission to create unset, and both open() and reserve() then
    // answer Missing. The checks below also want the parent folder untouched, since a folder left
    // behind would hide the typo.
    Registry typo(*registrylocation::parse(path).location);
    QCOMPARE(typo.open().fault(), Fault::Missing);
    QCOMPARE(typo.reserve(network, "0001", 1, {}).fault(), Fault::Missing);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    // refusedLocation() asks the same question without opening a registry: it gives something for
    // this path now and nothing at the end of the test, once the file exists.
    QVERIFY(registry::refusedLocation(*registrylocation::parse(path).location));

    // parseNew() stands for the person's request to make a registry. The same path that was
    // refused above is now created together with its folder.
    Registry asked(*registrylocation::parseNew(path).location);
    QVERIFY(asked.open().ok());
    QVERIFY(QFile::exists(path));
    // Made once, it is a registry like any other.
    QVERIFY(Registry(*registrylocation::parse(path).location).open().ok());
    QVERIFY(!registry::refusedLocation(*registrylocation::parse(path).location));
}

void TestRegistry::networkFileSystemNames_data()
{
    // The column has 64 bits because values such as 0xFF534D42 do not fit a signed 32-bit integer
    // and would turn negative there.
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("nfs") << qint64(0x6969) << "nfs";
    QTest::newRow("cifs") << qint64(0xFF534D42) << "cifs";
    QTest::newRow("smb2") << qint64(0xFE534D42) << "smb2";
    QTest::newRow("sshfs") << qint64(0x65735546) << "fuse";
    // This value and that of tmpfs below differ in the last digit only, 0x01021997 and 0x01021994.
    // One is a network file system and the other is not, so the lookup must match the whole
    // number.
    QTest::newRow("9p") << qint64(0x01021997) << "9p";
    QTest::newRow("ext4") << qint64(0xEF53) << "";
    QTest::newRow("tmpfs") << qint64(0x01021994) << "";
}

void TestRegistry::networkFileSystemNames()
{
    QFETCH(qint64, type);
    QFETCH(QString, name);
    // A local file system has no entry and gives nullopt, which value_or turns into the empty name
    // of the last two rows.
    QCOMPARE(registrylocation::networkFileSystemName(type).value_or(QString()), name);
}

void TestRegistry::networkFileSystemRefused()
{
    // This machine's temporary folder is local.
    QCOMPARE(registrylocation::networkFileSystem(m_dir.path()), std::nullopt);

    const QString path = fresh(QStringLiteral("sqlite"));
    QString asked;
    // The second argument replaces the registry's own look at the file system, so the refusal can
    // be tested without a network mount. The lambda notes which folder it was asked about.
    Registry registry(*registrylocation::parseNew(path).location, [&](const QString &folder) {
        asked = folder;
        return std::optional<QString>(QStringLiteral("nfs"));
    });
    const auto reserved = registry.reserve(network, QStringLiteral("0001"), 1, {});
    QVERIFY(!reserved.ok());
    QCOMPARE(reserved.fault(), Fault::NetworkFileSystem);
    QVERIFY2(reserved.error().english().contains(QLatin1String("PostgreSQL")),
             qPrintable(reserved.error().english()));
    // The question is about the folder, since the file does not exist yet. It comes before
    // anything is made, and after the refusal there is still no file.
    QCOMPARE(asked, QFileInfo(path).absolutePath());
    QVERIFY(!QFile::exists(path));
}

void TestRegistry::schema_data()
{
    engines();
}

void TestRegistry::schema()
{
    QFETCH(QString, engine);
    const QString location = fresh(engine);
    {
        // The inner scope destroys the first registry, and with it its connection, before the
        // location is opened a second time.
        const auto registry = registryAt(location);
        const auto opened = registry->open();
        QVERIFY2(opened.ok(), qPrintable(opened.error().english()));
        QCOMPARE(*opened, registry::schemaVersion);
    }
    // opened again, not made again
    QCOMPARE(registryAt(location)->open().value(), registry::schemaVersion);
    QSqlDatabase db = inspect(location);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT version FROM schema_version ORDER BY version")));
    // A new registry is written with one row for each version from 1 up to the current one, the
    // same rows that a migrated registry ends with. The check after the loop makes sure that the
    // second opening added none.
    for (int version = 1; version <= registry::schemaVersion; ++version) {
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), version);
    }
    QVERIFY(!q.next());
    for (const QString table : {"networks", "units", "operations", "operation_settings"})
        QVERIFY2(db.tables().contains(table), qPrintable(table));

    // The unique key is the database's own: two claims of one ID fail whatever the code does.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO networks (network_id) VALUES ('0009')")));
    // The statement goes past the registry's code on purpose, to show that the tables themselves
    // keep the rule. It has to succeed once before it may fail: otherwise the second failure could
    // come from a mistake in the SQL.
    const QString claim = QStringLiteral(
        "INSERT INTO units (network, local_id, status, claim, first_seen, last_seen)"
        " SELECT id, '0A01', 'holds', '0A01', 't', 't' FROM networks WHERE network_id = '0009'");
    QVERIFY2(q.exec(claim), qPrintable(q.lastError().text()));
    QVERIFY(!q.exec(claim));
    // And a claim is the ID itself: a unit cannot hold one ID and claim another.
    QVERIFY(!q.exec(QStringLiteral(
        "INSERT INTO units (network, local_id, status, claim, first_seen, last_seen)"
        " SELECT id, '0A02', 'holds', '0A03', 't', 't' FROM networks WHERE network_id = '0009'")));

    // A registry that a newer tool migrated further is not touched.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO schema_version VALUES (%1, 'later')")
                       .arg(registry::schemaVersion + 1)));
    // The statement is finished and the connection closed first, so that the registry meets the
    // file with no other connection holding it.
    q.finish();
    db.close();
    // With a row one above schemaVersion the tables may have a shape this code does not know.
    // open() must stop with NewerSchema and not go on with the tables.
    const auto newer = registryAt(location)->open();
    QVERIFY(!newer.ok());
    QCOMPARE(newer.fault(), Fault::NewerSchema);
}

void TestRegistry::allocation_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("step");
    // IDs another station gave before: "h" holds (committed), "r" reserved, "x" held in
    // another network.
    QTest::addColumn<QStringList>("others");
    // What this station gets, one reservation after the other; "used up" for the refusal.
    QTest::addColumn<QStringList>("expected");

    // One case serves both engines. The loop below combines it with the engine's name, so the 8
    // cases make 16 rows.
    struct Case
    {
        const char *name;
        QString start;
        int step;
        QStringList others;
        QStringList expected;
    };
    // Candidates run from start in steps, and taken ones are passed over. With start 0A01 and
    // 0A02, 0A03 and 0A05 taken, the answers are 0A01, 0A04 and 0A06. With start 0100 and step 16,
    // the held 0110 is skipped and 0120 follows. From FFFD, FFFE is held and FFFF is the last,
    // after which the IDs are used up; FFF0 plus 16 would already be 10000 and does not wrap to
    // 0000. The start "0xa" means 000A.
    const QList<Case> cases = {
        {"in order", "0A01", 1, {}, {"0A01", "0A02", "0A03"}},
        {"skips others' IDs", "0A01", 1, {"h0A02", "r0A03", "h0A05"}, {"0A01", "0A04", "0A06"}},
        {"by step", "0100", 16, {"h0110"}, {"0100", "0120", "0130"}},
        {"others off the step", "0100", 2, {"h0101"}, {"0100", "0102"}},
        {"other networks", "0A01", 1, {"x0A01"}, {"0A01"}},
        {"spelling", "0xa", 1, {"h000A"}, {"000B"}},
        {"never wraps", "FFFD", 1, {"hFFFE"}, {"FFFD", "FFFF", "used up"}},
        {"step past FFFF", "FFF0", 16, {}, {"FFF0", "used up"}},
    };
    for (const QString engine : {"sqlite", "postgres"}) {
        for (const Case &c : cases)
            QTest::addRow("%s, %s", qPrintable(engine), c.name)
                << engine << c.start << c.step << c.others << c.expected;
    }
}

void TestRegistry::allocation()
{
    QFETCH(QString, engine);
    QFETCH(QString, start);
    QFETCH(int, step);
    QFETCH(QStringList, others);
    QFETCH(QStringList, expected);
    const QString location = fresh(engine);

    // A second registry object on the same location plays the other station. The two share nothing
    // but the database, so what the first object gave can reach the other only through the tables.
    const auto other = registryAt(location);
    other->setStation(QStringLiteral("station B"));
    for (const QString &given : others) {
        // The letter in front tells the kind and the rest is the ID: "x0A01" is 0A01 in network
        // 0002. Entries with "h" and "x" are committed, and those with "r" stay reserved; an open
        // reservation blocks its ID just as a held one does.
        const QString id = given.mid(1);
        const QString net = given.startsWith('x') ? QStringLiteral("0002") : network;
        const auto reservation = other->reserve(net, id, 1, {}, QStringLiteral("other profile"));
        QVERIFY2(reservation.ok(), qPrintable(reservation.error().english()));
        // The other station starts right at the wanted ID, so it must be given exactly this one.
        // If it got the next ID instead, the case would test something other than its name says.
        QCOMPARE(reservation->localId, id);
        if (!given.startsWith('r'))
            QVERIFY(other->commit(*reservation, wrote()).ok());
    }

    const auto registry = registryAt(location);
    for (const QString &id : expected) {
        // None of these reservations is committed or released, so each one blocks its ID for the
        // next round. That alone moves the result forward, since start and step stay the same.
        const auto reservation = registry->reserve(network, start, step, {});
        if (id == QLatin1String("used up")) {
            QVERIFY(!reservation.ok());
            QCOMPARE(reservation.fault(), Fault::IdsUsedUp);
        } else {
            QVERIFY2(reservation.ok(), qPrintable(reservation.error().english()));
            QCOMPARE(reservation->localId, id);
            QCOMPARE(reservation->networkId, network);
        }
    }
}

void TestRegistry::commitAndRelease_data()
{
    engines();
}

void TestRegistry::commitAndRelease()
{
    QFETCH(QString, engine);
    const auto registry = registryAt(fresh(engine));
    registry->setStation(QStringLiteral("hall PC"));
    const QString start = QStringLiteral("0B01");

    // A write that sent nothing gives its ID back.
    const auto first = registry->reserve(network, start, 1, {}, QStringLiteral("Site A"));
    // The facts say that nothing went out, so release() frees 0B01 and the next reservation gets
    // the same ID again.
    QVERIFY2(first.ok(), qPrintable(first.error().english()));
    QVERIFY(registry->release(*first, sentNothing()).ok());
    const auto second = registry->reserve(network, start, 1, {});
    QCOMPARE(second->localId, QStringLiteral("0B01"));

    // Once anything went out the unit may hold the ID: it is not given back.
    const auto refused = registry->release(*second, wrote());
    // The refusal changes nothing: the unit is still Reserved afterwards, and the commit below
    // goes through on the very same reservation.
    QCOMPARE(refused.fault(), Fault::NotOpen);
    QCOMPARE(registry->findUnit(network, "0B01")->value().status, Status::Reserved);

    QVERIFY(registry->commit(*second, wrote(QStringLiteral("SN-1"))).ok());
    const auto unit = registry->findUnit(network, "0B01");
    QCOMPARE(unit->value().status, Status::Holds);
    QCOMPARE(unit->value().label, QStringLiteral("SN-1"));
    QCOMPARE(unit->value().station, QStringLiteral("hall PC"));
    // A reservation ends once. After the commit, both a second commit and a release find it no
    // longer open, so a repeated call cannot overwrite the holder or free its ID.
    QCOMPARE(registry->commit(*second, wrote()).fault(), Fault::NotOpen);
    QCOMPARE(registry->release(*second).fault(), Fault::NotOpen);
    QCOMPARE(registry->reserve(network, start, 1, {})->localId, QStringLiteral("0B02"));
}

void TestRegistry::factsOfAWrite()
{
    // A write cut off before its read-back, after the channel and before the local ID: as left
    // is the unit as read with only the channel laid over it, marked sent and not read back.
    unitwrite::Outcome outcome;
    // Two commands were planned and one was written. factsOf() has to build the state as left from
    // this, because no read-back came in to tell it.
    outcome.commandsPlanned = 2;
    outcome.commandsWritten = 1;
    outcome.before.mode = commands::TxMode::Rudi;
    outcome.before.networkId = QStringLiteral("0001");
    outcome.before.localId = QStringLiteral("0001");
    outcome.before.channel = 5;
    // expected is the state after a complete write, with the new channel and the new local ID.
    // Only the settings named in sentCommands may be taken from it; the others keep their value
    // from before.
    outcome.expected = outcome.before;
    outcome.expected.channel = 7;
    outcome.expected.localId = QStringLiteral("0B01");
    outcome.sentCommands = {
        {QStringLiteral("at+pch=7"), comparison::settingName(comparison::Setting::Channel), false,
         comparison::Setting::Channel}};
    outcome.failure = text::Phrase::fact(QStringLiteral("the line was lost"));
    unitwrite::RecordContext context;
    context.operation = record::operationApply;
    registry::Facts facts = registry::factsOf(outcome, context, "Site A");
    QVERIFY(facts.wroteAnything);
    QVERIFY(!facts.asLeftReadBack);
    // The lists before, after and sentNotRead in a row run in the order of allSettings(), so a
    // setting's place there is its index in each of them.
    const int localId = comparison::allSettings().indexOf(comparison::Setting::LocalId);
    const int channel = comparison::allSettings().indexOf(comparison::Setting::Channel);
    QCOMPARE(facts.row.before.at(localId), QStringLiteral("0001"));
    QCOMPARE(facts.row.after.at(localId), QStringLiteral("0001"));
    QCOMPARE(facts.row.after.at(channel), QStringLiteral("7"));
    QVERIFY(facts.sentNotRead.at(channel));
    QVERIFY(!facts.sentNotRead.at(localId));
    // The pair it holds was read, not only sent: the reserved ID never went out.
    QCOMPARE(facts.localAfter, QStringLiteral("0001"));
    QVERIFY(facts.pairSeen);

    // Once the local-ID command went out, the unit holds the ID, not yet seen.
    outcome.sentCommands.append({QStringLiteral("at+plocal=0x0B01"),
                                 comparison::settingName(comparison::Setting::LocalId), false,
                                 comparison::Setting::LocalId});
    // commandsWritten still says 1, yet the ID now changes to 0B01: which settings are laid over
    // the old state follows from sentCommands. pairSeen turns false because the new ID was sent
    // and not read back.
    facts = registry::factsOf(outcome, context, "Site A");
    QCOMPARE(facts.row.after.at(localId), QStringLiteral("0B01"));
    QCOMPARE(facts.localAfter, QStringLiteral("0B01"));
    QVERIFY(!facts.pairSeen);

    // Whether anything was written is decided by this count alone; the two entries left in
    // sentCommands do not change the answer. A false here is what allows release() to give the ID
    // back.
    outcome.commandsWritten = 0;
    QVERIFY(!registry::factsOf(outcome, context).wroteAnything);
}

void TestRegistry::crashLeavesReservationOpen_data()
{
    engines();
}

void TestRegistry::crashLeavesReservationOpen()
{
    QFETCH(QString, engine);
    const QString location = fresh(engine);
    // A station reserves and is gone before its write ends.
    QCOMPARE(registryAt(location)->reserve(network, "0C01", 1, "ttyUSB3")->localId,
             QStringLiteral("0C01"));

    // The registry object above was a temporary and is gone with its connection, as after a crash.
    // This new one knows of the reservation only through the database.
    const auto registry = registryAt(location);
    const auto findings = registry->check();
    QVERIFY2(findings.ok(), qPrintable(findings.error().english()));
    QVERIFY(findings->duplicates.isEmpty());
    QCOMPARE(findings->openReservations.size(), 1);
    QCOMPARE(findings->openReservations.first().localId, QStringLiteral("0C01"));
    QCOMPARE(findings->openReservations.first().port, QStringLiteral("ttyUSB3"));
    // It stays open: nothing gives the ID again until a person releases it.
    QCOMPARE(registry->reserve(network, "0C01", 1, {})->localId, QStringLiteral("0C02"));
    // Its age is the registry's; younger than the longest write, its write may still be going.
    const registry::OpenReservation &open = findings->open.first();
    // The upper bound leaves room for a slow machine. What matters is that a fresh reservation has
    // a known age, since -1 stands for an unknown one, and that a young one is not advised for
    // release.
    QVERIFY2(open.ageSeconds >= 0 && open.ageSeconds < 60,
             qPrintable(QString::number(open.ageSeconds)));
    QVERIFY(open.evidence.isEmpty());
    QVERIFY(!open.releaseAdvised());
    // "c01" is another spelling of 0C01 and must find the same reservation. Without the extra
    // argument the call answers MayBeHeld, because a write may still be under way; with true the
    // person takes that on and the ID is freed.
    QCOMPARE(registry->releaseOpen(network, "c01").fault(), Fault::MayBeHeld);
    QVERIFY(registry->releaseOpen(network, "c01", true).ok());
    QCOMPARE(registry->releaseOpen(network, "0C01").fault(), Fault::NotOpen);
    QCOMPARE(registry->check(network)->openReservations.size(), 1); // 0C02's, still running
    // The released 0C01 comes first again, ahead of 0C02, which is still reserved: the search
    // always begins at the start of the range.
    QCOMPARE(registry->reserve(network, "0C01", 1, {})->localId, QStringLiteral("0C01"));
}

void TestRegistry::releaseAnswersEveryEvidence_data()
{
    engines();
}

// A reservation that a read since says a unit may hold is released only by a person who names
// that read; one a read shows held by its own unit is no longer open.
void TestRegistry::releaseAnswersEveryEvidence()
{
    QFETCH(QString, engine);
    const auto registry = registryAt(fresh(engine));
    Registry::Claim claim;
    claim.networkId = network;
    // start asks for the first free ID from there on. The label ties the reservation to SN-1,
    // which later lets a read tell that unit from a stranger.
    claim.start = "0C01";
    claim.label = "SN-1";
    QVERIFY(registry->reserve(claim).ok());
    // Another unit answers with the reserved ID.
    QCOMPARE(registry->recordSeen(network, "0C01", read("SN-2"))->status, Status::Found);
    // The read of SN-2 did not close the reservation. It hangs on it as one piece of evidence, and
    // this alone withdraws the advice to release.
    const auto findings = registry->check(network);
    QCOMPARE(findings->open.size(), 1);
    const registry::OpenReservation open = findings->open.first();
    QCOMPARE(open.evidence.size(), 1);
    QCOMPARE(open.unit.station, registry->station());
    QVERIFY(!open.releaseAdvised());
    // Insisting with true is enough only where there is no evidence. Here the call must also list
    // the ID of each read that speaks against it, and a wrong ID, made by adding one, counts as no
    // answer. A read that arrives after the person looked therefore blocks the release.
    QCOMPARE(registry->releaseOpen(network, "0C01", true).fault(), Fault::MayBeHeld);
    QCOMPARE(registry->releaseOpen(network, "0C01", true, {open.evidence.first().id + 1}).fault(),
             Fault::MayBeHeld);
    QVERIFY(registry->releaseOpen(network, "0C01", true, {open.evidence.first().id}).ok());

    // The unit it was reserved for, read holding it: held, seen, no longer open.
    claim.start = "0C05";
    QVERIFY(registry->reserve(claim).ok());
    QCOMPARE(registry->recordSeen(network, "0C05", read("SN-1"))->status, Status::Holds);
    QVERIFY(registry->check(network)->open.isEmpty());
}

void TestRegistry::settledByWhatTheUnitHolds_data()
{
    engines();
}

// After a write, the pair the unit holds as left decides, on both engines: the reserved ID is
// the unit's once its command went out (not yet seen), free again where it never did, and a
// unit moved onto another unit's pair is a conflict.
void TestRegistry::settledByWhatTheUnitHolds()
{
    QFETCH(QString, engine);
    const auto registry = registryAt(fresh(engine));
    // Builds a write by a unit that held 0010 before. local is the ID it holds afterwards, and
    // seen tells whether that was read back or only follows from the command having gone out.
    const auto wroteTo = [](const QString &local, bool seen, const QString &label) {
        registry::Facts facts = wrote(label);
        facts.networkAfter = network;
        facts.localAfter = local;
        facts.networkBefore = network;
        facts.localBefore = QStringLiteral("0010");
        facts.pairSeen = seen;
        facts.asLeftReadBack = seen;
        return facts;
    };
    Registry::Claim claim;
    claim.networkId = network;
    claim.start = "0D01";
    claim.label = "SN-1";
    const auto sent = registry->reserve(claim);
    QVERIFY2(sent.ok(), qPrintable(sent.error().english()));
    // The command for 0D01 went out but nobody read the result. The unit is entered as the holder
    // all the same, with seen false, since giving the ID to another unit would risk two of them.
    const auto held = registry->settle(*sent, wroteTo("0D01", false, "SN-1"));
    QVERIFY2(held.ok(), qPrintable(held.error().english()));
    QCOMPARE(held->unit.status, Status::Holds);
    QVERIFY(!held->unit.seen);
    QVERIFY(!held->conflictWith);

    claim.label = "SN-2";
    const auto neverSent = registry->reserve(claim);
    QCOMPARE(neverSent->localId, QStringLiteral("0D02"));
    // The unit SN-2 still holds 0010, so its write ended before the ID was sent. settle() enters
    // it under 0010 and frees the reserved 0D02, which the next reservation then gets, because
    // 0D01 is held by SN-1.
    const auto elsewhere = registry->settle(*neverSent, wroteTo("0010", true, "SN-2"));
    QVERIFY2(elsewhere.ok(), qPrintable(elsewhere.error().english()));
    QCOMPARE(elsewhere->unit.localId, QStringLiteral("0010"));
    QCOMPARE(registry->reserve(network, "0D01", 1, {})->localId, QStringLiteral("0D02"));

    // This write had no reservation, so nothing kept it off an ID in use. It is recorded and not
    // refused, since the unit really holds 0D01 now: it is entered as Found, and conflictWith
    // names the unit that had the ID first.
    const auto moved = registry->recordWrite(wroteTo("0D01", true, "SN-3"), 0);
    QVERIFY2(moved.ok(), qPrintable(moved.error().english()));
    QVERIFY(moved->conflictWith);
    QCOMPARE(moved->conflictWith->label, QStringLiteral("SN-1"));
    QCOMPARE(moved->unit.status, Status::Found);
    QCOMPARE(registry->check(network)->duplicates.size(), 1);
}

void TestRegistry::registryOfTheFirstSchemaMigrated_data()
{
    engines();
}

// A registry an earlier version made (schema 1) is migrated when first opened: its rows stay,
// its open reservations are of unknown age, and its units count as seen.
void TestRegistry::registryOfTheFirstSchemaMigrated()
{
    QFETCH(QString, engine);
    const QString location = fresh(engine);
    // The rows are made with the current schema and the tables are then cut back to version 1. One
    // row is an open reservation and the other a unit seen by a read, so both kinds go through the
    // migration.
    QVERIFY(registryAt(location)->reserve(network, "0C01", 1, "ttyUSB3").ok());
    QVERIFY(registryAt(location)->recordSeen(network, "0C09", read("SN-9")).ok());
    {
        // Back to schema 1, as the earlier version left it.
        QSqlDatabase db = inspect(location);
        QSqlQuery q(db);
        // The changes are undone from the newest version down, 3 before 2. The rows in
        // schema_version must go as well: they tell the registry which steps are done, and with
        // them in place it would take the cut-back tables for current.
        for (const char *statement :
             {"DROP TABLE replacements", "DROP TABLE plan_rows", "DROP TABLE plans",
              "ALTER TABLE units DROP COLUMN retired_at",
              "DELETE FROM schema_version WHERE version = 3", "DROP INDEX units_by_label",
              "DROP INDEX operations_by_pair", "ALTER TABLE units DROP COLUMN seen",
              "ALTER TABLE units DROP COLUMN reserved_at",
              "ALTER TABLE operations DROP COLUMN recorded_at",
              "ALTER TABLE operation_settings DROP COLUMN sent_not_read",
              "DELETE FROM schema_version WHERE version = 2"})
            QVERIFY2(q.exec(QString::fromLatin1(statement)), qPrintable(q.lastError().text()));
        q.finish();
        db.close();
    }
    const auto registry = registryAt(location);
    QCOMPARE(registry->open().value(), registry::schemaVersion);
    const auto findings = registry->check(network);
    QVERIFY2(findings.ok(), qPrintable(findings.error().english()));
    // Version 1 kept no time of reservation, so the age is given as -1. An unknown age does not
    // hold back the advice to release, and releaseOpen() at the end succeeds without being forced.
    QCOMPARE(findings->open.size(), 1);
    QCOMPARE(findings->open.first().ageSeconds, qint64(-1));
    QVERIFY(findings->open.first().releaseAdvised());
    const auto units = registry->units(network);
    QCOMPARE(units->size(), 2);
    for (const registry::Unit &unit : *units)
        QVERIFY(unit.seen);
    QVERIFY(registry->releaseOpen(network, "0C01").ok());
}

void TestRegistry::fixedIdsAndDoneUnits_data()
{
    engines();
}

void TestRegistry::fixedIdsAndDoneUnits()
{
    QFETCH(QString, engine);
    const auto registry = registryAt(fresh(engine));
    registry->setStation(QStringLiteral("hall PC"));
    const auto reservation = registry->reserve(network, "0B03", 1, {});
    QVERIFY(registry->commit(*reservation, wrote(QStringLiteral("SN-7"))).ok());

    // checkFixed() asks whether a unit may be written with an ID that a person chose. "b03" is
    // matched as 0B03, and the refusal has to name the ID, the holder's label and the station, so
    // that the person can find the other unit.
    const auto held = registry->checkFixed(network, "b03", QStringLiteral("SN-8"));
    QCOMPARE(held.fault(), Fault::Held);
    QVERIFY2(held.error().english().contains(QLatin1String("0B03")) &&
                 held.error().english().contains("SN-7") &&
                 held.error().english().contains("hall PC"),
             qPrintable(held.error().english()));
    // Without a label there is no telling whether this is the same unit, so the ID counts as held
    // by another. With the holder's own label the check passes and the unit can be written again.
    QCOMPARE(registry->checkFixed(network, "0B03", {}).fault(), Fault::Held);
    QVERIFY(registry->checkFixed(network, "0B03", QStringLiteral("SN-7")).ok()); // the same unit
    QVERIFY(registry->checkFixed(network, "0B04", {}).ok());
    QVERIFY(registry->checkFixed("0002", "0B03", {}).ok());

    const auto done = registry->findUnit(network, "0x0b03");
    // The answer has two layers: the outer one tells whether the registry could be asked, the
    // inner optional whether there is such a unit. An unknown ID, as with 0B04 below, is a
    // successful answer without a value.
    QVERIFY(done.ok() && done->has_value());
    const registry::Unit &unit = done->value();
    QCOMPARE(unit.label, QStringLiteral("SN-7"));
    QCOMPARE(unit.station, QStringLiteral("hall PC"));
    QCOMPARE(unit.firstSeen.left(10), QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(registry->findUnit(network, "0B04")->has_value(), false);
}

void TestRegistry::duplicatesFromReads_data()
{
    engines();
}

void TestRegistry::duplicatesFromReads()
{
    QFETCH(QString, engine);
    const auto registry = registryAt(fresh(engine));
    // Reading a unit again with its own label, or with none, refreshes the same entry, and check()
    // stays clean. Only another label makes a second unit.
    QCOMPARE(registry->recordSeen(network, "0C01", read("SN-1"))->status, Status::Holds);
    QCOMPARE(registry->recordSeen(network, "0C01", read("SN-1"))->status, Status::Holds);
    QCOMPARE(registry->recordSeen(network, "0C01", read({}))->status, Status::Holds);
    QVERIFY(registry->check()->clean());

    // A second unit on site answers with the same ID.
    const auto other = registry->recordSeen(network, "0C01", read("SN-2"));
    QCOMPARE(other->status, Status::Found);
    QCOMPARE(registry->recordSeen(network, "0C01", read("SN-2"))->status, Status::Found);
    // SN-2 was read twice but is entered once, so the duplicate lists two units. The holder comes
    // first and the newcomer second.
    const auto findings = registry->check(network);
    QCOMPARE(findings->duplicates.size(), 1);
    const registry::Duplicate &duplicate = findings->duplicates.first();
    QCOMPARE(duplicate.localId, QStringLiteral("0C01"));
    QCOMPARE(duplicate.units.size(), 2);
    QCOMPARE(duplicate.units.at(0).label, QStringLiteral("SN-1"));
    QCOMPARE(duplicate.units.at(1).label, QStringLiteral("SN-2"));
    QVERIFY(registry->check("0002")->clean());
    // An ID with a duplicate is still taken, so the reservation moves on to 0C02. This reserved
    // unit is also the fourth in the list below.
    QCOMPARE(registry->reserve(network, "0C01", 1, {})->localId, QStringLiteral("0C02"));

    // The last seen first.
    QVERIFY(registry->recordSeen(network, "0C05", read("SN-5")).ok());
    const auto units = registry->units(network);
    QCOMPARE(units->size(), 4);
    QCOMPARE(units->at(0).label, QStringLiteral("SN-5"));
    QCOMPARE(units->at(1).label, QStringLiteral("SN-2"));
    QCOMPARE(units->at(2).label, QStringLiteral("SN-1"));
    QCOMPARE(units->at(3).localId, QStringLiteral("0C02")); // reserved, never written
}

void TestRegistry::unusableRegistry_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<Fault>("fault");

    // A plain file full of "x" serves two rows: used as a folder, a path below it cannot be made,
    // and used as a registry, it does not begin as an SQLite file does.
    QFile file(m_dir.filePath(QStringLiteral("a file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QTest::newRow("folder is a file")
        << file.fileName() + QStringLiteral("/registry.sqlite") << Fault::CannotOpen;
    QTest::newRow("not a database") << file.fileName() << Fault::CannotOpen;
    // Port 1 of the loopback: nothing listens there.
    QTest::newRow("server down") << QStringLiteral("host=127.0.0.1 port=1 dbname=r user=lora_test")
                                 << Fault::ServerDown;
    // In this row and the next the server answers but turns the login down, which is CannotOpen.
    // ServerDown is kept for the case where no server answers, since waiting can help there and
    // cannot here.
    QTest::newRow("no such database") << postgres(QStringLiteral("missing")) << Fault::CannotOpen;
    QTest::newRow("no such user")
        << QStringLiteral("host=127.0.0.1 port=%1 dbname=postgres user=nobody_here").arg(m_pgPort)
        << Fault::CannotOpen;
}

void TestRegistry::unusableRegistry()
{
    QFETCH(QString, location);
    QFETCH(Fault, fault);
    // Reported by the first step of a write, before anything goes to a unit.
    const auto registry = registryAt(location);
    const auto reservation = registry->reserve(network, "0001", 1, {});
    QVERIFY(!reservation.ok());
    QCOMPARE(reservation.fault(), fault);
    // The message has to name the registry it speaks of. describe() gives the location in the form
    // meant for people.
    QVERIFY2(reservation.error().english().contains(registry->location().describe()),
             qPrintable(reservation.error().english()));
    // Asking again gives the same fault: the failed first call leaves nothing behind that would
    // make the registry look open.
    QCOMPARE(registry->open().fault(), fault);
}

void TestRegistry::readOnly_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("what");
    QTest::addColumn<Fault>("fault");
    // A file that is missing and cannot be made is CannotOpen. One that exists but takes no writes
    // is ReadOnly, whether the file or its folder forbids them.
    QTest::newRow("new file in a read-only folder") << "sqlite"
                                                    << "new" << Fault::CannotOpen;
    QTest::newRow("file in a read-only folder") << "sqlite"
                                                << "folder" << Fault::ReadOnly;
    QTest::newRow("read-only file") << "sqlite"
                                    << "file" << Fault::ReadOnly;
    QTest::newRow("read-only database") << "postgres"
                                        << "database" << Fault::ReadOnly;
}

void TestRegistry::readOnly()
{
    QFETCH(QString, engine);
    QFETCH(QString, what);
    QFETCH(Fault, fault);
    QString location = fresh(engine);
    if (engine == QLatin1String("postgres")) {
        QVERIFY(registryAt(location)->open().ok());
        const QString database = registrylocation::parse(location).location->databaseName;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("admin")));
        // The setting applies to sessions that begin after it. The registry is therefore made
        // first through one object, and the refusal is tested through a new one with a new
        // connection.
        QVERIFY(q.exec(QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = on")
                           .arg(database)));
        const auto registry = registryAt(location);
        QCOMPARE(registry->open().fault(), fault);
        QCOMPARE(registry->reserve(network, "0001", 1, {}).fault(), fault);
        // Reports and exports only read it.
        const auto reader = registryAt(location);
        // Tells the registry that this caller will not write. open() and reserve() failed above on
        // the same database, while the export and the list of networks now work.
        reader->setReadOnly(true);
        const auto bytes = reader->exportCsv();
        QVERIFY2(bytes.ok(), qPrintable(bytes.error().english()));
        QVERIFY(bytes->contains("Local ID"));
        QVERIFY2(reader->networks().ok(), qPrintable(reader->networks().error().english()));
        return;
    }

    // Root writes past any permission: the registry is opened by another user then, in a
    // process of its own.
    const QString folder = QFileInfo(location).absolutePath();
    // The row labelled SN-READ is what the export at the end must show, as proof that the file was
    // really read. For "new" only the folder is made, so that its permissions can be set.
    if (what != QLatin1String("new")) {
        const auto registry = registryAt(location);
        registry::Facts facts;
        facts.row = record::newRow(registry::operationRead);
        facts.label = QStringLiteral("SN-READ");
        QVERIFY(registry->recordSeen(network, "0010", facts).ok());
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    // The other user may pass through the test's folder to the registry's but not list it. Without
    // this permission it could not reach the file, and the test would pass for the wrong reason.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ExeOther));
    // SQLite writes its journal beside the database file, so a folder without write permission
    // stops writes even when the file itself is writable, as in the row "folder". For the row
    // "file" the folder is made writable below, and only the file is in the way.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (what == QLatin1String("file"))
        QVERIFY(QFile::setPermissions(location, QFile::ReadOwner | QFile::ReadOther));
    else if (QFile::exists(location))
        QVERIFY(QFile::setPermissions(location, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder, what == QLatin1String("file")
                                              ? readOnly | QFile::WriteOwner | QFile::WriteOther
                                              : readOnly));
    const auto runWorker = [&](const QString &command, QProcess &worker) {
        if (::geteuid() == 0) {
            // The build tree may sit in a folder that only its owner can enter (a fresh clone
            // in mktemp -d): the worker runs from the test's own folder, which nobody can reach.
            const QString copy = m_dir.filePath(QStringLiteral("registryworker"));
            if (!QFile::exists(copy))
                QVERIFY(QFile::copy(QStringLiteral(REGISTRY_WORKER), copy));
            QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
            // Runs the worker as "nobody", for whom the permissions set above count. A process
            // that is not root is already bound by them and starts the worker directly.
            worker.start(QStringLiteral("runuser"),
                         {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                          copy, command, location});
        } else {
            worker.start(QStringLiteral(REGISTRY_WORKER), {command, location});
        }
        QVERIFY(worker.waitForFinished(60000));
    };
    QProcess worker;
    runWorker(QStringLiteral("open"), worker);
    const QString out = QString::fromUtf8(worker.readAllStandardOutput());
    // The worker reports a failure by exit code 1 and a line that begins with the number of the
    // Fault and a blank. The blank keeps fault 1 from matching a line that starts with 12.
    QVERIFY2(worker.exitCode() == 1, qPrintable(out + worker.readAllStandardError()));
    QVERIFY2(out.startsWith(QString::number(int(fault)) + ' '), qPrintable(out));

    // Reports and exports only read: a registry that takes no writes is still read whole; where
    // there is none, none is made.
    QProcess exporter;
    runWorker(QStringLiteral("export"), exporter);
    const QString exported = QString::fromUtf8(exporter.readAllStandardOutput());
    // The export fails for a registry that was never made, and it must not make one while trying.
    // For the other rows it exits with 0 and prints the rows.
    if (what == QLatin1String("new")) {
        QVERIFY2(exporter.exitCode() == 1, qPrintable(exported));
        QVERIFY2(exported.startsWith(QString::number(int(Fault::CannotOpen)) + ' '),
                 qPrintable(exported));
        QVERIFY(!QFile::exists(location));
    } else {
        QVERIFY2(exporter.exitCode() == 0, qPrintable(exported + exporter.readAllStandardError()));
        QVERIFY2(exported.contains(QStringLiteral("SN-READ")), qPrintable(exported));
    }
}

void TestRegistry::stationsWithoutSchemaRights()
{
    // The server's owner makes the registry; the stations log in as a user that may read and
    // write its rows but make no tables.
    const QString location = fresh(QStringLiteral("postgres"));
    QVERIFY(registryAt(location)->open().ok());
    const QString database = registrylocation::parse(location).location->databaseName;
    // Roles belong to the whole server and not to one database, so the process ID keeps the role
    // of one run apart from that of another.
    const QString station = QStringLiteral("station_%1").arg(::getpid());
    QSqlQuery admin(QSqlDatabase::database(QStringLiteral("admin")));
    QVERIFY(admin.exec(QStringLiteral("CREATE ROLE %1 LOGIN").arg(station)));
    QSqlDatabase owner = inspect(location);
    QSqlQuery q(owner);
    // Taking CREATE from PUBLIC matters on servers that grant it to everyone by default; otherwise
    // the station could make tables after all. The sequences need their own grant, since inserting
    // a row takes its ID from one. arg() is used only where there is a "%1", as Qt warns about a
    // text without one.
    for (const QString &grant :
         {QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"),
          QStringLiteral(
              "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1"),
          QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO %1")})
        QVERIFY2(q.exec(grant.contains(QLatin1String("%1")) ? grant.arg(station) : grant),
                 qPrintable(q.lastError().text()));
    owner.close();

    const auto registry = registryAt(QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3")
                                         .arg(m_pgPort)
                                         .arg(database, station));
    // The tables already have the current schema. open() has to notice this by reading alone,
    // because any attempt to create a table would fail for this role.
    const auto opened = registry->open();
    QVERIFY2(opened.ok(), qPrintable(opened.error().english()));
    const auto reservation = registry->reserve(network, "0001", 1, {});
    QVERIFY2(reservation.ok(), qPrintable(reservation.error().english()));
    QVERIFY(registry->commit(*reservation, wrote()).ok());
}

void TestRegistry::droppedConnectionIsOpenedAgain()
{
    // The server dropped the connection between two Applies: the next call opens another and
    // runs its transaction there, and nothing is lost or given twice.
    const QString location = fresh(QStringLiteral("postgres"));
    const auto registry = registryAt(location);
    QCOMPARE(registry->reserve(network, "0001", 1, {})->localId, QStringLiteral("0001"));
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("admin")));
    // Ends each session on this registry's database other than the asking one. The admin
    // connection is in the database "postgres", so it is spared in both respects, and it stays
    // usable for the tests that follow.
    QVERIFY(q.prepare(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                     " WHERE datname = ? AND pid <> pg_backend_pid()")));
    q.addBindValue(registrylocation::parse(location).location->databaseName);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    // The call asks for 0001 once more and gets 0002, which shows that the first reservation
    // outlived the lost connection and that the retried call reserved one ID and not two.
    const auto again = registry->reserve(network, "0001", 1, {});
    QVERIFY2(again.ok(), qPrintable(again.error().english()));
    QCOMPARE(again->localId, QStringLiteral("0002"));
    QVERIFY(registry->commit(*again, wrote()).ok());
}

bool TestRegistry::pgCtl(const QStringList &args)
{
    // The fixture leaves a file "cluster" that holds the path of the cluster's folder. Without it
    // the function returns false before starting any process.
    QFile clusterFile(qEnvironmentVariable("LORA_TEST_PG_DIR") + QStringLiteral("/cluster"));
    if (!clusterFile.open(QIODevice::ReadOnly))
        return false;
    const QString cluster = QString::fromUtf8(clusterFile.readAll().trimmed());
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs |
                                                                              QDir::NoDotAndDotDot);
    // Sorts the version folders by number. Sorted as text, "9" would come after "16" and the older
    // server's pg_ctl would be taken.
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    if (versions.isEmpty())
        return false;
    const QString pgCtl = QStringLiteral("/usr/lib/postgresql/%1/bin/pg_ctl").arg(versions.last());
    // With -w pg_ctl returns only once the action is complete, so the caller may connect right
    // after. The caller's arguments are added behind these and end with the action itself, such as
    // "restart".
    QStringList command{pgCtl, QStringLiteral("-D"), cluster + QStringLiteral("/data"),
                        QStringLiteral("-l"), cluster + QStringLiteral("/server.log"),
                        QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60")};
    command += args;
    QProcess process;
    // PostgreSQL refuses to run as root, so under root the whole command goes through runuser,
    // with "--" ending runuser's own options.
    if (::geteuid() == 0)
        command = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} +
                  command;
    // takeFirst() removes the program's name from the list, and start() receives the list by
    // reference, so by then it holds only the arguments. Under runuser the list is already only
    // arguments and stays whole.
    process.start(::geteuid() == 0 ? QStringLiteral("runuser") : command.takeFirst(), command);
    // The 90 seconds exceed the 60 given to pg_ctl, so a slow server ends with pg_ctl's own
    // failure and not with a process cut off halfway.
    return process.waitForFinished(90'000) && process.exitCode() == 0;
}

QList<pid_t> TestRegistry::serverProcesses() const
{
    QFile clusterFile(qEnvironmentVariable("LORA_TEST_PG_DIR") + QStringLiteral("/cluster"));
    if (!clusterFile.open(QIODevice::ReadOnly))
        return {};
    QFile pidFile(QString::fromUtf8(clusterFile.readAll().trimmed()) +
                  QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return {};
    // The first line of postmaster.pid is the process ID of the main server process. The process
    // serving each connection is its direct child, so one look at the parents finds them all.
    const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toInt());
    QList<pid_t> pids{postmaster};
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, the last ')' ends it.
        const QByteArray text = stat.readAll();
        // Everything up to the last ")" and the blank behind it is cut off. "812 (postgres) S 800
        // ..." leaves "S 800 ...", where field 1 is the parent, 800.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == postmaster)
            pids.append(pid_t(entry.toInt()));
    }
    return pids;
}

void TestRegistry::reopenAdmin()
{
    // Takes the registered connection without opening it, since the server has dropped it. Closing
    // and opening again reuses the host, port and user set in initTestCase().
    QSqlDatabase admin = QSqlDatabase::database(QStringLiteral("admin"), false);
    admin.close();
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
}

void TestRegistry::serverRestartBetweenCalls()
{
    // The site's server restarts while a unit is being written: the commit after it is the
    // first call on a dead connection, and goes through all the same.
    const QString location = fresh(QStringLiteral("postgres"));
    const auto registry = registryAt(location);
    const auto reserved = registry->reserve(network, "0001", 1, {});
    QVERIFY2(reserved.ok(), qPrintable(reserved.error().english()));
    // "fast" ends the open sessions and does not wait for them to leave, so the registry's
    // connection is dead when the restart is over.
    QVERIFY(pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("restart")}));
    // The admin connection died in the restart as well. Every later test that calls fresh() for
    // PostgreSQL needs it, so it is mended before anything here can fail.
    reopenAdmin();
    const auto committed = registry->commit(*reserved, wrote(QStringLiteral("SN-1")));
    QVERIFY2(committed.ok(), qPrintable(committed.error().english()));
    QCOMPARE(registry->findUnit(network, "0001")->value().status, Status::Holds);
    QCOMPARE(registry->reserve(network, "0001", 1, {})->localId, QStringLiteral("0002"));
}

void TestRegistry::frozenServerBoundsEveryCall()
{
    const QString location = fresh(QStringLiteral("postgres"));
    const auto registry = registryAt(location);
    registry->setTimeout(std::chrono::milliseconds(750));
    // The connection is opened while the server still answers, so that the first timed call below
    // meets an established connection. The case of a new connection follows with a second
    // registry.
    QVERIFY(registry->open().ok());
    const QList<pid_t> frozen = serverProcesses();
    // More than one process means that the children were found too. Stopping only the postmaster
    // would leave the session of the registry's connection running, and the call would simply
    // succeed.
    QVERIFY(frozen.size() > 1);
    // Thawed whatever happens below.
    struct Thaw
    {
        QList<pid_t> pids;
        ~Thaw()
        {
            for (const pid_t pid : pids)
                ::kill(pid, SIGCONT);
        }
    } thaw{frozen};
    // A stopped process keeps its sockets, and the kernel still accepts connections for it. The
    // client meets silence and not a refusal, so only the registry's own time-out can end the
    // call.
    for (const pid_t pid : frozen)
        QCOMPARE(::kill(pid, SIGSTOP), 0);

    // A call on an open connection, and a new connection, end at the time-out.
    QElapsedTimer clock;
    clock.start();
    const auto reserved = registry->reserve(network, "0001", 1, {});
    QCOMPARE(reserved.fault(), Fault::TimedOut);
    // The bound is four times the time-out of 750 ms, which leaves room for a busy machine and
    // still shows that the call did not hang.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(reserved.error().english().contains(registry->location().describe()),
             qPrintable(reserved.error().english()));
    const auto other = registryAt(location);
    other->setTimeout(std::chrono::milliseconds(750));
    clock.restart();
    QCOMPARE(other->open().fault(), Fault::TimedOut);
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));

    // A stop request ends a call in flight within a fraction of a second, time-out or not.
    std::atomic<bool> stop{false};
    // With a limit of 60 seconds the time-out cannot be what ends the next call within the bound.
    // The flag is set after 300 ms, which leaves about one second for the call to notice it.
    registry->setTimeout(std::chrono::seconds(60));
    registry->setStop(&stop);
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    clock.restart();
    const auto stopped = registry->reserve(network, "0001", 1, {});
    // Joined before any check, because a failed check returns from the test, and destroying a
    // std::thread that is still joinable ends the program.
    stopper.join();
    QVERIFY2(stopped.fault() == Fault::Stopped, qPrintable(stopped.error().english()));
    QVERIFY2(clock.elapsed() < 1300, qPrintable(QString::number(clock.elapsed())));

    for (const pid_t pid : frozen)
        ::kill(pid, SIGCONT);
    // The processes have just been continued, so the guard is emptied and does not signal them a
    // second time when it goes out of scope.
    thaw.pids.clear();
    // Nothing was written by the calls that were cut: the first ID is still free.
    registry->setStop(nullptr);
    registry->setTimeout(std::chrono::seconds(10));
    const auto after = registry->reserve(network, "0001", 1, {});
    QVERIFY2(after.ok(), qPrintable(after.error().english()));
    QCOMPARE(after->localId, QStringLiteral("0001"));
}

void TestRegistry::journalKeepsWhatAUnitHolds()
{
    // The server freezes after the ID went out to the unit: the commit is kept on this
    // computer and delivered by the registry's next call once the server answers again; a
    // second delivery of a call that reached the registry adds nothing.
    const QString location = fresh(QStringLiteral("postgres"));
    // The registry gets its own journal file, so no other test's kept calls can be delivered into
    // it.
    const QString journal = m_dir.filePath(QStringLiteral("journal-%1.jsonl").arg(++m_serial));
    const auto registry = registryAt(location);
    registry->setJournal(journal);
    registry->setTimeout(std::chrono::milliseconds(750));
    const auto reserved = registry->reserve(network, "0001", 1, "ttyUSB0");
    QVERIFY2(reserved.ok(), qPrintable(reserved.error().english()));
    registry::Facts facts = wrote(QStringLiteral("SN-7"));
    // The journal keeps these facts for a later delivery, so they name the pair the unit holds.
    // After that delivery the unit is found as the holder of 0001.
    facts.networkAfter = reserved->networkId;
    facts.localAfter = reserved->localId;
    bool kept = false;
    {
        // The guard is built from the list of processes before they are stopped, and the end of
        // this block continues them. Everything after the block therefore runs against a server
        // that answers again.
        struct Thaw
        {
            QList<pid_t> pids;
            ~Thaw()
            {
                for (const pid_t pid : pids)
                    ::kill(pid, SIGCONT);
            }
        } thaw{serverProcesses()};
        for (const pid_t pid : thaw.pids)
            QCOMPARE(::kill(pid, SIGSTOP), 0);
        // settle() of the journal first tries the registry. When that ends in a time-out it writes
        // the call to the journal file and sets kept, and the fault is still returned, so the
        // caller learns both that it failed and that nothing is lost.
        const auto committed = registryjournal::settle(*registry, *reserved, facts, kept);
        QVERIFY(!committed.ok());
        QCOMPARE(committed.fault(), Fault::TimedOut);
        QVERIFY(kept);
        QCOMPARE(registry->pendingCalls(), 1);
    }
    // Kept in one line that another registry object (the next run) reads the same.
    const QList<registryjournal::Pending> waiting =
        registryjournal::pending(journal, registryjournal::key(registry->location()));
    QCOMPARE(waiting.size(), 1);
    QCOMPARE(waiting.first().reservation.unit, reserved->unit);
    QCOMPARE(waiting.first().facts.label, QStringLiteral("SN-7"));
    QCOMPARE(waiting.first().facts.row.time, facts.row.time);
    QCOMPARE(waiting.first().facts.row.after, facts.row.after);

    const auto next = registryAt(location);
    next->setJournal(journal);
    // A lookup is enough to set off the delivery: the kept call is sent first and the question
    // answered afterwards, so the unit is already found as holding the ID.
    const auto unit = next->findUnit(network, "0001");
    QVERIFY2(unit.ok(), qPrintable(unit.error().english()));
    QVERIFY(unit->has_value());
    QCOMPARE(unit->value().status, Status::Holds);
    QCOMPARE(unit->value().label, QStringLiteral("SN-7"));
    QCOMPARE(next->pendingCalls(), 0);
    const QDateTime since = QDateTime::currentDateTime().addDays(-1);
    QCOMPARE(next->operations(network, since)->size(), 1);

    // The same call kept again (its answer was lost on the way back): found, not repeated.
    QVERIFY(!registryjournal::keep(journal, waiting.first()));
    // check() delivers the copy, the registry recognises the call, and the journal is empty again.
    // There is still one operation, so a delivery whose answer was lost can be repeated as often
    // as needed.
    QVERIFY(next->check().ok());
    QCOMPARE(next->pendingCalls(), 0);
    QCOMPARE(next->operations(network, since)->size(), 1);
}

void TestRegistry::oddValuesReachTheServerWhole()
{
    // Quotes, blanks and backslashes in a value stay in it on the way through the driver and
    // libpq: they cannot end the value and start another keyword.
    const QString database = QStringLiteral("site 'a' \\ hall %1").arg(::getpid());
    // The value contains a quote, a backslash and what looks like another keyword. If any layer
    // failed to quote it, the connection would get a shorter name and a different sslmode.
    const QString application = QStringLiteral("lora 'x' \\ sslmode=disable");
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("admin")));
    // The name is the test's own; a statement of the data definition takes no bound values.
    QVERIFY2(q.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(database)),
             qPrintable(q.lastError().text()));
    const QString text =
        QStringLiteral("postgresql://lora_test@127.0.0.1:%1/%2?application_name=%3")
            .arg(QString::number(m_pgPort), QString::fromLatin1(QUrl::toPercentEncoding(database)),
                 QString::fromLatin1(QUrl::toPercentEncoding(application)));
    const auto registry = registryAt(text);
    QCOMPARE(registry->location().databaseName, database);
    const auto opened = registry->open();
    QVERIFY2(opened.ok(), qPrintable(opened.error().english()));
    // The server itself tells which sessions are open. Searching by the full application name and
    // getting the full database name back proves that both values arrived whole.
    QVERIFY(q.prepare(QStringLiteral("SELECT datname FROM pg_stat_activity WHERE "
                                     "application_name = ?")));
    q.addBindValue(application);
    QVERIFY(q.exec());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), database);
}

void TestRegistry::exportCsv_data()
{
    engines();
}

void TestRegistry::exportCsv()
{
    QFETCH(QString, engine);
    const auto registry = registryAt(fresh(engine));
    // The operator, station, port, serial number and label each begin with a character that a
    // spreadsheet may take for the start of a formula: "@", "=", "-", "+" and a tab. The export
    // must put an apostrophe before them.
    registry->setOperatorName(QStringLiteral("@admin"));
    registry->setStation(QStringLiteral("=cmd|' /C calc'!A0"));

    registry::Facts facts = wrote(QStringLiteral("=HYPERLINK(\"http://x\")"));
    facts.row.port = QStringLiteral("-p");
    facts.row.adapterSerial = QStringLiteral("+41");
    facts.row.profileFile = QStringLiteral("site a.json");
    facts.row.profileSha256 = QStringLiteral("ab12");
    facts.row.verdict = QStringLiteral("not taken");
    facts.row.notTaken = QStringList{QStringLiteral("Channel"), QStringLiteral("SF")};
    facts.row.message = QStringLiteral("line one, \"two\"\r\nthree");
    // Each setting gets a text made from its own name, so that a value in the wrong column is
    // noticed. Before and after differ for the same reason.
    for (const comparison::Setting setting : comparison::allSettings()) {
        facts.row.before.append(comparison::settingName(setting) + QStringLiteral(" was"));
        facts.row.after.append(comparison::settingName(setting) + QStringLiteral(" is"));
    }
    const auto reservation = registry->reserve(network, "0B01", 1, {});
    QVERIFY(registry->commit(*reservation, facts).ok());
    QVERIFY(registry->recordSeen(network, "0B02", read(QStringLiteral("\tSN"))).ok());
    QVERIFY(registry->recordSeen("0002", "0B02", read(QStringLiteral("other"))).ok());

    const auto exported = registry->exportCsv(network);
    QVERIFY2(exported.ok(), qPrintable(exported.error().english()));
    // The byte order mark tells spreadsheet programs that the file is UTF-8. It has to stand at
    // the start and only once, since a second one would become part of the first column's name.
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    QVERIFY(exported->startsWith(bom));
    QVERIFY(!exported->mid(3).startsWith(bom));
    const auto rows = readCsv(exported->mid(bom.size())); // refuses bare LF, needs CRLF
    QVERIFY(rows);
    // A header and two operations: the read in network 0002 is left out because the export was
    // asked for one network.
    QCOMPARE(rows->size(), 3);
    const QStringList header = rows->at(0);
    QCOMPARE(header, registry::exportHeader());
    // The columns begin with those of the record header, in its order, and the registry's own
    // follow behind them.
    QCOMPARE(header.mid(0, record::header().size()), record::header());
    // An unknown column gives the index -1, for which value() returns an empty string. A renamed
    // column thus shows as a failed comparison and not as a crash.
    const auto cell = [&](int row, const QString &column) {
        return rows->at(row).value(header.indexOf(column));
    };
    QCOMPARE(cell(1, "Time"), record::timeText(facts.row.time));
    QCOMPARE(cell(1, "Operation"), QStringLiteral("apply"));
    QCOMPARE(cell(1, "Operator"), QStringLiteral("'@admin"));
    QCOMPARE(cell(1, "Computer"), QStringLiteral("'=cmd|' /C calc'!A0"));
    QCOMPARE(cell(1, "Port"), QStringLiteral("'-p"));
    QCOMPARE(cell(1, "Adapter Serial Number"), QStringLiteral("'+41"));
    QCOMPARE(cell(1, "Profile"), QStringLiteral("site a.json"));
    QCOMPARE(cell(1, "Channel Before"), QStringLiteral("Channel was"));
    QCOMPARE(cell(1, "Multicast Destination IDs After"),
             QStringLiteral("Multicast Destination IDs is"));
    QCOMPARE(cell(1, "Not Taken"), QStringLiteral("Channel;SF"));
    // Starts with a letter, so no apostrophe is added, and the comma, the quotes and the line
    // break inside come back unchanged from the CSV.
    QCOMPARE(cell(1, "Message"), facts.row.message);
    QCOMPARE(cell(1, "Local ID"), QStringLiteral("0B01"));
    QCOMPARE(cell(1, "Label"), QStringLiteral("'=HYPERLINK(\"http://x\")"));
    QCOMPARE(cell(1, "As Left Read Back"), QStringLiteral("yes"));
    QCOMPARE(cell(2, "Operation"), QStringLiteral("read"));
    QCOMPARE(cell(2, "Label"), QStringLiteral("'\tSN"));

    // A carriage return in front is treated like a tab. An ordinary ID gets no apostrophe, so it
    // can be read back from the file as it is.
    QCOMPARE(registry::neutralized(QStringLiteral("\rx")), QStringLiteral("'\rx"));
    QCOMPARE(registry::neutralized(QStringLiteral("0B01")), QStringLiteral("0B01"));
    QCOMPARE(readCsv(registry->exportCsv()->mid(bom.size()))->size(), 4); // every network
}

void TestRegistry::operationsInASpan_data()
{
    engines();
}

// Stations write their own local time with its offset: the span is cut by instants, not by
// the text, and every operation comes with its settings in the table's order.
void TestRegistry::operationsInASpan()
{
    QFETCH(QString, engine);
    const auto registry = registryAt(fresh(engine));
    // Builds an instant in June 2026 from the local clock time and the station's offset in hours,
    // as a station in that zone would write it.
    const auto at = [](int day, int hour, int minute, int offsetHours) {
        return QDateTime(QDate(2026, 6, day), QTime(hour, minute), Qt::OffsetFromUTC,
                         offsetHours * 3600);
    };
    const auto seen = [&](const QString &net, const QString &id, const QDateTime &time,
                          const QString &label) {
        // Each setting's texts carry the label of the read, so the checks below can tell whether a
        // setting came with the right operation as well as in the right order.
        registry::Facts facts = read(label);
        facts.row.time = time;
        for (const comparison::Setting setting : comparison::allSettings()) {
            facts.row.before.append(label + QStringLiteral(" found ") +
                                    comparison::settingName(setting));
            facts.row.after.append(label + QStringLiteral(" left ") +
                                   comparison::settingName(setting));
        }
        QVERIFY(registry->recordSeen(net, id, facts).ok());
    };
    // The span begins on the 2nd at 08:00 UTC. The first read is dated the 1st and yet lies
    // inside, and the second is dated the 2nd and yet lies before it; comparing the stored texts
    // would get both wrong.
    const QDateTime since = at(2, 8, 0, 0);
    seen(network, "0001", at(1, 23, 30, -10), "early text, in the span"); // 09:30 UTC
    seen(network, "0002", at(2, 9, 0, 14), "late text, before the span"); // 19:00 UTC the 1st
    seen(network, "0003", at(2, 10, 0, 0), "in the span, after until");
    seen("0002", "0004", at(2, 9, 0, 0), "another network");

    const auto all = registry->operations(network, since);
    QVERIFY2(all.ok(), qPrintable(all.error().english()));
    QStringList labels;
    for (const registry::Operation &op : *all)
        labels << op.label;
    QCOMPARE(labels, (QStringList{"early text, in the span", "in the span, after until"}));
    const registry::Operation &first = all->first();
    QCOMPARE(first.localId, QStringLiteral("0001"));
    // The time comes back as the station wrote it, with its offset of -10 hours, and not converted
    // to UTC.
    QCOMPARE(first.time, record::timeText(at(1, 23, 30, -10)));
    QCOMPARE(first.operation, registry::operationRead);
    QCOMPARE(first.unitStatus, QStringLiteral("holds"));
    QVERIFY(first.asLeftReadBack);
    QCOMPARE(first.settings.size(), comparison::allSettings().size());
    for (int i = 0; i < first.settings.size(); ++i) {
        const QString name = comparison::settingName(comparison::allSettings().at(i));
        QCOMPARE(first.settings.at(i).setting, name);
        QCOMPARE(first.settings.at(i).asFound, first.label + QStringLiteral(" found ") + name);
        QCOMPARE(first.settings.at(i).asLeft, first.label + QStringLiteral(" left ") + name);
    }

    // The end at 09:59 lies between the read at 09:30 UTC and the one at 10:00 UTC, so only the
    // first is left. Without an end the span is open, as in the call above.
    const auto untilTen = registry->operations(network, since, at(2, 9, 59, 0));
    QVERIFY(untilTen.ok());
    QCOMPARE(untilTen->size(), 1);
    QCOMPARE(untilTen->first().localId, QStringLiteral("0001"));

    const auto networks = registry->networks();
    QVERIFY(networks.ok());
    QCOMPARE(networks->size(), 2);
    QCOMPARE(networks->at(1).networkId, QStringLiteral("0002"));
    QVERIFY(!registry->operations(QStringLiteral("xyz"), since).ok());
}

void TestRegistry::counterImport_data()
{
    engines();
}

void TestRegistry::counterImport()
{
    QFETCH(QString, engine);
    // The test runs once for each engine in the same temporary folder, so the engine's name keeps
    // the profiles and counters of the two runs apart.
    const QString folder = m_dir.filePath(QStringLiteral("counters-") + engine);
    QVERIFY(QDir().mkpath(folder));
    // Saves a profile whose rule counts from start in steps, and returns its path together with
    // the rule, since counted() needs both.
    const auto profileAt = [&](const QString &name, const std::optional<QString> &net,
                               const QString &start, int step) {
        Profile p;
        p.networkId = net;
        p.localId = {LocalIdRule::Kind::Counter, start, step};
        const QString path = QDir(folder).filePath(name);
        if (!profile::save(p, path).saved)
            qFatal("cannot save %s", qPrintable(path));
        return std::make_pair(path, p.localId);
    };
    QSettings store(QDir(folder).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // As an earlier version kept them: next empty once the counter had given its last ID.
    const auto counted = [&](const std::pair<QString, LocalIdRule> &counter, const QString &next) {
        // The profile's absolute path is part of the key. It is percent-encoded because QSettings
        // takes a slash as the border between groups.
        const QString path = QFileInfo(counter.first).absoluteFilePath();
        const QString group = QStringLiteral("localIdCounter/") +
                              QString::fromLatin1(QUrl::toPercentEncoding(path));
        store.setValue(group + QStringLiteral("/start"), counter.second.value);
        store.setValue(group + QStringLiteral("/next"), next);
    };
    // A counter that starts at 0A01, goes by 2 and has 0A07 next gave out 0A01, 0A03 and 0A05. An
    // empty next means that it ran to the end: FFFB, FFFD and FFFF.
    counted(profileAt(QStringLiteral("hall 3.json"), QStringLiteral("0007"), "0A01", 2), "0A07");
    counted(profileAt(QStringLiteral("used up.json"), QStringLiteral("8"), "FFFB", 2), "");
    counted(profileAt(QStringLiteral("no network.json"), std::nullopt, "0100", 1), "0102");
    // The profile is saved so that its counter can be entered, and then deleted. Without the file
    // the network of these IDs is unknown, so the counter is skipped and named by its path, like
    // the one whose profile has no network.
    const auto gone = profileAt(QStringLiteral("gone.json"), QStringLiteral("0007"), "0C01", 1);
    counted(gone, "0C03");
    QVERIFY(QFile::remove(gone.first));

    const auto registry = registryAt(fresh(engine));
    const auto imported = registry->importCounters(store);
    QVERIFY2(imported.ok(), qPrintable(imported.error().english()));
    QCOMPARE(imported->counters, 2);
    QCOMPARE(imported->ids, 3 + 3); // 0A01 0A03 0A05; FFFB FFFD FFFF
    QCOMPARE(imported->skipped.size(), 2);
    QVERIFY(imported->skipped.contains(gone.first));

    // The next unit of the batch gets the ID the counter would have given it.
    QCOMPARE(registry->reserve("0007", "0A01", 2, {})->localId, QStringLiteral("0A07"));
    // The profile spelled the network "8" and it was entered as 0008. Its three IDs reach up to
    // FFFF, so with the same start and step nothing is left.
    QCOMPARE(registry->reserve("0008", "FFFB", 2, {}).fault(), Fault::IdsUsedUp);
    QVERIFY(registry->findUnit("0007", "0A03")->value().note.contains(QLatin1String("hall 3")));
    // The counters stay in the settings, so an import can be run again. It finds the IDs already
    // entered and adds none.
    QCOMPARE(registry->importCounters(store)->ids, 0);
}

void TestRegistry::connectionPerThread()
{
    // Counts the registry's connections by the prefix of their names, which leaves out the admin
    // connection and those of inspect().
    const auto ours = [] {
        int n = 0;
        for (const QString &name : QSqlDatabase::connectionNames())
            n += name.startsWith(QLatin1String("lora-registry-")) ? 1 : 0;
        return n;
    };
    const QString location = fresh(QStringLiteral("sqlite"));
    auto first = registryAt(location);
    QCOMPARE(ours(), 0); // nothing opened before it is used
    QVERIFY(!QFile::exists(location));
    QVERIFY(first->open().ok());
    QCOMPARE(ours(), 1);

    // Each thread writes to its own list, so no lock is needed. The inner thread adds to the same
    // list, but only while the outer one waits for it.
    QStringList seen[2];
    QList<QThread *> threads;
    for (int t = 0; t < 2; ++t) {
        // The index is captured by value because the loop changes it while the threads run; the
        // rest is captured by reference and outlives them, as they are waited for below.
        threads.append(QThread::create([&, t] {
            // Qt allows a database connection to be used only in the thread that made it, so each
            // thread opens a registry of its own on the shared file.
            const auto registry = registryAt(location);
            for (int i = 0; i < 10; ++i)
                seen[t].append(registry->reserve(network, "0001", 1, {})->localId);
            // A registry object is one thread's: another thread gets an error, not a crash.
            std::unique_ptr<QThread> other(
                QThread::create([&] { seen[t].append(first->open().error().english()); }));
            other->start();
            other->wait();
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    // The connections of both threads went with their registry objects. Only that of first is
    // left, and it goes with the reset below.
    QCOMPARE(ours(), 1);
    first.reset();
    QCOMPARE(ours(), 0);
    // Ten IDs and, as the last entry, the error text from the foreign thread make eleven. The sets
    // below leave out that last entry, and twenty different IDs remain from the two threads.
    QCOMPARE(seen[0].size(), 11);
    QVERIFY2(seen[0].last().contains(QLatin1String("thread")), qPrintable(seen[0].last()));
    const QSet<QString> ids(seen[0].begin(), seen[0].end() - 1);
    QCOMPARE((ids + QSet<QString>(seen[1].begin(), seen[1].end() - 1)).size(), 20);
}

void TestRegistry::fourStationsNeverShareAnId_data()
{
    engines();
}

void TestRegistry::fourStationsNeverShareAnId()
{
    QFETCH(QString, engine);
    // Four processes start at once on a registry that does not exist yet: they make the schema
    // and allocate together.
    const QString location = fresh(engine);
    constexpr int stations = 4;
    constexpr int each = 200;
    QList<QProcess *> workers;
    for (int i = 0; i < stations; ++i) {
        auto *worker = new QProcess(this);
        // start() does not wait, so all four processes race to make the schema and then for each
        // ID. Separate processes share no memory, which leaves the database alone to keep them
        // apart.
        worker->start(QStringLiteral(REGISTRY_WORKER),
                      {QStringLiteral("allocate"), location, network, QString::number(each),
                       QStringLiteral("station %1").arg(i)});
        workers.append(worker);
    }
    QStringList ids;
    for (QProcess *worker : workers) {
        QVERIFY(worker->waitForFinished(240000));
        QVERIFY2(worker->exitStatus() == QProcess::NormalExit && worker->exitCode() == 0,
                 worker->readAllStandardError().constData());
        // Each worker prints one ID per line. The count of all lines is compared before the set is
        // built, so a lost ID and a doubled one fail at different checks.
        ids += QString::fromUtf8(worker->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        delete worker;
    }
    QCOMPARE(ids.size(), stations * each);
    const QSet<QString> distinct(ids.begin(), ids.end());
    QCOMPARE(distinct.size(), stations * each);
    // No gaps either: the IDs are 0001 to 0320.
    QVERIFY(distinct.contains(QStringLiteral("0001")) && distinct.contains(QStringLiteral("0320")));
    const auto registry = registryAt(location);
    // The database has to agree with what the workers printed: 4 times 200 makes 800 units, which
    // is 0320 in hexadecimal, the highest ID.
    QCOMPARE(registry->units(network)->size(), stations * each);
    QVERIFY(registry->check()->clean());
}

void TestRegistry::planStoredAndUnitReplaced_data()
{
    engines();
}

// The plan is stored whole; a replacement leaves one holder of the ID and the old unit retired.
void TestRegistry::planStoredAndUnitReplaced()
{
    QFETCH(QString, engine);
    const QString location = fresh(engine);
    const auto registry = registryAt(location);
    // A network without a plan is no error: the answer is good and merely has no value.
    QVERIFY(registry->storedPlan(network)->has_value() == false);
    QVERIFY(registry->storePlan(planProfile(), planRows()).ok());
    QVERIFY(registry->storePlan(planProfile(), planRows()).ok()); // in place of the first
    // The plan was stored under 0001 and is asked for as "1". It holds three rows although it was
    // stored twice, since the second replaced the first and did not add to it.
    const auto stored = registry->storedPlan("1");
    QVERIFY2(stored.ok(), qPrintable(stored.error().english()));
    QCOMPARE((*stored)->rows, planRows());
    QCOMPARE((*stored)->profile, planProfile());

    QVERIFY(commissioned(*registry, "0A01", "SN-1"));
    // No unit has the label SN-7, so there is nothing to replace. The next call fails for the
    // other label: SN-2 belongs to a unit of the plan and cannot be given to the new one.
    QCOMPARE(registry->replace(network, "SN-7", "SN-9").fault(), Fault::BadInput);
    QCOMPARE(registry->replace(network, "SN-1", "SN-2").fault(), Fault::LabelHeld);
    const auto replaced = registry->replace(network, "SN-1", "SN-9");
    QVERIFY2(replaced.ok(), qPrintable(replaced.error().english()));
    QCOMPARE(replaced->localId, QString("0A01"));
    // The same replacement asked for again returns the first one with its time, and the list still
    // has one entry. A caller that lost the answer can simply repeat the call.
    QCOMPARE(registry->replace(network, "SN-1", "SN-9")->time, replaced->time); // made once
    QCOMPARE(registry->replacements(network)->size(), 1);
    QCOMPARE(registry->storedPlan(network)->value().rows.first().label, QString("SN-9"));
    QVERIFY(commissioned(*registry, "0A01", "SN-9")); // the ID is free for the new unit

    QSqlDatabase db = inspect(location);
    QSqlQuery q(db);
    // Looks at the rows directly, because units() leaves retired units out. Ordered by id, the old
    // unit comes first and the new one second.
    QVERIFY(q.exec("SELECT label, status, claim IS NULL, retired_at IS NOT NULL FROM units"
                   " WHERE local_id = '0A01' ORDER BY id"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("SN-1"));
    QCOMPARE(q.value(1).toString(), QString("released"));
    // The old unit's claim is NULL. A unique key lets any number of NULLs stand side by side, so
    // the row can stay while SN-9 claims 0A01.
    QVERIFY(q.value(2).toBool() && q.value(3).toBool());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("SN-9"));
    QCOMPARE(q.value(1).toString(), QString("holds"));
    QVERIFY(!q.next());
    // The old unit's history stays.
    QVERIFY(q.exec("SELECT COUNT(*) FROM operations o JOIN units u ON u.id = o.unit"
                   " WHERE u.label = 'SN-1'"));
    // The operations still hang on the old unit's row, which is why a replacement retires the row
    // and does not delete it.
    QVERIFY(q.next() && q.value(0).toInt() > 0);
}

void TestRegistry::registryOfTheSecondSchemaMigrated_data()
{
    engines();
}

void TestRegistry::registryOfTheSecondSchemaMigrated()
{
    QFETCH(QString, engine);
    const QString location = fresh(engine);
    QVERIFY(commissioned(*registryAt(location), "0A01", "SN-1"));
    {
        QSqlDatabase db = inspect(location);
        QSqlQuery q(db);
        // Undoes version 3 alone: the tables for plans and replacements and the time of
        // retirement. The columns of version 2 stay, so the registry has exactly one step to run.
        for (const char *statement :
             {"DROP TABLE replacements", "DROP TABLE plan_rows", "DROP TABLE plans",
              "ALTER TABLE units DROP COLUMN retired_at",
              "DELETE FROM schema_version WHERE version = 3"})
            QVERIFY2(q.exec(QString::fromLatin1(statement)), qPrintable(q.lastError().text()));
        q.finish();
        db.close();
    }
    const auto registry = registryAt(location);
    QCOMPARE(registry->open().value(), registry::schemaVersion);
    QCOMPARE(registry->units(network)->size(), 1);
    QVERIFY(registry->storePlan(planProfile(), planRows()).ok());
    QVERIFY(registry->replace(network, "SN-1", "SN-5").ok());
    // Shows that the column brought back by the migration is in use: SN-1 is retired by the
    // replacement, and with no new unit written yet the list is empty.
    QVERIFY(registry->units(network)->isEmpty());
}

// A site begun on a laptop's file moves to the shared server whole; a second copy would give
// its pairs twice and is refused with nothing copied.
void TestRegistry::copyCarriesTheSiteAndRefusesConflicts()
{
    // The laptop's registry gets one of everything that a copy has to carry: a plan, two units, a
    // replacement, and the new unit that took over the old one's ID.
    const auto laptop = registryAt(fresh("sqlite"));
    QVERIFY(laptop->storePlan(planProfile(), planRows()).ok());
    QVERIFY(commissioned(*laptop, "0A01", "SN-1"));
    QVERIFY(commissioned(*laptop, "0A02", "SN-2"));
    QVERIFY(laptop->replace(network, "SN-2", "SN-3").ok());
    QVERIFY(commissioned(*laptop, "0A02", "SN-3"));
    // Counting from the start of 1970 takes in the whole history, which is compared with the
    // server's after the copy.
    const auto before = laptop->operations(network, QDateTime::fromSecsSinceEpoch(0));

    const QString serverLocation = fresh("postgres");
    const auto server = registryAt(serverLocation);
    const auto copied = laptop->copyTo(*server);
    QVERIFY2(copied.ok(), qPrintable(copied.error().english()));
    // Three units are copied because the retired SN-2 goes along with SN-1 and SN-3. The list
    // below shows two, since it leaves the retired one out.
    QCOMPARE(copied->units, 3);
    QCOMPARE(server->storedPlan(network)->value().rows, laptop->storedPlan(network)->value().rows);
    QCOMPARE(server->replacements(network)->size(), 1);
    const auto units = server->units(network);
    QCOMPARE(units->size(), 2);
    QCOMPARE(units->first().label, QString("SN-3"));
    const auto after = server->operations(network, QDateTime::fromSecsSinceEpoch(0));
    QCOMPARE(after->size(), before->size());
    QCOMPARE(after->first().settings.size(), before->first().settings.size());
    // The server gives out the next IDs knowing the copied ones.
    QCOMPARE(server->reserve(network, "0A01", 1, {})->localId, QString("0A03"));

    // The server already holds the laptop's pairs, so the second copy ends with Held. The three
    // units afterwards are the two copied ones and 0A03, reserved just above, and the number of
    // operations is unchanged: the refused copy left nothing half done.
    const auto again = laptop->copyTo(*server);
    QCOMPARE(again.fault(), Fault::Held);
    QCOMPARE(server->units(network)->size(), 3);
    QCOMPARE(server->operations(network, QDateTime::fromSecsSinceEpoch(0))->size(), after->size());
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
