#pragma once

#include "commission/registrylocation.h"

#include <QString>

#include <optional>

namespace registryoption {

inline const char environmentVariable[] = "LORA_CONFIG_REGISTRY";

// The registry the tool works with: --registry LOCATION when given, else the environment's
// LORA_CONFIG_REGISTRY, else (empty) the default SQLite file. The error names where the
// refused text came from.
LocationResult location(const std::optional<QString> &option);

} // namespace registryoption
