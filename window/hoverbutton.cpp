/*
 * Chooses among three style sheets by enabled state and mouse position, and sets the choice again
 * whenever an event or setBusy may have changed either.
 */
#include "window/hoverbutton.h"

#include "window/styles.h"

#include <QEvent>

PushBut1::PushBut1(QWidget *parent) : QPushButton(parent)
{
    setMouseTracking(true);
    setStyleSheet(styles::style_but);
    // Enter presses the button that has the focus, as in a dialog.
    setAutoDefault(true);
}

void PushBut1::enterEvent(QEvent *)
{
    setStyleSheet(isEnabled() ? styles::style_but_hover : styles::style_but_off);
}

void PushBut1::leaveEvent(QEvent *)
{
    setStyleSheet(isEnabled() ? styles::style_but : styles::style_but_off);
}

void PushBut1::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        setStyleSheet(!isEnabled()   ? styles::style_but_off
                      : underMouse() ? styles::style_but_hover
                                     : styles::style_but);
}

void PushBut1::setBusy(bool busy)
{
    setEnabled(!busy);
    // Set here as well as in changeEvent: setEnabled sends no EnabledChange when the button
    // already has the wanted state, and the style must still match.
    setStyleSheet(busy           ? styles::style_but_off
                  : underMouse() ? styles::style_but_hover
                                 : styles::style_but);
}
