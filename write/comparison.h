#pragma once

#include "link/settingtable.h"
#include "link/unitreading.h"
#include "profiles/profile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What differs between a unit and a profile, and the commands that make them equal.
//
// An Apply, as the conversation over the serial line runs it:
//   1. read the unit (reading);
//   2. p = plan(reading, profile, counterId); when p.isEmpty(), nothing differs: stop;
//   3. when p.modeCommand is set: send it, reboot, wait, read again, and take
//      p = plan(newReading, profile, counterId); a plan that still has a mode command means
//      the unit did not take the mode;
//   4. send p.settings, reboot, wait, read back;
//   5. verification::verify(reading, resolve(reading, profile, counterId), readBack).
namespace comparison {

using Setting = settingtable::Setting;

// Every setting, in the order of the rows and of the record's columns (the table's order).
QList<Setting> allSettings();
// The form's caption: "Transmission Mode", "Channel", "SF", "Network ID", "Local ID",
// "Cast Mode", "Destination ID", "Multicast Destination IDs".
QString settingName(Setting setting);
// Held by a unit in RUDI mode only.
bool rudiOnly(Setting setting);

// A setting's value for people: IDs as bare digits, the multicast list as IDs separated by
// blanks, modes as the form names them; empty when the reading lacks it.
QString valueText(const UnitReading &reading, Setting setting);

// Whether the profile asks for the setting (a counter rule only once counterId gives the ID).
bool asked(const Profile &profile, Setting setting, const std::optional<QString> &counterId = {});

// Copies one setting's value from one reading into another.
void copySetting(const UnitReading &from, UnitReading &to, Setting setting);

// Whether two readings hold the same value: IDs by value (hexid), the multicast list as a set
// by value; two missing values are the same, a missing and a present one are not.
bool sameValue(const UnitReading &a, const UnitReading &b, Setting setting);

// The settings the unit is to hold after an Apply. The mode is the profile's, else the unit's.
// Every setting the profile leaves out keeps the unit's value (missing when the reading lacks
// it). The local ID is the rule's fixed value, or counterId for a counter rule (kept when
// counterId is empty). The multicast list holds the profile's IDs with "0x".
UnitReading resolve(const UnitReading &unit, const Profile &profile,
                    const std::optional<QString> &counterId = {});

struct ComparisonRow
{
    Setting setting = Setting::Mode;
    QString name;         // settingName(setting)
    QString unitValue;    // valueText of the unit; empty when it was not read
    QString profileValue; // what the profile asks for, or "keep" (English, as exported)
    text::Phrase profileWords; // the same for people
    bool compared = true; // false for RUDI-only settings when the unit stays in (or goes to) Radio
    bool differs = false; // compared, and the unit's value is not the profile's
};

inline const QString keepText = QStringLiteral("keep");

// One row per setting, in the order of allSettings(). RUDI-only settings are compared only
// when the unit is, or will be after the mode change, in RUDI mode. Writes nothing.
QList<ComparisonRow> compare(const UnitReading &unit, const Profile &profile,
                             const std::optional<QString> &counterId = {});

struct ApplyPlan
{
    QString modeCommand;     // commands::modeRudi or modeRadio when the mode differs; else empty
    QList<Command> settings; // to send to a unit in the profile's mode, in this order

    bool isEmpty() const { return modeCommand.isEmpty() && settings.isEmpty(); }
};

// The commands of an Apply. settings holds only what differs, in the unit's order: channel,
// spreading factor, network ID, then in RUDI mode local ID, cast mode, destination ID, one add
// per profile ID the unit does not hold (upper-case digits with "0x") and one delete per unit
// entry the profile does not hold (the unit's own spelling); blank entries are never sent.
// A profile without a multicast list keeps the unit's. When modeCommand is set, settings are
// provisional (a Radio reading lacks the RUDI settings): plan again after the mode's reboot.
ApplyPlan plan(const UnitReading &unit, const Profile &profile,
               const std::optional<QString> &counterId = {});

} // namespace comparison
