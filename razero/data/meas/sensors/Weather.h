/*
 * Declares the polled implementation of the weather interface, which owns both the message that
 * asks and the parser that keeps the answer.
 */
#pragma once

#include "razero/data/meas/sensors/IWeather.h"
#include "razero/data/meas/sensors/weather/Response.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas::sensors {

class Weather : public IWeather
{
public:
    // In milliseconds, and a compile-time constant because the message factory takes it as a
    // template argument.
    static constexpr int period = 2000;

    explicit Weather(receiver::Signals& hub);
    ~Weather() override;

    // The message is bound to this object's own parser, so copies are ruled out.
    Weather(Weather const&) = delete;
    Weather& operator=(Weather const&) = delete;

    receiver::data::control::IMessage& msg() override;
    bool valid() const override;
    utils::data::control::IString const& temperature() const override;
    utils::data::control::IString const& pressure() const override;
    utils::data::control::IString const& relativeHumidity() const override;
    utils::data::control::IString const& absoluteHumidity() const override;
    utils::data::control::IString const& dewPoint() const override;
    utils::data::control::IString const& mixingRatio() const override;
    utils::data::control::IString const& absoluteHumidityPercentage() const override;

private:
    // The parser outlives the message that feeds it.
    weather::Response m_response;
    // Must stay below m_response, so that it goes first on destruction.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::meas::sensors
