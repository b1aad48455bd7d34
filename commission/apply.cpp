/*
 * Reads a unit over its port, sets it beside a profile and, for an Apply, writes what differs and
 * judges the outcome by reading again. applyProfile fills one ApplyResult as it goes: first read,
 * plan, mode, settings, read-back. A step that fails leaves through stop, which keeps the counts
 * gathered so far and picks the verdict from them. recordRow then turns the finished result, good
 * or bad, into a row for the record.
 */
#include "commission/apply.h"

#include "link/conversation.h"
#include "link/timing.h"

using namespace commands;

namespace apply {

// A failed read also gives false, because rows is then empty; look at read.complete before taking
// false as a match.
bool CompareResult::differs() const
{
    for (const comparison::ComparisonRow &row : rows) {
        if (row.differs)
            return true;
    }
    return false;
}

CompareResult compareUnit(const PortSettings &port, const Profile &profile,
                          const std::optional<QString> &counterId)
{
    CompareResult result;
    result.read = conversation::readUnit(port);
    if (result.read.complete)
        result.rows = comparison::compare(result.read.reading, profile, counterId);
    return result;
}

namespace {

// Ends an Apply that could not finish; what was written already stays said in the result.
ApplyResult &stop(ApplyResult &result, Trouble trouble, const QString &why)
{
    result.trouble = trouble;
    result.failure = why;
    // With nothing written the verdict is that of a failed run. Once the mode or a single settings
    // command has gone out it is Unverified, since the unit may hold part of the profile.
    if (!result.wroteAnything()) {
        result.verification = verification::failed(why);
        return result;
    }
    result.verification.verdict = verification::Verdict::Unverified;
    result.verification.failure = why;
    return result;
}

} // namespace

ApplyResult applyProfile(const PortSettings &port, const Profile &profile,
                         const std::optional<QString> &counterId)
{
    ApplyResult result;
    result.first = conversation::readUnit(port);
    if (!result.first.complete)
        return stop(result, result.first.trouble, result.first.failure);
    const UnitReading &before = result.first.reading;
    const UnitReading expected = comparison::resolve(before, profile, counterId);
    result.plan = comparison::plan(before, profile, counterId);
    if (result.plan.isEmpty()) {
        // Already as the profile wants it: one read, no write, no reboot.
        result.verification = verification::verify(before, expected, before);
        return result;
    }

    // The mode first: the unit only reports the settings of the mode it is in.
    UnitReading base = before;
    if (!result.plan.modeCommand.isEmpty()) {
        // The timeout is changed on a copy, so the reads and the settings write below still use
        // the caller's port settings.
        PortSettings modePort = port;
        modePort.readTimeout = timing::txModeReadTimeout;
        const WriteResult written = conversation::writeUnit(
            modePort, {Command{result.plan.modeCommand, QStringLiteral("Transmission Mode")}},
            timing::settingPause, timing::txModeRebootPause);
        if (!written.sent)
            return stop(result, written.trouble, written.failure);
        result.modeWritten = true;
        const ReadResult afterMode = conversation::readBack(port);
        if (!afterMode.complete)
            return stop(result, afterMode.trouble, afterMode.failure);
        base = afterMode.reading;
        // A unit that did not take the mode gets no settings. Trouble stays None because the
        // conversation itself worked; the verdict from verify tells the mismatch. Reading
        // *profile.mode relies on a mode command being planned only for a profile that sets a
        // mode.
        if (base.mode != *profile.mode) {
            result.readBack = base;
            result.verification = verification::verify(before, expected, base);
            result.trouble = Trouble::None;
            return result;
        }
    }

    const comparison::ApplyPlan settings = comparison::plan(base, profile, counterId);
    result.commandsPlanned = settings.settings.size();
    if (!settings.settings.isEmpty()) {
        // Planned again against the list the unit holds when the write starts.
        const auto planner = [&](const UnitNow &now) {
            // The copy takes the fresh multicast list when there is one and keeps the rest of
            // base. commandsPlanned is set again here so that the record counts against the list
            // really planned.
            UnitReading current = base;
            if (now.multicast)
                current.multicast = now.multicast;
            const QList<Command> commands = comparison::plan(current, profile, counterId).settings;
            result.commandsPlanned = commands.size();
            return commands;
        };
        WriteCheck check;
        if (base.mode == TxMode::Rudi) {
            check.localId = base.localId;
            check.readMulticast = profile.multicastIds.has_value();
        }
        const WriteResult written = conversation::writeUnit(
            port, check, planner, timing::settingPause, timing::rebootPause);
        // Stored before the sent test: a write that broke off after 2 of 5 commands must reach
        // stop with 2, or the result would claim nothing was written.
        result.commandsWritten = written.commandsSent;
        if (!written.sent)
            return stop(result, written.trouble, written.failure);
    }

    const ReadResult back = conversation::readBack(port);
    if (!back.complete)
        return stop(result, back.trouble, back.failure);
    result.readBack = back.reading;
    result.verification = verification::verify(before, expected, back.reading);
    return result;
}

RecordRow recordRow(const ApplyResult &result, const QString &portName,
                    const QString &adapterSerial, const QString &profileFile,
                    const QString &profileSha256)
{
    RecordRow row = record::newRow(record::operationApply);
    row.port = portName;
    row.adapterSerial = adapterSerial;
    row.profileFile = profileFile;
    row.profileSha256 = profileSha256;
    record::setOutcome(row, result.first.reading, result.readBack, result.verification);
    if (!result.failure.isEmpty()) {
        // Gives, for example, "3 of 5 commands written after the mode". If the read after the mode
        // change failed, no settings were planned yet and it says "0 of 0 commands written after
        // the mode".
        const QString written =
            result.wroteAnything()
                ? QStringLiteral("%1 of %2 commands written%3")
                      .arg(result.commandsWritten)
                      .arg(result.commandsPlanned)
                      .arg(result.modeWritten ? QStringLiteral(" after the mode") : QString())
                : QStringLiteral("nothing written");
        row.message = QStringLiteral("%1 (%2)").arg(result.failure, written);
    }
    return row;
}

} // namespace apply
