#pragma once

#include "razero/data/control/Setter.h"
#include "razero/data/params/bluetooth/params/IName.h"
#include "receiver/Signals.h"

#include <QObject>

namespace razero::data::params::bluetooth::params {

// Writes the Bluetooth name. The name is a field of the comma-separated
// state answer: a name holding a comma, a line break or a control character
// is not sent and the status line says why.
class Name : public QObject, public IName
{
public:
    explicit Name(receiver::Signals& hub);

    void attachObserver(IObserver* observer) override { m_setter.attachObserver(observer); }
    void setValue(QString const& name) override;

private:
    receiver::Signals& m_signals;
    razero::data::control::Setter<IObserver> m_setter;
};

} // namespace razero::data::params::bluetooth::params
