#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// What the tool was asked to do, from its arguments.
struct Invocation
{
    enum class Command { Ports, Read, Compare, Apply, Set, Report };

    Command command = Command::Ports;
    QStringList ports; // in the order given, each once
    qint32 baudRate = 9600;
    QString profilePath;     // compare, apply
    QStringList assignments; // set: "key=value"
    bool json = false;
    bool quiet = false;
    QString logPath;
    // report
    std::optional<QString> registry; // --registry, when given
    QString network;                 // an ID or a name; empty: the only one
    QDate since;                     // invalid: today
    QDateTime until;                 // invalid: now
    QString htmlPath;
    QString pdfPath;
};

// Either an invocation, or a text to print and the status to end with (help, version, or a
// usage error on stderr).
struct CommandLineResult
{
    std::optional<Invocation> invocation;
    QString text;
    bool toStderr = false;
    int exitCode = 0;
};

namespace commandline {

inline const QString toolName = QStringLiteral("lora-config-cli");

// The baud rates the unit's adapter is set to, as the window offers them.
inline const QList<qint32> baudRates{1200, 2400, 4800, 9600};

// arguments as QCoreApplication::arguments() gives them, the program first.
CommandLineResult parse(const QStringList &arguments);

// The exit codes, as --help and the man page list them.
QString exitCodeText();

} // namespace commandline
