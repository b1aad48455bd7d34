#pragma once

#include "link/unitreading.h"
#include "text/phrase.h"

#include <QList>

// After a write the unit is read again; a setting it refused shows only there.
namespace readingchanges {

// What changed between two reads of a unit, one entry per setting ("Channel 5 → 7"), for the
// technician's confirmation of a write. Settings that either read lacks are left out.
QList<text::Phrase> changes(const UnitReading &before, const UnitReading &after);

} // namespace readingchanges
