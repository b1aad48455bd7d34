/*
 * Reads the standard steady clock and blocks the calling thread until a deadline.
 */
#include "link/steadyclock.h"

#include <thread>

Clock::TimePoint SteadyClock::now() const
{
    return std::chrono::steady_clock::now();
}

void SteadyClock::sleepUntil(TimePoint deadline)
{
    std::this_thread::sleep_until(deadline);
}
