#pragma once

#include <chrono>

// Where a conversation takes its time from. Every pause of the protocol and every read window is
// measured on it: the steady clock in the product, a virtual one in tests, so that a test sees
// each pause exactly as the unit would and spends no time sleeping.
class Clock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;
    // Returns once the deadline has passed.
    virtual void sleepUntil(TimePoint deadline) = 0;

    void pause(std::chrono::milliseconds duration) { sleepUntil(now() + duration); }

    // Called now and then while a line waits, so that whoever holds the clock can do other work
    // meanwhile (the window keeps painting). Never shortens a wait.
    virtual void yield() {}
};
