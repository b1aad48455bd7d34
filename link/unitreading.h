#pragma once

#include "link/commands.h"
#include "link/linkenvironment.h"
#include "link/linkobserver.h"
#include "link/setting.h"
#include "text/phrase.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <optional>

// Where a conversation happens: the chosen port, its speed and the read time-out.
struct PortSettings
{
    QString portName;
    qint32 baudRate = 9600;
    std::chrono::milliseconds readTimeout{100};
    LinkObserver *observer = nullptr; // not owned; may be null
    // Set from elsewhere (Ctrl+C in the command-line tool) to end the conversation at the next
    // command: the unit is told "at+exit" and the port is closed. Not owned; may be null.
    const std::atomic<bool> *stop = nullptr;
    // The lines and the clock the conversation runs on. Not owned; null means the serial ports
    // on the steady clock.
    LinkEnvironment *environment = nullptr;

    // Whether a stop request also cuts a read or a write short. When not (the window: a write in
    // progress ends with its reboot), it only skips the read-back after a write.
    bool stopMidWrite = true;

    bool stopped() const { return stop && stop->load(); }
    bool stoppedMidWrite() const { return stopMidWrite && stopped(); }
};

// What one Read Device learnt. Values the read did not reach stay empty.
struct UnitReading
{
    QString modeText; // the mode reply as the unit gave it (after one repeat on "error")
    commands::TxMode mode = commands::TxMode::Unknown;
    std::optional<int> channel;
    std::optional<int> spreadingFactor;
    std::optional<QString> networkId;
    std::optional<QString> localId;
    std::optional<QString> destinationId;
    std::optional<commands::CastMode> castMode;
    std::optional<commands::MulticastReply> multicast;
};

// Why a conversation did not do all it set out to do; each kind asks something else of the
// technician (and of a script: an exit status per kind).
enum class Trouble {
    None,
    PortNotOpened, // busy, access denied, or gone before the operation
    NoAnswer,      // the port opened but nothing answered
    UnknownMode,   // something answered, but not a mode the tool knows
    Unreadable,    // a reply that cannot be read as its setting
    LineLost,      // the adapter went away or stopped taking data during the conversation
    Streaming,     // the unit kept sending and the conversation was cut off
    OtherUnit,     // not the unit that the form was read from
    Interrupted,   // stopped on request before its end
    NotApplicable, // a setting was asked for that the unit cannot hold in its mode
    Registry,      // the unit registry could not be read or written; nothing was sent
    IdHeld,        // the local ID to give is another unit's; nothing was sent
    AlreadyDone,   // the unit holds an ID its network gave before, and may not be that unit
};

// What the technician should do about a trouble, where it asks for something. Each face says it
// in its own terms (a button, a command); the failure text itself holds only the facts.
enum class Advice {
    None,
    Replug,       // the adapter is gone: plug it in again and look for the port again
    PowerCycle,   // the unit kept talking: switch it off and on, then read it
    ReadAgain,    // the unit stopped answering: read it again
    ReadFirst,    // another unit is on the line: read it before writing
    Decide,       // a unit already commissioned: keep its local ID, or give it a new one
    CorrectLabel, // the label is another unit's: scan or type the unit's own label
    OtherId,      // the (network, local ID) pair is another unit's: give the unit another one
};

// Why a conversation stopped short, in facts; empty failure when it did not.
struct ConversationTrouble
{
    text::Phrase failure; // for people: what happened, without the advice
    Trouble trouble = Trouble::None;
    Advice advice = Advice::None;
};

struct ReadResult : ConversationTrouble
{
    UnitReading reading;
    bool complete = false; // every setting of the unit's mode was read
};

// One command of a write, with the form field it was built from.
struct Command
{
    QString text;
    QString field;
    bool echo = false; // written as a diagnostic line before it is sent
    // The setting it changes; a write's outcome says by it which settings went out.
    std::optional<settingtable::Setting> setting;
};

// What a write asks the unit before it sends anything, so that it changes only what it means
// to change on the unit it means to change.
struct WriteCheck
{
    // The unit's local ID as the last read found it; another ID means another unit.
    std::optional<QString> localId;
    // A unit in Radio mode has no local ID: its channel, spreading factor and network ID as the
    // last read found them stand for it; any of them changed means another unit.
    std::optional<int> channel;
    std::optional<int> spreadingFactor;
    std::optional<QString> networkId;
    // Ask for the unit's multicast list: the plan is made against the list as it is now.
    bool readMulticast = false;
};

// The unit's answers to the questions of a WriteCheck.
struct UnitNow
{
    std::optional<QString> localId;
    std::optional<int> channel;
    std::optional<int> spreadingFactor;
    std::optional<QString> networkId;
    std::optional<commands::MulticastReply> multicast;
};

struct WriteResult : ConversationTrouble
{
    bool sent = false;       // every command and the reboot went out
    int commandsSent = 0;    // how many of the commands went out before a failure
    QList<Command> commands; // the commands the write meant to send
    UnitNow before;          // what the unit answered before the first command
};
