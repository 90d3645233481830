/*
 * Gives the view one text for the air temperature; Message runs the exchange with the receiver.
 */
#pragma once

#include "razero/data/meas/current/ITemperature.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The air temperature from the MTA sentence.
class Temperature : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* air READ air CONSTANT)

public:
    explicit Temperature(data::meas::current::ITemperature& data);

    // Points into this object, so the caller must not delete it.
    utils::model::control::String* air() { return &m_air; }

private:
    utils::model::control::String m_air;
};

} // namespace razero::model::meas::current
