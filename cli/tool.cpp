#include "cli/tool.h"

#include "platform/language.h"

#include "cli/assignments.h"
#include "cli/conversationfile.h"
#include "cli/exitstatus.h"
#include "cli/output.h"
#include "cli/pdfprogram.h"
#include "cli/planoutput.h"
#include "cli/portobserver.h"
#include "cli/portrunner.h"
#include "cli/progress.h"
#include "cli/recordandlog.h"
#include "cli/registryoption.h"
#include "link/conversation.h"
#include "link/timing.h"
#include "plan/plancheck.h"
#include "plan/planfile.h"
#include "platform/quitsignals.h"
#include "ports/portchoice.h"
#include "profiles/profile.h"
#include "report/outputfile.h"
#include "report/report.h"
#include "site/record.h"
#include "site/registry.h"
#include "site/registrylocation.h"
#include "site/sitewrite.h"
#include "site/stationsession.h"
#include "write/unitwrite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const text::Phrase exportWhat = outputfile::theExport();
const text::Phrase pageWhat = outputfile::thePage();
const text::Phrase pdfWhat = outputfile::thePdf();

// What an Apply or a set needs besides its port; shared read-only by the ports' threads.
struct ApplyJob
{
    StationSession::ProfileJob profile;
    QHash<QString, QString> adapterSerials;
    // Each port's thread makes a session of its own: a registry connection of its own.
    StationSession::Setup station;
    QHash<QString, QString> labels;
    // Per port, where the network has a plan: the profile of the label's row, or why the label
    // gets none (nothing is sent to that unit).
    QHash<QString, Profile> planned;
    QHash<QString, text::Phrase> planRefusals;
    // Set when a record append was left behind on a stop request; it may still be blocked.
    std::atomic<bool> *appendLeft = nullptr;
};

StationSession::Unit unitOf(const PortSettings &port, const ApplyJob &job)
{
    return {job.adapterSerials.value(port.portName), job.labels.value(port.portName)};
}

// A label the plan gives nothing: refused before the unit is read. The text says what to do.
ConversationTrouble planRefusal(const text::Phrase &text)
{
    ConversationTrouble trouble;
    trouble.failure = text;
    trouble.trouble = Trouble::IdHeld;
    return trouble;
}

// The verdict in a progress step; the transcript keeps the English word.
text::Phrase verdictPhrase(verification::Verdict verdict)
{
    switch (verdict) {
    case verification::Verdict::Verified:
        return text::phrase("cli", "verified");
    case verification::Verdict::NotTaken:
        return text::phrase("cli", "not taken");
    case verification::Verdict::Unverified:
        return text::phrase("cli", "unverified");
    case verification::Verdict::Failed:
        return text::phrase("cli", "failed");
    case verification::Verdict::Conflict:
        return text::phrase("cli", "conflict");
    }
    return text::Phrase::fact(verification::verdictWord(verdict));
}

PortOutcome applyOn(const PortSettings &port, const ApplyJob &job)
{
    PortOutcome outcome;
    if (job.planRefusals.contains(port.portName)) {
        outcome.apply = unitwrite::refused(planRefusal(job.planRefusals.value(port.portName)));
        outcome.status = exitstatus::ofApply(*outcome.apply);
        port.observer->step(text::phrase("cli", "Failed: not in the plan"));
        return outcome;
    }
    // The label's row of the plan beats the profile's own local-ID rule.
    StationSession::ProfileJob profile = job.profile;
    profile.profile = job.planned.value(port.portName, job.profile.profile);
    StationSession session(job.station);
    const StationSession::WriteOutcome written = session.apply(port, profile, unitOf(port, job));
    if (written.recordRefusal) {
        ConversationTrouble refused;
        refused.failure = *written.recordRefusal;
        outcome.apply = unitwrite::refused(refused);
        outcome.recordError = *written.recordRefusal;
        outcome.status = ExitStatus::NotRecorded;
        port.observer->step(text::phrase("cli", "Failed: not recorded"));
        return outcome;
    }
    const sitewrite::Result &result = written.written;
    outcome.apply = result.outcome;
    outcome.counterId = result.reserved;
    outcome.done = result.done;
    outcome.counterIdHeld = result.reservedHeld;
    outcome.conflictWith = result.conflictWith;
    outcome.identityUnchecked = result.identityUnchecked;
    outcome.registryError = result.registryError;
    outcome.registryPending = result.registryPending;
    outcome.status = exitstatus::ofApply(*outcome.apply);
    if (written.record.left) {
        *job.appendLeft = true;
        outcome.status = exitstatus::worse(outcome.status, ExitStatus::Interrupted);
    }
    outcome.recordError = written.record.error;
    if (outcome.apply->verified())
        port.observer->step(text::phrase("cli", "Done: %1")
                                .arg(verdictPhrase(outcome.apply->verification.verdict)));
    else
        port.observer->step(text::phrase("cli", "Failed: %1")
                                .arg(verdictPhrase(outcome.apply->verification.verdict)));
    return outcome;
}

void endStep(const PortSettings &port, const ReadResult &read)
{
    port.observer->step(read.complete ? text::phrase("cli", "Done")
                                      : text::phrase("cli", "Failed"));
}

// A write that left no record row, or a log that could not be written, is no success: the
// run's status says so, whatever the units did. The log ends with that status.
void settleFiles(output::Report &report, ConversationFile &log)
{
    // The outcomes are gone through first, since the log's closing line carries the status they
    // lead to.
    for (const PortOutcome &outcome : report.outcomes) {
        // A read the registry missed changed nothing on the unit; a write it missed did.
        if (!outcome.recordError.isEmpty() || (!outcome.registryError.isEmpty() && outcome.apply))
            report.status = exitstatus::worse(report.status, ExitStatus::NotRecorded);
    }
    if (!log.isOpen())
        return;
    // The closing line is worded from the status reached so far. A fault in writing it goes into
    // the report, which is printed afterwards and ends with the worse status.
    if (const auto fault =
            log.close(runfiles::logClosing(QDateTime::currentDateTime(), report.status))) {
        report.logError = *fault;
        report.status = exitstatus::worse(report.status, ExitStatus::NotRecorded);
    }
}

struct PlanRefusal
{
    ExitStatus status = ExitStatus::Usage;
    text::Phrase message; // English in JSON, shown on stderr
};

ExitStatus statusOfRegistryFault(registry::Fault fault)
{
    switch (fault) {
    case registry::Fault::BadInput:
    case registry::Fault::BadLocation:
        return ExitStatus::Usage;
    case registry::Fault::Held:
    case registry::Fault::LabelHeld:
    case registry::Fault::IdsUsedUp:
        return ExitStatus::RegistryRefused;
    case registry::Fault::Stopped:
        return ExitStatus::Interrupted;
    default:
        return ExitStatus::NoRegistry;
    }
}

QStringList replacedLabels(const QList<plan::Replacement> &replacements)
{
    QStringList labels;
    for (const plan::Replacement &replacement : replacements)
        labels << replacement.oldLabel;
    return labels;
}

// Where the profile's network has a plan: the whole network checked (an apply only), a
// replacement made, and each port's profile taken from its label's row. Nothing is sent to
// any unit before this is done.
std::optional<PlanRefusal> preparePlan(const Invocation &invocation, const Profile &profile,
                                       ApplyJob &job, const std::atomic<bool> *stop,
                                       const Tool::Links &links)
{
    Registry registry(job.station.registry);
    if (!job.station.operatorName.isEmpty())
        registry.setOperatorName(job.station.operatorName);
    if (!job.station.station.isEmpty())
        registry.setStation(job.station.station);
    registry.setStop(stop);
    // Only a replacement writes; the plan is read as a check reads it, beside another
    // station's write.
    registry.setReadOnly(invocation.replaces.isEmpty());
    const bool apply = invocation.command == Invocation::Command::Apply;
    StationSession::PlanOutcome planned = StationSession::planFor(
        registry, profile,
        apply ? StationSession::PlanUse::Apply : StationSession::PlanUse::Compare,
        apply ? job.profile.ifDone : sitewrite::IfDone::Ask);
    const QString &network = planned.network;
    const auto failure = [](const registry::Failure &f) {
        return PlanRefusal{statusOfRegistryFault(f.fault), f.message};
    };
    if (planned.refusal == StationSession::PlanRefusal::Registry)
        return failure(*planned.failure);
    if (!planned.planned()) {
        if (!invocation.replaces.isEmpty() && !network.isEmpty())
            return PlanRefusal{ExitStatus::Usage,
                               text::phrase("Tool", "--replaces %1: network %2 has no plan; a "
                                                    "replacement takes a planned unit's row")
                                   .arg(invocation.replaces)
                                   .arg(network)};
        return std::nullopt;
    }
    if (planned.refusal == StationSession::PlanRefusal::RenumberPlanned)
        return PlanRefusal{ExitStatus::Usage,
                           text::phrase("Tool", "--if-done renumber: network %1 has a plan, "
                                                "and a planned unit's row gives its local ID")
                               .arg(network)};
    if (planned.refusal == StationSession::PlanRefusal::Findings)
        return PlanRefusal{
            ExitStatus::Usage,
            text::phraseN("Tool", "the plan of network %1 has %n finding(s), the first %2; no "
                                  "unit of it is written until the plan is corrected (see '%3 "
                                  "plan check --network %1')")
                .arg(network)
                .arg(planoutput::findingText(planned.findings.first()))
                .arg(commandline::toolName)
                .count(int(planned.findings.size()))};
    QStringList ports = invocation.ports;
    if (!invocation.replaces.isEmpty()) {
        const QString newPort = job.labels.keys().first();
        const QString newLabel = job.labels.value(newPort);
        QString oldId;
        for (const plan::Row &row : planned.plan->rows) {
            if (row.label == invocation.replaces)
                oldId = row.localId;
        }
        // The old unit still on the line is no failed unit: two units would answer to one ID.
        for (const QString &other : invocation.ports) {
            if (other == newPort || oldId.isEmpty())
                continue;
            PortSettings settings;
            settings.portName = other;
            settings.baudRate = invocation.baudRate;
            settings.readTimeout = timing::readTimeout;
            if (links)
                settings.environment = links(other);
            if (StationSession::holdsId(conversation::readUnit(settings), network, oldId))
                return PlanRefusal{
                    ExitStatus::RegistryRefused,
                    text::phrase("Tool", "Nothing was sent: the unit %1 (local ID %2 of network "
                                         "%3) is on %4; a unit still on the line is not "
                                         "replaced. Take it off, or write it by its own label")
                        .arg(invocation.replaces)
                        .arg(oldId)
                        .arg(network)
                        .arg(other)};
        }
        StationSession::replaceIn(registry, planned, invocation.replaces, newLabel);
        if (planned.refusal == StationSession::PlanRefusal::Replace) {
            PlanRefusal refused = failure(*planned.failure);
            if (planned.failure->fault == registry::Fault::BadInput)
                refused.status = ExitStatus::RegistryRefused;
            refused.message = text::phrase("Tool", "Nothing was sent: %1").arg(refused.message);
            return refused;
        }
        if (planned.refused())
            return failure(planned.failure.value_or(registry::Failure{}));
        ports = QStringList{newPort};
    }
    for (const QString &port : ports) {
        const QString label = job.labels.value(port);
        if (!apply && label.isEmpty())
            continue; // a compare without a label compares with the profile
        StationSession::PlanOutcome row = planned;
        StationSession::planLabel(row, profile, label);
        if (row.profile)
            job.planned.insert(port, *row.profile);
        else
            job.planRefusals.insert(
                port, planoutput::labelRefusalText(*row.labelRefusal, row.label, network));
    }
    return std::nullopt;
}

// The operator and station given on the command line go with every row written; unset, the
// registry's own defaults stand.
void signAs(Registry &registry, const Invocation &invocation)
{
    if (!invocation.operatorName.isEmpty())
        registry.setOperatorName(invocation.operatorName);
    if (!invocation.station.isEmpty())
        registry.setStation(invocation.station);
}

} // namespace

Tool::Tool(FILE *out, FILE *err) : m_out(out), m_err(err) {}

int Tool::runCommandLine(const QStringList &arguments)
{
    m_arguments = arguments;
    const CommandLineResult parsed = commandline::parse(arguments);
    if (parsed.invocation)
        return run(*parsed.invocation);
    const QByteArray text = parsed.text.toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), parsed.toStderr ? m_err : m_out);
    // A script that asked for JSON gets a document that says so, not an empty stdout.
    if (parsed.toStderr && arguments.contains(QStringLiteral("--json"))) {
        // In English, as every JSON document is: scripts read it.
        language::use(language::english);
        const QString english = commandline::parse(arguments).text;
        const QByteArray doc = output::usageJson(QString(), english.trimmed());
        std::fwrite(doc.constData(), 1, size_t(doc.size()), m_out);
    }
    // Help that did not reach stdout is no success either.
    if ((std::fflush(m_out) != 0 || std::ferror(m_out)) && parsed.exitCode == 0) {
        const QByteArray message =
            QCoreApplication::translate("cli", "%1: cannot write the output to stdout\n")
                .arg(commandline::toolName)
                .toLocal8Bit();
        std::fputs(message.constData(), m_err);
        return exitstatus::code(ExitStatus::NotRecorded);
    }
    std::fflush(m_err);
    return parsed.exitCode;
}

int Tool::run(const Invocation &invocation)
{
    m_json = invocation.json;
    m_command = invocation.command;
    int status = 0;
    switch (invocation.command) {
    case Invocation::Command::Ports:
        status = runPorts(invocation);
        break;
    case Invocation::Command::Check:
    case Invocation::Command::Export:
    case Invocation::Command::Release:
        status = runRegistry(invocation);
        break;
    case Invocation::Command::RegistryInit:
        status = runRegistry(invocation);
        break;
    case Invocation::Command::RegistryCopy:
        status = copyRegistry(invocation);
        break;
    case Invocation::Command::Plan:
        status = runPlanAction(invocation);
        break;
    case Invocation::Command::Report:
        status = runReport(invocation);
        break;
    default: {
        Invocation once = invocation;
        if (const auto refused = oneNamePerPort(once))
            status = usage(*refused);
        else
            status = runUnits(once);
        break;
    }
    }
    // What a script reads from stdout is the result: output that did not get there (a full
    // disk, a closed pipe or stdout) is no success.
    if (std::fflush(m_out) != 0 && m_outError.isEmpty())
        m_outError = QString::fromLocal8Bit(std::strerror(errno));
    if (!m_outError.isEmpty() || std::ferror(m_out)) {
        printError(text::phrase("Tool", "cannot write the output to stdout: %1")
                       .arg(m_outError.isEmpty() ? text::phrase("Tool", "write error")
                                                 : text::Phrase::fact(m_outError)));
        if (status != exitstatus::code(ExitStatus::Usage))
            status =
                exitstatus::code(exitstatus::worse(ExitStatus(status), ExitStatus::NotRecorded));
    }
    return status;
}

std::optional<text::Phrase> Tool::oneNamePerPort(Invocation &invocation)
{
    // One adapter under two names (a link in /dev/serial/by-id and its target) would get two
    // conversations at once on one unit: it is used once, under the name given first.
    for (const PortAlias &alias : portAliases(invocation.ports)) {
        const auto label = invocation.labels.constFind(alias.name);
        if (label != invocation.labels.constEnd()) {
            const auto firstLabel = invocation.labels.constFind(alias.first);
            if (firstLabel != invocation.labels.constEnd() && *firstLabel != *label)
                return text::phrase("Tool", "--port %1 and --port %2 are one adapter (%3) with "
                                            "two labels, %4 and %5; give it once")
                    .arg(alias.first)
                    .arg(alias.name)
                    .arg(alias.device)
                    .arg(*firstLabel)
                    .arg(*label);
            const QString moved = *label;
            invocation.labels.remove(alias.name);
            invocation.labels.insert(alias.first, moved);
        }
        invocation.ports.removeOne(alias.name);
        printError(text::phrase("Tool", "--port %1 is the adapter of --port %2 (%3): used once, "
                                        "as %2")
                       .arg(alias.name)
                       .arg(alias.first)
                       .arg(alias.device));
    }
    return std::nullopt;
}

int Tool::runRegistry(const Invocation &invocation)
{
    if (invocation.command == Invocation::Command::RegistryInit)
        return initRegistry(invocation);
    const std::optional<RegistryLocation> location = locateRegistry(invocation);
    if (!location)
        return usage(m_registryRefusal);
    if (invocation.command == Invocation::Command::Export && !invocation.outputPath.isEmpty()) {
        if (const auto refused = outputfile::refusal(invocation.outputPath, exportWhat))
            return usage(*refused);
    }
    Registry registry(*location);
    signAs(registry, invocation);
    // Only release writes; a check or an export reads a registry that takes no writes too.
    registry.setReadOnly(invocation.command != Invocation::Command::Release);
    const auto failed = [this](const registry::Failure &failure) {
        printError(withAdvice(failure));
        // A bad ID or nothing open to release is the user's to mend; anything else the registry's.
        const bool asked = failure.fault == registry::Fault::BadInput ||
                           failure.fault == registry::Fault::NotOpen ||
                           failure.fault == registry::Fault::MayBeHeld;
        const ExitStatus status = asked ? ExitStatus::Usage : ExitStatus::NoRegistry;
        if (m_json)
            printJson(output::usageJson(output::commandName(m_command), failure.message.english()),
                      status);
        return exitstatus::code(status);
    };
    switch (invocation.command) {
    case Invocation::Command::Check: {
        const auto findings = registry.check(invocation.network);
        if (!findings.ok())
            return failed(findings.failure());
        if (invocation.json)
            printJson(output::findingsJson(*findings));
        else
            print(registryLine() + output::findingsText(*findings));
        // Like diff: 1 when there is something to look at.
        return findings->clean() ? exitstatus::code(ExitStatus::Ok)
                                 : exitstatus::code(ExitStatus::NotTaken);
    }
    case Invocation::Command::Export: {
        const auto bytes = registry.exportCsv(invocation.network);
        if (!bytes.ok())
            return failed(bytes.failure());
        if (invocation.outputPath.isEmpty()) {
            print(*bytes);
            return exitstatus::code(ExitStatus::Ok);
        }
        if (const auto error = outputfile::write(invocation.outputPath, *bytes, exportWhat)) {
            printError(error->shown());
            return exitstatus::code(ExitStatus::NotRecorded);
        }
        return exitstatus::code(ExitStatus::Ok);
    }
    case Invocation::Command::Release: {
        const auto released = registry.releaseOpen(invocation.network, invocation.localId,
                                                   invocation.force, invocation.evidence);
        if (!released.ok())
            return failed(released.failure());
        print((text::phrase("Tool", "Released local ID %1 of network %2 in the registry %3.")
                   .arg(invocation.localId.toUpper())
                   .arg(invocation.network.toUpper())
                   .arg(m_registryName)
                   .shown() +
               QLatin1Char('\n'))
                  .toLocal8Bit());
        return exitstatus::code(ExitStatus::Ok);
    }
    default:
        return exitstatus::code(ExitStatus::Usage);
    }
}

int Tool::runPorts(const Invocation &invocation)
{
    const QList<PortEntry> ports = platformPorts();
    locateRegistry(invocation);
    if (invocation.json)
        printJson(output::portsJson(ports));
    else
        print(output::portsText(ports));
    return exitstatus::code(ExitStatus::Ok);
}

int Tool::runUnits(const Invocation &invocation)
{
    ApplyJob job;
    job.appendLeft = &m_appendLeft;
    std::optional<Profile> profile;
    output::Report report;
    report.command = invocation.command;

    if (!invocation.profilePath.isEmpty()) {
        const ProfileResult loaded = profile::load(invocation.profilePath);
        if (!loaded.ok())
            // A syntax error names the file with its line and column already.
            return usage(
                loaded.syntaxError
                    ? loaded.error
                    : text::phrase("cli", "%1: %2").arg(invocation.profilePath).arg(loaded.error));
        profile = loaded.profile;
        report.profileFile = QFileInfo(invocation.profilePath).fileName();
        job.profile.profileFile = report.profileFile;
        job.profile.profileSha256 = profile::sha256Hex(loaded.content);
    }
    if (invocation.command == Invocation::Command::Set) {
        const AssignmentsResult parsed = assignments::parse(invocation.assignments);
        if (!parsed.profile)
            return usage(parsed.error);
        profile = parsed.profile;
        // The record says what was asked, where an Apply names its profile file.
        job.profile.profileFile =
            QStringLiteral("set ") + invocation.assignments.join(QLatin1Char(' '));
        job.profile.typed = true;
    }
    if (const auto refused = runfiles::check(invocation, record::defaultFolder()))
        return usage(*refused);

    const std::optional<RegistryLocation> location = locateRegistry(invocation);
    if (!location)
        return usage(m_registryRefusal);
    job.station.registry = *location;
    job.station.operatorName = invocation.operatorName;
    job.station.station = invocation.station;
    job.station.recordFolder = record::defaultFolder();
    // Carried once for the whole run, below, not by each port's thread at once.
    job.station.importCounters = false;
    // A location with a typo in it, or one chosen in the window that is gone, stops the run
    // before any port: no unit is read or written beside a registry that is not the one meant.
    if (const auto refused = registry::refusedLocation(job.station.registry)) {
        const text::Phrase error = withAdvice(*refused);
        printError(error);
        if (m_json)
            printJson(output::usageJson(output::commandName(m_command), error.english()),
                      ExitStatus::NoRegistry);
        return exitstatus::code(ExitStatus::NoRegistry);
    }
    job.labels = invocation.labels;
    job.profile.ifDone = invocation.ifDone == Invocation::IfDone::Keep ? sitewrite::IfDone::Keep
                         : invocation.ifDone == Invocation::IfDone::Renumber
                             ? sitewrite::IfDone::Renumber
                             : sitewrite::IfDone::Ask;
    // Ctrl+C ends a registry call of the plan's as it ends a port's conversation.
    std::atomic<bool> stop{false};
    Progress *shownProgress = nullptr;
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, [&stop, &shownProgress](int) {
        if (!stop.exchange(true) && shownProgress)
            shownProgress->note(commandline::toolName + QStringLiteral(": ") +
                                text::phrase("Tool", "stopping: every unit is told to leave "
                                                     "command mode and its port is closed…")
                                    .shown());
    });
    if (profile && (invocation.command == Invocation::Command::Apply ||
                    invocation.command == Invocation::Command::Compare)) {
        // On a thread of its own (a QThread: it may read other ports), so that the signals of
        // Ctrl+C are seen while it waits.
        std::optional<PlanRefusal> refused;
        {
            QEventLoop waiting;
            const std::unique_ptr<QThread> worker(QThread::create(
                [&] { refused = preparePlan(invocation, *profile, job, &stop, m_links); }));
            QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit,
                             Qt::QueuedConnection);
            worker->start();
            waiting.exec();
            worker->wait();
        }
        if (refused) {
            if (refused->status == ExitStatus::Usage)
                return usage(refused->message);
            printError(refused->message);
            if (m_json)
                printJson(
                    output::usageJson(output::commandName(m_command), refused->message.english()),
                    refused->status);
            return exitstatus::code(refused->status);
        }
    }
    // The counters an earlier version kept are carried into the registry before the first
    // apply; a registry that cannot be used says so on each port.
    if (profile && invocation.command == Invocation::Command::Apply &&
        profile->localId.kind == LocalIdRule::Kind::Counter) {
        StationSession(job.station).importCounters();
    }
    // A replacement writes the new unit only; the other ports were read.
    const QStringList ports =
        invocation.replaces.isEmpty() ? invocation.ports : QStringList(job.labels.keys());
    const int count = int(ports.size());
    // One local ID for several units is a duplicate by construction.
    if (profile && profile->localId.kind == LocalIdRule::Kind::Fixed && count > 1 &&
        job.planned.isEmpty() && job.planRefusals.isEmpty() &&
        (invocation.command == Invocation::Command::Apply ||
         invocation.command == Invocation::Command::Set))
        return usage(text::phraseN("Tool", "local ID %1 cannot be given to %n units at once; "
                                           "give one port, or a counter rule in a profile")
                         .arg(profile->localId.value)
                         .count(count));

    ConversationFile logFile;
    if (!invocation.logPath.isEmpty()) {
        const QStringList arguments =
            m_arguments.isEmpty() ? QCoreApplication::arguments() : m_arguments;
        if (const auto error = logFile.open(
                invocation.logPath, runfiles::logHeading(QDateTime::currentDateTime(), arguments,
                                                         invocation.profilePath)))
            return usage(*error);
    }
    if (profile) {
        job.profile.profile = *profile;
        if (invocation.command == Invocation::Command::Apply ||
            invocation.command == Invocation::Command::Set) {
            for (const PortEntry &entry : platformPorts())
                job.adapterSerials.insert(entry.name, entry.serialNumber);
        }
    }

    // Rewritten lines only on the process's own stderr, when it is a terminal.
    const Progress::Style style = invocation.quiet  ? Progress::Style::Off
                                  : m_err == stderr ? Progress::styleForStderr()
                                                    : Progress::Style::Lines;
    Progress progress(style, ports, m_err);
    shownProgress = &progress;

    std::vector<std::unique_ptr<PortObserver>> observers;
    std::vector<std::unique_ptr<PortRunner>> runners;
    for (int i = 0; i < count; ++i) {
        const QString &name = ports.at(i);
        observers.push_back(std::make_unique<PortObserver>(i, name, &progress,
                                                           logFile.isOpen() ? &logFile : nullptr));
        PortSettings settings;
        settings.portName = name;
        settings.baudRate = invocation.baudRate;
        settings.observer = observers.back().get();
        settings.stop = &stop;
        if (m_links)
            settings.environment = m_links(name);
        PortRunner::Job work;
        switch (invocation.command) {
        case Invocation::Command::Read:
            work = [&job](const PortSettings &port) {
                PortOutcome outcome;
                StationSession session(job.station);
                const StationSession::ReadOutcome read =
                    session.read(port, {job.adapterSerials.value(port.portName), {}});
                outcome.read = read.read;
                outcome.registryError = read.registryError;
                outcome.status = exitstatus::ofRead(outcome.read);
                endStep(port, outcome.read);
                return outcome;
            };
            break;
        case Invocation::Command::Compare:
            work = [&job](const PortSettings &port) {
                PortOutcome outcome;
                if (job.planRefusals.contains(port.portName)) {
                    static_cast<ConversationTrouble &>(outcome.compare.read) =
                        planRefusal(job.planRefusals.value(port.portName));
                    outcome.status = exitstatus::ofRead(outcome.compare.read);
                    endStep(port, outcome.compare.read);
                    return outcome;
                }
                StationSession::ProfileJob profile = job.profile;
                profile.profile = job.planned.value(port.portName, job.profile.profile);
                StationSession session(job.station);
                const StationSession::CompareOutcome compared =
                    session.compare(port, profile, {job.adapterSerials.value(port.portName), {}});
                outcome.compare = compared.compare;
                outcome.registryError = compared.registryError;
                outcome.done = compared.known;
                outcome.status = exitstatus::ofRead(outcome.compare.read);
                endStep(port, outcome.compare.read);
                return outcome;
            };
            break;
        case Invocation::Command::Apply:
        case Invocation::Command::Set:
            work = [&job](const PortSettings &port) { return applyOn(port, job); };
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
        runners.push_back(std::make_unique<PortRunner>(settings, work));
    }

    QEventLoop loop;
    std::atomic<int> running{count};
    for (auto &runner : runners) {
        runner->start([&running, &loop] {
            if (--running == 0)
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    }
    loop.exec();
    for (auto &runner : runners) {
        runner->join();
        report.outcomes << runner->outcome();
        report.status = exitstatus::worse(report.status, runner->outcome().status);
    }

    settleFiles(report, logFile);
    if (invocation.json)
        printJson(output::reportJson(report));
    else
        print(output::reportText(report) + registryLine());
    for (const PortOutcome &outcome : report.outcomes) {
        if (!outcome.recordError.isEmpty())
            printError(QStringLiteral("%1: %2").arg(outcome.port, outcome.recordError.shown()));
        if (outcome.registryPending)
            printError(text::phrase("Tool", "%1: not in the registry yet: %2; kept in the "
                                            "journal, and sent on the next call to the registry")
                           .arg(outcome.port)
                           .arg(outcome.registryError));
        else if (!outcome.registryError.isEmpty())
            printError(text::phrase("Tool", "%1: not in the registry: %2")
                           .arg(outcome.port)
                           .arg(outcome.registryError));
        if (outcome.status == ExitStatus::Ok)
            continue;
        text::Phrase error;
        if (outcome.apply && outcome.apply->failure.isEmpty())
            error = outcome.apply->verification.summary();
        else if (outcome.apply && !outcome.apply->wroteAnything())
            error = text::phrase("cli", "Nothing was written: %1")
                        .arg(output::say(outcome.apply->failure, outcome.apply->advice));
        else if (outcome.apply)
            error = output::say(outcome.apply->failure, outcome.apply->advice);
        else if (invocation.command == Invocation::Command::Compare)
            error = output::say(outcome.compare.read.failure, outcome.compare.read.advice);
        else
            error = output::say(outcome.read.failure, outcome.read.advice);
        printError(QStringLiteral("%1: %2").arg(outcome.port, error.shown()));
    }
    if (!report.logError.isEmpty())
        printError(report.logError);
    return exitstatus::code(report.status);
}

int Tool::runReport(const Invocation &invocation)
{
    const std::optional<RegistryLocation> location = locateRegistry(invocation);
    if (!location)
        return usage(m_registryRefusal);
    for (const auto &[path, what] :
         {std::pair(invocation.htmlPath, pageWhat), std::pair(invocation.pdfPath, pdfWhat)}) {
        if (path.isEmpty())
            continue;
        if (const auto refused = outputfile::refusal(path, what))
            return usage(*refused);
    }
    Registry registry(*location);
    registry.setReadOnly(true);
    report::Query query;
    query.networkId = invocation.network;
    query.since = invocation.since;
    query.until = invocation.until;
    const auto gathered = report::gather(registry, query);
    if (!gathered.ok()) {
        // A network it does not hold is the user's; a registry that cannot be used is not.
        if (gathered.fault() == registry::Fault::BadInput)
            return usage(gathered.error());
        printError(withAdvice(gathered.failure()));
        if (m_json)
            printJson(output::usageJson(output::commandName(m_command), gathered.error().english()),
                      ExitStatus::NoRegistry);
        return exitstatus::code(ExitStatus::NoRegistry);
    }
    const report::Report &made = *gathered;

    // The files first, so that the JSON's status says whether they were written.
    ExitStatus status = ExitStatus::Ok;
    QList<text::Phrase> errors;
    if (!invocation.htmlPath.isEmpty()) {
        if (const auto error =
                outputfile::write(invocation.htmlPath, report::toHtml(made).toUtf8(), pageWhat))
            errors << *error;
    }
    if (!invocation.pdfPath.isEmpty()) {
        if (const auto error = pdfprogram::write(made, invocation.pdfPath))
            errors << *error;
    }
    if (!errors.isEmpty())
        status = ExitStatus::NotRecorded;
    if (invocation.json) {
        QJsonObject document = report::toDocument(made).object();
        document.insert(QStringLiteral("command"), output::commandName(invocation.command));
        document.insert(QStringLiteral("exitCode"), exitstatus::code(status));
        document.insert(QStringLiteral("status"), exitstatus::word(status));
        QJsonArray english;
        for (const text::Phrase &error : errors)
            english.append(error.english());
        document.insert(QStringLiteral("errors"), english);
        printJson(QJsonDocument(document).toJson(QJsonDocument::Indented));
    } else {
        print(output::handoverText(made) + registryLine());
    }
    for (const text::Phrase &error : errors)
        printError(error.shown());
    return exitstatus::code(status);
}

int Tool::usage(const QString &message)
{
    // stderr gets the message in either mode. With JSON asked for, stdout gets a document as well,
    // so a script that parses it is not left with nothing. A refusal that comes before a registry
    // was chosen names none.
    printError(message);
    if (m_json)
        printJson(output::usageJson(output::commandName(m_command), message));
    return exitstatus::code(ExitStatus::Usage);
}

int Tool::usage(const text::Phrase &message)
{
    printError(message);
    if (m_json)
        printJson(output::usageJson(output::commandName(m_command), message.english()));
    return exitstatus::code(ExitStatus::Usage);
}

QByteArray Tool::registryLine() const
{
    return (text::phrase("Tool", "Registry: %1").arg(m_registryName).shown() + QLatin1Char('\n'))
        .toLocal8Bit();
}

std::optional<RegistryLocation> Tool::locateRegistry(const Invocation &invocation)
{
    const ChosenLocation chosen = registryoption::location(invocation.registry);
    m_registrySource = registrylocation::sourceWord(chosen.source);
    if (!chosen.ok()) {
        // The text as given, unless it holds a password.
        m_registryName =
            registrylocation::holdsSecret(chosen.text)
                ? registrylocation::refused(chosen.text, chosen.parsed.error).described()
                : text::Phrase::fact(chosen.text);
        m_registryRefusal = chosen.parsed.error;
        return std::nullopt;
    }
    m_registryName = chosen.location().described();
    return chosen.location();
}

text::Phrase Tool::withAdvice(const registry::Failure &failure) const
{
    if (failure.fault != registry::Fault::Missing)
        return failure.message;
    const text::Phrase where =
        m_registrySource == QLatin1String("option")
            ? text::Phrase::fact(QStringLiteral("--registry"))
        : m_registrySource == QLatin1String("environment")
            ? text::Phrase::fact(QString::fromLatin1(registryoption::environmentVariable))
            : text::phrase("Tool", "the location chosen in the window (Site Units)");
    return text::phrase("Tool", "%1. Correct %2, or make a new registry there with '%3 registry "
                                "init %4'")
        .arg(failure.message)
        .arg(where)
        .arg(commandline::toolName)
        .arg(m_registryName);
}

int Tool::initRegistry(const Invocation &invocation)
{
    const LocationResult location = registrylocation::parseNew(invocation.newRegistry);
    if (!location.ok())
        return usage(location.error);
    m_registryName = location.location->described();
    m_registrySource = registrylocation::sourceWord(LocationSource::Option);
    const bool existed = location.location->engine == RegistryLocation::Engine::Sqlite &&
                         QFileInfo::exists(location.location->sqlitePath);
    Registry registry(*location.location);
    const auto opened = registry.open();
    if (!opened.ok()) {
        printError(opened.error());
        if (m_json)
            printJson(output::usageJson(output::commandName(m_command), opened.error().english()),
                      ExitStatus::NoRegistry);
        return exitstatus::code(ExitStatus::NoRegistry);
    }
    if (m_json)
        printJson(
            QJsonDocument(QJsonObject{{QStringLiteral("command"), output::commandName(m_command)},
                                      {QStringLiteral("exitCode"), 0},
                                      {QStringLiteral("status"), exitstatus::word(ExitStatus::Ok)},
                                      {QStringLiteral("made"), !existed}})
                .toJson(QJsonDocument::Indented));
    else
        print(((existed ? text::phrase("Tool", "%1 is a registry already; nothing was changed.")
                        : text::phrase("Tool", "Made the registry %1."))
                   .arg(m_registryName)
                   .shown() +
               QLatin1Char('\n'))
                  .toLocal8Bit());
    return exitstatus::code(ExitStatus::Ok);
}

void Tool::printJson(const QByteArray &document, std::optional<ExitStatus> status)
{
    // Every document names the registry it used, and where that choice came from.
    QJsonObject object = QJsonDocument::fromJson(document).object();
    if (!m_registrySource.isEmpty()) {
        object.insert(QStringLiteral("registry"), m_registryName.english());
        object.insert(QStringLiteral("registrySource"), m_registrySource);
    }
    if (status) {
        object.insert(QStringLiteral("exitCode"), exitstatus::code(*status));
        object.insert(QStringLiteral("status"), exitstatus::word(*status));
    }
    const QJsonArray results = object.value(QStringLiteral("results")).toArray();
    for (const QJsonValue &result : results) {
        if (result.toObject().value(QStringLiteral("registryPending")).toBool())
            object.insert(QStringLiteral("registryPending"), true);
    }
    print(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void Tool::print(const QByteArray &bytes)
{
    // Flushed on each call, so that a full disk shows here, with errno fresh, and not at exit. A
    // short count is a failure too.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out) != size_t(bytes.size()) ||
        std::fflush(m_out) != 0) {
        // The first error is kept, as later ones may merely follow from it. run reads it at the
        // end and sets the status.
        if (m_outError.isEmpty())
            m_outError = QString::fromLocal8Bit(std::strerror(errno));
    }
}

void Tool::printError(const QString &message)
{
    // Put together as one buffer before it is written, so name, message and line end go out in a
    // single call.
    const QByteArray bytes =
        (commandline::toolName + QStringLiteral(": ") + message + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_err);
    std::fflush(m_err);
}

int Tool::registryFailed(const registry::Failure &failure)
{
    printError(withAdvice(failure));
    const ExitStatus status = statusOfRegistryFault(failure.fault);
    if (m_json)
        printJson(output::usageJson(output::commandName(m_command), failure.message.english()),
                  status);
    return exitstatus::code(status);
}

int Tool::runPlanAction(const Invocation &invocation)
{
    const std::optional<RegistryLocation> location = locateRegistry(invocation);
    if (!location)
        return usage(m_registryRefusal);
    const bool import = invocation.planAction == Invocation::PlanAction::Import;
    if (invocation.planAction == Invocation::PlanAction::Export &&
        !invocation.outputPath.isEmpty()) {
        if (const auto refused = outputfile::refusal(invocation.outputPath, exportWhat))
            return usage(*refused);
    }
    Registry registry(*location);
    signAs(registry, invocation);
    registry.setReadOnly(!import);

    Profile profile;
    QString network;
    QList<plan::Row> rows;
    QList<text::Phrase> changed;
    const auto shownLines = [&changed] {
        QStringList lines;
        for (const text::Phrase &line : changed)
            lines << line.shown();
        return lines;
    };
    if (import) {
        const ProfileResult loaded = profile::load(invocation.planProfile);
        if (!loaded.ok())
            return usage(
                loaded.syntaxError
                    ? loaded.error
                    : text::phrase("cli", "%1: %2").arg(invocation.planProfile).arg(loaded.error));
        profile = *loaded.profile;
        if (!profile.networkId)
            return usage(text::phrase("Tool", "%1 names no network ID: a plan's network is its "
                                              "profile's")
                             .arg(invocation.planProfile));
        network = *plan::fourDigits(*profile.networkId);
        const QFileInfo info(invocation.planPath);
        if (!info.isFile())
            return usage(text::phrase("Tool", "%1: no such file").arg(invocation.planPath));
        QFile file(invocation.planPath);
        if (info.size() > plan::maxFileSize || !file.open(QIODevice::ReadOnly))
            return usage(text::phrase("Tool", "%1: %2")
                             .arg(invocation.planPath)
                             .arg(file.isOpen() ? text::phrase("Tool", "too large for a plan")
                                                : text::Phrase::fact(file.errorString())));
        const plan::ParseResult parsed = plan::parse(file.readAll());
        if (!parsed.ok()) {
            for (const plan::Refusal &refusal : parsed.refusals)
                printError(QStringLiteral("%1: %2").arg(info.fileName(),
                                                        planoutput::refusalText(refusal).shown()));
            QSet<int> refusedRows;
            for (const plan::Refusal &refusal : parsed.refusals)
                refusedRows.insert(refusal.row);
            printError(text::phraseN("Tool", "nothing was imported: %n row(s) refused")
                           .count(int(refusedRows.size())));
            if (m_json)
                printJson(planoutput::refusalsJson(parsed.refusals), ExitStatus::Usage);
            return exitstatus::code(ExitStatus::Usage);
        }
        rows = parsed.rows;
        const auto before = registry.storedPlan(network);
        if (!before.ok())
            return registryFailed(before.failure());
        if (before->has_value()) {
            changed = planoutput::changeLines(plan::changes((*before)->rows, rows));
            for (const text::Phrase &line : profile::differencePhrases((*before)->profile, profile))
                changed << text::phrase("Plan", "~ profile: %1").arg(line);
            if (!changed.isEmpty() && !invocation.yes) {
                print((text::phrase("Tool", "The new plan of network %1 changes:")
                           .arg(network)
                           .shown() +
                       QStringLiteral("\n  ") + shownLines().join(QStringLiteral("\n  ")) +
                       QLatin1Char('\n'))
                          .toUtf8());
                return usage(text::phraseN("Tool", "nothing was imported: run again with --yes "
                                                   "to take the %n change(s)")
                                 .count(int(changed.size())));
            }
        }
        if (const auto stored = registry.storePlan(profile, rows); !stored.ok())
            return registryFailed(stored.failure());
    } else {
        network = plan::fourDigits(invocation.network).value_or(invocation.network);
        const auto stored = registry.storedPlan(network);
        if (!stored.ok())
            return registryFailed(stored.failure());
        if (!stored->has_value())
            return usage(text::phrase("Tool", "network %1 has no plan in the registry %2; see '%3 "
                                              "plan import'")
                             .arg(network)
                             .arg(m_registryName)
                             .arg(commandline::toolName));
        profile = (*stored)->profile;
        rows = (*stored)->rows;
    }

    if (invocation.planAction == Invocation::PlanAction::Export) {
        const QByteArray bytes = plan::toCsv(rows);
        if (invocation.outputPath.isEmpty()) {
            print(bytes);
            return exitstatus::code(ExitStatus::Ok);
        }
        if (const auto error = outputfile::write(invocation.outputPath, bytes, exportWhat)) {
            printError(error->shown());
            return exitstatus::code(ExitStatus::NotRecorded);
        }
        return exitstatus::code(ExitStatus::Ok);
    }

    const auto units = registry.units(network);
    if (!units.ok())
        return registryFailed(units.failure());
    const auto replacements = registry.replacements(network);
    if (!replacements.ok())
        return registryFailed(replacements.failure());
    if (invocation.planAction == Invocation::PlanAction::Status) {
        const plan::Progress progress = plan::progress(rows, *units, *replacements);
        if (m_json)
            printJson(planoutput::statusJson(network, progress));
        else
            print(planoutput::statusText(network, progress));
        return exitstatus::code(ExitStatus::Ok);
    }
    const QList<plan::Finding> findings =
        plan::check(rows, profile, *units, replacedLabels(*replacements));
    const ExitStatus status = findings.isEmpty() ? ExitStatus::Ok : ExitStatus::NotTaken;
    if (m_json) {
        QJsonObject document =
            QJsonDocument::fromJson(planoutput::checkJson(network, findings)).object();
        if (import) {
            document.insert(QStringLiteral("command"), QStringLiteral("plan import"));
            document.insert(QStringLiteral("imported"), true);
            document.insert(QStringLiteral("rows"), int(rows.size()));
            QStringList english;
            for (const text::Phrase &line : changed)
                english << line.english();
            document.insert(QStringLiteral("changes"), QJsonArray::fromStringList(english));
        }
        printJson(QJsonDocument(document).toJson(QJsonDocument::Indented), status);
        return exitstatus::code(status);
    }
    QByteArray text;
    if (import) {
        text = (text::phrase("Tool", "Imported the plan of network %1: %2, into the registry "
                                     "%3.")
                    .arg(network)
                    .arg(text::phraseN("Tool", "%n unit(s)").count(int(rows.size())))
                    .arg(m_registryName)
                    .shown() +
                QLatin1Char('\n'))
                   .toUtf8();
        for (const QString &line : shownLines())
            text += QStringLiteral("  %1\n").arg(line).toUtf8();
    }
    print(text + planoutput::checkText(network, findings));
    return exitstatus::code(status);
}

int Tool::copyRegistry(const Invocation &invocation)
{
    const LocationResult from = registrylocation::parse(invocation.copyFrom);
    if (!from.ok())
        return usage(from.error);
    const LocationResult to = registrylocation::parse(invocation.copyTo);
    if (!to.ok())
        return usage(to.error);
    for (const LocationResult *location : {&from, &to}) {
        if (const auto refused = registry::refusedLocation(*location->location)) {
            m_registryName = location->location->described();
            m_registrySource = registrylocation::sourceWord(LocationSource::Option);
            return registryFailed(*refused);
        }
    }
    m_registryName = to.location->described();
    m_registrySource = registrylocation::sourceWord(LocationSource::Option);
    Registry source(*from.location);
    source.setReadOnly(true);
    Registry target(*to.location);
    signAs(target, invocation);
    const auto copied = source.copyTo(target);
    if (!copied.ok())
        return registryFailed(copied.failure());
    if (m_json)
        printJson(
            QJsonDocument(QJsonObject{{QStringLiteral("command"), output::commandName(m_command)},
                                      {QStringLiteral("from"), from.location->describe()},
                                      {QStringLiteral("networks"), copied->networks},
                                      {QStringLiteral("units"), copied->units},
                                      {QStringLiteral("operations"), copied->operations},
                                      {QStringLiteral("planRows"), copied->planRows}})
                .toJson(QJsonDocument::Indented),
            ExitStatus::Ok);
    else
        print((text::phrase("Tool", "Copied %1, %2, %3 and %4 from %5 into %6.")
                   .arg(text::phraseN("Tool", "%n network(s)").count(copied->networks))
                   .arg(text::phraseN("Tool", "%n unit(s)").count(copied->units))
                   .arg(text::phraseN("Tool", "%n operation(s)").count(copied->operations))
                   .arg(text::phraseN("Tool", "%n plan row(s)").count(copied->planRows))
                   .arg(from.location->described())
                   .arg(to.location->described())
                   .shown() +
               QLatin1Char('\n'))
                  .toUtf8());
    return exitstatus::code(ExitStatus::Ok);
}
