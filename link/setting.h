#pragma once

// The unit's settings by name; link/settingtable.h has a row for each.
namespace settingtable {

enum class Setting {
    Mode,
    Channel,
    SpreadingFactor,
    NetworkId,
    LocalId,
    CastMode,
    DestinationId,
    MulticastIds
};

} // namespace settingtable
