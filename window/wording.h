#pragma once

#include "link/unitreading.h"

#include <QString>

// The window's words for what the engine reports: advice names the window's buttons.
namespace wording {

// What an operation says when no port is chosen.
inline const QString noPort =
    QStringLiteral("No port to talk to: plug in the USB serial adapter and click Refresh Coms.");

// The failure with the advice that goes with it, as one sentence or two.
QString say(const QString &failure, Advice advice);

} // namespace wording
