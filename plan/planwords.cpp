#include "plan/planwords.h"

#include "write/comparison.h"

namespace planwords {

namespace {

const QString arrow = QStringLiteral(" \u2192 ");

QString rowsText(const QList<int> &rows)
{
    QStringList numbers;
    for (const int row : rows)
        numbers << QString::number(row);
    return (rows.size() == 1 ? QStringLiteral("row ") : QStringLiteral("rows ")) +
           numbers.join(QStringLiteral(", "));
}

QString rowText(const plan::Row &row)
{
    QStringList parts{QStringLiteral("local ID %1").arg(row.localId)};
    if (row.outside)
        parts << QStringLiteral("outside");
    if (row.castMode)
        parts << plan::castModeWord(*row.castMode);
    if (!row.destinationId.isEmpty())
        parts << QStringLiteral("destination %1").arg(row.destinationId);
    if (!row.multicastIds.isEmpty())
        parts << QStringLiteral("multicast %1").arg(row.multicastIds.join(QLatin1Char(' ')));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString refusalText(const plan::Refusal &refusal)
{
    QString why;
    switch (refusal.fault) {
    case plan::Fault::NotUtf8:
        why = QStringLiteral("not UTF-8 text; save the sheet as CSV UTF-8");
        break;
    case plan::Fault::TooLarge:
        return QStringLiteral("the file holds %1 bytes, more than a plan (at most %2)")
            .arg(refusal.value)
            .arg(plan::maxFileSize);
    case plan::Fault::NoHeader:
        why = QStringLiteral("no header row: the file is empty");
        break;
    case plan::Fault::UnknownColumn:
        why = QStringLiteral("unknown column \"%1\" (the columns are label, localId, "
                             "destinationId, castMode, multicastIds, position, outside)")
                  .arg(refusal.value);
        break;
    case plan::Fault::RepeatedColumn:
        why = QStringLiteral("column \"%1\" given twice").arg(refusal.value);
        break;
    case plan::Fault::MissingColumn:
        why = QStringLiteral("no column %1").arg(refusal.column);
        break;
    case plan::Fault::UnclosedQuote:
        why = QStringLiteral("a quote opened here is never closed");
        break;
    case plan::Fault::TooManyFields:
        why = QStringLiteral("%1 fields, more than the header's columns").arg(refusal.value);
        break;
    case plan::Fault::NoLabel:
        why = QStringLiteral("%1 is empty: every unit needs its label").arg(refusal.column);
        break;
    case plan::Fault::RepeatedLabel:
        why = QStringLiteral("%1 \"%2\" is row %3's already")
                  .arg(refusal.column, refusal.value)
                  .arg(refusal.otherRow);
        break;
    case plan::Fault::NoLocalId:
        why = QStringLiteral("%1 is empty").arg(refusal.column);
        break;
    case plan::Fault::BadId:
        why = QStringLiteral("%1 \"%2\" is not an ID (1 to 4 hex digits)")
                  .arg(refusal.column, refusal.value);
        break;
    case plan::Fault::NoCastMode:
        why = QStringLiteral("%1 is empty: give unicast or multicast (or outside yes)")
                  .arg(refusal.column);
        break;
    case plan::Fault::BadCastMode:
        why = QStringLiteral("%1 \"%2\" is not unicast or multicast")
                  .arg(refusal.column, refusal.value);
        break;
    case plan::Fault::TooManyMulticastIds:
        why = QStringLiteral("%1 holds %2 IDs; a unit holds at most %3")
                  .arg(refusal.column, refusal.value)
                  .arg(plan::maxMulticastIds);
        break;
    case plan::Fault::RepeatedMulticastId:
        why = QStringLiteral("%1 names %2 twice").arg(refusal.column, refusal.value);
        break;
    case plan::Fault::BadOutside:
        why = QStringLiteral("%1 \"%2\" is not yes or no").arg(refusal.column, refusal.value);
        break;
    }
    return QStringLiteral("row %1: %2").arg(refusal.row).arg(why);
}

QString findingText(const plan::Finding &finding)
{
    const QString where =
        finding.rows.isEmpty() ? QStringLiteral("profile") : rowsText(finding.rows);
    QString what;
    switch (finding.kind) {
    case plan::FindingKind::SharedSettingMissing:
        what = QStringLiteral("the profile leaves %1 out; every unit of the plan shares it")
                   .arg(comparison::settingName(finding.setting));
        break;
    case plan::FindingKind::NotRudiMode:
        what = QStringLiteral("the profile puts the units in Radio mode, which has no local IDs");
        break;
    case plan::FindingKind::RepeatedLocalId:
        what = QStringLiteral("local ID %1 given to %2 units")
                   .arg(finding.localId)
                   .arg(finding.rows.size());
        break;
    case plan::FindingKind::UnknownDestination:
        what = QStringLiteral("destination %1 is no unit's local ID in the plan (add it, as "
                              "outside yes when this site does not write it)")
                   .arg(finding.id);
        break;
    case plan::FindingKind::UnknownMulticastId:
        what = QStringLiteral("multicast destination %1 is no unit's local ID in the plan")
                   .arg(finding.id);
        break;
    case plan::FindingKind::AddressesItself:
        what = QStringLiteral("local ID %1 addresses itself").arg(finding.id);
        break;
    case plan::FindingKind::EmptyMulticastList:
        what = QStringLiteral("multicast with no multicast destination");
        break;
    case plan::FindingKind::NoDestination:
        what = QStringLiteral("unicast with no destination");
        break;
    case plan::FindingKind::CommissionedElsewhere:
        what = QStringLiteral("the unit with this label was commissioned as %1, not %2")
                   .arg(finding.id, finding.localId);
        break;
    case plan::FindingKind::IdHeldByOther:
        what =
            finding.label.isEmpty()
                ? QStringLiteral("local ID %1 is held by a unit with no label").arg(finding.localId)
                : QStringLiteral("local ID %1 is held by the unit labelled %2, which is not in "
                                 "the plan")
                      .arg(finding.localId, finding.label);
        break;
    }
    return QStringLiteral("%1: %2").arg(where, what);
}

QStringList changeLines(const plan::Changes &changes)
{
    QStringList lines;
    for (const plan::Row &row : changes.added)
        lines << QStringLiteral("+ %1 (row %2): %3").arg(row.label).arg(row.row).arg(rowText(row));
    for (const plan::Row &row : changes.removed)
        lines << QStringLiteral("- %1: %2").arg(row.label, rowText(row));
    for (const auto &change : changes.changed)
        lines << QStringLiteral("~ %1 (row %2): %3%4%5")
                     .arg(change.first.label)
                     .arg(change.second.row)
                     .arg(rowText(change.first), arrow, rowText(change.second));
    return lines;
}

QString stateText(plan::State state)
{
    switch (state) {
    case plan::State::Done:
        return QStringLiteral("done");
    case plan::State::Todo:
        return QStringLiteral("to do");
    case plan::State::Failed:
        return QStringLiteral("failed");
    case plan::State::Differs:
        return QStringLiteral("differs");
    case plan::State::Replaced:
        return QStringLiteral("replaced");
    }
    return {};
}

} // namespace planwords
