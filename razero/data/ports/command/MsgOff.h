#pragma once

namespace razero::data::ports::command {

// Turns off one output: the name is followed by the port, ",MSG," and the
// message name.
struct MsgOff
{
    static constexpr char id[] = "MsgOff";
    static constexpr char name[] = "SET,PORT,";
};

} // namespace razero::data::ports::command
