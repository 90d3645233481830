/*
 * Declares the polled implementation of the magnetometer interface. It owns both ends of the
 * exchange: the message that asks and the parser that keeps the answer.
 */
#pragma once

#include "razero/data/meas/sensors/IMagnetic.h"
#include "razero/data/meas/sensors/magnetic/Response.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::sensors {

class Magnetic : public IMagnetic
{
public:
    // In milliseconds. It is used as a template argument when the message is made, so it has to
    // remain a compile-time constant.
    static constexpr int period = 2000;

    explicit Magnetic(receiver::Signals& hub);
    ~Magnetic() override;

    // The message is tied to the parser inside this very object, so a copy could not share it.
    Magnetic(Magnetic const&) = delete;
    Magnetic& operator=(Magnetic const&) = delete;

    receiver::data::control::IMessage& msg() override;
    bool valid() const override;
    utils::data::control::IString const& heading() const override;
    utils::data::control::IString const& inductionX() const override;
    utils::data::control::IString const& inductionY() const override;
    utils::data::control::IString const& inductionZ() const override;
    utils::data::control::IString const& inductionF() const override;
    utils::data::control::IString const& accelerationX() const override;
    utils::data::control::IString const& accelerationY() const override;
    utils::data::control::IString const& accelerationZ() const override;
    utils::data::control::IString const& accelerationF() const override;
    utils::data::control::IString const& temperature() const override;

private:
    // The parser outlives the message that feeds it.
    magnetic::Response m_response;
    // Has to stay declared after m_response: it is then built later and destroyed earlier than the
    // parser it was given.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::sensors
