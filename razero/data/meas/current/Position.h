/*
 * Declares the position as a GGA parser and the message that feeds it. Place, height, solution,
 * age and reference id share that parser, so they cannot be started or stopped separately.
 */
#pragma once

#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "razero/data/meas/current/IPosition.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::current {

class Position : public IPosition
{
public:
    explicit Position(receiver::Signals& hub);
    ~Position() override;

    Position(Position const&) = delete;
    Position& operator=(Position const&) = delete;

    receiver::data::control::IMessage& msg() override;
    utils::data::control::IString const& lat() override;
    utils::data::control::IString const& lon() override;
    utils::data::control::IString const& height() override;
    utils::data::control::IString const& solution() override;
    utils::data::control::IString const& age() override;
    utils::data::control::IString const& refId() override;

private:
    // The parser outlives the message that feeds it.
    nmea::protocol::parser::message::gpgga::Response m_response;
    // Needs m_response at construction, so it has to stay declared after the parser; member order
    // decides this, not the initialiser list.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::current
