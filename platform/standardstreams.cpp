/*
 * Works upwards from descriptor 0, so that each open() finds its own number to be the lowest free
 * one.
 */
#include "platform/standardstreams.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#endif

void holdClosedStandardStreams()
{
#ifdef Q_OS_UNIX
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDONLY); // the lowest free descriptor: this one
    }
#endif
}
