/*
 * Polls the weather sensor on a timer and hands out the parsed fields. The constructor connects a
 * timed message to m_response, and each getter picks one stored text there by its field
 * descriptor, without parsing or waiting.
 */
#include "razero/data/meas/sensors/Weather.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/sensors/weather/Command.h"

namespace razero::data::meas::sensors {

// Command and period are template arguments, fixed at compile time; only the hub and the parser
// are passed at run time.
Weather::Weather(receiver::Signals& hub)
    : m_msg(razero::data::control::complexByTimer<weather::Command, period>(hub, m_response))
{
}

Weather::~Weather() = default;

receiver::data::control::IMessage& Weather::msg()
{
    return *m_msg;
}

bool Weather::valid() const
{
    return m_response.valid();
}

utils::data::control::IString const& Weather::temperature() const
{
    return m_response.text<weather::Temp>();
}

utils::data::control::IString const& Weather::pressure() const
{
    return m_response.text<weather::Pres>();
}

utils::data::control::IString const& Weather::relativeHumidity() const
{
    return m_response.text<weather::RelHum>();
}

utils::data::control::IString const& Weather::absoluteHumidity() const
{
    return m_response.text<weather::AbsHum>();
}

utils::data::control::IString const& Weather::dewPoint() const
{
    return m_response.text<weather::DewPoint>();
}

utils::data::control::IString const& Weather::mixingRatio() const
{
    return m_response.text<weather::MixRatio>();
}

// AbsHumPerc has index 6, the last number of the answer, unlike absoluteHumidity(), which reads
// index 3.
utils::data::control::IString const& Weather::absoluteHumidityPercentage() const
{
    return m_response.text<weather::AbsHumPerc>();
}

} // namespace razero::data::meas::sensors
