/*
 * Presents the six texts of the GGA response as rows for the views. The constructor ties each row
 * to its text and registers it with the group; after the response has changed, refresh() makes the
 * rows announce the change, in the order they were registered.
 */
#pragma once

#include "nmea/model/meas/Group.h"
#include "nmea/protocol/parser/message/gpgga/Response.h"

namespace nmea::model::meas {

// The position rows, from GGA.
class Position : public Group
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* lat READ lat CONSTANT)
    Q_PROPERTY(utils::model::control::String* lon READ lon CONSTANT)
    Q_PROPERTY(utils::model::control::String* height READ height CONSTANT)
    Q_PROPERTY(utils::model::control::String* solution READ solution CONSTANT)
    Q_PROPERTY(utils::model::control::String* age READ age CONSTANT)
    Q_PROPERTY(utils::model::control::String* refId READ refId CONSTANT)

public:
    explicit Position(protocol::parser::message::gpgga::Response& gga)
        : m_lat(gga.lat())
        , m_lon(gga.lon())
        , m_height(gga.height())
        , m_solution(gga.solution())
        , m_age(gga.age())
        , m_refId(gga.refId())
    {
        // The base class keeps these pointers for its whole life, which works because the rows are
        // members and do not move. show() replaces the list instead of adding to it, so one call
        // must name all six.
        show({&m_lat, &m_lon, &m_height, &m_solution, &m_age, &m_refId});
    }

    utils::model::control::String* lat() { return &m_lat; }
    utils::model::control::String* lon() { return &m_lon; }
    utils::model::control::String* height() { return &m_height; }
    utils::model::control::String* solution() { return &m_solution; }
    utils::model::control::String* age() { return &m_age; }
    utils::model::control::String* refId() { return &m_refId; }

private:
    utils::model::control::String m_lat;
    utils::model::control::String m_lon;
    utils::model::control::String m_height;
    utils::model::control::String m_solution;
    utils::model::control::String m_age;
    utils::model::control::String m_refId;
};

} // namespace nmea::model::meas
