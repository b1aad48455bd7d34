#include "operationscope.h"

#include "wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

static int depth = 0;

OperationScope::OperationScope(QWidget *window) : m_window(window), m_outermost(depth == 0)
{
    ++depth;
    if (!m_outermost)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_window)
        m_window->installEventFilter(this);
    // Paint and other system events go on; clicks and keys stay queued until we return.
    wait::setIdleHook([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

OperationScope::~OperationScope()
{
    --depth;
    if (!m_outermost)
        return;
    wait::setIdleHook({});
    if (m_window)
        m_window->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (m_closeRequested && m_window)
        m_window->close();
}

bool OperationScope::isRunning()
{
    return depth > 0;
}

bool OperationScope::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        m_closeRequested = true;
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
