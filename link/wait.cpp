/*
 * Blocks the calling thread until a deadline, running one process-wide hook between short sleeps
 * when one is set.
 */
#include "link/wait.h"

#include <algorithm>
#include <thread>

namespace wait {

namespace {
IdleHook &hookSlot()
{
    // Built on first use, so it is ready however early a hook is set.
    static IdleHook hook;
    return hook;
}
} // namespace

void setIdleHook(IdleHook hook)
{
    hookSlot() = std::move(hook);
}

const IdleHook &idleHook()
{
    return hookSlot();
}

void until(std::chrono::steady_clock::time_point deadline)
{
    const IdleHook &hook = hookSlot();
    if (!hook) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    // A deadline already past returns without running the hook.
    for (auto now = std::chrono::steady_clock::now(); now < deadline;
         now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_until(std::min(deadline, now + idleSlice));
        hook();
    }
}

void pause(std::chrono::milliseconds duration)
{
    until(std::chrono::steady_clock::now() + duration);
}

} // namespace wait
