#include "cli/commandline.h"

#include "cli/exitstatus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace commandline {

namespace {

struct CommandInfo
{
    Invocation::Command command;
    QString name;
    QString synopsis;
    QString summary;
    bool takesPorts;
    bool manyPorts;
};

const QList<CommandInfo> &commands()
{
    static const QList<CommandInfo> list{
        {Invocation::Command::Ports, QStringLiteral("ports"), QStringLiteral("ports"),
         QStringLiteral("List the serial ports: name, description, maker, USB vendor and "
                        "product ID, serial number."),
         false, false},
        {Invocation::Command::Read, QStringLiteral("read"),
         QStringLiteral("read --port P [--port P2 ...] [--baud B]"),
         QStringLiteral("Read the unit's settings. Nothing is written."), true, true},
        {Invocation::Command::Compare, QStringLiteral("compare"),
         QStringLiteral("compare PROFILE --port P [--port P2 ...] [--baud B]"),
         QStringLiteral("Read the unit and show what differs from the profile. Nothing is "
                        "written."),
         true, true},
        {Invocation::Command::Apply, QStringLiteral("apply"),
         QStringLiteral("apply PROFILE --port P [--port P2 ...] [--baud B]"),
         QStringLiteral("Write what differs from the profile, reboot, read back and verify, on "
                        "every port at once; one record row per port."),
         true, true},
        {Invocation::Command::Set, QStringLiteral("set"),
         QStringLiteral("set --port P [--port P2 ...] KEY=VALUE ..."),
         QStringLiteral("Write the named settings only, as apply does with a profile that "
                        "holds just those."),
         true, true},
    };
    return list;
}

const CommandInfo *findCommand(const QString &name)
{
    for (const CommandInfo &info : commands()) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

const QString setKeysText = QStringLiteral(
    "Keys for set:\n"
    "  mode=rudi|radio        transmission mode\n"
    "  channel=1..30          channel\n"
    "  sf=7..12               spreading factor\n"
    "  netid=ID               network ID\n"
    "  local=ID               local ID (RUDI)\n"
    "  dest=ID                destination ID (RUDI)\n"
    "  cast=unicast|multicast cast mode (RUDI)\n"
    "  mcast=ID,ID,...        the whole multicast list, up to 10 IDs; mcast= for none (RUDI)\n"
    "An ID is 1 to 4 hex digits, with or without 0x.\n");

QString toolHelp()
{
    QString text = QStringLiteral("Usage: %1 COMMAND [OPTIONS]\n\n"
                                  "Reads and configures LoRa radio units over USB serial "
                                  "adapters, one or many at once.\n\nCommands:\n")
                       .arg(toolName);
    for (const CommandInfo &info : commands())
        text += QStringLiteral("  %1%2\n").arg(info.name, -10).arg(info.summary);
    text += QStringLiteral(
                "\nCommon options:\n"
                "  --port P      the serial port (repeat for several units at once)\n"
                "  --baud B      1200, 2400, 4800 or 9600 (default 9600)\n"
                "  --json        one JSON document on stdout instead of tables\n"
                "  --quiet       no progress on stderr\n"
                "  --log FILE    add the conversation to FILE, dated, with a heading per run\n"
                "  -h, --help    help for the tool or a command\n"
                "  -v, --version the version\n\n"
                "Run '%1 COMMAND --help' for a command's options.\n\n") +
            exitCodeText();
    return text.arg(toolName);
}

CommandLineResult usageError(const QString &message, const QString &command = {})
{
    CommandLineResult result;
    result.toStderr = true;
    result.exitCode = exitstatus::code(ExitStatus::Usage);
    const QString hint =
        command.isEmpty() ? QStringLiteral("Run '%1 --help' for usage.").arg(toolName)
                          : QStringLiteral("Run '%1 %2 --help' for usage.").arg(toolName, command);
    result.text = QStringLiteral("%1: %2\n%3\n").arg(toolName, message, hint);
    return result;
}

CommandLineResult printed(const QString &text)
{
    CommandLineResult result;
    result.text = text;
    return result;
}

} // namespace

QString exitCodeText()
{
    return QStringLiteral(
        "Exit status (with several ports, the worst: 5, 1, 7, 6, 4, 3, 0):\n"
        "  0  every unit was read, or written and verified\n"
        "  1  a unit did not take a setting, or could not be verified after a write\n"
        "  2  bad usage, a bad profile or a bad setting, a record that cannot be written, or a\n"
        "     --log file that is the profile or a record or cannot be opened; nothing was done\n"
        "  3  a port could not be opened\n"
        "  4  a unit did not answer, could not be read (an unknown mode, an unreadable reply, a\n"
        "     unit that kept sending), or is not the unit read; nothing was written to it\n"
        "  5  interrupted (Ctrl+C, SIGTERM, SIGHUP) before the end, a record row being written\n"
        "     included; the report says how far each unit got\n"
        "  6  a unit's record row or the --log file could not be written; the report says\n"
        "     what happened to each unit\n"
        "  7  a port was lost in the middle (adapter pulled); a unit being written may be\n"
        "     half-written: the report says how far each write got\n");
}

CommandLineResult parse(const QStringList &arguments)
{
    QStringList args = arguments;
    const QString program = args.isEmpty() ? toolName : args.takeFirst();
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString first = args.first();
    if (first == QLatin1String("-h") || first == QLatin1String("--help") ||
        first == QLatin1String("help")) {
        if (args.size() > 1) {
            if (findCommand(args.at(1)))
                return parse({program, args.at(1), QStringLiteral("--help")});
            return usageError(QStringLiteral("unknown command \"%1\"").arg(args.at(1)));
        }
        return printed(toolHelp());
    }
    if (first == QLatin1String("-v") || first == QLatin1String("--version"))
        return printed(
            QStringLiteral("%1 %2\n").arg(toolName, QCoreApplication::applicationVersion()));
    const CommandInfo *info = findCommand(first);
    if (!info) {
        if (first.startsWith(QLatin1Char('-')))
            return usageError(QStringLiteral("give a command before the options"));
        return usageError(QStringLiteral("unknown command \"%1\"").arg(first));
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(info->summary);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        info->manyPorts ? QStringLiteral("The serial port; repeat it for several units at once.")
                        : QStringLiteral("The serial port."),
        QStringLiteral("P"));
    const QCommandLineOption baudOption(QStringLiteral("baud"),
                                        QStringLiteral("1200, 2400, 4800 or 9600 (default 9600)."),
                                        QStringLiteral("B"), QStringLiteral("9600"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("One JSON document on stdout."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("No progress on stderr."));
    const QCommandLineOption logOption(
        QStringLiteral("log"),
        QStringLiteral("Add the whole conversation to the end of FILE, each line with its date, "
                       "time and direction, between a heading and the run's outcome."),
        QStringLiteral("FILE"));
    parser.addOption(helpOption);
    if (info->takesPorts) {
        parser.addOption(portOption);
        parser.addOption(baudOption);
    }
    parser.addOption(jsonOption);
    parser.addOption(quietOption);
    if (info->takesPorts)
        parser.addOption(logOption);
    if (info->command == Invocation::Command::Compare ||
        info->command == Invocation::Command::Apply)
        parser.addPositionalArgument(QStringLiteral("PROFILE"),
                                     QStringLiteral("The profile file (JSON)."));
    if (info->command == Invocation::Command::Set)
        parser.addPositionalArgument(QStringLiteral("KEY=VALUE"),
                                     QStringLiteral("The settings to write."));

    if (!parser.parse(QStringList{program} + args.mid(1)))
        return usageError(parser.errorText(), info->name);
    if (parser.isSet(helpOption)) {
        QString text = parser.helpText();
        text.replace(QRegularExpression(QStringLiteral("^Usage: [^\\n]*")),
                     QStringLiteral("Usage: %1 %2").arg(toolName, info->synopsis));
        if (info->command == Invocation::Command::Set)
            text += QLatin1Char('\n') + setKeysText;
        return printed(text + QLatin1Char('\n') + exitCodeText());
    }

    Invocation invocation;
    invocation.command = info->command;
    invocation.json = parser.isSet(jsonOption);
    invocation.quiet = parser.isSet(quietOption);
    const QStringList positional = parser.positionalArguments();
    if (info->takesPorts) {
        for (const QString &port : parser.values(portOption)) {
            if (port.isEmpty())
                return usageError(QStringLiteral("--port needs a port name"), info->name);
            if (!invocation.ports.contains(port))
                invocation.ports << port;
        }
        if (invocation.ports.isEmpty())
            return usageError(QStringLiteral("no --port given"), info->name);
        bool ok = false;
        invocation.baudRate = parser.value(baudOption).toInt(&ok);
        if (!ok || !baudRates.contains(invocation.baudRate))
            return usageError(QStringLiteral("--baud %1: use 1200, 2400, 4800 or 9600")
                                  .arg(parser.value(baudOption)),
                              info->name);
        invocation.logPath = parser.value(logOption);
    }
    switch (info->command) {
    case Invocation::Command::Ports:
    case Invocation::Command::Read:
        if (!positional.isEmpty())
            return usageError(QStringLiteral("unexpected argument \"%1\"").arg(positional.first()),
                              info->name);
        break;
    case Invocation::Command::Compare:
    case Invocation::Command::Apply:
        if (positional.size() != 1)
            return usageError(
                positional.isEmpty()
                    ? QStringLiteral("no profile given")
                    : QStringLiteral("one profile only, not \"%1\"").arg(positional.at(1)),
                info->name);
        invocation.profilePath = positional.first();
        break;
    case Invocation::Command::Set:
        if (positional.isEmpty())
            return usageError(QStringLiteral("no KEY=VALUE given"), info->name);
        invocation.assignments = positional;
        break;
    }
    CommandLineResult result;
    result.invocation = invocation;
    return result;
}

} // namespace commandline
