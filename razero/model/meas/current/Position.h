/*
 * Presents the parts of a position as separate texts over one message, so that an answer refreshes
 * them together, starting with the latitude. The message handling is in Message; this class adds
 * the texts and the pointers to them.
 */
#pragma once

#include "razero/data/meas/current/IPosition.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The receiver's position from its GGA sentence: coordinates, height, solution, age of
// the corrections and the reference station.
class Position : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* lat READ lat CONSTANT)
    Q_PROPERTY(utils::model::control::String* lon READ lon CONSTANT)
    Q_PROPERTY(utils::model::control::String* height READ height CONSTANT)
    Q_PROPERTY(utils::model::control::String* solution READ solution CONSTANT)
    Q_PROPERTY(utils::model::control::String* age READ age CONSTANT)
    Q_PROPERTY(utils::model::control::String* refId READ refId CONSTANT)

public:
    // Does not start the message; that waits for the update signal.
    explicit Position(data::meas::current::IPosition& data);

    // Points to a member, so it is valid as long as the Position itself.
    utils::model::control::String* lat() { return &m_lat; }
    utils::model::control::String* lon() { return &m_lon; }
    utils::model::control::String* height() { return &m_height; }
    utils::model::control::String* solution() { return &m_solution; }
    utils::model::control::String* age() { return &m_age; }
    utils::model::control::String* refId() { return &m_refId; }

private:
    // Members are built in declaration order, so keep the constructor's initialisers in this order
    // as well.
    utils::model::control::String m_lat;
    utils::model::control::String m_lon;
    utils::model::control::String m_height;
    utils::model::control::String m_solution;
    utils::model::control::String m_age;
    utils::model::control::String m_refId;
};

} // namespace razero::model::meas::current
