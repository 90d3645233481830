#pragma once

#include "razero/data/params/wifi/INetwork.h"

#include <QObject>
#include <QString>

namespace razero::model::params::wifi {

// The network to join and its password, sent together on setConnect. The
// password lives only here: it is never stored in the settings.
class Network : public QObject, public razero::data::params::wifi::IObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    explicit Network(razero::data::params::wifi::INetwork& data);

    QString name() const { return m_name; }
    void setName(QString const& name);
    QString password() const { return m_password; }
    void setPassword(QString const& password);

    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void setConnect();
    void updated();
    void clear();
    void nameUpdated(QString name);
    void nameChanged();
    void passwordChanged();
    void valid();
    void error();
    void timeout();

private:
    razero::data::params::wifi::INetwork& m_data;
    QString m_name;
    QString m_password;
};

} // namespace razero::model::params::wifi
