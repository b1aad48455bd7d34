#include "window/startup.h"

#include "platform/appidentity.h"
#include "platform/language.h"
#include "platform/quitsignals.h"
#include "window/commissioningpage.h"
#include "window/fonts.h"
#include "window/languagebox.h"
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
#ifdef LORA_HAVE_RAW_PICTURES
    Q_INIT_RESOURCE(pictures);
#endif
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

namespace {

// Lists the ports and restores the last run's choices in the event loop's turn after the
// window's first paint, or before the first input that reaches the tool if that comes sooner.
// Listing costs tens of milliseconds (the platform resolves every tty) that would delay the
// first paint; nobody chooses a port in a window not yet seen, and a click or key that comes
// before the list still finds it there.
class PortsAfterFirstPaint : public QObject
{
public:
    explicit PortsAfterFirstPaint(QthreadApp &window) : QObject(&window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == &m_window && !m_queued) {
                m_queued = true;
                // Queued twice: what the paint pass itself queues runs before the list is taken.
                QTimer::singleShot(
                    0, this, [this] { QTimer::singleShot(0, this, &PortsAfterFirstPaint::list); });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            list();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void list()
    {
        if (m_listed)
            return;
        m_listed = true;
        qApp->removeEventFilter(this);
        m_window.portSelector->watchPlatform();
        // The last run's port, baud rate and profile, once the ports are listed.
        m_window.tab_commission->restoreChoices();
        // Nobody picks a language in a window not yet seen; made here, it costs the first paint
        // nothing.
        languagechoice::place(m_window.tab_hist);
        m_window.loadIcon();
        deleteLater();
    }

    QthreadApp &m_window;
    bool m_queued = false;
    bool m_listed = false;
};

} // namespace

void showTool(QthreadApp &window, const QRect &area)
{
    window.setWindowOpacity(0.96);
    window.show();
    window.move(centredPosition(area, window.rect()));
    new PortsAfterFirstPaint(window);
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
    // Before the first widget: every text is translated as it is set.
    language::use(languagechoice::forWindow());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    QthreadApp window;
    showTool(window, area);
    // Log-out, shutdown and Ctrl+C close the window like its close button: a write in progress
    // ends with its reboot and the port is released before the tool quits.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &window, &QWidget::close);
    return app.exec();
}
