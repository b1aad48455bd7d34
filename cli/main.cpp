#include "cli/commandline.h"
#include "cli/tool.h"
#include "platform/appidentity.h"
#include "platform/standardstreams.h"
#include "platform/language.h"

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
    // Before the first text: --lang, else the system's language.
    const QString requested = commandline::requestedLanguage(QCoreApplication::arguments());
    language::use(requested.isEmpty() ? language::systemLanguage() : requested);
    Tool tool;
    const int status = tool.runCommandLine(QCoreApplication::arguments());
    if (tool.appendLeft()) {
        // Its thread may be blocked in the system for good: no waiting for it on the way out.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}
