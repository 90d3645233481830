/*
 * Shows the pressure from a slow message, whose values are emptied before each start.
 */
#include "razero/model/meas/current/Barometer.h"

namespace razero::model::meas::current {

Barometer::Barometer(data::meas::current::IBarometer& data)
    : Message(data.msg(), Start::AfterClear)
    , m_pressure(data.pressure())
{
    show({&m_pressure});
}

} // namespace razero::model::meas::current
