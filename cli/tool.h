#pragma once

#include "cli/commandline.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

#include <cstdio>

// Runs one invocation of the command-line tool: loads what it needs, holds one conversation per
// port, each on a thread of its own, and prints the report. Returns the exit status.
class Tool
{
public:
    explicit Tool(FILE *out = stdout, FILE *err = stderr);

    int run(const Invocation &invocation);

    // A record append was left behind on a stop request and may still be blocked in the system:
    // the process should end without waiting for it.
    bool appendLeft() const { return m_appendLeft; }

private:
    // Drops the second name of a port given under two (a link and its target). The reason when
    // they cannot be made one.
    std::optional<QString> oneNamePerPort(Invocation &invocation);
    int runPorts(const Invocation &invocation);
    int runUnits(const Invocation &invocation);
    int runRegistry(const Invocation &invocation);
    int runReport(const Invocation &invocation);
    int usage(const QString &message);
    void print(const QByteArray &bytes);
    void printError(const QString &message);

    FILE *m_out = stdout;
    FILE *m_err = stderr;
    QString m_outError; // why stdout did not take what was printed; empty: it did
    bool m_json = false;
    Invocation::Command m_command = Invocation::Command::Ports;
    std::atomic<bool> m_appendLeft{false};
};
