#pragma once

namespace razero::data::satellites::command {

// The tracked satellites, asked for as "$GET,MSG,SA6"; the message comes
// back tagged "SA6".
struct SA6
{
    static constexpr char id[] = "SA6";
    static constexpr char name[] = "SA6";
};

} // namespace razero::data::satellites::command
