#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"
#include "site/stationsession.h"

#include <QString>
#include <QStringList>

// The site plan's facts in the window's words.
namespace planwording {

// "row 4: localId \"12345\" is not an ID (1 to 4 hex digits)"
QString refusalText(const plan::Refusal &refusal);
// "rows 12, 13: local ID 0A0B given to 2 units"
QString findingText(const plan::Finding &finding);
// "+ SN-4 (row 5): local ID 0A04", "- SN-2: …", "~ SN-1 (row 2): … → …"
QStringList changeLines(const plan::Changes &changes);
// "done", "to do", "failed", "differs", "replaced"
QString stateText(plan::State state);
// Why the plan let nothing be sent, and what to do; empty when it did not refuse.
QString planRefusalText(const StationSession::PlanOutcome &outcome);

} // namespace planwording
