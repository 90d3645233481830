#pragma once

namespace razero::data::meas::current::temperature {

// Asked for as "$GET,MSG,MTA"; the sentence comes back tagged "GPMTA".
struct Command
{
    static constexpr char id[] = "GPMTA";
    static constexpr char name[] = "MTA";
};

} // namespace razero::data::meas::current::temperature
