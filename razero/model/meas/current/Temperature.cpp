/*
 * Shows the air temperature, emptying the previous value before the message is started.
 */
#include "razero/model/meas/current/Temperature.h"

namespace razero::model::meas::current {

Temperature::Temperature(data::meas::current::ITemperature& data)
    : Message(data.msg(), Start::AfterClear)
    , m_air(data.air())
{
    show({&m_air});
}

} // namespace razero::model::meas::current
