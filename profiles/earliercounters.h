#pragma once

#include <QList>
#include <QString>

class QSettings;

// The local-ID counters that earlier versions kept in the settings, one per profile file: group
// "localIdCounter/<percent-encoded absolute path>", keys start and next. Local IDs now come
// from the unit registry, which carries these over once (Registry::importCounters).
namespace earliercounters {

struct Counter
{
    QString profilePath;
    QString start; // the batch's first ID as stored
    QString next;  // the ID it would have given next; empty once it had given its last
};

// Every counter the settings hold; the settings are left as they are.
QList<Counter> read(QSettings &settings);

} // namespace earliercounters
