/*
 * Sleeps in real time, sliced when there is an idle callback.
 */
#include "link/steadyclock.h"

#include <algorithm>
#include <thread>

Clock::TimePoint SteadyClock::now() const
{
    return std::chrono::steady_clock::now();
}

void SteadyClock::sleepUntil(TimePoint deadline)
{
    if (!m_idle) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    for (auto now = SteadyClock::now(); now < deadline; now = SteadyClock::now()) {
        // With 25 ms left the sleeps are 10, 10 and 5 ms, the callback running after each.
        std::this_thread::sleep_until(std::min(deadline, now + idleSlice));
        m_idle();
    }
}

void SteadyClock::yield()
{
    if (m_idle)
        m_idle();
}
