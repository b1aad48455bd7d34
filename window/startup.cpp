#include "startup.h"

#include "fonts.h"
#include "gc.h"
#include "portselector.h"
#include "qthreadapp.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

QPoint centredPosition(const QRect &availableArea, const QRect &windowRect)
{
    return availableArea.center() - windowRect.center();
}

void registerImages()
{
    Q_INIT_RESOURCE(slr);
}

int startTool(int &argc, char *argv[])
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
    // Once the window is up, so that watching the ports costs the start nothing.
    QTimer::singleShot(0, window.portSelector, &PortSelector::watchPlatform);
    return app.exec();
}
