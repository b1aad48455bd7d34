/*
 * Checks how serial ports are listed, described, traced to a USB bus, chosen again after a plug or
 * unplug, and recognised under several names. The listing tests put a function of their own behind
 * gc::setPortSource, run gc::getCOMs and read the result from the shared COMs and gc::entries(),
 * so the source has to be set before the call. usbBus and ttyListing build a small sysfs tree in a
 * temporary folder and pass its root, so they need no hardware. The alias tests use
 * pseudo-terminals as real devices and make links to them.
 */
#include "ports/portlist.h"
#include "ports/portchoice.h"

#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// QTest::addColumn and QFETCH pass values through Qt's metatype system, so both the entry and the
// list of entries are registered.
Q_DECLARE_METATYPE(PortEntry)
Q_DECLARE_METATYPE(QList<PortEntry>)

static PortEntry adapter(const QString &name, const QString &serialNumber)
{
    PortEntry port(name, QStringLiteral("USB Serial"), true);
    port.serialNumber = serialNumber;
    return port;
}

class TestPorts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. It replaces the installed
    // source with an empty one; the source from rebuiltWhole refers to a local variable that is
    // gone by then.
    void cleanup() { gc::setPortSource({}); }
    void listing_data();
    void listing();
    void rebuiltWhole();
    void details_data();
    void details();
    void usbBus_data();
    void usbBus();
    void ttyListing();
    void usbBusHere();
    void choice_data();
    void choice();
    void bySerialNumber();
    void oneAdapterUnderTwoNames_data();
    void oneAdapterUnderTwoNames();
};

void TestPorts::listing_data()
{
    // Both ports have a vendor ID but neither the USB flag nor "USB" in the text, so a listing
    // that went by the vendor ID would wrongly take them.
    PortEntry pciCard("ttyS4", "");
    pciCard.vendorId = 0x1c00;
    pciCard.productId = 0x3253;
    PortEntry serialOverLan("COM3", "Intel(R) Active Management Technology - SOL");
    serialOverLan.vendorId = 0x8086;

    QTest::addColumn<QList<PortEntry>>("ports");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none") << QList<PortEntry>() << QStringList();
    // Names sort as text, so COM10 comes before COM3: the characters 1 and 3 decide.
    QTest::newRow("text order") << QList<PortEntry>{{"COM3", "USB Serial Port"},
                                                    {"COM10", "USB-SERIAL CH340"}}
                                << QStringList{"COM10", "COM3"};
    QTest::newRow("lower-case usb is not USB")
        << QList<PortEntry>{{"COM4", "usb serial"}} << QStringList();
    QTest::newRow("built-in port")
        << QList<PortEntry>{{"ttyS0", ""}, {"COM1", "Communications Port"}} << QStringList();
    // Adapters that do not say "USB" but that the platform places on a USB bus.
    QTest::newRow("on a USB bus") << QList<PortEntry>{{"ttyUSB0", "", true},
                                                      {"COM7", "Basic UART", true},
                                                      {"ttyS0", ""}}
                                  << QStringList{"COM7", "ttyUSB0"};
    // PCI serial ports carry a vendor ID as well; they are not the unit's adapter.
    QTest::newRow("PCI ports with a vendor ID")
        << QList<PortEntry>{pciCard, serialOverLan, {"ttyUSB0", "", true}}
        << QStringList{"ttyUSB0"};
}

void TestPorts::listing()
{
    QFETCH(QList<PortEntry>, ports);
    gc::setPortSource([ports] { return ports; });
    // COMs is shared state; the stale entry shows that getCOMs replaces the list instead of adding
    // to it.
    COMs = QStringList{"stale"};
    gc::getCOMs();
    QTEST(COMs, "names");
    QStringList entryNames;
    for (const PortEntry &port : gc::entries())
        entryNames.append(port.name);
    QTEST(entryNames, "names");
}

void TestPorts::rebuiltWhole()
{
    QList<PortEntry> ports{{"COM5", "USB"}};
    // Captured by reference, so that the new value given to ports below is what the second getCOMs
    // sees.
    gc::setPortSource([&ports] { return ports; });
    gc::getCOMs();
    QCOMPARE(COMs, QStringList{"COM5"});
    ports = {{"COM6", "USB"}};
    gc::getCOMs();
    QCOMPARE(COMs, QStringList{"COM6"});
}

void TestPorts::details_data()
{
    QTest::addColumn<PortEntry>("port");
    QTest::addColumn<QString>("text");

    // Known facts become lines in a fixed order. The IDs are four upper-case hex digits with
    // leading zeros, so 0x403 reads 0403 and, in the next row, 0x1a86 reads 1A86.
    PortEntry full("ttyUSB0", "FT232R USB UART", true);
    full.manufacturer = "FTDI";
    full.vendorId = 0x403;
    full.productId = 0x6001;
    full.serialNumber = "A50285BI";
    QTest::newRow("everything") << full
                                << "FT232R USB UART\nMaker: FTDI\nUSB ID: 0403:6001\n"
                                   "Serial number: A50285BI";
    PortEntry bare("ttyUSB1", "", true);
    bare.vendorId = 0x1a86;
    bare.productId = 0x7523;
    QTest::newRow("a CH340 without serial number") << bare << "USB ID: 1A86:7523";
    // The USB flag by itself adds no text: with no fact known the details are empty, without a
    // stray line break.
    QTest::newRow("nothing known") << PortEntry("COM4", "", true) << QString();
}

void TestPorts::details()
{
    QFETCH(PortEntry, port);
    QTEST(portDetails(port), "text");
}

// A sysfs tree as Linux lays it out: each device folder links its subsystem; the tty class
// links each port to its device. Only the "usb" subsystem means a USB bus ("usb-serial" is the
// converter driver's own layer below it).
static void makeTree(const QString &root)
{
    // Finding the bus of ttyUSB0 means going up from its class/tty folder past usb-serial to
    // 1-1:1.0, which links to bus/usb. Folders without a row, such as usb1/1-2 or the tty folder
    // above ttyACM0, come into being through mkpath and have no subsystem link, so a missing link
    // on the way up must not end the search.
    const struct
    {
        const char *device;
        const char *subsystem;
    } folders[] = {
        {"devices/pci0000:00/0000:00:14.0", "bus/pci"},
        {"devices/pci0000:00/0000:00:14.0/usb1", "bus/usb"},
        {"devices/pci0000:00/0000:00:14.0/usb1/1-1", "bus/usb"},
        {"devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0", "bus/usb"},
        {"devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0", "bus/usb-serial"},
        {"devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0", "class/tty"},
        {"devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0", "bus/usb"},
        {"devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/tty/ttyACM0", "class/tty"},
        {"devices/pci0000:00/0000:00:16.3", "bus/pci"},
        {"devices/pci0000:00/0000:00:16.3/tty/ttyS4", "class/tty"},
        {"devices/platform/serial8250", "bus/platform"},
        {"devices/platform/serial8250/tty/ttyS0", "class/tty"},
    };
    QDir dir(root);
    for (const char *bus : {"bus/pci", "bus/usb", "bus/usb-serial", "bus/platform", "class/tty"})
        QVERIFY(dir.mkpath(bus));
    for (const auto &folder : folders) {
        const QString path = root + '/' + folder.device;
        QVERIFY(dir.mkpath(folder.device));
        QVERIFY(QFile::link(root + '/' + folder.subsystem, path + "/subsystem"));
        if (QString(folder.subsystem) == "class/tty") {
            const QString name = QFileInfo(path).fileName();
            // The link text is relative to class/tty, two levels below the root, so ttyS0 points
            // to ../../devices/platform/serial8250/tty/ttyS0.
            QVERIFY(QFile::link(dir.relativeFilePath(path).prepend("../../"),
                                root + "/class/tty/" + name));
        }
    }
}

void TestPorts::usbBus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onUsb");
    QTest::newRow("USB converter") << "ttyUSB0" << true;
    QTest::newRow("USB modem class") << "ttyACM0" << true;
    QTest::newRow("PCI serial port") << "ttyS4" << false;
    QTest::newRow("built-in UART") << "ttyS0" << false;
    QTest::newRow("no such port") << "ttyUSB9" << false;
}

void TestPorts::usbBus()
{
    QFETCH(QString, name);
    QTemporaryDir sysfs;
    QVERIFY(sysfs.isValid());
    makeTree(sysfs.path());
    // A failed QVERIFY in makeTree returns from makeTree alone, so the test has to stop here
    // itself before it works on half a tree.
    if (QTest::currentTestFailed())
        return;
    QTEST(sysfsOnUsbBus(sysfs.path(), name), "onUsb");
}

void TestPorts::ttyListing()
{
    QTemporaryDir sysfs;
    QVERIFY(sysfs.isValid());
    makeTree(sysfs.path());
    QStringList names;
    for (const PortEntry &port : sysfsTtys(sysfs.path()))
        names.append(port.name);
    QCOMPARE(names, (QStringList{"ttyACM0", "ttyS0", "ttyS4", "ttyUSB0"}));
    QVERIFY(sysfsTtys(sysfs.path() + "/nowhere").isEmpty());
}

void TestPorts::usbBusHere()
{
#ifndef Q_OS_LINUX
    QSKIP("sysfs is Linux only");
#endif
    // This machine has no USB serial adapter: none of its ttys sits on a USB bus, and
    // the platform's list offers none of them.
    const QStringList ttys =
        QDir("/sys/class/tty").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : ttys) {
        // Names of USB converters and modems are passed over, so that an adapter plugged into the
        // machine does not fail the test.
        if (!name.startsWith("ttyUSB") && !name.startsWith("ttyACM"))
            QVERIFY2(!sysfsOnUsbBus("/sys", name), qPrintable(name));
    }
}

void TestPorts::choice_data()
{
    QTest::addColumn<QList<PortEntry>>("before");
    QTest::addColumn<QList<PortEntry>>("after");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");

    // The letter is the serial number and the digit ends the port name: a1 is adapter A under the
    // name ttyUSB1.
    const PortEntry a0 = adapter("ttyUSB0", "A"), b1 = adapter("ttyUSB1", "B");
    const PortEntry a1 = adapter("ttyUSB1", "A"), b0 = adapter("ttyUSB0", "B");
    const PortEntry c2 = adapter("ttyUSB2", "C");
    const PortEntry none0 = adapter("ttyUSB0", ""), none1 = adapter("ttyUSB1", "");
    using L = QList<PortEntry>;

    QTest::newRow("first plug") << L{} << L{a0} << ""
                                << "ttyUSB0";
    QTest::newRow("two at once, none chosen") << L{} << L{a0, b1} << ""
                                              << "ttyUSB0";
    QTest::newRow("nothing changed keeps the second") << L{a0, b1} << L{a0, b1} << "ttyUSB1"
                                                      << "ttyUSB1";
    QTest::newRow("a second adapter leaves the choice") << L{b1} << L{a0, b1} << "ttyUSB1"
                                                        << "ttyUSB1";
    QTest::newRow("other unplugged") << L{a0, b1} << L{b1} << "ttyUSB1"
                                     << "ttyUSB1";
    QTest::newRow("chosen unplugged, one left") << L{a0, b1} << L{a0} << "ttyUSB1"
                                                << "ttyUSB0";
    QTest::newRow("last unplugged") << L{a0} << L{} << "ttyUSB0"
                                    << "";
    // ttyUSB2 is new, and a new port goes before ttyUSB0, which was there already and stands
    // first.
    QTest::newRow("chosen unplugged, another plugged") << L{a0, b1} << L{a0, c2} << "ttyUSB1"
                                                       << "ttyUSB2";
    // Another adapter, plugged at the same time, comes first in the list.
    QTest::newRow("replugged under another name")
        << L{a0, b1} << L{b1, c2, adapter("ttyUSB3", "A")} << "ttyUSB0"
        << "ttyUSB3";
    // The serial number beats the name: ttyUSB0 still exists but is now adapter B, so the choice
    // follows A to ttyUSB1.
    QTest::newRow("both replugged, names swapped") << L{a0, b1} << L{b0, a1} << "ttyUSB0"
                                                   << "ttyUSB1";
    QTest::newRow("another adapter took the name") << L{a0} << L{b0} << "ttyUSB0"
                                                   << "ttyUSB0";
    // Two empty serial numbers are no match. Otherwise ttyUSB1, first in the new list, would pass
    // for the unplugged ttyUSB0.
    QTest::newRow("no serial numbers: the new one, not a namesake")
        << L{none0, none1} << L{none1, adapter("ttyUSB2", "")} << "ttyUSB0"
        << "ttyUSB2";
    QTest::newRow("no serial numbers, nothing new") << L{none0, none1} << L{none1} << "ttyUSB0"
                                                    << "ttyUSB1";
    QTest::newRow("choice not in the old list") << L{} << L{a0, b1} << "ttyUSB1"
                                                << "ttyUSB1";
}

void TestPorts::choice()
{
    QFETCH(QList<PortEntry>, before);
    QFETCH(QList<PortEntry>, after);
    QFETCH(QString, chosen);
    QTEST(choosePort(before, after, chosen), "expected");
}

void TestPorts::bySerialNumber()
{
    // The first adapter has an empty serial number, so a plain comparison would return ttyUSB0 in
    // the last check.
    const QList<PortEntry> ports{adapter("ttyUSB0", ""), adapter("ttyUSB3", "FT9X"),
                                 adapter("ttyUSB4", "FT9Y")};
    QCOMPARE(portWithSerialNumber(ports, "FT9Y"), QString("ttyUSB4"));
    QCOMPARE(portWithSerialNumber(ports, "FT9Z"), QString());
    // Adapters without a serial number cannot be told apart by it.
    QCOMPARE(portWithSerialNumber(ports, ""), QString());
}

// Names are given as the user types them: "@pty" is a pseudo-terminal's path, "@pty2" another's,
// "@dir" a folder of links made for the case.
void TestPorts::oneAdapterUnderTwoNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("aliases"); // "name=first" per name dropped
    // The name given first stays and a later name for the same device is reported against it,
    // whichever of the two is the link.
    QTest::newRow("a link and its target")
        << QStringList{"@dir/by-id", "@pty"} << QStringList{"@pty=@dir/by-id"};
    QTest::newRow("the target first")
        << QStringList{"@pty", "@dir/by-id"} << QStringList{"@dir/by-id=@pty"};
    QTest::newRow("a link to a link")
        << QStringList{"@pty", "@dir/by-path"} << QStringList{"@dir/by-path=@pty"};
    QTest::newRow("the short name and the path")
        << QStringList{"@short", "@pty"} << QStringList{"@pty=@short"};
    QTest::newRow("three names, one adapter")
        << QStringList{"@dir/by-id", "@pty", "@dir/by-path"}
        << QStringList{"@pty=@dir/by-id", "@dir/by-path=@dir/by-id"};
    QTest::newRow("two adapters") << QStringList{"@pty", "@pty2", "@dir/to-second"}
                                  << QStringList{"@dir/to-second=@pty2"};
    // Two names that lead to no device must not count as one just because neither can be resolved.
    QTest::newRow("names of nothing stay apart")
        << QStringList{"@dir/gone", "@dir/also-gone", "@pty"} << QStringList{};
}

void TestPorts::oneAdapterUnderTwoNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, aliases);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    int ptys[2];
    QString paths[2];
    for (int i = 0; i < 2; ++i) {
        ptys[i] = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(ptys[i] >= 0);
        QVERIFY(::grantpt(ptys[i]) == 0 && ::unlockpt(ptys[i]) == 0);
        // ptsname may reuse its buffer on the next call, so the path is copied into a QString at
        // once.
        paths[i] = QString::fromLocal8Bit(::ptsname(ptys[i]));
    }
    QVERIFY(QFile::link(paths[0], dir.filePath("by-id")));
    QVERIFY(QFile::link(dir.filePath("by-id"), dir.filePath("by-path")));
    QVERIFY(QFile::link(paths[1], dir.filePath("to-second")));
    // The short name is cut with mid(5), which is right for paths that start with /dev/:
    // /dev/pts/3 becomes pts/3.
    QVERIFY(paths[0].startsWith("/dev/"));
    // @pty2 has to be replaced before @pty, or it would turn into the first path followed by a 2.
    // The replacing works on a whole "name=first" text as well, which the expected aliases rely
    // on.
    const auto real = [&](QString name) {
        return name.replace("@pty2", paths[1])
            .replace("@pty", paths[0])
            .replace("@short", paths[0].mid(5))
            .replace("@dir", dir.path());
    };
    QStringList given;
    for (const QString &name : names)
        given << real(name);
    QStringList found;
    for (const PortAlias &alias : portAliases(given)) {
        found << alias.name + "=" + alias.first;
        QCOMPARE(alias.device, portDevice(alias.first));
    }
    QStringList expected;
    for (const QString &alias : aliases)
        expected << real(alias);
    QCOMPARE(found, expected);
    // The masters stay open up to here, because the device paths under test go away once they are
    // closed.
    for (int fd : ptys)
        ::close(fd);
}

QTEST_GUILESS_MAIN(TestPorts)
#include "tst_ports.moc"
