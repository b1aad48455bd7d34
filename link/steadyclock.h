#pragma once

#include "link/clock.h"

#include <functional>

// The product's clock: real time. A clock with an idle callback runs it now and then while it
// sleeps and whenever a line yields, so that whoever holds the clock (the window) keeps working
// during a conversation; the callback never shortens a pause.
class SteadyClock : public Clock
{
public:
    using Idle = std::function<void()>;

    // How often the idle callback runs at the most while a wait is in progress.
    static constexpr std::chrono::milliseconds idleSlice{10};

    explicit SteadyClock(Idle idle = {}) : m_idle(std::move(idle)) {}

    TimePoint now() const override;
    void sleepUntil(TimePoint deadline) override;
    void yield() override;

private:
    const Idle m_idle;
};
