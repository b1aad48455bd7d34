#pragma once

#include "write/comparison.h"
#include "profiles/profile.h"
#include "link/unitreading.h"

#include <QList>
#include <QString>

#include <optional>

// Compare over the serial line: a unit read and set beside a profile, nothing written. (An
// Apply is a write: unitwrite::write.)
namespace unitcompare {

struct CompareResult
{
    ReadResult read;                       // the unit as read; nothing is written
    QList<comparison::ComparisonRow> rows; // empty when the read failed
    bool differs() const;
};

// Reads the unit and sets it beside the profile, setting by setting.
CompareResult compareUnit(const PortSettings &port, const Profile &profile,
                          const std::optional<QString> &counterId = {});

} // namespace unitcompare
