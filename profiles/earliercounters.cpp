#include "profiles/earliercounters.h"

#include <QSettings>
#include <QUrl>

namespace earliercounters {

QList<Counter> read(QSettings &settings)
{
    QList<Counter> counters;
    settings.beginGroup(QStringLiteral("localIdCounter"));
    // A path holds "/", which QSettings reads as a group separator: it is kept percent-encoded.
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups)
        counters.append({QUrl::fromPercentEncoding(group.toLatin1()),
                         settings.value(group + QStringLiteral("/start")).toString(),
                         settings.value(group + QStringLiteral("/next")).toString()});
    settings.endGroup();
    return counters;
}

} // namespace earliercounters
