#pragma once

#include <QString>

class PushBut1;
class QWidget;

// A button of the window's dialogs (the profile editor, Site Units, the report): the window's
// own hover button, in its caption font, tall enough for a finger and wide enough for its text.
PushBut1 *dialogButton(QWidget *parent, const char *name, const QString &text,
                       const QString &description);
