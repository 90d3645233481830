/*
 * Shows the humidity; the old value is cleared before the message starts again.
 */
#include "razero/model/meas/current/Humidity.h"

namespace razero::model::meas::current {

Humidity::Humidity(data::meas::current::IHumidity& data)
    : Message(data.msg(), Start::AfterClear)
    , m_relative(data.relative())
{
    show({&m_relative});
}

} // namespace razero::model::meas::current
