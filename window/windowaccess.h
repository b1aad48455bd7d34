#pragma once

#include <QList>

class QthreadApp;
class QWidget;

// Keyboard and screen-reader use of the window, laid over the built window without changing
// how it looks: the Tab order, the focus ring, F5 and Alt keys for the buttons, accessible
// names from the captions and descriptions of what each button does.
namespace windowaccess {

// The controls in the order Tab visits them: the header left to right, the mode group, then
// the tab bar and the form page column by column, each part's button after its fields.
QList<QWidget *> tabOrder(const QthreadApp &window);

// The header and the mode group, at start-up.
void setUp(QthreadApp &window);
// The LoRa Settings page, once it is built.
void setUpSettings(QthreadApp &window);

} // namespace windowaccess
