#pragma once

#include "link/timing.h"

#include <chrono>

// What the protocol makes an operation cost at the least: the pauses it prescribes plus the
// read windows its replies must cost. Everything above the floor is the tool's own overhead.
namespace floors {

using std::chrono::milliseconds;
using namespace timing;

// Entering command mode: "+++E", a quiet gap, "+++", and the settle time before a command.
constexpr milliseconds escape = escapeGap + escapeSettle;
// A query answered at once: the window the answer arrives in, then the silent window that
// ends the reply.
constexpr milliseconds promptReply = 2 * readTimeout;
// The multicast list is read as lines: the count line and the ID line end at their LF, and
// the list ends when the next line stays silent for one time-out.
constexpr milliseconds multicastLines = readTimeout;

// Read Device, RUDI: escape, mode, channel, SF, network ID, local ID, destination ID and cast
// mode as prompt replies, then the multicast list; "at+exit" is sent and not waited for.
constexpr int rudiPromptQueries = 7;
constexpr milliseconds readRudi = escape + rudiPromptQueries * promptReply + multicastLines;

// Read Device, Radio: escape, mode, channel, SF and network ID, then the pause before
// "at+exit".
constexpr int radioPromptQueries = 4;
constexpr milliseconds readRadio = escape + radioPromptQueries * promptReply + radioExitPause;

// A write: escape, each setting command followed by its pause, "at+reboot" and its pause,
// the wait for the unit to boot, then the Read Device that checks what the unit took.
constexpr milliseconds write(int settingCommands, milliseconds afterReboot, milliseconds readBack)
{
    return escape + settingCommands * settingPause + afterReboot + rebootWait + readBack;
}

// What a RUDI write asks before its first setting: the unit's local ID (a prompt reply) and,
// when it changes the list, the list (as lines).
constexpr milliseconds localIdCheck = promptReply;
constexpr milliseconds writeCheck = localIdCheck + multicastLines;
// What a Radio write asks before its first setting: channel, SF and network ID, the unit's
// settings as read standing for the local ID it does not have.
constexpr milliseconds radioWriteCheck = 3 * promptReply;

} // namespace floors
