#include "window/planwording.h"

namespace planwording {

QString planRefusalText(const StationSession::PlanOutcome &outcome)
{
    if (!outcome.refusal)
        return {};
    const QString &network = outcome.network;
    switch (*outcome.refusal) {
    case StationSession::PlanRefusal::Registry:
        return QStringLiteral("Nothing was sent: the plan of network %1 cannot be read: %2.")
            .arg(network, outcome.failure ? outcome.failure->message.shown() : QString());
    case StationSession::PlanRefusal::RenumberPlanned:
        return QStringLiteral("Nothing was sent: network %1 has a plan, and a planned unit's row "
                              "gives its local ID; it gets no new one.")
            .arg(network);
    case StationSession::PlanRefusal::Findings:
        return QStringLiteral("Nothing was sent: the plan of network %1 has %2 finding(s), the "
                              "first %3. No unit of it is written until the plan is corrected "
                              "(Site Plan\u2026 lists them).")
            .arg(network)
            .arg(outcome.findings.size())
            .arg(outcome.findings.isEmpty() ? QString() : findingText(outcome.findings.first()));
    case StationSession::PlanRefusal::Label:
        switch (outcome.labelRefusal.value_or(plan::LabelRefusal::NotInPlan)) {
        case plan::LabelRefusal::NoLabel:
            return QStringLiteral("Nothing was sent: network %1 has a plan, and a unit of it is "
                                  "written by its label. Type or scan the label on the unit.")
                .arg(network);
        case plan::LabelRefusal::NotInPlan:
            return QStringLiteral("Nothing was sent: the label %1 is not in the plan of network "
                                  "%2. Scan the unit's label again, or add its row to the plan "
                                  "and import it (Site Plan\u2026 lists the labels).")
                .arg(outcome.label, network);
        case plan::LabelRefusal::Outside:
            return QStringLiteral("Nothing was sent: the label %1 is a unit outside this site in "
                                  "the plan of network %2; it is never written here.")
                .arg(outcome.label, network);
        }
        break;
    case StationSession::PlanRefusal::NoPlan:
        return QStringLiteral("Nothing was sent: network %1 has no plan; a replacement takes a "
                              "planned unit's row. Import the plan first.")
            .arg(network);
    case StationSession::PlanRefusal::Replace:
        return QStringLiteral("Nothing was sent: %1.")
            .arg(outcome.failure ? outcome.failure->message.shown() : QString());
    case StationSession::PlanRefusal::OldUnitSeen:
        return QStringLiteral("Nothing was sent: the unit on the port holds local ID %1 of "
                              "network %2, the replaced unit's; a unit still on the line is not "
                              "replaced. Connect the new unit.")
            .arg(outcome.oldLocalId, network);
    }
    return {};
}

} // namespace planwording
