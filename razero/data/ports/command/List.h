#pragma once

namespace razero::data::ports::command {

// The table of message outputs per port.
struct List
{
    static constexpr char id[] = "PORTS";
    static constexpr char name[] = "GET,MSG,LIST";
};

} // namespace razero::data::ports::command
