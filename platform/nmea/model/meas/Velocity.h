/*
 * Makes rows of the course and speed texts of the VTG response, updated through the group's
 * refresh().
 */
#pragma once

#include "nmea/model/meas/Group.h"
#include "nmea/protocol/parser/message/gpvtg/Response.h"

namespace nmea::model::meas {

// The course and speed rows, from VTG.
class Velocity : public Group
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* azimuth READ azimuth CONSTANT)
    Q_PROPERTY(utils::model::control::String* velocity READ velocity CONSTANT)

public:
    explicit Velocity(protocol::parser::message::gpvtg::Response& vtg)
        : m_azimuth(vtg.azimuth())
        , m_velocity(vtg.velocity())
    {
        // Registration comes in the constructor body, once both rows exist; a refresh() without it
        // would loop over an empty list and emit nothing.
        show({&m_azimuth, &m_velocity});
    }

    utils::model::control::String* azimuth() { return &m_azimuth; }
    utils::model::control::String* velocity() { return &m_velocity; }

private:
    utils::model::control::String m_azimuth;
    utils::model::control::String m_velocity;
};

} // namespace nmea::model::meas
