#pragma once

#include "unitreading.h"

#include <QList>

#include <chrono>

// The conversations that the buttons hold with the unit. Each opens the port, enters command
// mode, talks, and releases the port before it returns, whatever happened.
namespace conversation {

// Asks the unit for its mode and then for every setting of that mode.
ReadResult readUnit(const PortSettings &port);

// Sends the commands, each followed by commandPause, then reboots the unit and waits
// rebootPause before the port is released. Nothing the unit answers is read.
WriteResult writeUnit(const PortSettings &port, const QList<Command> &commands,
                      std::chrono::milliseconds commandPause,
                      std::chrono::milliseconds rebootPause);

// The first command whose text cannot be sent, checked before any port is opened.
std::optional<Command> firstUnsendable(const QList<Command> &commands);

} // namespace conversation
