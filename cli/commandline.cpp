/*
 * Turns the command line into an Invocation, or into text to print with an exit status. The table
 * in commands() says whether a command takes ports and uses the registry; parse() offers options
 * by it and later reads them back by the same conditions. The stages depend on each other: the
 * language is taken out first, ports are read before the labels that name them, and the checks
 * that join several options come late. Nothing is opened or run here, and the invocation is handed
 * out only when every check has passed.
 */
#include "cli/commandline.h"

#include "cli/exitstatus.h"
#include "cli/registryoption.h"
#include "platform/language.h"
#include "platform/portname.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace commandline {

namespace {

// The tool's words, in the language in use.
class Words
{
    // Gives the texts below the translation context "cli", the same one the QT_TRANSLATE_NOOP
    // entries name; under another context the summaries would not be found and would stay English.
    Q_DECLARE_TR_FUNCTIONS(cli)
};

// One row of the command table. takesPorts decides whether the serial options are offered and a
// port is demanded, manyPorts only how --port is explained in the help, and usesRegistry whether
// the registry, operator and station options exist. A row that leaves out the last value uses the
// registry.
struct CommandInfo
{
    Invocation::Command command;
    QString name;
    QString synopsis;
    QString summary;
    bool takesPorts;
    bool manyPorts;
    bool usesRegistry = true;
};

// The summaries are only marked for translation here and kept in English; toolHelp and parse
// translate them when they print. Translating them in the list would freeze the language of the
// first call, since the list is built once. Its order is the order in the help.
const QList<CommandInfo> &commands()
{
    static const QList<CommandInfo> list{
        {Invocation::Command::Ports, QStringLiteral("ports"), QStringLiteral("ports"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "List the serial ports: name, description, maker, USB vendor and "
                    "product ID, serial number.")),
         false, false, false},
        {Invocation::Command::Read, QStringLiteral("read"),
         QStringLiteral("read --port P [--port P2 ...] [--baud B] [--registry LOCATION]"),
         QStringLiteral(QT_TRANSLATE_NOOP("cli", "Read the unit's settings. Nothing is written.")),
         true, true},
        {Invocation::Command::Compare, QStringLiteral("compare"),
         QStringLiteral("compare PROFILE --port P [--port P2 ...] [--baud B] [--label [P=]LABEL] "
                        "[--registry LOCATION]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "Read the unit and show what differs from the profile (from its row, "
                    "when the network has a plan). Nothing is written.")),
         true, true},
        {Invocation::Command::Apply, QStringLiteral("apply"),
         QStringLiteral("apply PROFILE --port P [--port P2 ...] [--baud B] [--label [P=]LABEL] "
                        "[--if-done keep|renumber] [--replaces OLD] [--registry LOCATION]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "Write what differs from the profile, reboot, read back and verify, on "
                    "every port at once; one record row per port. A counter rule takes "
                    "each unit's local ID from the unit registry; when the network has a "
                    "plan, each unit gets its label's row.")),
         true, true},
        {Invocation::Command::Set, QStringLiteral("set"),
         QStringLiteral("set --port P [--port P2 ...] KEY=VALUE ..."),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "Write the named settings only, as apply does with a profile that "
                    "holds just those.")),
         true, true},
        {Invocation::Command::Check, QStringLiteral("check"),
         QStringLiteral("check [--network ID] [--registry LOCATION] [--json]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "List local IDs that two units of a network hold, and reservations "
                    "left open, from the unit registry.")),
         false, false},
        {Invocation::Command::Export, QStringLiteral("export"),
         QStringLiteral("export [--network ID] [--output FILE] [--registry LOCATION]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "Every read and write in the unit registry as CSV (UTF-8), for a "
                    "spreadsheet.")),
         false, false},
        {Invocation::Command::Release, QStringLiteral("release"),
         QStringLiteral("release --network ID --local ID [--force [--evidence OP ...]] "
                        "[--registry LOCATION]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "Give back a local ID whose reservation a stopped run left open, once "
                    "you know that no unit holds it. Refused while a run may still be "
                    "writing it, or while an operation says a unit may hold it, unless "
                    "--force names every such operation with --evidence.")),
         false, false},
        {Invocation::Command::RegistryInit, QStringLiteral("registry"),
         QStringLiteral("registry init LOCATION | registry copy FROM TO"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "Make a new, empty unit registry at LOCATION (an SQLite file, or the "
                    "tables in a PostgreSQL database), or add everything one registry "
                    "holds to another (a laptop's file to the site's server).")),
         false, false, false},
        {Invocation::Command::Plan, QStringLiteral("plan"),
         QStringLiteral("plan import FILE --profile PROFILE [--yes] | plan export --network ID "
                        "[--output FILE] | plan check --network ID [--json] | plan status "
                        "--network ID [--json]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "The network's site plan: import a CSV file of its units, write it "
                    "back, check it as a whole, or show its progress.")),
         false, false},
        {Invocation::Command::Report, QStringLiteral("report"),
         QStringLiteral("report [--network ID] [--since DATE] [--html FILE] [--pdf FILE] "
                        "[--registry LOCATION]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "cli", "The handover report of a network from the unit registry: every unit "
                    "read or written since a day, as found and as left, with totals.")),
         false, false},
    };
    return list;
}

// Matches the whole name, case included: "Read" or "rea" finds nothing and gives nullptr. The
// pointer leads into the static list, so it stays valid after the call and is not the caller's to
// delete.
const CommandInfo *findCommand(const QString &name)
{
    for (const CommandInfo &info : commands()) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

// Stands under the help of set alone, outside the translations. The ranges and the limit of 10 are
// written out by hand, while assignments::parse takes them from settingtable and
// profile::maxMulticastIds, so a change there has to be repeated here.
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
    // This first %1 is filled at once, before the command lines with their own markers are added;
    // the %1 in the closing 'Run ...' line waits for the arg() at the end.
    QString text = Words::tr("Usage: %1 COMMAND [OPTIONS]\n\n"
                             "Reads and configures LoRa radio units over USB serial "
                             "adapters, one or many at once.\n\nCommands:\n")
                       .arg(toolName);
    // The name is padded on the right to ten columns: "read" gets six spaces, "registry" two. A
    // name of ten letters or more would run into its summary.
    for (const CommandInfo &info : commands())
        text += QStringLiteral("  %1%2\n")
                    .arg(info.name, -10)
                    .arg(Words::tr(info.summary.toUtf8().constData()));
    text +=
        Words::tr("\nCommon options:\n"
                  "  --port P      the serial port (repeat for several units at once)\n"
                  "  --baud B      1200, 2400, 4800 or 9600 (default 9600)\n"
                  "  --json        one JSON document on stdout instead of tables\n"
                  "  --quiet       no progress on stderr\n"
                  "  --log FILE    add the conversation to FILE, dated, with a heading per run\n"
                  "  --registry L  the unit registry: an SQLite file, or a PostgreSQL server as\n"
                  "                postgresql://user@host/db or 'host=... dbname=...' (default:\n"
                  "                $LORA_CONFIG_REGISTRY, else the window's choice, else the file\n"
                  "                in the data folder); a file must exist: see 'registry init'\n"
                  "  --operator N  the name recorded with every read and write (default: login)\n"
                  "  --station N   this station's name in the registry (default: the host name)\n"
                  "  --lang L      de, fr, es, it, pl or en (default: the system's language)\n"
                  "  -h, --help    help for the tool or a command\n"
                  "  -v, --version the version\n\n"
                  "Run '%1 COMMAND --help' for a command's options.\n\n") +
        exitCodeText();
    // Runs over the whole text, summaries and exit codes included, so a %1 written into any of
    // those would become the tool's name too.
    return text.arg(toolName);
}

// Builds a refusal: the message, the usage exit status, and a hint at the command's help, or at
// the tool's when no command is known yet. It only marks the text for stderr; printing is left to
// the caller.
CommandLineResult usageError(const QString &message, const QString &command = {})
{
    CommandLineResult result;
    result.toStderr = true;
    result.exitCode = exitstatus::code(ExitStatus::Usage);
    const QString hint = command.isEmpty()
                             ? Words::tr("Run '%1 --help' for usage.").arg(toolName)
                             : Words::tr("Run '%1 %2 --help' for usage.").arg(toolName, command);
    // The three-argument arg() fills all markers in one pass. The message can hold what the user
    // typed, and chained calls would take a "%3" in it for the place of the hint.
    result.text = QStringLiteral("%1: %2\n%3\n").arg(toolName, message, hint);
    return result;
}

// Takes every --lang L and --lang=L out of args (it may stand before the command too) into
// code; false when one has no value.
bool takeLanguage(QStringList &args, QString &code)
{
    const QString option = QStringLiteral("--lang");
    // i moves on only when nothing was removed, since a removal brings the next argument to the
    // same place. "--lang", "de", "read" becomes "read" alone with code "de"; of several, the last
    // one wins.
    for (int i = 0; i < args.size();) {
        if (args.at(i) == option) {
            if (i + 1 >= args.size())
                return false;
            // Whatever follows is the value, even another option: '--lang --json' gives the code
            // "--json", which is not an offered language.
            code = args.at(i + 1);
            args.erase(args.begin() + i, args.begin() + i + 2);
        } else if (args.at(i).startsWith(option + QLatin1Char('='))) {
            // The value starts after the option's six characters and the '=', so mid(7) of
            // "--lang=fr" is "fr".
            code = args.takeAt(i).mid(option.size() + 1);
        } else {
            ++i;
        }
    }
    return true;
}

// For output the user asked for, such as help and version. Exit status and stream keep the
// defaults of CommandLineResult, unlike in usageError.
CommandLineResult printed(const QString &text)
{
    CommandLineResult result;
    result.text = text;
    return result;
}

} // namespace

// Ends both the tool's help and each command's, so one text serves all. It is a single
// translatable string: a changed word makes it a new source text, which existing translations no
// longer match. The order in its first line ranks the codes for runs with several ports: by it,
// one port with 3 and another with 7 give 7.
QString exitCodeText()
{
    return Words::tr(
        "Exit status (with several ports, the worst: 5, 1, 7, 6, 9, 8, 4, 3, 0):\n"
        "  0  every unit was read, or written and verified; check: nothing found\n"
        "  1  a unit did not take a setting, or could not be verified after a write; check:\n"
        "     a local ID held by two units, or a reservation left open; plan check and plan\n"
        "     import: the plan has findings\n"
        "  2  bad usage, a bad profile or a bad setting, a record that cannot be written, a\n"
        "     --log file that is the profile or a record or cannot be opened, or a registry\n"
        "     location that is not one; nothing was done; for report, a network the registry\n"
        "     does not hold; for report and export, an output that is not a regular file\n"
        "     (a FIFO, a device, a folder); for plan import, a refused row (\"row N: ...\")\n"
        "     or a change without --yes; for apply, a network whose plan has findings\n"
        "  3  a port could not be opened\n"
        "  4  a unit did not answer, could not be read (an unknown mode, an unreadable reply, a\n"
        "     unit that kept sending), or is not the unit read; nothing was written to it\n"
        "  5  interrupted (Ctrl+C, SIGTERM, SIGHUP) before the end, a record row being written\n"
        "     included; the report says how far each unit got\n"
        "  6  a unit's record row, its row in the registry or the --log file could not be\n"
        "     written; the report says what happened to each unit; for report and export,\n"
        "     the output file; for every command, stdout (a full disk, a closed pipe). A\n"
        "     registry row that waits in the journal (\"registryPending\") is sent on the\n"
        "     next call to that registry\n"
        "  7  a port was lost in the middle (adapter pulled); a unit being written may be\n"
        "     half-written: the report says how far each write got\n"
        "  8  the unit registry could not be used (not reached, not writable, no answer in\n"
        "     time, no registry file at the location); nothing was written to the unit\n"
        "  9  the registry refused the unit: its local ID is another unit's, or it was\n"
        "     commissioned before and may be another unit (see --if-done), a counter is at\n"
        "     its end, the label is not in the network's plan, or a replacement is refused;\n"
        "     nothing was written to it; for registry copy, a pair the target holds\n");
}

// Works on a copy and refuses nothing, so the language can be known before parse makes any
// message. The result of takeLanguage is ignored on purpose of that: with '--lang de' and a bare
// '--lang' at the end, code already holds "de", which is returned. A language that is not offered
// gives a null string.
QString requestedLanguage(const QStringList &arguments)
{
    QStringList args = arguments;
    QString code;
    takeLanguage(args, code);
    return language::isOffered(code) ? code : QString();
}

// Expects the program's name first, as argv has it. It returns at the first thing that is wrong,
// so the user sees one message at a time and the order of the checks decides which.
CommandLineResult parse(const QStringList &arguments)
{
    QStringList args = arguments;
    // An empty list does not fail here: the tool's name is used, and the call ends as "no command
    // given".
    const QString program = args.isEmpty() ? toolName : args.takeFirst();
    QString lang;
    // Done before anything looks at the first word, because --lang may stand in front of the
    // command and would be taken for it.
    if (!takeLanguage(args, lang))
        return usageError(Words::tr("--lang needs de, fr, es, it, pl or en"));
    if (!lang.isEmpty() && !language::isOffered(lang))
        return usageError(Words::tr("--lang %1: use de, fr, es, it, pl or en").arg(lang));
    if (args.isEmpty())
        return usageError(Words::tr("no command given"));
    const QString first = args.first();
    // These come before the lookup, as "help" has no row in the command table. 'help read' is
    // parsed again as 'read --help', so both print the same; words after the command's name are
    // dropped.
    if (first == QLatin1String("-h") || first == QLatin1String("--help") ||
        first == QLatin1String("help")) {
        if (args.size() > 1) {
            if (findCommand(args.at(1)))
                return parse({program, args.at(1), QStringLiteral("--help")});
            return usageError(Words::tr("unknown command \"%1\"").arg(args.at(1)));
        }
        return printed(toolHelp());
    }
    if (first == QLatin1String("-v") || first == QLatin1String("--version"))
        return printed(
            QStringLiteral("%1 %2\n").arg(toolName, QCoreApplication::applicationVersion()));
    const CommandInfo *info = findCommand(first);
    if (!info) {
        // An option in front of the command, as in '--port P read', gets its own message instead
        // of being called an unknown command.
        if (first.startsWith(QLatin1Char('-')))
            return usageError(Words::tr("give a command before the options"));
        return usageError(Words::tr("unknown command \"%1\"").arg(first));
    }

    // The option objects are made for every command, but only those added further down are known
    // to the parser; asked for another one, Qt warns and gives an empty answer. That is why the
    // code that reads the values back has to keep to the conditions used when adding.
    QCommandLineParser parser;
    // tr() looks the English summary up by its UTF-8 bytes; the temporary from toUtf8() lives
    // until the call has returned.
    parser.setApplicationDescription(Words::tr(info->summary.toUtf8().constData()));
    // Makes '-port P' mean '--port P' instead of a cluster of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        Words::tr("Show this help."));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        info->manyPorts ? Words::tr("The serial port; repeat it for several units at once.")
                        : Words::tr("The serial port."),
        QStringLiteral("P"));
    // value() returns the default when --baud is absent, so "9600" goes through the same check as
    // a typed value and must itself be in baudRates.
    const QCommandLineOption baudOption(QStringLiteral("baud"),
                                        Words::tr("1200, 2400, 4800 or 9600 (default 9600)."),
                                        QStringLiteral("B"), QStringLiteral("9600"));
    // Taken out of the arguments before they reach the parser: listed for the help only.
    const QCommandLineOption langOption(
        QStringLiteral("lang"),
        Words::tr("The language of the messages: de, fr, es, it, pl or en (default: the "
                  "system's). JSON, records and the registry stay in English."),
        QStringLiteral("L"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        Words::tr("One JSON document on stdout."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         Words::tr("No progress on stderr."));
    const QCommandLineOption logOption(
        QStringLiteral("log"),
        Words::tr("Add the whole conversation to the end of FILE, each line with its date, "
                  "time and direction, between a heading and the run's outcome."),
        QStringLiteral("FILE"));
    const bool isReport = info->command == Invocation::Command::Report;
    const QCommandLineOption registryOption(
        QStringLiteral("registry"),
        Words::tr("The unit registry: an SQLite file that exists, a postgresql:// URL or a "
                  "libpq connection string (default: $%1, else the window's choice, else "
                  "the file in the data folder). No password: the server's password file "
                  "holds it.")
            .arg(QLatin1String(registryoption::environmentVariable)),
        QStringLiteral("LOCATION"));
    const QCommandLineOption operatorOption(
        QStringLiteral("operator"),
        Words::tr("The name recorded with every read and write (default: the login name)."),
        QStringLiteral("NAME"));
    const QCommandLineOption stationOption(
        QStringLiteral("station"),
        Words::tr("This station's name, recorded with every reservation, read and write "
                  "(default: the host name); two stations on one computer take two."),
        QStringLiteral("NAME"));
    const QCommandLineOption labelOption(
        QStringLiteral("label"),
        Words::tr("The label on the unit (its serial number, say), recorded with it; "
                  "PORT=LABEL with several ports."),
        QStringLiteral("[PORT=]LABEL"));
    const QCommandLineOption ifDoneOption(
        QStringLiteral("if-done"),
        QStringLiteral("A unit that holds a local ID the network gave before but may be another "
                       "unit: 'keep' (it is that unit; it keeps its ID) or 'renumber' (a second "
                       "unit; it gets a new ID). Without it such a unit is not written."),
        QStringLiteral("keep|renumber"));
    const QCommandLineOption localOption(QStringLiteral("local"), Words::tr("The local ID."),
                                         QStringLiteral("ID"));
    const QCommandLineOption forceOption(
        QStringLiteral("force"),
        Words::tr("Release a reservation younger than the longest write, or one that "
                  "operations say a unit may hold (each named with --evidence)."));
    const QCommandLineOption evidenceOption(
        QStringLiteral("evidence"),
        Words::tr("An operation that 'check' lists for the reservation, looked at and "
                  "found to leave no unit holding the ID. Once per operation."),
        QStringLiteral("OP"));
    const QCommandLineOption replacesOption(
        QStringLiteral("replaces"),
        Words::tr("The label of a failed unit of the plan that this one (--label) "
                       "replaces: it takes the old unit's row and local ID, and the old unit is "
                       "retired. Other --port units are only read, to see that the old one is "
                       "not among them."),
        QStringLiteral("OLD"));
    const QCommandLineOption profileOption(
        QStringLiteral("profile"),
        Words::tr("The profile that gives the plan's network ID and shared settings."),
        QStringLiteral("PROFILE"));
    const QCommandLineOption yesOption(
        QStringLiteral("yes"), Words::tr("Take the changes a new import makes to the plan."));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          Words::tr("Write to FILE instead of stdout."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption networkOption(
        QStringLiteral("network"),
        Words::tr("The network's ID or name (default: the registry's only network)."),
        QStringLiteral("ID"));
    const QCommandLineOption sinceOption(
        QStringLiteral("since"),
        Words::tr("The first day, YYYY-MM-DD, from midnight local time (default: today)."),
        QStringLiteral("DATE"));
    const QCommandLineOption untilOption(
        QStringLiteral("until"),
        Words::tr("The last moment, as a report prints it (default: now)."),
        QStringLiteral("TIME"));
    const QCommandLineOption htmlOption(QStringLiteral("html"),
                                        Words::tr("Write the report as an HTML page."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"),
                                       Words::tr("Write the report as a PDF file (A4)."),
                                       QStringLiteral("FILE"));
    // The order of these calls is the order of the options in the help.
    parser.addOption(helpOption);
    if (isReport)
        parser.addOptions({sinceOption, untilOption, htmlOption, pdfOption});
    if (info->takesPorts) {
        parser.addOption(portOption);
        parser.addOption(baudOption);
    }
    if (info->usesRegistry) {
        parser.addOption(registryOption);
        parser.addOption(operatorOption);
        parser.addOption(stationOption);
    }
    if (info->command == Invocation::Command::Apply || info->command == Invocation::Command::Set)
        parser.addOptions({labelOption, ifDoneOption});
    // compare takes a label but not --if-done, which is about writing to a unit.
    if (info->command == Invocation::Command::Compare)
        parser.addOption(labelOption);
    // By the table these are check, export, release, plan and report. The same condition guards
    // the reading of the value later, and the two must stay alike.
    if (!info->takesPorts && info->usesRegistry)
        parser.addOption(networkOption);
    if (info->command == Invocation::Command::Release)
        parser.addOptions({localOption, forceOption, evidenceOption});
    if (info->command == Invocation::Command::Export || info->command == Invocation::Command::Plan)
        parser.addOption(outputOption);
    if (info->command == Invocation::Command::Plan)
        parser.addOptions({profileOption, yesOption});
    if (info->command == Invocation::Command::Apply)
        parser.addOption(replacesOption);
    parser.addOption(jsonOption);
    parser.addOption(quietOption);
    parser.addOption(langOption);
    if (info->takesPorts)
        parser.addOption(logOption);
    // Positional arguments are declared for the help text alone. Qt does not check how many came,
    // so the switch near the end does.
    if (info->command == Invocation::Command::Compare ||
        info->command == Invocation::Command::Apply)
        parser.addPositionalArgument(QStringLiteral("PROFILE"),
                                     Words::tr("The profile file (JSON)."));
    if (info->command == Invocation::Command::Set)
        parser.addPositionalArgument(QStringLiteral("KEY=VALUE"),
                                     Words::tr("The settings to write."));
    if (info->command == Invocation::Command::Plan) {
        parser.addPositionalArgument(QStringLiteral("ACTION"),
                                     Words::tr("import, export, check or status."));
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     Words::tr("import: the plan's CSV file."));
    }
    if (info->command == Invocation::Command::RegistryInit) {
        parser.addPositionalArgument(QStringLiteral("init|copy"),
                                     Words::tr("Make a registry, or copy one into another."));
        parser.addPositionalArgument(
            QStringLiteral("LOCATION"),
            Words::tr("A new SQLite file's path, or a PostgreSQL database as --registry "
                      "takes it elsewhere."));
    }

    // parse() only reports a failure, where process() would print it and end the program itself.
    // The command's name is left out, or it would come back as the first positional argument; the
    // program's name stays because Qt skips the first entry.
    if (!parser.parse(QStringList{program} + args.mid(1)))
        return usageError(parser.errorText(), info->name);
    // Asked before the required options are checked, so 'apply --help' works without a profile or
    // a port. An option the command does not know has already been refused by then.
    if (parser.isSet(helpOption)) {
        // The pattern has no multiline option, so its ^ matches at the very start only and just
        // one line is exchanged.
        QString text = parser.helpText();
        // Qt's first line, in its words for the language: the synopsis in its place.
        text.replace(QRegularExpression(QStringLiteral("^[^\\n]*")),
                     Words::tr("Usage: %1 %2").arg(toolName, info->synopsis));
        if (info->command == Invocation::Command::Set)
            text += QLatin1Char('\n') + setKeysText;
        return printed(text + QLatin1Char('\n') + exitCodeText());
    }

    // Filled step by step from here on. Fields whose option the command does not offer keep their
    // initial values.
    Invocation invocation;
    invocation.command = info->command;
    invocation.language = lang;
    invocation.json = parser.isSet(jsonOption);
    invocation.quiet = parser.isSet(quietOption);
    const QStringList positional = parser.positionalArguments();
    if (info->takesPorts) {
        for (const QString &given : parser.values(portOption)) {
            // Names are brought to the platform's form before they are compared, so two spellings
            // that come out alike count as one port. A repeated port is dropped without a message,
            // and the order of first mention is kept.
            const QString port = platformPortName(given);
            if (port.isEmpty())
                return usageError(Words::tr("--port needs a port name"), info->name);
            if (!invocation.ports.contains(port))
                invocation.ports << port;
        }
        if (invocation.ports.isEmpty())
            return usageError(Words::tr("no --port given"), info->name);
        bool ok = false;
        // ok is false for text that is not a number; baudRates then settles which numbers are
        // taken. The message shows the value as typed, not the converted one.
        invocation.baudRate = parser.value(baudOption).toInt(&ok);
        if (!ok || !baudRates.contains(invocation.baudRate))
            return usageError(
                Words::tr("--baud %1: use 1200, 2400, 4800 or 9600").arg(parser.value(baudOption)),
                info->name);
        invocation.logPath = parser.value(logOption);
    }
    if (info->usesRegistry) {
        // Assigned only when the option was given. Without it the field keeps its initial value,
        // and the default is not worked out here.
        if (parser.isSet(registryOption))
            invocation.registry = parser.value(registryOption);
        invocation.operatorName = parser.value(operatorOption);
        // Spaces around the name do not count, so a name of spaces alone is refused like an empty
        // one. An absent --station passes, with an empty string.
        invocation.station = parser.value(stationOption).trimmed();
        if (parser.isSet(stationOption) && invocation.station.isEmpty())
            return usageError(Words::tr("--station needs a name"), info->name);
    }
    // optionNames() lists the options found on the command line, not those on offer. The block
    // therefore runs only when --label was given, which also means that this command has it.
    if (parser.optionNames().contains(QStringLiteral("label"))) {
        for (const QString &value : parser.values(labelOption)) {
            QString port;
            QString label = value;
            const int equals = value.indexOf(QLatin1Char('='));
            // The part before the first '=' counts as a port only if it is one of the --port
            // names. With ports P and P2, "P2=SN-7" gives port P2 and label "SN-7". With P alone,
            // "A=7" names no port, and the next branch keeps the whole "A=7" as the label, '='
            // included.
            if (equals > 0 && invocation.ports.contains(value.left(equals))) {
                port = value.left(equals);
                label = value.mid(equals + 1);
            } else if (invocation.ports.size() == 1) {
                port = invocation.ports.first();
            } else {
                return usageError(Words::tr("--label %1: with several ports, give "
                                            "PORT=LABEL for one of the --port names")
                                      .arg(value),
                                  info->name);
            }
            label = label.trimmed();
            // One label per port: a second one is refused, not taken in place of the first. With a
            // single port that holds whether or not the label names it.
            if (invocation.labels.contains(port))
                return usageError(Words::tr("two labels for %1").arg(port), info->name);
            invocation.labels.insert(port, label);
        }
    }
    if (parser.optionNames().contains(QStringLiteral("if-done"))) {
        // An absent option does not get here, so ifDone keeps its initial value and only a word
        // that was really typed can be refused. When the option is repeated, value() gives the
        // last one.
        const QString value = parser.value(ifDoneOption);
        if (value == QLatin1String("keep"))
            invocation.ifDone = Invocation::IfDone::Keep;
        else if (value == QLatin1String("renumber"))
            invocation.ifDone = Invocation::IfDone::Renumber;
        else
            return usageError(Words::tr("--if-done %1: use keep or renumber").arg(value),
                              info->name);
    }
    // An empty value passes at this point, because some commands can do without a network; release
    // and most plan actions check for it below.
    if (!info->takesPorts && info->usesRegistry)
        invocation.network = parser.value(networkOption);
    if (info->command == Invocation::Command::Release) {
        invocation.localId = parser.value(localOption);
        // An absent option and an empty value look the same here, and both are refused. The form
        // of the two values is not checked.
        if (invocation.network.isEmpty() || invocation.localId.isEmpty())
            return usageError(Words::tr("release needs --network and --local"), info->name);
        invocation.force = parser.isSet(forceOption);
        for (const QString &value : parser.values(evidenceOption)) {
            bool ok = false;
            // ok is false for anything but a whole number that fits, and the second test refuses 0
            // and below, so "12" is appended as 12 while "12a" and "0" end in the message.
            const qint64 operation = value.toLongLong(&ok);
            if (!ok || operation < 1)
                return usageError(
                    Words::tr("--evidence %1: give an operation's number as 'check' lists it")
                        .arg(value),
                    info->name);
            invocation.evidence.append(operation);
        }
        // The reverse is allowed: --force can come without evidence.
        if (!invocation.evidence.isEmpty() && !invocation.force)
            return usageError(Words::tr("--evidence goes with --force"), info->name);
    }
    // Export and plan share this option. For plan, an action other than export refuses the path
    // further down.
    if (parser.optionNames().contains(QStringLiteral("output")))
        invocation.outputPath = parser.value(outputOption);
    if (parser.optionNames().contains(QStringLiteral("replaces"))) {
        // Trimmed like the labels, so that the old label and the new one are given by the same
        // rule; one of spaces alone is refused.
        invocation.replaces = parser.value(replacesOption).trimmed();
        if (parser.isSet(replacesOption) && invocation.replaces.isEmpty())
            return usageError(Words::tr("--replaces needs the old unit's label"), info->name);
    }
    if (info->command == Invocation::Command::Plan) {
        invocation.planProfile = parser.value(profileOption);
        invocation.yes = parser.isSet(yesOption);
    }
    if (isReport) {
        if (parser.isSet(sinceOption)) {
            // fromString gives an invalid date for a wrong form and also for a day that does not
            // exist, such as 2023-02-30; both end in the same message.
            invocation.since = QDate::fromString(parser.value(sinceOption), Qt::ISODate);
            if (!invocation.since.isValid())
                return usageError(Words::tr("--since %1: give a day as YYYY-MM-DD")
                                      .arg(parser.value(sinceOption)),
                                  info->name);
        }
        if (parser.isSet(untilOption)) {
            // A moment with its time of day, where --since is a day. Without the option the field
            // keeps its initial value.
            invocation.until = QDateTime::fromString(parser.value(untilOption), Qt::ISODate);
            if (!invocation.until.isValid())
                return usageError(Words::tr("--until %1: give a time as "
                                            "YYYY-MM-DDTHH:MM:SS+HH:MM")
                                      .arg(parser.value(untilOption)),
                                  info->name);
        }
        invocation.htmlPath = parser.value(htmlOption);
        invocation.pdfPath = parser.value(pdfOption);
        // isSet tells an empty file name from an absent option: '--html=' is refused, while no
        // --html at all just leaves the path empty. The same goes for --pdf.
        if (parser.isSet(htmlOption) && invocation.htmlPath.isEmpty())
            return usageError(Words::tr("--html needs a file name"), info->name);
        if (parser.isSet(pdfOption) && invocation.pdfPath.isEmpty())
            return usageError(Words::tr("--pdf needs a file name"), info->name);
    }
    // Settles the positional arguments, whose number and meaning differ by command. It follows the
    // row found in the table and not invocation.command, which the registry branch may change.
    switch (info->command) {
    case Invocation::Command::Report:
    case Invocation::Command::Ports:
    case Invocation::Command::Read:
    case Invocation::Command::Check:
    case Invocation::Command::Export:
    case Invocation::Command::Release:
        if (!positional.isEmpty())
            return usageError(Words::tr("unexpected argument \"%1\"").arg(positional.first()),
                              info->name);
        break;
    case Invocation::Command::Compare:
    case Invocation::Command::Apply:
        // In the second message at(1) exists, because a list that is neither empty nor of size one
        // has at least two entries.
        if (positional.size() != 1)
            return usageError(positional.isEmpty()
                                  ? Words::tr("no profile given")
                                  : Words::tr("one profile only, not \"%1\"").arg(positional.at(1)),
                              info->name);
        invocation.profilePath = positional.first();
        break;
    case Invocation::Command::Set:
        if (positional.isEmpty())
            return usageError(Words::tr("no KEY=VALUE given"), info->name);
        // Passed on as typed: whether each word is a known KEY=VALUE is not looked at here.
        invocation.assignments = positional;
        break;
    case Invocation::Command::RegistryInit:
    case Invocation::Command::RegistryCopy:
        // Both registry actions share one table row. Three words starting with "copy" switch the
        // invocation to RegistryCopy; 'copy' with one location, or 'init' with two, ends in the
        // message below.
        if (positional.size() == 3 && positional.first() == QLatin1String("copy")) {
            invocation.command = Invocation::Command::RegistryCopy;
            invocation.copyFrom = positional.at(1);
            invocation.copyTo = positional.at(2);
            break;
        }
        if (positional.size() != 2 || positional.first() != QLatin1String("init"))
            return usageError(Words::tr("give 'registry init LOCATION' or 'registry copy "
                                        "FROM TO'"),
                              info->name);
        invocation.newRegistry = positional.at(1);
        break;
    case Invocation::Command::Plan: {
        // value(0) gives an empty string when no action was typed, so a bare 'plan' reaches the
        // last else and is told which actions there are.
        const QString action = positional.value(0);
        if (action == QLatin1String("import"))
            invocation.planAction = Invocation::PlanAction::Import;
        else if (action == QLatin1String("export"))
            invocation.planAction = Invocation::PlanAction::Export;
        else if (action == QLatin1String("check"))
            invocation.planAction = Invocation::PlanAction::Check;
        else if (action == QLatin1String("status"))
            invocation.planAction = Invocation::PlanAction::Status;
        else
            return usageError(Words::tr("give 'plan import', 'plan export', 'plan check' or "
                                             "'plan status'"),
                              info->name);
        // import is what sets the rules apart: it needs a file and a profile, while the other
        // three take no second word and need a network.
        const bool import = invocation.planAction == Invocation::PlanAction::Import;
        if (import && positional.size() != 2)
            return usageError(Words::tr("give 'plan import FILE --profile PROFILE'"),
                              info->name);
        // The action itself is in the list, so a size other than 1 means at least 2, and at(1)
        // exists.
        if (!import && positional.size() != 1)
            return usageError(Words::tr("unexpected argument \"%1\"").arg(positional.at(1)),
                              info->name);
        if (import) {
            invocation.planPath = positional.at(1);
            if (invocation.planProfile.isEmpty())
                return usageError(Words::tr("plan import needs --profile"), info->name);
        } else if (invocation.network.isEmpty()) {
            return usageError(Words::tr("plan %1 needs --network").arg(action), info->name);
        }
        // The parser knows one set of options for the whole plan command and lets them through
        // whatever the action is. This check and the next refuse those that the chosen action does
        // not take.
        if (!import && (!invocation.planProfile.isEmpty() || invocation.yes))
            return usageError(Words::tr("--profile and --yes go with plan import"),
                              info->name);
        if (invocation.planAction != Invocation::PlanAction::Export &&
            !invocation.outputPath.isEmpty())
            return usageError(Words::tr("--output goes with plan export"), info->name);
        break;
    }
    }
    // Only apply offers --replaces, so the other commands pass over this. One label in all is
    // demanded, even with several ports: it marks the port with the new unit. The old unit's ID is
    // to be taken over, which a new number from renumber would contradict.
    if (!invocation.replaces.isEmpty()) {
        if (invocation.labels.size() != 1)
            return usageError(Words::tr("--replaces goes with one --label: the new unit's"),
                              info->name);
        if (invocation.ifDone == Invocation::IfDone::Renumber)
            return usageError(Words::tr("--replaces gives the new unit the old unit's ID; "
                                             "--if-done renumber cannot go with it"),
                              info->name);
    }
    CommandLineResult result;
    result.invocation = invocation;
    return result;
}

} // namespace commandline
