/*
 * Turns the result of a read or an Apply into one exit status, and picks the status to report when
 * several ports ended differently. What the result itself shows is looked at first, and the
 * trouble it carries decides the rest. Severity has an order of its own, apart from the numbers a
 * script sees.
 */
#include "cli/exitstatus.h"

namespace exitstatus {

int code(ExitStatus status)
{
    return int(status);
}

namespace {

// Severity, not the exit code: NotTaken is code 1 but rank 7, NoRegistry is code 8 but rank 3, so
// worse() of the two gives NotTaken.
int rank(ExitStatus status)
{
    switch (status) {
    case ExitStatus::Ok:
        return 0;
    case ExitStatus::PortNotOpened:
        return 1;
    case ExitStatus::NoAnswer:
        return 2;
    case ExitStatus::NoRegistry:
        return 3;
    case ExitStatus::RegistryRefused:
        return 4;
    case ExitStatus::NotRecorded:
        return 5;
    case ExitStatus::PortLost:
        return 6;
    case ExitStatus::NotTaken:
        return 7;
    case ExitStatus::Interrupted:
        return 8;
    case ExitStatus::Usage:
        return 9;
    }
    // Reached only by a value outside the enum; it ranks with the gravest.
    return 9;
}

ExitStatus ofTrouble(Trouble trouble)
{
    switch (trouble) {
    case Trouble::None:
        return ExitStatus::Ok;
    case Trouble::PortNotOpened:
        return ExitStatus::PortNotOpened;
    case Trouble::NotApplicable:
        return ExitStatus::Usage;
    case Trouble::Interrupted:
        return ExitStatus::Interrupted;
    case Trouble::Registry:
        return ExitStatus::NoRegistry;
    case Trouble::IdHeld:
    case Trouble::AlreadyDone:
        return ExitStatus::RegistryRefused;
    case Trouble::LineLost:
        return ExitStatus::PortLost;
    case Trouble::NoAnswer:
    case Trouble::UnknownMode:
    case Trouble::Unreadable:
    case Trouble::Streaming:
    case Trouble::OtherUnit:
        return ExitStatus::NoAnswer;
    }
    return ExitStatus::NoAnswer;
}

} // namespace

ExitStatus worse(ExitStatus a, ExitStatus b)
{
    return rank(a) >= rank(b) ? a : b;
}

ExitStatus ofRead(const ReadResult &read)
{
    if (read.complete)
        return ExitStatus::Ok;
    const ExitStatus status = ofTrouble(read.trouble);
    // An incomplete read that names no trouble would map to Ok; it must not pass as success.
    return status == ExitStatus::Ok ? ExitStatus::NoAnswer : status;
}

ExitStatus ofApply(const unitwrite::Outcome &result)
{
    // Tested before anything else, so a stopped Apply says Interrupted even when some settings
    // went out.
    if (result.trouble == Trouble::Interrupted)
        return ExitStatus::Interrupted;
    // Not "not taken": nothing says the unit refused anything, the adapter went away.
    if (result.trouble == Trouble::LineLost)
        return ExitStatus::PortLost;
    if (result.verified())
        return ExitStatus::Ok;
    // Must follow the verified test: a write that went out counts as NotTaken until it is
    // verified. Below this line nothing was written.
    if (result.wroteAnything() || result.verification.verdict == verification::Verdict::NotTaken)
        return ExitStatus::NotTaken;
    const ExitStatus status = ofTrouble(result.trouble);
    return status == ExitStatus::Ok ? ExitStatus::NoAnswer : status;
}

QString word(ExitStatus status)
{
    switch (status) {
    case ExitStatus::Ok:
        return QStringLiteral("ok");
    case ExitStatus::NotTaken:
        return QStringLiteral("not-taken");
    case ExitStatus::Usage:
        return QStringLiteral("usage");
    case ExitStatus::PortNotOpened:
        return QStringLiteral("port-not-opened");
    case ExitStatus::NoAnswer:
        return QStringLiteral("no-answer");
    case ExitStatus::Interrupted:
        return QStringLiteral("interrupted");
    case ExitStatus::NotRecorded:
        return QStringLiteral("not-recorded");
    case ExitStatus::NoRegistry:
        return QStringLiteral("no-registry");
    case ExitStatus::RegistryRefused:
        return QStringLiteral("registry-refused");
    case ExitStatus::PortLost:
        return QStringLiteral("port-lost");
    }
    return QString();
}

} // namespace exitstatus
