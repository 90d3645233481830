#pragma once

namespace razero::data::meas::current::position {

// Asked for as "$GET,MSG,GGA"; the sentence comes back tagged "GPGGA".
struct Command
{
    static constexpr char id[] = "GPGGA";
    static constexpr char name[] = "GGA";
};

} // namespace razero::data::meas::current::position
