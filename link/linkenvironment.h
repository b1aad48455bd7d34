#pragma once

#include "link/clock.h"
#include "link/line.h"

#include <memory>

// What a conversation runs on: lines to units and a clock. The product's is the serial ports on
// the steady clock; a test's is a simulated unit on a virtual clock.
class LinkEnvironment
{
public:
    virtual ~LinkEnvironment() = default;

    virtual Clock &clock() = 0;
    // A new, closed line; the conversation opens it on the port it names.
    virtual std::unique_ptr<Line> makeLine() = 0;
};
