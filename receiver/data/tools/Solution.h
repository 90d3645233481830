#pragma once

namespace receiver::data::tools {

// The kinds of GNSS solution the position tools tell apart.
struct Solution
{
    enum enum_t : int { NoSolution = 0, Standalone = 1, Dgps = 2, Float = 3, Fix = 4, Other = 5 };
};

} // namespace receiver::data::tools
