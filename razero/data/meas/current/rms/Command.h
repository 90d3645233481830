#pragma once

namespace razero::data::meas::current::rms {

// Asked for as "$GET,MSG,GST"; the sentence comes back tagged "GPGST".
struct Command
{
    static constexpr char id[] = "GPGST";
    static constexpr char name[] = "GST";
};

} // namespace razero::data::meas::current::rms
