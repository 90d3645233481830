/*
 * Supplies the id and command text for the control in the serial Ports class.
 */
#pragma once

namespace razero::data::params::serial_port::ports {

struct Command
{
    static constexpr char id[] = "PrtSer";
    static constexpr char name[] = "GET,PORT,SER";
};

} // namespace razero::data::params::serial_port::ports
