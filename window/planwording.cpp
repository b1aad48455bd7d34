/*
 * Turns a plan's refusal into the sentence the technician reads: what was not sent, why, and in
 * most cases what to do next. planRefusalText picks the sentence by the kind of refusal, and for a
 * refused label by a second reason inside it, then fills in the network, label or ID from the
 * outcome.
 */
#include "window/planwording.h"

#include <QCoreApplication>

namespace planwording {

namespace {

// The plan's refusals in the technician's language; the facts inside them stay as given.
class Words
{
    // Gives the class a static tr() in the context "planwording", which a free function does not
    // have. The translations are looked up under that context, so renaming it loses them.
    Q_DECLARE_TR_FUNCTIONS(planwording)
};

} // namespace

QString planRefusalText(const StationSession::PlanOutcome &outcome)
{
    // No refusal gives an empty text, so a caller can test the result for emptiness.
    if (!outcome.refusal)
        return {};
    const QString &network = outcome.network;
    switch (*outcome.refusal) {
    case StationSession::PlanRefusal::Registry:
        // Both values go in with one arg() call: a percent sign inside the first is then not taken
        // for a place marker of the second.
        return Words::tr("Nothing was sent: the plan of network %1 cannot be read: %2.")
            .arg(network, outcome.failure ? outcome.failure->message.shown() : QString());
    case StationSession::PlanRefusal::RenumberPlanned:
        return Words::tr("Nothing was sent: network %1 has a plan, and a planned unit's row "
                         "gives its local ID; it gets no new one.")
            .arg(network);
    case StationSession::PlanRefusal::Findings:
        // The number of findings fills %n, and the first one is quoted: with three findings the
        // sentence says 3 and words only the first.
        return Words::tr("Nothing was sent: the plan of network %1 has %n finding(s), the "
                         "first %2. No unit of it is written until the plan is corrected "
                         "(Site Plan… lists them).",
                         nullptr, int(outcome.findings.size()))
            .arg(network,
                 outcome.findings.isEmpty() ? QString() : findingText(outcome.findings.first()));
    case StationSession::PlanRefusal::Label:
        // A label refusal that came without its reason is worded as a label that is not in the
        // plan.
        switch (outcome.labelRefusal.value_or(plan::LabelRefusal::NotInPlan)) {
        case plan::LabelRefusal::NoLabel:
            return Words::tr("Nothing was sent: network %1 has a plan, and a unit of it is "
                             "written by its label. Type or scan the label on the unit.")
                .arg(network);
        case plan::LabelRefusal::NotInPlan:
            return Words::tr("Nothing was sent: the label %1 is not in the plan of network "
                             "%2. Scan the unit's label again, or add its row to the plan "
                             "and import it (Site Plan… lists the labels).")
                .arg(outcome.label, network);
        case plan::LabelRefusal::Outside:
            return Words::tr("Nothing was sent: the label %1 is a unit outside this site in "
                             "the plan of network %2; it is never written here.")
                .arg(outcome.label, network);
        }
        break;
    case StationSession::PlanRefusal::NoPlan:
        return Words::tr("Nothing was sent: network %1 has no plan; a replacement takes a "
                         "planned unit's row. Import the plan first.")
            .arg(network);
    case StationSession::PlanRefusal::Replace:
        return Words::tr("Nothing was sent: %1.")
            .arg(outcome.failure ? outcome.failure->message.shown() : QString());
    case StationSession::PlanRefusal::OldUnitSeen:
        return Words::tr("Nothing was sent: the unit on the port holds local ID %1 of "
                         "network %2, the replaced unit's; a unit still on the line is not "
                         "replaced. Connect the new unit.")
            .arg(outcome.oldLocalId, network);
    }
    // Reached when a value matches none of the cases. The switches have no default, so a compiler
    // can warn about an enum value that was added without a sentence.
    return {};
}

} // namespace planwording
