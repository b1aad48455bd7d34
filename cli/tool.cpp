#include "cli/tool.h"

#include "cli/assignments.h"
#include "cli/conversationfile.h"
#include "cli/exitstatus.h"
#include "cli/output.h"
#include "cli/pdfprogram.h"
#include "cli/portobserver.h"
#include "cli/portrunner.h"
#include "cli/progress.h"
#include "cli/registryoption.h"
#include "cli/runfiles.h"
#include "commission/apply.h"
#include "commission/profile.h"
#include "commission/record.h"
#include "commission/registry.h"
#include "commission/registrylocation.h"
#include "commission/report.h"
#include "commission/sitewrite.h"
#include "commission/unitwrite.h"
#include "link/conversation.h"
#include "platform/appsettings.h"
#include "platform/quitsignals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A stop request lets a record append that is already under way this long to finish.
constexpr std::chrono::seconds recordGrace{1};
constexpr std::chrono::milliseconds recordPoll{20};

// What an Apply or a set needs besides its port; shared read-only by the ports' threads.
struct ApplyJob
{
    Profile profile;
    QString recordFile; // the record's profile column
    QString sha256;
    QString recordFolder;
    QHash<QString, QString> adapterSerials;
    bool typed = false; // set: the settings were typed on the command line
    RegistryLocation registry;
    QString operatorName;
    QHash<QString, QString> labels;
    sitewrite::IfDone ifDone = sitewrite::IfDone::Ask;
    // Set when a record append was left behind on a stop request; it may still be blocked.
    std::atomic<bool> *appendLeft = nullptr;
};

// Appends the row on a thread of its own. A record folder on a network share that no longer
// answers blocks the append inside the system, where no signal reaches it; a stop request ends
// the wait instead, and the append is left to itself. Nothing when it was left.
std::optional<record::AppendResult> appendUnlessStopped(const QString &folder, const RecordRow &row,
                                                        const PortSettings &port)
{
    auto done = std::make_shared<std::promise<record::AppendResult>>();
    std::future<record::AppendResult> appended = done->get_future();
    std::thread([done, folder, row] { done->set_value(record::append(folder, row)); }).detach();
    std::optional<std::chrono::steady_clock::time_point> giveUp;
    for (;;) {
        if (appended.wait_for(recordPoll) == std::future_status::ready)
            return appended.get();
        if (!port.stopped())
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (!giveUp)
            giveUp = now + recordGrace;
        else if (now >= *giveUp)
            return std::nullopt;
    }
}

// Each port's thread opens the registry on a connection of its own.
std::unique_ptr<Registry> registryFor(const ApplyJob &job)
{
    auto registry = std::make_unique<Registry>(job.registry);
    if (!job.operatorName.isEmpty())
        registry->setOperatorName(job.operatorName);
    return registry;
}

unitwrite::RecordContext contextOf(const PortSettings &port, const ApplyJob &job)
{
    unitwrite::RecordContext context;
    context.operation = record::operationApply;
    context.port = port.portName;
    context.adapterSerial = job.adapterSerials.value(port.portName);
    context.profileFile = job.recordFile;
    context.profileSha256 = job.sha256;
    return context;
}

PortOutcome applyOn(const PortSettings &port, const ApplyJob &job)
{
    PortOutcome outcome;
    sitewrite::Job write;
    write.request = unitwrite::fromProfile(job.profile);
    // Settings typed on the command line that the unit cannot take are refused, not dropped.
    write.request.refuseNotApplicable = job.typed;
    write.context = contextOf(port, job);
    write.profileName = job.profile.name;
    write.label = job.labels.value(port.portName);
    write.ifDone = job.ifDone;
    const std::unique_ptr<Registry> registry = registryFor(job);
    sitewrite::Result result = sitewrite::write(port, *registry, write);
    outcome.apply = result.outcome;
    outcome.counterId = result.reserved;
    outcome.done = result.done;
    outcome.registryError = result.registryError;
    outcome.status = exitstatus::ofApply(*outcome.apply);
    const RecordRow row = unitwrite::recordRow(*outcome.apply, write.context);
    const std::optional<record::AppendResult> appended =
        appendUnlessStopped(job.recordFolder, row, port);
    if (!appended) {
        *job.appendLeft = true;
        outcome.recordError =
            QStringLiteral("Cannot write the record %1: stopped on request while its row was "
                           "being written; the record folder did not answer, and the row may be "
                           "missing")
                .arg(QDir(job.recordFolder).filePath(record::fileName(row.time.date())));
        outcome.status = exitstatus::worse(outcome.status, ExitStatus::Interrupted);
    } else if (!appended->appended) {
        outcome.recordError = appended->error;
    }
    if (outcome.apply->verified())
        port.observer->step(
            QStringLiteral("Done: %1")
                .arg(verification::verdictWord(outcome.apply->verification.verdict)));
    else
        port.observer->step(
            QStringLiteral("Failed: %1")
                .arg(verification::verdictWord(outcome.apply->verification.verdict)));
    return outcome;
}

void endStep(const PortSettings &port, const ReadResult &read)
{
    port.observer->step(read.complete ? QStringLiteral("Done") : QStringLiteral("Failed"));
}

// A write that left no record row, or a log that could not be written, is no success: the
// run's status says so, whatever the units did. The log ends with that status.
void settleFiles(output::Report &report, ConversationFile &log)
{
    for (const PortOutcome &outcome : report.outcomes) {
        // A read the registry missed changed nothing on the unit; a write it missed did.
        if (!outcome.recordError.isEmpty() || (!outcome.registryError.isEmpty() && outcome.apply))
            report.status = exitstatus::worse(report.status, ExitStatus::NotRecorded);
    }
    if (!log.isOpen())
        return;
    if (const auto fault =
            log.close(runfiles::logClosing(QDateTime::currentDateTime(), report.status))) {
        report.logError = *fault;
        report.status = exitstatus::worse(report.status, ExitStatus::NotRecorded);
    }
}

} // namespace

Tool::Tool(FILE *out, FILE *err) : m_out(out), m_err(err) {}

int Tool::run(const Invocation &invocation)
{
    m_json = invocation.json;
    m_command = invocation.command;
    switch (invocation.command) {
    case Invocation::Command::Ports:
        return runPorts(invocation);
    case Invocation::Command::Check:
    case Invocation::Command::Export:
    case Invocation::Command::Release:
        return runRegistry(invocation);
    case Invocation::Command::Report:
        return runReport(invocation);
    default:
        return runUnits(invocation);
    }
}

int Tool::runRegistry(const Invocation &invocation)
{
    const LocationResult location = registryoption::location(invocation.registry);
    if (!location.ok())
        return usage(location.error);
    Registry registry(*location.location);
    if (!invocation.operatorName.isEmpty())
        registry.setOperatorName(invocation.operatorName);
    const auto failed = [this](const registry::Failure &failure) {
        printError(failure.message);
        // A bad ID or nothing open to release is the user's to mend; anything else the registry's.
        const bool asked =
            failure.fault == registry::Fault::BadInput || failure.fault == registry::Fault::NotOpen;
        const ExitStatus status = asked ? ExitStatus::Usage : ExitStatus::NoRegistry;
        if (m_json)
            print(output::usageJson(output::commandName(m_command), failure.message));
        return exitstatus::code(status);
    };
    switch (invocation.command) {
    case Invocation::Command::Check: {
        const auto findings = registry.check(invocation.network);
        if (!findings.ok())
            return failed(findings.failure());
        print(invocation.json ? output::findingsJson(*findings) : output::findingsText(*findings));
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
        QFile file(invocation.outputPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(*bytes) != bytes->size() || !file.flush()) {
            printError(QStringLiteral("%1: %2").arg(invocation.outputPath, file.errorString()));
            return exitstatus::code(ExitStatus::NotRecorded);
        }
        return exitstatus::code(ExitStatus::Ok);
    }
    case Invocation::Command::Release: {
        const auto released = registry.releaseOpen(invocation.network, invocation.localId);
        if (!released.ok())
            return failed(released.failure());
        print(QStringLiteral("Released local ID %1 of network %2.\n")
                  .arg(invocation.localId.toUpper(), invocation.network.toUpper())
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
    print(invocation.json ? output::portsJson(ports) : output::portsText(ports));
    return exitstatus::code(ExitStatus::Ok);
}

int Tool::runUnits(const Invocation &invocation)
{
    const int count = int(invocation.ports.size());
    ApplyJob job;
    job.appendLeft = &m_appendLeft;
    std::optional<Profile> profile;
    output::Report report;
    report.command = invocation.command;

    if (!invocation.profilePath.isEmpty()) {
        const ProfileResult loaded = profile::load(invocation.profilePath);
        if (!loaded.ok())
            // A syntax error names the file with its line and column already.
            return usage(loaded.syntaxError
                             ? loaded.error
                             : QStringLiteral("%1: %2").arg(invocation.profilePath, loaded.error));
        profile = loaded.profile;
        report.profileFile = QFileInfo(invocation.profilePath).fileName();
        job.recordFile = report.profileFile;
        job.sha256 = profile::sha256Hex(loaded.content);
    }
    if (invocation.command == Invocation::Command::Set) {
        const AssignmentsResult parsed = assignments::parse(invocation.assignments);
        if (!parsed.profile)
            return usage(parsed.error);
        profile = parsed.profile;
        // The record says what was asked, where an Apply names its profile file.
        job.recordFile = QStringLiteral("set ") + invocation.assignments.join(QLatin1Char(' '));
        job.typed = true;
    }
    if (const auto refused = runfiles::check(invocation, record::defaultFolder()))
        return usage(*refused);

    const LocationResult location = registryoption::location(invocation.registry);
    if (!location.ok())
        return usage(location.error);
    job.registry = *location.location;
    job.operatorName = invocation.operatorName;
    job.labels = invocation.labels;
    job.ifDone = invocation.ifDone == Invocation::IfDone::Keep       ? sitewrite::IfDone::Keep
                 : invocation.ifDone == Invocation::IfDone::Renumber ? sitewrite::IfDone::Renumber
                                                                     : sitewrite::IfDone::Ask;
    // The counters an earlier version kept are carried into the registry before the first
    // apply; a registry that cannot be used says so on each port.
    if (profile && invocation.command == Invocation::Command::Apply &&
        profile->localId.kind == LocalIdRule::Kind::Counter) {
        Registry registry(job.registry);
        const std::unique_ptr<QSettings> settings = openAppSettings();
        sitewrite::importCountersOnce(registry, *settings);
    }
    // One local ID for several units is a duplicate by construction.
    if (profile && profile->localId.kind == LocalIdRule::Kind::Fixed && count > 1 &&
        (invocation.command == Invocation::Command::Apply ||
         invocation.command == Invocation::Command::Set))
        return usage(QStringLiteral("local ID %1 cannot be given to %2 units at once; give "
                                    "one port, or a counter rule in a profile")
                         .arg(profile->localId.value)
                         .arg(count));

    ConversationFile logFile;
    if (!invocation.logPath.isEmpty()) {
        if (const auto error =
                logFile.open(invocation.logPath, runfiles::logHeading(QDateTime::currentDateTime(),
                                                                      QCoreApplication::arguments(),
                                                                      invocation.profilePath)))
            return usage(*error);
    }
    if (profile) {
        job.profile = *profile;
        job.recordFolder = record::defaultFolder();
        if (invocation.command == Invocation::Command::Apply ||
            invocation.command == Invocation::Command::Set) {
            for (const PortEntry &entry : platformPorts())
                job.adapterSerials.insert(entry.name, entry.serialNumber);
        }
    }

    Progress progress(invocation.quiet ? Progress::Style::Off : Progress::styleForStderr(),
                      invocation.ports);
    std::atomic<bool> stop{false};
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, [&stop, &progress](int) {
        if (!stop.exchange(true))
            progress.note(commandline::toolName +
                          QStringLiteral(": stopping: every unit is told to leave command "
                                         "mode and its port is closed…"));
    });

    std::vector<std::unique_ptr<PortObserver>> observers;
    std::vector<std::unique_ptr<PortRunner>> runners;
    for (int i = 0; i < count; ++i) {
        const QString &name = invocation.ports.at(i);
        observers.push_back(std::make_unique<PortObserver>(i, name, &progress,
                                                           logFile.isOpen() ? &logFile : nullptr));
        PortSettings settings;
        settings.portName = name;
        settings.baudRate = invocation.baudRate;
        settings.observer = observers.back().get();
        settings.stop = &stop;
        PortRunner::Job work;
        switch (invocation.command) {
        case Invocation::Command::Read:
            work = [&job](const PortSettings &port) {
                PortOutcome outcome;
                outcome.read = conversation::readUnit(port);
                outcome.status = exitstatus::ofRead(outcome.read);
                const std::unique_ptr<Registry> registry = registryFor(job);
                if (const auto error =
                        sitewrite::recordRead(*registry, outcome.read, contextOf(port, job)))
                    outcome.registryError = *error;
                endStep(port, outcome.read);
                return outcome;
            };
            break;
        case Invocation::Command::Compare:
            work = [&job](const PortSettings &port) {
                PortOutcome outcome;
                outcome.compare = apply::compareUnit(port, job.profile, std::nullopt);
                outcome.status = exitstatus::ofRead(outcome.compare.read);
                const std::unique_ptr<Registry> registry = registryFor(job);
                const ReadResult &read = outcome.compare.read;
                if (const auto error = sitewrite::recordRead(*registry, read, contextOf(port, job),
                                                             job.profile.name))
                    outcome.registryError = *error;
                else
                    outcome.done = sitewrite::knownUnit(*registry, read.reading);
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
    print(invocation.json ? output::reportJson(report) : output::reportText(report));
    for (const PortOutcome &outcome : report.outcomes) {
        if (!outcome.recordError.isEmpty())
            printError(QStringLiteral("%1: %2").arg(outcome.port, outcome.recordError));
        if (!outcome.registryError.isEmpty())
            printError(QStringLiteral("%1: not in the registry: %2")
                           .arg(outcome.port, outcome.registryError));
        if (outcome.status == ExitStatus::Ok)
            continue;
        QString error;
        if (outcome.apply)
            error = outcome.apply->failure.isEmpty()
                        ? outcome.apply->verification.summary()
                        : output::say(outcome.apply->failure, outcome.apply->advice);
        else if (invocation.command == Invocation::Command::Compare)
            error = output::say(outcome.compare.read.failure, outcome.compare.read.advice);
        else
            error = output::say(outcome.read.failure, outcome.read.advice);
        printError(QStringLiteral("%1: %2").arg(outcome.port, error));
    }
    if (!report.logError.isEmpty())
        printError(report.logError);
    return exitstatus::code(report.status);
}

int Tool::runReport(const Invocation &invocation)
{
    const LocationResult location = registryoption::location(invocation.registry);
    if (!location.ok())
        return usage(location.error);
    Registry registry(*location.location);
    report::Query query;
    query.networkId = invocation.network;
    query.since = invocation.since;
    query.until = invocation.until;
    const auto gathered = report::gather(registry, query);
    if (!gathered.ok()) {
        // A network it does not hold is the user's; a registry that cannot be used is not.
        if (gathered.fault() == registry::Fault::BadInput)
            return usage(gathered.error());
        printError(gathered.error());
        if (m_json)
            print(output::usageJson(output::commandName(m_command), gathered.error()));
        return exitstatus::code(ExitStatus::NoRegistry);
    }
    const report::Report &made = *gathered;

    // The files first, so that the JSON's status says whether they were written.
    ExitStatus status = ExitStatus::Ok;
    QStringList errors;
    if (!invocation.htmlPath.isEmpty() || !invocation.pdfPath.isEmpty()) {
        const QString html = report::toHtml(made);
        if (!invocation.htmlPath.isEmpty()) {
            QSaveFile file(invocation.htmlPath);
            const QByteArray bytes = html.toUtf8();
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                !file.commit())
                errors << QStringLiteral("Cannot write the page %1: %2")
                              .arg(invocation.htmlPath, file.errorString());
        }
        if (!invocation.pdfPath.isEmpty()) {
            if (const auto error =
                    pdfprogram::write(html, invocation.pdfPath, report::footer(made)))
                errors << *error;
        }
    }
    if (!errors.isEmpty())
        status = ExitStatus::NotRecorded;
    if (invocation.json) {
        QJsonObject document = report::toJson(made).object();
        document.insert(QStringLiteral("command"), output::commandName(invocation.command));
        document.insert(QStringLiteral("exitCode"), exitstatus::code(status));
        document.insert(QStringLiteral("status"), exitstatus::word(status));
        document.insert(QStringLiteral("errors"), QJsonArray::fromStringList(errors));
        print(QJsonDocument(document).toJson(QJsonDocument::Indented));
    } else {
        print(output::handoverText(made));
    }
    for (const QString &error : errors)
        printError(error);
    return exitstatus::code(status);
}

int Tool::usage(const QString &message)
{
    printError(message);
    if (m_json)
        print(output::usageJson(output::commandName(m_command), message));
    return exitstatus::code(ExitStatus::Usage);
}

void Tool::print(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
    std::fflush(m_out);
}

void Tool::printError(const QString &message)
{
    const QByteArray bytes =
        (commandline::toolName + QStringLiteral(": ") + message + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_err);
    std::fflush(m_err);
}
