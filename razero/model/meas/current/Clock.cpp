/*
 * Shows time and date from one message, refreshed together as soon as it starts.
 */
#include "razero/model/meas/current/Clock.h"

namespace razero::model::meas::current {

Clock::Clock(data::meas::current::IClock& data)
    : Message(data.msg(), Start::ThenRefresh)
    , m_time(data.time())
    , m_date(data.date())
{
    show({&m_time, &m_date});
}

} // namespace razero::model::meas::current
