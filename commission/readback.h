#pragma once

#include "link/unitreading.h"

#include <QStringList>

// After a write the unit is read again; a setting it refused shows only there.
namespace readback {

// One entry per setting of expected that the read-back shows otherwise, naming the setting
// with what was sent and what the unit holds. Settings that expected leaves empty, and
// RUDI-only settings of a unit found in Radio mode, are not compared. IDs compare by value
// where both read as hexadecimal numbers (the unit may add leading zeros or change case).
QStringList differences(const UnitReading &expected, const UnitReading &actual);

// What changed between two reads of a unit, one entry per setting ("Channel 5 → 7"), for the
// technician's confirmation of a write. Settings that either read lacks are left out.
QStringList changes(const UnitReading &before, const UnitReading &after);


} // namespace readback
