#include "startup.h"

#include "fonts.h"
#include "gc.h"
#include "qthreadapp.h"
#include "quitsignals.h"

#include <QApplication>
#include <QScreen>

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
    // Log-out, shutdown and Ctrl+C close the window like its close button: a write in progress
    // ends with its reboot and the port is released before the tool quits.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &window, &QWidget::close);
    return app.exec();
}
