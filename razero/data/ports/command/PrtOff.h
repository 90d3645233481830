#pragma once

namespace razero::data::ports::command {

// Turns off every output of a port: the name is followed by the port and
// ",MSG,ALL".
struct PrtOff
{
    static constexpr char id[] = "PrtOff";
    static constexpr char name[] = "SET,PORT,";
};

} // namespace razero::data::ports::command
