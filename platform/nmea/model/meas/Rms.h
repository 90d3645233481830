/*
 * Offers the RMS text of the GST response as a group of one row.
 */
#pragma once

#include "nmea/model/meas/Group.h"
#include "nmea/protocol/parser/message/gpgst/Response.h"

namespace nmea::model::meas {

// The RMS row, from GST.
class Rms : public Group
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* rms READ rms CONSTANT)

public:
    explicit Rms(protocol::parser::message::gpgst::Response& gst)
        : m_rms(gst.rms())
    {
        // Even a single row is registered, since refresh() walks the list and knows no members.
        show({&m_rms});
    }

    utils::model::control::String* rms() { return &m_rms; }

private:
    utils::model::control::String m_rms;
};

} // namespace nmea::model::meas
