/*
 * Builds the measurements from their data sources and fans the section's signals out to them, so
 * that one emit starts, stops or empties them all.
 */
#include "razero/model/meas/Current.h"

namespace razero::model::meas {

Current::Current(settings::ui::IExpanded& expanded, data::meas::ICurrent& data)
    : ExpandedObject(expanded)
    , m_position(data.position())
    , m_rms(data.rms())
    , m_dop(data.dop())
    , m_velocity(data.velocity())
    , m_heading(data.heading())
    , m_barometer(data.barometer())
    , m_temperature(data.temperature())
    , m_humidity(data.humidity())
    , m_clock(data.clock())
{
    // Qt calls connections in the order they were made, so this list fixes the order in which the
    // messages start. The explicit type is needed because the pointers have different classes.
    for (Message* member : std::initializer_list<Message*>{&m_position, &m_rms, &m_dop, &m_velocity, &m_heading,
                                                           &m_barometer, &m_temperature, &m_humidity, &m_clock}) {
        connect(this, &Current::update, member, &Message::update);
        connect(this, &Current::idle, member, &Message::idle);
        connect(this, &Current::clear, member, &Message::clear);
    }
}

} // namespace razero::model::meas
