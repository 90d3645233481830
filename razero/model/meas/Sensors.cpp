/*
 * Builds both sensors from their data and relays the section's signals to them.
 */
#include "razero/model/meas/Sensors.h"

namespace razero::model::meas {

Sensors::Sensors(settings::ui::IExpanded& expanded, data::meas::ISensors& data)
    : ExpandedObject(expanded)
    , m_weather(data.weather())
    , m_magnetic(data.magnetic())
{
    // Qt runs connections in the order they were made, so the order of this list matters.
    for (sensors::Sensor* member : std::initializer_list<sensors::Sensor*>{&m_weather, &m_magnetic}) {
        connect(this, &Sensors::update, member, &sensors::Sensor::update);
        connect(this, &Sensors::idle, member, &sensors::Sensor::idle);
        connect(this, &Sensors::clear, member, &sensors::Sensor::clear);
    }
}

} // namespace razero::model::meas
