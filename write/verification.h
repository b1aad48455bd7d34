#pragma once

#include "link/unitreading.h"
#include "text/phrase.h"
#include "write/comparison.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// After an Apply's read-back: which written settings the unit took.
namespace verification {

enum class Verdict {
    Verified,   // every written setting was read back as sent (or nothing had to be written)
    NotTaken,   // at least one written setting reads back otherwise
    Unverified, // written, but the unit could not be read back
    Failed,     // stopped before writing: port not opened, unit not read, counter used up
    // Read back as written, but on a (network, local ID) pair another unit holds: not verified.
    Conflict
};

// "verified", "not taken", "unverified", "failed", "conflict": the record's verdict column.
QString verdictWord(Verdict verdict);

struct SettingCheck
{
    comparison::Setting setting = comparison::Setting::Mode;
    QString name;   // the form's caption
    QString before; // the unit's value before the Apply
    QString sent;   // the value written
    QString held;   // the value read back; empty when the read-back lacks it
    bool taken = false;
    bool changed = true; // the write meant to change it (before and sent differ)
    // Whether a command for it went out. A setting the unit already held (after its mode
    // change, say) is verified without being sent; one the write never got to is not taken.
    bool wasSent = true;
};

struct Verification
{
    Verdict verdict = Verdict::Unverified;
    QList<SettingCheck> checks; // one per written setting, in the order of allSettings()
    text::Phrase failure;       // why, for Unverified, Failed and Conflict; may be empty otherwise
    // Settings asked for that the unit does not hold in the mode it is left in (RUDI settings
    // of a unit in Radio mode): never sent, never taken.
    QList<comparison::Setting> notApplied;
    bool wrote = false; // something went out (a write that changed nothing still rebooted)

    // The captions of the settings not taken (sent and read back otherwise, or not applied);
    // empty unless the verdict is NotTaken.
    QStringList notTaken() const;
    // The captions of the settings the write never got to send (and the unit does not hold).
    QStringList notSent() const;
    // One line for people: "Written and verified: Channel 5 → 7, SF 9 → 12",
    // "Not taken: SF (sent 12, the unit holds 9)", "Nothing differs: nothing written", ...
    // failureText, where given, says the failure with its advice instead of failure.
    text::Phrase summary(const text::Phrase &failureText = {}) const;
};

// Checks every setting the Apply wrote: those where expected (comparison::resolve) differs
// from before, RUDI-only ones only when expected is in RUDI mode. Values compare by value as
// in comparison::sameValue. With no read-back the verdict is Unverified, unless nothing was to
// be written: then the unit already matched and the verdict is Verified.
// named lists further settings that the write asked for: each is checked against the read-back
// too, even where the unit already held it, so that a unit that moved it is not "verified".
Verification verify(const UnitReading &before, const UnitReading &expected,
                    const std::optional<UnitReading> &readBack,
                    const QList<comparison::Setting> &named = {});

// The settings no command went out for. After the unit did not take its mode, the settings
// planned for the new mode were never sent: they are "not sent", not "not taken".
void markUnsent(Verification &verification, const QList<comparison::Setting> &unsent);
// Settings the unit cannot hold in the mode it is left in; the verdict becomes NotTaken.
void markNotApplied(Verification &verification, const QList<comparison::Setting> &settings);

// The verdict of an Apply that stopped before it wrote anything.
Verification failed(const text::Phrase &why);

} // namespace verification
