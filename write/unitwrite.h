#pragma once

#include "write/comparison.h"
#include "profiles/profile.h"
#include "site/record.h"
#include "write/verification.h"
#include "write/writeplan.h"
#include "link/unitreading.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// The one write to a unit: Update TX Mode, Update Settings, an Apply of a profile and the
// command-line tool's apply and set all go through write(). It checks that the unit on the line
// is the one meant, writes the mode first where it changes (with its reboot and a read in the
// new mode), then the settings, reboots, reads back and verifies. Plain values in and out; the
// faces word the outcome.
namespace unitwrite {

// The local ID a write may give, chosen once the unit is read and before anything goes out
// (the registry's next free ID for a counter rule), or why the write must not start.
struct LocalIdChoice
{
    std::optional<QString> counterId;
    std::optional<ConversationTrouble> refusal;
};

struct Request
{
    // The mode to put the unit in; written (with its own reboot) before any setting.
    std::optional<commands::TxMode> mode;
    // Apply and set: the settings to give the unit, each only where it differs from the unit
    // as read at the start. Left out (keep) where the profile says nothing.
    std::optional<Profile> profile;
    std::optional<QString> counterId; // the local ID a counter rule gives this unit
    // A setting the unit cannot hold in the mode it will be in (a RUDI setting for a unit in
    // Radio mode) stops the write before anything is sent, instead of being reported as not
    // applied after the rest was written. For a request typed by hand (set).
    bool refuseNotApplicable = false;
    // Update Settings: every setting of the mode as the form holds it (checked), sent whether or
    // not it differs, and the multicast list reconciled against the unit's list as it is now:
    // only entries the form showed (shownMulticast) and no field holds any more are deleted.
    std::optional<writeplan::SettingsForm> form;
    commands::TxMode formMode = commands::TxMode::Unknown;
    QStringList shownMulticast;
    // The unit as last read, for a write from the form: nothing is read first, and the write
    // checks the unit's local ID against it before it sends anything. Without it the write reads
    // the unit first.
    std::optional<UnitReading> lastRead;
    // Called once with the unit as it is before the write, before the first byte goes out; its
    // counter ID replaces counterId, its refusal ends the write with nothing sent.
    std::function<LocalIdChoice(const UnitReading &before)> chooseLocalId;
    // Called with the unit as read after the mode's reboot, where that read shows a unit in
    // RUDI mode: who it is, looked up again. A trouble ends the write after the mode only.
    std::function<std::optional<ConversationTrouble>(const UnitReading &afterMode)> checkAfterMode;
};

Request fromProfile(const Profile &profile, const std::optional<QString> &counterId = {});

struct Outcome
{
    ReadResult first;           // the read before anything was written (Apply, set)
    UnitReading before;         // the unit as it was before the write
    // What the settings' write found: before, with the RUDI settings that the read after a
    // change from Radio mode showed the unit holding. What the verification and the rows
    // after an Apply compare with.
    UnitReading beforeSettings;
    UnitReading expected;       // what the unit should hold afterwards
    comparison::ApplyPlan plan; // what differed at the start (Apply, set)
    bool modeSent = false;      // the mode command went out
    bool modeWritten = false;   // the mode command and its reboot went out
    bool sentWhole = false;     // every command of the write and its reboot went out
    int commandsWritten = 0;    // settings commands that reached the unit
    int commandsPlanned = 0;
    QString lastCommand;                  // the last command that went out
    QList<Command> commands;              // every command the write meant to send
    QList<Command> sentCommands;          // those that went out
    ReadResult back;                      // the read after the last reboot, complete or not
    std::optional<UnitReading> readBack;  // back.reading where that read was complete
    std::optional<UnitReading> afterMode; // the read after the mode's reboot, where complete
    verification::Verification verification;
    Trouble trouble = Trouble::None; // why the write did not end verified, where it says
    text::Phrase failure;            // the facts of that trouble, without advice
    Advice advice = Advice::None;    // what the technician should do about it

    // Something reached the unit (it may be half-written when the verdict is not Verified).
    bool wroteAnything() const { return modeSent || commandsWritten > 0; }
    bool verified() const { return verification.verdict == verification::Verdict::Verified; }
    bool wroteAll() const { return commandsWritten == commandsPlanned; }
};

Outcome write(const PortSettings &port, const Request &request);

// The unit as a write left it, as far as is known: the read-back; else the unit as last read
// with what the commands that went out set, each of those marked sent and not read back.
struct AsLeft
{
    UnitReading reading;
    QList<comparison::Setting> sentNotRead;
    bool readBack = false;
    // The mode, network ID and local ID were read, not only sent.
    bool identitySeen() const;
};
AsLeft asLeft(const Outcome &outcome);

// The longest a write can take at this line speed, from the first read to the read-back's end:
// three conversations of every query each answered at the last moment, both reboots with their
// grace, and every command a write can send (the settings and a multicast list replaced whole).
std::chrono::milliseconds longestWrite(qint32 baudRate);

// A write that did not start: nothing was read or sent.
Outcome refused(const ConversationTrouble &why);

// After an Apply under a counter rule: whether the counter moves on past the ID this unit got.
// It does as soon as anything went out: a unit written in part may hold its new ID already, and
// no ID may be given to two units.
bool counterMovesOn(const Outcome &outcome);

struct RecordContext
{
    QString operation; // record::operationApply or record::operationForm
    QString port;
    QString adapterSerial;
    QString profileFile;
    QString profileSha256;
};

// The record's row of a write (time, operator and computer filled in).
RecordRow recordRow(const Outcome &outcome, const RecordContext &context);

} // namespace unitwrite
