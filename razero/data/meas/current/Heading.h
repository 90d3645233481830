/*
 * Declares the heading as a parser and the message that feeds it, living and ending together.
 */
#pragma once

#include "nmea/protocol/parser/message/gpths/Response.h"
#include "razero/data/meas/current/IHeading.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Heading : public IHeading
{
public:
    explicit Heading(receiver::Signals& hub);
    ~Heading() override;

    Heading(Heading const&) = delete;
    Heading& operator=(Heading const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& value() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpths::Response m_response;
    // The constructor gives m_response to this message, so the parser must be declared above it to
    // exist in time.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
