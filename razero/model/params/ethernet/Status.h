/*
 * Holds the last Ethernet state behind read-only properties, each with its own change signal.
 * Emitting update requests an answer, and dataUpdated copies it into the members. The getters
 * return these copies and never touch the data object.
 */
#pragma once

#include "razero/data/params/ethernet/IStatus.h"
#include "receiver/data/control/IReadOnlyObserver.h"

#include <QObject>
#include <QString>

namespace razero::model::params::ethernet {

// The Ethernet state, polled between update and idle. An answer that is not
// valid keeps the values shown before.
class Status : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool power READ power NOTIFY powerChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)

public:
    explicit Status(razero::data::params::ethernet::IStatus& data);

    bool valid() const { return m_valid; }
    bool power() const { return m_power; }
    bool connected() const { return m_connected; }
    QString ip() const { return m_ip; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();
    void validChanged();
    void powerChanged();
    void connectedChanged();
    void ipChanged();

private:
    // Held by reference, so it must outlive this object.
    razero::data::params::ethernet::IStatus& m_data;
    // Starts true, so a first valid answer sends no validChanged, while a first invalid one does.
    bool m_valid = true;
    bool m_power = false;
    bool m_connected = false;
    QString m_ip;
};

} // namespace razero::model::params::ethernet
