#include "cli/commandline.h"
#include "cli/exitstatus.h"
#include "cli/output.h"
#include "cli/tool.h"
#include "platform/appidentity.h"
#include "platform/standardstreams.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();
    QCoreApplication app(argc, argv);
    setAppIdentity();
    QCoreApplication::setApplicationVersion(QStringLiteral(LORA_CONFIG_VERSION));
    // stdout carries the tool's results only.

    const CommandLineResult parsed = commandline::parse(QCoreApplication::arguments());
    if (!parsed.invocation) {
        const QByteArray text = parsed.text.toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), parsed.toStderr ? stderr : stdout);
        // A script that asked for JSON gets a document that says so, not an empty stdout.
        if (parsed.toStderr && QCoreApplication::arguments().contains(QStringLiteral("--json"))) {
            const QByteArray doc = output::usageJson(QString(), parsed.text.trimmed());
            std::fwrite(doc.constData(), 1, size_t(doc.size()), stdout);
        }
        // Help that did not reach stdout is no success either.
        if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && parsed.exitCode == 0) {
            std::fputs("lora-config-cli: cannot write the output to stdout\n", stderr);
            return exitstatus::code(ExitStatus::NotRecorded);
        }
        return parsed.exitCode;
    }
    Tool tool;
    const int status = tool.run(*parsed.invocation);
    if (tool.appendLeft()) {
        // Its thread may be blocked in the system for good: no waiting for it on the way out.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}
