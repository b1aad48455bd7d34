/*
 * Checks the advice given when a serial port cannot be opened. Each case describes a device, the
 * groups of the running session and a small group database, then looks for phrases that must or
 * must not appear in the English text. The advice depends on comparing the device's group with
 * both sets of groups: the database says whether the user was ever added, the session whether that
 * has taken effect. If neither explains the failure, another program is taken to hold the port.
 */
#include "ports/portaccess.h"

#include <QtTest>

using namespace portaccess;

// Lets an optional group be a data column and be fetched again in advice().
Q_DECLARE_METATYPE(std::optional<unsigned>)

namespace {
const unsigned dialout = 20;
const unsigned plugdev = 46;
const unsigned alice = 1000;

// The group database of a small machine: alice is in plugdev, and in dialout only when the
// case says she was added.
GroupDatabase database(bool aliceInDialout)
{
    GroupDatabase groups;
    // An unknown group ID gives an empty name, as QMap::value() returns a default-made string. The
    // case with group 987 depends on this.
    groups.groupName = [](unsigned gid) {
        const QMap<unsigned, QString> names{
            {0, "root"}, {dialout, "dialout"}, {plugdev, "plugdev"}, {alice, "alice"}};
        return names.value(gid);
    };
    // The flag is captured by value because the function is called after database() has returned.
    // A user other than alice gets an empty list.
    groups.groupsOfUser = [aliceInDialout](const QString &user) {
        QList<unsigned> list;
        if (user == "alice") {
            list = {alice, plugdev};
            if (aliceInDialout)
                list.append(dialout);
        }
        return list;
    };
    return groups;
}
} // namespace

class TestPortAccess : public QObject
{
    Q_OBJECT

private slots:
    void advice_data();
    void advice();
    void pathNamedOnce();
    void devicePaths();
};

void TestPortAccess::advice_data()
{
    QTest::addColumn<std::optional<unsigned>>("ownerGroup");
    QTest::addColumn<bool>("accessible");
    QTest::addColumn<bool>("inDatabase");
    QTest::addColumn<QList<unsigned>>("session");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");

    // A typed empty optional, because the value streamed into a row must have exactly the type of
    // its column; a bare std::nullopt has another type.
    const std::optional<unsigned> noGroup;
    // The groups the session started with. They are given separately from the database because a
    // running session does not pick up a group added later.
    const QList<unsigned> before{alice, plugdev};
    const QList<unsigned> withDialout{alice, plugdev, dialout};

    QTest::newRow("not in the group")
        << std::optional<unsigned>(dialout) << false << false << before
        << QStringList{"Port ttyUSB0 (/dev/ttyUSB0) belongs to the group dialout",
                       "you (alice) are not in it", "sudo usermod -aG dialout alice",
                       "log out and in again"}
        << QStringList{"newgrp", "close any other program"};
    // The database has alice in dialout but her session does not. Running usermod again would
    // change nothing, so only a new login or newgrp is advised.
    QTest::newRow("added, but this session is older")
        << std::optional<unsigned>(dialout) << false << true << before
        << QStringList{"belongs to the group dialout", "You (alice) are in dialout",
                       "this session started before", "log out and in again", "newgrp dialout"}
        << QStringList{"usermod", "close any other program"};
    // Linux refuses a port that another program holds with the same error.
    QTest::newRow("in the group: another program holds it")
        << std::optional<unsigned>(dialout) << false << true << withDialout
        << QStringList{"Port ttyUSB0 is busy", "close any other program"}
        << QStringList{"usermod", "newgrp", "dialout"};
    // The device is accessible, so its group cannot be the cause, even though alice is not in
    // dialout.
    QTest::newRow("open to everyone: another program holds it")
        << std::optional<unsigned>(dialout) << true << false << before
        << QStringList{"close any other program"} << QStringList{"usermod", "newgrp"};
    // Without a name, the number stands in for it both in the sentence and in the command, which
    // accepts either.
    QTest::newRow("group without a name")
        << std::optional<unsigned>(987u) << false << false << before
        << QStringList{"belongs to the group 987", "sudo usermod -aG 987 alice"} << QStringList{};
    // Joining the root group would grant far more than one port, so a udev rule is named and
    // usermod must not be.
    QTest::newRow("root's group") << std::optional<unsigned>(0u) << false << false << before
                                  << QStringList{"belongs to the group root", "udev rule"}
                                  << QStringList{"usermod"};
    // With no group known, both possible causes are named. No command is offered, since it could
    // not be tied to the device's real group.
    QTest::newRow("device not examined")
        << noGroup << false << false << before
        << QStringList{"busy or access is denied", "close any other program", "dialout"}
        << QStringList{"usermod", "newgrp"};
}

void TestPortAccess::advice()
{
    QFETCH(std::optional<unsigned>, ownerGroup);
    QFETCH(bool, accessible);
    QFETCH(bool, inDatabase);
    QFETCH(QList<unsigned>, session);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);

    DeviceAccess device;
    device.portName = "ttyUSB0";
    device.devicePath = devicePath(device.portName);
    device.ownerGroup = ownerGroup;
    device.accessible = accessible;
    device.userName = "alice";
    device.sessionGroups = session;
    // The English text is compared, so the result does not depend on the language in use.
    const QString text = permissionAdvice(device, database(inDatabase)).english();
    for (const QString &part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString &part : saysNot)
        QVERIFY2(!text.contains(part), qPrintable(text));
}

void TestPortAccess::pathNamedOnce()
{
    DeviceAccess device;
    // The name and the path are the same here, so the path must not be repeated in brackets as it
    // is in "Port ttyUSB0 (/dev/ttyUSB0)".
    device.portName = device.devicePath = "/dev/pts/4";
    device.ownerGroup = dialout;
    device.userName = "alice";
    const QString text = permissionAdvice(device, database(false)).english();
    QVERIFY2(text.startsWith("Port /dev/pts/4 belongs to the group dialout"), qPrintable(text));
}

void TestPortAccess::devicePaths()
{
    // A bare name gets /dev/ in front, while a full path is returned as it is and not prefixed a
    // second time.
    QCOMPARE(devicePath("ttyUSB0"), QString("/dev/ttyUSB0"));
    QCOMPARE(devicePath("/dev/pts/4"), QString("/dev/pts/4"));
}

QTEST_GUILESS_MAIN(TestPortAccess)
#include "tst_portaccess.moc"
