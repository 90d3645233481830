#pragma once

namespace razero::data::files::current::command {

// Closes the file being recorded.
struct Close
{
    static constexpr char id[] = "FClose";
    static constexpr char name[] = "SET,INTMEM,FILE,CLOSE";
};

} // namespace razero::data::files::current::command
