#include "cli/recordandlog.h"

#include "link/transcript.h"
#include "platform/files.h"
#include "site/record.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace runfiles {

namespace {

QString canonicalFolder(const QString &folder)
{
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// Where writing to the path would land: links followed, also one that leads to no file yet.
QString landing(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 16; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            break;
        current = info.symLinkTarget();
    }
    const QFileInfo info(current);
    return QDir(canonicalFolder(info.absolutePath())).filePath(info.fileName());
}

bool isRecordName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^records-.*\\.csv$"));
    return pattern.match(name).hasMatch();
}

QString quotedArgument(const QString &argument)
{
    if (!argument.isEmpty() && !argument.contains(QRegularExpression(QStringLiteral("[\\s'\"]"))))
        return argument;
    QString text = argument;
    text.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

std::optional<text::Phrase> checkLog(const QString &logPath, const QString &profilePath,
                                     const QString &recordFolder)
{
    const auto refused = [&](const text::Phrase &what) {
        return text::phrase("RunFiles", "--log %1 is %2: give the log a file of its own; nothing "
                                        "was done.")
            .arg(logPath)
            .arg(what);
    };
    if (!profilePath.isEmpty() && files::sameFile(logPath, profilePath))
        return refused(text::phrase("RunFiles", "the profile %1").arg(profilePath));
    const QString target = landing(logPath);
    const QDir records(canonicalFolder(recordFolder));
    if (QFileInfo(target).absolutePath() == records.path() &&
        isRecordName(QFileInfo(target).fileName()))
        return refused(text::phrase("RunFiles", "a record file"));
    for (const QString &name : records.entryList({QStringLiteral("records-*.csv")}, QDir::Files)) {
        if (files::sameFile(logPath, records.filePath(name)))
            return refused(
                text::phrase("RunFiles", "the record file %1").arg(records.filePath(name)));
    }
    return std::nullopt;
}

std::optional<text::Phrase> check(const Invocation &invocation, const QString &recordFolder)
{
    if (!invocation.logPath.isEmpty()) {
        if (const auto refused = checkLog(invocation.logPath, invocation.profilePath, recordFolder))
            return refused;
    }
    const bool writes = invocation.command == Invocation::Command::Apply ||
                        invocation.command == Invocation::Command::Set;
    if (!writes)
        return std::nullopt;
    if (const auto fault = record::checkWritable(recordFolder, QDate::currentDate()))
        return text::phrase("RunFiles", "%1; nothing was written to any unit.").arg(*fault);
    return std::nullopt;
}

QStringList logHeading(const QDateTime &time, const QStringList &arguments,
                       const QString &profilePath)
{
    QStringList words{commandline::toolName};
    for (const QString &argument : arguments.mid(1))
        words << quotedArgument(argument);
    QStringList heading{transcript::heading(time, words.join(QLatin1Char(' ')))};
    if (!profilePath.isEmpty())
        heading << transcript::heading(
            time, QStringLiteral("profile %1").arg(QFileInfo(profilePath).absoluteFilePath()));
    return heading;
}

QString logClosing(const QDateTime &time, ExitStatus status)
{
    return transcript::heading(time, QStringLiteral("end: %1 (exit status %2)")
                                         .arg(exitstatus::word(status))
                                         .arg(exitstatus::code(status)));
}

} // namespace runfiles
