/*
 * Drives the Bluetooth scanner and both Bluetooth ports without a real device. Scanner tests call
 * its slots by name, as if a search had found, failed or finished something, and compare the texts
 * that ScanObserver collects or the settings that keepDevice() writes. Port tests hand a start
 * mode over temporary settings to the port and compare what RecordingObserver saw. Tests whose
 * result depends on a missing adapter skip themselves when one is present. Observers are declared
 * before the ports that report to them, so they outlive them.
 */
#include "RecordingObserver.h"
#include "TempSettings.h"

#include "connection/port/Bluetooth.h"
#include "connection/port/BluetoothLE.h"
#include "connection/port/bluetooth_le/Choice.h"
#include "connection/port/start_mode/settings/Bluetooth.h"
#include "connection/scanner/Bluetooth.h"
#include "connection/scanner/IBluetoothObserver.h"
#include "connection/scanner/bluetooth/Permissions.h"

#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QSignalSpy>
#include <QTest>

using connection::port::bluetooth_le::Choice;
using Candidate = connection::port::bluetooth_le::Choice::Candidate;
using Property = QLowEnergyCharacteristic::PropertyType;

// The list is a column type of the data table, which QTest stores by its meta type.
Q_DECLARE_METATYPE(QList<Candidate>)

namespace {

namespace mode = connection::port::start_mode::settings;

// Records the scanner's reports as "devices", "state:<text>", "error:<text>".
class ScanObserver : public connection::scanner::IBluetoothObserver
{
public:
    // Events keep their order and an empty text still leaves its prefix, so "error:" means that
    // the error was cleared.
    void devicesChangeOccured() override { events.append(QStringLiteral("devices")); }
    void stateChangeOccured(QString const& text) override { events.append(QStringLiteral("state:") + text); }
    void errorChangeOccured(QString const& text) override { events.append(QStringLiteral("error:") + text); }
    QStringList events;
};

bool noAdapter()
{
    return QBluetoothLocalDevice::allDevices().isEmpty();
}

// The class is 0, so a device made here differs in its major class from the one built with 0x1F00
// below.
QBluetoothDeviceInfo device(QString const& address, QString const& name)
{
    return QBluetoothDeviceInfo(QBluetoothAddress(address), name, 0);
}

} // namespace

class tst_connection_bluetooth : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order declared; a slot ending in _data fills the table for the
    // slot of the same name without the ending.
    void characteristicChoice_data();
    void characteristicChoice();
    void permissionCountsAsGranted();

    void lowEnergyFlag_data();
    void lowEnergyFlag();
    void keepDeviceWritesNewSettings();
    void scanReports();
    void scanWithoutAdapterFails();

    void classicRefusesUnusableSettings_data();
    void classicRefusesUnusableSettings();
    void lowEnergyWithoutAdapter();
    void lowEnergySendsNothingBeforeDiscovery();
};

void tst_connection_bluetooth::characteristicChoice_data()
{
    QTest::addColumn<QList<Candidate>>("candidates");
    QTest::addColumn<qsizetype>("write");
    QTest::addColumn<QList<qsizetype>>("notify");
    QTest::addColumn<bool>("complete");

    // The second member counts for notify candidates: write has false and its rows can still be
    // complete, while badNotify makes its row incomplete.
    Candidate const write{Property::Write, false};
    Candidate const notify{Property::Notify, true};
    Candidate const badNotify{Property::Notify, false};
    Candidate const both{Property::Write | Property::Notify, true};
    Candidate const readOnly{Property::Read, true};

    QTest::newRow("write and notify") << QList<Candidate>{write, notify} << qsizetype(0) << QList<qsizetype>{1}
                                      << true;
    // With writes at positions 0 and 2 the later one is taken, so the expected write is 2 while
    // the notify stays at 1.
    QTest::newRow("later write wins") << QList<Candidate>{write, notify, write} << qsizetype(2)
                                      << QList<qsizetype>{1} << true;
    // A characteristic that can do both is used for writing and not listed under notify, which
    // leaves this choice without a notify and so incomplete.
    QTest::newRow("write and notify on one is write only")
        << QList<Candidate>{both} << qsizetype(0) << QList<qsizetype>{} << false;
    QTest::newRow("two notify both switched on")
        << QList<Candidate>{notify, write, notify} << qsizetype(1) << QList<qsizetype>{0, 2} << true;
    // The invalid entry is not dropped from the list: 1 and 2 are both expected, and only
    // complete() turns false.
    QTest::newRow("last notify descriptor invalid")
        << QList<Candidate>{write, notify, badNotify} << qsizetype(0) << QList<qsizetype>{1, 2} << false;
    QTest::newRow("no write") << QList<Candidate>{notify, readOnly} << qsizetype(-1) << QList<qsizetype>{0}
                              << false;
    QTest::newRow("no notify") << QList<Candidate>{write, readOnly} << qsizetype(0) << QList<qsizetype>{}
                               << false;
    // With nothing to choose from, the write position is -1 and the notify list is empty, the same
    // values that mark a missing part in the rows above.
    QTest::newRow("empty service") << QList<Candidate>{} << qsizetype(-1) << QList<qsizetype>{} << false;
}

void tst_connection_bluetooth::characteristicChoice()
{
    QFETCH(QList<Candidate>, candidates);
    QFETCH(qsizetype, write);
    QFETCH(QList<qsizetype>, notify);
    QFETCH(bool, complete);
    Choice const choice = Choice::of(candidates);
    QCOMPARE(choice.write(), write);
    QCOMPARE(choice.notify(), notify);
    QCOMPARE(choice.complete(), complete);
}

void tst_connection_bluetooth::permissionCountsAsGranted()
{
    connection::scanner::bluetooth::Permissions permissions;
    QSignalSpy finished(&permissions, &connection::scanner::bluetooth::Permissions::finished);
    // The compare follows without an event loop in between, so a finished signal sent later
    // through the event queue would not be counted.
    emit permissions.check();
    QCOMPARE(finished.count(), 1);
}

void tst_connection_bluetooth::lowEnergyFlag_data()
{
    // The configuration travels as an int and is turned back into flags in the test itself.
    QTest::addColumn<int>("core");
    QTest::addColumn<bool>("withService");
    QTest::addColumn<bool>("lowEnergy");
    QTest::newRow("LE only, a service") << int(QBluetoothDeviceInfo::LowEnergyCoreConfiguration) << true << true;
    // Being low energy is not enough: without a service UUID the flag is expected to be false.
    QTest::newRow("LE only, no service") << int(QBluetoothDeviceInfo::LowEnergyCoreConfiguration) << false
                                         << false;
    // A device that also speaks classic Bluetooth counts as classic, even though it has a service.
    QTest::newRow("classic and LE") << int(QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration) << true
                                    << false;
    QTest::newRow("classic") << int(QBluetoothDeviceInfo::BaseRateCoreConfiguration) << true << false;
}

void tst_connection_bluetooth::lowEnergyFlag()
{
    QFETCH(int, core);
    QFETCH(bool, withService);
    QFETCH(bool, lowEnergy);
    QBluetoothDeviceInfo info = device(QStringLiteral("00:11:22:33:44:55"), QStringLiteral("R1"));
    info.setCoreConfigurations(QBluetoothDeviceInfo::CoreConfigurations(core));
    // The rows differ in whether there is a service UUID at all; the same value is used for each
    // row that has one.
    if (withService)
        info.setServiceUuids({QBluetoothUuid(quint16(0x3A20))});
    QCOMPARE(connection::scanner::Bluetooth::lowEnergy(info), lowEnergy);
}

void tst_connection_bluetooth::keepDeviceWritesNewSettings()
{
    test::TempSettings settings;
    auto& listMode = settings->port().scanner().bluetooth().listMode();
    // The scanner gets this same settings object, so what keepDevice() writes can be read back
    // here without any reload.
    auto& chosen = settings->port().bluetooth().newConnection();
    connection::scanner::Bluetooth scanner(listMode, chosen);
    ScanObserver observer;
    scanner.attachObserver(&observer);

    QBluetoothDeviceInfo le(QBluetoothAddress(QStringLiteral("00:11:22:33:44:02")), QStringLiteral("Razero"),
                            0x1F00); // uncategorized major class
    le.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    le.setServiceUuids({QBluetoothUuid(quint16(0x3A20))});
    // The slot is called by name. The scanner lives in this thread, so the call is direct and its
    // effect is there on the next line.
    QMetaObject::invokeMethod(&scanner, "discovered", Q_ARG(QBluetoothDeviceInfo,
                                                            device("00:11:22:33:44:01", "Razero")));
    QMetaObject::invokeMethod(&scanner, "discovered", Q_ARG(QBluetoothDeviceInfo, le));
    // Equal names do not merge two devices; the addresses keep them apart.
    QCOMPARE(scanner.count(), 2);

    // The index follows the order of discovery: 1 is the low-energy device, 0 the one without
    // configuration or services.
    scanner.keepDevice(1);
    QCOMPARE(chosen.name().value(), QStringLiteral("Razero"));
    QCOMPARE(chosen.address().value(), QStringLiteral("00:11:22:33:44:02"));
    // The major class is stored, not the raw number: bits 8 to 12 of 0x1F00 are 0x1F, which is 31,
    // the value of UncategorizedDevice.
    QCOMPARE(chosen.deviceClass().value(), int(QBluetoothDeviceInfo::UncategorizedDevice));
    QVERIFY(chosen.lowEnergy().value());

    scanner.keepDevice(0); // the other receiver of the same name
    QCOMPARE(chosen.address().value(), QStringLiteral("00:11:22:33:44:01"));
    // The flag has to be written again for each device kept; otherwise the true from the device
    // before would remain.
    QVERIFY(!chosen.lowEnergy().value());

    // The test also fails if no debug message containing a 5 arrives, so the bad index must be
    // logged.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("5"));
    scanner.keepDevice(5);
    // An index past the two known devices does not leave the old choice in place: the address
    // becomes all zeros, which the classic port refuses to open.
    QCOMPARE(chosen.address().value(), QStringLiteral("00:00:00:00:00:00"));
}

void tst_connection_bluetooth::scanReports()
{
    test::TempSettings settings;
    auto& listMode = settings->port().scanner().bluetooth().listMode();
    // With list mode on, the device without a name found below is neither announced nor counted.
    listMode.setValue(true);
    connection::scanner::Bluetooth scanner(listMode, settings->port().bluetooth().newConnection());
    ScanObserver observer;
    scanner.attachObserver(&observer);

    scanner.requestState();
    // State and error are reported as a pair, state first, even when there is no error to show.
    QCOMPARE(observer.events, QStringList({"state:Scan Devices", "error:"}));
    observer.events.clear();

    // Only a device that joins the list shown is announced.
    QMetaObject::invokeMethod(&scanner, "discovered", Q_ARG(QBluetoothDeviceInfo,
                                                            device("00:11:22:33:44:01", "")));
    QVERIFY(observer.events.isEmpty());
    QMetaObject::invokeMethod(&scanner, "discovered", Q_ARG(QBluetoothDeviceInfo,
                                                            device("00:11:22:33:44:02", "Razero")));
    QCOMPARE(observer.events, QStringList({"devices"}));
    // The nameless device takes no index either, so the named one is number 0 although it was
    // found second.
    QCOMPARE(scanner.count(), 1);
    QCOMPARE(scanner.deviceName(0), QStringLiteral("Razero"));
    observer.events.clear();

    // Stopping by hand ends in the same state text as a failure, with a fixed error text.
    QMetaObject::invokeMethod(&scanner, "canceled");
    QCOMPARE(observer.events, QStringList({"state:Scan Devices", "error:Interrupted by user"}));
    observer.events.clear();
    QMetaObject::invokeMethod(&scanner, "failed", Q_ARG(QString, QStringLiteral("Adapter gone")));
    QCOMPARE(observer.events, QStringList({"state:Scan Devices", "error:Adapter gone"}));
    observer.events.clear();
    // The last error is kept and not just passed on: asking again repeats it until a scan ends
    // well.
    scanner.requestState();
    QCOMPARE(observer.events, QStringList({"state:Scan Devices", "error:Adapter gone"}));
    observer.events.clear();
    // A scan that finishes normally clears the error left by the failure before it.
    QMetaObject::invokeMethod(&scanner, "finished");
    QCOMPARE(observer.events, QStringList({"state:Scan Devices", "error:"}));
}

void tst_connection_bluetooth::scanWithoutAdapterFails()
{
    if (!noAdapter())
        QSKIP("a Bluetooth adapter is present: a real scan would run");
    test::TempSettings settings;
    auto& listMode = settings->port().scanner().bluetooth().listMode();
    connection::scanner::Bluetooth scanner(listMode, settings->port().bluetooth().newConnection());
    ScanObserver observer;
    scanner.attachObserver(&observer);
    // Puts one device in the list so that the emptying at the start of the scan can be seen: the
    // count must fall from 1 to 0.
    QMetaObject::invokeMethod(&scanner, "discovered", Q_ARG(QBluetoothDeviceInfo,
                                                            device("00:11:22:33:44:01", "Old")));
    observer.events.clear();

    scanner.action();
    // The failure may come later through the event loop, so the test waits for the fifth event:
    // the error that follows the second state.
    QVERIFY(QTest::qWaitFor([&] { return observer.events.size() >= 5; }, 3000));
    // The lists are emptied, the scan starts, and the missing adapter ends it.
    QCOMPARE(observer.events.mid(0, 4), QStringList({"devices", "state:Scanning...", "error:", "state:Scan Devices"}));
    // The wording comes from outside this test, so only a text longer than the bare prefix is
    // required.
    QVERIFY(observer.events.at(4).size() > QStringLiteral("error:").size());
    QCOMPARE(scanner.count(), 0);
}

void tst_connection_bluetooth::classicRefusesUnusableSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // Each row spoils one thing and keeps the other usable, so a refusal can be traced to a single
    // setting.
    QTest::newRow("zero address") << "Razero R1" << "00:00:00:00:00:00";
    QTest::newRow("no name") << "" << "00:11:22:33:44:55";
    QTest::newRow("no address") << "Razero R1" << "";
}

void tst_connection_bluetooth::classicRefusesUnusableSettings()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    test::TempSettings settings;
    auto& device = settings->port().bluetooth().newConnection();
    device.name().setValue(name);
    device.address().setValue(address);
    test::RecordingObserver observer;
    {
        // The port lives in an inner block, so anything reported by its destructor is recorded
        // before the compare below.
        connection::port::Bluetooth port(observer,
                                         std::make_unique<mode::Bluetooth<mode::New>>(settings->source(),
                                                                                      settings->port()));
        port.start();
        // Gives a queued connection attempt the time to show up as an unwanted event.
        QTest::qWait(50);
    }
    // Only the error: no attempt, so no stop either.
    QCOMPARE(observer.events(),
             QStringList({QStringLiteral("error:Incorrect bluetooth initialization: name = %1, address = %2")
                              .arg(name, address)}));
    // The counterpart to the rows: a name and a nonzero address together are accepted, so the
    // check does not simply refuse everything.
    QVERIFY(connection::port::Bluetooth::usable(QStringLiteral("R1"), QStringLiteral("00:11:22:33:44:55")));
}

void tst_connection_bluetooth::lowEnergyWithoutAdapter()
{
    if (!noAdapter())
        QSKIP("a Bluetooth adapter is present");
    test::TempSettings settings;
    auto& device = settings->port().bluetooth().newConnection();
    device.name().setValue(QStringLiteral("Zavo"));
    device.address().setValue(QStringLiteral("00:11:22:33:44:55"));
    // The settings are filled in fully, so that the missing adapter is what stops the start.
    device.lowEnergy().setValue(true);
    test::RecordingObserver observer;
    connection::port::BluetoothLE port(observer, std::make_unique<mode::Bluetooth<mode::New>>(settings->source(),
                                                                                              settings->port()));
    port.start();
    // The error may need the event loop to arrive; the wait ends as soon as it is seen.
    QVERIFY(observer.waitFor(QStringLiteral("error:"), 3000));
    // A controller error is reported alone: no stop, nothing started.
    QVERIFY(!observer.has(QStringLiteral("stop")));
    QVERIFY(!observer.has(QStringLiteral("start:")));
    // A stop asked for after the failure is still answered, so a caller waiting for it does not
    // hang.
    port.stop();
    QCOMPARE(observer.events().last(), QStringLiteral("stop"));
}

void tst_connection_bluetooth::lowEnergySendsNothingBeforeDiscovery()
{
    test::TempSettings settings;
    test::RecordingObserver observer;
    // start() is not called here, so the port has no controller connection or service when send()
    // and stop() reach it.
    connection::port::BluetoothLE port(observer, std::make_unique<mode::Bluetooth<mode::New>>(settings->source(),
                                                                                              settings->port()));
    port.send("$GET,VER\r\n"); // no service yet: dropped without a fault
    port.stop();                  // nothing pending: the stop comes at once
    QCOMPARE(observer.events(), QStringList({QStringLiteral("stop")}));
}

// The tests need an event loop but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(tst_connection_bluetooth)
#include "tst_connection_bluetooth.moc"
