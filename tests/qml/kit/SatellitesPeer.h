#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace kit {

// A Razero receiver played by a scripted peer on 127.0.0.1 and reached over
// a real socket: its bytes go through the Razero protocol to the real
// satellites model. `satellites` is that model, `satSystems` the real
// satellite-system list over the same throw-away settings; tests hand them
// to the views as `CommunicationModel.razeroModel.satellites` and
// `SettingsModel.satSystems`.
class SatellitesPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* satellites READ satellites CONSTANT)
    Q_PROPERTY(QObject* satSystems READ satSystems CONSTANT)

public:
    explicit SatellitesPeer(QObject* parent = nullptr);
    ~SatellitesPeer() override;

    QObject* satellites() const;
    QObject* satSystems() const;

    // Opens the socket to the peer and tells the models a device is there.
    Q_INVOKABLE bool connectDevice();
    // Closes it; the models hear of the disconnection.
    Q_INVOKABLE void disconnectDevice();
    // The hub's status-line texts go to this main model's `error(text)` and
    // `message(text)`, as in the program; null stops them.
    Q_INVOKABLE void attach(QObject* mainModel);

    // The peer answers every later `request` it receives with `reply`.
    Q_INVOKABLE void answer(QString const& request, QString const& reply);
    // The peer sends now: an SA6 message with these fields, the answer to
    // the elevation-mask read, the confirmation of a command.
    Q_INVOKABLE void sa6(QString const& fields);
    Q_INVOKABLE void mask(QString const& value);
    Q_INVOKABLE void confirm(QString const& prefix, bool ok);
    // As sent by the peer: the frames above.
    Q_INVOKABLE static QString sa6Frame(QString const& fields);
    Q_INVOKABLE static QString maskFrame(QString const& value);
    Q_INVOKABLE static QString confirmFrame(QString const& prefix, bool ok);

    // What the peer received on this connection since the last clear.
    Q_INVOKABLE QString received() const;
    Q_INVOKABLE void clearReceived();
    Q_INVOKABLE bool waitReceived(QString const& part, int ms = 3000);

    // Answers the SA6 request with these fields and the mask read with this
    // value, and confirms every mask set: a receiver for the gallery.
    Q_INVOKABLE void playReceiver(QString const& fields, QString const& maskValue);

private:
    struct Instance;

    std::unique_ptr<Instance> const d;
    QPointer<QObject> mainModel_;
};

} // namespace kit
