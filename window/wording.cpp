#include "window/wording.h"

namespace wording {

QString say(const QString &failure, Advice advice)
{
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
    return failure;
}

QString failure(const unitwrite::Outcome &outcome)
{
    const QString said = say(outcome.failure, outcome.advice);
    return outcome.wroteAnything() ? said : QStringLiteral("Nothing was written: %1").arg(said);
}

QString doneQuestion(const sitewrite::DoneQuestion &question)
{
    const QString differs = question.labelDiffers
                                ? QStringLiteral("the label given now is %1, the registry's %2")
                                      .arg(question.label, question.known.label)
                                : QStringLiteral("its other settings differ from the profile");
    return QStringLiteral("The unit holds local ID %1 of network %2, already given: %3; %4, so it "
                          "may be that unit or a second unit with the same ID. Nothing was "
                          "written yet.\n\nIs it that unit (it keeps its local ID and gets the "
                          "rest of the profile), or a second unit (it gets a new local ID)?")
        .arg(question.localId, question.networkId, sitewrite::describe(question.known), differs);
}

QStringList registryNotes(const sitewrite::Result &written)
{
    if (written.registryPending)
        return {QStringLiteral("Not in the registry yet: %1. Kept on this computer, and sent to "
                               "the registry with its next call.")
                    .arg(written.registryError)};
    if (!written.registryError.isEmpty())
        return {QStringLiteral("Not in the registry: %1.").arg(written.registryError)};
    return {};
}

} // namespace wording
