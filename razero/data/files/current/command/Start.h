#pragma once

namespace razero::data::files::current::command {

// Puts the default message set into the file; the period follows the name.
// The name is itself a command, so the line carries "$$" after the id.
struct Start
{
    static constexpr char id[] = "FStart";
    static constexpr char name[] = "$SET,PORT,FILE,MSG,MSM_NME,";
};

} // namespace razero::data::files::current::command
