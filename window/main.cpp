#include "fonts.h"
#include "gc.h"
#include "qthreadapp.h"
#include "startup.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    font_but();
    font_but2();
    font_but3();
    gc::getCOMs();
    registerImages();

    QApplication app(argc, argv);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    QthreadApp window;
    window.setWindowOpacity(0.96);
    window.show();
    window.move(centredPosition(area, window.rect()));
    return app.exec();
}
