#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>

class QWidget;

// Marks an operation in progress, from the click that starts it to the result of its last
// worker call. While one runs, the window paints on and shows a busy cursor and busy buttons;
// clicks and keys made meanwhile are dropped, never replayed afterwards (a click on the
// window's tabs still changes the page); and a request to close the window takes effect only
// when the operation has ended.
class OperationScope : public QObject
{
    Q_OBJECT

public:
    explicit OperationScope(QWidget *window);
    ~OperationScope() override;

    bool isOutermost() const { return m_outermost; }
    static bool isRunning();
    // The window was asked to close while the operation ran: finish what must be finished
    // (a write ends with its reboot) and start nothing new.
    static bool stopRequested();
    // Set while a close is waiting for the operation: conversations end at their next step.
    static const std::atomic<bool> *stopFlag();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setButtonsBusy(bool busy);

    QPointer<QWidget> m_window;
    // Busy buttons cannot hold the focus; it goes back where it was when the operation ends.
    QPointer<QWidget> m_focus;
    bool m_outermost = false;
};
