#pragma once

namespace razero::data::files::current::command {

// Asks which file the receiver is recording.
struct Info
{
    static constexpr char id[] = "FCur";
    static constexpr char name[] = "GET,INTMEM,FILE";
};

} // namespace razero::data::files::current::command
