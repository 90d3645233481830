#pragma once

#include "razero/data/control/Setter.h"
#include "razero/data/params/wifi/INetwork.h"
#include "receiver/Signals.h"

#include <QObject>

namespace razero::data::params::wifi {

// Joins a network with the name and the password the user typed. The
// password is kept only during the call and never logged. The receiver
// splits the value at commas: a name or password holding a comma, a line
// break or a control character is not sent and the status line says why.
class Network : public QObject, public INetwork
{
public:
    explicit Network(receiver::Signals& hub);

    void attachObserver(IObserver* observer) override { m_setter.attachObserver(observer); }
    void setValue(QString const& name, QString const& password) override;

private:
    receiver::Signals& m_signals;
    razero::data::control::Setter<IObserver> m_setter;
};

} // namespace razero::data::params::wifi
