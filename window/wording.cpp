/*
 * Builds the sentences the window shows for a missing port, a failed write, a unit done before and
 * a registry that did not take a write. failure() builds on say(), which joins the engine's
 * translated phrase to the advice, and the other functions stand alone. Nothing is stored: each
 * text is looked up when it is asked for, so it follows the language in use at that moment.
 */
#include "window/wording.h"

#include <QCoreApplication>

namespace wording {

namespace {

// The window's words for outcomes, in the technician's language, the engine's failure text
// inside them too.
class Words
{
    // The context has to stay "wording", the one the header marks noPortSource with and
    // noPortShown() passes by hand.
    Q_DECLARE_TR_FUNCTIONS(wording)
};

} // namespace

QString noPortShown()
{
    return QCoreApplication::translate("wording", noPortSource);
}

QString say(const text::Phrase &failurePhrase, Advice advice)
{
    const QString failure = failurePhrase.shown();
    // None adds no advice and falls through to the bare failure at the end.
    switch (advice) {
    case Advice::None:
        break;
    case Advice::Replug:
        return Words::tr("%1: plug the adapter in again and click Refresh Coms.").arg(failure);
    case Advice::PowerCycle:
        return Words::tr("%1: switch the unit off and on again, then click Read Device.")
            .arg(failure);
    case Advice::ReadAgain:
        return Words::tr("%1; click Read Device again.").arg(failure);
    case Advice::ReadFirst:
        return Words::tr("%1: click Read Device first.").arg(failure);
    case Advice::Decide:
        return Words::tr("%1. Apply again and say whether it is that unit.").arg(failure);
    case Advice::CorrectLabel:
        return Words::tr("%1. Scan the label on this unit again, or correct the label typed.")
            .arg(failure);
    case Advice::OtherId:
        return Words::tr("%1. Give this unit another local ID or network ID; Site Units… shows the "
                         "unit that holds it.")
            .arg(failure);
    }
    return failure;
}

QString failure(const unitwrite::Outcome &outcome)
{
    // The prefix goes around the finished sentence, advice included.
    const QString said = say(outcome.failure, outcome.advice);
    return outcome.wroteAnything() ? said : Words::tr("Nothing was written: %1").arg(said);
}

QString doneQuestion(const sitewrite::DoneQuestion &question)
{
    const QString differs = question.labelDiffers
                                ? Words::tr("the label given now is %1, the registry's %2")
                                      .arg(question.label, question.known.label)
                                : Words::tr("its other settings differ from the profile");
    // All four values go into one arg() call: chained calls would also replace a "%2" that stands
    // inside a label.
    return Words::tr("The unit holds local ID %1 of network %2, already given: %3; %4, so it "
                     "may be that unit or a second unit with the same ID. Nothing was "
                     "written yet.\n\nIs it that unit (it keeps its local ID and gets the "
                     "rest of the profile), or a second unit (it gets a new local ID)?")
        .arg(question.localId, question.networkId, sitewrite::describe(question.known).shown(),
             differs);
}

QStringList registryNotes(const sitewrite::Result &written)
{
    // Pending is tested first because its note carries the error too; the result is one note at
    // most.
    if (written.registryPending)
        return {Words::tr("Not in the registry yet: %1. Kept on this computer, and sent to "
                          "the registry with its next call.")
                    .arg(written.registryError.shown())};
    if (!written.registryError.isEmpty())
        return {Words::tr("Not in the registry: %1.").arg(written.registryError.shown())};
    return {};
}

} // namespace wording
