/*
 * Tests the scanner for serial ports and the collector of Bluetooth devices. A serial test hands
 * the scanner a function that returns the ports; countChanged() then rescans and tells whether the
 * list differs from the last one, and before its first call the list is empty. A Bluetooth test
 * builds devices by hand, feeds them to Info through add(), and switches Info between all devices
 * and named ones through a Flag. One test reads the system's real ports and so checks nothing but
 * their order.
 */
#include "connection/scanner/SerialPort.h"
#include "connection/scanner/bluetooth/Info.h"
#include "utils/sort/Num.h"

#include <QBluetoothDeviceInfo>
#include <QTest>

using connection::scanner::SerialPort;
using connection::scanner::bluetooth::Info;
using connection::scanner::serial_port::Entry;

namespace {

// A setting held in memory. Tests change it after Info was built with it and expect the next
// count() to follow, so Info has to read the value when asked instead of keeping a copy, and the
// Flag must outlive the Info.
class Flag : public settings::ISettingValue<bool>
{
public:
    bool value() const override { return m_value; }
    void setValue(bool const& value) override { m_value = value; }

private:
    bool m_value = false;
};

// The details are built from the name, so a mix-up in sorting shows: "ttyUSB10" must still carry
// the location "/dev/ttyUSB10".
QList<Entry> entries(QStringList const& names)
{
    QList<Entry> list;
    for (QString const& name : names)
        list.append(Entry{name, {QStringLiteral("maker ") + name, {}, QStringLiteral("/dev/") + name, {}}});
    return list;
}

QBluetoothDeviceInfo device(QString const& address, QString const& name)
{
    return QBluetoothDeviceInfo(QBluetoothAddress(address), name, 0);
}

} // namespace

class tst_connection_scanner : public QObject
{
    Q_OBJECT

private slots:
    void serialPortsInNaturalOrder();
    void rescanReportsOnlyRealChange();
    void serialPortLookups();
    void shortInfo_data();
    void shortInfo();
    void systemPortsAreListed();

    void devicesKeptApartByAddress();
    void namedFilter_data();
    void namedFilter();
    void shownListFollowsListMode();
    void indexOutsideList();
};

void tst_connection_scanner::serialPortsInNaturalOrder()
{
    SerialPort scanner([] { return entries({"ttyUSB10", "ttyUSB2", "ttyACM0"}); });
    QCOMPARE(scanner.count(), 0);
    QVERIFY(scanner.countChanged());
    // Digits compare as numbers, so 2 comes before 10; plain text order would put ttyUSB10 ahead
    // of ttyUSB2.
    QCOMPARE(scanner.portNames(), QStringList({"ttyACM0", "ttyUSB2", "ttyUSB10"}));
    QCOMPARE(scanner.portName(2), QStringLiteral("ttyUSB10"));
    QCOMPARE(scanner.info(2).systemLocation, QStringLiteral("/dev/ttyUSB10"));
}

void tst_connection_scanner::rescanReportsOnlyRealChange()
{
    QStringList present{"ttyUSB0", "ttyUSB1"};
    // The source holds present by reference, so each later change to it is what the next scan
    // finds.
    SerialPort scanner([&present] { return entries(present); });
    QVERIFY(scanner.countChanged());
    QVERIFY(!scanner.countChanged());

    present = QStringList{"ttyUSB1", "ttyUSB0"}; // same ports, other system order
    QVERIFY(!scanner.countChanged());

    present.append("ttyUSB2");
    QVERIFY(scanner.countChanged());
    QCOMPARE(scanner.count(), 3);

    present = QStringList{"ttyUSB0", "ttyUSB1"};
    QVERIFY(scanner.countChanged());
    QCOMPARE(scanner.count(), 2);

    present = QStringList{"ttyUSB0", "ttyACM1"}; // same length, another name
    QVERIFY(scanner.countChanged());
    QCOMPARE(scanner.portNames(), QStringList({"ttyACM1", "ttyUSB0"}));

    present.clear();
    QVERIFY(scanner.countChanged());
    QCOMPARE(scanner.count(), 0);
}

void tst_connection_scanner::serialPortLookups()
{
    SerialPort scanner([] { return entries({"ttyS0", "ttyUSB0", "ttyUSB1"}); });
    scanner.countChanged();
    QCOMPARE(scanner.indexCurrentPort(u"ttyUSB1"), 2);
    // A name that is not found gives 0, the same as the first port, so the result alone does not
    // tell the two apart. The match minds case: "ttyusb1" gives 0 where "ttyUSB1" gives 2.
    QCOMPARE(scanner.indexCurrentPort(u"ttyUSB9"), 0);
    QCOMPARE(scanner.indexCurrentPort(u"ttyusb1"), 0);
    QCOMPARE(scanner.portName(3), QString());
    QCOMPARE(scanner.portName(-1), QString());
    auto const outside = scanner.info(3);
    QVERIFY(outside.manufacturer.isEmpty() && outside.serialNumber.isEmpty() && outside.systemLocation.isEmpty()
            && outside.description.isEmpty());
}

void tst_connection_scanner::shortInfo_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both") << "USB Serial" << "FTDI" << "USB Serial, FTDI";
    QTest::newRow("description") << "USB Serial" << "" << "USB Serial";
    QTest::newRow("manufacturer") << "" << "FTDI" << "FTDI";
    QTest::newRow("none") << "" << "" << "";
}

void tst_connection_scanner::shortInfo()
{
    QFETCH(QString, description);
    QFETCH(QString, manufacturer);
    QFETCH(QString, expected);
    SerialPort scanner([&] { return QList<Entry>{Entry{"ttyUSB0", {manufacturer, {}, {}, description}}}; });
    scanner.countChanged();
    QCOMPARE(scanner.shortInfo(0), expected);
    // An announced message that does not come fails the test, so this also demands a debug line
    // for the index past the end.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("1.*1"));
    QCOMPARE(scanner.shortInfo(1), QString());
}

void tst_connection_scanner::systemPortsAreListed()
{
    // The default source is the system's list; whatever it holds comes sorted.
    SerialPort scanner;
    scanner.countChanged();
    QStringList const names = scanner.portNames();
    // An empty list or a single port passes without a comparison; equal neighbours pass too, as
    // only a port that sorts before its predecessor fails.
    for (qsizetype i = 1; i < names.size(); ++i)
        QVERIFY(!utils::sort::Num::pred(names.at(i), names.at(i - 1), true));
}

void tst_connection_scanner::devicesKeptApartByAddress()
{
    Flag listMode;
    Info info(listMode);
    info.add(device("00:11:22:33:44:01", "Razero"));
    QVERIFY(info.shownAdded());
    info.add(device("00:11:22:33:44:02", "Razero")); // a second receiver of the same name
    info.add(device("00:11:22:33:44:03", ""));
    info.add(device("00:11:22:33:44:04", "")); // unnamed devices are all kept
    // The address is what tells devices apart: two share a name and two have none, yet all four
    // count.
    QCOMPARE(info.count(), 4);
    QCOMPARE(info.deviceAddress(1), QStringLiteral("00:11:22:33:44:02"));
    QCOMPARE(info.deviceName(1), QStringLiteral("Razero"));

    info.add(device("00:11:22:33:44:02", "Razero")); // the same device again
    QCOMPARE(info.count(), 4);

    listMode.setValue(true);
    QCOMPARE(info.count(), 2);
    QCOMPARE(info.deviceAddress(0), QStringLiteral("00:11:22:33:44:01"));
    QCOMPARE(info.deviceAddress(1), QStringLiteral("00:11:22:33:44:02"));

    info.clear();
    QCOMPARE(info.count(), 0);
    // Back in the full list, the count would show devices that clear() had left there.
    listMode.setValue(false);
    QCOMPARE(info.count(), 0);
}

void tst_connection_scanner::namedFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("named");
    QTest::newRow("plain name") << "Razero R1" << true;
    QTest::newRow("empty") << "" << false;
    // A name that merely holds the device's own address counts as no name, with colons or dashes
    // and in either case. Some other address is kept as a name.
    QTest::newRow("own address") << "00:1A:7D:DA:71:13" << false;
    QTest::newRow("own address with dashes") << "00-1A-7D-DA-71-13" << false;
    QTest::newRow("own address lower case") << "00-1a-7d-da-71-13" << false;
    QTest::newRow("holding own address") << "LE-00:1A:7D:DA:71:13" << false;
    QTest::newRow("another address") << "00:1A:7D:DA:71:14" << true;
}

void tst_connection_scanner::namedFilter()
{
    QFETCH(QString, name);
    QFETCH(bool, named);
    Flag listMode;
    Info info(listMode);
    info.add(device("00:1A:7D:DA:71:13", name));
    QCOMPARE(info.count(), 1); // every device is in the full list
    listMode.setValue(true);
    QCOMPARE(info.count(), named ? 1 : 0);
    QCOMPARE(info.shownAdded(), named);
}

void tst_connection_scanner::shownListFollowsListMode()
{
    Flag listMode;
    listMode.setValue(true);
    Info info(listMode);
    info.add(device("00:11:22:33:44:01", "Razero"));
    QVERIFY(info.shownAdded());
    info.add(device("00:11:22:33:44:02", ""));
    QVERIFY(!info.shownAdded()); // not named: the shown list did not grow
    // The shown count goes 1, 1, 2 over the three calls of shownAdded(); the last step comes from
    // the mode alone, without a new device.
    listMode.setValue(false);
    QVERIFY(info.shownAdded()); // but the full list did
}

void tst_connection_scanner::indexOutsideList()
{
    Flag listMode;
    Info info(listMode);
    info.add(device("00:11:22:33:44:01", "Razero"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("5"));
    QCOMPARE(info.deviceName(5), QStringLiteral("[err]"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("-1"));
    QCOMPARE(info.deviceAddress(-1), QStringLiteral("00:00:00:00:00:00"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("1"));
    QVERIFY(!info.device(1).isValid());
}

QTEST_GUILESS_MAIN(tst_connection_scanner)
#include "tst_connection_scanner.moc"
