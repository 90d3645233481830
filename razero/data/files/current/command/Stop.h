#pragma once

namespace razero::data::files::current::command {

// Takes the default message set off the file (period 0).
struct Stop
{
    static constexpr char id[] = "FStop";
    static constexpr char name[] = "$SET,PORT,FILE,MSG,MSM_NME,0";
};

} // namespace razero::data::files::current::command
