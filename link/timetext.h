#pragma once

#include <QDateTime>
#include <QString>

// Times as the conversation log, the record and the registry write them.
namespace timetext {

// ISO 8601 with the offset from UTC: 2026-12-15T10:20:31+01:00.
QString withOffset(const QDateTime &time);

} // namespace timetext
