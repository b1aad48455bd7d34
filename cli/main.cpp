#include "platform/appidentity.h"
#include "cli/commandline.h"
#include "cli/tool.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setAppIdentity();
    QCoreApplication::setApplicationVersion(QStringLiteral(LORA_CONFIG_VERSION));
    // stdout carries the tool's results only.

    const CommandLineResult parsed = commandline::parse(QCoreApplication::arguments());
    if (!parsed.invocation) {
        const QByteArray text = parsed.text.toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), parsed.toStderr ? stderr : stdout);
        return parsed.exitCode;
    }
    return Tool().run(*parsed.invocation);
}
