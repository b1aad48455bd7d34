/*
 * Runs a helper process once per call and blocks until it ends. The steps depend on their order:
 * check the target, start the program, send the report and close its input, wait, judge how it
 * ended, and only then write the file. Each step before the last returns its own phrase on
 * failure, and the result of the final write is passed on unchanged.
 */
#include "cli/pdfprogram.h"

#include "platform/language.h"
#include "report/outputfile.h"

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

std::optional<text::Phrase> write(const report::Report &report, const QString &path)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(programName);
    const text::Phrase what = outputfile::thePdf();
    const QString shown = QDir::toNativeSeparators(path);
    // Checked first, so a target that is refused costs no process start and no drawing time.
    if (const auto refused = outputfile::refusal(path, what))
        return refused;
    QProcess process;
    // Standard output carries the PDF bytes and standard error the messages; merged, a message
    // would end up inside the PDF.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The page in the tool's language; the file is written here, so that a failure is worded
    // the tool's way (English in JSON).
    process.start(program, {QStringLiteral("--lang"), language::inUse()});
    if (!process.waitForStarted())
        return text::phrase("pdfprogram", "Cannot write %1 %2: %3 cannot be started (%4)")
            .arg(what)
            .arg(shown)
            .arg(QDir::toNativeSeparators(program))
            .arg(text::Phrase::fact(process.errorString()));
    process.write(report::toDocument(report).toJson(QJsonDocument::Compact));
    // Closing the channel takes effect once the queued JSON has been written, and gives the child
    // the end of its input.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // kill() does not wait for the end, so this second wait lets the process go before the
        // QProcess is destroyed.
        process.waitForFinished();
        return text::phrase("pdfprogram", "Cannot write %1 %2: %3 did not finish")
            .arg(what)
            .arg(shown)
            .arg(programName);
    }
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // A crash and a nonzero exit code both count as failure, whatever arrived on standard output.
    // The child's own message is preferred; its exit code is reported only when it said nothing.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return said.isEmpty()
                   ? text::phrase("pdfprogram", "Cannot write %1 %2: %3 ended with status %4")
                         .arg(what)
                         .arg(shown)
                         .arg(programName)
                         .arg(process.exitCode())
                   : text::phrase("outputfile", "Cannot write %1 %2: %3")
                         .arg(what)
                         .arg(shown)
                         .arg(text::Phrase::fact(said));
    return outputfile::write(path, process.readAllStandardOutput(), what);
}

} // namespace pdfprogram
