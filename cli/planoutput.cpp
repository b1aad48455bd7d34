/*
 * Turns the results of importing, checking and tracking a site plan into text for people and JSON
 * for scripts. The functions share no state and need no order of calls: each builds its result
 * from its arguments alone. Text is made with shown(), in the language in use, while sentences
 * inside JSON are made with english() and stand beside fixed words from faultWord, findingWord and
 * plan::stateWord, so a script can compare those words whatever the language. QJsonObject keeps
 * its keys sorted, so the order in which they are written here is not the order of the output.
 */
#include "cli/planoutput.h"

#include "cli/commandline.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace planoutput {

namespace {

// Rows become JSON numbers in the order given. An empty list gives an empty array, so findingJson
// can write the key "rows" for every finding.
QJsonArray rowsJson(const QList<int> &rows)
{
    QJsonArray array;
    for (const int row : rows)
        array.append(row);
    return array;
}

} // namespace

// These words are part of the JSON that scripts read, so changing one breaks their comparisons.
// The switch has no default, which lets a compiler that checks enum switches point out a new fault
// without a word; a value that matches no case gives a null string.
QString faultWord(plan::Fault fault)
{
    switch (fault) {
    case plan::Fault::NotUtf8:
        return QStringLiteral("not-utf8");
    case plan::Fault::TooLarge:
        return QStringLiteral("too-large");
    case plan::Fault::NoHeader:
        return QStringLiteral("no-header");
    case plan::Fault::UnknownColumn:
        return QStringLiteral("unknown-column");
    case plan::Fault::RepeatedColumn:
        return QStringLiteral("repeated-column");
    case plan::Fault::MissingColumn:
        return QStringLiteral("missing-column");
    case plan::Fault::UnclosedQuote:
        return QStringLiteral("unclosed-quote");
    case plan::Fault::TooManyFields:
        return QStringLiteral("too-many-fields");
    case plan::Fault::NoLabel:
        return QStringLiteral("no-label");
    case plan::Fault::RepeatedLabel:
        return QStringLiteral("repeated-label");
    case plan::Fault::NoLocalId:
        return QStringLiteral("no-local-id");
    case plan::Fault::BadId:
        return QStringLiteral("bad-id");
    case plan::Fault::NoCastMode:
        return QStringLiteral("no-cast-mode");
    case plan::Fault::BadCastMode:
        return QStringLiteral("bad-cast-mode");
    case plan::Fault::TooManyMulticastIds:
        return QStringLiteral("too-many-multicast-ids");
    case plan::Fault::RepeatedMulticastId:
        return QStringLiteral("repeated-multicast-id");
    case plan::Fault::BadOutside:
        return QStringLiteral("bad-outside");
    }
    return {};
}

// Describes an import that did not take place: "imported" is the constant false and does not
// depend on the list. Each refusal carries both the word for its fault, for scripts to branch on,
// and the full English sentence, for logs. Two refusals give two objects in "refused", in the
// order of the list.
QByteArray refusalsJson(const QList<plan::Refusal> &refusals)
{
    QJsonArray array;
    for (const plan::Refusal &refusal : refusals)
        array.append(QJsonObject{{QStringLiteral("row"), refusal.row},
                                 {QStringLiteral("fault"), faultWord(refusal.fault)},
                                 {QStringLiteral("column"), refusal.column},
                                 {QStringLiteral("value"), refusal.value},
                                 {QStringLiteral("text"), refusalText(refusal).english()}});
    return QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("plan import")},
                                     {QStringLiteral("imported"), false},
                                     {QStringLiteral("refused"), array}})
        .toJson(QJsonDocument::Indented);
}

// Works as faultWord does: fixed words for scripts, no default case, and a null string for a value
// outside the enum. A new kind needs its word here, or findingJson writes an empty "kind".
QString findingWord(plan::FindingKind kind)
{
    switch (kind) {
    case plan::FindingKind::SharedSettingMissing:
        return QStringLiteral("shared-setting-missing");
    case plan::FindingKind::NotRudiMode:
        return QStringLiteral("not-rudi-mode");
    case plan::FindingKind::RepeatedLocalId:
        return QStringLiteral("repeated-local-id");
    case plan::FindingKind::UnknownDestination:
        return QStringLiteral("unknown-destination");
    case plan::FindingKind::UnknownMulticastId:
        return QStringLiteral("unknown-multicast-id");
    case plan::FindingKind::AddressesItself:
        return QStringLiteral("addresses-itself");
    case plan::FindingKind::EmptyMulticastList:
        return QStringLiteral("empty-multicast-list");
    case plan::FindingKind::NoDestination:
        return QStringLiteral("no-destination");
    case plan::FindingKind::CommissionedElsewhere:
        return QStringLiteral("commissioned-elsewhere");
    case plan::FindingKind::IdHeldByOther:
        return QStringLiteral("id-held-by-other");
    }
    return {};
}

// Every finding has "kind", "rows" and "text"; the other keys depend on what the finding holds, so
// a script has to test for them before reading.
QJsonObject findingJson(const plan::Finding &finding)
{
    QJsonObject object{{QStringLiteral("kind"), findingWord(finding.kind)},
                       {QStringLiteral("rows"), rowsJson(finding.rows)},
                       {QStringLiteral("text"), findingText(finding).english()}};
    // An empty ID is left out rather than written as an empty string, so the presence of the key
    // means that there is a value.
    if (!finding.localId.isEmpty())
        object.insert(QStringLiteral("localId"), finding.localId);
    if (!finding.id.isEmpty())
        object.insert(QStringLiteral("id"), finding.id);
    // From here the kind decides, not the content: a label is written for IdHeldByOther even when
    // it is empty, and other kinds never show theirs. The same goes for the setting, which is
    // written for SharedSettingMissing alone.
    if (finding.kind == plan::FindingKind::IdHeldByOther)
        object.insert(QStringLiteral("label"), finding.label);
    if (finding.kind == plan::FindingKind::SharedSettingMissing)
        object.insert(QStringLiteral("setting"), comparison::settingName(finding.setting));
    return object;
}

// Gives a single line when there are no findings, otherwise a heading with their number and one
// indented line for each: three findings make four lines.
QByteArray checkText(const QString &networkId, const QList<plan::Finding> &findings)
{
    if (findings.isEmpty())
        return (text::phrase("PlanOutput", "The plan of network %1 is clean.")
                    .arg(networkId)
                    .shown() +
                QLatin1Char('\n'))
            .toUtf8();
    // The %n is filled by count() and not by arg(), so that the wording can follow the number.
    QString text = text::phraseN("PlanOutput", "The plan of network %1: %n finding(s); its "
                                               "writes are refused until the plan is corrected.")
                       .arg(networkId)
                       .count(int(findings.size()))
                       .shown() +
                   QLatin1Char('\n');
    for (const plan::Finding &finding : findings)
        text += QStringLiteral("  ") + findingText(finding).shown() + QLatin1Char('\n');
    return text.toUtf8();
}

// Unlike checkText, this keeps one shape for both results: with no findings "clean" is true and
// "findings" is an empty array, so a script needs no special case.
QByteArray checkJson(const QString &networkId, const QList<plan::Finding> &findings)
{
    QJsonArray array;
    for (const plan::Finding &finding : findings)
        array.append(findingJson(finding));
    return QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("plan check")},
                                     {QStringLiteral("networkId"), networkId},
                                     {QStringLiteral("clean"), findings.isEmpty()},
                                     {QStringLiteral("findings"), array}})
        .toJson(QJsonDocument::Indented);
}

// Builds the heading with the five counts, then one line per plan entry, then the units outside
// the plan. The entries are walked twice, because the column width must be known before the first
// line is laid out.
QByteArray statusText(const QString &networkId, const plan::Progress &progress)
{
    QString text = text::phrase("PlanOutput", "Plan of network %1: %2 done, %3 to do, %4 "
                                              "failed, %5 differ, %6 replaced")
                       .arg(networkId)
                       .arg(progress.count(plan::State::Done))
                       .arg(progress.count(plan::State::Todo))
                       .arg(progress.count(plan::State::Failed))
                       .arg(progress.count(plan::State::Differs))
                       .arg(progress.count(plan::State::Replaced))
                       .shown() +
                   QLatin1Char('\n');
    // The state column is as wide as its longest word in the language shown.
    int width = 0;
    for (const plan::Progress::Entry &entry : progress.entries)
        width = std::max(width, int(planwords::stateText(entry.state).shown().size()));
    for (const plan::Progress::Entry &entry : progress.entries) {
        const QString state = planwords::stateText(entry.state).shown();
        // The negative width makes arg() pad on the right, which aligns the state to the left:
        // with a width of 7, a state of 4 characters is followed by 3 spaces of padding, then the
        // 2 spaces of the format. Only this column is padded; local ID and label follow at their
        // natural length.
        QString line =
            QStringLiteral("  %1  %2  %3").arg(state, -width).arg(entry.localId).arg(entry.label);
        if (!entry.position.isEmpty())
            line += QStringLiteral(" (%1)").arg(entry.position);
        // A replaced entry names its replacement. A differing one names the ID actually held, but
        // only if the entry has a unit, which must be tested before it is read; otherwise the line
        // ends without an addition.
        if (entry.state == plan::State::Replaced)
            line += text::phrase("PlanOutput", " by %1").arg(entry.replacedBy).shown();
        else if (entry.unit && entry.state == plan::State::Differs)
            line += text::phrase("PlanOutput", ": holds %1").arg(entry.unit->localId).shown();
        text += line + QLatin1Char('\n');
    }
    // The heading appears only when there are units to list below it.
    if (!progress.notInPlan.isEmpty()) {
        text += text::phrase("PlanOutput", "Units not in the plan:").shown() + QLatin1Char('\n');
        for (const registry::Unit &unit : progress.notInPlan)
            text += QStringLiteral("  %1  %2\n")
                        .arg(unit.localId, unit.label.isEmpty()
                                               ? text::phrase("PlanOutput", "(no label)").shown()
                                               : unit.label);
    }
    return text.toUtf8();
}

// Carries more than statusText: the row of each entry and the status of each unit outside the plan
// are found only here.
QByteArray statusJson(const QString &networkId, const plan::Progress &progress)
{
    QJsonArray entries;
    for (const plan::Progress::Entry &entry : progress.entries) {
        QJsonObject object{{QStringLiteral("label"), entry.label},
                           {QStringLiteral("position"), entry.position},
                           {QStringLiteral("localId"), entry.localId},
                           {QStringLiteral("row"), entry.row},
                           {QStringLiteral("state"), plan::stateWord(entry.state)}};
        if (!entry.replacedBy.isEmpty())
            object.insert(QStringLiteral("replacedBy"), entry.replacedBy);
        // This condition is wider than the one in statusText: the held ID is given for every state
        // except Replaced, as long as the entry has a unit, so a script can compare it with
        // "localId" itself.
        if (entry.unit && entry.state != plan::State::Replaced)
            object.insert(QStringLiteral("heldLocalId"), entry.unit->localId);
        entries.append(object);
    }
    QJsonArray others;
    // A missing label stays an empty string here; the placeholder "(no label)" belongs to the text
    // form.
    for (const registry::Unit &unit : progress.notInPlan)
        others.append(QJsonObject{{QStringLiteral("localId"), unit.localId},
                                  {QStringLiteral("label"), unit.label},
                                  {QStringLiteral("status"), registry::statusWord(unit.status)}});
    QJsonObject counts;
    // All five states get a key, even with a count of 0, so a script can read each one without
    // testing for it. A new state has to be added to this list by hand.
    for (const plan::State state : {plan::State::Done, plan::State::Todo, plan::State::Failed,
                                    plan::State::Differs, plan::State::Replaced})
        counts.insert(plan::stateWord(state), progress.count(state));
    return QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("plan status")},
                                     {QStringLiteral("networkId"), networkId},
                                     {QStringLiteral("counts"), counts},
                                     {QStringLiteral("units"), entries},
                                     {QStringLiteral("notInPlan"), others}})
        .toJson(QJsonDocument::Indented);
}

// Returns the phrase itself rather than finished text, so the caller chooses between shown() and
// english(). A value that matches no case gives an empty phrase.
text::Phrase labelRefusalText(plan::LabelRefusal refusal, const QString &label,
                              const QString &networkId)
{
    switch (refusal) {
    // The label plays no part in this message, since none was given; only the network ID is filled
    // in.
    case plan::LabelRefusal::NoLabel:
        return text::phrase("PlanOutput", "network %1 has a plan, and a unit of it is written by "
                                          "its label; give --label with the label on the unit")
            .arg(networkId);
    // Three arguments fill four places, because the network ID stands both in the sentence and in
    // the suggested command. The order of the arg() calls must therefore follow the numbers:
    // label, network, tool name.
    case plan::LabelRefusal::NotInPlan:
        return text::phrase("PlanOutput",
                            "the label %1 is not in the plan of network %2; scan the unit's "
                            "label again, or add its row to the plan and import it ('%3 plan "
                            "status --network %2' lists the labels)")
            .arg(label)
            .arg(networkId)
            .arg(commandline::toolName);
    case plan::LabelRefusal::Outside:
        return text::phrase("PlanOutput", "the label %1 is a unit outside this site in the plan "
                                          "of network %2; it is never written here")
            .arg(label)
            .arg(networkId);
    }
    return {};
}

} // namespace planoutput
