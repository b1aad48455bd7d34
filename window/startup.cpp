#include "window/startup.h"

#include "platform/appidentity.h"
#include "platform/quitsignals.h"
#include "window/commissioningpage.h"
#include "window/fonts.h"
#include "window/portselector.h"
#include "window/qthreadapp.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#ifdef LORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <thread>

// Fonts in points are sized for this many dots per inch on a screen at 100%.
static const qreal baseDpi = 96.0;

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
}

qreal fontScale()
{
    // Where the factor was rounded down, the screen's logical dpi still holds what was rounded
    // away, and fonts would grow by it while their fixed boxes do not.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    return dpi > baseDpi ? baseDpi / dpi : 1.0;
}

void matchFontsToScale()
{
    const qreal scale = fontScale();
    if (qFuzzyCompare(scale, 1.0))
        return;
    scaleFonts(scale);
    // Tab titles, tooltips and menus are in the toolkit's font.
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * scale);
    QApplication::setFont(font);
}

void showTool(QthreadApp &window, const QRect &area)
{
    window.setWindowOpacity(0.96);
    window.show();
    window.move(centredPosition(area, window.rect()));
    // Listing the ports costs tens of milliseconds (the platform resolves every tty), so the
    // window is shown first. Calls queued here run in the event loop's first turn, before the
    // input that the window system queued: the list is there before a person can open it.
    QTimer::singleShot(0, window.portSelector, &PortSelector::watchPlatform);
    // The last run's port, baud rate and profile, once the ports are listed.
    QTimer::singleShot(0, window.tab_commission, &CommissioningPage::restoreChoices);
}

int startTool(int &argc, char *argv[])
{
#ifdef LORA_HAVE_FONTCONFIG
    // Reading fontconfig's configuration (some tens of XML files) is most of the cost of the
    // first text; it overlaps with connecting to the display, which mostly waits. Nothing of
    // the toolkit runs on the thread.
    std::thread fontSetUp([] { FcInit(); });
#endif
    font_but();
    font_but2();
    font_but3();
    registerImages();
    configureHighDpi();
    // The window draws with the raster engine only: loading the X server's OpenGL libraries for
    // it costs start-up time and buys nothing. Whoever sets the variable keeps their choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    QApplication app(argc, argv);
    setAppIdentity();
#ifdef LORA_HAVE_FONTCONFIG
    fontSetUp.join();
#endif
    matchFontsToScale();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    QthreadApp window;
    showTool(window, area);
    // Log-out, shutdown and Ctrl+C close the window like its close button: a write in progress
    // ends with its reboot and the port is released before the tool quits.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &window, &QWidget::close);
    return app.exec();
}
