#pragma once

#include "razero/data/meas/current/IDop.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The satellites in the solution and the position and horizontal dilutions of
// precision, gathered from the GSA sentences.
class Dop : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* sats READ sats CONSTANT)
    Q_PROPERTY(utils::model::control::String* pdop READ pdop CONSTANT)
    Q_PROPERTY(utils::model::control::String* hdop READ hdop CONSTANT)

public:
    explicit Dop(data::meas::current::IDop& data);

    utils::model::control::String* sats() { return &m_sats; }
    utils::model::control::String* pdop() { return &m_pdop; }
    utils::model::control::String* hdop() { return &m_hdop; }

private:
    utils::model::control::String m_sats;
    utils::model::control::String m_pdop;
    utils::model::control::String m_hdop;
};

} // namespace razero::model::meas::current
