#pragma once

#include "link/linkenvironment.h"
#include "link/steadyclock.h"

struct PortSettings;

// The product's environment: serial ports on the steady clock.
class SerialEnvironment : public LinkEnvironment
{
public:
    Clock &clock() override { return m_clock; }
    std::unique_ptr<Line> makeLine() override;

private:
    SteadyClock m_clock;
};

// Serial ports on the steady clock: what a conversation runs on when its port names no
// environment. Shared by every thread; it holds no state.
LinkEnvironment &defaultEnvironment();

// The environment a conversation on this port runs on, and its clock.
LinkEnvironment &environmentOf(const PortSettings &port);
Clock &clockOf(const PortSettings &port);
