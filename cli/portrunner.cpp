#include "cli/portrunner.h"

#include <utility>

PortRunner::PortRunner(const PortSettings &settings, Job job)
    : settings_(settings), job_(std::move(job))
{}

PortRunner::~PortRunner()
{
    join();
}

void PortRunner::start(std::function<void()> finished)
{
    thread_.reset(QThread::create([this, finished = std::move(finished)] {
        outcome_ = job_(settings_);
        outcome_.port = settings_.portName;
        if (finished)
            finished();
    }));
    thread_->start();
}

void PortRunner::join()
{
    if (thread_)
        thread_->wait();
}
