/*
 * Shows the solution's quality figures; here data itself is the message, so no msg() is needed.
 */
#include "razero/model/meas/current/Dop.h"

namespace razero::model::meas::current {

Dop::Dop(data::meas::current::IDop& data)
    : Message(data, Start::ThenRefresh)
    , m_sats(data.sats())
    , m_pdop(data.pdop())
    , m_hdop(data.hdop())
{
    show({&m_sats, &m_pdop, &m_hdop});
}

} // namespace razero::model::meas::current
