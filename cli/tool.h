#pragma once

#include "cli/commandline.h"

#include <QByteArray>

#include <cstdio>

// Runs one invocation of the command-line tool: loads what it needs, holds one conversation per
// port, each on a thread of its own, and prints the report. Returns the exit status.
class Tool
{
public:
    explicit Tool(FILE *out = stdout, FILE *err = stderr);

    int run(const Invocation &invocation);

private:
    int runPorts(const Invocation &invocation);
    int runUnits(const Invocation &invocation);
    int runRegistry(const Invocation &invocation);
    int runReport(const Invocation &invocation);
    int usage(const QString &message);
    void print(const QByteArray &bytes);
    void printError(const QString &message);

    FILE *m_out = stdout;
    FILE *m_err = stderr;
    bool m_json = false;
    Invocation::Command m_command = Invocation::Command::Ports;
};
