#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"
#include "plan/planwords.h"
#include "site/stationsession.h"

#include <QString>
#include <QStringList>

// The site plan's facts in the window's words.
namespace planwording {

// The engine's words for the plan, in the technician's language.
inline QString refusalText(const plan::Refusal &refusal)
{
    return planwords::refusalText(refusal).shown();
}
inline QString findingText(const plan::Finding &finding)
{
    return planwords::findingText(finding).shown();
}
inline QString stateText(plan::State state)
{
    return planwords::stateText(state).shown();
}
inline QStringList changeLines(const plan::Changes &changes)
{
    QStringList lines;
    for (const text::Phrase &line : planwords::changeLines(changes))
        lines << line.shown();
    return lines;
}

// Why the plan let nothing be sent, and what to do; empty when it did not refuse.
QString planRefusalText(const StationSession::PlanOutcome &outcome);

} // namespace planwording
