#pragma once

#include "link/unitreading.h"

#include <QString>

// The window's words for what the engine reports: advice names the window's buttons.
namespace wording {

// The failure with the advice that goes with it, as one sentence or two.
QString say(const QString &failure, Advice advice);

} // namespace wording
