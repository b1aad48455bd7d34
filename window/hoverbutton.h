#pragma once

#include <QPushButton>

// The window's push button: shows hover by swapping whole style sheets on enter and leave.
class PushBut1 : public QPushButton
{
    Q_OBJECT

public:
    explicit PushBut1(QWidget *parent = nullptr);

    // While an operation runs the button is off and looks it; afterwards it looks as the mouse
    // over it says.
    void setBusy(bool busy);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // A button turned off by setEnabled looks off, wherever the mouse is.
    void changeEvent(QEvent *event) override;
};
