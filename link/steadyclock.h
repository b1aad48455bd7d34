#pragma once

#include "link/clock.h"

// The product's clock: real time. Whoever waits on it blocks its thread; the window runs its
// conversations on a worker thread for that reason.
class SteadyClock : public Clock
{
public:
    TimePoint now() const override;
    void sleepUntil(TimePoint deadline) override;
};
