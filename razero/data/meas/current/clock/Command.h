#pragma once

namespace razero::data::meas::current::clock {

// Asked for as "$GET,MSG,ZDA"; the sentence comes back tagged "GPZDA".
struct Command
{
    static constexpr char id[] = "GPZDA";
    static constexpr char name[] = "ZDA";
};

} // namespace razero::data::meas::current::clock
