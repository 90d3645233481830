/*
 * Drives the connection page model over temporary settings and compares its texts, indexes and
 * signals with what those settings hold. A Page joins the settings, a scripted serial port list,
 * the Bluetooth scanner object and the model built on top of them. A stored kind does not change
 * the descriptions by itself: a test emits updateCurrent or updateNew first and then reads them,
 * while edits made through the port models refresh the new description on their own. Values that
 * the model takes in while it is built have to be written in the callback given to Page. Expected
 * debug messages are announced before the call that prints them. The last test reads the same
 * model through QML bindings.
 */
#include "TempSettings.h"

#include "connection/Model.h"
#include "connection/Scanner.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using connection::model::ConnectionSource::enum_t;
using settings::connection::ISource;

namespace {

// Two distinctive texts that occur in no host, port or kind name used here, so finding either one
// in a description can only mean that a login or password got into it.
constexpr auto secretLogin = "SurveyorLogin";
constexpr auto secretPassword = "Pa55word";

// The connection page model over throw-away settings and a port list the
// test decides.
class Page
{
public:
    // The callback runs on the settings before the scanner and the model exist, which is the one
    // chance to influence what the model reads while it is built. An empty function is skipped,
    // because calling an empty std::function throws.
    explicit Page(std::function<void(settings::IConnection&)> const& prepare = {})
    {
        if (prepare)
            prepare(settings.connection());
        // The scanner works on the same settings as the model. Its port list function captures
        // this and reads the list anew at each call, so a test may change the ports after the
        // model is built, but the Page has to stay at its address as long as the scanner can call
        // back.
        auto scanner = std::make_unique<connection::Scanner>(
            settings->port().scanner(), settings->port().bluetooth().newConnection(), [this] {
                QList<connection::scanner::serial_port::Entry> entries;
                for (QString const& name : ports) {
                    // The details are derived from the name, so a test can tell which port they
                    // belong to: "ttyUSB0" gives the serial number "SN-ttyUSB0" and the location
                    // "/dev/ttyUSB0". Manufacturer and description are the same for all ports.
                    entries.append({name, {QStringLiteral("FTDI"), QStringLiteral("SN-") + name,
                                           QStringLiteral("/dev/") + name, QStringLiteral("USB Serial")}});
                }
                return entries;
            });
        // This has to come before the move below, which leaves the local scanner pointer null. The
        // cast goes sideways from the scanner's interface to QObject, so it works at run time and
        // gives null if the implementing class is no QObject.
        bluetoothScanner = dynamic_cast<QObject*>(&scanner->bluetooth());
        model = std::make_unique<connection::Model>(std::move(scanner), settings.connection());
    }

    // Plays the arrival of one device. The method is found by its name at run time, so renaming it
    // in the scanner needs the same change here. Scanner and test share one thread, so the call
    // runs directly and the model can be read as soon as this returns.
    void discovered(QString const& address, QString const& name)
    {
        QMetaObject::invokeMethod(bluetoothScanner, "discovered",
                                  Q_ARG(QBluetoothDeviceInfo, QBluetoothDeviceInfo(QBluetoothAddress(address), name, 0)));
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // model and the scanner it was given go before the port list and the settings that they refer
    // to.
    test::TempSettings settings;
    // Read when the scanner asks for the ports, so a change here shows in the model after the next
    // update of the chooser.
    QStringList ports;
    // Not owned: the scanner behind it was handed over to the model.
    QObject* bluetoothScanner = nullptr;
    std::unique_ptr<connection::Model> model;
};

// Fills an end point and an enabled proxy, both with the secret login and password, so that a leak
// from either half is noticed. The host is the one value that differs between calls and tells the
// resulting descriptions apart.
void fillNetwork(settings::connection::port::INetwork& network, settings::connection::port::IProxy& proxy,
                 QString const& host)
{
    network.tcp().host().setValue(host);
    network.tcp().port().setValue(QStringLiteral("8002"));
    network.tcp().login().setValue(QString::fromLatin1(secretLogin));
    network.tcp().password().setValue(QString::fromLatin1(secretPassword));
    proxy.enabled().setValue(true);
    proxy.tcp().host().setValue(QStringLiteral("127.0.0.1"));
    proxy.tcp().port().setValue(QStringLiteral("3128"));
    proxy.tcp().login().setValue(QString::fromLatin1(secretLogin));
    proxy.tcp().password().setValue(QString::fromLatin1(secretPassword));
}

// One of the two texts is enough. The comparison is case sensitive and finds the secret anywhere
// inside the text.
bool holdsSecret(QString const& text)
{
    return text.contains(QLatin1String(secretLogin)) || text.contains(QLatin1String(secretPassword));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls kindNames once for
// each row of kindNames_data. Each test makes its own Page, so no stored setting or selection
// passes from one test to the next.
class tst_connection_model : public QObject
{
    Q_OBJECT

private slots:
    void kindNames_data();
    void kindNames();
    void unknownKind();
    void nothingStoredYet();
    void descriptionsWithoutSecrets();
    void sourceWrite();
    void editsRefreshNewDescription();
    void recentList();
    void serialPortChooser();
    void lineParameters();
    void bluetoothDevices();
    void bluetoothFilterAndState();
    void readFromQml();
};

// The numbers are cast both to the kind stored in the settings and to the kind of the model, so
// these rows also tie the two enumerations to the same values: 0 serial, 1 Bluetooth, 2 network.
void tst_connection_model::kindNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("serial") << 0 << "Serial Port";
    QTest::newRow("bluetooth") << 1 << "Bluetooth";
    QTest::newRow("network") << 2 << "Network";
}

void tst_connection_model::kindNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    Page page;
    auto& port = page.settings->port();
    // All three kinds get a stored last connection, so the description has to be picked by the
    // stored kind and not by which parameters happen to be there.
    port.serialPort().lastConnection().portName().setValue(QStringLiteral("ttyUSB0"));
    port.bluetooth().lastConnection().name().setValue(QStringLiteral("Razero R1"));
    port.network().lastConnection().tcp().host().setValue(QStringLiteral("10.0.0.7"));
    page.settings->source().lastConnection().setValue(ISource::Source(kind));
    connection::Model& model = *page.model;
    // Storing a kind does not reach the model by itself: its texts stay empty until an update is
    // asked for.
    QVERIFY(model.currentConnection().isEmpty() && model.currentConnectionType().isEmpty()
            && model.newConnect().isEmpty());

    // Both signals write into one list, so the comparison below checks their order as well as
    // their number: the description is announced once, and before the type.
    QStringList order;
    connect(&model, &connection::Model::currentConnectionChanged, this, [&] { order << "connection"; });
    connect(&model, &connection::Model::currentConnectionTypeChanged, this, [&] { order << "type"; });
    // The request is itself emitted on the model. What is connected to it has run when the emit
    // returns, so the results can be read at once.
    emit model.updateCurrent();
    QCOMPARE(order, QStringList({"connection", "type"}));
    QCOMPARE(model.currentConnectionType(), name);
    QVERIFY(!model.currentConnection().isEmpty());
    QCOMPARE(model.serialPort(), kind == 0);
    QCOMPARE(model.bluetooth(), kind == 1);
    QCOMPARE(model.network(), kind == 2);
    QVERIFY(model.portSource(enum_t(kind)));
    // The remainder gives another valid kind for each row: 0 asks for 1, 1 asks for 2, and 2 asks
    // for (2 + 1) % 3 = 0.
    QVERIFY(!model.portSource(enum_t((kind + 1) % 3)));
}

// Kind 3 is one past the last known kind. The model has to survive such a stored number with empty
// texts and with none of its three kind questions answered by yes.
void tst_connection_model::unknownKind()
{
    Page page;
    page.settings->source().lastConnection().setValue(ISource::Source(3));
    page.settings->source().newConnection().setValue(ISource::Source(3));
    // Has to be registered before the emits. It swallows one debug message with a 3 in it and
    // fails the test if none comes, so it also proves that the unknown number is reported.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("3"));
    emit page.model->updateCurrent();
    emit page.model->updateNew();
    QCOMPARE(page.model->currentConnection(), QString());
    QCOMPARE(page.model->currentConnectionType(), QString());
    QCOMPARE(page.model->newConnect(), QString());
    QVERIFY(!page.model->serialPort() && !page.model->bluetooth() && !page.model->network());
}

// Fresh settings: no connection was ever opened, so there is no last one to
// describe, whatever the defaults of its kind and parameters would say; the
// first stored kind, even the default one, gives the description.
void tst_connection_model::nothingStoredYet()
{
    Page page;
    connection::Model& model = *page.model;
    QSignalSpy changed(&model, &connection::Model::currentConnectionTypeChanged);
    emit model.updateCurrent();
    // The signal comes although the text is empty before and after, so it tells that an update
    // took place and not that the text changed.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.currentConnection(), QString());
    QCOMPARE(model.currentConnectionType(), QString());

    page.settings->source().lastConnection().setValue(ISource::SerialPort);
    emit model.updateCurrent();
    QCOMPARE(model.currentConnectionType(), QStringLiteral("Serial Port"));
    QVERIFY(!model.currentConnection().isEmpty());
}

// Gathers the texts that the model offers for a network connection with a login at the end point
// and at the proxy, and searches all of them for the secrets. A new text shown to the user belongs
// in this list too.
void tst_connection_model::descriptionsWithoutSecrets()
{
    Page page;
    auto& port = page.settings->port();
    // The new connection ends in .5 and the last one in .6, so the checks below notice if the
    // model describes one in place of the other.
    fillNetwork(port.network().newConnection(), port.proxy().newConnection(), QStringLiteral("10.0.0.5"));
    fillNetwork(port.network().lastConnection(), port.proxy().lastConnection(), QStringLiteral("10.0.0.6"));
    page.settings->source().newConnection().setValue(ISource::Network);
    page.settings->source().lastConnection().setValue(ISource::Network);
    // Added after the model was built, so the count of 1 below also shows that the list picks up
    // later entries.
    port.recent().add(port.network().lastConnection(), port.proxy().lastConnection());
    connection::Model& model = *page.model;

    emit model.updateNew();
    emit model.updateCurrent();
    // The end point directly followed by the proxy, with nothing between.
    QCOMPARE(model.newConnect(), port.network().newConnection().info() + port.proxy().newConnection().info());
    QVERIFY(model.newConnect().startsWith(QStringLiteral("10.0.0.5:8002")));
    QVERIFY(model.newConnect().contains(QStringLiteral("127.0.0.1:3128")));
    QVERIFY(model.currentConnection().startsWith(QStringLiteral("10.0.0.6:8002")));
    QStringList texts{model.newConnect(), model.currentConnection(), model.currentConnectionType()};
    connection::model::Recent& recent = *model.recent();
    QCOMPARE(recent.count(), 1);
    // 256 and 257 are the title and info roles, as recentList checks; the info is also asked for
    // by row through its own method.
    texts << recent.data(recent.index(0), 256).toString() << recent.data(recent.index(0), 257).toString()
          << recent.info(0);
    for (QString const& text : texts)
        QVERIFY2(!holdsSecret(text), qPrintable(text));
}

// Setting the source writes the kind into the settings at once, but leaves the description alone
// until updateNew is emitted.
void tst_connection_model::sourceWrite()
{
    Page page;
    connection::Model& model = *page.model;
    page.settings->port().serialPort().newConnection().portName().setValue(QStringLiteral("ttyUSB0"));
    page.settings->source().newConnection().setValue(ISource::SerialPort);
    emit model.updateNew();
    // Kept for the comparison at the end, where the text still has to describe the serial port
    // although the source is the network by then.
    QString const serial = model.newConnect();
    QSignalSpy changed(&model, &connection::Model::sourceChanged);
    model.setSource(connection::model::ConnectionSource::Network);
    model.setSource(connection::model::ConnectionSource::Network);
    // Two calls with the same kind give two signals: the setter does not compare with the old
    // value, unlike the host and proxy setters in the next test.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(page.settings->source().newConnection().value(), ISource::Network);
    QCOMPARE(model.source(), connection::model::ConnectionSource::Network);
    QCOMPARE(model.newConnect(), serial); // until the views ask again
}

// The setters of the port models store the value and refresh the new description in the same call,
// so no updateNew is needed here. Whether a setter announces anything depends on the value being
// new and on its being part of the description.
void tst_connection_model::editsRefreshNewDescription()
{
    Page page;
    page.settings->source().newConnection().setValue(ISource::Network);
    connection::Model& model = *page.model;
    connection::model::port::Network& network = *model.port()->network();
    connection::model::port::Proxy& proxy = *model.port()->proxy();
    QSignalSpy described(&model, &connection::Model::newConnectChanged);
    QSignalSpy hostChanged(&network, &connection::model::port::Tcp::hostChanged);

    network.setHost(QStringLiteral("192.168.1.40"));
    network.setPort(QStringLiteral("5017"));
    QCOMPARE(described.count(), 2);
    QCOMPARE(model.newConnect(), QStringLiteral("192.168.1.40:5017"));
    QCOMPARE(page.settings->port().network().newConnection().tcp().host().value(), QStringLiteral("192.168.1.40"));
    network.setHost(QStringLiteral("192.168.1.40")); // the same text: nothing
    QCOMPARE(hostChanged.count(), 1);

    // Login and password are stored but change no description.
    network.setLogin(QStringLiteral("admin"));
    network.setPassword(QStringLiteral("secret"));
    QCOMPARE(described.count(), 2);
    QCOMPARE(page.settings->port().network().newConnection().tcp().login().value(), QStringLiteral("admin"));
    QCOMPARE(page.settings->port().network().newConnection().tcp().password().value(), QStringLiteral("secret"));

    proxy.setHost(QStringLiteral("127.0.0.1"));
    proxy.setPort(QStringLiteral("3128"));
    QSignalSpy enabled(&proxy, &connection::model::port::Proxy::enableChanged);
    // What the proxy host and port announced while the proxy was off is not of interest here; the
    // count starts at zero for the switch alone.
    described.clear();
    proxy.setEnable(true);
    proxy.setEnable(true);
    // The second call with true finds the value unchanged and announces nothing, so each spy sees
    // one signal for two calls.
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(described.count(), 1);
    QVERIFY(page.settings->port().proxy().newConnection().enabled().value());
    QVERIFY(model.newConnect().startsWith(QStringLiteral("192.168.1.40:5017")));
    // The wording of the proxy part is left open: it is enough that the enabled proxy adds
    // something behind the end point.
    QVERIFY(model.newConnect().size() > QStringLiteral("192.168.1.40:5017").size());
}

// The newest entry is row 0. The serial port is added first and the Bluetooth device second, so
// the device is in row 0 and the serial port in row 1 until the network entry pushes both down by
// one.
void tst_connection_model::recentList()
{
    Page page;
    auto& port = page.settings->port();
    port.serialPort().newConnection().portName().setValue(QStringLiteral("ttyUSB0"));
    port.recent().add(port.serialPort().newConnection());
    port.bluetooth().newConnection().name().setValue(QStringLiteral("Razero R1"));
    port.bluetooth().newConnection().address().setValue(QStringLiteral("00:11:22:33:44:55"));
    port.recent().add(port.bluetooth().newConnection());

    Page built([](settings::IConnection& c) { // entries stored before the model is made are counted
        c.port().recent().add(c.port().serialPort().newConnection());
    });
    QCOMPARE(built.model->recent()->count(), 1);

    connection::model::Recent& recent = *page.model->recent();
    QCOMPARE(recent.count(), 2);
    QCOMPARE(recent.rowCount(), 2);
    // 256 is the value of Qt::UserRole, the first role free for applications. QML delegates reach
    // the data by these names, so renaming a role here breaks them without a compile error.
    QCOMPARE(recent.roleNames().value(256), QByteArray("title"));
    QCOMPARE(recent.roleNames().value(257), QByteArray("info"));
    QCOMPARE(recent.data(recent.index(0), 257).toString(), port.recent().info(0));
    QCOMPARE(recent.data(recent.index(1), 256).toString(), port.recent().title(1));
    QVERIFY(recent.data(recent.index(0), 257).toString().contains(QStringLiteral("Razero R1")));
    // A role the model does not know gives an invalid QVariant and a debug message naming the
    // role; the message has to be expected before the call.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("300"));
    QVERIFY(!recent.data(recent.index(0), 300).isValid());
    QCOMPARE(recent.info(1), port.recent().info(1));
    // With two entries the valid rows are 0 and 1. The row just past the end and a negative one
    // give an empty text and no failure.
    QCOMPARE(recent.info(2), QString());
    QCOMPARE(recent.info(-1), QString());

    // Rows follow the settings' saves.
    QSignalSpy counted(&recent, &connection::model::Recent::countChanged);
    port.network().newConnection().tcp().host().setValue(QStringLiteral("10.1.1.1"));
    port.recent().add(port.network().newConnection(), port.proxy().newConnection());
    QCOMPARE(recent.count(), 3);
    // The lower bound leaves open how many signals a single add causes, since that depends on how
    // often the settings save.
    QVERIFY(counted.count() >= 1);

    // With three entries the valid rows are 0 to 2, so -1 and 3 miss the list on both sides and
    // remove nothing.
    emit recent.remove(-1);
    emit recent.remove(3);
    QCOMPARE(recent.count(), 3);
    // Row 0 is the network entry added last. Its removal has to reach the settings too, and it
    // brings the Bluetooth device back to row 0.
    emit recent.remove(0);
    QCOMPARE(recent.count(), 2);
    QCOMPARE(port.recent().count(), 2);
    QVERIFY(recent.info(0).contains(QStringLiteral("Razero R1")));

    QSignalSpy changed(&recent, &QAbstractItemModel::dataChanged);
    emit recent.update();
    // The rows are announced as one range and not one by one: two entries give a single signal
    // from row 0 to row 1.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    emit recent.remove(0);
    emit recent.remove(0);
    // The spy is cleared after the removals, so it judges the update alone. An empty list has no
    // first and last row to name, so nothing may be announced.
    changed.clear();
    emit recent.update();
    QCOMPARE(changed.count(), 0);
}

// Follows the chooser through a life of port lists: not asked yet, first scan with the stored port
// missing, the same ports again, a port added, and no ports at all. The stored name decides the
// selected row as long as that port is present.
void tst_connection_model::serialPortChooser()
{
    Page page;
    page.settings->source().newConnection().setValue(ISource::SerialPort);
    auto& stored = page.settings->port().serialPort().newConnection().portName();
    stored.setValue(QStringLiteral("ttyUSB7")); // gone since
    page.ports = QStringList{"ttyUSB10", "ttyUSB2", "ttyACM0"};
    connection::model::port::serial_port::Port& chooser = *page.model->port()->serialPort()->port();
    // Building the model does not scan: although three ports are there, the chooser has no row and
    // no values until the first update.
    QCOMPARE(chooser.index(), -1);
    QCOMPARE(chooser.name(), QStringLiteral("Port"));
    QVERIFY(chooser.values().isEmpty());

    // The trailing underscore avoids the Qt macro named signals. The pairs in the loop need one
    // common type, so the four signals must keep the same signature. The name is captured by
    // value, as the loop variable is gone when a signal comes.
    QStringList signals_;
    for (auto [signal, name] : {std::pair{&connection::model::port::serial_port::Port::valuesChanged, "values"},
                                std::pair{&connection::model::port::serial_port::Port::indexChanged, "index"},
                                std::pair{&connection::model::port::serial_port::Port::nameChanged, "name"},
                                std::pair{&connection::model::port::serial_port::Port::indexUpdated, "updated"}})
        connect(&chooser, signal, this, [&signals_, name = QString::fromLatin1(name)] { signals_ << name; });
    QSignalSpy described(page.model.get(), &connection::Model::newConnectChanged);
    QSignalSpy located(chooser.info(), &connection::model::port::serial_port::Info::systemLocationChanged);

    emit chooser.update();
    // The digits are compared as a number: 2 comes before 10. In plain text order "ttyUSB10" would
    // stand before "ttyUSB2".
    QCOMPARE(chooser.values(), QStringList({"ttyACM0", "ttyUSB2", "ttyUSB10"}));
    // The stored "ttyUSB7" is not in the list, so the first row is taken and its name replaces the
    // stored one.
    QCOMPARE(chooser.index(), 0);
    QCOMPARE(stored.value(), QStringLiteral("ttyACM0"));
    // The chooser stores the port before the views hear of the new index.
    QCOMPARE(signals_, QStringList({"values", "updated", "index", "name"}));
    QCOMPARE(chooser.info()->systemLocation(), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(chooser.info()->serialNumber(), QStringLiteral("SN-ttyACM0"));
    QCOMPARE(located.count(), 1);
    // One update gives one new description, although values, index and port details all changed.
    QCOMPARE(described.count(), 1);
    QVERIFY(page.model->newConnect().startsWith(QStringLiteral("ttyACM0")));
    // Asked for row 1 while row 0 is selected: the text belongs to the row given. It is made of
    // the description and the manufacturer.
    QCOMPARE(chooser.valueInfo(1), QStringLiteral("USB Serial, FTDI"));

    // The same ports again: only the name is announced.
    signals_.clear();
    emit chooser.update();
    QCOMPARE(signals_, QStringList({"name"}));

    chooser.setIndex(2);
    QCOMPARE(stored.value(), QStringLiteral("ttyUSB10"));
    QCOMPARE(chooser.info()->manufacturer(), QStringLiteral("FTDI"));
    signals_.clear();
    // The same row again is ignored altogether, so no signal of the four comes.
    chooser.setIndex(2);
    QVERIFY(signals_.isEmpty());

    // A port plugged in: the stored one keeps its place in the new list.
    page.ports.append(QStringLiteral("ttyUSB3"));
    emit chooser.update();
    // The new port was appended last but is sorted into row 2. That moves "ttyUSB10" from row 2 to
    // row 3, and the index follows the name.
    QCOMPARE(chooser.values(), QStringList({"ttyACM0", "ttyUSB2", "ttyUSB3", "ttyUSB10"}));
    QCOMPARE(chooser.index(), 3);
    QCOMPARE(stored.value(), QStringLiteral("ttyUSB10"));

    // All ports gone: nothing is stored.
    page.ports.clear();
    emit chooser.update();
    QVERIFY(chooser.values().isEmpty());
    QCOMPARE(stored.value(), QString());
    QCOMPARE(chooser.info()->systemLocation(), QString());
}

void tst_connection_model::lineParameters()
{
    // The model reads the stored texts when it is built.
    Page page([](settings::IConnection& c) {
        c.source().newConnection().setValue(ISource::SerialPort);
        // A text that is not among the choices. It is shown as row 0 but stays in the settings
        // until the user picks a value, so opening the page does not alter what is stored.
        c.port().serialPort().newConnection().parity().text().setValue(QStringLiteral("Bogus"));
        c.port().serialPort().newConnection().baudRate().text().setValue(QStringLiteral("9600"));
    });
    auto& line = page.settings->port().serialPort().newConnection();
    connection::Model& model = *page.model;
    connection::model::port::serial_port::Params& params = *model.port()->serialPort()->params();
    connection::model::port::serial_port::IParam& parity = *params.parity();
    QCOMPARE(parity.name(), QStringLiteral("Parity"));
    QCOMPARE(parity.values(), line.parity().choices());
    QCOMPARE(parity.index(), 0);
    // Compared by text and not by row, so the test does not depend on where 9600 stands in the
    // list of rates.
    QCOMPARE(params.baudRate()->values().at(params.baudRate()->index()), QStringLiteral("9600"));
    QCOMPARE(line.parity().text().value(), QStringLiteral("Bogus")); // nothing stored by reading

    QSignalSpy indexChanged(&parity, &connection::model::port::serial_port::IParam::indexChanged);
    QSignalSpy described(&model, &connection::Model::newConnectChanged);
    // The message has to name the parameter first and the refused index after it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Parity.*7"));
    // An index outside the choices is refused before anything changes: the row, the signals and
    // the stored text stay as they were.
    parity.setIndex(7);
    QCOMPARE(parity.index(), 0);
    QCOMPARE(indexChanged.count(), 0);
    QCOMPARE(line.parity().text().value(), QStringLiteral("Bogus"));

    qsizetype const mark = parity.values().indexOf(QStringLiteral("Mark"));
    parity.setIndex(mark);
    parity.setIndex(mark);
    // Picking the same row twice stores and announces twice, unlike the port chooser, which
    // ignores a repeated row.
    QCOMPARE(indexChanged.count(), 2);
    QCOMPARE(line.parity().text().value(), QStringLiteral("Mark"));
    QCOMPARE(described.count(), 2);
    QVERIFY(model.newConnect().contains(QStringLiteral("Mark")));

    // One update of the port model makes the five parameters announce their names again. The names
    // are collected as they come, so their order is checked too. The pointer is captured by value,
    // because the loop variable changes with each round.
    QStringList names;
    for (auto* param : {params.baudRate(), params.dataBits(), params.parity(), params.stopBits(),
                        params.flowControl()})
        connect(param, &connection::model::port::serial_port::IParam::nameChanged, this,
                [&names, param] { names << param->name(); });
    emit model.port()->update();
    QCOMPARE(names, QStringList({"Baud rate", "Data bits", "Parity", "Stop bits", "Flow control"}));
}

void tst_connection_model::bluetoothDevices()
{
    // With listMode false the devices without a name are listed too, so the four discoveries below
    // take rows 0 to 3 in the order in which they arrive.
    Page page([](settings::IConnection& c) { c.port().scanner().bluetooth().listMode().setValue(false); });
    page.settings->source().newConnection().setValue(ISource::Bluetooth);
    connection::model::port::Bluetooth& list = *page.model->port()->bluetooth();
    auto& chosen = page.settings->port().bluetooth().newConnection();
    QSignalSpy devicesChanged(&list, &connection::model::port::Bluetooth::devicesChanged);
    QSignalSpy kept(&list, &connection::model::port::Bluetooth::deviceKeeped);
    QSignalSpy selected(&list, &connection::model::port::Bluetooth::selectedIndexChanged);

    page.discovered(QStringLiteral("00:11:22:33:44:01"), QStringLiteral("Razero R1"));
    page.discovered(QStringLiteral("00:11:22:33:44:02"), QStringLiteral("Razero R1"));
    page.discovered(QStringLiteral("00:11:22:33:44:03"), QString());
    page.discovered(QStringLiteral("00:11:22:33:44:04"), QString());
    QCOMPARE(devicesChanged.count(), 4);
    QCOMPARE(list.devices(), 4);
    QCOMPARE(list.deviceName(1), QStringLiteral("Razero R1"));
    QCOMPARE(list.deviceAddress(3), QStringLiteral("00:11:22:33:44:04"));

    // Minus one stands for no device: the selection is announced, but no device is kept and no
    // address is stored.
    list.setSelectedIndex(-1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(kept.count(), 0);
    QCOMPARE(chosen.address().value(), QString());

    // Two receivers of one name are two choices.
    list.setSelectedIndex(1);
    QCOMPARE(chosen.address().value(), QStringLiteral("00:11:22:33:44:02"));
    list.setSelectedIndex(0);
    QCOMPARE(chosen.address().value(), QStringLiteral("00:11:22:33:44:01"));
    // Emptied behind the model's back, so the next call can only pass if it really writes the
    // address again.
    chosen.address().setValue(QString());
    list.setSelectedIndex(0); // the same row again stores it again
    QCOMPARE(chosen.address().value(), QStringLiteral("00:11:22:33:44:01"));
    // Three selections of an existing row, namely 1, 0 and 0 again; the -1 before them does not
    // count.
    QCOMPARE(kept.count(), 3);
    QVERIFY(page.model->newConnect().contains(QStringLiteral("Razero R1")));

    // A row past the list is taken but stores nothing.
    list.setSelectedIndex(9);
    QCOMPARE(list.selectedIndex(), 9);
    QCOMPARE(kept.count(), 3);
    QCOMPARE(chosen.address().value(), QStringLiteral("00:11:22:33:44:01"));

    // With four devices row 7 does not exist. The name is then a fixed placeholder, and the debug
    // message names the row.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("7"));
    QCOMPARE(list.deviceName(7), QStringLiteral("[err]"));
}

void tst_connection_model::bluetoothFilterAndState()
{
    Page page([](settings::IConnection& c) { c.port().scanner().bluetooth().listMode().setValue(false); });
    connection::model::port::Bluetooth& list = *page.model->port()->bluetooth();
    QCOMPARE(list.state(), QStringLiteral("Scan Devices"));
    QCOMPARE(list.error(), QString());
    QVERIFY(!list.filter());
    page.discovered(QStringLiteral("00:11:22:33:44:01"), QStringLiteral("Razero R1"));
    // The name is nothing but the address written with dashes, so the filter treats this device as
    // nameless and drops it: of the two rows one is left.
    page.discovered(QStringLiteral("00:11:22:33:44:02"), QStringLiteral("00-11-22-33-44-02"));
    // Gives the filter a selection to reset; without it the signal count below would prove less.
    list.setSelectedIndex(1);

    QSignalSpy selected(&list, &connection::model::port::Bluetooth::selectedIndexChanged);
    QSignalSpy devicesChanged(&list, &connection::model::port::Bluetooth::devicesChanged);
    QSignalSpy filterChanged(&list, &connection::model::port::Bluetooth::filterChanged);
    list.setFilter(true);
    QVERIFY(page.settings->port().scanner().bluetooth().listMode().value());
    QCOMPARE(filterChanged.count(), 1);
    // Rows shift when the list is filtered, so an old index could point to another device. The
    // selection is therefore dropped, and announced once.
    QCOMPARE(list.selectedIndex(), -1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(devicesChanged.count(), 1);
    QCOMPARE(list.devices(), 1);
    list.setFilter(true);
    // Setting the same value again is still announced, unlike the proxy switch.
    QCOMPARE(filterChanged.count(), 2);

    QSignalSpy state(&list, &connection::model::port::Bluetooth::stateChanged);
    QSignalSpy error(&list, &connection::model::port::Bluetooth::errorChanged);
    // Called by name like discovered, and also run directly, so state and error can be read on the
    // next lines.
    QMetaObject::invokeMethod(page.bluetoothScanner, "canceled");
    QCOMPARE(list.state(), QStringLiteral("Scan Devices"));
    QCOMPARE(list.error(), QStringLiteral("Interrupted by user"));
    emit list.requestState();
    // One signal of each kind comes from the cancelling and one from the request, which announces
    // both texts again even though they did not change.
    QCOMPARE(state.count(), 2);
    QCOMPARE(error.count(), 2);
}

void tst_connection_model::readFromQml()
{
    Page page([](settings::IConnection& c) {
        c.source().lastConnection().setValue(ISource::Network);
        c.port().network().newConnection().tcp().host().setValue(QStringLiteral("10.0.0.9"));
        c.port().recent().add(c.port().serialPort().newConnection());
    });
    // Set after the model is built, which is early enough because the ports are read when the QML
    // below updates the chooser.
    page.ports = QStringList{"ttyUSB0"};
    // QML reports a broken binding, such as one to a missing property, as a warning and carries
    // on. This turns any such warning into a failure, so it has to be in force before the
    // component is created.
    QTest::failOnWarning(QRegularExpression(".*"));
    // Declared after the page and therefore destroyed before it, so the bindings are gone before
    // the model they read.
    QQmlEngine engine;
    qmlRegisterUncreatableMetaObject(connection::model::ConnectionSource::staticMetaObject, "ConnectionSource", 1, 0,
                                     "ConnectionSource", QStringLiteral("Error: only enums"));
    // The bindings look this name up when the object is created, so it has to be set before that.
    // The engine does not take ownership; the Page still deletes the model.
    engine.rootContext()->setContextProperty(QStringLiteral("connectionModel"), page.model.get());
    QQmlComponent component(&engine);
    // The bindings first take the values of the freshly built model. Component.onCompleted then
    // changes the model, and the change signals carry the new values into the bound properties, so
    // the checks below see the state after those calls.
    component.setData(R"(
import QtQml
import ConnectionSource
QtObject {
    property int network: ConnectionSource.Network
    property string location: connectionModel.port.serialPort.port.info.systemLocation
    property int index: connectionModel.port.serialPort.port.index
    property string portName: connectionModel.port.serialPort.port.name
    property string baudName: connectionModel.port.serialPort.params.baudRate.name
    property int baudCount: connectionModel.port.serialPort.params.baudRate.values.length
    property string state: connectionModel.port.bluetooth.state
    property int devices: connectionModel.port.bluetooth.devices
    property bool proxyEnable: connectionModel.port.proxy.enable
    property string host: connectionModel.port.network.host
    property bool lastIsNetwork: connectionModel.network()
    property int recentCount: connectionModel.recent.count
    property string recentInfo: connectionModel.recent.info(0)
    property string newConnect: connectionModel.newConnect
    Component.onCompleted: {
        connectionModel.source = ConnectionSource.Network
        connectionModel.updateNew()
        connectionModel.port.serialPort.port.update()
        connectionModel.port.bluetooth.requestState()
        connectionModel.recent.remove(0)
    }
}
)",
                      QUrl());
    // The caller owns the created object. As the last one declared, it is deleted before the
    // component and the engine.
    std::unique_ptr<QObject> const object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("network").toInt(), 2);
    // Filled by the chooser's update in onCompleted: the one port listed becomes row 0 and its
    // location replaces the empty text.
    QCOMPARE(object->property("location").toString(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(object->property("index").toInt(), 0);
    QCOMPARE(object->property("portName").toString(), QStringLiteral("Port"));
    QCOMPARE(object->property("baudName").toString(), QStringLiteral("Baud rate"));
    QVERIFY(object->property("baudCount").toInt() > 0);
    QCOMPARE(object->property("state").toString(), QStringLiteral("Scan Devices"));
    QCOMPARE(object->property("host").toString(), QStringLiteral("10.0.0.9"));
    QVERIFY(object->property("lastIsNetwork").toBool());
    // The prepared entry made the count 1; remove(0) took it away and the binding followed.
    QCOMPARE(object->property("recentCount").toInt(), 0);
    // Without a stored port number the host stands alone, with no colon behind it.
    QCOMPARE(object->property("newConnect").toString(), QStringLiteral("10.0.0.9"));
    QCOMPARE(page.model->source(), connection::model::ConnectionSource::Network);
}

// The test class is declared in a source file and not in a header, so the moc output included
// below has to come after the class.
QTEST_MAIN(tst_connection_model)
#include "tst_connection_model.moc"
