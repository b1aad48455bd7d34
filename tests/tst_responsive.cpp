// The window during an operation: it keeps painting, user input waits until the operation has
// returned, and a close request takes effect only then. Input is injected as window-system
// events, the way a real click or close arrives, so that it queues like one.
#include "unitrig.h"

#include <QCursor>
#include <QTimer>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <chrono>
#include <vector>

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Records when the window itself receives a paint event.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget *window) { window->installEventFilter(this); }

    std::vector<Clock::time_point> times;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(Clock::now());
        return false;
    }
};

// A shown window that asks to be repainted every 20 ms, as an animation or a covered and
// uncovered window would.
struct ShownRig : UnitRig
{
    ShownRig()
    {
        window.show();
        repaint.setInterval(20);
        QObject::connect(&repaint, &QTimer::timeout, &window, [this] { window.update(); });
        repaint.start();
    }

    // Read Device as a click handler runs it; returns when the handler does.
    void readDevice()
    {
        readStart = Clock::now();
        window.but1->click();
        readEnd = Clock::now();
        // The unit's thread records the last command a moment after the tool has sent it.
        // This wait runs no events: nothing queued during the read is handled yet.
        unitClosedPort = unit.waitForPortClosed(1000);
    }

    // The longest stretch of the read without a paint, its ends included.
    milliseconds longestPaintGap() const
    {
        std::vector<Clock::time_point> marks{readStart};
        for (const auto &t : paints.times) {
            if (t > readStart && t < readEnd)
                marks.push_back(t);
        }
        marks.push_back(readEnd);
        Clock::duration longest{};
        for (size_t i = 1; i < marks.size(); ++i)
            longest = std::max(longest, marks[i] - marks[i - 1]);
        return std::chrono::duration_cast<milliseconds>(longest);
    }

    bool paintedBetween(Clock::time_point from, Clock::time_point to) const
    {
        return std::any_of(paints.times.begin(), paints.times.end(),
                           [&](const auto &t) { return t > from && t < to; });
    }

    QTimer repaint;
    PaintLog paints{&window};
    Clock::time_point readStart;
    Clock::time_point readEnd;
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
    void clickWaitsForRead();
    void closeWaitsForRead_data();
    void closeWaitsForRead();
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

void TestResponsive::clickWaitsForRead()
{
    ShownRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QStringList order;
    bool busyCursor = false;
    QObject::connect(rig.window.but3, &QPushButton::clicked, [&] { order << "Refresh Coms"; });
    QTimer::singleShot(200, &rig.window, [&] {
        const QCursor *cursor = QApplication::overrideCursor();
        busyCursor = cursor && cursor->shape() == Qt::WaitCursor;
        queueClick(rig.window.but3);
        order << "click queued";
    });

    rig.readDevice();
    order << "read returned";
    QVERIFY(rig.unitClosedPort);
    QCOMPARE(rig.sent(), rudiQueries);
    QVERIFY(busyCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    QTRY_VERIFY(order.contains("Refresh Coms"));
    QCOMPARE(order, (QStringList{"click queued", "read returned", "Refresh Coms"}));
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
    Clock::time_point requested;
    bool openAfterRequest = false;
    QTimer::singleShot(200, &rig.window, [&] {
        requested = Clock::now();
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

QTEST_MAIN(TestResponsive)
#include "tst_responsive.moc"
