// What the unit registry adds to an Apply: a look-up of the ID the unit holds, one reservation
// and its commit (with the write's record of every setting), on an SQLite file and on a PostgreSQL
// server, beside the Apply's protocol floor. The PostgreSQL server is one of its own
// (tools/pg-test-server.sh, with fsync on) unless a location is given.
//
// usage: bench-registry [RUNS] [POSTGRES-LOCATION]
#include "site/registry.h"
#include "write/comparison.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Written by hand rather than taken from floors.h, so a change to the protocol timing does not
// reach it. The table heading in main() repeats the 6600 as text; change both together.
constexpr double applyFloorMs = 6600.0; // an Apply with one setting differing (bench/cli.cpp)

// Only the label depends on i, so run 0 commits "SN-0" and run 1 "SN-1" while the rest stays the
// same. The before and after lists get one entry per setting in the order of allSettings(), so
// equal positions in both belong to the same setting.
registry::Facts applyFacts(int i)
{
    registry::Facts facts;
    facts.row = record::newRow(record::operationApply);
    facts.row.port = QStringLiteral("/dev/ttyUSB0");
    facts.row.adapterSerial = QStringLiteral("A10K4QZX");
    facts.row.profileFile = QStringLiteral("site a.json");
    // 64 characters is the length of a SHA-256 digest in hex, so the stored row has a realistic
    // size.
    facts.row.profileSha256 = QString(64, QLatin1Char('a'));
    for (const comparison::Setting setting : comparison::allSettings()) {
        facts.row.before.append(comparison::settingName(setting) + QStringLiteral(" before"));
        facts.row.after.append(comparison::settingName(setting) + QStringLiteral(" after"));
    }
    facts.row.verdict = QStringLiteral("verified");
    facts.row.message = QStringLiteral("Verified: every written setting reads back as sent");
    facts.label = QStringLiteral("SN-%1").arg(i);
    facts.wroteAnything = true;
    facts.asLeftReadBack = true;
    return facts;
}

// All values are milliseconds. The opening is timed once per registry, the other three over the
// runs.
struct Figures
{
    double open = 0;
    double median = 0;
    double min = 0;
    double max = 0;
};

// Needs runs of at least 1, since the median, first and last are taken from the list of times
// unchecked. On the first failure it writes the reason to err and returns nullopt, dropping the
// times gathered so far.
std::optional<Figures> measure(const QString &text, int runs, QTextStream &err)
{
    const LocationResult location = registrylocation::parseNew(text);
    if (!location.ok()) {
        err << location.error.english() << '\n';
        return std::nullopt;
    }
    Registry registry(*location.location);
    QElapsedTimer timer;
    timer.start();
    const auto opened = registry.open();
    Figures figures;
    // Read before the result is checked, so that only open() is timed; nanoseconds divided by 1e6
    // give milliseconds.
    figures.open = timer.nsecsElapsed() / 1e6;
    if (!opened.ok()) {
        err << opened.error().english() << '\n';
        return std::nullopt;
    }
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        timer.restart();
        // An Apply first looks up the ID the unit holds (a unit done before), then reserves.
        const auto known = registry.findUnit(QStringLiteral("0001"), QStringLiteral("0010"));
        if (!known.ok()) {
            err << known.error().english() << '\n';
            return std::nullopt;
        }
        const auto reservation = registry.reserve(QStringLiteral("0001"), QStringLiteral("0A01"), 1,
                                                  QStringLiteral("/dev/ttyUSB0"));
        // A failed reservation skips the commit and passes its own failure on, so the one check
        // below covers both steps.
        const auto committed =
            reservation.ok() ? registry.commit(*reservation, applyFacts(i)) : reservation.failure();
        times.append(timer.nsecsElapsed() / 1e6);
        if (!committed.ok()) {
            err << committed.error().english() << '\n';
            return std::nullopt;
        }
    }
    std::sort(times.begin(), times.end());
    // The middle of the sorted times: index 10 of 21. For an even count it is the upper of the two
    // middle values, index 2 of 4, not their mean.
    figures.median = times.at(times.size() / 2);
    figures.min = times.first();
    figures.max = times.last();
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Text that is not a number converts to 0 and is raised to 1, so the default of 21 applies
    // only when the argument is absent.
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 21;
    QTextStream out(stdout);
    QTextStream err(stderr);

    QTemporaryDir dir;
    QString postgres = args.size() > 2 ? args.at(2) : QString();
    const QString serverDir = dir.filePath(QStringLiteral("pg"));
    const bool ownServer = postgres.isEmpty();
    if (ownServer) {
        QProcess server;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Added to a copy of the system environment, because the process gets exactly the set it
        // is given and would otherwise lose PATH and the like.
        environment.insert(QStringLiteral("LORA_PG_FSYNC"), QStringLiteral("on"));
        server.setProcessEnvironment(environment);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QStringLiteral(LORA_PG_TEST_SERVER), {QStringLiteral("start"), serverDir});
        // This waits for the start command to exit, not for the server, which keeps running until
        // the stop command below.
        if (!server.waitForFinished(120000) || server.exitCode() != 0) {
            err << "The PostgreSQL server for the benchmark did not start\n";
            return 1;
        }
        QFile port(serverDir + QStringLiteral("/port"));
        if (!port.open(QIODevice::ReadOnly))
            return 1;
        postgres = QStringLiteral("host=127.0.0.1 port=%1 dbname=postgres user=lora_test")
                       .arg(QString::fromLatin1(port.readAll().trimmed()));
    }

    const QString sqlite = dir.filePath(QStringLiteral("registry.sqlite"));
    const auto onSqlite = measure(sqlite, runs, err);
    const auto onPostgres = measure(postgres, runs, err);
    // Comes before the results are checked, so a failed measurement still stops the server, and
    // before dir goes out of scope and deletes the server's folder.
    if (ownServer)
        QProcess::execute(QStringLiteral(LORA_PG_TEST_SERVER), {QStringLiteral("stop"), serverDir});
    if (!onSqlite || !onPostgres)
        return 1;

    out << "| Registry, look-up + reserve + commit (median of " << runs
        << ") | Median | Min | Max | First open | Share of an Apply (6600 ms) |\n";
    out << "|---|---|---|---|---|---|\n";
    const auto row = [&](const char *name, const Figures &f) {
        // The cells must keep the order of the heading above. A median of 33 ms gives 100 * 33 /
        // 6600, printed as 0.500 %.
        out << "| " << name << " | " << QString::number(f.median, 'f', 2) << " ms | "
            << QString::number(f.min, 'f', 2) << " ms | " << QString::number(f.max, 'f', 2)
            << " ms | " << QString::number(f.open, 'f', 1) << " ms | "
            << QString::number(100.0 * f.median / applyFloorMs, 'f', 3) << " % |\n";
    };
    row("SQLite file (local disk)", *onSqlite);
    row("PostgreSQL on this machine (fsync on)", *onPostgres);
    return 0;
}
