#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the tool was asked to do, from its arguments.
struct Invocation
{
    enum class Command {
        Ports,
        Read,
        Compare,
        Apply,
        Set,
        Check,
        Export,
        Release,
        Report,
        RegistryInit,
        RegistryCopy,
        Plan
    };
    enum class PlanAction { Import, Export, Check, Status };
    // A unit that holds a local ID its network gave before, when it may be another unit.
    enum class IfDone { Stop, Keep, Renumber };

    Command command = Command::Ports;
    QStringList ports; // in the order given, each once
    qint32 baudRate = 9600;
    QString profilePath;     // compare, apply
    QStringList assignments; // set: "key=value"
    bool json = false;
    bool quiet = false;
    QString logPath;
    // The unit registry: --registry when given, else LORA_CONFIG_REGISTRY, else the window's
    // choice, else the default.
    std::optional<QString> registry;
    QString newRegistry;            // registry init: the location of the registry to make
    QString copyFrom;               // registry copy: the registry copied
    QString copyTo;                 // registry copy: the registry it is added to
    PlanAction planAction = PlanAction::Check;
    QString planPath;               // plan import: the CSV file
    QString planProfile;            // plan import: the profile that gives the shared settings
    bool yes = false;               // plan import: take the changes a re-import makes
    QString replaces;               // apply: the label of the unit the one labelled replaces
    QString station;                // empty: the host name
    QHash<QString, QString> labels; // per port: the label on the unit (--label)
    IfDone ifDone = IfDone::Stop;
    QString operatorName;   // empty: the login name
    QString network;        // check, export, release: an ID; report: an ID or a name
    QString localId;        // release
    bool force = false;     // release: a young reservation, or one evidence names
    QList<qint64> evidence; // release: the operations looked at
    QString outputPath;     // export, plan export; empty: stdout
    // report
    QDate since;     // invalid: today
    QDateTime until; // invalid: now
    QString htmlPath;
    QString pdfPath;
    QString language; // --lang; empty: the system's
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

// The language --lang asks for, wherever it stands (the last one given counts); empty when none
// or when it names no language the tool speaks, which parse() then refuses.
QString requestedLanguage(const QStringList &arguments);

// The exit codes, as --help and the man page list them.
QString exitCodeText();

} // namespace commandline
