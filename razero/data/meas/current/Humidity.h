/*
 * Declares the humidity reading as one object that owns both the parser and its message.
 */
#pragma once

#include "nmea/protocol/parser/message/gpmhu/Response.h"
#include "razero/data/meas/current/IHumidity.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Humidity : public IHumidity
{
public:
    explicit Humidity(receiver::Signals& hub);
    ~Humidity() override;

    Humidity(Humidity const&) = delete;
    Humidity& operator=(Humidity const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& relative() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpmhu::Response m_response;
    // Built second because it is given m_response, and destroyed first so that it never outlasts
    // its target.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
