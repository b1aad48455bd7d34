#pragma once

#include "text/phrase.h"

#include "cli/commandline.h"
#include "cli/exitstatus.h"
#include "site/registry.h"
#include "text/phrase.h"

#include "text/phrase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

#include <cstdio>

// Runs one invocation of the command-line tool: loads what it needs, holds one conversation per
// port, each on a thread of its own, and prints the report. Returns the exit status.
class LinkEnvironment;

class Tool
{
public:
    // The lines and clock a port's conversation runs on; null (or no links): its serial port on
    // the steady clock.
    using Links = std::function<LinkEnvironment *(const QString &portName)>;

    explicit Tool(FILE *out = stdout, FILE *err = stderr);

    void setLinks(Links links) { m_links = std::move(links); }

    // The whole command line (the program's name first), as the process gets it: help, the
    // version and refused usage are printed too. Returns the exit status.
    int runCommandLine(const QStringList &arguments);
    int run(const Invocation &invocation);

    // A record append was left behind on a stop request and may still be blocked in the system:
    // the process should end without waiting for it.
    bool appendLeft() const { return m_appendLeft; }

private:
    // Drops the second name of a port given under two (a link and its target). The reason when
    // they cannot be made one.
    std::optional<text::Phrase> oneNamePerPort(Invocation &invocation);
    int runPorts(const Invocation &invocation);
    int runUnits(const Invocation &invocation);
    int runRegistry(const Invocation &invocation);
    int runReport(const Invocation &invocation);
    int initRegistry(const Invocation &invocation);
    int copyRegistry(const Invocation &invocation);
    int runPlanAction(const Invocation &invocation);
    // Says the registry's failure and returns its status: refused input 2, the registry's
    // refusal 9, a registry that cannot be used 8.
    int registryFailed(const registry::Failure &failure);
    int usage(const QString &message);
    // Shown in the technician's language on stderr; English in the JSON document.
    int usage(const text::Phrase &message);
    // The location by the tool's order, remembered for every document; nothing when refused.
    std::optional<RegistryLocation> locateRegistry(const Invocation &invocation);
    // What to do about a registry that is not there.
    // The failure, with what to do about a registry file that is not there.
    text::Phrase withAdvice(const registry::Failure &failure) const;
    // "Registry: ..." under a run's output.
    QByteArray registryLine() const;
    void print(const QByteArray &bytes);
    // A JSON document with "registry" and "registrySource" added (and, given, its status).
    void printJson(const QByteArray &document, std::optional<ExitStatus> status = std::nullopt);
    void printError(const QString &message);
    void printError(const text::Phrase &message) { printError(message.shown()); }

    Links m_links;
    QStringList m_arguments; // for the log's heading; empty: the process's
    FILE *m_out = stdout;
    FILE *m_err = stderr;
    QString m_outError; // why stdout did not take what was printed; empty: it did
    bool m_json = false;
    Invocation::Command m_command = Invocation::Command::Ports;
    text::Phrase m_registryName; // the registry's description, or the refused text
    QString m_registrySource; // registrylocation::sourceWord; empty until chosen
    text::Phrase m_registryRefusal;
    std::atomic<bool> m_appendLeft{false};
};
