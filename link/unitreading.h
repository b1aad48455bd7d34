#pragma once

#include "commands.h"
#include "linkobserver.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Where a conversation happens: the chosen port, its speed and the read time-out.
struct PortSettings
{
    QString portName;
    qint32 baudRate = 9600;
    std::chrono::milliseconds readTimeout{100};
    LinkObserver *observer = nullptr; // not owned; may be null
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

struct ReadResult
{
    UnitReading reading;
    bool complete = false; // every setting of the unit's mode was read
    QString failure;       // why not, for the technician; empty when complete
};

// One command of a write, with the form field it was built from.
struct Command
{
    QString text;
    QString field;
    bool echo = false; // written as a diagnostic line before it is sent
};

struct WriteResult
{
    bool sent = false;
    QString failure;
};
