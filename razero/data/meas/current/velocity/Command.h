#pragma once

namespace razero::data::meas::current::velocity {

// Asked for as "$GET,MSG,VTG"; the sentence comes back tagged "GPVTG".
struct Command
{
    static constexpr char id[] = "GPVTG";
    static constexpr char name[] = "VTG";
};

} // namespace razero::data::meas::current::velocity
