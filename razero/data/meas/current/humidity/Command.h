#pragma once

namespace razero::data::meas::current::humidity {

// Asked for as "$GET,MSG,MHU"; the sentence comes back tagged "GPMHU".
struct Command
{
    static constexpr char id[] = "GPMHU";
    static constexpr char name[] = "MHU";
};

} // namespace razero::data::meas::current::humidity
