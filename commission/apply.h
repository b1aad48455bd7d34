#pragma once

#include "commission/comparison.h"
#include "commission/profile.h"
#include "commission/record.h"
#include "link/unitreading.h"
#include "commission/verification.h"

#include <QList>
#include <QString>

#include <optional>

// Compare and Apply over the serial line: the conversations that the Commissioning page and
// the command-line tool hold with one unit. Plain values in and out; no widget.
namespace apply {

struct CompareResult
{
    ReadResult read;                       // the unit as read; nothing is written
    QList<comparison::ComparisonRow> rows; // empty when the read failed
    bool differs() const;
};

// Reads the unit and sets it beside the profile, setting by setting.
CompareResult compareUnit(const PortSettings &port, const Profile &profile,
                          const std::optional<QString> &counterId = {});

struct ApplyResult
{
    ReadResult first;           // the read before anything was written
    comparison::ApplyPlan plan; // what differed then
    bool modeWritten = false;   // the mode command and its reboot went out
    int commandsWritten = 0;    // settings commands that reached the unit
    int commandsPlanned = 0;
    std::optional<UnitReading> readBack;
    verification::Verification verification;
    Trouble trouble = Trouble::None; // why the Apply did not end verified, where it says
    QString failure;

    // Something reached the unit (it may be half-written when the verdict is not Verified).
    bool wroteAnything() const { return modeWritten || commandsWritten > 0; }
    bool verified() const { return verification.verdict == verification::Verdict::Verified; }
};

// Reads the unit; when nothing differs, stops there (no write, no reboot). Otherwise writes the
// mode first when it differs (with its reboot, then a read in the new mode), then only the
// settings that differ and the multicast changes, reboots once, waits, reads back and checks
// each written setting. A port that cannot be opened or a unit that cannot be read stops it
// before anything is written. The settings write checks the unit's local ID and list first,
// as every write does.
ApplyResult applyProfile(const PortSettings &port, const Profile &profile,
                         const std::optional<QString> &counterId = {});

// The record's row for an Apply (time, operator and computer filled in).
RecordRow recordRow(const ApplyResult &result, const QString &portName,
                    const QString &adapterSerial, const QString &profileFile,
                    const QString &profileSha256);

} // namespace apply
