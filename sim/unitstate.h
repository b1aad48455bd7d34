#pragma once

#include <QString>
#include <QStringList>

namespace sim {

// The settings a unit holds, each as the text it reports: IDs keep their "0x" and their case.
struct UnitState
{
    QString mode = QStringLiteral("rudi"); // "rudi" or "radio"
    int channel = 5;
    int spreadingFactor = 9;
    QString networkId = QStringLiteral("0x0001");
    QString localId = QStringLiteral("0x0010");
    QString destinationId = QStringLiteral("0x0020");
    QString castMode = QStringLiteral("mcast"); // "ucast" or "mcast"
    QStringList multicast = {QStringLiteral("0x0101"), QStringLiteral("0x0102"),
                             QStringLiteral("0x0103")};

    bool operator==(const UnitState &other) const
    {
        return mode == other.mode && channel == other.channel &&
               spreadingFactor == other.spreadingFactor && networkId == other.networkId &&
               localId == other.localId && destinationId == other.destinationId &&
               castMode == other.castMode && multicast == other.multicast;
    }
    bool operator!=(const UnitState &other) const { return !(*this == other); }
};

} // namespace sim
