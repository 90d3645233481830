/*
 * Exposes the PDOP, HDOP and satellite list texts gathered from GSA sentences as view rows, which
 * the inherited refresh() tells to update.
 */
#pragma once

#include "nmea/model/meas/Group.h"
#include "nmea/protocol/parser/message/gsa/Data.h"

namespace nmea::model::meas {

// The dilution rows and the satellites in the solution, from GSA.
class Dop : public Group
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* pdop READ pdop CONSTANT)
    Q_PROPERTY(utils::model::control::String* hdop READ hdop CONSTANT)
    Q_PROPERTY(utils::model::control::String* sats READ sats CONSTANT)

public:
    explicit Dop(protocol::parser::message::gsa::Data& gsa)
        : m_pdop(gsa.pdop())
        , m_hdop(gsa.hdop())
        , m_sats(gsa.sats())
    {
        // A row added to this class must be listed here too, or refresh() would pass over it and
        // the view would keep its old text.
        show({&m_pdop, &m_hdop, &m_sats});
    }

    utils::model::control::String* pdop() { return &m_pdop; }
    utils::model::control::String* hdop() { return &m_hdop; }
    utils::model::control::String* sats() { return &m_sats; }

private:
    utils::model::control::String m_pdop;
    utils::model::control::String m_hdop;
    utils::model::control::String m_sats;
};

} // namespace nmea::model::meas
