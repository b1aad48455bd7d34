#include "window/operationscope.h"

#include "window/hoverbutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTabBar>
#include <QWidget>

static int depth = 0;
static std::atomic<bool> closeRequested{false};

static bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

OperationScope::OperationScope(QWidget *window) : m_window(window), m_outermost(depth == 0)
{
    ++depth;
    if (!m_outermost)
        return;
    closeRequested = false;
    // Read before the buttons turn busy, since that can take the focus away.
    m_focus = QApplication::focusWidget();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setButtonsBusy(true);
    // Everything but user input goes on while the worker thread runs the operation's calls;
    // input is eaten by the filter.
    qApp->installEventFilter(this);
}

OperationScope::~OperationScope()
{
    --depth;
    if (!m_outermost)
        return;
    setButtonsBusy(false);
    if (m_focus && m_focus->isEnabled() && m_focus->isVisible() && m_window &&
        m_window->isActiveWindow())
        m_focus->setFocus(Qt::OtherFocusReason);
    // The window's event loop ran all along: the clicks and keys of the operation's time were
    // dropped as they came, none is left to replay.
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    const bool close = closeRequested.exchange(false);
    if (close && m_window)
        m_window->close();
}

bool OperationScope::isRunning()
{
    return depth > 0;
}

const std::atomic<bool> *OperationScope::stopFlag()
{
    // The flag is static, so the pointer stays valid after any scope has ended.
    return &closeRequested;
}

bool OperationScope::stopRequested()
{
    return depth > 0 && closeRequested;
}

void OperationScope::setButtonsBusy(bool busy)
{
    if (!m_window)
        return;
    for (PushBut1 *button : m_window->findChildren<PushBut1 *>())
        button->setBusy(busy);
}

bool OperationScope::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        closeRequested = true;
        event->ignore();
        return true;
    }
    // Changing the page only shows another page (the Log, say, to watch the conversation); it
    // starts nothing, so a click on the window's tabs goes through.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && m_window) {
        auto *tabs = qobject_cast<QTabBar *>(watched);
        if (tabs && m_window->isAncestorOf(tabs))
            return QObject::eventFilter(watched, event);
    }
    if (isUserInput(type) && watched->isWidgetType()) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
