/*
 * Pairs a GPVTG parser with the message object that feeds it, and offers the parsed texts through
 * the interface.
 */
#pragma once

#include "nmea/protocol/parser/message/gpvtg/Response.h"
#include "razero/data/meas/current/IVelocity.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Velocity : public IVelocity
{
public:
    explicit Velocity(receiver::Signals& hub);
    ~Velocity() override;

    Velocity(Velocity const&) = delete;
    Velocity& operator=(Velocity const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& azimuth() override;
    utils::data::control::IString const& velocity() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpvtg::Response m_response;
    // Members are destroyed in reverse order of declaration, so this one must stay below
    // m_response, which it needs while it lives.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
