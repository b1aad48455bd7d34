#include "report/report.h"

#include "plan/plancheck.h"

#include "plan/planfile.h"
#include "platform/language.h"
#include "site/visibletext.h"
#include "text/phrase.h"
#include "write/comparison.h"
#include "write/verification.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QTimeZone>

#include <algorithm>

using registry::Failure;
using registry::Fault;
using registry::Operation;

namespace report {

namespace {

// The report's own words, in the language in use. What it shows from the registry (labels,
// stations, messages) stays as stored; the words of its fixed vocabularies (verdicts, operations,
// plan states, setting names) are shown in the language.
class Words
{
    // The argument is the translation context. Under another name the lookups of Words::tr would
    // find no entry and fall back to the English source text.
    Q_DECLARE_TR_FUNCTIONS(report)
};

// English keeps the sortable form it always had; other languages write their own.
const QString timePattern = QStringLiteral("yyyy-MM-dd HH:mm");

// A network without a name shows as its bare ID, one with a name as "0012 (North)". The
// two-argument arg fills both places in one pass, so a name that itself contains "%1" stays as
// typed.
QString networkList(const QList<registry::Network> &networks)
{
    QStringList names;
    for (const registry::Network &network : networks)
        names.append(network.name.isEmpty()
                         ? network.networkId
                         : QStringLiteral("%1 (%2)").arg(network.networkId, network.name));
    return names.join(QStringLiteral(", "));
}

// The operation is tested before the verdict, so a read is ReadOnly whatever verdict its row
// carries. A verdict word that matches none of the five, the empty one included, ends as ReadOnly
// too. gather relies on this sorting twice: to pick a section's heading and to count the totals.
Outcome outcomeOf(const Operation &op)
{
    if (op.operation == registry::operationRead)
        return Outcome::ReadOnly;
    using verification::Verdict;
    if (op.verdict == verification::verdictWord(Verdict::Verified)) {
        // A verified write counts as work when at least one setting differs between as found and
        // as left. With all values equal, or with no settings in the row, any_of gives false and
        // the outcome is NothingNeeded.
        const bool changed = std::any_of(op.settings.begin(), op.settings.end(),
                                         [](const auto &s) { return s.asFound != s.asLeft; });
        return changed ? Outcome::Verified : Outcome::NothingNeeded;
    }
    // A unit read back on a pair another unit holds is written, and not verified.
    if (op.verdict == verification::verdictWord(Verdict::NotTaken) ||
        op.verdict == verification::verdictWord(Verdict::Unverified) ||
        op.verdict == verification::verdictWord(Verdict::Conflict))
        return Outcome::NotVerified;
    if (op.verdict == verification::verdictWord(Verdict::Failed))
        return Outcome::Failed;
    return Outcome::ReadOnly;
}

// Keeps the order of first appearance and drops empty texts, so the lists of profiles, stations
// and operators read in the order the operations came.
void addOnce(QStringList &list, const QString &text)
{
    if (!text.isEmpty() && !list.contains(text))
        list.append(text);
}

// The test is for the C locale, not for QLocale::English: a locale such as en_GB would answer
// false here and get its own date forms.
bool inEnglish(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

// "2026-12-15 10:20 +01:00", "15.12.26 10:20 +01:00": the station's own time, with its offset.
QString shownTime(const QString &iso)
{
    // Parsing a text that ends in an offset keeps that offset in the QDateTime, so the clock time
    // shown is the one at the station and is not converted to this machine's zone.
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODate);
    // A text that is no ISO time is shown as stored, so an odd row still appears on the page
    // instead of an empty place.
    if (!time.isValid())
        return iso;
    const QLocale locale = language::locale();
    const QString when = inEnglish(locale) ? time.toString(timePattern)
                                           : locale.toString(time, QLocale::ShortFormat);
    // The offset is cut from the stored text itself: the last six characters, as in "+01:00". This
    // needs times that end in an offset written at that length.
    return when + QLatin1Char(' ') + iso.right(6);
}

// Goes through the record's text form, so a moment of the report and a time stored in the registry
// come out in the same shape.
QString shownTime(const QDateTime &time)
{
    return shownTime(record::timeText(time));
}

// The report's own moments (when it was made, its span) with the date written out:
// "Samstag, 2. Januar 2027, 10:40 +01:00".
QString longTime(const QDateTime &local)
{
    const QLocale locale = language::locale();
    if (inEnglish(locale))
        return shownTime(local);
    // The moment is written as ISO text and parsed back, so that date, clock time and the offset
    // appended at the end all come from one and the same text.
    const QString iso = record::timeText(local);
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODate);
    return locale.toString(time.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(time.time(), QLocale::ShortFormat) + QLatin1Char(' ') + iso.right(6);
}

// English gives the ISO date, as in 2027-01-02; other languages use the short form of their
// locale.
QString shownDate(const QDate &date)
{
    const QLocale locale = language::locale();
    return inEnglish(locale) ? date.toString(Qt::ISODate)
                             : locale.toString(date, QLocale::ShortFormat);
}

QString verdictText(const QString &word)
{
    using verification::Verdict;
    // The stored word is matched against the word of each verdict in this list. A new verdict has
    // to be added both here and in the switch: left out of the list, its word would never reach
    // the switch and would be shown untranslated.
    for (const Verdict verdict : {Verdict::Verified, Verdict::NotTaken, Verdict::Unverified,
                                  Verdict::Failed, Verdict::Conflict}) {
        if (word != verification::verdictWord(verdict))
            continue;
        switch (verdict) {
        case Verdict::Verified:
            return Words::tr("verified");
        case Verdict::NotTaken:
            return Words::tr("not taken");
        case Verdict::Unverified:
            return Words::tr("unverified");
        case Verdict::Failed:
            return Words::tr("failed");
        case Verdict::Conflict:
            return Words::tr("conflict");
        }
    }
    // A word outside the vocabulary is returned as stored, so the page shows what the registry
    // holds instead of hiding it.
    return word;
}

// What was done: "apply" (a profile), "form" (the window's form), "read".
QString operationText(const QString &word)
{
    // The second argument of tr is part of the lookup key besides being a hint for translators.
    // Changing it detaches the existing translation just as changing the word itself would.
    if (word == record::operationApply)
        return Words::tr("apply", "operation: a profile written to the unit");
    if (word == record::operationForm)
        return Words::tr("form", "operation: the window's form written to the unit");
    if (word == registry::operationRead)
        return Words::tr("read", "operation: the unit only read");
    return word;
}

QString stateText(const QString &word)
{
    using plan::State;
    // Works as verdictText does: the stored state word is matched against the list, then
    // translated, and an unknown word comes back unchanged. List and switch have to name the same
    // states.
    for (const State state :
         {State::Done, State::Todo, State::Failed, State::Differs, State::Replaced}) {
        if (word != plan::stateWord(state))
            continue;
        switch (state) {
        case State::Done:
            return Words::tr("done", "a planned unit's state");
        case State::Todo:
            return Words::tr("to do", "a planned unit's state");
        case State::Failed:
            return Words::tr("failed", "a planned unit's state");
        case State::Differs:
            return Words::tr("differs", "a planned unit's state");
        case State::Replaced:
            return Words::tr("replaced", "a planned unit's state");
        }
    }
    return word;
}

// Stands in for an empty value on the page, so that an empty cell reads as "nothing recorded". The
// result is plain text, and the callers escape it afterwards.
QString valueOrDash(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("\u2013") : value;
}

// Markup shown as text, and characters that would reorder or hide the text around them made
// visible: a page shows what the registry holds, never what a label makes it look like.
QString escaped(const QString &text)
{
    // Escaping comes last, so whatever visible() puts in place of a hidden character is escaped
    // along with the rest.
    return visibletext::visible(text).toHtmlEscaped();
}

QJsonArray textArray(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// These six keys are the ones unitFrom reads back. Other fields of a registry unit do not travel
// through the JSON, so a field added here has to be added there as well.
QJsonObject unitJson(const registry::Unit &unit)
{
    return {{QStringLiteral("localId"), unit.localId},
            {QStringLiteral("label"), unit.label},
            {QStringLiteral("station"), unit.station},
            {QStringLiteral("operator"), unit.operatorName},
            {QStringLiteral("firstSeen"), unit.firstSeen},
            {QStringLiteral("lastSeen"), unit.lastSeen}};
}

// Label, station and operator appear when they are known; the first-seen time is added in each
// case, so the line is never empty. It is plain text and has to be escaped before it goes into
// HTML.
QString unitLine(const registry::Unit &unit)
{
    QStringList facts;
    if (!unit.label.isEmpty())
        facts << Words::tr("label %1").arg(unit.label);
    if (!unit.station.isEmpty())
        facts << Words::tr("station %1").arg(unit.station);
    if (!unit.operatorName.isEmpty())
        facts << Words::tr("operator %1").arg(unit.operatorName);
    facts << Words::tr("since %1").arg(shownTime(unit.firstSeen));
    return facts.join(QStringLiteral(", "));
}

} // namespace

// The setting's name is itself the source text in the "Setting" context, so without a translation
// it comes back as the name. A name outside the setting table is returned unchanged and is not
// looked up.
QString settingText(const QString &name)
{
    // The setting table's captions, as the form shows them in the language.
    for (const comparison::Setting setting : comparison::allSettings()) {
        if (comparison::settingName(setting) == name)
            return QCoreApplication::translate("Setting", name.toUtf8().constData());
    }
    return name;
}

// English keeps the stored text whole, whereas shownTime would shorten it to minutes; other
// languages get the same form as the page.
QString listedTime(const QString &iso)
{
    return inEnglish(language::locale()) ? iso : shownTime(iso);
}

QString numberText(int value)
{
    return language::locale().toString(value);
}

// The wording for readers, translated. outcomeWord holds the fixed words for the JSON, so this one
// can change with the language without touching stored documents. The return after the switch is
// reached just for a value outside the enum.
QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Verified:
        return Words::tr("verified");
    case Outcome::NotVerified:
        return Words::tr("not verified");
    case Outcome::Failed:
        return Words::tr("failed");
    case Outcome::NothingNeeded:
        return Words::tr("nothing needed");
    case Outcome::ReadOnly:
        return Words::tr("read only");
    }
    return outcomeWord(outcome);
}

QString outcomeWord(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Verified:
        return QStringLiteral("verified");
    case Outcome::NotVerified:
        return QStringLiteral("not verified");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::NothingNeeded:
        return QStringLiteral("nothing needed");
    case Outcome::ReadOnly:
        return QStringLiteral("read only");
    }
    return {};
}

// Turns what the user typed, or nothing, into one network. A failure of the registry is passed on
// as it is; an empty registry, an open choice or an unknown name becomes BadInput, the last two
// with the list of networks to choose from.
registry::Result<registry::Network> chooseNetwork(Registry &registry, const QString &idOrName)
{
    const auto networks = registry.networks();
    if (!networks.ok())
        return networks.failure();
    const text::Phrase where = registry.location().described();
    if (networks->isEmpty())
        return Failure{Fault::BadInput,
                       text::phrase("Report", "The registry %1 holds no network yet").arg(where)};
    // Without a name the choice is made just when there is nothing to choose: one network is
    // taken, two or more are refused, so a report is not made for the wrong site by chance.
    if (idOrName.isEmpty()) {
        if (networks->size() == 1)
            return networks->first();
        return Failure{Fault::BadInput,
                       text::phrase("Report", "The registry %1 holds %2 networks; choose one: %3")
                           .arg(where)
                           .arg(int(networks->size()))
                           .arg(networkList(*networks))};
    }
    // The text is tried as an ID and as a name at once. When it reads as an ID, the normalised
    // form is compared; the name has to match exactly, upper and lower case included. The first
    // match in the registry's order wins, so a network named like another one's ID can be taken if
    // it comes earlier.
    const auto id = plan::fourDigits(idOrName);
    for (const registry::Network &network : *networks) {
        if ((id && network.networkId == *id) || network.name == idOrName)
            return network;
    }
    return Failure{Fault::BadInput,
                   text::phrase("Report", "The registry %1 has no network \"%2\"; it has: %3")
                       .arg(where)
                       .arg(idOrName)
                       .arg(networkList(*networks))};
}

// Fills what the query leaves open: since becomes today and until becomes now. Valid values pass
// through untouched, so settling a query a second time changes nothing.
Query settled(const Query &query)
{
    Query done = query;
    if (!done.since.isValid())
        done.since = QDate::currentDate();
    if (!done.until.isValid()) {
        done.until = QDateTime::currentDateTime();
        // Drops the milliseconds: 10:20:30.750 becomes 10:20:30.000. The limit is later carried as
        // text, in the JSON and in the check command, and a limit on a whole second still names
        // the same moment after that trip.
        done.until.setTime(QTime(done.until.time().hour(), done.until.time().minute(),
                                 done.until.time().second()));
    }
    return done;
}

// Hashes the rows in the order given, with fields the page does not show, such as the adapter
// serial and the profile's SHA-256. The order of the fields, the first line and the row ends are
// part of the format: changing one of them changes the result for rows that did not change, and
// earlier reports would no longer match. The result is 64 lowercase hex digits.
QString fingerprint(const QList<Operation> &operations)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Each field as its UTF-8 length, a colon and its bytes, so that no two row sets
    // serialise alike.
    const auto field = [&hash](const QString &text) {
        // The length is counted in bytes, not characters. The fields "ab" and "c" go in as
        // "2:ab1:c", while "a" and "bc" go in as "1:a2:bc"; without the lengths both would be
        // "abc".
        const QByteArray bytes = text.toUtf8();
        hash.addData(QByteArray::number(bytes.size()) + ':' + bytes);
    };
    // A fixed first line that goes in even when there are no operations, so an empty span has a
    // fingerprint as well.
    hash.addData(QByteArrayLiteral("lora-config handover report 1\n"));
    for (const Operation &op : operations) {
        for (const QString &text : {QString::number(op.id),
                                    QString::number(op.unit),
                                    op.networkId,
                                    op.localId,
                                    op.unitStatus,
                                    op.label,
                                    op.note,
                                    op.time,
                                    op.station,
                                    op.operatorName,
                                    op.operation,
                                    op.port,
                                    op.adapterSerial,
                                    op.profileName,
                                    op.profileFile,
                                    op.profileSha256,
                                    op.verdict,
                                    op.notTaken,
                                    op.message,
                                    op.asLeftReadBack ? QStringLiteral("1") : QStringLiteral("0"),
                                    QString::number(op.settings.size())})
            field(text);
        // The number of settings was hashed as the last field of the row, so the three fields per
        // setting that follow cannot be taken for the start of another row.
        for (const registry::OperationSetting &setting : op.settings) {
            field(setting.setting);
            field(setting.asFound);
            field(setting.asLeft);
        }
        hash.addData(QByteArrayLiteral("\n"));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// Collects everything the report shows in one run. Each registry call is checked before its value
// is used, and the first failure is returned in place of a report, so the caller never gets one
// that is half filled.
registry::Result<Report> gather(Registry &registry, const Query &asked)
{
    const Query query = settled(asked);
    const auto network = chooseNetwork(registry, query.networkId);
    if (!network.ok())
        return network.failure();
    Report report;
    report.networkId = network->networkId;
    report.networkName = network->name;
    // A query names a day, and the span starts at that day's midnight in local time.
    report.since = QDateTime(query.since, QTime(0, 0));
    report.until = query.until;
    report.made = QDateTime::currentDateTime();

    // fingerprintNow repeats this call with the same three values from the report. If the span
    // were changed here and not stored in the report, the two fingerprints would cover different
    // rows.
    const auto operations = registry.operations(report.networkId, report.since, report.until);
    if (!operations.ok())
        return operations.failure();
    const auto stored = registry.storedPlan(report.networkId);
    if (!stored.ok())
        return stored.failure();
    // Two layers: the result says whether the registry could be read, the optional inside whether
    // a plan is stored. A network without a plan is no failure; the units and replacements are
    // then not read and the plan part stays out.
    if (stored->has_value()) {
        const auto units = registry.units(report.networkId);
        if (!units.ok())
            return units.failure();
        const auto replacements = registry.replacements(report.networkId);
        if (!replacements.ok())
            return replacements.failure();
        const plan::Progress progress = plan::progress((*stored)->rows, *units, *replacements);
        report.planned = true;
        // The values go in by position, in the order of PlanEntry's fields. The held ID is filled
        // when a unit carries the label and the entry is not replaced; otherwise it stays empty,
        // and planHtml then adds no "holds" text.
        for (const plan::Progress::Entry &entry : progress.entries)
            report.plan.append(
                {entry.label, entry.position, entry.localId, plan::stateWord(entry.state),
                 entry.unit && entry.state != plan::State::Replaced ? entry.unit->localId
                                                                    : QString(),
                 entry.replacedBy});
        report.notInPlan = progress.notInPlan;
        report.replacements = *replacements;
    }
    // The check takes the network and no span. Its findings can therefore name units that have no
    // section in this report, because nothing was done to them between since and until.
    const auto findings = registry.check(report.networkId);
    if (!findings.ok())
        return findings.failure();
    report.duplicates = findings->duplicates;
    report.openReservations = findings->openReservations;
    report.operationCount = int(operations->size());
    report.fingerprint = fingerprint(*operations);

    // One section per unit of the registry; the operations come in the order recorded.
    QMap<qint64, int> sectionOf;
    QList<QList<const Operation *>> visits;
    for (const Operation &op : *operations) {
        // These three lines come before attempts are skipped, so the station and operator of an
        // attempt that reached no unit are still listed on the front page.
        addOnce(report.profiles, op.profileName.isEmpty() ? op.profileFile : op.profileName);
        addOnce(report.stations, op.station);
        addOnce(report.operators, op.operatorName);
        // A write that sent nothing gave no unit anything: of no unit, or of a reservation it
        // released, it is counted, not a unit's section.
        if (op.verdict == QLatin1String("failed") &&
            (op.unit == 0 || op.unitStatus == QLatin1String("released"))) {
            ++report.totals.attemptsWithoutUnit;
            // Skipped for the sections alone: the row stays in operationCount and in the
            // fingerprint. The operations of all sections can therefore add up to less than the
            // count on the front page.
            continue;
        }
        // Other operations of no unit (a Radio unit names no local ID) each stand alone.
        const qint64 key = op.unit != 0 ? op.unit : -op.id;
        // Unit numbers and negated operation numbers share this one map: unit 7 has key 7,
        // operation 12 without a unit has key -12. They cannot meet as long as both kinds of
        // number are positive. The map holds a position in visits, not a pointer, because
        // appending may move the lists.
        auto at = sectionOf.find(key);
        if (at == sectionOf.end()) {
            at = sectionOf.insert(key, int(visits.size()));
            visits.append(QList<const Operation *>());
        }
        // Pointers into the operations list, which is const and lives until the end of gather. The
        // loop variable has to stay a reference: with a copy, the address would be void after each
        // round.
        visits[*at].append(&op);
    }
    // No list in visits is empty, since each is filled right after it is created; first() and
    // last() below depend on that.
    for (const QList<const Operation *> &ops : visits) {
        // The heading is the write that made the ID the unit's: the first that was more than a
        // read and did not fail before its first byte. Later visits do not hide it.
        const Operation *heading = ops.first();
        // With read, failed, not taken, verified, the heading is the third operation. With nothing
        // but reads and failed writes no operation qualifies, and the heading stays the first one.
        for (const Operation *op : ops) {
            const Outcome outcome = outcomeOf(*op);
            if (outcome != Outcome::ReadOnly && outcome != Outcome::Failed) {
                heading = op;
                break;
            }
        }
        // A section is drawn from two operations: ID, label, note, status and the read-back mark
        // from the last one, outcome, verdict, time, station and profile from the heading.
        const Operation &last = *ops.last();
        UnitSection section;
        section.localId = last.localId;
        section.label = last.label;
        section.note = last.note;
        section.unitStatus = last.unitStatus;
        section.asLeftReadBack = last.asLeftReadBack;
        section.outcome = outcomeOf(*heading);
        section.verdict = heading->verdict;
        section.time = heading->time;
        section.station = heading->station;
        section.operatorName = heading->operatorName;
        section.operation = heading->operation;
        section.port = heading->port;
        section.profileName =
            heading->profileName.isEmpty() ? heading->profileFile : heading->profileName;
        section.notTaken = heading->notTaken;
        section.message = heading->message;
        // Counts the heading too, so it is one more than the number of entries in otherVisits.
        section.operations = int(ops.size());
        // The first visit sets the order of the rows and the as-found values. As left is filled by
        // the loop below, which goes through this first visit as well.
        for (const registry::OperationSetting &setting : ops.first()->settings)
            section.settings.append({setting.setting, setting.asFound, QString()});
        for (const Operation *op : ops) {
            if (op != heading)
                section.otherVisits.append({op->time, op->operation, op->verdict, outcomeOf(*op),
                                            op->station, op->operatorName, op->port});
            // As found is set once, as left is overwritten by each visit that names the setting.
            // Found 5 and left 7 at the first visit, found 7 and left 9 at the second, gives a row
            // of 5 and 9.
            for (const registry::OperationSetting &setting : op->settings) {
                auto row =
                    std::find_if(section.settings.begin(), section.settings.end(),
                                 [&](const SettingRow &r) { return r.name == setting.setting; });
                // A setting that the first visit did not have gets its own row at the end, with
                // the as-found value of the visit that first names it. The iterator is taken from
                // insert, because growing the list may make the old one invalid.
                if (row == section.settings.end())
                    row = section.settings.insert(section.settings.end(),
                                                  {setting.setting, setting.asFound, QString()});
                row->asLeft = setting.asLeft;
            }
        }
        report.units.append(section);
    }
    // A released reservation's ID may be given again: it names no unit any more.
    for (UnitSection &section : report.units) {
        if (section.unitStatus == QLatin1String("released"))
            continue;
        // Matching by local ID alone is enough, since the findings were asked for this one
        // network. A section becomes a duplicate when any entry names its ID.
        for (const registry::Duplicate &duplicate : report.duplicates)
            section.duplicate = section.duplicate || duplicate.localId == section.localId;
        section.openReservation = section.unitStatus == QLatin1String("reserved");
    }
    // Ordered by local ID, then by label, both compared as text. Sections equal in both keep the
    // order in which their units first appeared, so the same rows give the same sequence each
    // time.
    std::stable_sort(
        report.units.begin(), report.units.end(), [](const UnitSection &a, const UnitSection &b) {
            return std::make_pair(a.localId, a.label) < std::make_pair(b.localId, b.label);
        });

    Totals &totals = report.totals;
    // Each section adds to exactly one of the five outcome counters below, so those add up to
    // units. Attempts without a unit are counted apart and are not part of this sum.
    totals.units = int(report.units.size());
    for (const UnitSection &section : report.units) {
        // As the unit was left: a later write that reached it (a retry after a half write)
        // counts instead of the one that gave it its ID; a later write that sent nothing
        // changes nothing.
        Outcome left = section.outcome;
        // Visits before the heading are reads or failed writes and do not pass this test, so
        // whatever passes came after the heading, and the last one wins. A heading "not verified"
        // with a later "verified" counts as verified in the totals, while the section's title
        // keeps "not verified".
        for (const Visit &visit : section.otherVisits) {
            if (visit.outcome == Outcome::Verified || visit.outcome == Outcome::NotVerified ||
                visit.outcome == Outcome::NothingNeeded)
                left = visit.outcome;
        }
        switch (left) {
        case Outcome::Verified:
            ++totals.verified;
            break;
        case Outcome::NotVerified:
            ++totals.notVerified;
            break;
        case Outcome::Failed:
            ++totals.failed;
            break;
        case Outcome::NothingNeeded:
            ++totals.nothingNeeded;
            break;
        case Outcome::ReadOnly:
            ++totals.readOnly;
            break;
        }
    }
    return report;
}

// Reads the report's network and span again and hashes what is there now. A result that differs
// from report.fingerprint means that rows in the span were changed, added or removed since the
// report was made.
registry::Result<QString> fingerprintNow(Registry &registry, const Report &report)
{
    const auto operations = registry.operations(report.networkId, report.since, report.until);
    if (!operations.ok())
        return operations.failure();
    return fingerprint(*operations);
}

// The start goes in as a date, because gather turns a date back into that day's midnight; the end
// goes in as a full moment. Run against unchanged rows, the command covers the same span and
// prints the same fingerprint.
QString checkCommand(const Report &report)
{
    return QStringLiteral("lora-config-cli report --network %1 --since %2 --until %3 --json")
        .arg(report.networkId, report.since.date().toString(Qt::ISODate),
             record::timeText(report.until));
}

// Writes the report with the raw words and times, independent of the language in use. fromDocument
// reads the same keys, and one that differs between the two is lost without an error. The "check"
// command is not read back, since checkCommand builds it anew from the report.
QJsonDocument toDocument(const Report &report)
{
    QJsonArray units;
    for (const UnitSection &section : report.units) {
        QJsonArray settings;
        for (const SettingRow &row : section.settings)
            settings.append(QJsonObject{{QStringLiteral("setting"), row.name},
                                        {QStringLiteral("asFound"), row.asFound},
                                        {QStringLiteral("asLeft"), row.asLeft}});
        QJsonArray visits;
        for (const Visit &visit : section.otherVisits)
            visits.append(QJsonObject{{QStringLiteral("time"), visit.time},
                                      {QStringLiteral("operation"), visit.operation},
                                      {QStringLiteral("verdict"), visit.verdict},
                                      {QStringLiteral("outcome"), outcomeWord(visit.outcome)},
                                      {QStringLiteral("station"), visit.station},
                                      {QStringLiteral("operator"), visit.operatorName},
                                      {QStringLiteral("port"), visit.port}});
        units.append(QJsonObject{{QStringLiteral("localId"), section.localId},
                                 {QStringLiteral("label"), section.label},
                                 {QStringLiteral("note"), section.note},
                                 {QStringLiteral("unitStatus"), section.unitStatus},
                                 {QStringLiteral("outcome"), outcomeWord(section.outcome)},
                                 {QStringLiteral("verdict"), section.verdict},
                                 {QStringLiteral("time"), section.time},
                                 {QStringLiteral("station"), section.station},
                                 {QStringLiteral("operator"), section.operatorName},
                                 {QStringLiteral("operation"), section.operation},
                                 {QStringLiteral("port"), section.port},
                                 {QStringLiteral("profile"), section.profileName},
                                 {QStringLiteral("notTaken"), section.notTaken},
                                 {QStringLiteral("message"), section.message},
                                 {QStringLiteral("operations"), section.operations},
                                 {QStringLiteral("asLeftReadBack"), section.asLeftReadBack},
                                 {QStringLiteral("duplicate"), section.duplicate},
                                 {QStringLiteral("openReservation"), section.openReservation},
                                 {QStringLiteral("otherVisits"), visits},
                                 {QStringLiteral("settings"), settings}});
    }
    QJsonArray duplicates;
    for (const registry::Duplicate &duplicate : report.duplicates) {
        QJsonArray holders;
        for (const registry::Unit &unit : duplicate.units)
            holders.append(unitJson(unit));
        duplicates.append(QJsonObject{{QStringLiteral("localId"), duplicate.localId},
                                      {QStringLiteral("units"), holders}});
    }
    QJsonArray open;
    for (const registry::Unit &unit : report.openReservations)
        open.append(unitJson(unit));
    const Totals &t = report.totals;
    // QJsonObject keeps its keys sorted, so the order written here does not show in the output.
    // "operations" at this level is the number of rows, not a list.
    QJsonObject document{
        {QStringLiteral("networkId"), report.networkId},
        {QStringLiteral("networkName"), report.networkName},
        {QStringLiteral("since"), record::timeText(report.since)},
        {QStringLiteral("until"), record::timeText(report.until)},
        {QStringLiteral("made"), record::timeText(report.made)},
        {QStringLiteral("profiles"), textArray(report.profiles)},
        {QStringLiteral("stations"), textArray(report.stations)},
        {QStringLiteral("operators"), textArray(report.operators)},
        {QStringLiteral("totals"),
         QJsonObject{{QStringLiteral("units"), t.units},
                     {QStringLiteral("verified"), t.verified},
                     {QStringLiteral("notVerified"), t.notVerified},
                     {QStringLiteral("failed"), t.failed},
                     {QStringLiteral("nothingNeeded"), t.nothingNeeded},
                     {QStringLiteral("readOnly"), t.readOnly},
                     {QStringLiteral("attemptsWithoutUnit"), t.attemptsWithoutUnit}}},
        {QStringLiteral("units"), units},
        {QStringLiteral("duplicates"), duplicates},
        {QStringLiteral("openReservations"), open},
        {QStringLiteral("operations"), report.operationCount},
        {QStringLiteral("fingerprint"), report.fingerprint},
        {QStringLiteral("check"), checkCommand(report)}};
    // The key is written whenever a plan is stored, even with no entries in it: fromDocument
    // decides by its presence whether the report has a plan part.
    if (report.planned) {
        QJsonArray entries;
        for (const PlanEntry &entry : report.plan)
            entries.append(QJsonObject{{QStringLiteral("label"), entry.label},
                                       {QStringLiteral("position"), entry.position},
                                       {QStringLiteral("localId"), entry.localId},
                                       {QStringLiteral("state"), entry.state},
                                       {QStringLiteral("heldLocalId"), entry.heldLocalId},
                                       {QStringLiteral("replacedBy"), entry.replacedBy}});
        QJsonArray others;
        for (const registry::Unit &unit : report.notInPlan)
            others.append(unitJson(unit));
        QJsonArray replaced;
        for (const plan::Replacement &r : report.replacements)
            replaced.append(QJsonObject{{QStringLiteral("oldLabel"), r.oldLabel},
                                        {QStringLiteral("newLabel"), r.newLabel},
                                        {QStringLiteral("localId"), r.localId},
                                        {QStringLiteral("time"), r.time},
                                        {QStringLiteral("station"), r.station},
                                        {QStringLiteral("operator"), r.operatorName}});
        document.insert(QStringLiteral("plan"),
                        QJsonObject{{QStringLiteral("units"), entries},
                                    {QStringLiteral("notInPlan"), others},
                                    {QStringLiteral("replacements"), replaced}});
    }
    return QJsonDocument(document);
}

namespace {

QList<Outcome> allOutcomes()
{
    return {Outcome::Verified, Outcome::NotVerified, Outcome::Failed, Outcome::NothingNeeded,
            Outcome::ReadOnly};
}

// A word that matches no outcome, an empty one included, becomes ReadOnly, the same fallback that
// outcomeOf uses for an unknown verdict.
Outcome outcomeFromWord(const QString &word)
{
    for (const Outcome outcome : allOutcomes()) {
        if (outcomeWord(outcome) == word)
            return outcome;
    }
    return Outcome::ReadOnly;
}

// An absent key, or a value that is not a string, gives an empty text and so an invalid QDateTime.
QDateTime timeFrom(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

// A value that is not an array gives an empty list; an entry that is not a string becomes an empty
// text and keeps its place.
QStringList textsFrom(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &text : value.toArray())
        list << text.toString();
    return list;
}

// The counterpart of unitJson. Fields of the unit that are not set here keep their defaults, so a
// unit read from a document serves for display, not for finding its row in the registry.
registry::Unit unitFrom(const QJsonObject &o)
{
    registry::Unit unit;
    unit.localId = o.value(QStringLiteral("localId")).toString();
    unit.label = o.value(QStringLiteral("label")).toString();
    unit.station = o.value(QStringLiteral("station")).toString();
    unit.operatorName = o.value(QStringLiteral("operator")).toString();
    unit.firstSeen = o.value(QStringLiteral("firstSeen")).toString();
    unit.lastSeen = o.value(QStringLiteral("lastSeen")).toString();
    return unit;
}

} // namespace

Report fromDocument(const QJsonDocument &document)
{
    const QJsonObject doc = document.object();
    const auto text = [](const QJsonObject &o, const char *key) {
        return o.value(QLatin1String(key)).toString();
    };
    Report report;
    report.networkId = text(doc, "networkId");
    report.networkName = text(doc, "networkName");
    report.since = timeFrom(doc.value(QStringLiteral("since")));
    report.until = timeFrom(doc.value(QStringLiteral("until")));
    report.made = timeFrom(doc.value(QStringLiteral("made")));
    report.profiles = textsFrom(doc.value(QStringLiteral("profiles")));
    report.stations = textsFrom(doc.value(QStringLiteral("stations")));
    report.operators = textsFrom(doc.value(QStringLiteral("operators")));
    // The totals are taken as written and not counted again from the sections, so the page shows
    // the numbers gather found.
    const QJsonObject totals = doc.value(QStringLiteral("totals")).toObject();
    const auto count = [&totals](const char *key) {
        return totals.value(QLatin1String(key)).toInt();
    };
    // Filled by position: units, verified, notVerified, failed, nothingNeeded, readOnly,
    // attemptsWithoutUnit. Reordering the fields of Totals would still compile and would put the
    // counts under the wrong headings.
    report.totals = {
        count("units"),         count("verified"), count("notVerified"),        count("failed"),
        count("nothingNeeded"), count("readOnly"), count("attemptsWithoutUnit")};
    for (const QJsonValue &value : doc.value(QStringLiteral("units")).toArray()) {
        const QJsonObject o = value.toObject();
        UnitSection section;
        section.localId = text(o, "localId");
        section.label = text(o, "label");
        section.note = text(o, "note");
        section.unitStatus = text(o, "unitStatus");
        section.outcome = outcomeFromWord(text(o, "outcome"));
        section.verdict = text(o, "verdict");
        section.time = text(o, "time");
        section.station = text(o, "station");
        section.operatorName = text(o, "operator");
        section.operation = text(o, "operation");
        section.port = text(o, "port");
        section.profileName = text(o, "profile");
        section.notTaken = text(o, "notTaken");
        section.message = text(o, "message");
        section.operations = o.value(QStringLiteral("operations")).toInt();
        section.asLeftReadBack = o.value(QStringLiteral("asLeftReadBack")).toBool();
        section.duplicate = o.value(QStringLiteral("duplicate")).toBool();
        section.openReservation = o.value(QStringLiteral("openReservation")).toBool();
        for (const QJsonValue &visit : o.value(QStringLiteral("otherVisits")).toArray()) {
            const QJsonObject v = visit.toObject();
            // By position again, in the order gather uses for a Visit. Most values are texts, so a
            // swapped pair would not be noticed by the compiler.
            section.otherVisits.append({text(v, "time"), text(v, "operation"), text(v, "verdict"),
                                        outcomeFromWord(text(v, "outcome")), text(v, "station"),
                                        text(v, "operator"), text(v, "port")});
        }
        for (const QJsonValue &setting : o.value(QStringLiteral("settings")).toArray()) {
            const QJsonObject r = setting.toObject();
            section.settings.append({text(r, "setting"), text(r, "asFound"), text(r, "asLeft")});
        }
        report.units.append(section);
    }
    for (const QJsonValue &value : doc.value(QStringLiteral("duplicates")).toArray()) {
        const QJsonObject o = value.toObject();
        registry::Duplicate duplicate;
        // The network is not repeated in each entry of the JSON, so it comes from the report;
        // networkId has to be read before this loop.
        duplicate.networkId = report.networkId;
        duplicate.localId = text(o, "localId");
        for (const QJsonValue &unit : o.value(QStringLiteral("units")).toArray())
            duplicate.units.append(unitFrom(unit.toObject()));
        report.duplicates.append(duplicate);
    }
    for (const QJsonValue &unit : doc.value(QStringLiteral("openReservations")).toArray())
        report.openReservations.append(unitFrom(unit.toObject()));
    // A document without the key leaves planned at its default, and an empty plan still sets it to
    // true.
    if (doc.contains(QStringLiteral("plan"))) {
        const QJsonObject planned = doc.value(QStringLiteral("plan")).toObject();
        report.planned = true;
        for (const QJsonValue &value : planned.value(QStringLiteral("units")).toArray()) {
            const QJsonObject o = value.toObject();
            report.plan.append({text(o, "label"), text(o, "position"), text(o, "localId"),
                                text(o, "state"), text(o, "heldLocalId"), text(o, "replacedBy")});
        }
        for (const QJsonValue &unit : planned.value(QStringLiteral("notInPlan")).toArray())
            report.notInPlan.append(unitFrom(unit.toObject()));
        for (const QJsonValue &value : planned.value(QStringLiteral("replacements")).toArray()) {
            const QJsonObject o = value.toObject();
            report.replacements.append({text(o, "oldLabel"), text(o, "newLabel"),
                                        text(o, "localId"), text(o, "time"), text(o, "station"),
                                        text(o, "operator")});
        }
    }
    report.operationCount = doc.value(QStringLiteral("operations")).toInt();
    report.fingerprint = text(doc, "fingerprint");
    return report;
}

// Decides whether as-left values were sent but not read back. A section whose outcome is ReadOnly
// is never marked. The unit's table, its lines and the legend at the end all ask here, so a mark
// on the page has its explanation.
bool asLeftMarked(const UnitSection &section)
{
    return section.outcome != Outcome::ReadOnly && !section.asLeftReadBack;
}

// Gives a title such as "Local ID 0007 · Pump 3 · verified", with a dash where the unit has no ID
// and without the middle part where it has no label. Plain text, escaped by unitHtml.
QString sectionTitle(const UnitSection &section)
{
    QString title = Words::tr("Local ID %1").arg(valueOrDash(section.localId));
    if (!section.label.isEmpty())
        title += QStringLiteral(" \u00b7 ") + section.label;
    return title + QStringLiteral(" \u00b7 ") + outcomeText(section.outcome);
}

// The text below a unit's table as plain lines, each with a flag for a warning. The first line,
// with verdict, operation and time, is there in every case; the others appear when there is
// something to say. Nothing is escaped here, so whoever writes them into HTML has to do it line by
// line.
QList<SectionLine> sectionLines(const UnitSection &section)
{
    QStringList facts;
    // An empty verdict shows as a dash here, while the lines for other visits below show the
    // outcome in its place.
    facts << Words::tr("Verdict: %1")
                 .arg(section.verdict.isEmpty() ? valueOrDash(section.verdict)
                                                : verdictText(section.verdict));
    facts << Words::tr("%1 at %2").arg(operationText(section.operation), shownTime(section.time));
    if (!section.station.isEmpty())
        facts << Words::tr("station %1").arg(section.station);
    if (!section.operatorName.isEmpty())
        facts << Words::tr("operator %1").arg(section.operatorName);
    if (!section.port.isEmpty())
        facts << Words::tr("port %1").arg(section.port);
    if (!section.profileName.isEmpty())
        facts << Words::tr("profile %1").arg(section.profileName);
    // %n takes the count and picks the plural form of the language. The sentence explains why the
    // table can show values from two different visits, so it is left out for a single operation.
    if (section.operations > 1)
        facts << Words::tr("%n operations in the span; as found at the first, as left at the last",
                           nullptr, section.operations);
    QList<SectionLine> lines{{facts.join(QStringLiteral(", "))}};
    for (const Visit &visit : section.otherVisits) {
        QString line = Words::tr("Also %1 at %2: %3")
                           .arg(operationText(visit.operation), shownTime(visit.time),
                                visit.verdict.isEmpty() ? outcomeText(visit.outcome)
                                                        : verdictText(visit.verdict));
        if (!visit.station.isEmpty())
            line += QStringLiteral(", ") + Words::tr("station %1").arg(visit.station);
        if (!visit.operatorName.isEmpty())
            line += QStringLiteral(", ") + Words::tr("operator %1").arg(visit.operatorName);
        lines.append({line});
    }
    // As the registry holds it: in English.
    if (!section.message.isEmpty())
        lines.append({section.message});
    // The names are stored as one text with semicolons between them. "a;b" gives two names, each
    // shown with its caption, and a name outside the setting table appears as stored.
    if (!section.notTaken.isEmpty()) {
        QStringList names;
        for (const QString &name : section.notTaken.split(QLatin1Char(';')))
            names << settingText(name);
        lines.append({Words::tr("Not taken: %1").arg(names.join(QStringLiteral(", ")))});
    }
    if (asLeftMarked(section))
        lines.append(
            {Words::tr("%1 As left: sent, not read back from the unit.").arg(notReadBackMark)});
    // The second value sets the warning flag, which unitHtml turns into the "warn" style. This
    // line and the next are the two that carry it.
    if (section.duplicate)
        lines.append({Words::tr("Another unit holds this local ID too."), true});
    if (section.openReservation)
        lines.append({Words::tr("Its reservation is still open."), true});
    if (!section.note.isEmpty())
        lines.append({Words::tr("Note: %1").arg(section.note)});
    return lines;
}

// Plain text with the full fingerprint, the same as in the closing part, so a single sheet can be
// matched to its report.
QString footer(const Report &report)
{
    return Words::tr("Network %1 \u00b7 since %2 \u00b7 fingerprint %3")
        .arg(report.networkId, shownDate(report.since.date()), report.fingerprint);
}

namespace {

// The name with the ID in brackets, or the ID alone for a network without a name. The result is
// not escaped yet; it goes into both the title and the facts table.
QString siteName(const Report &report)
{
    return report.networkName.isEmpty()
               ? Words::tr("Network %1").arg(report.networkId)
               : Words::tr("%1 (network %2)").arg(report.networkName, report.networkId);
}

// The language of the page, for the browser's hyphenation, speech and spelling.
QString languageAttribute()
{
    return language::inUse();
}

} // namespace

// Opens the html and body elements and leaves them open: the unit tables and the closing part
// follow, and pageEnd closes them. The styles are written into the page, so it needs no other file
// to be shown.
QString pageHead(const Report &report)
{
    const QString site = siteName(report);
    QString html;
    html +=
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">\n<title>")
            .arg(languageAttribute());
    html += escaped(Words::tr("Handover report: %1").arg(site));
    html += QStringLiteral(
        "</title>\n<style>\n"
        "body { font-family: sans-serif; font-size: 10pt; color: #102030; }\n"
        "h1 { font-size: 18pt; margin-bottom: 2pt; }\n"
        "h2 { font-size: 13pt; margin-top: 14pt; margin-bottom: 4pt; color: #00293b; }\n"
        "table { border-collapse: collapse; margin-bottom: 8pt; }\n"
        "th, td { border: 1px solid #8890a0; padding: 2px 6px; text-align: left;"
        " vertical-align: top; }\n"
        "th { background-color: #e4e8f0; }\n"
        "th.unit { background-color: #00293b; color: #ffffff; font-size: 11pt; }\n"
        ".facts th { background-color: transparent; border: none; padding: 1px 16px 1px 0; }\n"
        ".facts td { border: none; }\n"
        ".changed { font-weight: bold; }\n"
        ".warn { color: #b00020; font-weight: bold; }\n"
        ".small { font-size: 8pt; color: #404a58; }\n"
        "code { font-family: monospace; }\n"
        "</style></head>\n<body>\n");
    return html;
}

// The plan part: the number done, a table of the planned units, the recorded replacements and the
// units outside the plan. toHtml reaches it through frontHtml, and just when a plan is stored.
QString planHtml(const Report &report)
{
    // A replaced entry is not counted as done. Of 10 planned units with 7 done and 1 replaced, the
    // line reads 7 of 10, although the replaced one is not shown as a warning in the table.
    int done = 0;
    for (const PlanEntry &entry : report.plan)
        done += entry.state == plan::stateWord(plan::State::Done) ? 1 : 0;
    QString html =
        QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
            .arg(escaped(Words::tr("Site plan")),
                 escaped(Words::tr("%1 of %n planned units done.", nullptr, int(report.plan.size()))
                             .arg(numberText(done))));
    // Spacing and border are given as attributes besides the style sheet, because Qt's text
    // document understands just a part of CSS.
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n"
                           "<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>\n")
                .arg(escaped(Words::tr("Label")), escaped(Words::tr("Position")),
                     escaped(Words::tr("Local ID")), escaped(Words::tr("State")));
    for (const PlanEntry &entry : report.plan) {
        // This is the translated word, for display. A replacement takes precedence over a held ID,
        // so an entry with both reads "replaced by" the new label; a held ID is added when it
        // differs from the planned one, as in "differs: holds 0012".
        QString state = stateText(entry.state);
        if (!entry.replacedBy.isEmpty())
            state = Words::tr("%1 by %2", "a planned unit's state, the label that replaced it")
                        .arg(state, entry.replacedBy);
        else if (!entry.heldLocalId.isEmpty() && entry.heldLocalId != entry.localId)
            state = Words::tr("%1: holds %2", "a planned unit's state, the ID its unit holds")
                        .arg(state, entry.heldLocalId);
        // Compares the stored word, not the translated text above, so the result is the same in
        // every language.
        const bool good = entry.state == plan::stateWord(plan::State::Done) ||
                          entry.state == plan::stateWord(plan::State::Replaced);
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td%4>%5</td></tr>\n")
                    .arg(escaped(entry.label), escaped(valueOrDash(entry.position)),
                         escaped(entry.localId),
                         good ? QString() : QStringLiteral(" class=\"warn\""), escaped(state));
    }
    html += QStringLiteral("</table>\n");
    for (const plan::Replacement &r : report.replacements)
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(Words::tr("%1 was replaced by %2 (local ID %3) at %4, %5; the "
                                           "old unit is retired.")
                                     .arg(r.oldLabel, r.newLabel, r.localId, shownTime(r.time),
                                          valueOrDash(r.station))));
    // An empty list gets a sentence of its own, so the reader can tell "nothing found" from "not
    // looked at".
    if (report.notInPlan.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(Words::tr("Every unit found is in the plan.")));
    } else {
        html += QStringLiteral("<p class=\"warn\">%1</p>\n<ul>\n")
                    .arg(escaped(Words::tr("Units found that are not in the plan:")));
        for (const registry::Unit &unit : report.notInPlan)
            html +=
                QStringLiteral("<li>%1</li>\n")
                    .arg(escaped(Words::tr("Local ID %1: %2").arg(unit.localId, unitLine(unit))));
        html += QStringLiteral("</ul>\n");
    }
    return html;
}

// Everything before the unit tables: head, facts, totals, findings, the plan if there is one, and
// the heading "Units". The body stays open for the tables that follow.
QString frontHtml(const Report &report)
{
    const QString site = siteName(report);
    const auto listOrDash = [](const QStringList &list) {
        return escaped(valueOrDash(list.join(QStringLiteral(", "))));
    };
    QString html = pageHead(report);
    html += QStringLiteral("<h1>%1</h1>\n<p class=\"small\">%2</p>\n")
                .arg(escaped(Words::tr("Handover report")),
                     escaped(Words::tr("Made %1").arg(longTime(report.made))));
    html += QStringLiteral("<table class=\"facts\" cellspacing=\"0\" cellpadding=\"2\">\n");
    // The name is escaped here, but the value has to arrive escaped. A registry text handed over
    // as it is would enter the page as markup.
    const auto fact = [&html](const QString &name, const QString &escapedValue) {
        html +=
            QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(escaped(name), escapedValue);
    };
    fact(Words::tr("Site"), escaped(site));
    fact(Words::tr("Span"),
         escaped(Words::tr("%1 to %2").arg(longTime(report.since), longTime(report.until))));
    fact(Words::tr("Profiles"), listOrDash(report.profiles));
    fact(Words::tr("Stations"), listOrDash(report.stations));
    fact(Words::tr("Operators"), listOrDash(report.operators));
    fact(Words::tr("Operations"), numberText(report.operationCount));
    html += QStringLiteral("</table>\n");

    const Totals &t = report.totals;
    // The headings and the counts further down are two separate lists matched by position, so a
    // column added to or moved in one has to follow in the other.
    QString heads;
    for (const QString &head :
         {Words::tr("Units"), Words::tr("Verified"), Words::tr("Not verified / written in part"),
          Words::tr("Failed"), Words::tr("Nothing needed"), Words::tr("Read only")})
        heads += QStringLiteral("<th>%1</th>").arg(escaped(head));
    QString counts;
    for (const int count :
         {t.units, t.verified, t.notVerified, t.failed, t.nothingNeeded, t.readOnly})
        counts += QStringLiteral("<td>%1</td>").arg(numberText(count));
    html += QStringLiteral("<h2>%1</h2>\n<table cellspacing=\"0\" cellpadding=\"3\" "
                           "border=\"1\">\n<tr>%2</tr>\n<tr>%3</tr>\n</table>\n")
                .arg(escaped(Words::tr("Totals")), heads, counts);
    // Attempts stand in a sentence below the table because they belong to no unit and would not
    // fit the sum in its first column.
    if (t.attemptsWithoutUnit > 0)
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(Words::tr("%n attempts sent nothing to any unit (a port not "
                                           "opened, a unit that did not answer, a write refused "
                                           "before it began); they are in the registry's export.",
                                           nullptr, t.attemptsWithoutUnit)));

    html += QStringLiteral("<h2>%1</h2>\n").arg(escaped(Words::tr("Findings")));
    // The reassuring sentence needs both lists to be empty. Otherwise each list that has entries
    // writes its own warning, and the other is passed over.
    if (report.duplicates.isEmpty() && report.openReservations.isEmpty())
        html +=
            QStringLiteral("<p>%1</p>\n")
                .arg(escaped(Words::tr("No local ID is held twice and no reservation is open.")));
    if (!report.duplicates.isEmpty()) {
        html += QStringLiteral("<p class=\"warn\">%1</p>\n<ul>\n")
                    .arg(escaped(Words::tr("Local IDs held by more than one unit:")));
        for (const registry::Duplicate &duplicate : report.duplicates) {
            // The holders are separated by semicolons, since the facts of one unit are already
            // separated by commas.
            QStringList holders;
            for (const registry::Unit &unit : duplicate.units)
                holders.append(unitLine(unit));
            html +=
                QStringLiteral("<li>%1</li>\n")
                    .arg(escaped(Words::tr("Local ID %1: %2")
                                     .arg(duplicate.localId, holders.join(QStringLiteral("; ")))));
        }
        html += QStringLiteral("</ul>\n");
    }
    if (!report.openReservations.isEmpty()) {
        html += QStringLiteral("<p class=\"warn\">%1</p>\n<ul>\n")
                    .arg(escaped(Words::tr("Open reservations (a write that did not end; the unit "
                                           "may hold the ID):")));
        for (const registry::Unit &unit : report.openReservations)
            html +=
                QStringLiteral("<li>%1</li>\n")
                    .arg(escaped(Words::tr("Local ID %1: %2").arg(unit.localId, unitLine(unit))));
        html += QStringLiteral("</ul>\n");
    }

    if (report.planned)
        html += planHtml(report);

    html += QStringLiteral("<h2>%1</h2>\n").arg(escaped(Words::tr("Units")));
    if (report.units.isEmpty())
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(Words::tr("No unit was read or written in this span.")));
    return html;
}

// One table per unit: the title and column heads, a row per setting, and the lines of sectionLines
// in a last cell across all three columns.
QString unitHtml(const UnitSection &section)
{
    // Asked once for the section: when it is marked, the sign is put behind every as-left value,
    // unchanged ones included.
    const bool marked = asLeftMarked(section);
    // The heading rows repeat when a page breaks the table.
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "border=\"1\">\n<thead>\n<tr><th class=\"unit\" colspan=\"3\">"
                                  "%1</th></tr>\n")
                       .arg(escaped(sectionTitle(section)));
    html += QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n</thead>\n")
                .arg(escaped(Words::tr("Setting")), escaped(Words::tr("As found")),
                     escaped(Words::tr("As left")));
    for (const SettingRow &row : section.settings) {
        // The raw values are compared, before an empty one is turned into a dash. Empty as found
        // and "5" as left therefore show as a dash and a bold 5.
        const bool changed = row.asFound != row.asLeft;
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td%3>%4%5</td></tr>\n")
                    .arg(escaped(settingText(row.name)), escaped(valueOrDash(row.asFound)),
                         changed ? QStringLiteral(" class=\"changed\"") : QString(),
                         escaped(valueOrDash(row.asLeft)),
                         marked ? QStringLiteral(" ") + notReadBackMark : QString());
    }
    // Each line is escaped on its own and the lines are then joined with the break tag. Escaping
    // the joined text would print the tags instead of breaking the lines.
    QStringList lines;
    for (const SectionLine &line : sectionLines(section))
        lines << (line.warning
                      ? QStringLiteral("<span class=\"warn\">%1</span>").arg(escaped(line.text))
                      : escaped(line.text));
    html += QStringLiteral("<tr><td colspan=\"3\" class=\"small\">%1</td></tr>\n</table>\n")
                .arg(lines.join(QStringLiteral("<br>")));
    return html;
}

QString closingHtml(const Report &report)
{
    QString html;
    // The legend for the mark is printed when at least one section carries it, by the same test
    // the tables use.
    if (std::any_of(report.units.begin(), report.units.end(), asLeftMarked))
        html += QStringLiteral("<p class=\"small\">%1</p>\n")
                    .arg(escaped(Words::tr("%1 marks a value that was sent to the unit but not "
                                           "read back from it.")
                                     .arg(notReadBackMark)));
    html += QStringLiteral("<h2>%1</h2>\n<p><code>%2</code></p>\n")
                .arg(escaped(Words::tr("Fingerprint")), report.fingerprint);
    // The command and its "fingerprint" key are the tool's own: they stay as they are.
    const QString check =
        QStringLiteral("<br><code>%1</code><br>").arg(escaped(checkCommand(report)));
    // The sentence is escaped while its %1 is still open, and the command, already escaped and
    // wrapped in tags, is put in afterwards. The other way round, the tags of the command would
    // appear as text.
    html += QStringLiteral("<p class=\"small\">%1</p>\n")
                .arg(escaped(Words::tr("SHA-256 over the %n registry rows this report was made "
                                       "from. To check it against the registry, run %1 where the "
                                       "registry is kept: its \"fingerprint\" is the same while "
                                       "those rows are unchanged.",
                                       nullptr, report.operationCount))
                         .arg(check));
    return html;
}

// Closes the two elements that pageHead left open, so it has to be the last piece.
QString pageEnd()
{
    return QStringLiteral("</body></html>\n");
}

// The whole page in its fixed order: front, one table per section in the order gather sorted them,
// the closing part with the fingerprint, and the end tags.
QString toHtml(const Report &report)
{
    QString html = frontHtml(report);
    for (const UnitSection &section : report.units)
        html += unitHtml(section);
    return html + closingHtml(report) + pageEnd();
}

} // namespace report
