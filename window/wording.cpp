/*
 * Appends to a failure text the next step that its advice calls for, punctuation included, so
 * callers pass the failure without a closing mark.
 */
#include "window/wording.h"

namespace wording {

// "No reply" with ReadFirst gives "No reply: click Read Device first."
QString say(const QString &failure, Advice advice)
{
    // With no default label, compilers that check enum switches can warn when a new Advice has no
    // case.
    switch (advice) {
    case Advice::None:
        break;
    case Advice::Replug:
        return failure + QStringLiteral(": plug the adapter in again and click Refresh Coms.");
    case Advice::PowerCycle:
        return failure +
               QStringLiteral(": switch the unit off and on again, then click Read Device.");
    case Advice::ReadAgain:
        return failure + QStringLiteral("; click Read Device again.");
    case Advice::ReadFirst:
        return failure + QStringLiteral(": click Read Device first.");
    case Advice::Decide:
        return failure + QStringLiteral(". Apply again and say whether it is that unit.");
    case Advice::CorrectLabel:
        return failure + QStringLiteral(". Scan the label on this unit again, or correct the "
                                        "label typed.");
    case Advice::OtherId:
        return failure + QStringLiteral(". Give this unit another local ID or network ID; Site "
                                        "Units\u2026 shows the unit that holds it.");
    }
    // None ends here, as would a value without a case: the text goes back unchanged, with no full
    // stop added.
    return failure;
}

} // namespace wording
