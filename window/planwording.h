#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"
#include "plan/planwords.h"
#include "site/stationsession.h"

#include <QString>
#include <QStringList>

// The site plan's facts in the window's words.
namespace planwording {

using planwords::changeLines;
using planwords::findingText;
using planwords::refusalText;
using planwords::stateText;

// Why the plan let nothing be sent, and what to do; empty when it did not refuse.
QString planRefusalText(const StationSession::PlanOutcome &outcome);

} // namespace planwording
