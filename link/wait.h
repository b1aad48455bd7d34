#pragma once

#include <chrono>
#include <functional>

// Blocking waits of the serial conversation. While an operation runs, the window installs an
// idle hook here so that it keeps painting; the protocol's pauses are never shortened by it.
namespace wait {

using IdleHook = std::function<void()>;

// How often the hook runs at the most while a wait is in progress.
inline constexpr std::chrono::milliseconds idleSlice{10};

void setIdleHook(IdleHook hook);
const IdleHook &idleHook();

// Waits until the deadline has passed, running the idle hook meanwhile.
void until(std::chrono::steady_clock::time_point deadline);
void pause(std::chrono::milliseconds duration);

} // namespace wait
