#pragma once

#include <QByteArray>
#include <QtGlobal>

// A program that draws without showing anything (the PDF) runs without a display: the
// offscreen platform unless one is asked for. Windows draws without a display anyway, and its
// Qt has no offscreen platform. Call before the application object is made.
inline void drawOffscreenUnlessAsked()
{
#ifndef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}
