/*
 * Runs the real connection model over a settings file in a temporary directory. Each reset()
 * appends a new Instance, and the other methods act on the newest one through current(). Tests
 * play the system's part: listed ports feed the scanner, Bluetooth results are invoked on the
 * scanner object, and opened connections are written into the settings as if they had taken place.
 */
#include "kit/ConnectionPeer.h"

#include "connection/Model.h"
#include "connection/Scanner.h"
#include "settings/Collection.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QSettings>

namespace kit {

struct ConnectionPeer::Instance
{
    // Members go in reverse order: the model first, then the settings it was built on, and last
    // the directory that holds their file.
    QTemporaryDir dir;
    std::unique_ptr<settings::Collection> settings;
    std::unique_ptr<connection::Model> model;
    // Not owned here: it points into the scanner, which the model takes over.
    QObject* bluetoothScanner = nullptr;

    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
};

ConnectionPeer::ConnectionPeer(QObject* parent)
    : QObject(parent)
{
    reset();
}

void ConnectionPeer::reset()
{
    ports_.clear();
    infos_.clear();
    auto instance = std::make_unique<Instance>();
    instance->settings = std::make_unique<settings::Collection>(instance->path());
    auto& connection = instance->settings->connection();
    // The lambda reads the port list whenever it is called, so ports set after reset() are seen
    // too. Models of earlier instances share the same list.
    auto scanner = std::make_unique<connection::Scanner>(
        connection.port().scanner(), connection.port().bluetooth().newConnection(), [this] {
            QList<connection::scanner::serial_port::Entry> entries;
            for (QString const& name : std::as_const(ports_)) {
                // A port without info gets four empty strings, so the positions 0 to 3 below exist
                // in either case.
                QStringList const info = infos_.value(name, QStringList(4));
                entries.append({name, {info.value(0), info.value(1), info.value(2), info.value(3)}});
            }
            return entries;
        });
    // Taken before the scanner is moved into the model, since `scanner` is null afterwards.
    instance->bluetoothScanner = dynamic_cast<QObject*>(&scanner->bluetooth());
    instance->model = std::make_unique<connection::Model>(std::move(scanner), connection);
    // Stored before the signals, so that a handler reading `model` gets the new one.
    instances_.push_back(std::move(instance));
    emit portsChanged();
    emit modelChanged();
}

// Defined here because destroying the instances needs the complete Instance type.
ConnectionPeer::~ConnectionPeer() = default;

QObject* ConnectionPeer::model() const
{
    return current().model.get();
}

void ConnectionPeer::setPortInfo(QString const& name, QString const& manufacturer, QString const& serialNumber,
                                 QString const& systemLocation, QString const& description)
{
    infos_.insert(name, {manufacturer, serialNumber, systemLocation, description});
}

void ConnectionPeer::discovered(QString const& address, QString const& name)
{
    // Called by name through the meta-object, as the scanner is known here only as a QObject.
    QMetaObject::invokeMethod(current().bluetoothScanner, "discovered",
                              Q_ARG(QBluetoothDeviceInfo, QBluetoothDeviceInfo(QBluetoothAddress(address), name, 0)));
}

void ConnectionPeer::scanFailed(QString const& text)
{
    QMetaObject::invokeMethod(current().bluetoothScanner, "failed", Q_ARG(QString, text));
}

void ConnectionPeer::openedSerial(QString const& portName)
{
    auto& connection = current().settings->connection();
    auto& last = connection.port().serialPort().lastConnection();
    last.portName().setValue(portName);
    connection.source().lastConnection().setValue(settings::connection::ISource::SerialPort);
    connection.port().recent().add(last);
}

void ConnectionPeer::openedNetwork(QString const& host, QString const& port, QString const& login,
                                   QString const& password)
{
    auto& connection = current().settings->connection();
    auto& network = connection.port().network().lastConnection();
    network.tcp().host().setValue(host);
    network.tcp().port().setValue(port);
    network.tcp().login().setValue(login);
    network.tcp().password().setValue(password);
    auto& proxy = connection.port().proxy().lastConnection();
    proxy.enabled().setValue(false);
    connection.source().lastConnection().setValue(settings::connection::ISource::Network);
    connection.port().recent().add(network, proxy);
}

void ConnectionPeer::setLastKind(int kind)
{
    current().settings->connection().source().lastConnection().setValue(
        settings::connection::ISource::Source(kind));
}

QString ConnectionPeer::stored(QString const& key) const
{
    // Written out first, because the value is read back from the file by a separate QSettings
    // object.
    current().settings->sync();
    QSettings file(current().path(), QSettings::IniFormat);
    return file.value(key).toString();
}

} // namespace kit
