// The handover report of a large network: the page (report::toHtml) and the PDF
// (report::writePdf, as lora-config-report-pdf makes it). The units are
// made in memory, each with every setting, a label and a later visit, so that what is timed is
// the page and the PDF, not a registry. With --registry the report is gathered from an SQLite
// registry of that many units first (slow to fill: one transaction per reservation and commit).
//
// usage: bench-reportpdf [UNITS] [--registry] [--keep FILE.pdf] [--lang de|fr|es|it|pl|en]
#include "write/comparison.h"
#include "platform/language.h"
#include "site/registry.h"
#include "report/report.h"
#include "report/pdf.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString network = QStringLiteral("0001");

// One unit's settings as text, before or after the write. madeInMemory pairs them by position with
// comparison::allSettings(), so the order here must follow that list; index 4 is the local ID,
// which both callers pick out by number. Between before and after the values at 1, 4 and 7 differ,
// and the last goes from empty to two IDs.
QStringList values(int i, bool after)
{
    // Counts up in hex from 0010: i = 0 gives "0010", i = 10 gives "001A".
    const QString local = QStringLiteral("%1").arg(0x10 + i, 4, 16, QLatin1Char('0')).toUpper();
    return {QStringLiteral("RUDI"),
            after ? QStringLiteral("7") : QStringLiteral("5"),
            QStringLiteral("9"),
            network,
            after ? local : QStringLiteral("0001"),
            QStringLiteral("Unicast"),
            QStringLiteral("A%1").arg(i % 0x1000, 3, 16, QLatin1Char('0')).toUpper(),
            after ? QStringLiteral("0101 0102") : QString()};
}

// Fills every section by hand, without a registry to count or order anything. Whatever is added
// per unit must therefore be matched in the totals at the end.
report::Report madeInMemory(int units)
{
    report::Report made;
    made.networkId = network;
    made.networkName = QStringLiteral("Hall 3 east");
    made.made = QDateTime::currentDateTime();
    made.since = QDateTime(made.made.date(), QTime(0, 0));
    made.until = made.made;
    made.profiles = QStringList{QStringLiteral("hall 3 east.json")};
    made.stations = QStringList{QStringLiteral("station-1"), QStringLiteral("station-2")};
    made.operators = QStringList{QStringLiteral("ana"), QStringLiteral("bo")};
    made.fingerprint = QString(64, QLatin1Char('f'));
    const QList<comparison::Setting> settings = comparison::allSettings();
    for (int i = 0; i < units; ++i) {
        report::UnitSection section;
        const QStringList before = values(i, false);
        const QStringList after = values(i, true);
        // value(s) gives an empty string past the end of the list, so a setting added to
        // allSettings() but not to values() shows as blank instead of stopping the run.
        for (int s = 0; s < settings.size(); ++s)
            section.settings.append(
                {comparison::settingName(settings.at(s)), before.value(s), after.value(s)});
        section.localId = after.at(4);
        section.label = QStringLiteral("SN-%1").arg(100000 + i);
        section.unitStatus = QStringLiteral("holds");
        section.asLeftReadBack = true;
        section.outcome = report::Outcome::Verified;
        section.verdict = QStringLiteral("verified");
        // Seconds after midnight keep the units in order: unit 0 is at 08:00:00, unit 19999 at
        // 28800 + 19999 = 48799 s, that is 13:33:19 on a day without a clock change. The later
        // visit follows four hours after.
        section.time = record::timeText(made.since.addSecs(8 * 3600 + i));
        section.station = made.stations.at(i % 2);
        section.operatorName = made.operators.at(i % 2);
        section.operation = record::operationApply;
        section.port = QStringLiteral("/dev/ttyUSB%1").arg(i % 8);
        section.profileName = made.profiles.first();
        section.operations = 2;
        report::Visit visit;
        visit.time = record::timeText(made.since.addSecs(12 * 3600 + i));
        visit.operation = registry::operationRead;
        visit.station = section.station;
        visit.operatorName = section.operatorName;
        visit.outcome = report::Outcome::ReadOnly;
        section.otherVisits.append(visit);
        made.units.append(section);
    }
    made.totals.units = units;
    made.totals.verified = units;
    // Two per unit: the apply in the section itself and the read in otherVisits, as
    // section.operations says.
    made.operationCount = 2 * units;
    return made;
}

// Reserves and commits one unit at a time, then times report::gather alone. gatherMs is written
// only once the gathering has run; a refused reservation or commit prints its reason and ends the
// whole fill with nullopt.
std::optional<report::Report> gathered(const QString &path, int units, double &gatherMs,
                                       QTextStream &err)
{
    RegistryLocation location;
    location.sqlitePath = path;
    Registry registry(location);
    for (int i = 0; i < units; ++i) {
        const auto reservation = registry.reserve(network, QStringLiteral("0010"), 1, {});
        if (!reservation.ok()) {
            err << reservation.error().english() << '\n';
            return std::nullopt;
        }
        registry::Facts facts;
        facts.row = record::newRow(record::operationApply);
        facts.row.port = QStringLiteral("/dev/ttyUSB%1").arg(i % 8);
        facts.row.verdict = QStringLiteral("verified");
        facts.row.before = values(i, false);
        facts.row.after = values(i, true);
        // The registry chooses the local ID, so it takes the place of the one values() made up;
        // the row must name the ID that the reservation being committed holds.
        facts.row.after[4] = reservation->localId;
        facts.label = QStringLiteral("SN-%1").arg(100000 + i);
        facts.wroteAnything = true;
        facts.asLeftReadBack = true;
        if (const auto committed = registry.commit(*reservation, facts); !committed.ok()) {
            err << committed.error().english() << '\n';
            return std::nullopt;
        }
    }
    // From yesterday: a fill that runs past midnight is reported whole.
    report::Query query;
    query.networkId = network;
    query.since = QDate::currentDate().addDays(-1);
    QElapsedTimer timer;
    timer.start();
    const auto made = report::gather(registry, query);
    gatherMs = timer.nsecsElapsed() / 1e6;
    if (!made.ok()) {
        err << made.error().english() << '\n';
        return std::nullopt;
    }
    return *made;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QGuiApplication, which picks its platform plugin as it is constructed.
    // Offscreen lets the benchmark run without a display, and a platform set by the caller stays.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool fromRegistry = args.contains(QStringLiteral("--registry"));
    int units = 20000;
    QString kept;
    // --registry was looked up beforehand and passes through here unused, as do an unknown option
    // and a --keep or --lang without a value. toInt() gives 0 for a word, which qMax turns into 1
    // unit.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--keep") && i + 1 < args.size())
            kept = args.at(++i);
        else if (args.at(i) == QLatin1String("--lang") && i + 1 < args.size())
            language::use(args.at(++i));
        else if (!args.at(i).startsWith(QLatin1Char('-')))
            units = qMax(1, args.at(i).toInt());
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Removed with all it holds when main returns, the SQLite file and the PDF included; --keep
    // puts the PDF elsewhere.
    QTemporaryDir dir;
    QElapsedTimer timer;

    // Filling the registry is not timed: only the gathering of the report from it.
    double gatherMs = 0;
    timer.start();
    const std::optional<report::Report> made =
        fromRegistry
            ? gathered(dir.filePath(QStringLiteral("registry.sqlite")), units, gatherMs, err)
            : madeInMemory(units);
    if (!made)
        return 1;
    // gathered() has set its own figure by now; overwriting it would count the fill as well.
    if (!fromRegistry)
        gatherMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    const QString html = report::toHtml(*made);
    const double htmlMs = timer.nsecsElapsed() / 1e6;

    const QString path = kept.isEmpty() ? dir.filePath(QStringLiteral("report.pdf")) : kept;
    timer.restart();
    if (const auto error = report::writePdf(*made, path)) {
        err << error->english() << '\n';
        return 1;
    }
    const double pdfMs = timer.nsecsElapsed() / 1e6;

    out << "| Handover report, " << units << " units | "
        << (fromRegistry ? "Gathered from SQLite" : "Made in memory") << " | Page (HTML) | PDF | "
        << "PDF size |\n|---|---|---|---|---|\n";
    out << "| " << units << " units | " << QString::number(gatherMs / 1000, 'f', 1) << " s | "
        << QString::number(htmlMs / 1000, 'f', 2) << " s | "
        << QString::number(pdfMs / 1000, 'f', 1) << " s | "
        << QString::number(QFileInfo(path).size() / 1e6, 'f', 1) << " MB |\n";
    return 0;
}
