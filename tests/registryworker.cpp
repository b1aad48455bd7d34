// A station of its own for the registry's tests, as a separate process:
//   registryworker allocate LOCATION NETWORK COUNT STATION   reserves and commits COUNT local
//                                                            IDs from 0001, one per line out
//   registryworker open LOCATION                             opens the registry; prints the
//                                                            fault's number and message
//   registryworker export LOCATION                           exports it, opened only to read;
//                                                            prints the CSV or the fault
// Exit status 0 when everything went through, 1 when the registry refused, 2 on bad arguments.
#include "site/registry.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() < 2)
        return 2;
    const LocationResult location = registrylocation::parseNew(args.at(1));
    if (!location.ok()) {
        err << location.error.english() << '\n';
        return 2;
    }
    Registry registry(*location.location);
    if (args.at(0) == QLatin1String("open") && args.size() == 2) {
        const auto opened = registry.open();
        if (!opened.ok()) {
            out << int(opened.fault()) << ' ' << opened.error().english() << '\n';
            return 1;
        }
        out << "open " << *opened << '\n';
        return 0;
    }
    if (args.at(0) == QLatin1String("export") && args.size() == 2) {
        registry.setReadOnly(true);
        const auto bytes = registry.exportCsv();
        if (!bytes.ok()) {
            out << int(bytes.fault()) << ' ' << bytes.error().english() << '\n';
            return 1;
        }
        out << QString::fromUtf8(*bytes);
        return 0;
    }
    if (args.at(0) != QLatin1String("allocate") || args.size() != 5)
        return 2;
    const QString network = args.at(2);
    const int count = args.at(3).toInt();
    registry.setStation(args.at(4));
    for (int i = 0; i < count; ++i) {
        const auto reservation = registry.reserve(network, QStringLiteral("0001"), 1,
                                                  QStringLiteral("/dev/ttyUSB%1").arg(i % 4));
        if (!reservation.ok()) {
            err << reservation.error().english() << '\n';
            return 1;
        }
        registry::Facts facts;
        facts.row = record::newRow(record::operationApply);
        facts.wroteAnything = true;
        facts.label = QStringLiteral("%1-%2").arg(args.at(4)).arg(i);
        const auto committed = registry.commit(*reservation, facts);
        if (!committed.ok()) {
            err << committed.error().english() << '\n';
            return 1;
        }
        out << reservation->localId << '\n';
    }
    return 0;
}
