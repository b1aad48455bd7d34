#include "window/operationworker.h"

#include <QThread>

namespace {

// Lives on the worker thread: runs each call there and signals its continuation back.
class Runner : public QObject
{
    Q_OBJECT

public:
    void run(const OperationWorker::Work &work) { emit ran(work()); }

signals:
    void ran(const std::function<void()> &then);
};

} // namespace

OperationWorker::OperationWorker(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<OperationWorker::Work>();
    qRegisterMetaType<std::function<void()>>();
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("operations"));
    auto *runner = new Runner;
    runner->moveToThread(m_thread);
    m_runner = runner;
    connect(m_thread, &QThread::finished, runner, &QObject::deleteLater);
    connect(this, &OperationWorker::started, runner, &Runner::run, Qt::QueuedConnection);
    connect(runner, &Runner::ran, this, &OperationWorker::deliver, Qt::QueuedConnection);
    m_thread->start();
}

OperationWorker::~OperationWorker()
{
    finish();
}

void OperationWorker::finish()
{
    if (!m_thread || !m_thread->isRunning())
        return;
    // The call in progress and any queued before runs to its end: the quit waits its turn.
    QMetaObject::invokeMethod(
        m_runner, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    m_thread->wait();
}

void OperationWorker::post(Work work)
{
    if (m_inline) {
        m_busy = true;
        const std::function<void()> then = work();
        deliver(then);
        return;
    }
    if (!m_thread->isRunning())
        return;
    m_busy = true;
    emit started(work);
}

void OperationWorker::deliver(const std::function<void()> &then)
{
    m_busy = false;
    then();
    emit finished();
}

#include "operationworker.moc"
