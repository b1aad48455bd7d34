/*
 * Checks how the port box follows adapters that come and go. A monitor signals only that ports may
 * have changed; PortSelector then lists them again and rebuilds the box, or waits while an
 * operation runs or the drop-down is open. The ports come from m_ports through the source that
 * init() sets, so a test plugs an adapter by changing m_ports and then calling
 * FakeMonitor::hint(). Other tests run the polling and platform monitors themselves, and the last
 * two use the tool's real window.
 */
#include "ports/portlist.h"
#include "window/operationscope.h"
#include "ports/pollingportmonitor.h"
#include "window/portselector.h"
#include "window/qthreadapp.h"
#include "window/startup.h"
#ifdef Q_OS_LINUX
#include "ports/udevportmonitor.h"
#endif

#include "window/plaintooltip.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QScreen>

#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
// Stands in for udev: the test says when an adapter came or went.
class FakeMonitor : public PortMonitor
{
public:
    bool start() override { return m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    // The selector handles the signal before hint() returns, so a test can check the box on the
    // next line.
    void hint() { emit portsMayHaveChanged(); }

private:
    bool m_active = false;
};

// All adapters made here share maker, product and USB ID. The serial number is what tells one from
// another when the port name is reused or changes.
PortEntry adapter(const QString &name, const QString &serialNumber)
{
    PortEntry port(name, QStringLiteral("FT232R USB UART"), true);
    port.manufacturer = QStringLiteral("FTDI");
    port.vendorId = 0x0403;
    port.productId = 0x6001;
    port.serialNumber = serialNumber;
    return port;
}

QStringList items(const QComboBox &box)
{
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names.append(box.itemText(i));
    return names;
}

// What the port box offered when the first click reached it.
class ClickWitness : public QObject
{
public:
    bool clicked = false;
    QStringList offered;

protected:
    // Install this on a QComboBox only, as the cast below is unchecked. The filter runs before the
    // box sees the press, so offered holds the items from before the box reacts.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && !clicked) {
            clicked = true;
            offered = items(*static_cast<QComboBox *>(watched));
        }
        // The press goes on to the box, which opens its list; the test has to close it again.
        return false;
    }
};
} // namespace

class TestHotplug : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs after failed tests too. The sources capture the test object, and one a local counter,
    // so none may stay set beyond its test.
    void cleanup() { gc::setPortSource({}); }
    void pollingCompares();
    void pollingFollowsTheSource();
    void udevStartsAndStops();
    void platformMonitorRuns();
    void followsPlugs();
    void deferredDuringOperation();
    void deferredWhileListOpen();
    void describesEntries();
    void placeholderPainted();
    void listedAfterShowBeforeInput();

private:
    // What is plugged in, as far as the code under test can tell. The source returns a copy at
    // each call, so a change here shows at the next listing.
    QList<PortEntry> m_ports;
};

void TestHotplug::init()
{
    m_ports.clear();
    gc::setPortSource([this] { return m_ports; });
    // Lists once while m_ports is empty, so that no names from the test before are carried over.
    gc::getCOMs();
}

void TestHotplug::pollingCompares()
{
    // With an hour between polls the timer stays out of this test, and each comparison is one made
    // by hand.
    PollingPortMonitor monitor([this] { return m_ports; }, std::chrono::hours(1));
    QSignalSpy changed(&monitor, &PortMonitor::portsMayHaveChanged);
    QVERIFY(monitor.start());
    // The first list has nothing to compare with: a plug since start-up may have been missed.
    QVERIFY(monitor.compare());
    // compare() stores the list it has just read, so a second call without a change returns false.
    QVERIFY(!monitor.compare());

    m_ports = {adapter("ttyUSB0", "A")};
    QVERIFY(monitor.compare());
    QVERIFY(!monitor.compare());
    // The same name with another adapter behind it is a change too.
    m_ports = {adapter("ttyUSB0", "B")};
    QVERIFY(monitor.compare());
    // So is a port that is no USB port: the list is filtered later.
    m_ports.append(PortEntry("ttyS0", ""));
    QVERIFY(monitor.compare());
    m_ports.clear();
    QVERIFY(monitor.compare());
    QVERIFY(!monitor.compare());
    // One signal for each compare() that returned true: the first list, adapter A, adapter B,
    // ttyS0 and the empty list. The three calls that returned false sent none.
    QCOMPARE(changed.count(), 5);

    monitor.stop();
    QVERIFY(!monitor.isActive());
    // Without a source there is nothing to poll, and start() says so.
    QVERIFY(!PollingPortMonitor({}).start());
}

void TestHotplug::pollingFollowsTheSource()
{
    PollingPortMonitor monitor([this] { return m_ports; }, std::chrono::milliseconds(20));
    QSignalSpy changed(&monitor, &PortMonitor::portsMayHaveChanged);
    QVERIFY(monitor.start());
    QVERIFY(monitor.isActive());
    // start() itself sends nothing. The first signal comes from the timer, once wait() runs the
    // event loop, because the first list always counts as a change.
    QCOMPARE(changed.count(), 0);
    QVERIFY(changed.wait(2000));
    m_ports = {adapter("ttyUSB0", "A")};
    QVERIFY(changed.wait(2000));
    // About five more polls pass here. The count stays at 2, one for the first list and one for
    // the adapter, so unchanged polls are silent.
    QTest::qWait(100);
    QCOMPARE(changed.count(), 2);
}

void TestHotplug::udevStartsAndStops()
{
#ifdef Q_OS_LINUX
    // No adapter comes or goes here; the monitor must open, listen and close cleanly, again
    // and again.
    UdevPortMonitor monitor;
    QSignalSpy changed(&monitor, &PortMonitor::portsMayHaveChanged);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(monitor.start());
        // Starting a running monitor must succeed and change nothing, just as the second stop()
        // below must do no harm.
        QVERIFY(monitor.start());
        QVERIFY(monitor.isActive());
        QTest::qWait(20);
        monitor.stop();
        QVERIFY(!monitor.isActive());
        monitor.stop();
    }
    // Left running, so that the destructor has to close it. None of the starts and stops may have
    // been reported as a port change.
    QVERIFY(monitor.start());
    QCOMPARE(changed.count(), 0);
#else
    QSKIP("udev is Linux only");
#endif
}

void TestHotplug::platformMonitorRuns()
{
    QObject owner;
    // The monitor becomes a child of owner and is deleted with it at the end of the test.
    PortMonitor *monitor = PortMonitor::startForPlatform(gc::allPorts, &owner);
    QVERIFY(monitor);
    QVERIFY(monitor->isActive());
    QCOMPARE(monitor->parent(), &owner);
#ifdef Q_OS_LINUX
    // Without udevd (a container) udev's monitor would stay silent.
    QCOMPARE(qobject_cast<UdevPortMonitor *>(monitor) != nullptr, UdevPortMonitor::udevRuns());
#endif
}

// One adapter's life, step by step: what the box offers and which port it shows after each.
void TestHotplug::followsPlugs()
{
    QComboBox box;
    PortSelector selector(&box);
    // On the heap because watch() makes the selector its parent, which then deletes it.
    auto *monitor = new FakeMonitor;
    selector.watch(monitor);
    QCOMPARE(monitor->parent(), &selector);
    selector.showListed();
    QSignalSpy followed(&selector, &PortSelector::followed);

    // The steps build on each other, so their order matters. A choice is made before the ports
    // change, so its index counts in the items of the step before: 1 in the third step is ttyUSB1.
    // When serial number B moves from ttyUSB1 to ttyUSB2 the selection moves with it; when it is
    // gone the box falls back to ttyUSB0.
    const struct Step
    {
        const char *what;
        QList<PortEntry> ports;
        int choose; // the user picks this item first; -1: leaves the box alone
        QStringList items;
        QString shown;
    } steps[] = {
        {"first adapter", {adapter("ttyUSB0", "A")}, -1, {"ttyUSB0"}, "ttyUSB0"},
        {"a second adapter",
         {adapter("ttyUSB0", "A"), adapter("ttyUSB1", "B")},
         -1,
         {"ttyUSB0", "ttyUSB1"},
         "ttyUSB0"},
        {"the first pulled, the second chosen",
         {adapter("ttyUSB1", "B")},
         1,
         {"ttyUSB1"},
         "ttyUSB1"},
        {"the first back, under its old name",
         {adapter("ttyUSB0", "A"), adapter("ttyUSB1", "B")},
         -1,
         {"ttyUSB0", "ttyUSB1"},
         "ttyUSB1"},
        {"the chosen one replugged as ttyUSB2",
         {adapter("ttyUSB0", "A"), adapter("ttyUSB2", "B")},
         -1,
         {"ttyUSB0", "ttyUSB2"},
         "ttyUSB2"},
        {"the chosen one pulled", {adapter("ttyUSB0", "A")}, -1, {"ttyUSB0"}, "ttyUSB0"},
        {"all pulled", {}, -1, {}, ""},
        {"plugged again", {adapter("ttyUSB0", "A")}, -1, {"ttyUSB0"}, "ttyUSB0"},
    };
    int rebuilds = 0;
    for (const Step &step : steps) {
        if (step.choose >= 0)
            box.setCurrentIndex(step.choose);
        m_ports = step.ports;
        monitor->hint();
        QVERIFY2(items(box) == step.items, step.what);
        QVERIFY2(box.currentText() == step.shown, step.what);
        QVERIFY2(COMs == step.items, step.what);
        // Every step changes the ports, so each hint must give exactly one followed signal.
        QCOMPARE(followed.count(), ++rebuilds);
    }
    // A hint without a change leaves the box alone.
    box.setItemText(0, "marked");
    // A rebuild would put ttyUSB0 back over the mark, so this also catches one that ends with the
    // same items.
    monitor->hint();
    QCOMPARE(box.itemText(0), QString("marked"));
    QCOMPARE(followed.count(), rebuilds);
}

void TestHotplug::deferredDuringOperation()
{
    QWidget window;
    // The box is a child of the window given to OperationScope below, which is how the selector
    // can tell that an operation concerns it.
    auto *box = new QComboBox(&window);
    PortSelector selector(box);
    auto *monitor = new FakeMonitor;
    selector.watch(monitor);
    m_ports = {adapter("ttyUSB0", "A"), adapter("ttyUSB1", "B")};
    selector.rebuild();
    box->setCurrentIndex(1);

    {
        // The operation took ttyUSB1 from the box; a replug must not change it under it.
        OperationScope operation(&window);
        m_ports = {adapter("ttyUSB1", "B"), adapter("ttyUSB2", "C")};
        monitor->hint();
        // Long enough for several retries, all of which must find the operation still running and
        // leave the box alone.
        QTest::qWait(3 * PortSelector::retryDelay.count());
        QCOMPARE(items(*box), (QStringList{"ttyUSB0", "ttyUSB1"}));
        QCOMPARE(box->currentText(), QString("ttyUSB1"));
    }
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    // No second hint is given: the change held back must be followed by the selector's own retry.
    // ttyUSB1 moves from index 1 to 0 and must stay chosen.
    QTRY_COMPARE_WITH_TIMEOUT(items(*box), (QStringList{"ttyUSB1", "ttyUSB2"}), 2000);
    QCOMPARE(box->currentText(), QString("ttyUSB1"));
    QVERIFY(sinceEnd.elapsed() < 1000);
}

void TestHotplug::deferredWhileListOpen()
{
    QComboBox box;
    PortSelector selector(&box);
    auto *monitor = new FakeMonitor;
    selector.watch(monitor);
    m_ports = {adapter("ttyUSB0", "A")};
    selector.rebuild();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QTRY_VERIFY(box.view()->isVisible());

    m_ports.append(adapter("ttyUSB1", "B"));
    monitor->hint();
    // The hint has been handled, yet the items stay as they are while the user may be pointing at
    // one. Closing the list is enough to bring the new port in.
    QCOMPARE(box.count(), 1);
    box.hidePopup();
    QTRY_COMPARE(box.count(), 2);
    QCOMPARE(box.currentText(), QString("ttyUSB0"));
}

void TestHotplug::describesEntries()
{
    QComboBox box;
    PortSelector selector(&box);
    // ttyACM0 comes second here but first in the box, which is sorted by name. It has no details,
    // so its tool tip is empty.
    m_ports = {adapter("ttyUSB0", "A50285BI"), PortEntry("ttyACM0", "", true)};
    selector.rebuild();
    const QString details = "FT232R USB UART\nMaker: FTDI\nUSB ID: 0403:6001\n"
                            "Serial number: A50285BI";
    // The text stays the port name; the rest is for the pointer and for screen readers.
    QCOMPARE(box.itemText(1), QString("ttyUSB0"));
    // The tool tip goes through plainToolTip(), while screen readers get the bare text. Both must
    // be made from the same details.
    QCOMPARE(box.itemData(1, Qt::ToolTipRole).toString(), plainToolTip(details));
    QCOMPARE(box.itemData(1, Qt::AccessibleDescriptionRole).toString(), details);
    QCOMPARE(box.itemData(0, Qt::ToolTipRole).toString(), QString());
    // The box itself takes over the details of the chosen item, and with no port left it shows the
    // placeholder's text as its tool tip.
    box.setCurrentIndex(1);
    QCOMPARE(box.toolTip(), plainToolTip(details));
    QCOMPARE(box.accessibleDescription(), details);

    m_ports.clear();
    selector.rebuild();
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.currentText(), QString());
    QCOMPARE(box.placeholderText(), QString("No USB serial adapter: plug one in"));
    QCOMPARE(box.toolTip(), plainToolTip(box.placeholderText()));

    // A port added by hand is chosen, as in a box without placeholder.
    box.addItem("/dev/pts/7");
    QCOMPARE(box.currentText(), QString("/dev/pts/7"));
}

void TestHotplug::placeholderPainted()
{
    // Under the window's style sheets, as the user sees it.
    registerImages();
    QthreadApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // init() left m_ports empty, so the box has no item and must show its placeholder.
    QCOMPARE(window.Com_Select->count(), 0);
    const QImage withText = window.Com_Select->grab().toImage();
    // Taken before the placeholder is cleared, so that the picture saved on failure shows the
    // state in question. The two images of the box differ only if the text was really painted.
    const QPixmap header = window.groupBox->grab();
    window.Com_Select->setPlaceholderText(QString());
    const QImage without = window.Com_Select->grab().toImage();
    if (withText == without) {
        const QString shot = QDir::temp().filePath("tst_hotplug-no-port.png");
        header.save(shot);
        QFAIL(qPrintable("no placeholder painted, see " + shot));
    }
}

// The start-up lists no port before the window is shown, and a click that the window system
// queued right after the show finds the list there.
void TestHotplug::listedAfterShowBeforeInput()
{
    int listings = 0;
    // Unsorted and with a port that is not USB: the box must offer ttyUSB0, ttyUSB1 and no ttyS0.
    m_ports = {adapter("ttyUSB1", "B"), adapter("ttyUSB0", "A"), PortEntry("ttyS0", "")};
    gc::setPortSource([this, &listings] {
        ++listings;
        return m_ports;
    });
    registerImages();
    QthreadApp window;
    QCOMPARE(listings, 0);
    showTool(window, QGuiApplication::primaryScreen()->availableGeometry());
    // Neither the constructor nor showTool() may ask for the ports, as a slow listing would hold
    // up the window.
    QCOMPARE(listings, 0);
    QCOMPARE(window.Com_Select->count(), 0);

    ClickWitness witness;
    window.Com_Select->installEventFilter(&witness);
    const QPoint at = window.Com_Select->mapTo(&window, window.Com_Select->rect().center());
    // Asynchronous delivery only queues the press, as a window system does. It is handled once
    // QTRY_VERIFY runs the event loop, and the listing has to get in ahead of it.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window.windowHandle(), at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
    QTRY_VERIFY(witness.clicked);
    QCOMPARE(witness.offered, (QStringList{"ttyUSB0", "ttyUSB1"}));
    window.Com_Select->hidePopup();
    QCOMPARE(window.Com_Select->currentText(), QString("ttyUSB0"));
    QCOMPARE(window.Com_Select->toolTip(), plainToolTip(portDetails(adapter("ttyUSB0", "A"))));
    // A single listing served both the start-up and the click, and the monitor is in place by
    // then.
    QCOMPARE(listings, 1);
    QVERIFY(window.portSelector->monitor());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestHotplug)
#include "tst_hotplug.moc"
