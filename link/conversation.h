#pragma once

#include "link/unitreading.h"

#include <QList>

#include <chrono>
#include <functional>

// The conversations that the buttons hold with the unit. Each opens the port, enters command
// mode, talks, and releases the port before it returns, whatever happened.
namespace conversation {

// Asks the unit for its mode and then for every setting of that mode.
ReadResult readUnit(const PortSettings &port);

// After a write's reboot: waits for the unit to boot and reads it. A unit that is still silent
// is asked again, every rebootRetryGap, until rebootGrace has passed.
ReadResult readBack(const PortSettings &port);

// What a write asks to know that the unit on the line is the one read: its local ID in RUDI
// mode; channel, spreading factor and network ID in Radio mode.
WriteCheck sameUnitCheck(const UnitReading &read);

// Makes the commands of a write from the unit's answers to the check.
using Planner = std::function<QList<Command>(const UnitNow &now)>;

// Asks what check asks, then sends the commands that plan makes of the answers, each followed
// by commandPause, reboots the unit and waits rebootPause before the port is released. An answer
// that cannot be read, another unit, or a command that cannot be sent stops the write before
// anything is sent. Nothing the unit answers to a command is read.
WriteResult writeUnit(const PortSettings &port, const WriteCheck &check, const Planner &plan,
                      std::chrono::milliseconds commandPause,
                      std::chrono::milliseconds rebootPause);
// The same with a fixed list of commands and nothing asked first.
WriteResult writeUnit(const PortSettings &port, const QList<Command> &commands,
                      std::chrono::milliseconds commandPause,
                      std::chrono::milliseconds rebootPause);

// The first command whose text cannot be sent.
std::optional<Command> firstUnsendable(const QList<Command> &commands);

} // namespace conversation
