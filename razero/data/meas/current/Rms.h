/*
 * Declares the error reading as a GST parser and the message that feeds it, in one owner.
 */
#pragma once

#include "nmea/protocol/parser/message/gpgst/Response.h"
#include "razero/data/meas/current/IRms.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Rms : public IRms
{
public:
    explicit Rms(receiver::Signals& hub);
    ~Rms() override;

    Rms(Rms const&) = delete;
    Rms& operator=(Rms const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& rms() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpgst::Response m_response;
    // Keep this below the parser, which the constructor passes in and which must already be built.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
