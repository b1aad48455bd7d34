#include "write/unitwrite.h"

#include "link/conversation.h"
#include "link/heldport.h"
#include "link/serialenvironment.h"
#include "link/settingtable.h"
#include "link/timing.h"
#include "text/phraselist.h"

#include <algorithm>

using namespace commands;
using comparison::Setting;

namespace unitwrite {

Request fromProfile(const Profile &profile, const std::optional<QString> &counterId)
{
    Request request;
    request.mode = profile.mode;
    request.profile = profile;
    request.counterId = counterId;
    return request;
}

bool counterMovesOn(const Outcome &outcome)
{
    return outcome.wroteAnything();
}

namespace {

// The RUDI settings a profile asks for.
QList<Setting> rudiAsked(const Request &request)
{
    QList<Setting> asked;
    if (!request.profile)
        return asked;
    for (const Setting setting : comparison::allSettings()) {
        if (comparison::rudiOnly(setting) &&
            comparison::asked(*request.profile, setting, request.counterId))
            asked << setting;
    }
    return asked;
}

// The settings a request names: those it asks the unit to hold, RUDI-only ones only for a unit
// that is to be in RUDI mode.
QList<Setting> namedSettings(const Request &request, const UnitReading &expected)
{
    QList<Setting> named;
    const bool rudi = expected.mode == TxMode::Rudi;
    if (request.mode)
        named << Setting::Mode;
    if (request.form) {
        named << Setting::Channel << Setting::SpreadingFactor << Setting::NetworkId;
        if (request.formMode == TxMode::Rudi && rudi)
            named << Setting::LocalId << Setting::CastMode << Setting::DestinationId
                  << Setting::MulticastIds;
        return named;
    }
    if (!request.profile)
        return named;
    for (const Setting setting : comparison::allSettings()) {
        if (setting != Setting::Mode && !comparison::rudiOnly(setting) &&
            comparison::asked(*request.profile, setting))
            named << setting;
    }
    if (rudi)
        named += rudiAsked(request);
    return named;
}

// What the unit should hold after the write: the unit as it was, with the request laid over it.
UnitReading expectedOf(const Request &request, const UnitReading &before)
{
    if (request.profile)
        return comparison::resolve(before, *request.profile, request.counterId);
    UnitReading expected = before;
    if (request.mode) {
        expected.mode = *request.mode;
        expected.modeText = profile::modeText(*request.mode);
    }
    if (!request.form)
        return expected;
    const UnitReading sent = writeplan::expectedReading(*request.form, request.formMode);
    expected.channel = sent.channel;
    expected.spreadingFactor = sent.spreadingFactor;
    expected.networkId = sent.networkId;
    if (request.formMode == TxMode::Rudi) {
        expected.localId = sent.localId;
        expected.destinationId = sent.destinationId;
        expected.castMode = sent.castMode;
    }
    return expected;
}

// Whether a command for the setting went out.
bool wasSent(const Outcome &outcome, Setting setting)
{
    return std::any_of(outcome.sentCommands.cbegin(), outcome.sentCommands.cend(),
                       [&](const Command &c) { return c.setting == setting; });
}

// The settings that no command went out for.
QList<Setting> unsentSettings(const Outcome &outcome, const QList<Setting> &named)
{
    QList<Setting> unsent;
    for (const Setting setting : named) {
        if (!wasSent(outcome, setting))
            unsent << setting;
    }
    return unsent;
}

// Ends a write that could not finish; what went out already stays said in the outcome, each
// setting sent marked as not verified.
Outcome &stop(Outcome &outcome, const ConversationTrouble &trouble,
              const QList<Setting> &named = {})
{
    const text::Phrase &why = trouble.failure;
    outcome.trouble = trouble.trouble;
    outcome.failure = why;
    outcome.advice = trouble.advice;
    if (!outcome.wroteAnything()) {
        outcome.verification = verification::failed(why);
        return outcome;
    }
    outcome.verification =
        verification::verify(outcome.beforeSettings, outcome.expected, std::nullopt, named);
    verification::markUnsent(outcome.verification, unsentSettings(outcome, named));
    outcome.verification.verdict = verification::Verdict::Unverified;
    outcome.verification.failure = why;
    outcome.verification.wrote = true;
    return outcome;
}

void takeWrite(Outcome &outcome, const WriteResult &written)
{
    outcome.commands += written.commands;
    outcome.commandsWritten += written.commandsSent;
    outcome.sentCommands += written.commands.mid(0, written.commandsSent);
    if (written.commandsSent > 0)
        outcome.lastCommand = written.commands.at(written.commandsSent - 1).text;
}

} // namespace

Outcome refused(const ConversationTrouble &why)
{
    Outcome outcome;
    return stop(outcome, why);
}

Outcome write(const PortSettings &given, const Request &asked)
{
    // The port stays open from the first conversation to the last, reboot wait included.
    HeldPort hold(environmentOf(given));
    PortSettings port = given;
    port.environment = &hold;
    Outcome outcome;
    if (asked.lastRead) {
        outcome.before = *asked.lastRead;
    } else {
        outcome.first = conversation::readUnit(port);
        if (!outcome.first.complete)
            return stop(outcome, outcome.first);
        outcome.before = outcome.first.reading;
    }
    Request request = asked;
    if (request.chooseLocalId) {
        const LocalIdChoice choice = request.chooseLocalId(outcome.before);
        if (choice.refusal)
            return stop(outcome, *choice.refusal);
        if (choice.counterId)
            request.counterId = choice.counterId;
    }
    const UnitReading &before = outcome.before;
    outcome.beforeSettings = before;
    outcome.expected = expectedOf(request, before);
    const QList<Setting> named = namedSettings(request, outcome.expected);
    // RUDI settings asked of a unit that is to stay in Radio mode cannot be applied.
    const QList<Setting> notApplicable =
        outcome.expected.mode == TxMode::Rudi ? QList<Setting>() : rudiAsked(request);
    const auto verify = [&](const std::optional<UnitReading> &back) {
        outcome.verification =
            verification::verify(outcome.beforeSettings, outcome.expected, back, named);
        verification::markNotApplied(outcome.verification, notApplicable);
        verification::markUnsent(outcome.verification, unsentSettings(outcome, named));
        outcome.verification.wrote = outcome.wroteAnything();
    };
    if (!notApplicable.isEmpty() && request.refuseNotApplicable) {
        QList<text::Phrase> names;
        for (const Setting setting : notApplicable)
            names << settingtable::entry(setting).captionPhrase();
        ConversationTrouble refused;
        refused.trouble = Trouble::NotApplicable;
        refused.failure = text::phrase("Write", "%1 can only be set on a unit in RUDI mode, and "
                                                "this write leaves the unit in Radio mode")
                              .arg(text::listOf(names));
        return stop(outcome, refused);
    }

    if (request.profile) {
        outcome.plan = comparison::plan(before, *request.profile, request.counterId);
        if (outcome.plan.isEmpty()) {
            // Already as asked: one read, no write, no reboot; that read is the unit as left.
            outcome.readBack = before;
            verify(before);
            return outcome;
        }
    }

    // The mode first: the unit only takes and reports the settings of the mode it is in.
    UnitReading base = before;
    const bool modeOnly = !request.profile && !request.form;
    if (request.mode && (modeOnly || !outcome.plan.modeCommand.isEmpty())) {
        PortSettings modePort = port;
        modePort.readTimeout = timing::txModeReadTimeout;
        const Command command{*request.mode == TxMode::Rudi ? modeRudi : modeRadio,
                              comparison::settingName(Setting::Mode), false, Setting::Mode};
        const WriteResult written = conversation::writeUnit(
            modePort, {command}, timing::settingPause, timing::txModeRebootPause);
        takeWrite(outcome, written);
        outcome.commandsWritten = 0;
        outcome.modeSent = written.commandsSent > 0;
        outcome.modeWritten = written.sent;
        outcome.sentWhole = written.sent && modeOnly;
        if (!written.sent)
            return stop(outcome, written, named);
        outcome.back = conversation::readBack(port);
        if (!outcome.back.complete)
            return stop(outcome, outcome.back, named);
        base = outcome.back.reading;
        outcome.afterMode = base;
        // A unit in Radio mode does not report its RUDI settings; the read in RUDI mode shows
        // what it held all along. A setting it held already is no change of this write.
        if (before.mode != TxMode::Rudi && base.mode == TxMode::Rudi) {
            for (const Setting setting : comparison::allSettings()) {
                if (comparison::rudiOnly(setting))
                    comparison::copySetting(base, outcome.beforeSettings, setting);
            }
            // What the profile leaves out, the unit keeps: as it holds it in RUDI mode.
            outcome.expected = expectedOf(request, outcome.beforeSettings);
        }
        if (modeOnly || base.mode != *request.mode) {
            // Nothing more to write, or the unit did not take the mode: then nothing else was
            // sent, and nothing else is "not taken".
            outcome.readBack = base;
            verify(base);
            return outcome;
        }
        // A mode change keeps channel, spreading factor and network ID: a unit that holds other
        // ones now is not the unit read at the start (swapped during the reboot).
        for (const Setting setting :
             {Setting::Channel, Setting::SpreadingFactor, Setting::NetworkId}) {
            if (comparison::sameValue(before, base, setting))
                continue;
            ConversationTrouble swapped;
            swapped.trouble = Trouble::OtherUnit;
            swapped.advice = Advice::ReadFirst;
            swapped.failure =
                text::phrase("Write", "Only the mode was written: after its reboot the unit on %1 "
                                      "holds %2 %3, but the unit read before held %4. Another "
                                      "unit is on the adapter")
                    .arg(port.portName)
                    .arg(settingtable::entry(setting).captionPhrase())
                    .arg(comparison::valueText(base, setting))
                    .arg(comparison::valueText(before, setting));
            return stop(outcome, swapped, named);
        }
        // Those every unit of a site shares: who the unit is, its local ID says.
        if (request.checkAfterMode && base.mode == TxMode::Rudi) {
            if (const auto other = request.checkAfterMode(base))
                return stop(outcome, *other, named);
        }
    }

    // The settings, planned against the unit as it is when the write starts.
    WriteCheck check = conversation::sameUnitCheck(base);
    if (base.mode == TxMode::Rudi) {
        check.readMulticast = request.form ? request.formMode == TxMode::Rudi
                                           : request.profile && request.profile->multicastIds;
    }
    std::optional<MulticastReply> listNow;
    writeplan::MulticastChanges changes;
    const auto planner = [&](const UnitNow &now) {
        listNow = now.multicast;
        QList<Command> commands;
        if (request.form && request.formMode != TxMode::Rudi) {
            commands = writeplan::radioCommands(*request.form);
        } else if (request.form) {
            changes =
                writeplan::reconcileMulticast(request.form->multicastFields, request.shownMulticast,
                                              now.multicast ? now.multicast->all : QStringList());
            commands = writeplan::rudiCommands(*request.form, changes);
        } else {
            UnitReading current = base;
            if (now.multicast)
                current.multicast = now.multicast;
            commands = comparison::plan(current, *request.profile, request.counterId).settings;
        }
        outcome.commandsPlanned = commands.size();
        return commands;
    };
    if (request.profile &&
        comparison::plan(base, *request.profile, request.counterId).settings.isEmpty()) {
        // Only the mode differed: the read after its reboot is the read-back.
        outcome.readBack = base;
        verify(base);
        return outcome;
    }
    // Straight after the first read: let the unit's OK to its at+exit arrive and be dropped.
    if (!request.lastRead && !outcome.modeWritten)
        clockOf(port).pause(timing::conversationGap);
    const WriteResult written =
        conversation::writeUnit(port, check, planner, timing::settingPause, timing::rebootPause);
    takeWrite(outcome, written);
    outcome.sentWhole = written.sent;
    if (!written.sent)
        return stop(outcome, written, named);
    if (request.form && request.formMode == TxMode::Rudi && listNow) {
        // The list the unit should hold: as it was when the write started, with the changes.
        MulticastReply list;
        for (const QString &id : listNow->all) {
            if (!changes.toDelete.contains(id))
                list.all.append(id);
        }
        list.all += changes.toAdd;
        outcome.expected.multicast = list;
    }

    outcome.back = conversation::readBack(port);
    if (!outcome.back.complete)
        return stop(outcome, outcome.back, named);
    outcome.readBack = outcome.back.reading;
    verify(outcome.back.reading);
    return outcome;
}

bool AsLeft::identitySeen() const
{
    return !sentNotRead.contains(Setting::Mode) && !sentNotRead.contains(Setting::NetworkId) &&
           !sentNotRead.contains(Setting::LocalId);
}

AsLeft asLeft(const Outcome &outcome)
{
    AsLeft left;
    if (outcome.readBack) {
        left.reading = *outcome.readBack;
        left.readBack = true;
        return left;
    }
    left.reading = outcome.afterMode ? *outcome.afterMode : outcome.before;
    if (outcome.modeSent && !outcome.afterMode) {
        comparison::copySetting(outcome.expected, left.reading, Setting::Mode);
        left.sentNotRead << Setting::Mode;
    }
    for (const Setting setting : comparison::allSettings()) {
        if (setting == Setting::Mode)
            continue;
        if (!wasSent(outcome, setting))
            continue;
        comparison::copySetting(outcome.expected, left.reading, setting);
        left.sentNotRead << setting;
    }
    return left;
}

std::chrono::milliseconds longestWrite(qint32 baudRate)
{
    using std::chrono::milliseconds;
    // A command of a few dozen bytes, answered at the end of the longest reply the tool takes.
    const milliseconds answer = timing::writeTimeout(64, baudRate) +
                                timing::replyTimeLimit(baudRate, timing::txModeReadTimeout);
    // Every setting's query (the mode's among them) and the exit.
    const int queries = settingtable::all().size() + 1;
    const milliseconds escape = 2 * timing::escapeGap + timing::escapeSettle + answer;
    const milliseconds read =
        escape + queries * answer + timing::radioExitPause + timing::conversationGap;
    const milliseconds reboot =
        timing::rebootWait + timing::rebootGrace + timing::rebootRetryGap + answer;
    // One command per setting but the mode and the list, and a list of ten replaced whole.
    const int commandCount = settingtable::all().size() - 2 + 2 * profile::maxMulticastIds;
    const milliseconds settings = commandCount * (timing::settingPause + answer);
    const milliseconds modeWrite = timing::settingPause + answer + timing::txModeRebootPause;
    return 3 * read + modeWrite + settings + timing::rebootPause + 2 * reboot;
}

RecordRow recordRow(const Outcome &outcome, const RecordContext &context)
{
    RecordRow row = record::newRow(context.operation);
    row.port = context.port;
    row.adapterSerial = context.adapterSerial;
    row.profileFile = context.profileFile;
    row.profileSha256 = context.profileSha256;
    record::setOutcome(row, outcome.before, outcome.readBack, outcome.verification);
    if (!outcome.failure.isEmpty()) {
        const QString written =
            outcome.wroteAnything()
                ? QStringLiteral("%1 of %2 commands written%3")
                      .arg(outcome.commandsWritten)
                      .arg(outcome.commandsPlanned)
                      .arg(outcome.modeWritten ? QStringLiteral(" after the mode") : QString())
                : QStringLiteral("nothing written");
        row.message = QStringLiteral("%1 (%2)").arg(outcome.failure.english(), written);
    }
    return row;
}

} // namespace unitwrite
