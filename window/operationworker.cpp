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
    // The thread starts with the first call: none is made before the window is in view.
}

OperationWorker::~OperationWorker()
{
    finish();
}

void OperationWorker::finish()
{
    m_finished = true;
    if (!m_thread->isRunning()) {
        // A thread that never ran never deletes its runner on the way out.
        if (!m_thread->isFinished()) {
            delete m_runner;
            m_runner = nullptr;
        }
        return;
    }
    // The call in progress and any queued before runs to its end: the quit waits its turn.
    QMetaObject::invokeMethod(
        m_runner, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    m_thread->wait();
}

bool OperationWorker::hasStarted() const
{
    return m_inline || m_thread->isRunning() || m_thread->isFinished();
}

void OperationWorker::post(Work work)
{
    if (m_inline) {
        m_busy = true;
        const std::function<void()> then = work();
        deliver(then);
        return;
    }
    if (m_finished)
        return;
    if (!m_thread->isRunning())
        m_thread->start();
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
