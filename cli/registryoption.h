#pragma once

#include "site/registrylocation.h"

#include <QString>

#include <optional>

namespace registryoption {

inline const char *const environmentVariable = registrylocation::environmentVariable;

// The registry the tool works with: --registry LOCATION when given, else the environment's
// LORA_CONFIG_REGISTRY, else the location chosen in the window (the settings both share), else
// the default SQLite file. A refused text names where it came from.
ChosenLocation location(const std::optional<QString> &option);

} // namespace registryoption
