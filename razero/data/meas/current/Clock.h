/*
 * Declares the receiver's clock as a parser and the message that feeds it, owned together and not
 * copyable.
 */
#pragma once

#include "nmea/protocol/parser/message/gpzda/Response.h"
#include "razero/data/meas/current/IClock.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Clock : public IClock
{
public:
    explicit Clock(receiver::Signals& hub);
    ~Clock() override;

    Clock(Clock const&) = delete;
    Clock& operator=(Clock const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& time() override;
    utils::data::control::IString const& date() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpzda::Response m_response;
    // Initialised after m_response, which it takes as its target; swapping the two would also
    // destroy the parser first.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
