/*
 * Declares the pressure reading as a parser and the message that feeds it, both owned by one
 * object.
 */
#pragma once

#include "nmea/protocol/parser/message/gpmmb/Response.h"
#include "razero/data/meas/current/IBarometer.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Barometer : public IBarometer
{
public:
    explicit Barometer(receiver::Signals& hub);
    ~Barometer() override;

    Barometer(Barometer const&) = delete;
    Barometer& operator=(Barometer const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& pressure() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpmmb::Response m_response;
    // Must stay below m_response: the constructor hands the parser to the message, so the parser
    // has to be built first.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
