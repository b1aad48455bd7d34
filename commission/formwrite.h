#pragma once

#include "commission/record.h"
#include "link/unitreading.h"

#include <QString>

// The record of a write from the form (Update TX Mode, Update Settings).
namespace formwrite {

// The row of one write. before is the unit as last read; sent holds only what the write sent
// (the mode Unknown and the other values missing where it sent none of them); back is the
// read after the reboot. A read-back that did not complete makes the verdict "unverified", with
// failure (or the read's own failure) as the reason.
RecordRow recordRow(const UnitReading &before, const UnitReading &sent, const ReadResult &back,
                    const QString &portName, const QString &adapterSerial,
                    const QString &failure = {});

} // namespace formwrite
