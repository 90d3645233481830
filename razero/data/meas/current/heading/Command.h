#pragma once

namespace razero::data::meas::current::heading {

// Asked for as "$GET,MSG,THS"; the sentence comes back tagged "GPTHS".
struct Command
{
    static constexpr char id[] = "GPTHS";
    static constexpr char name[] = "THS";
};

} // namespace razero::data::meas::current::heading
