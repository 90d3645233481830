/*
 * Checks the typed name and password, then sends them as one value; a refused input goes to the
 * error signal and nothing is written.
 */
#include "razero/data/params/wifi/Network.h"

#include "razero/data/params/wifi/network/Command.h"
#include "receiver/data/control/LineValue.h"

namespace razero::data::params::wifi {

using receiver::data::control::LineValue;

// The masking function goes to the setter so that an echoed password can be hidden in the log.
Network::Network(receiver::Signals& hub)
    : m_signals(hub)
    , m_setter(hub, { "WfCon", "WIFI,CONNECT" }, this, &network::Command::masked)
{
}

void Network::setValue(QString const& name, QString const& password)
{
    // Has to come before the toLatin1() calls below, which lose characters outside Latin-1 and
    // would let altered text be checked and sent.
    if (!LineValue::latin1(name) || !LineValue::latin1(password)) {
        emit m_signals.error(LineValue::notLatin1Text());
        return;
    }
    if (!LineValue::safeField(name.toLatin1()) || !LineValue::safeField(password.toLatin1())) {
        emit m_signals.error(LineValue::refusedFieldText());
        return;
    }
    m_setter.write(network::Command::value(name, password));
}

} // namespace razero::data::params::wifi
