/*
 * Checks a Bluetooth name in two steps, Latin-1 first and field rules second, and hands the bytes
 * to the setter; a refused name emits an error text and writes nothing.
 */
#include "razero/data/params/bluetooth/params/Name.h"

#include "receiver/data/control/LineValue.h"

namespace razero::data::params::bluetooth::params {

using receiver::data::control::LineValue;

Name::Name(receiver::Signals& hub)
    : m_signals(hub)
    , m_setter(hub, { "BtName", "BT,NAME" }, this)
{
}

void Name::setValue(QString const& name)
{
    if (!LineValue::latin1(name)) {
        emit m_signals.error(LineValue::notLatin1Text());
        return;
    }
    // The conversion loses characters outside Latin-1, so the check above has to come first.
    QByteArray const value = name.toLatin1();
    if (!LineValue::safeField(value)) {
        emit m_signals.error(LineValue::refusedFieldText());
        return;
    }
    m_setter.write(value);
}

} // namespace razero::data::params::bluetooth::params
