#include "cli/tool.h"

#include "cli/assignments.h"
#include "cli/conversationfile.h"
#include "cli/exitstatus.h"
#include "cli/output.h"
#include "cli/portobserver.h"
#include "cli/portrunner.h"
#include "cli/progress.h"
#include "cli/runfiles.h"
#include "commission/apply.h"
#include "commission/localidcounter.h"
#include "commission/profile.h"
#include "commission/record.h"
#include "commission/unitwrite.h"
#include "link/conversation.h"
#include "platform/quitsignals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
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

PortOutcome applyOn(const PortSettings &port, const ApplyJob &job,
                    const std::optional<QString> &counterId)
{
    PortOutcome outcome;
    outcome.counterId = counterId;
    unitwrite::Request request = unitwrite::fromProfile(job.profile, counterId);
    // Settings typed on the command line that the unit cannot take are refused, not dropped.
    request.refuseNotApplicable = job.typed;
    outcome.apply = unitwrite::write(port, request);
    outcome.status = exitstatus::ofApply(*outcome.apply);
    unitwrite::RecordContext context;
    context.operation = record::operationApply;
    context.port = port.portName;
    context.adapterSerial = job.adapterSerials.value(port.portName);
    context.profileFile = job.recordFile;
    context.profileSha256 = job.sha256;
    const RecordRow row = unitwrite::recordRow(*outcome.apply, context);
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
        if (!outcome.recordError.isEmpty())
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
    if (invocation.command == Invocation::Command::Ports)
        return runPorts(invocation);
    return runUnits(invocation);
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
            return usage(QStringLiteral("%1: %2").arg(invocation.profilePath, loaded.error));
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

    // The counter is not thread-safe: every port gets its ID here, before the threads start,
    // one distinct ID per port in the order given.
    QSettings store;
    std::unique_ptr<LocalIdCounter> counter;
    std::vector<std::optional<QString>> counterIds(static_cast<size_t>(count));
    if (profile && profile->localId.kind == LocalIdRule::Kind::Counter) {
        counter = std::make_unique<LocalIdCounter>(
            &store, QFileInfo(invocation.profilePath).absoluteFilePath(), profile->localId);
        std::optional<QString> id = counter->next();
        for (int i = 0; i < count; ++i) {
            if (!id)
                return usage(QStringLiteral("%1: the local-ID counter has no ID left for %2; "
                                            "give the profile's counter another start.")
                                 .arg(invocation.profilePath, invocation.ports.at(i)));
            counterIds[size_t(i)] = id;
            // compare shows what the next apply would give; it hands out nothing.
            if (invocation.command == Invocation::Command::Apply)
                id = LocalIdCounter::stepped(*id, counter->step());
        }
    }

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
        const std::optional<QString> counterId = counterIds[size_t(i)];
        PortRunner::Job work;
        switch (invocation.command) {
        case Invocation::Command::Read:
            work = [](const PortSettings &port) {
                PortOutcome outcome;
                outcome.read = conversation::readUnit(port);
                outcome.status = exitstatus::ofRead(outcome.read);
                endStep(port, outcome.read);
                return outcome;
            };
            break;
        case Invocation::Command::Compare:
            work = [&job, counterId](const PortSettings &port) {
                PortOutcome outcome;
                outcome.compare = apply::compareUnit(port, job.profile, counterId);
                outcome.status = exitstatus::ofRead(outcome.compare.read);
                endStep(port, outcome.compare.read);
                return outcome;
            };
            break;
        case Invocation::Command::Apply:
        case Invocation::Command::Set:
            work = [&job, counterId](const PortSettings &port) {
                return applyOn(port, job, counterId);
            };
            break;
        case Invocation::Command::Ports:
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

    if (counter && invocation.command == Invocation::Command::Apply) {
        // Past every ID that a unit may now hold: a verified unit's, and a half-written one's.
        // An ID given to a port that failed before writing is skipped when a later port used
        // its own, and given again next time when none did.
        int used = 0;
        for (int i = 0; i < count; ++i) {
            if (unitwrite::counterMovesOn(*report.outcomes.at(i).apply))
                used = i + 1;
        }
        QString error;
        for (int i = 0; i < used && error.isEmpty(); ++i) {
            if (const auto fault = counter->advance())
                error = *fault;
        }
        store.sync();
        report.counterNext = counter->next();
        report.counterNote =
            !error.isEmpty() ? error + QLatin1Char('.')
            : report.counterNext
                ? QStringLiteral("The local-ID counter's next ID: %1.").arg(*report.counterNext)
                : QStringLiteral("The local-ID counter is used up.");
    }

    settleFiles(report, logFile);
    print(invocation.json ? output::reportJson(report) : output::reportText(report));
    for (const PortOutcome &outcome : report.outcomes) {
        if (!outcome.recordError.isEmpty())
            printError(QStringLiteral("%1: %2").arg(outcome.port, outcome.recordError));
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
