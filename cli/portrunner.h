#pragma once

#include "cli/portoutcome.h"
#include "link/unitreading.h"

#include <QThread>

#include <functional>
#include <memory>

// One port's conversation on a thread of its own. The conversation creates its serial port on
// that thread, so the port lives and dies there; conversations block, and the main thread stays
// free for signals. A QThread, not a bare one: the serial port's notifiers need it.
class PortRunner
{
public:
    using Job = std::function<PortOutcome(const PortSettings &)>;

    PortRunner(const PortSettings &settings, Job job);
    ~PortRunner();
    PortRunner(const PortRunner &) = delete;
    PortRunner &operator=(const PortRunner &) = delete;

    // finished is called on the runner's thread once the outcome is in.
    void start(std::function<void()> finished);
    void join();

    // Valid after finished was called.
    const PortOutcome &outcome() const { return m_outcome; }

private:
    const PortSettings m_settings;
    Job m_job;
    PortOutcome m_outcome;
    std::unique_ptr<QThread> m_thread;
};
