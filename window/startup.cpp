#include "startup.h"

#include "fonts.h"
#include "gc.h"
#include "qthreadapp.h"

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

void configureHighDpi()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The window is 1395 x 700 in fixed pixels: at 125% and 150% (1744 and 2093 wide) it would
    // leave a 1920 x 1080 screen, so those round down to 1, and only 175% and up scale (by 2).
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    // The toolkit would make up for a rounded-down factor by enlarging the fonts alone, which
    // outgrow their fixed boxes; at 96 dpi the fonts scale with the geometry, by the same factor.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

int startTool(int &argc, char *argv[])
{
    font_but();
    font_but2();
    font_but3();
    gc::getCOMs();
    registerImages();
    configureHighDpi();

    QApplication app(argc, argv);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    QthreadApp window;
    window.setWindowOpacity(0.96);
    window.show();
    window.move(centredPosition(area, window.rect()));
    return app.exec();
}
