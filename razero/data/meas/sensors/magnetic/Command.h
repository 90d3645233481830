/*
 * Supplies the two strings the magnetometer's timed message is made with.
 */
#pragma once

namespace razero::data::meas::sensors::magnetic {

struct Command
{
    static constexpr char id[] = "MAGNET";
    static constexpr char name[] = "MAGNETIC";
};

} // namespace razero::data::meas::sensors::magnetic
