/*
 * Runs the job on a new thread, which stores the outcome before it calls finished; the destructor
 * joins, so the thread cannot outlive the members it uses.
 */
#include "cli/portrunner.h"

#include <utility>

PortRunner::PortRunner(const PortSettings &settings, Job job)
    : m_settings(settings), m_job(std::move(job))
{}

PortRunner::~PortRunner()
{
    join();
}

void PortRunner::start(std::function<void()> finished)
{
    m_thread.reset(QThread::create([this, finished = std::move(finished)] {
        m_outcome = m_job(m_settings);
        m_outcome.port = m_settings.portName;
        if (finished)
            finished();
    }));
    m_thread->start();
}

void PortRunner::join()
{
    if (m_thread)
        m_thread->wait();
}
