#pragma once

namespace razero::data::meas::current::barometer {

// Asked for as "$GET,MSG,MMB"; the sentence comes back tagged "GPMMB".
struct Command
{
    static constexpr char id[] = "GPMMB";
    static constexpr char name[] = "MMB";
};

} // namespace razero::data::meas::current::barometer
