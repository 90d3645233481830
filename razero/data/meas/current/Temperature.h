/*
 * Declares the air temperature as a parser and the message that feeds it, held by one object.
 */
#pragma once

#include "nmea/protocol/parser/message/gpmta/Response.h"
#include "razero/data/meas/current/ITemperature.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Temperature : public ITemperature
{
public:
    explicit Temperature(receiver::Signals& hub);
    ~Temperature() override;

    Temperature(Temperature const&) = delete;
    Temperature& operator=(Temperature const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& air() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpmta::Response m_response;
    // Takes m_response when built, so moving it above the parser would hand it an object not yet
    // constructed.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
