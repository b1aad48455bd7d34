#include "cli/pdfprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace pdfprogram {

namespace {

// A report of a few hundred units lays out in seconds; a program that hangs is not waited for.
constexpr int timeoutMs = 120000;

} // namespace

std::optional<QString> write(const QString &html, const QString &path, const QString &footer)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(programName);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {path, footer});
    if (!process.waitForStarted())
        return QStringLiteral("Cannot write the PDF %1: %2 cannot be started (%3)")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(program),
                 process.errorString());
    process.write(html.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("Cannot write the PDF %1: %2 did not finish")
            .arg(QDir::toNativeSeparators(path), programName);
    }
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return said.isEmpty() ? QStringLiteral("Cannot write the PDF %1: %2 ended with status %3")
                                    .arg(QDir::toNativeSeparators(path), programName)
                                    .arg(process.exitCode())
                              : said;
    return std::nullopt;
}

} // namespace pdfprogram
