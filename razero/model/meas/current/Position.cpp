/*
 * Builds the position's texts over one message.
 */
#include "razero/model/meas/current/Position.h"

namespace razero::model::meas::current {

Position::Position(data::meas::current::IPosition& data)
    : Message(data.msg(), Start::ThenRefresh)
    , m_lat(data.lat())
    , m_lon(data.lon())
    , m_height(data.height())
    , m_solution(data.solution())
    , m_age(data.age())
    , m_refId(data.refId())
{
    // A text left out of this list would not be refreshed when an answer arrives.
    show({&m_lat, &m_lon, &m_height, &m_solution, &m_age, &m_refId});
}

} // namespace razero::model::meas::current
