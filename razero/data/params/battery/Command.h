#pragma once

namespace razero::data::params::battery {

// The battery state, asked for every 2000 ms while it is shown.
struct Command
{
    static constexpr char id[] = "BATTR";
    static constexpr char name[] = "BATTERY";
};

} // namespace razero::data::params::battery
