#pragma once

namespace razero::data::params::ethernet::status {

// The Ethernet state, polled every 1000 ms while it is shown.
struct Command
{
    static constexpr char id[] = "EthSts";
    static constexpr char name[] = "GET,ETH,STATUS";
};

} // namespace razero::data::params::ethernet::status
