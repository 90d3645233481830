/*
 * Offers one text to the view; starting, stopping and refreshing come from Message.
 */
#pragma once

#include "razero/data/meas/current/IBarometer.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The air pressure from the MMB sentence.
class Barometer : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* pressure READ pressure CONSTANT)

public:
    explicit Barometer(data::meas::current::IBarometer& data);

    utils::model::control::String* pressure() { return &m_pressure; }

private:
    // Message keeps a pointer to this text, so it must live as long as the object.
    utils::model::control::String m_pressure;
};

} // namespace razero::model::meas::current
