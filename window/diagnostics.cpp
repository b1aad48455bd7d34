/*
 * Writes a line to stdout in the local 8-bit encoding, flushed immediately for piped readers.
 */
#include "window/diagnostics.h"

#include <cstdio>

void diag(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
