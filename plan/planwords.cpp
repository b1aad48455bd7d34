/*
 * Turns the plan's refusals, findings, changes and states into phrases for people. The functions
 * share no state and need no order of calls: each builds its result from its argument alone. A
 * refusal or finding is worded in two steps: a switch picks the sentence, then the last line puts
 * the place in front. Changes go through rowText, so that both sides of a change are worded alike.
 * Which fields are read depends on the fault or kind, so whoever fills the structures has to set
 * the ones its case uses.
 */
#include "plan/planwords.h"

#include "link/settingtable.h"
#include "text/phraselist.h"

namespace planwords {

namespace {

// A list of one row takes the singular and any other length the plural. An empty list would read
// "rows" with nothing after it, so findingText calls this only when there are rows.
text::Phrase rowsText(const QList<int> &rows)
{
    QStringList numbers;
    for (const int row : rows)
        numbers << QString::number(row);
    return (rows.size() == 1 ? text::phrase("Plan", "row %1") : text::phrase("Plan", "rows %1"))
        .arg(text::listOf(numbers));
}

// Lists what one row sets: the local ID for every row, the other parts only where the row has
// them. A row with local ID 0A04 and destination 0A01 but no cast mode gives just those two parts.
// The label and row number are left out because changeLines puts them in front.
text::Phrase rowText(const plan::Row &row)
{
    QList<text::Phrase> parts{text::phrase("Plan", "local ID %1").arg(row.localId)};
    if (row.outside)
        parts << text::phrase("Plan", "outside");
    if (row.castMode)
        parts << text::Phrase::fact(plan::castModeWord(*row.castMode));
    if (!row.destinationId.isEmpty())
        parts << text::phrase("Plan", "destination %1").arg(row.destinationId);
    // The IDs are joined with spaces so that they stay one part, apart from what listOf puts
    // between parts.
    if (!row.multicastIds.isEmpty())
        parts << text::phrase("Plan", "multicast %1").arg(row.multicastIds.join(QLatin1Char(' ')));
    return text::listOf(parts);
}

} // namespace

text::Phrase refusalText(const plan::Refusal &refusal)
{
    // Stays empty if a fault has no case below, and the result would then be a row number with
    // nothing said after it, so a new Fault needs a case here. The switch has no default, which
    // lets compilers warn when one is missing.
    text::Phrase why;
    switch (refusal.fault) {
    case plan::Fault::NotUtf8:
        why = text::phrase("Plan", "not UTF-8 text; save the sheet as CSV UTF-8");
        break;
    case plan::Fault::TooLarge:
        // Returned at once, past the "row" prefix at the end, because the size concerns the whole
        // file and not one row.
        return text::phrase("Plan", "the file holds %1 bytes, more than a plan (at most %2)")
            .arg(refusal.value)
            .arg(plan::maxFileSize);
    case plan::Fault::NoHeader:
        why = text::phrase("Plan", "no header row: the file is empty");
        break;
    case plan::Fault::UnknownColumn:
        // The column names are spelled out in the text, so a column added to the format or renamed
        // has to be changed here too.
        why = text::phrase("Plan", "unknown column \"%1\" (the columns are label, localId, "
                                   "destinationId, castMode, multicastIds, position, outside)")
                  .arg(refusal.value);
        break;
    case plan::Fault::RepeatedColumn:
        why = text::phrase("Plan", "column \"%1\" given twice").arg(refusal.value);
        break;
    case plan::Fault::MissingColumn:
        why = text::phrase("Plan", "no column %1").arg(refusal.column);
        break;
    case plan::Fault::UnclosedQuote:
        why = text::phrase("Plan", "a quote opened here is never closed");
        break;
    case plan::Fault::TooManyFields:
        why = text::phrase("Plan", "%1 fields, more than the header's columns").arg(refusal.value);
        break;
    case plan::Fault::NoLabel:
        why = text::phrase("Plan", "%1 is empty: every unit needs its label").arg(refusal.column);
        break;
    case plan::Fault::RepeatedLabel:
        // With column label, value SN-1, otherRow 2 and row 5 the whole refusal reads: row 5:
        // label "SN-1" is row 2's already.
        why = text::phrase("Plan", "%1 \"%2\" is row %3's already")
                  .arg(refusal.column)
                  .arg(refusal.value)
                  .arg(refusal.otherRow);
        break;
    case plan::Fault::NoLocalId:
        why = text::phrase("Plan", "%1 is empty").arg(refusal.column);
        break;
    case plan::Fault::BadId:
        why = text::phrase("Plan", "%1 \"%2\" is not an ID (1 to 4 hex digits)")
                  .arg(refusal.column)
                  .arg(refusal.value);
        break;
    case plan::Fault::NoCastMode:
        why = text::phrase("Plan", "%1 is empty: give unicast or multicast (or outside yes)")
                  .arg(refusal.column);
        break;
    case plan::Fault::BadCastMode:
        why = text::phrase("Plan", "%1 \"%2\" is not unicast or multicast")
                  .arg(refusal.column)
                  .arg(refusal.value);
        break;
    case plan::Fault::TooManyMulticastIds:
        // The value is the number of IDs given here, not the cell's text as in BadId.
        why = text::phrase("Plan", "%1 holds %2 IDs; a unit holds at most %3")
                  .arg(refusal.column)
                  .arg(refusal.value)
                  .arg(plan::maxMulticastIds);
        break;
    case plan::Fault::RepeatedMulticastId:
        why = text::phrase("Plan", "%1 names %2 twice").arg(refusal.column).arg(refusal.value);
        break;
    case plan::Fault::BadOutside:
        why = text::phrase("Plan", "%1 \"%2\" is not yes or no")
                  .arg(refusal.column)
                  .arg(refusal.value);
        break;
    }
    return text::phrase("Plan", "row %1: %2").arg(refusal.row).arg(why);
}

text::Phrase findingText(const plan::Finding &finding)
{
    // Chosen before the kind is looked at: a finding that lists no rows is worded as one about the
    // profile, whatever its kind.
    const text::Phrase where =
        finding.rows.isEmpty() ? text::phrase("Plan", "profile") : rowsText(finding.rows);
    text::Phrase what;
    switch (finding.kind) {
    case plan::FindingKind::SharedSettingMissing:
        what = text::phrase("Plan", "the profile leaves %1 out; every unit of the plan shares it")
                   .arg(settingtable::entry(finding.setting).captionPhrase());
        break;
    case plan::FindingKind::NotRudiMode:
        what = text::phrase("Plan",
                            "the profile puts the units in Radio mode, which has no local IDs");
        break;
    case plan::FindingKind::RepeatedLocalId:
        // The count is taken from the rows listed, so the finding has to hold one row for each
        // unit that shares the ID.
        what = text::phrase("Plan", "local ID %1 given to %2 units")
                   .arg(finding.localId)
                   .arg(finding.rows.size());
        break;
    case plan::FindingKind::UnknownDestination:
        what = text::phrase("Plan", "destination %1 is no unit's local ID in the plan (add it, as "
                                    "outside yes when this site does not write it)")
                   .arg(finding.id);
        break;
    case plan::FindingKind::UnknownMulticastId:
        what = text::phrase("Plan", "multicast destination %1 is no unit's local ID in the plan")
                   .arg(finding.id);
        break;
    case plan::FindingKind::AddressesItself:
        what = text::phrase("Plan", "local ID %1 addresses itself").arg(finding.id);
        break;
    case plan::FindingKind::EmptyMulticastList:
        what = text::phrase("Plan", "multicast with no multicast destination");
        break;
    case plan::FindingKind::NoDestination:
        what = text::phrase("Plan", "unicast with no destination");
        break;
    case plan::FindingKind::CommissionedElsewhere:
        // Two IDs meet here: id is the one the unit was commissioned with, localId the one the
        // plan gives it. Swapped, the sentence would still read well but say the opposite.
        what = text::phrase("Plan", "the unit with this label was commissioned as %1, not %2")
                   .arg(finding.id)
                   .arg(finding.localId);
        break;
    case plan::FindingKind::IdHeldByOther:
        // A holder without a label cannot be named, so it gets a sentence of its own instead of an
        // empty gap.
        what = finding.label.isEmpty()
                   ? text::phrase("Plan", "local ID %1 is held by a unit with no label")
                         .arg(finding.localId)
                   : text::phrase("Plan",
                                  "local ID %1 is held by the unit labelled %2, which is not in "
                                  "the plan")
                         .arg(finding.localId)
                         .arg(finding.label);
        break;
    }
    return text::phrase("Plan", "%1: %2").arg(where).arg(what);
}

QList<text::Phrase> changeLines(const plan::Changes &changes)
{
    // The lines keep a fixed order, added, removed, then changed, and within each group the order
    // of the list given. No changes give an empty list.
    QList<text::Phrase> lines;
    for (const plan::Row &row : changes.added)
        lines << text::phrase("Plan", "+ %1 (row %2): %3")
                     .arg(row.label)
                     .arg(row.row)
                     .arg(rowText(row));
    for (const plan::Row &row : changes.removed)
        lines << text::phrase("Plan", "- %1: %2").arg(row.label).arg(rowText(row));
    // The first row of the pair is the old state and the second the new one. The label is taken
    // from the old row and the row number from the new, so the line fits both only while they
    // carry the same label.
    for (const auto &change : changes.changed)
        lines << text::phrase("Plan", "~ %1 (row %2): %3 → %4")
                     .arg(change.first.label)
                     .arg(change.second.row)
                     .arg(rowText(change.first))
                     .arg(rowText(change.second));
    return lines;
}

text::Phrase stateText(plan::State state)
{
    switch (state) {
    case plan::State::Done:
        return text::phrase("Plan", "done");
    case plan::State::Todo:
        return text::phrase("Plan", "to do");
    case plan::State::Failed:
        return text::phrase("Plan", "failed");
    case plan::State::Differs:
        return text::phrase("Plan", "differs");
    case plan::State::Replaced:
        return text::phrase("Plan", "replaced");
    }
    // Reached only by a value that is none of the enumerators above; it gives an empty phrase.
    return {};
}

} // namespace planwords
