/*
 * Keeps a copy of the last valid Wi-Fi state and publishes it as read-only properties. Emitting
 * update asks for an answer; dataUpdated then compares it with the members and signals the
 * differences. The getters return the members, so reading a property causes no request.
 */
#pragma once

#include "razero/data/params/wifi/IStatus.h"
#include "receiver/data/control/IReadOnlyObserver.h"

#include <QObject>
#include <QString>

namespace razero::model::params::wifi {

// The Wi-Fi state, polled between update and idle. An answer that is not
// valid keeps the values shown before.
class Status : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool power READ power NOTIFY powerChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(qsizetype rssi READ rssi NOTIFY rssiChanged)

public:
    explicit Status(razero::data::params::wifi::IStatus& data);

    bool valid() const { return m_valid; }
    bool power() const { return m_power; }
    bool connected() const { return m_connected; }
    QString name() const { return m_name; }
    QString ip() const { return m_ip; }
    qsizetype rssi() const { return m_rssi; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();
    void validChanged();
    void powerChanged();
    // Sent right after powerChanged with the new value as argument, so a receiver of it need not
    // read the property.
    void powerUpdated(bool v);
    void connectedChanged();
    void nameChanged();
    void ipChanged();
    void rssiChanged();

private:
    razero::data::params::wifi::IStatus& m_data;
    // True from the start: only an invalid first answer sends validChanged.
    bool m_valid = true;
    bool m_power = false;
    bool m_connected = false;
    QString m_name;
    QString m_ip;
    qsizetype m_rssi = 0;
};

} // namespace razero::model::params::wifi
