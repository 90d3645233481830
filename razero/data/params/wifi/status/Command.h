#pragma once

namespace razero::data::params::wifi::status {

// The Wi-Fi state, polled every 1000 ms while it is shown.
struct Command
{
    static constexpr char id[] = "WfSts";
    static constexpr char name[] = "GET,WIFI,STATUS";
};

} // namespace razero::data::params::wifi::status
