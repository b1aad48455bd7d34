/*
 * Prints each line in the local 8-bit encoding and flushes it at once, while a process-wide atomic
 * switch is on.
 */
#include "link/diag.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<bool> enabled{true};
}

void diag(const QString &line)
{
    if (!enabled.load(std::memory_order_relaxed))
        return;
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setDiagEnabled(bool on)
{
    enabled.store(on, std::memory_order_relaxed);
}
