#include "cli/tool.h"
#include "platform/appidentity.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>

// A standard stream the shell closed (>&-) would be the next file opened: a port, the log, the
// output file; what is printed would go into it. It is held by /dev/null opened for reading,
// where every write fails and is reported.
static void holdClosedStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDONLY); // the lowest free descriptor: this one
    }
}
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    holdClosedStreams();
#endif
    QCoreApplication app(argc, argv);
    setAppIdentity();
    QCoreApplication::setApplicationVersion(QStringLiteral(LORA_CONFIG_VERSION));
    // stdout carries the tool's results only.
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
