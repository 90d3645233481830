/*
 * Supplies the two strings the weather sensor's timed message is made with.
 */
#pragma once

namespace razero::data::meas::sensors::weather {

struct Command
{
    static constexpr char id[] = "WEATHR";
    static constexpr char name[] = "WEATHER";
};

} // namespace razero::data::meas::sensors::weather
