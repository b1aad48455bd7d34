/*
 * Runs one child process from start to exit and turns a failed start, an overrun of the time limit
 * or a bad exit into a message; an empty optional means success. The calling thread is blocked
 * throughout.
 */
#include "cli/pdfprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>

namespace pdfprogram {

namespace {

// 20,000 units take about half a minute (bench-reportpdf); a program that hangs is not waited
// for.
constexpr int timeoutMs = 300000;

} // namespace

std::optional<QString> write(const report::Report &report, const QString &path)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(programName);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {path});
    if (!process.waitForStarted())
        return QStringLiteral("Cannot write the PDF %1: %2 cannot be started (%3)")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(program),
                 process.errorString());
    process.write(report::toJson(report).toJson(QJsonDocument::Compact));
    // The channel closes once the buffered JSON has gone out. Without this, a child that reads to
    // end of input would wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Gives the killed child time to end before the QProcess is destroyed on return.
        process.waitForFinished();
        return QStringLiteral("Cannot write the PDF %1: %2 did not finish")
            .arg(QDir::toNativeSeparators(path), programName);
    }
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // The child's own stderr text is preferred: exit code 3 with nothing on stderr gives "ended
    // with status 3".
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return said.isEmpty() ? QStringLiteral("Cannot write the PDF %1: %2 ended with status %3")
                                    .arg(QDir::toNativeSeparators(path), programName)
                                    .arg(process.exitCode())
                              : said;
    return std::nullopt;
}

} // namespace pdfprogram
