/*
 * Turns the results of the tool's commands into aligned, translated text for people or into
 * indented JSON for scripts; writing the bytes out is left to the caller. Both forms draw on the
 * same helpers: held() picks the settings to list, and portError() finds a port's failure.
 * Failures stay text::Phrase until the last step, where the text output takes shown() and the JSON
 * output english(). A command's branch reads the members of PortOutcome that belong to it and
 * tests flags such as complete or readBack before it uses a reading. The JSON keys and state words
 * are fixed, since scripts match them.
 */
#include "cli/output.h"

#include "site/sitewrite.h"

#include "site/record.h"
#include "site/visibletext.h"
#include "write/comparison.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

using comparison::Setting;

namespace output {

namespace {

// Fills empty cells in the text tables. The JSON functions do not use it: there an empty value is
// an empty string, an empty array or null, or its member is left out.
const QString dash = QStringLiteral("-");

// The tool's words, in the language in use; what scripts read stays English.
class Words
{
    // The free functions here have no QObject to give them tr(). This class supplies one under the
    // name cli, the same name that text::phrase is given below.
    Q_DECLARE_TR_FUNCTIONS(cli)
};

// A setting's caption as the technician's language names it.
QString caption(Setting setting)
{
    // The English setting name is the key of the lookup; translate() gives it back unchanged when
    // no translation is installed for it.
    return QCoreApplication::translate("Setting", comparison::settingName(setting).toUtf8());
}

// The verdict of a write as shown to people; JSON keeps verification::verdictWord.
QString verdictText(verification::Verdict verdict)
{
    // There is no default label, so a compiler that checks enum switches can report a verdict that
    // was added without a text here. A value that matches no case gets the fixed word after the
    // switch.
    switch (verdict) {
    case verification::Verdict::Verified:
        return Words::tr("verified");
    case verification::Verdict::NotTaken:
        return Words::tr("not taken");
    case verification::Verdict::Unverified:
        return Words::tr("unverified");
    case verification::Verdict::Failed:
        return Words::tr("failed");
    case verification::Verdict::Conflict:
        return Words::tr("conflict");
    }
    return verification::verdictWord(verdict);
}

// A unit's outcome in the handover report as shown to people.
QString outcomeText(report::Outcome outcome)
{
    // As in verdictText, the word after the switch is reached only by a value that has no case.
    switch (outcome) {
    case report::Outcome::Verified:
        return Words::tr("verified");
    case report::Outcome::NotVerified:
        return Words::tr("not verified");
    case report::Outcome::Failed:
        return Words::tr("failed");
    case report::Outcome::NothingNeeded:
        return Words::tr("nothing needed");
    case report::Outcome::ReadOnly:
        return Words::tr("read only");
    }
    return report::outcomeWord(outcome);
}

// Columns padded to their widest cell; the last one is not padded.
// Cells come from units and labels: what would move the terminal's text about is shown instead.
QString table(QList<QStringList> rows, int indent = 2)
{
    // Cells are made visible before the widths are measured, since the replacement can change
    // their length. The rows were passed by value, so the caller's cells stay as they were.
    for (QStringList &row : rows) {
        for (QString &cell : row)
            cell = visibletext::visible(cell);
    }
    // The list of widths grows when a longer row turns up, so the rows need not have the same
    // number of cells.
    QList<int> widths;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = std::max(widths.at(i), int(row.at(i).size()));
        }
    }
    QString text;
    for (const QStringList &row : rows) {
        QString line(indent, QLatin1Char(' '));
        for (int i = 0; i < row.size(); ++i) {
            // Two spaces separate the columns. If the widest cell of a column is "Local ID", its
            // width is 8, and "Mode" in that column is padded to 10 characters.
            line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i) + 2) : row.at(i);
        }
        // An empty last cell leaves the padding of the cell before it at the end of the line; it
        // is stripped here. A row of blank cells becomes an empty line, without the indent.
        text +=
            line.trimmed().isEmpty() ? QString() : line.replace(QRegularExpression("\\s+$"), {});
        text += QLatin1Char('\n');
    }
    return text;
}

// Gives four lower-case hex digits with leading zeros: 0x403 becomes 0403. No value gives an empty
// string, which portsText turns into a dash; portsJson tests the optional itself and writes null.
QString hex4(const std::optional<quint16> &value)
{
    return value ? QStringLiteral("%1").arg(*value, 4, 16, QLatin1Char('0')) : QString();
}

// Decides which settings settingsJson and settingsText list. A RUDI-only setting is left out
// unless the unit was read in RUDI mode, whatever value the reading carries. Of the others, one
// with an empty text is left out unless it is an ID list.
bool held(const UnitReading &reading, Setting setting)
{
    if (comparison::rudiOnly(setting) && reading.mode != commands::TxMode::Rudi)
        return false;
    // An empty list is a list the unit holds.
    return settingtable::entry(setting).kind == settingtable::Kind::IdList ||
           !comparison::valueText(reading, setting).isEmpty();
}

// Gives a value the JSON type that fits its kind: the text "7" of a Number becomes the number 7,
// an ID list becomes an array of strings, and other kinds stay strings.
QJsonValue settingValue(Setting setting, const QString &text)
{
    switch (settingtable::entry(setting).kind) {
    case settingtable::Kind::Number: {
        // toInt() returns 0 for text that is no integer, so ok has to be tested; such text is
        // passed on as a string instead of as a false 0.
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? QJsonValue(value) : QJsonValue(text);
    }
    // The IDs are separated by spaces. SkipEmptyParts makes an empty list [] rather than an array
    // that holds one empty string.
    case settingtable::Kind::IdList:
        return QJsonArray::fromStringList(text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    default:
        return text;
    }
}

// Settings that held() turns down are missing from the object, neither null nor empty, so a script
// has to test for the key. An ID list that is held but empty is there, as [].
QJsonObject settingsJson(const UnitReading &reading)
{
    QJsonObject object;
    for (Setting setting : comparison::allSettings()) {
        if (held(reading, setting))
            object.insert(settingKey(setting),
                          settingValue(setting, comparison::valueText(reading, setting)));
    }
    return object;
}

QString settingsText(const UnitReading &reading)
{
    QList<QStringList> rows;
    for (Setting setting : comparison::allSettings()) {
        if (held(reading, setting)) {
            // Only an ID list can be empty at this point, as held() drops any other setting
            // without text. The dash then means a list with no IDs, not an unknown value.
            const QString value = comparison::valueText(reading, setting);
            rows << QStringList{caption(setting), value.isEmpty() ? dash : value};
        }
    }
    return table(rows);
}

// What stopped an Apply, how far its writing got, and what to run next.
text::Phrase applyFailure(const unitwrite::Outcome &result, const QString &port)
{
    // An empty phrase means that nothing failed. reportText tests for that, so it has to be
    // returned before any wording is added.
    if (result.failure.isEmpty())
        return {};
    const text::Phrase failure = say(result.failure, result.advice);
    if (!result.wroteAnything())
        return text::phrase("cli", "Nothing was written: %1").arg(failure);
    // Reached only when something was written to the unit, so each state below is followed by the
    // command that shows what the unit holds now.
    const text::Phrase check =
        text::phrase("cli", "Run 'lora-config-cli read --port %1' to see what it holds.").arg(port);
    text::Phrase state;
    // The test for more than 0 planned commands keeps out a write that only changed the mode: with
    // 0 of 0 the counts are equal, yet the next branch has to describe it. With 5 of 5 written
    // this branch applies; with 3 of 5 it is one of the last two, depending on modeSent.
    if (result.commandsPlanned > 0 && result.commandsWritten == result.commandsPlanned)
        state = text::phrase("cli", "Every setting went out, but the unit was not read back.");
    else if (result.commandsWritten == 0)
        state = text::phrase("cli", "The unit is half-written: its mode was changed, its other "
                                    "settings were not.");
    else if (result.modeSent)
        state = text::phrase("cli", "The unit is half-written: %1 of %2 setting commands went "
                                    "out after the mode change.")
                    .arg(result.commandsWritten)
                    .arg(result.commandsPlanned);
    else
        state = text::phrase("cli", "The unit is half-written: %1 of %2 setting commands went out.")
                    .arg(result.commandsWritten)
                    .arg(result.commandsPlanned);
    // The three parts are joined as phrases, not as strings, so the whole message can still be
    // given in either language.
    return text::phrase("cli", "%1 %2 %3").arg(failure).arg(state).arg(check);
}

text::Phrase rawError(const Report &report, const PortOutcome &outcome)
{
    switch (report.command) {
    case Invocation::Command::Read:
        return say(outcome.read.failure, outcome.read.advice);
    case Invocation::Command::Compare:
        return say(outcome.compare.read.failure, outcome.compare.read.advice);
    case Invocation::Command::Apply:
    case Invocation::Command::Set:
        return outcome.apply ? applyFailure(*outcome.apply, outcome.port) : text::Phrase();
    case Invocation::Command::Ports:
    case Invocation::Command::Check:
    case Invocation::Command::Export:
    case Invocation::Command::Release:
    case Invocation::Command::Report:
    case Invocation::Command::RegistryInit:
    case Invocation::Command::RegistryCopy:
    case Invocation::Command::Plan:
        break;
    }
    return {};
}

// The text output shows it in the technician's language, the JSON output in English.
text::Phrase portError(const Report &report, const PortOutcome &outcome)
{
    return rawError(report, outcome);
}

// The heading of the last column is empty, as it holds only remarks. A row's compared flag is
// tested before differs, so a row that was not compared says so whatever differs holds. A compared
// row that does not differ has an empty remark.
QString compareText(const unitcompare::CompareResult &result)
{
    QList<QStringList> rows{
        {Words::tr("Setting"), Words::tr("Unit"), Words::tr("Profile"), QString()}};
    for (const comparison::ComparisonRow &row : result.rows) {
        // Whether the profile's cell is a dash depends on profileValue, but the text shown is
        // profileWords, which can be in the technician's language. reportJson gives profileValue
        // instead.
        rows << QStringList{caption(row.setting), row.unitValue.isEmpty() ? dash : row.unitValue,
                            row.profileValue.isEmpty() ? dash : row.profileWords.shown(),
                            !row.compared ? Words::tr("not compared")
                            : row.differs ? Words::tr("differs")
                                          : QString()};
    }
    return table(rows);
}

// What the registry made of an Apply: the ID it gave, or the unit it knew.
QString registryText(const PortOutcome &outcome)
{
    // Requires outcome.apply to be set; reportText leaves its branch before this call when it is
    // not.
    const unitwrite::Outcome &result = *outcome.apply;
    // A known unit that was verified without a write gets this one line. The function ends here,
    // so the lines about a reserved ID, a conflict and an unchecked identity are not given for it.
    if (outcome.done && !result.wroteAnything() && result.verified())
        return QStringLiteral("  %1\n").arg(Words::tr("Already commissioned as %1")
                                                .arg(sitewrite::describe(*outcome.done).shown()));
    QString text;
    // counterId tells two cases of a write apart. Unset, with a known unit, the unit kept the ID
    // it had; set, the next block names the ID from the registry.
    if (outcome.done && !outcome.counterId && result.wroteAnything())
        text +=
            QStringLiteral("  %1\n").arg(Words::tr("Kept its local ID: already commissioned as %1")
                                             .arg(sitewrite::describe(*outcome.done).shown()));
    // Only a unit the local-ID command went out to holds the reserved ID; otherwise it was
    // given back.
    if (outcome.counterId && outcome.counterIdHeld)
        text += QStringLiteral("  %1\n").arg(
            (result.readBack ? Words::tr("Local ID from the registry: %1")
                             : Words::tr("Local ID from the registry: %1 (sent, not read back)"))
                .arg(*outcome.counterId));
    // All three values go into one arg() call, which fills the places in a single pass. In a chain
    // of calls, a label that contains %1 or %2 could be taken for a place to fill by the next
    // call.
    if (outcome.conflictWith)
        text += QStringLiteral("  %1\n").arg(
            Words::tr("CONFLICT: local ID %1 of network %2 is held by another unit as well: %3. "
                      "Give this unit another local ID; 'lora-config-cli check' lists the two")
                .arg(outcome.conflictWith->localId, outcome.conflictWith->networkId,
                     sitewrite::describe(*outcome.conflictWith).shown()));
    if (outcome.identityUnchecked)
        text += QStringLiteral("  %1\n").arg(
            Words::tr("Identity not checked: a unit in Radio mode reports no local ID, and holds "
                      "none in the registry"));
    return text;
}

// Shared by the JSON of check, compare, apply and set, so a renamed member changes the documents
// of all four. The status is written as the registry's word, not as a number.
QJsonObject unitJson(const registry::Unit &unit)
{
    return QJsonObject{{QStringLiteral("networkId"), unit.networkId},
                       {QStringLiteral("localId"), unit.localId},
                       {QStringLiteral("status"), registry::statusWord(unit.status)},
                       {QStringLiteral("label"), unit.label},
                       {QStringLiteral("lastSeen"), unit.lastSeen},
                       {QStringLiteral("station"), unit.station},
                       {QStringLiteral("operator"), unit.operatorName},
                       {QStringLiteral("port"), unit.port}};
}

QString applyText(const unitwrite::Outcome &result)
{
    QString text;
    // Without checks there is no table at all, rather than a header row on its own.
    if (!result.verification.checks.isEmpty()) {
        QList<QStringList> rows{{Words::tr("Setting"), Words::tr("Before"), Words::tr("Sent"),
                                 Words::tr("Read back"), QString()}};
        for (const verification::SettingCheck &check : result.verification.checks) {
            // A setting that no command went out for was not sent: the unit held it already,
            // or the write stopped before it.
            const QString sent = !check.wasSent || check.sent.isEmpty() ? dash : check.sent;
            // The order of the tests matters. wasSent comes first: for a setting that was not
            // sent, taken says whether the unit held the value anyway. readBack comes next, since
            // without it nothing is known of a setting that went out. Only after both does taken
            // tell how the write ended.
            const QString mark =
                !check.wasSent ? (check.taken ? Words::tr("already held") : Words::tr("NOT SENT"))
                : !result.readBack ? Words::tr("sent, not read back")
                : check.taken      ? Words::tr("taken")
                                   : Words::tr("NOT TAKEN");
            rows << QStringList{caption(check.setting),
                                check.before.isEmpty() ? dash : check.before, sent,
                                check.held.isEmpty() ? dash : check.held, mark};
        }
        text += table(rows);
    }
    return text;
}

// One word per setting for scripts: what is known of it after the write.
QString checkState(const verification::SettingCheck &check, bool readBack)
{
    // The same cases in the same order as the marks in applyText, so a new case has to be added to
    // both. A setting that went out is sent-not-read while readBack is false, even if taken is
    // true.
    if (!check.wasSent)
        return check.taken ? QStringLiteral("already-held") : QStringLiteral("not-sent");
    if (!readBack)
        return QStringLiteral("sent-not-read");
    return check.taken ? QStringLiteral("taken") : QStringLiteral("not-taken");
}

// readBack says whether the unit was read after the write and holds for all rows alike. The text
// table shows a dash for a setting that no command went out for; here sent is passed on as it is,
// so a script has to read wasSent with it.
QJsonArray checksJson(const verification::Verification &verification, bool readBack)
{
    QJsonArray checks;
    for (const verification::SettingCheck &check : verification.checks) {
        checks.append(QJsonObject{{QStringLiteral("setting"), settingKey(check.setting)},
                                  {QStringLiteral("name"), check.name},
                                  {QStringLiteral("before"), check.before},
                                  {QStringLiteral("sent"), check.sent},
                                  {QStringLiteral("wasSent"), check.wasSent},
                                  {QStringLiteral("readBack"), check.held},
                                  {QStringLiteral("taken"), check.taken},
                                  {QStringLiteral("state"), checkState(check, readBack)}});
    }
    return checks;
}

} // namespace

// The setting's fixed key from the setting table. The JSON documents use it as the member name in
// settings, before and after, and as the value of setting in rows and checks, so a script can
// match one with the other.
QString settingKey(Setting setting)
{
    return settingtable::entry(setting).key;
}

// Adds the next step to a failure. The templates bring the punctuation that follows %1, so the
// failure has to come without a full stop: "no answer" with ReadAgain becomes "no answer; run the
// command again." An empty failure stays empty only with Advice::None, and reportText leaves out
// its Failed line only for an empty error.
text::Phrase say(const text::Phrase &failure, Advice advice)
{
    switch (advice) {
    case Advice::None:
        break;
    case Advice::Replug:
        return text::phrase("cli", "%1: plug the adapter in again and run 'lora-config-cli "
                                   "ports' to see the ports.")
            .arg(failure);
    case Advice::PowerCycle:
        return text::phrase("cli",
                            "%1: switch the unit off and on again, then run the command again.")
            .arg(failure);
    case Advice::ReadAgain:
        return text::phrase("cli", "%1; run the command again.").arg(failure);
    case Advice::ReadFirst:
        return text::phrase("cli", "%1: run the command again.").arg(failure);
    case Advice::Decide:
        return text::phrase("cli", "%1. If it is that unit, run the command again with "
                                   "'--if-done keep'; if it is a second unit, with "
                                   "'--if-done renumber' to give it a new local ID.")
            .arg(failure);
    case Advice::CorrectLabel:
        return text::phrase("cli", "%1. Scan the label on this unit again and give it with "
                                   "'--label'.")
            .arg(failure);
    case Advice::OtherId:
        return text::phrase("cli", "%1. Give this unit another local ID or network ID; "
                                   "'lora-config-cli check' shows the unit that holds it.")
            .arg(failure);
    }
    return failure;
}

// The words are those typed on the command line, so the registry's subcommands have two.
// reportJson writes them as the document's command member, which makes them part of what scripts
// match.
QString commandName(Invocation::Command command)
{
    switch (command) {
    case Invocation::Command::Ports:
        return QStringLiteral("ports");
    case Invocation::Command::Read:
        return QStringLiteral("read");
    case Invocation::Command::Compare:
        return QStringLiteral("compare");
    case Invocation::Command::Apply:
        return QStringLiteral("apply");
    case Invocation::Command::Set:
        return QStringLiteral("set");
    case Invocation::Command::Check:
        return QStringLiteral("check");
    case Invocation::Command::Export:
        return QStringLiteral("export");
    case Invocation::Command::Release:
        return QStringLiteral("release");
    case Invocation::Command::Report:
        return QStringLiteral("report");
    case Invocation::Command::RegistryInit:
        return QStringLiteral("registry init");
    case Invocation::Command::RegistryCopy:
        return QStringLiteral("registry copy");
    case Invocation::Command::Plan:
        return QStringLiteral("plan");
    }
    return QString();
}

// An empty list gives a sentence instead of a table with only a header. The vendor and product IDs
// pass through hex4(), so a missing ID becomes an empty string and then a dash, like the other
// missing texts.
QByteArray portsText(const QList<PortEntry> &ports)
{
    if (ports.isEmpty())
        return (Words::tr("No serial ports found.") + QLatin1Char('\n')).toLocal8Bit();
    QList<QStringList> rows{{Words::tr("Port"), Words::tr("Description"), Words::tr("Maker"),
                             Words::tr("VID"), Words::tr("PID"), Words::tr("Serial"),
                             Words::tr("USB")}};
    for (const PortEntry &port : ports) {
        const auto or_dash = [](const QString &text) { return text.isEmpty() ? dash : text; };
        rows << QStringList{port.name,
                            or_dash(port.description),
                            or_dash(port.manufacturer),
                            or_dash(hex4(port.vendorId)),
                            or_dash(hex4(port.productId)),
                            or_dash(port.serialNumber),
                            isUsbPort(port) ? Words::tr("yes") : Words::tr("no")};
    }
    // No port line stands above this table, so it is printed without the indent that the tables in
    // reportText have.
    return table(rows, 0).toLocal8Bit();
}

// A known ID is a string of four hex digits, not a number, and an unknown one is null; the other
// unknown texts stay empty strings. Each port has the same members, and no ports give an empty
// array.
QByteArray portsJson(const QList<PortEntry> &ports)
{
    QJsonArray array;
    for (const PortEntry &port : ports) {
        QJsonObject object{{QStringLiteral("name"), port.name},
                           {QStringLiteral("description"), port.description},
                           {QStringLiteral("manufacturer"), port.manufacturer},
                           {QStringLiteral("serialNumber"), port.serialNumber},
                           {QStringLiteral("usb"), isUsbPort(port)}};
        object.insert(QStringLiteral("vendorId"),
                      port.vendorId ? QJsonValue(hex4(port.vendorId)) : QJsonValue());
        object.insert(QStringLiteral("productId"),
                      port.productId ? QJsonValue(hex4(port.productId)) : QJsonValue());
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("ports")},
                                     {QStringLiteral("ports"), array}})
        .toJson(QJsonDocument::Indented);
}

// Gives one block per port, with an empty line before each block once there is text. The command's
// own lines come first, then the failure, the record's error and the registry's error. Those last
// three stand after the switch, so they do not depend on how far the command's branch got.
QByteArray reportText(const Report &report)
{
    QString text;
    for (const PortOutcome &outcome : report.outcomes) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        // Fetched before the switch but printed after it, so that the reason stands under whatever
        // could be read or written.
        const QString error = portError(report, outcome).shown();
        switch (report.command) {
        case Invocation::Command::Read:
            text += outcome.port + QLatin1Char('\n');
            // An incomplete reading leaves the port's name alone, with the failure printed under
            // it.
            if (outcome.read.complete)
                text += settingsText(outcome.read.reading);
            break;
        case Invocation::Command::Compare: {
            const int differing = int(
                std::count_if(outcome.compare.rows.begin(), outcome.compare.rows.end(),
                              [](const comparison::ComparisonRow &row) { return row.differs; }));
            text += outcome.port;
            // Without a complete reading no count is given, as 0 differing rows would read as
            // "nothing differs". One has a text of its own because tr() picks a plural form only
            // through a loaded translation; the English source would otherwise read "1 settings
            // differ".
            if (outcome.compare.read.complete)
                text += QStringLiteral(": %1\n").arg(
                    differing == 0   ? Words::tr("nothing differs")
                    : differing == 1 ? Words::tr("1 setting differs")
                                     : Words::tr("%n settings differ", nullptr, differing));
            else
                text += QLatin1Char('\n');
            if (outcome.compare.read.complete)
                text += compareText(outcome.compare);
            if (outcome.done)
                text += QStringLiteral("  %1\n").arg(
                    Words::tr("Already commissioned as %1")
                        .arg(sitewrite::describe(*outcome.done).shown()));
            break;
        }
        case Invocation::Command::Apply:
        case Invocation::Command::Set:
            // This leaves the switch, not the loop, so errors of the record and the registry are
            // still given for the port.
            if (!outcome.apply)
                break;
            text += QStringLiteral("%1: %2\n")
                        .arg(outcome.port, verdictText(outcome.apply->verification.verdict));
            // After a failure the summary is left out, as the Failed line below the table gives
            // the reason and says how far the write got.
            if (outcome.apply->failure.isEmpty())
                text += QStringLiteral("  ") + outcome.apply->verification.summary().shown() +
                        QLatin1Char('\n');
            text += applyText(*outcome.apply);
            text += registryText(outcome);
            break;
        case Invocation::Command::Ports:
        case Invocation::Command::Check:
        case Invocation::Command::Export:
        case Invocation::Command::Release:
        case Invocation::Command::Report:
        case Invocation::Command::RegistryInit:
        case Invocation::Command::RegistryCopy:
        case Invocation::Command::Plan:
            break;
        }
        if (!error.isEmpty())
            text += QStringLiteral("  %1\n").arg(Words::tr("Failed: %1").arg(error));
        if (!outcome.recordError.isEmpty())
            text += QStringLiteral("  %1\n").arg(
                Words::tr("Record: %1").arg(outcome.recordError.shown()));
        // At most one registry line is printed. A pending row comes first because its sentence
        // also says that the row is kept and sent later; any other registry error is given as it
        // is.
        if (outcome.registryPending)
            text += QStringLiteral("  %1\n").arg(
                Words::tr("Registry: %1; kept in the journal, sent on the next call to the "
                          "registry")
                    .arg(outcome.registryError.shown()));
        else if (!outcome.registryError.isEmpty())
            text += QStringLiteral("  %1\n").arg(
                Words::tr("Registry: %1").arg(outcome.registryError.shown()));
    }
    // Encoded for the locale in use, while the JSON documents are UTF-8 everywhere.
    return text.toLocal8Bit();
}

// Lists the duplicates first, then the open reservations, each of these with its next step. Clean
// findings give a sentence, so a good result is not an empty output.
QByteArray findingsText(const registry::Findings &findings)
{
    if (findings.clean())
        return (Words::tr("No local ID is held by two units, and no reservation is open.") +
                QLatin1Char('\n'))
            .toLocal8Bit();
    QString text;
    for (const registry::Duplicate &duplicate : findings.duplicates) {
        // tr() fills %n with the number of units that share the ID and picks the plural form;
        // arg() then fills %1 and %2.
        text += Words::tr("Network %1: local ID %2 is held by %n units:", nullptr,
                          int(duplicate.units.size()))
                    .arg(duplicate.networkId, duplicate.localId) +
                QLatin1Char('\n');
        for (const registry::Unit &unit : duplicate.units)
            text += QStringLiteral("  %1\n").arg(sitewrite::describe(unit).shown());
    }
    for (const registry::OpenReservation &open : findings.open) {
        const registry::Unit &unit = open.unit;
        // A negative age stands for an unknown one and gets a sentence without the seconds.
        // Otherwise the age is made a string first, so that all six values fit into one arg()
        // call.
        text += (open.ageSeconds < 0
                     ? Words::tr("Network %1: local ID %2 is reserved, of unknown age, at station "
                                 "%3 (%4, port %5).")
                           .arg(unit.networkId, unit.localId, unit.station,
                                sitewrite::describe(unit).shown(), unit.port)
                     : Words::tr("Network %1: local ID %2 is reserved, %3 s ago by the registry's "
                                 "clock, at station %4 (%5, port %6).")
                           .arg(unit.networkId, unit.localId, QString::number(open.ageSeconds),
                                unit.station, sitewrite::describe(unit).shown(), unit.port)) +
                QLatin1Char('\n');
        // Collects the operations' numbers while they are printed. Operations 12 and 15 give
        // "--evidence 12 --evidence 15", which the release command below carries after --force.
        QStringList evidence;
        for (const registry::Evidence &seen : open.evidence) {
            text +=
                QStringLiteral("  %1\n").arg(Words::tr("Evidence: operation %1, %2 at %3 on %4: %5")
                                                 .arg(QString::number(seen.id), seen.operation,
                                                      seen.station, seen.time, seen.verdict));
            evidence << QStringLiteral("--evidence %1").arg(seen.id);
        }
        // The order of the tests decides the advice. releaseAdvised() comes first and offers a
        // release without --force. Failing that, any evidence means that a unit may hold the ID,
        // so the command needs --force and the operations' numbers. With neither, the write may
        // still be going, and no release command is offered.
        if (open.releaseAdvised())
            text += QStringLiteral("  %1\n").arg(
                Words::tr("Left open by a run that did not end; nothing since says a unit holds "
                          "it. Once you know none does: lora-config-cli release --network %1 "
                          "--local %2")
                    .arg(unit.networkId, unit.localId));
        else if (!open.evidence.isEmpty())
            text += QStringLiteral("  %1\n").arg(
                Words::tr("A unit may hold it: read the unit these operations name. Only when "
                          "none holds it: lora-config-cli release --network %1 --local %2 "
                          "--force %3")
                    .arg(unit.networkId, unit.localId, evidence.join(QLatin1Char(' '))));
        else
            text += QStringLiteral("  %1\n").arg(
                Words::tr("Its write may still be going (a write takes up to %1 s): do not "
                          "release it yet.")
                    .arg(registry::longestWriteSeconds()));
    }
    return text.toLocal8Bit();
}

// Carries the same findings as findingsText, with the units written by unitJson. Both arrays are
// there in any case and are empty when there is nothing to list, so a script can loop over them
// without a test.
QByteArray findingsJson(const registry::Findings &findings)
{
    QJsonArray duplicates;
    for (const registry::Duplicate &duplicate : findings.duplicates) {
        QJsonArray units;
        for (const registry::Unit &unit : duplicate.units)
            units.append(unitJson(unit));
        duplicates.append(QJsonObject{{QStringLiteral("networkId"), duplicate.networkId},
                                      {QStringLiteral("localId"), duplicate.localId},
                                      {QStringLiteral("units"), units}});
    }
    QJsonArray open;
    for (const registry::OpenReservation &reservation : findings.open) {
        // Starts from the unit's members and adds those of the reservation, so both stand on one
        // level. ageSeconds is passed on as it is: a negative number means that the age is
        // unknown.
        QJsonObject entry = unitJson(reservation.unit);
        entry.insert(QStringLiteral("ageSeconds"), reservation.ageSeconds);
        QJsonArray evidence;
        // Here operation is the number that release takes after --evidence; the word for what was
        // done goes under kind.
        for (const registry::Evidence &seen : reservation.evidence)
            evidence.append(QJsonObject{{QStringLiteral("operation"), seen.id},
                                        {QStringLiteral("kind"), seen.operation},
                                        {QStringLiteral("station"), seen.station},
                                        {QStringLiteral("time"), seen.time},
                                        {QStringLiteral("verdict"), seen.verdict}});
        entry.insert(QStringLiteral("evidence"), evidence);
        entry.insert(QStringLiteral("releaseAdvised"), reservation.releaseAdvised());
        open.append(entry);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("check")},
                                     {QStringLiteral("clean"), findings.clean()},
                                     {QStringLiteral("duplicates"), duplicates},
                                     {QStringLiteral("openReservations"), open}})
        .toJson(QJsonDocument::Indented);
}

// Gives one entry per port and the status of the whole run. port, exitCode, status and error are
// in each entry, with error empty when nothing failed. Which other members there are depends on
// the command and on how far it got, so a script has to test for them. Phrases are written in
// English, whatever language the text output uses.
QByteArray reportJson(const Report &report)
{
    QJsonArray results;
    for (const PortOutcome &outcome : report.outcomes) {
        QJsonObject entry{{QStringLiteral("port"), outcome.port},
                          {QStringLiteral("exitCode"), exitstatus::code(outcome.status)},
                          {QStringLiteral("status"), exitstatus::word(outcome.status)},
                          {QStringLiteral("error"), portError(report, outcome).english()}};
        switch (report.command) {
        case Invocation::Command::Read:
            if (outcome.read.complete)
                entry.insert(QStringLiteral("settings"), settingsJson(outcome.read.reading));
            break;
        case Invocation::Command::Compare: {
            // Without a complete reading settings, rows and differs are all left out. A missing
            // differs therefore means that nothing is known, not that the unit matches the
            // profile.
            if (!outcome.compare.read.complete)
                break;
            entry.insert(QStringLiteral("settings"), settingsJson(outcome.compare.read.reading));
            QJsonArray rows;
            for (const comparison::ComparisonRow &row : outcome.compare.rows) {
                // Rows that were not compared are listed too, so a script should look at compared
                // before it takes a false differs for a match.
                rows.append(QJsonObject{{QStringLiteral("setting"), settingKey(row.setting)},
                                        {QStringLiteral("name"), row.name},
                                        {QStringLiteral("unit"), row.unitValue},
                                        {QStringLiteral("profile"), row.profileValue},
                                        {QStringLiteral("compared"), row.compared},
                                        {QStringLiteral("differs"), row.differs}});
            }
            entry.insert(QStringLiteral("rows"), rows);
            if (outcome.done)
                entry.insert(QStringLiteral("alreadyCommissioned"), unitJson(*outcome.done));
            entry.insert(QStringLiteral("differs"), outcome.compare.differs());
            break;
        }
        case Invocation::Command::Apply:
        case Invocation::Command::Set: {
            // The entry then keeps its common members, and the registry's members are still added
            // after the switch.
            if (!outcome.apply)
                break;
            const unitwrite::Outcome &result = *outcome.apply;
            entry.insert(QStringLiteral("verdict"),
                         verification::verdictWord(result.verification.verdict));
            // The summary is given the failure with its advice and is written for failed results
            // too, while the text output prints it only without a failure. The error member above
            // goes further and also says how much of the write went out.
            entry.insert(QStringLiteral("summary"),
                         result.verification.summary(say(result.failure, result.advice)).english());
            entry.insert(QStringLiteral("checks"),
                         checksJson(result.verification, result.readBack.has_value()));
            entry.insert(QStringLiteral("modeWritten"), result.modeWritten);
            entry.insert(QStringLiteral("commandsWritten"), result.commandsWritten);
            entry.insert(QStringLiteral("commandsPlanned"), result.commandsPlanned);
            // before needs a complete first reading and after needs a read back. A write that
            // stopped in the middle can therefore have the first without the second.
            if (result.first.complete)
                entry.insert(QStringLiteral("before"), settingsJson(result.first.reading));
            if (result.readBack)
                entry.insert(QStringLiteral("after"), settingsJson(*result.readBack));
            // Only a unit the local-ID command went out to holds the reserved ID.
            if (outcome.counterId && outcome.counterIdHeld)
                entry.insert(QStringLiteral("counterLocalId"), *outcome.counterId);
            if (outcome.conflictWith)
                entry.insert(QStringLiteral("conflictWith"), unitJson(*outcome.conflictWith));
            // A unit in Radio mode reports no local ID: who it is was not checked.
            entry.insert(QStringLiteral("identityChecked"), !outcome.identityUnchecked);
            // Left out when there is no error, so its presence alone tells that the record has a
            // problem, whatever the verdict on the unit says.
            if (!outcome.recordError.isEmpty())
                entry.insert(QStringLiteral("recordError"), outcome.recordError.english());
            if (outcome.done)
                entry.insert(QStringLiteral("alreadyCommissioned"), unitJson(*outcome.done));
            break;
        }
        case Invocation::Command::Ports:
        case Invocation::Command::Check:
        case Invocation::Command::Export:
        case Invocation::Command::Release:
        case Invocation::Command::Report:
        case Invocation::Command::RegistryInit:
        case Invocation::Command::RegistryCopy:
        case Invocation::Command::Plan:
            break;
        }
        if (!outcome.registryError.isEmpty())
            entry.insert(QStringLiteral("registryError"), outcome.registryError.english());
        // Written only when true, so a script has to read a missing member as false. registryError
        // above stands on its own and is also given when no row is pending.
        if (outcome.registryPending)
            entry.insert(QStringLiteral("registryPending"), true);
        results.append(entry);
    }
    // The outer exitCode and status come from report.status as the caller set it; they are not
    // worked out here from the entries in results.
    QJsonObject document{{QStringLiteral("command"), commandName(report.command)},
                         {QStringLiteral("exitCode"), exitstatus::code(report.status)},
                         {QStringLiteral("status"), exitstatus::word(report.status)},
                         {QStringLiteral("results"), results}};
    if (!report.profileFile.isEmpty())
        document.insert(QStringLiteral("profile"), report.profileFile);
    if (!report.logError.isEmpty())
        document.insert(QStringLiteral("logError"), report.logError.english());
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// Builds the handover report as text: a heading, the totals, one row per unit, the duplicates and
// open reservations, and last the fingerprint with the command that checks it. The parameter
// report does not hide the namespace in report::listedTime, since a name before :: is looked up
// without regard to variables.
QByteArray handoverText(const report::Report &report)
{
    // A network without a name has a heading of its own, so that no empty brackets appear.
    QString text =
        (report.networkName.isEmpty()
             ? Words::tr("Network %1, %2 to %3")
                   .arg(report.networkId, report::listedTime(record::timeText(report.since)),
                        report::listedTime(record::timeText(report.until)))
             : Words::tr("Network %1 (%2), %3 to %4")
                   .arg(report.networkId, report.networkName,
                        report::listedTime(record::timeText(report.since)),
                        report::listedTime(record::timeText(report.until)))) +
        QLatin1Char('\n');
    const report::Totals &t = report.totals;
    // %1 is the number of units and %2 to %6 are the outcomes in the order of the sentence. A
    // translation may move the places, but their numbers have to stay with their meaning.
    text += Words::tr("Units %1: %2 verified, %3 not verified or written in part, %4 failed, "
                      "%5 nothing needed, %6 read only")
                .arg(report::numberText(t.units), report::numberText(t.verified),
                     report::numberText(t.notVerified), report::numberText(t.failed),
                     report::numberText(t.nothingNeeded), report::numberText(t.readOnly)) +
            QLatin1Char('\n');
    // Attempts that sent nothing to any unit are counted apart from the units above, and the line
    // is dropped when there are none. The cast is there because tr() takes its count as an int.
    if (t.attemptsWithoutUnit > 0)
        text +=
            Words::tr("%n attempts sent nothing to any unit", nullptr, int(t.attemptsWithoutUnit)) +
            QLatin1Char('\n');
    QList<QStringList> rows{{Words::tr("Local ID"), Words::tr("Label"), Words::tr("Outcome"),
                             Words::tr("Time"), Words::tr("Station"), Words::tr("Operator")}};
    for (const report::UnitSection &unit : report.units) {
        // The argument's type belongs to the namespace report, so an unqualified call would search
        // that namespace as well; output:: keeps to the function above. A unit with both marks
        // reads "verified, duplicate ID, reservation open".
        QString outcome = output::outcomeText(unit.outcome);
        if (unit.duplicate)
            outcome += QStringLiteral(", ") + Words::tr("duplicate ID");
        if (unit.openReservation)
            outcome += QStringLiteral(", ") + Words::tr("reservation open");
        rows << QStringList{unit.localId.isEmpty() ? dash : unit.localId,
                            unit.label.isEmpty() ? dash : unit.label,
                            outcome,
                            report::listedTime(unit.time),
                            unit.station,
                            unit.operatorName};
    }
    // With no units there is no table, as rows would hold only its header.
    if (!report.units.isEmpty())
        text += table(rows);
    // The duplicates, and the open reservations after them, come from the report's own lists and
    // not from the marks in the rows above, so each of them is named even if the table has no row
    // for it.
    for (const registry::Duplicate &duplicate : report.duplicates)
        text += Words::tr("Local ID %1 is held by %n units", nullptr, int(duplicate.units.size()))
                    .arg(duplicate.localId) +
                QLatin1Char('\n');
    for (const registry::Unit &unit : report.openReservations)
        text += Words::tr("Local ID %1 is reserved and the write did not end (%2, %3)")
                    .arg(unit.localId, unit.station, report::listedTime(unit.firstSeen)) +
                QLatin1Char('\n');
    // Not tied to any condition: a report without units ends with the fingerprint and the check
    // command as well.
    text += Words::tr("Fingerprint %1").arg(report.fingerprint) + QLatin1Char('\n') +
            Words::tr("Check: %1").arg(report::checkCommand(report)) + QLatin1Char('\n');
    // UTF-8 whatever the locale, unlike reportText and findingsText, which use the local encoding.
    return text.toUtf8();
}

// Describes a run that ended with bad usage, so exitCode and status are fixed. results is an empty
// array, which lets a script loop over it as it does over the document of reportJson.
QByteArray usageJson(const QString &command, const QString &error)
{
    QJsonObject doc{{QStringLiteral("exitCode"), exitstatus::code(ExitStatus::Usage)},
                    {QStringLiteral("status"), exitstatus::word(ExitStatus::Usage)},
                    {QStringLiteral("error"), error},
                    {QStringLiteral("results"), QJsonArray()}};
    // The member is left out when the command is not known, as in the call from main(), where the
    // arguments could not be parsed into one.
    if (!command.isEmpty())
        doc.insert(QStringLiteral("command"), command);
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

} // namespace output
