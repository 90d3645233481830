/*
 * Supplies the id and command text for the polled TCP control.
 */
#pragma once

namespace razero::data::params::tcp::ports {

struct Command
{
    static constexpr char id[] = "PrtTcp";
    static constexpr char name[] = "GET,PORT,IP";
};

} // namespace razero::data::params::tcp::ports
