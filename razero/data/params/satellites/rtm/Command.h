/*
 * Supplies the id and command text for the control in Rtm.
 */
#pragma once

namespace razero::data::params::satellites::rtm {

struct Command
{
    static constexpr char id[] = "Rtm";
    static constexpr char name[] = "GET,RTM";
};

} // namespace razero::data::params::satellites::rtm
