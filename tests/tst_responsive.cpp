// The window during an operation: its calls run on the worker thread, so the window paints, its
// timers fire and its tabs change the page while a unit is silent or the registry server is
// frozen; other clicks and keys made meanwhile are dropped; a close request (or a log-out's
// signal) takes effect only when the write has ended. Input is injected as window-system
// events, the way a real click or close arrives, so that it queues like one.
//
// Most cases run on a virtual unit whose conversations the test holds at the opening of the
// line (an operation as long as the test wants, with no sleeping); the quit signals are raised
// for real. Painting on a real serial line and a frozen registry server are real time.
#include "platform/quitsignals.h"
#include "site/registrylocation.h"
#include "unitrig.h"
#include "window/logpage.h"
#include "window/operationscope.h"
#include "window/styles.h"

#include <QCursor>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Records when the window itself receives a paint event.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget *window) { window->installEventFilter(this); }

    std::vector<SteadyClock::time_point> times;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(SteadyClock::now());
        return false;
    }
};

// A virtual unit whose conversations wait at the opening of their line while the test holds
// them. The worker thread touches the unit only once let go; the test looks at the unit only
// while the worker waits or when the operation has ended.
class HeldUnit : public LinkEnvironment
{
public:
    Clock &clock() override { return unit.clock(); }

    std::unique_ptr<Line> makeLine() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_arrived;
        m_changed.wait(lock, [this] { return !m_held; });
        lock.unlock();
        return unit.makeLine();
    }

    void hold()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_held = true;
    }

    void release()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }

    // Conversations that have reached the line so far.
    int arrived()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_arrived;
    }

    sim::VirtualUnit unit;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_arrived = 0;
};

// A shown window on a held unit, its conversations on the worker thread.
struct HeldRig
{
    HeldRig()
    {
        held.unit.setBootTimeMs(300);
        window.Com_Select->addItem(held.unit.portName());
        window.setLinkEnvironment(&held, true);
        window.show();
    }
    // The worker may wait on the unit: let it go before the window waits for the worker.
    ~HeldRig() { held.release(); }

    bool waitForEnd() { return OperationScope::isRunning() ? ended.wait(10'000) : true; }

    QStringList sent() const { return held.unit.commandTexts(); }

    HeldUnit held;
    QthreadApp window;
    QSignalSpy ended{&window, &QthreadApp::operationEnded};
};

// A shown window that asks to be repainted every 20 ms, as an animation or a covered and
// uncovered window would, on a unit behind a pseudo-terminal: the product's serial line.
struct ShownRig : UnitRig
{
    ShownRig() : UnitRig({}, true)
    {
        window.show();
        // The LoRa Settings page is built the first time the form is reached: once, on the
        // window's thread, not a wait on the line. It is built here, so that the gaps measured
        // are the conversation's alone (a sanitized build takes a few hundred ms to build it).
        window.ch->isVisible();
        repaint.setInterval(20);
        QObject::connect(&repaint, &QTimer::timeout, &window, [this] { window.update(); });
        repaint.start();
    }

    // Read Device as a click starts it; returns when the window has taken the read.
    void readDevice()
    {
        readStart = SteadyClock::now();
        window.but1->click();
        QVERIFY(ended.wait(10'000));
        readEnd = SteadyClock::now();
        // The unit's thread records the last command a moment after the tool has sent it.
        unitClosedPort = unit.waitForPortClosed(1000);
    }

    // The longest stretch of the read without a paint, its ends included.
    milliseconds longestPaintGap() const
    {
        std::vector<SteadyClock::time_point> marks{readStart};
        for (const auto &t : paints.times) {
            if (t > readStart && t < readEnd)
                marks.push_back(t);
        }
        marks.push_back(readEnd);
        SteadyClock::duration longest{};
        for (size_t i = 1; i < marks.size(); ++i)
            longest = std::max(longest, marks[i] - marks[i - 1]);
        return std::chrono::duration_cast<milliseconds>(longest);
    }

    QSignalSpy ended{&window, &QthreadApp::operationEnded};
    QTimer repaint;
    PaintLog paints{&window};
    SteadyClock::time_point readStart;
    SteadyClock::time_point readEnd;
    bool unitClosedPort = false;
};

// A press and release at a point of the widget, queued like input from the window system, this
// long after the click before: two clicks on one spot within the double-click interval make a
// double-click.
static void queueClick(QWidget *widget, QPoint at = {}, ulong afterMs = 50)
{
    static ulong timestamp = 0;
    timestamp += afterMs;
    QWidget *top = widget->window();
    const QPointF local = widget->mapTo(top, at.isNull() ? widget->rect().center() : at);
    const QPointF global = top->mapToGlobal(local.toPoint());
    using WSI = QWindowSystemInterface;
    WSI::handleMouseEvent<WSI::AsynchronousDelivery>(top->windowHandle(), timestamp, local, global,
                                                     Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    WSI::handleMouseEvent<WSI::AsynchronousDelivery>(top->windowHandle(), timestamp + 1, local,
                                                     global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

static void queueTabClick(QthreadApp &window, QWidget *page)
{
    QTabBar *bar = window.tabWidget_2->tabBar();
    queueClick(bar, bar->tabRect(window.tabWidget_2->indexOf(page)).center(), 10'000);
}

static void queueKeys(QWidget *window, const QString &text)
{
    using WSI = QWindowSystemInterface;
    for (const QChar c : text) {
        WSI::handleKeyEvent<WSI::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyPress,
                                                       c.unicode(), Qt::NoModifier, c);
        WSI::handleKeyEvent<WSI::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyRelease,
                                                       c.unicode(), Qt::NoModifier, c);
    }
}

// What the window does for the user while an operation waits: its timers fire, a click on a tab
// changes the page; other input is dropped and the buttons look busy.
static void checkResponsive(QthreadApp &window)
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 1000);
    QVERIFY(OperationScope::isRunning());

    QWidget *before = window.tabWidget_2->currentWidget();
    QWidget *other = before == window.tab_log ? window.tab_hist : window.tab_log;
    queueTabClick(window, other);
    QTRY_VERIFY_WITH_TIMEOUT(window.tabWidget_2->currentWidget() == other, 1000);
    QVERIFY(OperationScope::isRunning());

    const QCursor *cursor = QApplication::overrideCursor();
    QVERIFY(cursor && cursor->shape() == Qt::WaitCursor);
    QVERIFY(!window.but1->isEnabled());
    QCOMPARE(window.but3->styleSheet(), QLatin1String(styles::style_but_off));
}

// A server that takes connections and never answers, as a stopped PostgreSQL server does: the
// kernel completes each connection from the listening socket's backlog, and nobody reads.
class FrozenServer
{
public:
    FrozenServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(m_socket, 16) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~FrozenServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    FrozenServer(const FrozenServer &) = delete;
    FrozenServer &operator=(const FrozenServer &) = delete;

    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

class TestResponsive : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void paintsDuringRead();
    void staysResponsiveWhileTheUnitIsSilent();
    void staysResponsiveWhileTheRegistryIsFrozen();
    void clicksDuringReadAreDropped();
    void doubleClickWritesOnce();
    void closeWaitsForRead_data();
    void closeWaitsForRead();
    void closeStopsTheChainAfterTheWrite_data();
    void closeStopsTheChainAfterTheWrite();
};

void TestResponsive::cleanup()
{
    QSettings().clear();
    qunsetenv("LORA_CONFIG_REGISTRY_TIMEOUT_MS");
}

void TestResponsive::paintsDuringRead()
{
    ShownRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.readDevice();
    QVERIFY(rig.unitClosedPort);
    QCOMPARE(rig.sent(), rudiQueries);
    const milliseconds gap = rig.longestPaintGap();
    qInfo("read took %lld ms; longest gap between paints %lld ms",
          qlonglong(std::chrono::duration_cast<milliseconds>(rig.readEnd - rig.readStart).count()),
          qlonglong(gap.count()));
    QVERIFY2(gap <= milliseconds(100), qPrintable(QString("%1 ms").arg(gap.count())));
}

// The unit says nothing; the worker waits for it, the window does not.
void TestResponsive::staysResponsiveWhileTheUnitIsSilent()
{
    HeldRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.held.unit.setSilent(true);
    rig.window.tabWidget_2->setCurrentWidget(rig.window.tab_Power);
    rig.window.lid->setFocus();
    rig.held.hold();
    rig.window.but1->click();
    QTRY_COMPARE(rig.held.arrived(), 1);

    queueKeys(&rig.window, "77");
    checkResponsive(rig.window);
    QCOMPARE(rig.window.lid->text(), QString());

    rig.held.release();
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.window.statusLine->kind(), StatusLine::Kind::Error);
    QVERIFY(!rig.window.statusText().isEmpty());
    QVERIFY(rig.window.but1->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The registry server is frozen: the write's registry call waits for its time-out on the worker
// thread.
void TestResponsive::staysResponsiveWhileTheRegistryIsFrozen()
{
    FrozenServer frozen;
    QVERIFY(frozen.port() > 0);
    qputenv("LORA_CONFIG_REGISTRY_TIMEOUT_MS", "1500");
    QSettings().setValue(registrylocation::settingKey,
                         QString("postgresql://lora@127.0.0.1:%1/site").arg(frozen.port()));
    HeldRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.window.but1->click();
    QVERIFY(rig.waitForEnd());
    QVERIFY2(statusOk(rig.window), qPrintable(rig.window.statusText()));
    rig.window.ch->setValue(7);

    QElapsedTimer clock;
    clock.start();
    rig.window.but4->click();
    checkResponsive(rig.window);
    QVERIFY(rig.waitForEnd());
    // It did wait for the server, not fail at once.
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(rig.window.statusText().contains("registry"), qPrintable(rig.window.statusText()));
    QCOMPARE(rig.held.unit.state().channel, 7);
}

void TestResponsive::clicksDuringReadAreDropped()
{
    HeldRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QStringList order;
    QObject::connect(rig.window.but3, &QPushButton::clicked, [&] { order << "Refresh Coms"; });
    rig.held.hold();
    rig.window.but1->click();
    QTRY_COMPARE(rig.held.arrived(), 1);
    queueClick(rig.window.but3);
    // Three impatient clicks on Read Device.
    for (int i = 0; i < 3; ++i)
        queueClick(rig.window.but1);
    QTest::qWait(50);
    rig.held.release();
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.sent(), rudiQueries);

    // Nothing that was clicked during the read runs afterwards.
    QTest::qWait(100);
    QVERIFY(order.isEmpty());
    QCOMPARE(rig.held.arrived(), 1);
    QCOMPARE(rig.held.unit.openCount(), 1);
    QCOMPARE(rig.window.but3->styleSheet(), QLatin1String(styles::style_but));
}

void TestResponsive::doubleClickWritesOnce()
{
    HeldRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.window.but1->click();
    QVERIFY(rig.waitForEnd());
    rig.window.tabWidget_2->setCurrentWidget(rig.window.tab_Power);
    rig.window.ch->setValue(7);
    rig.held.unit.clearRecords();
    rig.held.hold();
    queueClick(rig.window.but4);
    queueClick(rig.window.but4);
    QTRY_COMPARE(rig.held.arrived(), 2);
    QTest::qWait(50);
    rig.held.release();
    QVERIFY(rig.waitForEnd());
    QTest::qWait(100);
    QCOMPARE(rig.sent().filter("at+reboot").size(), 1);
    QCOMPARE(rig.sent().count("at+pch=7"), 1);
}

void TestResponsive::closeWaitsForRead_data()
{
    QTest::addColumn<bool>("fromWindowSystem");
    QTest::newRow("close() from the program") << false;
    QTest::newRow("close from the window system") << true;
}

void TestResponsive::closeWaitsForRead()
{
    QFETCH(bool, fromWindowSystem);
    HeldRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.held.hold();
    rig.window.but1->click();
    QTRY_COMPARE(rig.held.arrived(), 1);
    if (fromWindowSystem)
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            rig.window.windowHandle());
    else
        rig.window.close();
    QTest::qWait(50);
    // Still shown while the read waits, and the read runs to its end.
    QVERIFY(rig.window.isVisible());
    rig.held.release();
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.sent(), rudiQueries);
    QCOMPARE(rig.window.nid->text(), QString("0001"));
    QTRY_VERIFY(!rig.window.isVisible());
}

void TestResponsive::closeStopsTheChainAfterTheWrite_data()
{
    QTest::addColumn<int>("signalNumber"); // 0: the window's close button
    QTest::newRow("close button") << 0;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// A RUDI write that will find the unit in Radio mode: the close (the window's close button, or a
// quit signal raised for real) comes while the RUDI write waits on the unit. The write ends with
// its reboot and the port is released; the Radio write never starts.
void TestResponsive::closeStopsTheChainAfterTheWrite()
{
    QFETCH(int, signalNumber);
    HeldRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &rig.window, &QWidget::close);
    rig.window.but1->click();
    QVERIFY(rig.waitForEnd());
    rig.held.unit.setState(radioUnit());
    rig.held.unit.clearRecords();
    rig.held.hold();
    rig.window.but4->click();
    QTRY_COMPARE(rig.held.arrived(), 2);
    if (signalNumber)
        ::raise(signalNumber);
    else
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            rig.window.windowHandle());
    QTRY_COMPARE(quitSignals.received(), signalNumber);
    QTest::qWait(20);
    QVERIFY(rig.window.isVisible());
    rig.held.release();
    QVERIFY(rig.waitForEnd());
    const QStringList rudiWrite{"at+pch=5",
                                "at+sf=9",
                                "at+pnetid=0x0001",
                                "at+plocal=0x0010",
                                "at+ptransmode=mcast",
                                "at+ptransdest=0x0020",
                                "at+reboot"};
    QCOMPARE(rig.sent(), writeCheck + rudiWrite);
    QVERIFY(!rig.held.unit.isPortOpen());
    QTRY_VERIFY(!rig.window.isVisible());
}

QTEST_MAIN(TestResponsive)
#include "tst_responsive.moc"
