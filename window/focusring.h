#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A frame drawn around whichever control of the window has the keyboard focus. The widgets'
// own style sheets have no selectors, so they cannot say how focus looks; this adds it without
// touching them. It shows while the keyboard is in use (from a key press or a Tab into a
// control until the next mouse click), so the window at rest and under the mouse looks as it
// always did.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // The theme's hover cyan: about 10:1 against the background, well over the 3:1 that a
    // focus indicator needs.
    static const QColor colour;
    static constexpr int width = 2;

    explicit FocusRing(QWidget *window = nullptr);

    // The control the ring is drawn around, or null.
    QWidget *target() const { return m_target; }
    bool keyboardInUse() const { return m_keyboard; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_target;
    QMetaObject::Connection m_tabConnection;
    bool m_keyboard = false;
};
