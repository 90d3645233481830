#pragma once

namespace razero::data::params::bluetooth {

// The Bluetooth state: line 0 holds mode, name, PIN and MAC address, line 1
// the state text.
struct Command
{
    static constexpr char id[] = "BtStat";
    static constexpr char name[] = "GET,BT,STATUS";
};

} // namespace razero::data::params::bluetooth
