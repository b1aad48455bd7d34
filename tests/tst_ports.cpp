#include "gc.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<PortEntry>)

class TestPorts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { gc::setPortSource({}); }
    void listing_data();
    void listing();
    void rebuiltWhole();
};

void TestPorts::listing_data()
{
    QTest::addColumn<QList<PortEntry>>("ports");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none") << QList<PortEntry>() << QStringList();
    QTest::newRow("text order") << QList<PortEntry>{{"COM3", "USB Serial Port", false},
                                                    {"COM10", "USB-SERIAL CH340", false}}
                                << QStringList{"COM10", "COM3"};
    QTest::newRow("lower-case usb is not USB")
        << QList<PortEntry>{{"COM4", "usb serial", false}} << QStringList();
    QTest::newRow("built-in port")
        << QList<PortEntry>{{"ttyS0", "", false}, {"COM1", "Communications Port", false}}
        << QStringList();
    // Adapters that do not say "USB" but that the platform knows as USB devices.
    QTest::newRow("USB vendor ID") << QList<PortEntry>{{"ttyUSB0", "", true},
                                                       {"COM7", "Basic UART", true},
                                                       {"ttyS0", "", false}}
                                   << QStringList{"COM7", "ttyUSB0"};
}

void TestPorts::listing()
{
    QFETCH(QList<PortEntry>, ports);
    gc::setPortSource([ports] { return ports; });
    COMs = QStringList{"stale"};
    gc::getCOMs();
    QTEST(COMs, "names");
}

void TestPorts::rebuiltWhole()
{
    QList<PortEntry> ports{{"COM5", "USB", false}};
    gc::setPortSource([&ports] { return ports; });
    gc::getCOMs();
    QCOMPARE(COMs, QStringList{"COM5"});
    ports = {{"COM6", "USB", false}};
    gc::getCOMs();
    QCOMPARE(COMs, QStringList{"COM6"});
}

QTEST_GUILESS_MAIN(TestPorts)
#include "tst_ports.moc"
