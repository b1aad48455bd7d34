/*
 * Tracks the focused control of one window and lays a transparent child widget with a painted
 * frame over it. follow() picks the target on each focus change, place() decides whether the frame
 * shows and where, and the application-wide event filter keeps m_keyboard current and notices when
 * the target moves, resizes, shows or hides. These paths all end in place(), which works from the
 * current m_target and m_keyboard alone and so can be called at any time.
 */
#include "window/focusring.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPainter>
#include <QTabBar>

#include <optional>

const QColor FocusRing::colour(0, 230, 255);

FocusRing::FocusRing(QWidget *window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("focusRing"));
    // The ring lies on top of the control, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
    qApp->installEventFilter(this);
}

// The part of a compound control that takes focus is drawn around as the whole control.
static QWidget *controlOf(QWidget *focused)
{
    // The walk stops at the window. The line edit inside a spin box yields the spin box, while a
    // plain line edit yields itself.
    for (QWidget *w = focused; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w))
            return w;
        if (w->isWindow())
            break;
    }
    return focused;
}

void FocusRing::follow(QWidget *focused)
{
    // The filter and the tab connection belong to the old target; both go before a new one is
    // taken, or the old control would keep moving the ring.
    if (m_target)
        m_target->removeEventFilter(this);
    disconnect(m_tabConnection);
    m_target = nullptr;
    if (!focused || !m_window || focused->window() != m_window) {
        hide();
        return;
    }
    m_target = controlOf(focused);
    m_target->installEventFilter(this);
    if (auto *bar = qobject_cast<QTabBar *>(m_target.data()))
        m_tabConnection = connect(bar, &QTabBar::currentChanged, this, &FocusRing::place);
    place();
}

void FocusRing::place()
{
    if (!m_keyboard || !m_target || !m_target->isVisible() || m_target->isWindow()) {
        hide();
        return;
    }
    // With a width of 2 the gap is 3: two pixels of frame and one clear pixel between it and the
    // control.
    const int gap = width + 1;
    if (auto *bar = qobject_cast<QTabBar *>(m_target.data())) {
        // Around the current tab, inside the bar, which fills its space to the edges.
        setParent(bar);
        setGeometry(bar->tabRect(bar->currentIndex()));
    } else {
        // The ring becomes a sibling of the target, so geometry() is already in its coordinates.
        // setParent() hides a widget, which is why show() follows.
        setParent(m_target->parentWidget());
        setGeometry(m_target->geometry().adjusted(-gap, -gap, gap, gap));
    }
    raise();
    show();
    update();
}

// Whether the event says the keyboard is in use (true), the mouse (false), or neither.
static std::optional<bool> keyboardEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return true;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            return true;
        return std::nullopt;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return false;
    default:
        return std::nullopt;
    }
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (const auto keyboard = keyboardEvent(event)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && m_window && widget->window() == m_window && *keyboard != m_keyboard) {
            m_keyboard = *keyboard;
            // Queued, because the filter sees an event before its receiver does; by the time
            // place() runs, the focus or geometry has settled.
            QMetaObject::invokeMethod(this, &FocusRing::place, Qt::QueuedConnection);
        }
    }
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            QMetaObject::invokeMethod(this, &FocusRing::place, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width, here 1 pixel, to keep
    // the stroke inside the widget.
    const qreal half = width / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}
