#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QThread;

// Runs the window's blocking calls (conversations with a unit, registry calls, reports) on a
// thread of its own, one at a time, and hands each result back on the window's thread by a
// queued signal. The window thread never waits on I/O; it paints and takes (or drops) input
// while a call runs.
class OperationWorker : public QObject
{
    Q_OBJECT

public:
    // A call made on the worker thread; returns what then runs on the window's thread.
    using Work = std::function<std::function<void()>()>;

    explicit OperationWorker(QObject *parent = nullptr);
    // Waits for the call in progress (a write ends with its reboot), then ends the thread.
    ~OperationWorker() override;

    // Runs `work` on the worker thread; `done` gets its result on this object's thread.
    template <typename Call, typename Done> void run(Call work, Done done)
    {
        post([work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
            auto result = std::make_shared<decltype(work())>(work());
            return [done = std::move(done), result]() mutable { done(*result); };
        });
    }

    // Deletes the object on the worker thread, after the calls queued before: a registry's
    // database connection belongs to the thread that used it.
    template <typename T> void release(std::unique_ptr<T> object)
    {
        T *owned = object.release();
        if (!owned)
            return;
        // Nothing ran on a thread that never started: the object was only used here.
        if (!hasStarted()) {
            delete owned;
            return;
        }
        run(
            [owned] {
                delete owned;
                return true;
            },
            [](bool) {});
    }

    // A virtual line and clock belong to the thread that made them: calls on them run there,
    // synchronously, when this is set. The product never sets it.
    void setInline(bool on) { m_inline = on; }
    bool isInline() const { return m_inline; }
    bool isBusy() const { return m_busy; }
    bool hasStarted() const;
    // Waits for the call in progress and ends the thread; nothing runs after.
    void finish();

signals:
    void started(const OperationWorker::Work &work);
    // A call has returned and its result was taken on the window's thread.
    void finished();

private:
    void post(Work work);
    void deliver(const std::function<void()> &then);

    QThread *m_thread = nullptr;
    QObject *m_runner = nullptr;
    bool m_inline = false;
    bool m_busy = false;
    bool m_finished = false;
};

Q_DECLARE_METATYPE(OperationWorker::Work)
Q_DECLARE_METATYPE(std::function<void()>)
