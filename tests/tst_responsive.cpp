// The window during an operation: it keeps painting, user input made meanwhile is dropped, and
// a close request (or a log-out's signal) takes effect only when the write has ended. Input is
// injected as window-system events, the way a real click or close arrives, so that it queues like
// one.
#include "platform/quitsignals.h"
#include "window/styles.h"
#include "unitrig.h"

#include <QCursor>
#include <QTimer>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <vector>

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

// A shown window that asks to be repainted every 20 ms, as an animation or a covered and
// uncovered window would.
struct ShownRig : UnitRig
{
    // The window painting while it waits is what is tested here: real time, always.
    ShownRig() : UnitRig({}, true)
    {
        window.show();
        repaint.setInterval(20);
        QObject::connect(&repaint, &QTimer::timeout, &window, [this] { window.update(); });
        repaint.start();
    }

    // Read Device as a click handler runs it; returns when the handler does.
    void readDevice()
    {
        readStart = SteadyClock::now();
        window.but1->click();
        readEnd = SteadyClock::now();
        // The unit's thread records the last command a moment after the tool has sent it.
        // This wait runs no events: nothing queued during the read is handled yet.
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

    bool paintedBetween(SteadyClock::time_point from, SteadyClock::time_point to) const
    {
        return std::any_of(paints.times.begin(), paints.times.end(),
                           [&](const auto &t) { return t > from && t < to; });
    }

    QTimer repaint;
    PaintLog paints{&window};
    SteadyClock::time_point readStart;
    SteadyClock::time_point readEnd;
    bool unitClosedPort = false;
};

// A press and release on the widget's centre, queued like input from the window system.
static void queueClick(QWidget *widget)
{
    QWidget *top = widget->window();
    const QPointF local = widget->mapTo(top, widget->rect().center());
    const QPointF global = top->mapToGlobal(local.toPoint());
    using WSI = QWindowSystemInterface;
    WSI::handleMouseEvent<WSI::AsynchronousDelivery>(top->windowHandle(), local, global,
                                                     Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    WSI::handleMouseEvent<WSI::AsynchronousDelivery>(top->windowHandle(), local, global,
                                                     Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

class TestResponsive : public QObject
{
    Q_OBJECT

private slots:
    void paintsDuringRead();
    void clicksDuringReadAreDropped();
    void doubleClickWritesOnce();
    void closeWaitsForRead_data();
    void closeWaitsForRead();
    void closeStopsTheChainAfterTheWrite_data();
    void closeStopsTheChainAfterTheWrite();
};

void TestResponsive::paintsDuringRead()
{
    ShownRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.readDevice();
    QVERIFY(rig.unitClosedPort);
    QCOMPARE(rig.sent(), rudiQueries);
    QVERIFY(rig.paintedBetween(rig.readStart, rig.readEnd));
    const milliseconds gap = rig.longestPaintGap();
    qInfo("read took %lld ms; longest gap between paints %lld ms",
          qlonglong(std::chrono::duration_cast<milliseconds>(rig.readEnd - rig.readStart).count()),
          qlonglong(gap.count()));
    QVERIFY2(gap <= milliseconds(100), qPrintable(QString("%1 ms").arg(gap.count())));
}

void TestResponsive::clicksDuringReadAreDropped()
{
    ShownRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QStringList order;
    bool busyCursor = false;
    bool buttonsOff = false;
    QObject::connect(rig.window.but3, &QPushButton::clicked, [&] { order << "Refresh Coms"; });
    QTimer::singleShot(200, &rig.window, [&] {
        const QCursor *cursor = QApplication::overrideCursor();
        busyCursor = cursor && cursor->shape() == Qt::WaitCursor;
        buttonsOff = !rig.window.but1->isEnabled() &&
                     rig.window.but3->styleSheet() == QLatin1String(styles::style_but_off);
        queueClick(rig.window.but3);
        // Three impatient clicks on Read Device.
        for (int i = 0; i < 3; ++i)
            queueClick(rig.window.but1);
        order << "clicks queued";
    });

    rig.readDevice();
    order << "read returned";
    QVERIFY(rig.unitClosedPort);
    QCOMPARE(rig.sent(), rudiQueries);
    QVERIFY(busyCursor);
    QVERIFY(buttonsOff);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(rig.window.but1->isEnabled());
    QCOMPARE(rig.window.but3->styleSheet(), QLatin1String(styles::style_but));

    // Nothing that was clicked during the read runs afterwards.
    QTest::qWait(500);
    QCOMPARE(order, (QStringList{"clicks queued", "read returned"}));
    QCOMPARE(rig.unit.openCount(), 1);
}

void TestResponsive::doubleClickWritesOnce()
{
    ShownRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.readDevice();
    rig.window.ch->setValue(7);
    rig.clearRecords();
    QTimer::singleShot(300, &rig.window, [&] { queueClick(rig.window.but4); });
    rig.window.but4->click();
    QTest::qWait(500);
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
    ShownRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    SteadyClock::time_point requested;
    bool openAfterRequest = false;
    QTimer::singleShot(200, &rig.window, [&] {
        requested = SteadyClock::now();
        if (fromWindowSystem)
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                rig.window.windowHandle());
        else
            rig.window.close();
        openAfterRequest = rig.window.isVisible();
    });

    rig.readDevice();
    QVERIFY(requested > rig.readStart);
    QVERIFY(openAfterRequest);
    // Still shown and painted while the read went on, and the read ran to its end.
    QVERIFY(rig.paintedBetween(requested, rig.readEnd));
    QVERIFY(rig.unitClosedPort);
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

// A RUDI write that will find the unit in Radio mode: the close comes during the RUDI write.
// The write ends with its reboot and the port is released; the Radio write never starts.
void TestResponsive::closeStopsTheChainAfterTheWrite()
{
    QFETCH(int, signalNumber);
    ShownRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &rig.window, &QWidget::close);
    rig.readDevice();
    rig.unit.setState(radioUnit());
    rig.clearRecords();
    QTimer::singleShot(600, &rig.window, [&] {
        if (signalNumber)
            ::raise(signalNumber);
        else
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                rig.window.windowHandle());
    });
    rig.window.but4->click();
    const QStringList rudiWrite{"at+pch=5",
                                "at+sf=9",
                                "at+pnetid=0x0001",
                                "at+plocal=0x0010",
                                "at+ptransmode=mcast",
                                "at+ptransdest=0x0020",
                                "at+reboot"};
    QCOMPARE(rig.sent(), writeCheck + rudiWrite);
    QVERIFY(rig.unit.waitForPortClosed(1000));
    QCOMPARE(quitSignals.received(), signalNumber);
    QTRY_VERIFY(!rig.window.isVisible());
}

QTEST_MAIN(TestResponsive)
#include "tst_responsive.moc"
