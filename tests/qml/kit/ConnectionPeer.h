#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace settings {
class Collection;
}

namespace connection {
class Model;
}

namespace kit {

// The real connection page model over throw-away settings: the serial
// ports present are the ones a test lists, Bluetooth devices are the ones
// it reports found. Tests hand `model` to the views as
// `CommunicationModel.connectionModel`.
class ConnectionPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model NOTIFY modelChanged)
    Q_PROPERTY(QStringList ports MEMBER ports_ NOTIFY portsChanged)

public:
    explicit ConnectionPeer(QObject* parent = nullptr);
    ~ConnectionPeer() override;

    QObject* model() const;

    // A fresh model over fresh settings, no ports, no devices. The models
    // made before stay alive (views may still hold them) until the peer goes.
    Q_INVOKABLE void reset();
    // What the system tells of a port; a port without it tells nothing.
    Q_INVOKABLE void setPortInfo(QString const& name, QString const& manufacturer, QString const& serialNumber,
                                 QString const& systemLocation, QString const& description);
    // The Bluetooth scan found a device.
    Q_INVOKABLE void discovered(QString const& address, QString const& name);
    // The Bluetooth scan failed with that text.
    Q_INVOKABLE void scanFailed(QString const& text);
    // A serial connection to portName was opened: it becomes the last
    // connection and the newest recent entry.
    Q_INVOKABLE void openedSerial(QString const& portName);
    // The same for a network connection (with its credentials).
    Q_INVOKABLE void openedNetwork(QString const& host, QString const& port, QString const& login,
                                   QString const& password);
    // The kind of the last connection as stored, also one outside the three.
    Q_INVOKABLE void setLastKind(int kind);
    // A stored setting of the connection settings, as text.
    Q_INVOKABLE QString stored(QString const& key) const;

signals:
    void portsChanged();
    void modelChanged();

private:
    struct Instance;

    Instance& current() const { return *instances_.back(); }

    std::vector<std::unique_ptr<Instance>> instances_;
    QStringList ports_;
    QHash<QString, QStringList> infos_;
};

} // namespace kit
